#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "platform/HelpViewer.h"
#include "platform/QtUi.h"

#include <QApplication>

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
    TMainForm form(ui, QApplication::applicationFilePath());
    plugHelpViewers(ui, std::make_shared<THelpViewers>(form.SettingsPath()));
    QObject::connect(&instance, &app::SingleInstance::copyDataReceived, &form,
                     &TMainForm::WMCopyData);
    form.FormShow(arguments);
    QApplication::exec();
    return 0;
}
