// The Edit commands, their enabled state and the document area's context menu.
#include "app/MainForm.h"

#include "documents/EditCommands.h"
#include "documents/IndentDialog.h"
#include "documents/QuickEdit.h"
#include "documents/SearchDialogs.h"
#include "insertdialogs/MetaDialog.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"
#include "tagcase/CaseCommands.h"

#include <QAction>
#include <QMenu>

using documents::EditCommand;
using tagcase::CaseCommand;

// Each Edit handler only names its EditCommand. The work, including which document it acts on, is
// done in documents::runEditCommand with the window passed in.
void TMainForm::EditUndo1Click() {
    documents::runEditCommand(*this, EditCommand::Undo);
}
void TMainForm::EditRedo1Click() {
    documents::runEditCommand(*this, EditCommand::Redo);
}
void TMainForm::EditCut1Click() {
    documents::runEditCommand(*this, EditCommand::Cut);
}
void TMainForm::EditCopy1Click() {
    documents::runEditCommand(*this, EditCommand::Copy);
}
void TMainForm::EditPaste1Click() {
    documents::runEditCommand(*this, EditCommand::Paste);
}
void TMainForm::EditSellectAll1Click() {
    documents::runEditCommand(*this, EditCommand::SelectAll);
}
void TMainForm::EditClearAll1Click() {
    documents::runEditCommand(*this, EditCommand::ClearAll);
}
void TMainForm::EditWordWrap1Click() {
    documents::runEditCommand(*this, EditCommand::WordWrap);
}
void TMainForm::ViewToggleFoldClick() {
    documents::runEditCommand(*this, EditCommand::ToggleFold);
}
void TMainForm::ViewFoldAllClick() {
    documents::runEditCommand(*this, EditCommand::FoldAll);
}
void TMainForm::ViewUnfoldAllClick() {
    documents::runEditCommand(*this, EditCommand::UnfoldAll);
}
// Find, Replace and Indent each open their own dialog instead of going through runEditCommand.
void TMainForm::EditFind1Click() {
    FindDialog->Execute();
}
void TMainForm::EditReplace1Click() {
    ReplaceDialog->Execute();
}
void TMainForm::sEditIncreaseIndent1Click() {
    IndentDialog->Execute();
}

// The case commands follow the same pattern: each passes its CaseCommand to tagcase::run with the
// window.
void TMainForm::sEditTagstoUpperCaseClick() {
    tagcase::run(*this, CaseCommand::TagsUpper);
}
void TMainForm::sEditTagstoLowerCaseClick() {
    tagcase::run(*this, CaseCommand::TagsLower);
}
void TMainForm::EditAllUpperCaseClick() {
    tagcase::run(*this, CaseCommand::AllUpper);
}
void TMainForm::EditAllLowerCaseClick() {
    tagcase::run(*this, CaseCommand::AllLower);
}
void TMainForm::sEditSelectUpperCase1Click() {
    tagcase::run(*this, CaseCommand::SelectUpper);
}
void TMainForm::sEditSelectLowerCaseClick() {
    tagcase::run(*this, CaseCommand::SelectLower);
}

// Opening the Edit menu, moving the caret or the selection: the enabled states follow.
void TMainForm::Edit1Click() {
    updateCommandStates();
}

void TMainForm::memoSelMove() {
    updateCommandStates();
}

// Quick Edit is first disabled and the command states refreshed. It is enabled only when the
// active editor's caret sits on a quick-edit kind other than qekNone. That kind is stored in
// quickEditKind_ for pQuickEditClick. With no active editor the item stays disabled.
void TMainForm::PopupMenuEditorPopup() {
    setQuickEditEnabled(false);
    updateCommandStates();
    TPlusMemo* memo = ActiveMemo();
    if (!memo)
        return;
    const int kind = documents::quickEditKindAt(*memo);
    if (kind == documents::qekNone)
        return;
    setQuickEditEnabled(true);
    quickEditKind_ = kind;
}

// The meta tags dialog joins here when it comes to exist.
void TMainForm::pQuickEditClick() {
    // Acts on the kind recorded when the popup last opened, not on the caret's position now.
    // Table, row and cell share one handler that receives the kind. Body opens the page
    // properties, meta opens MetaDialog, and any other value does nothing.
    switch (quickEditKind_) {
    case documents::qekTable:
    case documents::qekRow:
    case documents::qekCell:
        quickEditTableTag(quickEditKind_);
        break;
    case documents::qekBody:
        InsertPagePropertiesClick();
        break;
    case documents::qekMeta:
        MetaDialog->Execute();
        break;
    default:
        break;
    }
}

// The Quick Edit item starts disabled and is re-evaluated each time the popup is about to show.
// The Edit menu's aboutToShow refreshes the enabled states of its entries.
void TMainForm::buildEditorPopup() {
    using S = QString;
    using app::Cmd;
    QMenu* menu = PopupMenuEditor = dropDown("PopupMenuEditor", this);
    item(menu, Cmd::QuickEdit)->setEnabled(false);
    menu->addSeparator();
    item(menu, Cmd::Undo, "PopUndo", S("Undo"));
    item(menu, Cmd::Redo, "PopRedo", S("Redo"));
    menu->addSeparator();
    item(menu, Cmd::Cut, "PopCut", S("Cut"));
    item(menu, Cmd::Copy, "PopCopy", S("Copy"));
    item(menu, Cmd::Paste, "PopPaste", S("Paste"));
    menu->addSeparator();
    item(menu, Cmd::FileSave, "PopSave", S("Save"));
    item(menu, Cmd::FileSaveAs, "PopSaveAs", S("Save As..."));
    item(menu, Cmd::FileSaveAll, "PopSaveAll", S("Save All"));
    item(menu, Cmd::FileClose, "PopClose", S("Close"));
    item(menu, Cmd::FileCloseAll, "PopCloseAll", S("Close All"));
    menu->addSeparator();
    item(menu, Cmd::Replace, "PopReplace", S("Replace"));
    item(menu, Cmd::SelectAll, "PopSelectAll", S("Select All"));
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::PopupMenuEditorPopup);
    connect(Edit1, &QMenu::aboutToShow, this, &TMainForm::Edit1Click);
}
