#pragma once

class DocumentHost;
class TPlusMemo;

namespace tagcase {

// The six commands of the "Select Case" menus.
enum class CaseCommand { TagsUpper, TagsLower, AllUpper, AllLower, SelectUpper, SelectLower };

// Runs a command on the active document; does nothing when no document is open.
void run(DocumentHost& host, CaseCommand command);
// Runs a command on one editor. A whole-document command is one undoable edit and leaves an
// unchanged document untouched; a selection command leaves an empty selection alone.
void run(TPlusMemo& memo, CaseCommand command);

} // namespace tagcase
