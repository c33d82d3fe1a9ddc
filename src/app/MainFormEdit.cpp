// The Edit commands, their enabled state and the document area's context menu.
#include "app/MainForm.h"

#include "documents/EditCommands.h"
#include "documents/IndentDialog.h"
#include "documents/QuickEdit.h"
#include "documents/SearchDialogs.h"
#include "platform/PlusMemo.h"
#include "platform/Ui.h"
#include "tagcase/CaseCommands.h"

#include <QAction>
#include <QMenu>

using documents::EditCommand;
using tagcase::CaseCommand;

void TMainForm::EditUndo1Click() {
    if (documents::runEditCommand(*this, EditCommand::Undo))
        setActionsEnabled({"EditRedo1", "PopRedo", "popCRedo", "ToolButton15", "ToolButton47"},
                          true);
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
void TMainForm::EditFind1Click() {
    FindDialog->Execute();
}
void TMainForm::EditReplace1Click() {
    ReplaceDialog->Execute();
}
void TMainForm::sEditIncreaseIndent1Click() {
    IndentDialog->Execute();
}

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

void TMainForm::Edit1Click() {
    TPlusMemo* memo = ActiveMemo();
    if (!memo)
        return;
    const auto state = documents::editCommandState(*memo, ui_.ClipboardHasText());
    setActionsEnabled({"EditPaste1", "ToolButton12", "ToolButton44"}, state.paste);
    setActionsEnabled(
        {"EditCut1", "EditCopy1", "ToolButton10", "ToolButton42", "ToolButton11", "ToolButton43"},
        state.cutCopy);
}

void TMainForm::memoSelMove() {
    TPlusMemo* memo = ActiveMemo();
    if (!memo)
        return;
    const auto state = documents::editCommandState(*memo, ui_.ClipboardHasText());
    setActionsEnabled({"PopPaste", "popCPaste", "ToolButton12", "ToolButton44"}, state.paste);
    setActionsEnabled({"EditUndo1", "PopUndo", "popCUndo", "ToolButton14", "ToolButton46"},
                      state.undo);
    setActionsEnabled({"PopCut", "PopCopy", "popCCut", "popCCopy", "ToolButton10", "ToolButton42",
                       "ToolButton11", "ToolButton43"},
                      state.cutCopy);
}

void TMainForm::PopupMenuEditorPopup() {
    const std::initializer_list<const char*> quickEdit = {"pQuickEdit", "popCQuickEdit",
                                                          "popCodeQuickEdit", "popVQuickEdit"};
    setActionsEnabled(quickEdit, false);
    TPlusMemo* memo = ActiveMemo();
    if (!memo)
        return;
    const auto state = documents::editCommandState(*memo, ui_.ClipboardHasText());
    setActionsEnabled({"PopPaste", "ToolButton12", "ToolButton44"}, state.paste);
    setActionsEnabled(
        {"PopCut", "PopCopy", "ToolButton10", "ToolButton42", "ToolButton11", "ToolButton43"},
        state.cutCopy);
    const int kind = documents::quickEditKindAt(*memo);
    if (kind == documents::qekNone)
        return;
    setActionsEnabled(quickEdit, true);
    TagEditTemp.Tag = kind;
}

// The tag editors, page properties and meta tags dialogs join here as they come to exist.
void TMainForm::pQuickEditClick() {}

void TMainForm::buildEditorPopup() {
    using S = QString;
    QMenu* menu = PopupMenuEditor;
    addItem(menu, "pQuickEdit", S("Quick Edit"))->setEnabled(false);
    menu->addSeparator();
    addItem(menu, "PopUndo", S("Undo"))->setEnabled(false);
    addItem(menu, "PopRedo", S("Redo"))->setEnabled(false);
    menu->addSeparator();
    addItem(menu, "PopCut", S("Cut"))->setEnabled(false);
    addItem(menu, "PopCopy", S("Copy"))->setEnabled(false);
    addItem(menu, "PopPaste", S("Paste"))->setEnabled(false);
    menu->addSeparator();
    addItem(menu, "PopSave", S("Save"));
    addItem(menu, "PopSaveAs", S("Save As..."));
    addItem(menu, "PopSaveAll", S("Save All"));
    addItem(menu, "PopClose", S("Close"));
    addItem(menu, "PopCloseAll", S("Close All"));
    menu->addSeparator();
    addItem(menu, "PopReplace", S("Replace"));
    addItem(menu, "PopSelectAll", S("Select All"));
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::PopupMenuEditorPopup);
    connect(Edit1, &QMenu::aboutToShow, this, &TMainForm::Edit1Click);
}

void TMainForm::connectEditCommands() {
    buildEditorPopup();
    onEach(&TMainForm::EditUndo1Click, {"EditUndo1", "PopUndo", "ToolButton14", "ToolButton46"});
    onEach(&TMainForm::EditRedo1Click, {"EditRedo1", "PopRedo", "ToolButton15", "ToolButton47"});
    onEach(&TMainForm::EditCut1Click, {"EditCut1", "PopCut", "ToolButton10", "ToolButton42"});
    onEach(&TMainForm::EditCopy1Click, {"EditCopy1", "PopCopy", "ToolButton11", "ToolButton43"});
    onEach(&TMainForm::EditPaste1Click, {"EditPaste1", "PopPaste", "ToolButton12", "ToolButton44"});
    onEach(&TMainForm::EditSellectAll1Click, {"EditSellectAll1", "PopSelectAll"});
    onEach(&TMainForm::EditClearAll1Click, {"EditClearAll1"});
    onEach(&TMainForm::EditWordWrap1Click, {"EditWordWrap1", "ToolButton19", "ToolButton51"});
    onEach(&TMainForm::EditFind1Click, {"EditFind1", "ToolButton17", "ToolButton49"});
    onEach(&TMainForm::EditReplace1Click,
           {"EditReplace1", "PopReplace", "ToolButton18", "ToolButton50"});
    onEach(&TMainForm::sEditIncreaseIndent1Click, {"sEditIncreaseIndent1"});
    onEach(&TMainForm::pQuickEditClick, {"pQuickEdit"});
    onEach(&TMainForm::sEditTagstoUpperCaseClick, {"sEditTagstoUpperCase"});
    onEach(&TMainForm::sEditTagstoLowerCaseClick, {"sEditTagstoLowerCase"});
    onEach(&TMainForm::EditAllUpperCaseClick, {"EditAllUpperCase"});
    onEach(&TMainForm::EditAllLowerCaseClick, {"EditAllLowerCase"});
    onEach(&TMainForm::sEditSelectUpperCase1Click, {"sEditSelectUpperCase1"});
    onEach(&TMainForm::sEditSelectLowerCaseClick, {"sEditSelectLowerCase"});
}
