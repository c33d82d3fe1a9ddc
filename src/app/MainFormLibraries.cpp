// The library pane's commands: the HTML, PHP and CSS pages, their lists, the special characters
// grid and the commands that show them, run by the pane the window composes.
#include "app/LibraryPane.h"
#include "app/MainForm.h"

#include "insertdialogs/EntityGridPanel.h"
#include "libraries/LibraryPage.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>

using libraries::LibraryKind;

void TMainForm::wireLibraryPane() {
    // The folder shown in the directory page, on the Common page of the insertion tool bars.
    commonBar_->addWidget(&libraryPane_->folderLabel());
    connect(libraryPane_, &LibraryPane::CloseRequested, this, &TMainForm::BntCloseUtilitiesClick);
    // The directory page's Open Selected is a command from the start; its menu comes with the page.
    item(nullptr, app::Cmd::DirOpenSelected);
    libraryPane_->setPagesWiring([this] {
        wireLibraryPages();
        updateCommandStates(); // the directory page's entries
    });
}

void TMainForm::wireLibraryPages() {
    // The window runs what the pages ask for as its commands.
    const auto wire = [this](LibraryKind kind, void (TMainForm::*change)(),
                             void (TMainForm::*choose)()) {
        TLibraryPage* page = &libraryPane_->library(kind);
        if (change)
            connect(page, &TLibraryPage::ComboChanged, this,
                    [this, change] { runCommand([this, change] { (this->*change)(); }); });
        connect(page, &TLibraryPage::EntryChosen, this,
                [this, choose] { runCommand([this, choose] { (this->*choose)(); }); });
    };
    wire(LibraryKind::Html, &TMainForm::CBLibHTMLChange, &TMainForm::ListBoxLibHTMLDblClick);
    wire(LibraryKind::Php, &TMainForm::CBLibPHPChange, &TMainForm::ListBoxLibPHPDblClick);
    wire(LibraryKind::Css, nullptr, &TMainForm::ListBoxCSSDblClick);
    TSpecialCharsPanel* grid = &libraryPane_->specialChars();
    connect(grid, &TSpecialCharsPanel::StringGrid1DblClick, this,
            [this] { runCommand([this] { StringGrid1DblClick(); }); });
    connect(grid, &TSpecialCharsPanel::BtnSpecialCharClick, this, &TMainForm::BtnSpecialCharClick);
    buildDirectoryPage();
}

void TMainForm::showLibrariesWindow(LibraryPane::Page page) {
    libraryPane_->show(page);
    entry(app::Cmd::LibrariesWindow)->setChecked(true);
    entry(app::Cmd::DirectoryWindow)->setChecked(false);
}

// The keyboard goes to the page's filter box: type part of a name, Enter picks the first entry
// shown, Enter again inserts it.
void TMainForm::ViewLibraryWindow1Click() {
    showLibrariesWindow(LibraryPane::Page::Html);
    libraryPane_->library(LibraryKind::Html).Filter->setFocus();
}

void TMainForm::HTMLLibrary1Click() {
    ViewLibraryWindow1Click();
}

void TMainForm::ssInsertPHPLibraryClick() {
    showLibrariesWindow(LibraryPane::Page::Php);
    libraryPane_->library(LibraryKind::Php).Filter->setFocus();
}

void TMainForm::CBLibHTMLChange() {
    libraryPane_->followCombo(LibraryKind::Html);
}

void TMainForm::CBLibPHPChange() {
    libraryPane_->followCombo(LibraryKind::Php);
}

void TMainForm::ListBoxLibHTMLDblClick() {
    libraryPane_->insertChosen(LibraryKind::Html);
}

void TMainForm::ListBoxLibPHPDblClick() {
    libraryPane_->insertChosen(LibraryKind::Php);
}

void TMainForm::ListBoxCSSDblClick() {
    libraryPane_->insertChosen(LibraryKind::Css);
}

void TMainForm::InsertSpecialCharactersClick() {
    showLibrariesWindow(LibraryPane::Page::Html);
    libraryPane_->specialChars().show();
    libraryPane_->specialChars().StringGrid1->setFocus();
}

void TMainForm::BtnSpecialCharClick() {
    libraryPane_->specialChars().hide();
}

void TMainForm::StringGrid1DblClick() {
    libraryPane_->insertSpecialCharacter();
}
