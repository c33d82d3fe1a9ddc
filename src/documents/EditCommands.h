#pragma once

class DocumentHost;

namespace documents {

enum class EditCommand {
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    ClearAll,
    WordWrap,
    ToggleFold,
    FoldAll,
    UnfoldAll
};

// Runs a plain edit command on the active editor; false (and nothing done) with no document open.
// Clear All asks nothing; Word Wrap inverts the editor's wrapping; the fold commands fold at the
// caret, everywhere, or show every line.
bool runEditCommand(DocumentHost& host, EditCommand command);

} // namespace documents
