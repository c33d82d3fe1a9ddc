#pragma once

#include <QString>

class TPlusMemo;

namespace documents {

// What "Quick Edit" opens for the tag at the caret; the values are the codes kept in the main
// window's TagEditTemp tag.
enum QuickEditKind {
    qekNone = 0,
    qekTable = 1, // TTableTag
    qekRow = 2,   // TTRTag
    qekCell = 3,  // TTDTag
    qekBody = 4,  // the page properties command
    qekMeta = 5,  // TMetaDialog
};

// The kind of tag around `caret` (tagOpenAt: looking left for "<", a ">" first means none; the
// character right of the caret is never looked at), by its whole name read with the tag scanner,
// ASCII case ignored: table, tr, td, body, title, and a meta tag named description or keywords
// (its attributes in any order and quoting). So <track>, <tbody> and <th> are none.
QuickEditKind quickEditKindAt(const QString& text, int caret);
QuickEditKind quickEditKindAt(const TPlusMemo& memo);

// The enabled state of the clipboard and undo commands, from the active editor and the clipboard.
struct EditCommandState {
    bool paste = false;   // the clipboard holds text
    bool cutCopy = false; // something is selected
    bool undo = false;    // the document has unsaved changes, whatever the undo history holds
};
EditCommandState editCommandState(const TPlusMemo& memo, bool clipboardHasText);

} // namespace documents
