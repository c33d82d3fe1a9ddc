// The library pane's code libraries: the HTML, PHP and CSS pages, their lists and the commands
// that show them.
#include "app/MainForm.h"
#include "platform/core/WidgetNames.h"

#include "libraries/LibraryCommands.h"
#include "libraries/LibraryPage.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

using libraries::LibraryKind;

void TMainForm::buildLibraryPages() {
    LibraryPHP =
        named(new TLibraryPage("CBLibPHP", "ListBoxLibPHP", false, PageControl2), "TabSheetPHP");
    PageControl2->insertTab(1, LibraryPHP, QStringLiteral("PHP"));
    LibraryCSS = named(new TLibraryPage(nullptr, "ListBoxCSS", true, PageControl2), "TabSheetCSS");
    PageControl2->insertTab(2, LibraryCSS, QStringLiteral("CSS"));

    const auto wire = [this](TLibraryPage* page, void (TMainForm::*change)(),
                             void (TMainForm::*choose)()) {
        if (change)
            connect(page, &TLibraryPage::ComboChanged, this,
                    [this, change] { runCommand([this, change] { (this->*change)(); }); });
        connect(page, &TLibraryPage::EntryChosen, this,
                [this, choose] { runCommand([this, choose] { (this->*choose)(); }); });
    };
    LibraryHTML->List->setAccessibleName(QStringLiteral("HTML elements"));
    LibraryPHP->List->setAccessibleName(QStringLiteral("PHP functions"));
    LibraryCSS->List->setAccessibleName(QStringLiteral("CSS properties"));
    wire(LibraryHTML, &TMainForm::CBLibHTMLChange, &TMainForm::ListBoxLibHTMLDblClick);
    wire(LibraryPHP, &TMainForm::CBLibPHPChange, &TMainForm::ListBoxLibPHPDblClick);
    wire(LibraryCSS, nullptr, &TMainForm::ListBoxCSSDblClick);
}

void TMainForm::fillLibraryLists() {
    LibraryHTML->SetComboEntries(libraries::comboEntries(LibraryKind::Html));
    LibraryPHP->SetComboEntries(libraries::comboEntries(LibraryKind::Php));
    for (const auto& [page, kind] : {std::pair{LibraryHTML, LibraryKind::Html},
                                     {LibraryPHP, LibraryKind::Php},
                                     {LibraryCSS, LibraryKind::Css}})
        page->SetEntries(libraries::entryNamesFor(*this, kind, 0).value_or(QStringList()));
}

void TMainForm::showLibrariesWindow(QWidget* page) {
    showLibraryPane(page);
    entry(app::Cmd::LibrariesWindow)->setChecked(true);
    entry(app::Cmd::DirectoryWindow)->setChecked(false);
}

// The keyboard goes to the page's filter box: type part of a name, Enter picks the first entry
// shown, Enter again inserts it.
void TMainForm::ViewLibraryWindow1Click() {
    showLibrariesWindow(TabSheetHTML);
    LibraryHTML->Filter->setFocus();
}

void TMainForm::HTMLLibrary1Click() {
    ViewLibraryWindow1Click();
}

void TMainForm::ssInsertPHPLibraryClick() {
    showLibrariesWindow(LibraryPHP);
    LibraryPHP->Filter->setFocus();
}

void TMainForm::CBLibHTMLChange() {
    if (const auto names =
            libraries::entryNamesFor(*this, LibraryKind::Html, LibraryHTML->ComboIndex()))
        LibraryHTML->SetEntries(*names);
}

void TMainForm::CBLibPHPChange() {
    if (const auto names =
            libraries::entryNamesFor(*this, LibraryKind::Php, LibraryPHP->ComboIndex()))
        LibraryPHP->SetEntries(*names);
}

void TMainForm::ListBoxLibHTMLDblClick() {
    libraries::insertEntry(*this, LibraryKind::Html, LibraryHTML->ComboIndex(),
                           LibraryHTML->SelectedEntry());
}

void TMainForm::ListBoxLibPHPDblClick() {
    libraries::insertEntry(*this, LibraryKind::Php, LibraryPHP->ComboIndex(),
                           LibraryPHP->SelectedEntry());
}

void TMainForm::ListBoxCSSDblClick() {
    libraries::insertEntry(*this, LibraryKind::Css, 0, LibraryCSS->SelectedEntry());
}
