// The hyperlink dialog, the meta tags optimizer and the special characters grid.
#include "app/MainForm.h"

#include "inserts/EntityGridPanel.h"
#include "inserts/LinkDialog.h"
#include "inserts/MetaDialog.h"
#include "platform/PlusMemo.h"
#include "platform/Ui.h"

#include <QAction>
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
    page->addStretch(1);
    SpecialChars = new TSpecialCharsPanel(TabSheetHTML);
    page->addWidget(SpecialChars);
    PageControl2->insertTab(0, TabSheetHTML, QStringLiteral("HTML"));
    connect(SpecialChars, &TSpecialCharsPanel::StringGrid1DblClick, this,
            [this] { runCommand([this] { StringGrid1DblClick(); }); });
    connect(SpecialChars, &TSpecialCharsPanel::BtnSpecialCharClick, this,
            &TMainForm::BtnSpecialCharClick);
}

void TMainForm::InsertSpecialCharactersClick() {
    showLibraryPane(TabSheetHTML);
    SpecialChars->show();
    if (QAction* libraries = Action(QStringLiteral("ViewLibraryWindow1")))
        libraries->setChecked(true);
    if (QAction* directory = Action(QStringLiteral("ViewDirectoryWindow1")))
        directory->setChecked(false);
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
