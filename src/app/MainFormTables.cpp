// The table wizard and the quick editors of TABLE, TR and TD tags.
#include "app/MainForm.h"

#include "documents/QuickEdit.h"
#include "tables/TDTag.h"
#include "tables/TRTag.h"
#include "tables/TableDialog.h"
#include "tables/TableTag.h"

#include <QAction>

void TMainForm::sInsertTableWizardClick() {
    TableDialog->Execute();
}

// kind picks one of the three quick tag editors. Any other value returns before a dialog runs, so
// Quick Edit keeps its state.
void TMainForm::quickEditTableTag(int kind) {
    TQuickTagDialog* editor = nullptr;
    switch (kind) {
    case documents::qekTable:
        editor = TableTag;
        break;
    case documents::qekRow:
        editor = TRTag;
        break;
    case documents::qekCell:
        editor = TDTag;
        break;
    default:
        return;
    }
    editor->Execute();
    // Quick Edit is disabled after every editor run. The Turf menus also create it disabled.
    entry(app::Cmd::QuickEdit)->setEnabled(false);
}
