#pragma once

class QKeyEvent;
class QsciScintillaBase;

// The caret keys of a word-wrapped editor, done by positions instead of the editing component's
// own key commands: those wrap every line from the first unwrapped one to the end of the document
// before they move (seconds on a large page whose lines off the screen are left unwrapped).
// Arrows, Ctrl+Left and Ctrl+Right (words), Home, End, Page Up, Page Down, Ctrl+Home and
// Ctrl+End, with Shift extending the selection. Returns false for any other key, which the editor
// handles itself.

// The column that Up and Down keep, and where they left the caret.
struct StickyColumn {
    int x = -1;
    long at = -1;
};

bool moveCaretInWrappedText(QsciScintillaBase& editor, const QKeyEvent& key, StickyColumn& sticky);
