#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "platform/HelpViewer.h"
#include "platform/HtmlPageBuilder.h"
#include "platform/QtUi.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrovan"));
    const QStringList arguments = QApplication::arguments();

    app::SingleInstance instance;
    if (!instance.claim()) {
        // A second start hands its file to the running instance and ends without a window.
        if (const auto message = app::handOverFor(arguments))
            app::SingleInstance::send(app::instanceName(), *message);
        return 0;
    }

    QtUi ui;
    // Runs once the window is gone: a view build it left running must not meet Qt's teardown.
    const auto viewBuilds = qScopeGuard([] { HtmlPageBuilder::endProcessIfThreadsLeft(); });
    TMainForm form(ui, QApplication::applicationFilePath());
    plugHelpViewers(ui, std::make_shared<THelpViewers>(form.SettingsPath()));
    QObject::connect(&instance, &app::SingleInstance::copyDataReceived, &form,
                     &TMainForm::WMCopyData);
    form.FormShow(arguments);
    QApplication::exec();
    return 0;
}
