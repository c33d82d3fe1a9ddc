/*
 * Answers the Ui interface from queues that a test fills beforehand, and records what was asked so
 * the test can check it afterwards. Questions are appended to `calls`; desktop opens, started
 * programs, help topics and popups go into their own lists. Answers come out in order through
 * take, which treats an empty queue as a cancel and counts it in `unexpected`.
 */
#include "ScriptedUi.h"

#include <QDialog>
#include <QMenu>

// The queue is first in, first out; each question consumes the front answer, moved out of the
// queue.
template <typename T> T ScriptedUi::take(std::deque<T>& queue, T cancelled) {
    if (queue.empty()) {
        ++unexpected;
        return cancelled;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

// Keeps the order in which the calls were made.
QList<ScriptedUi::Call> ScriptedUi::callsOf(const QString& kind) const {
    QList<Call> result;
    for (const Call& call : calls)
        if (call.kind == kind)
            result << call;
    return result;
}

MsgButton ScriptedUi::MessageBox(QWidget*, const QString& title, const QString& text, MsgIcon icon,
                                 MsgButtons buttons, MsgButton) {
    calls << Call{QStringLiteral("MessageBox"), title, text, icon, buttons, 0};
    // A box that offers Cancel falls back to Cancel, any other to OK.
    const MsgButton fallback = (buttons & mbCancel) ? mbCancel : mbOK;
    // An OK-only box with no queued answers returns OK and leaves `unexpected` alone. If answers
    // are queued, it consumes one like any other box. The default button is ignored.
    if (buttons == mbOK && answers.empty())
        return mbOK; // a plain warning needs no scripted answer
    return take(answers, fallback);
}

void ScriptedUi::ShowMessage(QWidget*, const QString& text) {
    calls << Call{QStringLiteral("ShowMessage"), {}, text, MsgIcon::None, mbOK, 0};
}

QStringList ScriptedUi::OpenFiles(QWidget*, const QString& title, const QString& dir,
                                  const QString& filter, int& filterIndex) {
    // The folder and filter are joined with a newline into `text`, so one comparison checks both.
    // The filter index is recorded but never changed.
    calls << Call{QStringLiteral("OpenFiles"),
                  title,
                  dir + QLatin1Char('\n') + filter,
                  MsgIcon::None,
                  mbNone,
                  filterIndex};
    return take(openFiles, QStringList());
}

QString ScriptedUi::SaveFile(QWidget*, const QString& title, const QString& fileName,
                             const QString& filter, int& filterIndex) {
    calls << Call{QStringLiteral("SaveFile"),
                  title,
                  fileName + QLatin1Char('\n') + filter,
                  MsgIcon::None,
                  mbNone,
                  filterIndex};
    return take(saveFiles, QString());
}

QString ScriptedUi::OpenPicture(QWidget*, const QString& title, const QString& dir) {
    calls << Call{QStringLiteral("OpenPicture"), title, dir, MsgIcon::None, mbNone, 0};
    return take(pictures, QString());
}

std::optional<TColor> ScriptedUi::PickColor(QWidget*, TColor initial) {
    // The initial colour is recorded as its number.
    calls << Call{
        QStringLiteral("PickColor"), {}, QString::number(initial), MsgIcon::None, mbNone, 0};
    return take(colors, std::optional<TColor>());
}

QString ScriptedUi::PickFolder(QWidget*, const QString& title, const QString& dir) {
    calls << Call{QStringLiteral("PickFolder"), title, dir, MsgIcon::None, mbNone, 0};
    return take(folders, QString());
}

int ScriptedUi::ExecDialog(QDialog& dialog) {
    // The dialog's object name goes into `title` and its window title into `text`.
    calls << Call{QStringLiteral("ExecDialog"),
                  dialog.objectName(),
                  dialog.windowTitle(),
                  MsgIcon::None,
                  mbNone,
                  0};
    auto fill = take(dialogs, std::function<int(QDialog&)>());
    // With no scripted filler queued, the dialog is never shown and counts as rejected.
    return fill ? fill(dialog) : int(QDialog::Rejected);
}

bool ScriptedUi::OpenWithDesktop(const QString& fileOrUrl) {
    openedWithDesktop << fileOrUrl;
    return desktopOpens;
}

bool ScriptedUi::StartProgram(const QString& program, const QStringList& arguments) {
    startedPrograms << (QStringList{program} + arguments);
    return programsStart;
}

void ScriptedUi::ShowHelpTopic(QWidget*, const QString& topicPath) {
    helpTopics << topicPath;
}

void ScriptedUi::CloseAllHelp() {
    ++helpClosed;
}

bool ScriptedUi::ClipboardHasText() {
    return clipboardHasText;
}

QStringList ScriptedUi::FontFamilies() {
    return fonts;
}

QAction* ScriptedUi::PopupMenu(QMenu& menu, const QPoint& globalPos) {
    popups.append({menu.objectName(), globalPos});
    // Without a chooser set, every menu is treated as dismissed.
    return popupChoice ? popupChoice(menu) : nullptr;
}
