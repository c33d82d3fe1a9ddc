#pragma once

#include "platform/core/Ui.h"

#include <functional>

// The desktop's own dialogs and services.
class QtUi final : public Ui {
public:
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

    // The help viewer is a window of the program's own, plugged in by the application.
    std::function<void(QWidget*, const QString&)> helpViewer;
    std::function<void()> helpCloser;
};

// "HTML (*.html)|*.html|Text|*.txt" → Qt's name filters "HTML (*.html) (*.html)" …, one per entry.
QStringList qtNameFilters(const QString& pipeFilter);
