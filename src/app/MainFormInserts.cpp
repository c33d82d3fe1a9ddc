// The hyperlink dialog, the meta tags optimizer, the library pane's HTML page and its special
// characters grid.
#include "app/MainForm.h"
#include "platform/core/WidgetNames.h"

#include "inserts/EntityGridPanel.h"
#include "inserts/LinkDialog.h"
#include "inserts/MetaDialog.h"
#include "libraries/LibraryPage.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

void TMainForm::sInsertHyperlinkClick() {
    LinkDialog->Execute();
}

void TMainForm::InserrtMetaTagsClick() {
    MetaDialog->ExecuteModeless();
}

void TMainForm::buildHtmlPage() {
    TabSheetHTML = new QWidget(PageControl2);
    TabSheetHTML->setObjectName(QStringLiteral("TabSheetHTML"));
    auto* page = new QVBoxLayout(TabSheetHTML);
    page->setContentsMargins(0, 0, 0, 0);
    LibraryHTML =
        named(new TLibraryPage("CBLibHTML", "ListBoxLibHTML", false, TabSheetHTML), "LibraryHTML");
    page->addWidget(LibraryHTML, 1);
    SpecialChars = new TSpecialCharsPanel(TabSheetHTML);
    page->addWidget(SpecialChars);
    PageControl2->insertTab(0, TabSheetHTML, QStringLiteral("HTML"));
    connect(SpecialChars, &TSpecialCharsPanel::StringGrid1DblClick, this,
            [this] { runCommand([this] { StringGrid1DblClick(); }); });
    connect(SpecialChars, &TSpecialCharsPanel::BtnSpecialCharClick, this,
            &TMainForm::BtnSpecialCharClick);
}

void TMainForm::InsertSpecialCharactersClick() {
    showLibrariesWindow(TabSheetHTML);
    SpecialChars->show();
    SpecialChars->StringGrid1->setFocus();
}

void TMainForm::BtnSpecialCharClick() {
    SpecialChars->hide();
}

void TMainForm::StringGrid1DblClick() {
    TPlusMemo* memo = ActiveMemo();
    if (!memo) {
        ui_.MessageBox(
            this, kMessageTitle,
            QStringLiteral("You must have an open document in order to insert special characters!"),
            MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    const QString entity = SpecialChars->CurrentEntity();
    if (!entity.isEmpty())
        memo->SetSelText(entity); // the focus stays in the grid for the next character
}
