#pragma once

#include "platform/core/Ui.h"

#include <QList>

#include <deque>
#include <functional>

class QDialog;

// A Ui that answers from a script and records every question, for tests without a human.
// Each kind of question takes its answers from its own queue; when a queue is empty the
// question is answered as if the user cancelled (and `unexpected` counts it).
class ScriptedUi final : public Ui {
public:
    struct Call {
        QString kind; // "MessageBox", "ShowMessage", "OpenFiles", "SaveFile", ...
        QString title;
        QString text;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = mbNone;
        int filterIndex = 0;
    };

    QList<Call> calls;
    int unexpected = 0;

    std::deque<MsgButton> answers;
    std::deque<QStringList> openFiles;
    std::deque<QString> saveFiles;
    std::deque<QString> pictures;
    std::deque<std::optional<TColor>> colors;
    std::deque<QString> folders;
    // Fills the dialog's controls and returns the result code.
    std::deque<std::function<int(QDialog&)>> dialogs;
    bool clipboardHasText = true;
    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New")};
    QStringList openedWithDesktop;
    QList<QStringList> startedPrograms; // program followed by its arguments
    bool desktopOpens = true;           // what OpenWithDesktop answers
    bool programsStart = true;          // what StartProgram answers
    QStringList helpTopics;
    int helpClosed = 0;
    std::function<QAction*(QMenu&)> popupChoice;
    // Every menu popped up: its component name and where on the screen.
    QList<std::pair<QString, QPoint>> popups;

    QList<Call> callsOf(const QString& kind) const;

    MsgButton MessageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                         MsgButtons buttons, MsgButton defaultButton) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    QStringList OpenFiles(QWidget* parent, const QString& title, const QString& dir,
                          const QString& filter, int& filterIndex) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& fileName,
                     const QString& filter, int& filterIndex) override;
    QString OpenPicture(QWidget* parent, const QString& title, const QString& dir) override;
    std::optional<TColor> PickColor(QWidget* parent, TColor initial) override;
    QString PickFolder(QWidget* parent, const QString& title, const QString& dir) override;
    int ExecDialog(QDialog& dialog) override;
    bool OpenWithDesktop(const QString& fileOrUrl) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    void ShowHelpTopic(QWidget* owner, const QString& topicPath) override;
    void CloseAllHelp() override;
    bool ClipboardHasText() override;
    QStringList FontFamilies() override;
    QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) override;

private:
    template <typename T> T take(std::deque<T>& queue, T cancelled);
};
