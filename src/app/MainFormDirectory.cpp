// The directory page of the library pane and the named project folders.
#include "app/MainForm.h"

#include "directory/AssignForm.h"
#include "directory/Assignments.h"
#include "directory/DirectoryPage.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

void TMainForm::buildDirectoryPage() {
    libTabManager = new TDirectoryPage(PageControl2);
    PageControl2->addTab(libTabManager, QStringLiteral("Directory"));

    // The folder shown in the directory page, on the Common page of the insertion tool bars.
    LabelDirectory = new QLabel(this);
    LabelDirectory->setObjectName(QStringLiteral("LabelDirectory"));
    commonBar_->addWidget(LabelDirectory);

    QAction* assign = newEntry(libTabManager, "SpBtnAssignAction", QStringLiteral("Assignments"));
    assign->setToolTip(QStringLiteral("Set Assignments"));
    assign->setIcon(standardIcon(QStyle::SP_DirLinkIcon));
    bindCommand(assign, app::Cmd::Assignments);
    libTabManager->SpBtnAssign->setDefaultAction(assign);
    libTabManager->SpBtnAssign->setAccessibleName(QStringLiteral("Set Assignments"));

    QAction* openSelected = newEntry(this, "DirOpenSelected", QStringLiteral("Open Selected"));
    libTabManager->PopupMenuDirectory->addAction(openSelected);
    bind(
        openSelected, [this] { DirOpenSelectedClick(); }, app::Enabling::Always);

    QListWidget* files = libTabManager->FileListBox1;
    connect(files, &QWidget::customContextMenuRequested, this, [this, files](const QPoint& pos) {
        ui_.PopupMenu(*libTabManager->PopupMenuDirectory, files->viewport()->mapToGlobal(pos));
    });
    connect(libTabManager, &TDirectoryPage::FocusedNameChanged, this,
            [this](const QString& name) { focusedFileName_ = name; });
    connect(libTabManager, &TDirectoryPage::OpenFocusedRequested, this,
            [this] { runCommand([this] { FileListBox1DblClick(); }); });
    connect(libTabManager, &TDirectoryPage::DirectoryChanged, this,
            &TMainForm::DirectoryListBox1Change);
    connect(libTabManager, &TDirectoryPage::FilterChanged, this, &TMainForm::FilterComboBox1Change);
    connect(libTabManager, &TDirectoryPage::AssignmentChosen, this,
            [this] { runCommand([this] { CBAssignClick(); }); });
    connect(libTabManager, &TDirectoryPage::FolderUnavailable, this,
            &TMainForm::warnFolderUnavailable);
}

void TMainForm::showLibraryPane(QWidget* page) {
    Panel5->show();
    PageControl2->setCurrentWidget(page);
}

void TMainForm::ViewDirectoryWindow1Click() {
    showLibraryPane(libTabManager);
    entry(app::Cmd::DirectoryWindow)->setChecked(true);
    entry(app::Cmd::LibrariesWindow)->setChecked(false);
    libTabManager->FileListBox1->setFocus();
}

void TMainForm::BntCloseUtilitiesClick() {
    Panel5->hide();
    for (const app::Cmd window : {app::Cmd::DirectoryWindow, app::Cmd::LibrariesWindow})
        entry(window)->setChecked(false);
    focusActiveEditor();
}

void TMainForm::FileListBox1DblClick() {
    const QString name = focusedFileName_;
    if (name.isEmpty())
        return;
    openUnlessOpen(QDir(libTabManager->Directory()).absoluteFilePath(name));
}

void TMainForm::DirOpenSelectedClick() {
    const QDir folder(libTabManager->Directory());
    for (const QString& name : libTabManager->SelectedNames())
        openUnlessOpen(folder.absoluteFilePath(name));
}

void TMainForm::DirectoryListBox1Change() {
    LabelDirectory->setText(QDir::toNativeSeparators(libTabManager->Directory()));
    libTabManager->SelectFirst();
}

void TMainForm::FilterComboBox1Change() {
    libTabManager->SelectFirst();
}

void TMainForm::followCurrentFolder() {
    libTabManager->SetDirectory(QDir::currentPath());
}

void TMainForm::warnFolderUnavailable(const QString& folder) {
    ui_.MessageBox(this, kMessageTitle,
                   QStringLiteral("The folder \"%1\" does not exist or cannot be read.")
                       .arg(QDir::toNativeSeparators(folder)),
                   MsgIcon::Warning, mbOK, mbOK);
}

void TMainForm::fillAssignments() {
    const directory::AssignmentLists lists = directory::readAssignments(TIniFile(settingsPath_));
    libTabManager->SetAssignments(lists.names);
    assignmentLines_ = lists.lines;
}

void TMainForm::CBAssignClick() {
    const int index = libTabManager->CBAssign->currentIndex();
    if (index < 0 || index >= assignmentLines_.size())
        return;
    const QString folder = directory::assignmentFolder(libTabManager->CBAssign->itemText(index),
                                                       assignmentLines_.at(index));
    if (!libTabManager->SetDirectory(folder))
        warnFolderUnavailable(folder);
}

void TMainForm::ToolsAssignmentsClick() {
    ui_.ExecDialog(*AssignForm);
}
