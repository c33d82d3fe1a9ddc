#pragma once

#include <QString>

class TPlusMemo;

namespace documents {

// The tag around the caret: its text between "<" and ">", and where that text stands.
struct CapturedTag {
    enum Status {
        Found,
        NoTag,    // the caret is not inside a tag
        CutShort, // a ">" inside a quoted value or a script would end the tag early
        Unclosed, // the tag has no closing ">"
    };
    Status status = NoTag;
    int start = 0; // editor position of the first character after "<"
    QString text;  // without the angle brackets
};

// Position of the "<" that opens the tag left of `caret`, or -1: looking left, a ">" first means
// the caret is outside any tag. The character right of the caret is never looked at.
qsizetype tagOpenLeftOf(const QString& text, int caret);

// The tag whose "<" lies left of `caret` (a ">" first means none) up to its closing ">", read
// with quotes in mind: a tag that a quoted ">" would end early is reported, not cut.
CapturedTag tagAt(const QString& text, int caret);
CapturedTag captureTag(const TPlusMemo& memo);

// What the user is told when a tag cannot be edited in place; empty when it was found.
QString captureProblemText(CapturedTag::Status status);

// Replaces the captured tag text by `newText` as one undo step, when the document still holds
// it where it was captured; false (and nothing changed) otherwise. The caret stays in the tag.
bool writeBackTag(TPlusMemo& memo, const CapturedTag& tag, const QString& newText);

} // namespace documents
