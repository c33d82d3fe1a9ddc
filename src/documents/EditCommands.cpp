/*
 * Maps each edit command to one call on the host's active editor.
 */
#include "documents/EditCommands.h"

#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

namespace documents {

bool runEditCommand(DocumentHost& host, EditCommand command) {
    TPlusMemo* memo = host.ActiveMemo();
    // With no active editor nothing runs, and false tells the caller that no document was open.
    if (!memo)
        return false;
    switch (command) {
    case EditCommand::Undo:
        memo->Undo();
        break;
    case EditCommand::Redo:
        memo->Redo();
        break;
    case EditCommand::Cut:
        memo->CutToClipboard();
        break;
    case EditCommand::Copy:
        memo->CopyToClipboard();
        break;
    case EditCommand::Paste:
        memo->PasteFromClipboard();
        break;
    case EditCommand::SelectAll:
        memo->SelectAll();
        break;
    case EditCommand::ClearAll:
        memo->Clear();
        break;
    case EditCommand::WordWrap:
        // Reads the editor's present wrapping and sets its opposite, so each run flips it.
        memo->SetWordWrap(!memo->WordWrap());
        break;
    case EditCommand::ToggleFold:
        memo->ToggleFold();
        break;
    case EditCommand::FoldAll:
        memo->FoldAll();
        break;
    case EditCommand::UnfoldAll:
        memo->UnfoldAll();
        break;
    }
    // Every command that reaches the switch counts as run; the editor's own result is not looked
    // at.
    return true;
}

} // namespace documents
