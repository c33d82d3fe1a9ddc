// The text tool bar and the file, view and edit tool bars of the HTML tool bar pane.
#include "app/Commands.h"
#include "app/MainForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

// Builds the text tool bar on ControlBar1 and three bars on Panel2, then puts those three in a
// grid at the top of htmlPane. Icons are made once and shared, so a command that repeats across
// bars shows the same icon each time.
void TMainForm::buildToolBars(QBoxLayout* htmlPane) {
    using S = QString;
    using app::Cmd;
    // These bars show icons only: the hint is the tooltip and the accessible name, and a button
    // whose icon file is missing shows its text instead.
    const auto button = [&](QToolBar* bar, const char* name, Cmd cmd, const QString& hint,
                            const QString& text, const QIcon& icon) {
        // The this-> qualifier makes the call reach the member function rather than the local
        // lambda of the same name, which is still being defined here.
        QAction* action = this->button(bar, name, cmd, hint, text);
        action->setIcon(icon);
        return action;
    };
    const auto newButton = [&](QToolBar* bar, const char* name) {
        // New is a menu button that drops popMenuNew_ rather than running a single command. Both
        // ControlBar1 and ToolBar2 get one.
        menuButton(bar, name, S("New"), S("New"), popMenuNew_)
            ->setIcon(themedIcon("document-new", "document-new"));
    };
    const auto bar = [this](QWidget* parent, const char* name) {
        auto* toolBar = new QToolBar(parent);
        toolBar->setObjectName(QString::fromLatin1(name));
        // The pane bars get the same 16×16 icon size as ControlBar1, so both layouts draw their
        // icons alike.
        toolBar->setIconSize(QSize(16, 16));
        return toolBar;
    };
    setWindowIcon(ownIcon("kestrovan"));
    // Where a QStyle pixmap is given as the third argument, it goes to themedIcon together with
    // the two names. Print, cut, copy and paste pass only the names.
    const QIcon open = themedIcon("document-open", "document-open", QStyle::SP_DialogOpenButton);
    const QIcon save = themedIcon("document-save", "document-save", QStyle::SP_DialogSaveButton);
    const QIcon saveAll =
        themedIcon("document-save-all", "document-save-all", QStyle::SP_DriveHDIcon);
    const QIcon print = themedIcon("document-print", "document-print");
    const QIcon cut = themedIcon("edit-cut", "edit-cut");
    const QIcon copy = themedIcon("edit-copy", "edit-copy");
    const QIcon paste = themedIcon("edit-paste", "edit-paste");
    const QIcon undo = themedIcon("edit-undo", "edit-undo", QStyle::SP_ArrowBack);
    const QIcon redo = themedIcon("edit-redo", "edit-redo", QStyle::SP_ArrowForward);
    const QIcon find = themedIcon("edit-find", "edit-find", QStyle::SP_FileDialogContentsView);
    const QIcon replace =
        themedIcon("edit-find-replace", "edit-find-replace", QStyle::SP_BrowserReload);
    const QIcon help = themedIcon("help-contents", "help-contents", QStyle::SP_DialogHelpButton);
    // The preferences-system theme icon is used directly when the current theme has it. Otherwise
    // themedIcon is asked with preferences-other first and preferences-system second.
    const QIcon preferences = QIcon::hasThemeIcon(S("preferences-system"))
                                  ? QIcon::fromTheme(S("preferences-system"))
                                  : themedIcon("preferences-other", "preferences-system");
    const QIcon wrap = ownIcon("word-wrap");
    const QIcon libraries = ownIcon("libraries");
    const QIcon turf = ownIcon("turf");

    // The text tool bar.
    auto* ToolBar1 = ControlBar1;
    // ControlBar1 exists before this method runs. Here it only gets its icon size and buttons.
    ToolBar1->setIconSize(QSize(16, 16));
    // The second argument becomes each button's object name. One command may sit behind several
    // buttons; for example, FileOpen is bound both here and on ToolBar2.
    newButton(ToolBar1, "ToolButton1");
    button(ToolBar1, "ToolButton2", Cmd::FileOpen, S("Open (Ctrl+O)"), S("Open"), open);
    button(ToolBar1, "ToolButton3", Cmd::FileSave, S("Save (Ctrl+S)"), S("Save"), save);
    button(ToolBar1, "ToolButton4", Cmd::FileSaveAll, S("Save All"), S("Save All"), saveAll);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton7", Cmd::FilePrint, S("Print (Ctrl+P)"), S("Print"), print);
    button(ToolBar1, "ToolButton10", Cmd::Cut, S("Cut (Ctrl+X)"), S("Cut"), cut);
    button(ToolBar1, "ToolButton11", Cmd::Copy, S("Copy (Ctrl+C)"), S("Copy"), copy);
    button(ToolBar1, "ToolButton12", Cmd::Paste, S("Paste (Ctrl+V)"), S("Paste"), paste);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton14", Cmd::Undo, S("Undo (Ctrl+Z)"), S("Undo"), undo);
    button(ToolBar1, "ToolButton15", Cmd::Redo, S("Redo (Ctrl+Y)"), S("Redo"), redo);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton17", Cmd::FindNext, S("Find (Ctrl+F)"), S("Find"), find);
    button(ToolBar1, "ToolButton18", Cmd::Replace, S("Replace (Ctrl+H)"), S("Replace"), replace);
    button(ToolBar1, "ToolButton19", Cmd::WordWrap, S("Wrap (Ctrl+W)"), S("Wrap"), wrap);
    ToolBar1->addSeparator();
    // This button shows the directory page, whatever its hint says.
    button(ToolBar1, "ToolButton21", Cmd::DirectoryWindow, S("Libraries (Ctrl+L)"), S("Libraries"),
           libraries);
    button(ToolBar1, "ToolButton22", Cmd::HtmlToolbar, S("Html Toolbar"), S("HTML"),
           ownIcon("html-toolbar"));
    button(ToolBar1, "ToolButton23", Cmd::TurfMode, S("Turf Mode (Ctrl+T)"), S("Turf"), turf);
    button(ToolBar1, "ToolButton24", Cmd::Preferences, S("Preferences"), S("Options"), preferences);
    ToolBar1->addSeparator();
    // Help and Exit close the text bar. Exit uses the application-exit theme name, with exit as
    // the second name and the dialog close pixmap as the style pixmap.
    button(ToolBar1, "ToolButton26", Cmd::HelpContents, S("Help (F1)"), S("Help"), help);
    button(ToolBar1, "ToolButtonExit", Cmd::FileExit, S("Exit..."), S("Exit"),
           themedIcon("application-exit", "exit", QStyle::SP_DialogCloseButton));

    // The file, view and edit tool bars of the HTML tool bar pane.
    QToolBar* ToolBar2 = bar(Panel2, "ToolBar2");
    // ToolBar2 repeats the text bar's file group: New, Open, Save and Save All.
    newButton(ToolBar2, "ToolButton28");
    button(ToolBar2, "ToolButton29", Cmd::FileOpen, S("Open (Ctrl+O)"), S("Open"), open);
    button(ToolBar2, "ToolButton30", Cmd::FileSave, S("Save (Ctrl+S)"), S("Save"), save);
    button(ToolBar2, "ToolButton31", Cmd::FileSaveAll, S("Save All"), S("Save All"), saveAll);
    QToolBar* ToolBar3 = bar(Panel2, "ToolBar3");
    // ToolBar3 shows both directory and libraries buttons. The text bar has a single button for
    // the two, bound to DirectoryWindow.
    button(ToolBar3, "ToolButton33", Cmd::DirectoryWindow, S("Directories folders - Assignments"),
           S("Directories"), themedIcon("folder", "directory", QStyle::SP_DirIcon));
    button(ToolBar3, "ToolButton34", Cmd::LibrariesWindow, S("Libraries (Ctrl+L)"), S("Libraries"),
           libraries);
    button(ToolBar3, "ToolButton35", Cmd::TurfMode, S("Turf Mode (Ctrl+T)"), S("Turf"), turf);
    button(ToolBar3, "ToolButton36", Cmd::Preferences, S("Preferences"), S("Options"), preferences);
    ToolBar3->addSeparator();
    button(ToolBar3, "ToolButtonFTP", Cmd::FileUpload, S("Ulpoad your site..."), S("Upload"),
           ownIcon("upload"));
    button(ToolBar3, "ToolButton38", Cmd::HelpContents, S("Help (F1)"), S("Help"), help);
    QToolBar* ToolBar4 = bar(Panel2, "ToolBar4");
    // ToolBar4 holds the Synchro and Preview commands, followed by the same edit, undo and find
    // groups as the text bar.
    button(ToolBar4, "ToolButton40", Cmd::SynchroView, S("Syncro View (Ctrl+D)"), S("Synchro"),
           ownIcon("synchro-view"));
    button(ToolBar4, "ToolButton41", Cmd::PreviewDefault, S("Preview in default web browser (F11)"),
           S("Preview"), ownIcon("preview"));
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton42", Cmd::Cut, S("Cut (Ctrl+X)"), S("Cut"), cut);
    button(ToolBar4, "ToolButton43", Cmd::Copy, S("Copy (Ctrl+C)"), S("Copy"), copy);
    button(ToolBar4, "ToolButton44", Cmd::Paste, S("Paste (Ctrl+V)"), S("Paste"), paste);
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton46", Cmd::Undo, S("Undo (Ctrl+Z)"), S("Undo"), undo);
    button(ToolBar4, "ToolButton47", Cmd::Redo, S("Redo (Ctrl+Y)"), S("Redo"), redo);
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton49", Cmd::FindNext, S("Find (Ctrl+F)"), S("Find"), find);
    button(ToolBar4, "ToolButton50", Cmd::Replace, S("Replace (Ctrl+H)"), S("Replace"), replace);
    button(ToolBar4, "ToolButton51", Cmd::WordWrap, S("Wrap (Ctrl+W)"), S("Wrap"), wrap);

    // Panel3 holds the three pane bars. ToolBar2 and ToolBar3 share row 0, and ToolBar4 spans both
    // columns of row 1.
    auto* Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(S("Panel3"));
    auto* bars = new QGridLayout(Panel3);
    // With zero margins and spacing, the bars sit flush against each other and against the pane.
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    bars->addWidget(ToolBar2, 0, 0);
    bars->addWidget(ToolBar3, 0, 1);
    bars->addWidget(ToolBar4, 1, 0, 1, 2);
    // Index 0 places the grid above whatever htmlPane already holds.
    htmlPane->insertWidget(0, Panel3);
}
