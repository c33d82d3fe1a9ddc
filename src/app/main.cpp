#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "journal/JournalKeeper.h"
#include "platform/core/QtUi.h"
#include "platform/help/HelpViewer.h"
#include "platform/view/HtmlPageBuilder.h"

#include <QApplication>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Once the window has closed nothing of the user's is left to write, so no background work (a
// page still building for the rendered view) may keep the process: it ends soon whatever remains.
void endWithin(std::chrono::milliseconds limit) {
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        std::_Exit(0);
    }).detach();
}

// Ends the program once no question is left open: one that the closing itself raised (a refused
// settings write is told after the window has gone) is read first.
void endWhenNothingIsAsked() {
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(50, qApp, &endWhenNothingIsAsked);
        return;
    }
    endWithin(std::chrono::seconds(1));
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrovan"));
    // Lets the desktop match the window with the installed desktop entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(KV_DESKTOP_FILE_NAME));
    const QStringList arguments = QApplication::arguments();

    app::SingleInstance instance;
    bool handOverUnanswered = false;
    if (!instance.claim()) {
        // A second start hands its file to the running instance and ends without a window;
        // when that instance does not answer, the file opens here rather than being dropped.
        const auto message = app::handOverFor(arguments);
        if (!message || app::SingleInstance::send(app::instanceName(), *message))
            return 0;
        handOverUnanswered = true;
    }

    QtUi ui;
    // Runs once the window is gone: a view build it left running must not meet Qt's teardown.
    const auto viewBuilds = qScopeGuard([] { HtmlPageBuilder::endProcessIfThreadsLeft(); });
    TMainForm form(ui, QApplication::applicationFilePath());
    QApplication::setWindowIcon(form.windowIcon());
    plugHelpViewers(ui, std::make_shared<THelpViewers>(form.SettingsPath()));
    QObject::connect(&instance, &app::SingleInstance::copyDataReceived, &form,
                     &TMainForm::WMCopyData);
    // The next start is the first instance as soon as this window has closed.
    QObject::connect(&form, &TMainForm::Closed, &app, [&instance] {
        instance.release();
        QTimer::singleShot(0, qApp, &endWhenNothingIsAsked);
    });
    form.StartJournal(journal::sessionFolder(app::instanceName()));
    form.FormShow(arguments);
    if (handOverUnanswered)
        form.SetStatusText(app::kHandOverUnanswered);
    QApplication::exec();
    return 0;
}
