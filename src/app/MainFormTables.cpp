// The table wizard and the quick editors of TABLE, TR and TD tags.
#include "app/MainForm.h"

#include "documents/QuickEdit.h"
#include "tables/TDTag.h"
#include "tables/TRTag.h"
#include "tables/TableDialog.h"
#include "tables/TableTag.h"

#include <QAction>

void TMainForm::sInsertTableWizardClick() {
    if (!TableDialog)
        TableDialog = new TTableDialog(*this, this);
    TableDialog->Execute();
}

void TMainForm::quickEditTableTag(int kind) {
    TQuickTagDialog* editor = nullptr;
    switch (kind) {
    case documents::qekTable:
        editor = TableTag ? TableTag : (TableTag = new TTableTag(*this, this));
        break;
    case documents::qekRow:
        editor = TRTag ? TRTag : (TRTag = new TTRTag(*this, this));
        break;
    case documents::qekCell:
        editor = TDTag ? TDTag : (TDTag = new TTDTag(*this, this));
        break;
    default:
        return;
    }
    editor->Execute();
    if (QAction* quickEdit = Action(QStringLiteral("pQuickEdit")))
        quickEdit->setEnabled(false);
}
