/*
 * Finds the tag around the caret and writes edited text back into the editor. tagOpenLeftOf walks
 * left from the caret to a "<" and passes over server blocks whole. tagOpenAt then climbs to
 * enclosing tags whose open quote or server block holds that "<". tagAt reads the tag from there
 * with scanTag and turns its problem into a status. writeBackTag replaces the tag only where the
 * captured text still stands, and writeChangedText replaces only the span where two document texts
 * differ.
 */
#include "documents/TagAtCaret.h"

#include "platform/editor/PlusMemo.h"

#include <algorithm>

namespace documents {

namespace {

// How far left an enclosing tag is looked for, in characters and in tags.
constexpr qsizetype kEnclosingReach = 64 * 1024;
// Both limits count from the first "<" found: at most eight climbs, all within 64 K characters of
// it.
constexpr int kEnclosingTags = 8;

// True when the tag opened at `outer` has not ended by `open`: `open` stands inside one of its
// quoted values or server blocks.
bool encloses(const QString& text, qsizetype outer, qsizetype open) {
    // Reads from just after the outer "<" to just before the inner one: in `<table
    // summary="a<tr">`, with outer 0 and open 17, it reads `table summary="a`, whose quote is
    // still open.
    const ParsedTag tag = parseTag(QStringView(text).mid(outer + 1, open - outer - 1));
    return tag.problem == TagProblem::UnclosedQuote ||
           tag.problem == TagProblem::UnclosedServerBlock;
}

CapturedTag::Status statusOf(TagProblem problem) {
    switch (problem) {
    case TagProblem::None:
        return CapturedTag::Found;
    case TagProblem::Unclosed:
        return CapturedTag::Unclosed;
    case TagProblem::UnclosedQuote:
        return CapturedTag::UnclosedQuote;
    case TagProblem::UnclosedServerBlock:
        return CapturedTag::UnclosedServerBlock;
    case TagProblem::StrayEquals:
        return CapturedTag::StrayEquals;
    }
    return CapturedTag::NoTag;
}

// True when `at` falls inside a line break or a surrogate pair.
bool splitsCharacter(const QString& text, qsizetype at) {
    // Used on the edges of writeChangedText's span: an edge between "\r" and "\n", or between the
    // two halves of a surrogate pair, is moved back one place so the pair is replaced whole.
    return at > 0 && at < text.size() &&
           ((text[at - 1] == u'\r' && text[at] == u'\n') || text[at].isLowSurrogate());
}

// The start of the server block that ends just before `end` ("?>" or "%>"), or -1.
qsizetype serverBlockEndingAt(const QString& text, qsizetype end) {
    if (end < 2 || (text[end - 2] != u'?' && text[end - 2] != u'%'))
        return -1;
    const QString opener = u'<' + QString(text[end - 2]);
    // Only the nearest opener of the same kind is tried, and only when serverBlockEnd, reading its
    // code, ends it exactly at `end`; a "?>" inside a string of that block gives -1.
    const qsizetype start = text.lastIndexOf(opener, end - 3);
    return start >= 0 && serverBlockEnd(text, start) == end ? start : -1;
}

} // namespace

qsizetype tagOpenLeftOf(const QString& text, int caret) {
    qsizetype pos = std::clamp<qsizetype>(caret, 0, text.size());
    while (pos > 0) {
        const QChar c = text[pos - 1];
        if (c == u'<')
            return pos - 1;
        if (c == u'>') {
            // The end of a server block inside the tag ends nothing.
            pos = serverBlockEndingAt(text, pos);
            if (pos < 0)
                return -1;
            continue;
        }
        --pos;
    }
    return -1;
}

qsizetype tagOpenAt(const QString& text, int caret) {
    qsizetype open = tagOpenLeftOf(text, caret);
    const qsizetype reach = open - kEnclosingReach;
    // open > 0 also keeps -1 (no tag) and a tag at position 0 from climbing.
    for (int step = 0; open > 0 && step < kEnclosingTags; ++step) {
        const qsizetype outer = text.lastIndexOf(u'<', open - 1);
        if (outer < 0 || outer < reach || !encloses(text, outer, open))
            break;
        open = outer;
    }
    return open;
}

CapturedTag tagAt(const QString& text, int caret) {
    CapturedTag tag;
    const qsizetype open = tagOpenAt(text, caret);
    if (open < 0)
        return tag;
    // scanTag reads on past the caret to the tag's ">", so the whole tag is taken.
    const ParsedTag parsed = scanTag(text, open);
    tag.start = int(open + 1);
    tag.name = parsed.name;
    tag.status = statusOf(parsed.problem);
    if (tag.status == CapturedTag::Found)
        tag.text = text.mid(tag.start, parsed.length);
    return tag;
}

CapturedTag captureTag(const TPlusMemo& memo) {
    return tagAt(memo.Lines.Text(), memo.SelStart());
}

QString captureProblemText(CapturedTag::Status status) {
    const QString thisTag = QStringLiteral("This tag");
    switch (status) {
    case CapturedTag::Found:
        return {};
    case CapturedTag::NoTag:
        return QStringLiteral("The caret is not inside a tag.");
    case CapturedTag::Unclosed:
        return tagProblemText(TagProblem::Unclosed, thisTag);
    case CapturedTag::UnclosedQuote:
        return tagProblemText(TagProblem::UnclosedQuote, thisTag);
    case CapturedTag::UnclosedServerBlock:
        return tagProblemText(TagProblem::UnclosedServerBlock, thisTag);
    case CapturedTag::StrayEquals:
        return tagProblemText(TagProblem::StrayEquals, thisTag);
    }
    return {};
}

bool writeBackTag(TPlusMemo& memo, const CapturedTag& tag, const QString& newText) {
    if (tag.status != CapturedTag::Found)
        return false;
    const QString text = memo.Lines.Text();
    // The bounds test comes first so the comparison never reads past the text; a document changed
    // since capture fails here and is left unchanged.
    if (tag.start + tag.text.size() > text.size() ||
        QStringView(text).mid(tag.start, tag.text.size()) != tag.text)
        return false;
    if (newText == tag.text)
        return true;
    const int caret = memo.SelStart();
    memo.SetSelStart(tag.start);
    memo.SetSelLength(int(tag.text.size()));
    memo.SetSelText(newText);
    // Example: caret 50, tag.start 40, a new text of 5 characters: the caret goes to 45.
    memo.SetSelStart(std::clamp(caret, tag.start, tag.start + int(newText.size())));
    return true;
}

void writeChangedText(TPlusMemo& memo, const QString& newText) {
    const QString old = memo.Lines.Text();
    if (old == newText)
        return;
    const qsizetype shorter = std::min(old.size(), newText.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old[prefix] == newText[prefix])
        ++prefix;
    // Example: old "abcXYdef", new "abcZdef" give prefix 3 here and suffix 3 below, so oldEnd is
    // 5, newEnd is 4, and only "XY" is replaced by "Z".
    if (splitsCharacter(old, prefix))
        --prefix;
    qsizetype suffix = 0;
    // Bounded by shorter - prefix so that the suffix never overlaps the prefix: old "aa" and new
    // "aaa" give prefix 2 and suffix 0, and one "a" is inserted at 2.
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == newText[newText.size() - 1 - suffix])
        ++suffix;
    if (splitsCharacter(old, old.size() - suffix))
        --suffix;
    const qsizetype oldEnd = old.size() - suffix;
    const qsizetype newEnd = newText.size() - suffix;

    const int caret = memo.SelStart();
    memo.SetSelStart(int(prefix));
    memo.SetSelLength(int(oldEnd - prefix));
    memo.SetSelText(newText.mid(prefix, newEnd - prefix));
    // In the example above, a caret at 7 moves to 6, a caret at 4 (inside "XY") goes to newEnd, 4,
    // and a caret at 3 or before stays put.
    qsizetype place = caret;
    if (caret >= oldEnd)
        place = caret + (newEnd - oldEnd);
    else if (caret > prefix)
        place = std::min<qsizetype>(caret, newEnd);
    memo.SetSelStart(int(place));
}

} // namespace documents
