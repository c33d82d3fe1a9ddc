// The directory page of the library pane and the named project folders.
#include "app/DocumentTabs.h"
#include "app/LibraryPane.h"
#include "app/MainForm.h"
#include "app/TabSheet.h"

#include "directory/AssignForm.h"
#include "directory/Assignments.h"
#include "directory/DirectoryPage.h"
#include "directory/FindInFolderDialog.h"
#include "directory/FindResultsPane.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

// Wires the library pane's directory page to the window. The Assignments button gets an action
// bound to Cmd::Assignments, and the file list's context menu gets the open-selected and
// find-in-folder commands. The page's signals are routed to the window's handlers.
void TMainForm::buildDirectoryPage() {
    TDirectoryPage* libTabManager = &libraryPane_->directory();
    QAction* assign = newEntry(libTabManager, "SpBtnAssignAction", QStringLiteral("Assignments"));
    assign->setToolTip(QStringLiteral("Set Assignments"));
    assign->setIcon(ownIcon("assignments"));
    bindCommand(assign, app::Cmd::Assignments);
    libTabManager->SpBtnAssign->setDefaultAction(assign);
    libTabManager->SpBtnAssign->setAccessibleName(QStringLiteral("Set Assignments"));

    libTabManager->PopupMenuDirectory->addAction(entry(app::Cmd::DirOpenSelected));
    libTabManager->PopupMenuDirectory->addAction(entry(app::Cmd::FindInFolder));

    QListWidget* files = libTabManager->FileListBox1;
    // customContextMenuRequested reports the position in viewport coordinates, so it is mapped
    // from the list's viewport to the screen before the menu pops up there.
    connect(files, &QWidget::customContextMenuRequested, this,
            [this, libTabManager, files](const QPoint& pos) {
                ui_.PopupMenu(*libTabManager->PopupMenuDirectory,
                              files->viewport()->mapToGlobal(pos));
            });
    // Opening the focused file and following a chosen assignment go through runCommand, like the
    // other commands. Directory and filter changes are handled directly.
    connect(libTabManager, &TDirectoryPage::OpenFocusedRequested, this,
            [this] { runCommand([this] { FileListBox1DblClick(); }); });
    connect(libTabManager, &TDirectoryPage::DirectoryChanged, this,
            &TMainForm::DirectoryListBox1Change);
    connect(libTabManager, &TDirectoryPage::FilterChanged, this, &TMainForm::FilterComboBox1Change);
    connect(libTabManager, &TDirectoryPage::AssignmentChosen, this,
            [this] { runCommand([this] { CBAssignClick(); }); });
}

// Only the directory entry is left checked. The libraries entry is unchecked so the two menu
// entries never both show as checked, and focus goes to the file list.
void TMainForm::ViewDirectoryWindow1Click() {
    libraryPane_->show(LibraryPane::Page::Directory);
    entry(app::Cmd::DirectoryWindow)->setChecked(true);
    entry(app::Cmd::LibrariesWindow)->setChecked(false);
    libraryPane_->directory().FileListBox1->setFocus();
}

// Both window entries are unchecked, because the pane is closed whichever page it was showing.
// Focus returns to the active editor, if there is one.
void TMainForm::BntCloseUtilitiesClick() {
    libraryPane_->close();
    for (const app::Cmd window : {app::Cmd::DirectoryWindow, app::Cmd::LibrariesWindow})
        entry(window)->setChecked(false);
    focusActiveEditor();
}

// The focused name is relative to the page's directory, so it is joined to that folder's absolute
// path. An empty name, meaning nothing is focused, opens nothing. openUnlessOpen reports and skips
// a file that is already in a tab.
void TMainForm::FileListBox1DblClick() {
    const QString name = libraryPane_->focusedFileName();
    if (name.isEmpty())
        return;
    openUnlessOpen(QDir(libraryPane_->directory().Directory()).absoluteFilePath(name));
}

// Each selected name is opened in turn. Every name that is already open shows its own message and
// is skipped, and the remaining names still open.
void TMainForm::DirOpenSelectedClick() {
    const QDir folder(libraryPane_->directory().Directory());
    for (const QString& name : libraryPane_->directory().SelectedNames())
        openUnlessOpen(folder.absoluteFilePath(name));
}

void TMainForm::DirectoryListBox1Change() {
    libraryPane_->followFolder();
}

void TMainForm::FilterComboBox1Change() {
    libraryPane_->directory().SelectFirst();
}

// The pane follows the process's current directory, which FileOpen1Click sets to the folder of the
// first file opened.
void TMainForm::followCurrentFolder() {
    libraryPane_->showFolder(QDir::currentPath());
}

void TMainForm::fillAssignments() {
    libraryPane_->fillAssignments();
}

void TMainForm::CBAssignClick() {
    libraryPane_->followAssignment();
}

void TMainForm::ToolsAssignmentsClick() {
    ui_.ExecDialog(*AssignForm);
}

// The dialog starts from the page's folder and filter index. A rejected dialog starts nothing. On
// acceptance the results pane is created if needed, then shown, started with the dialog's request
// and given focus.
void TMainForm::FindInFolderClick() {
    TDirectoryPage& page = libraryPane_->directory();
    TFindInFolderDialog& dialog = *FindInFolderDialog;
    dialog.Prepare(page.Directory(), page.FilterComboBox1->currentIndex());
    if (ui_.ExecDialog(dialog) != QDialog::Accepted)
        return;
    TFindResultsPane& results = findResults();
    results.show();
    results.Start(dialog.Request());
    results.ListFindResults->setFocus(Qt::OtherFocusReason);
}

// The results pane is created on first use and kept for later searches. It goes below the existing
// splitter content. Stretch factor 1 on index 0 gives resize growth to the top part. The sizes
// give the results a third of the height, with the rounding remainder going to the top: 601 pixels
// splits as 401 and 200.
TFindResultsPane& TMainForm::findResults() {
    if (!findResults_) {
        findResults_ = new TFindResultsPane(SplitterFind);
        SplitterFind->addWidget(findResults_);
        SplitterFind->setStretchFactor(0, 1);
        const int height = SplitterFind->height();
        SplitterFind->setSizes({height - height / 3, height / 3});
        connect(findResults_, &TFindResultsPane::OpenRequested, this,
                [this](const QString& path, int line) {
                    runCommand([this, path, line] { openFoundLine(path, line); });
                });
        // Closing only hides the pane, so findResults_ stays valid and the next search reuses it.
        connect(findResults_, &TFindResultsPane::CloseRequested, this, [this] {
            findResults_->hide();
            focusActiveEditor();
        });
    }
    return *findResults_;
}

// A file that is already open has its tab shown; otherwise it is opened with IniMemo. If it cannot
// be opened, for example because it is no longer a file, nothing further happens.
void TMainForm::openFoundLine(const QString& path, int line) {
    TTabSheet* page = tabs_->pageWithPath(path);
    if (page)
        tabs_->show(page);
    else
        page = IniMemo(path);
    TPlusMemo* memo = page ? page->Memo() : nullptr;
    if (!memo)
        return;
    // The file may have changed since it was searched: the nearest line there is.
    const long lines = memo->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    const long target = std::clamp<long>(line, 0, std::max(0L, lines - 1));
    // SCI_POSITIONFROMLINE gives a Scintilla position for the start of the line. charPos converts
    // it into the offset that SetSelStart takes.
    memo->SetSelStart(
        memo->charPos(memo->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, target)));
    memo->ScrollInView();
    memo->setFocus(Qt::OtherFocusReason);
}
