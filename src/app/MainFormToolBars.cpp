// The text tool bar and the file, view and edit tool bars of the HTML tool bar pane.
#include "app/Commands.h"
#include "app/MainForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

void TMainForm::buildToolBars(QBoxLayout* htmlPane) {
    using S = QString;
    using app::Cmd;
    const auto button = [&](QToolBar* bar, const char* name, Cmd cmd, const QString& hint,
                            QStyle::StandardPixmap pixmap, const QString& text = {}) {
        QAction* action = this->button(bar, name, cmd, hint, text.isEmpty() ? hint : text);
        if (text.isEmpty())
            action->setIcon(standardIcon(pixmap));
        return action;
    };
    const auto bar = [this](QWidget* parent, const char* name) {
        auto* toolBar = new QToolBar(parent);
        toolBar->setObjectName(QString::fromLatin1(name));
        toolBar->setIconSize(QSize(18, 18));
        return toolBar;
    };
    constexpr auto none = QStyle::SP_CustomBase;

    // The text tool bar.
    auto* ToolBar1 = ControlBar1;
    ToolBar1->setIconSize(QSize(18, 18));
    menuButton(ToolBar1, "ToolButton1", S("New"), S("New"), popMenuNew_);
    button(ToolBar1, "ToolButton2", Cmd::FileOpen, S("Open (Ctrl+O)"), QStyle::SP_DialogOpenButton);
    button(ToolBar1, "ToolButton3", Cmd::FileSave, S("Save (Ctrl+S)"), QStyle::SP_DialogSaveButton);
    button(ToolBar1, "ToolButton4", Cmd::FileSaveAll, S("Save All"), QStyle::SP_DriveHDIcon);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton7", Cmd::FilePrint, S("Print (Ctrl+P)"), none, S("Print"));
    button(ToolBar1, "ToolButton10", Cmd::Cut, S("Cut (Ctrl+X)"), none, S("Cut"));
    button(ToolBar1, "ToolButton11", Cmd::Copy, S("Copy (Ctrl+C)"), none, S("Copy"));
    button(ToolBar1, "ToolButton12", Cmd::Paste, S("Paste (Ctrl+V)"), none, S("Paste"));
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton14", Cmd::Undo, S("Undo (Ctrl+Z)"), QStyle::SP_ArrowBack);
    button(ToolBar1, "ToolButton15", Cmd::Redo, S("Redo (Ctrl+Y)"), QStyle::SP_ArrowForward);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton17", Cmd::FindNext, S("Find (Ctrl+F)"),
           QStyle::SP_FileDialogContentsView);
    button(ToolBar1, "ToolButton18", Cmd::Replace, S("Replace (Ctrl+H)"), QStyle::SP_BrowserReload);
    button(ToolBar1, "ToolButton19", Cmd::WordWrap, S("Wrap (Ctrl+W)"), none, S("Wrap"));
    ToolBar1->addSeparator();
    // This button shows the directory page, whatever its hint says.
    button(ToolBar1, "ToolButton21", Cmd::DirectoryWindow, S("Libraries (Ctrl+L)"), none,
           S("Libraries"));
    button(ToolBar1, "ToolButton22", Cmd::HtmlToolbar, S("Html Toolbar"), none, S("HTML"));
    button(ToolBar1, "ToolButton23", Cmd::TurfMode, S("Turf Mode (Ctrl+T)"), none, S("Turf"));
    button(ToolBar1, "ToolButton24", Cmd::Preferences, S("Preferences"), none, S("Options"));
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton26", Cmd::HelpContents, S("Help (F1)"),
           QStyle::SP_DialogHelpButton);
    button(ToolBar1, "ToolButtonExit", Cmd::FileExit, S("Exit..."), QStyle::SP_DialogCloseButton);

    // The file, view and edit tool bars of the HTML tool bar pane.
    QToolBar* ToolBar2 = bar(Panel2, "ToolBar2");
    menuButton(ToolBar2, "ToolButton28", S("New"), S("New"), popMenuNew_);
    button(ToolBar2, "ToolButton29", Cmd::FileOpen, S("Open (Ctrl+O)"),
           QStyle::SP_DialogOpenButton);
    button(ToolBar2, "ToolButton30", Cmd::FileSave, S("Save (Ctrl+S)"),
           QStyle::SP_DialogSaveButton);
    button(ToolBar2, "ToolButton31", Cmd::FileSaveAll, S("Save All"), QStyle::SP_DriveHDIcon);
    QToolBar* ToolBar3 = bar(Panel2, "ToolBar3");
    button(ToolBar3, "ToolButton33", Cmd::DirectoryWindow, S("Directories folders - Assignments"),
           QStyle::SP_DirIcon);
    button(ToolBar3, "ToolButton34", Cmd::LibrariesWindow, S("Libraries (Ctrl+L)"), none,
           S("Libraries"));
    button(ToolBar3, "ToolButton35", Cmd::TurfMode, S("Turf Mode (Ctrl+T)"), none, S("Turf"));
    button(ToolBar3, "ToolButton36", Cmd::Preferences, S("Preferences"), none, S("Options"));
    ToolBar3->addSeparator();
    button(ToolBar3, "ToolButtonFTP", Cmd::FileUpload, S("Ulpoad your site..."), none, S("Upload"));
    button(ToolBar3, "ToolButton38", Cmd::HelpContents, S("Help (F1)"),
           QStyle::SP_DialogHelpButton);
    QToolBar* ToolBar4 = bar(Panel2, "ToolBar4");
    button(ToolBar4, "ToolButton40", Cmd::SynchroView, S("Syncro View (Ctrl+D)"), none,
           S("Synchro"));
    button(ToolBar4, "ToolButton41", Cmd::PreviewDefault, S("Preview in default web browser (F11)"),
           none, S("Preview"));
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton42", Cmd::Cut, S("Cut (Ctrl+X)"), none, S("Cut"));
    button(ToolBar4, "ToolButton43", Cmd::Copy, S("Copy (Ctrl+C)"), none, S("Copy"));
    button(ToolBar4, "ToolButton44", Cmd::Paste, S("Paste (Ctrl+V)"), none, S("Paste"));
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton46", Cmd::Undo, S("Undo (Ctrl+Z)"), QStyle::SP_ArrowBack);
    button(ToolBar4, "ToolButton47", Cmd::Redo, S("Redo (Ctrl+Y)"), QStyle::SP_ArrowForward);
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton49", Cmd::FindNext, S("Find (Ctrl+F)"),
           QStyle::SP_FileDialogContentsView);
    button(ToolBar4, "ToolButton50", Cmd::Replace, S("Replace (Ctrl+H)"), QStyle::SP_BrowserReload);
    button(ToolBar4, "ToolButton51", Cmd::WordWrap, S("Wrap (Ctrl+W)"), none, S("Wrap"));

    auto* Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(S("Panel3"));
    auto* bars = new QGridLayout(Panel3);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    bars->addWidget(ToolBar2, 0, 0);
    bars->addWidget(ToolBar3, 0, 1);
    bars->addWidget(ToolBar4, 1, 0, 1, 2);
    htmlPane->insertWidget(0, Panel3);
}
