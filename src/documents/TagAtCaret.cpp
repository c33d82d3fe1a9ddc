#include "documents/TagAtCaret.h"

#include "platform/PlusMemo.h"

#include <algorithm>

namespace documents {

namespace {

// Position of the ">" that ends the tag whose text begins at `from`, quotes in mind; -1 when a
// "<" outside quotes (a script, or the next tag) comes first or the text ends.
qsizetype tagEndFrom(const QString& text, qsizetype from) {
    QChar quote;
    bool inValue = false; // quotes open values only: `it's` in a bare word is no quote
    for (qsizetype pos = from; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'>')
            return pos;
        if (c == u'<')
            return -1;
        if ((c == u'"' || c == u'\'') && inValue)
            quote = c;
        if (c == u'=')
            inValue = true;
        else if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            inValue = false;
    }
    return -1;
}

} // namespace

qsizetype tagOpenLeftOf(const QString& text, int caret) {
    for (qsizetype pos = std::min<qsizetype>(caret, text.size()); pos > 0; --pos) {
        const QChar c = text[pos - 1];
        if (c == u'<')
            return pos - 1;
        if (c == u'>')
            return -1;
    }
    return -1;
}

CapturedTag tagAt(const QString& text, int caret) {
    CapturedTag tag;
    const qsizetype open = tagOpenLeftOf(text, caret);
    if (open < 0)
        return tag;
    tag.start = int(open + 1);
    const qsizetype firstClose = text.indexOf(u'>', tag.start);
    const qsizetype close = tagEndFrom(text, tag.start);
    if (close < 0) {
        tag.status = firstClose < 0 ? CapturedTag::Unclosed : CapturedTag::CutShort;
        return tag;
    }
    if (close != firstClose) {
        tag.status = CapturedTag::CutShort;
        return tag;
    }
    tag.status = CapturedTag::Found;
    tag.text = text.mid(tag.start, close - tag.start);
    return tag;
}

CapturedTag captureTag(const TPlusMemo& memo) {
    return tagAt(memo.Lines.Text(), memo.SelStart());
}

QString captureProblemText(CapturedTag::Status status) {
    switch (status) {
    case CapturedTag::Found:
        return {};
    case CapturedTag::NoTag:
        return QStringLiteral("The caret is not inside a tag.");
    case CapturedTag::CutShort:
        return QStringLiteral("This tag holds a script or a \">\" inside a value, so it cannot be "
                              "edited here. Please edit it by hand.");
    case CapturedTag::Unclosed:
        return QStringLiteral("This tag has no closing \">\", so it cannot be edited here.");
    }
    return {};
}

bool writeBackTag(TPlusMemo& memo, const CapturedTag& tag, const QString& newText) {
    if (tag.status != CapturedTag::Found)
        return false;
    const QString text = memo.Lines.Text();
    if (QStringView(text).mid(tag.start, tag.text.size()) != tag.text ||
        tag.start + tag.text.size() > text.size())
        return false;
    if (newText == tag.text)
        return true;
    const int caret = memo.SelStart();
    memo.SetSelStart(tag.start);
    memo.SetSelLength(int(tag.text.size()));
    memo.SetSelText(newText);
    memo.SetSelStart(std::clamp(caret, tag.start, tag.start + int(newText.size())));
    return true;
}

} // namespace documents
