#pragma once

#include "platform/core/Colors.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

enum class MsgIcon { None, Information, Warning, Error, Question };

enum MsgButton { mbNone = 0, mbOK = 0x1, mbCancel = 0x2, mbYes = 0x4, mbNo = 0x8 };
using MsgButtons = int;

// The questions, dialogs and desktop services the program asks for, in one place, so that a test
// can answer them (ScriptedUi) while the program runs with the real desktop (QtUi).
class Ui {
public:
    virtual ~Ui() = default;

    // A message box; returns the button pressed (the default button when closed otherwise).
    virtual MsgButton MessageBox(QWidget* parent, const QString& title, const QString& text,
                                 MsgIcon icon, MsgButtons buttons, MsgButton defaultButton) = 0;
    // The plain notice box with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;

    // File dialogs. `filter` uses the "Name|*.a;*.b|Name|*.c" form; `filterIndex` is 1-based and is
    // updated to the entry the user chose. Empty result (or list) means cancelled.
    virtual QStringList OpenFiles(QWidget* parent, const QString& title, const QString& dir,
                                  const QString& filter, int& filterIndex) = 0;
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& fileName,
                             const QString& filter, int& filterIndex) = 0;
    virtual QString OpenPicture(QWidget* parent, const QString& title, const QString& dir) = 0;
    virtual std::optional<TColor> PickColor(QWidget* parent, TColor initial) = 0;
    virtual QString PickFolder(QWidget* parent, const QString& title, const QString& dir) = 0;

    // Shows a dialog of the program modally; returns its result code (QDialog::Accepted/Rejected).
    virtual int ExecDialog(QDialog& dialog) = 0;

    virtual bool OpenWithDesktop(const QString& fileOrUrl) = 0;
    // Starts a program detached, arguments as a list (never through a shell).
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // Shows a help topic "file.chm::/topic.htm"; closes every help window.
    virtual void ShowHelpTopic(QWidget* owner, const QString& topicPath) = 0;
    virtual void CloseAllHelp() = 0;

    virtual bool ClipboardHasText() = 0;
    virtual QStringList FontFamilies() = 0;
    // Pops a menu at a screen point; returns the action chosen (or nullptr).
    virtual QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) = 0;
};

// The title of the program's questions and warnings.
inline const QString kMessageTitle = QStringLiteral("KestroVan Message");
