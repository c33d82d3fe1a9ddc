/*
 * Builds the library pane that the window places at its left, and runs the pane's commands against
 * the DocumentHost. The constructor makes only the hidden frame, its title bar and the folder
 * label. Every page accessor goes through directory(), which calls makePages on first use to build
 * the HTML, PHP, CSS and directory tabs. Until then fillLists and fillAssignments do nothing, and
 * showFolder only records the folder; makePages applies it after running the window's wiring
 * callback.
 */
#include "app/LibraryPane.h"

#include "directory/Assignments.h"
#include "directory/DirectoryPage.h"
#include "insertdialogs/EntityGridPanel.h"
#include "libraries/LibraryCommands.h"
#include "libraries/LibraryPage.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/core/WidgetNames.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using libraries::LibraryKind;

LibraryPane::LibraryPane(DocumentHost& host, QWidget* parent) : QObject(parent), host_(host) {
    // Only the title bar joins the layout here; makePages appends the tab widget below it with
    // stretch 1.
    pane_ = named(new QWidget(parent), "Panel5");
    pane_->setMinimumWidth(120);
    auto* titleBar = named(new QWidget(pane_), "Panel7");
    auto* title = new QHBoxLayout(titleBar);
    title->setContentsMargins(2, 0, 0, 0);
    title->addWidget(new QLabel(QStringLiteral(" Libraries"), titleBar), 1);
    auto* close = named(new QToolButton(titleBar), "BntCloseUtilities");
    close->setText(QStringLiteral("x"));
    close->setAccessibleName(QStringLiteral("Close the library pane"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &LibraryPane::CloseRequested);
    title->addWidget(close);
    auto* layout = new QVBoxLayout(pane_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    pane_->hide();
    // The label is a child of the pane but stays outside its layout, because the window places it
    // elsewhere through folderLabel().
    folderLabel_ = named(new QLabel(pane_), "LabelDirectory");
}

void LibraryPane::makePages() {
    pages_ = named(new QTabWidget(pane_), "PageControl2");
    pages_->setDocumentMode(true);
    // The cast relies on the pane's layout being the QVBoxLayout the constructor set.
    static_cast<QVBoxLayout*>(pane_->layout())->addWidget(pages_, 1);
    htmlPage_ = named(new QWidget(pages_), "TabSheetHTML");
    auto* htmlLayout = new QVBoxLayout(htmlPage_);
    htmlLayout->setContentsMargins(0, 0, 0, 0);
    html_ = named(new TLibraryPage("CBLibHTML", "ListBoxLibHTML", false, htmlPage_), "LibraryHTML");
    htmlLayout->addWidget(html_, 1);
    specialChars_ = new TSpecialCharsPanel(htmlPage_);
    htmlLayout->addWidget(specialChars_);
    pages_->addTab(htmlPage_, QStringLiteral("HTML"));
    php_ = named(new TLibraryPage("CBLibPHP", "ListBoxLibPHP", false, pages_), "TabSheetPHP");
    pages_->addTab(php_, QStringLiteral("PHP"));
    // The CSS page is made with no combo name, so it has no combo entries, and fillLists and
    // insertChosen use index 0 for it.
    css_ = named(new TLibraryPage(nullptr, "ListBoxCSS", true, pages_), "TabSheetCSS");
    pages_->addTab(css_, QStringLiteral("CSS"));
    html_->List->setAccessibleName(QStringLiteral("HTML elements"));
    php_->List->setAccessibleName(QStringLiteral("PHP functions"));
    css_->List->setAccessibleName(QStringLiteral("CSS properties"));
    // directory_ is set before wiring_ runs, so a wiring that calls directory() or library() gets
    // the pages instead of entering makePages again.
    directory_ = new TDirectoryPage(pages_);
    pages_->addTab(directory_, QStringLiteral("Directory"));
    connect(directory_, &TDirectoryPage::FocusedNameChanged, this,
            [this](const QString& name) { focusedFileName_ = name; });
    connect(directory_, &TDirectoryPage::FolderUnavailable, this,
            &LibraryPane::warnFolderUnavailable);
    // The wiring runs before the pending folder and the lists are applied, so any connections it
    // makes are already in place when those are set below.
    if (wiring_)
        wiring_();
    if (!pendingFolder_.isEmpty())
        directory_->SetDirectory(pendingFolder_);
    fillAssignments();
    fillLists();
}

TDirectoryPage& LibraryPane::directory() {
    if (!directory_)
        makePages();
    return *directory_;
}

TSpecialCharsPanel& LibraryPane::specialChars() {
    directory();
    return *specialChars_;
}

TLibraryPage& LibraryPane::library(LibraryKind kind) {
    directory();
    switch (kind) {
    case LibraryKind::Html:
        return *html_;
    case LibraryKind::Php:
        return *php_;
    case LibraryKind::Css:
        // Css leaves the switch, and so does a value outside the three, so every kind reaches a
        // page.
        break;
    }
    return *css_;
}

QWidget* LibraryPane::pageWidget(Page page) {
    directory();
    switch (page) {
    case Page::Html:
        // The HTML tab is the container holding the library page and the special characters grid,
        // not html_ itself.
        return htmlPage_;
    case Page::Php:
        return php_;
    case Page::Css:
        return css_;
    case Page::Directory:
        break;
    }
    return directory_;
}

void LibraryPane::show(Page page) {
    // Resolved before showing, because pageWidget makes the pages and pages_ is null until then.
    QWidget* shown = pageWidget(page);
    pane_->show();
    pages_->setCurrentWidget(shown);
}

void LibraryPane::close() {
    pane_->hide();
}

void LibraryPane::fillLists() {
    if (!directory_)
        return;
    html_->SetComboEntries(libraries::comboEntries(LibraryKind::Html));
    php_->SetComboEntries(libraries::comboEntries(LibraryKind::Php));
    // Each list starts at combo index 0; when entryNamesFor finds no names, the list is emptied.
    for (const LibraryKind kind : {LibraryKind::Html, LibraryKind::Php, LibraryKind::Css})
        library(kind).SetEntries(libraries::entryNamesFor(host_, kind, 0).value_or(QStringList()));
}

void LibraryPane::followCombo(LibraryKind kind) {
    TLibraryPage& page = library(kind);
    // When no names come back for the chosen index, the list keeps its current entries.
    if (const auto names = libraries::entryNamesFor(host_, kind, page.ComboIndex()))
        page.SetEntries(*names);
}

void LibraryPane::insertChosen(LibraryKind kind) {
    const TLibraryPage& page = library(kind);
    // The CSS page has no combo, so its entries are always looked up with index 0.
    libraries::insertEntry(host_, kind, kind == LibraryKind::Css ? 0 : page.ComboIndex(),
                           page.SelectedEntry());
}

void LibraryPane::insertSpecialCharacter() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo) {
        host_.ui().MessageBox(
            host_.Window(), kMessageTitle,
            QStringLiteral("You must have an open document in order to insert special characters!"),
            MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    const QString entity = specialChars_->CurrentEntity();
    // An empty entity, with nothing chosen in the grid, inserts nothing.
    if (!entity.isEmpty())
        memo->SetSelText(entity); // the focus stays in the grid for the next character
}

void LibraryPane::showFolder(const QString& folder) {
    if (directory_) {
        directory_->SetDirectory(folder);
        return;
    }
    // What the page would show: a folder that can be read, as the page takes it.
    const QFileInfo info(folder);
    // An unusable folder is ignored, which leaves any earlier pending folder in place.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return;
    // The folder is stored absolute and cleaned: for example, "site/../docs" under /home/u becomes
    // /home/u/docs. The label shows it with the platform's separators.
    pendingFolder_ = QDir::cleanPath(info.absoluteFilePath());
    folderLabel_->setText(QDir::toNativeSeparators(pendingFolder_));
}

void LibraryPane::fillAssignments() {
    if (!directory_)
        return;
    // The names go to the combo and the lines are kept at the same indexes, which followAssignment
    // relies on.
    const directory::AssignmentLists lists =
        directory::readAssignments(TIniFile(host_.SettingsPath()));
    directory_->SetAssignments(lists.names);
    assignmentLines_ = lists.lines;
}

void LibraryPane::followAssignment() {
    // This uses directory_ directly, so it may only run once the pages exist, as it does from the
    // directory page's own combo.
    const int index = directory_->CBAssign->currentIndex();
    // The index is -1 when the combo is empty; the upper check guards against names and lines
    // being out of step.
    if (index < 0 || index >= assignmentLines_.size())
        return;
    const QString folder = directory::assignmentFolder(directory_->CBAssign->itemText(index),
                                                       assignmentLines_.at(index));
    if (!directory_->SetDirectory(folder))
        warnFolderUnavailable(folder);
}

void LibraryPane::followFolder() {
    // Like followAssignment, this needs the pages to be made already.
    folderLabel_->setText(QDir::toNativeSeparators(directory_->Directory()));
    directory_->SelectFirst();
}

void LibraryPane::warnFolderUnavailable(const QString& folder) {
    host_.ui().MessageBox(host_.Window(), kMessageTitle,
                          QStringLiteral("The folder \"%1\" does not exist or cannot be read.")
                              .arg(QDir::toNativeSeparators(folder)),
                          MsgIcon::Warning, mbOK, mbOK);
}
