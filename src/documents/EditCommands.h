#pragma once

class DocumentHost;

namespace documents {

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll, ClearAll, WordWrap };

// Runs a plain edit command on the active editor; false (and nothing done) with no document open.
// Clear All asks nothing; Word Wrap inverts the editor's wrapping.
bool runEditCommand(DocumentHost& host, EditCommand command);

} // namespace documents
