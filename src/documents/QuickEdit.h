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

// The kind of tag whose start lies left of `caret`: looks left for "<" (a ">" first means the caret
// is outside any tag; the character right of the caret is never looked at) and compares the text
// from there, ignoring ASCII case, with "<table", "<tr", "<td", "<body", then "<title" and the
// description and keywords meta tags. The tag name must end where the pattern does, so <track>,
// <tbody> and <th> are none.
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
