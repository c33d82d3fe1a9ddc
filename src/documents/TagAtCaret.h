#pragma once

#include "documents/TagAttributes.h"

#include <QString>

class TPlusMemo;

namespace documents {

// The tag around the caret: its text between "<" and ">", and where that text stands.
struct CapturedTag {
    enum Status {
        Found,
        NoTag,               // the caret is not inside a tag
        Unclosed,            // the tag has no closing ">"
        UnclosedQuote,       // a quoted value runs on to the end of the document
        UnclosedServerBlock, // a <?...?> or <%...%> block in it never ends
        StrayEquals,         // an attribute's name begins with "="
    };
    Status status = NoTag;
    int start = 0; // editor position of the first character after "<"
    QString text;  // without the angle brackets
    QString name;  // the tag's name as written
};

// Position of the "<" that opens the tag left of `caret`, or -1: looking left, a ">" first means
// the caret is outside any tag, unless it ends a server block (`<?= $a ?>`), which is passed
// over whole. The character right of the caret is never looked at.
qsizetype tagOpenLeftOf(const QString& text, int caret);
// The same, except that a "<" standing inside a quoted value or a server block of an enclosing
// tag (`<table summary="a<tr">`) gives that enclosing tag.
qsizetype tagOpenAt(const QString& text, int caret);

// The tag around `caret` (tagOpenAt) read by the tag scanner up to the ">" that ends it; a tag
// the scanner cannot read safely is reported, not cut.
CapturedTag tagAt(const QString& text, int caret);
CapturedTag captureTag(const TPlusMemo& memo);

// What the user is told when a tag cannot be edited in place; empty when it was found.
QString captureProblemText(CapturedTag::Status status);

// Replaces the captured tag text by `newText` as one undo step, when the document still holds
// it where it was captured; false (and nothing changed) otherwise. The caret stays in the tag.
bool writeBackTag(TPlusMemo& memo, const CapturedTag& tag, const QString& newText);

// Makes the document `newText` by replacing only the part that differs, as one undo step; the
// caret keeps its place in the text around that part (inside it, it stays as near as it can).
void writeChangedText(TPlusMemo& memo, const QString& newText);

} // namespace documents
