#include "documents/QuickEdit.h"

#include "documents/TagAtCaret.h"

#include "platform/AsciiCase.h"
#include "platform/PlusMemo.h"

#include <iterator>

namespace documents {

namespace {

struct TagPattern {
    QStringView text;
    QuickEditKind kind;
    bool isTagName; // the pattern is "<" and a tag name, which must end where the pattern does
};

constexpr TagPattern kPatterns[] = {
    {u"<table", qekTable, true},
    {u"<tr", qekRow, true},
    {u"<td", qekCell, true},
    {u"<body", qekBody, true},
    {u"<title", qekMeta, true},
    {u"<meta name=\"description\" content=\"", qekMeta, false},
    {u"<meta name=\"keywords\" content=\"", qekMeta, false},
};

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

} // namespace

QuickEditKind quickEditKindAt(const QString& text, int caret) {
    const qsizetype start = tagOpenLeftOf(text, caret);
    if (start < 0)
        return qekNone;
    const QStringView tag = QStringView(text).mid(start);
    for (const TagPattern& pattern : kPatterns) {
        if (tag.size() < pattern.text.size() ||
            lowerAscii(tag.left(pattern.text.size()).toString()) != pattern.text)
            continue;
        if (pattern.isTagName && tag.size() > pattern.text.size() &&
            isNameChar(tag[pattern.text.size()]))
            continue;
        return pattern.kind;
    }
    return qekNone;
}

QuickEditKind quickEditKindAt(const TPlusMemo& memo) {
    return quickEditKindAt(memo.Lines.Text(), memo.SelStart());
}

EditCommandState editCommandState(const TPlusMemo& memo, bool clipboardHasText) {
    return {clipboardHasText, memo.SelLength() != 0, memo.Modified()};
}

} // namespace documents
