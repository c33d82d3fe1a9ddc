#include "wizards/BodyTag.h"

#include "documents/TagAttributes.h"
#include "platform/AsciiCase.h"

namespace wizards {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool endsTagName(const QString& text, qsizetype at) {
    return at >= text.size() || isBlank(text[at]) || text[at] == u'>' || text[at] == u'/';
}

// Where a tag whose attributes start at `from` ends: its ">", or, when it never closes, the "<"
// of what follows (or the end of the text). A quote opens a value only right after "=", so an
// apostrophe inside an unquoted value ends nothing.
struct TagEnd {
    qsizetype at;
    bool closed;
};
TagEnd tagEnd(const QString& text, qsizetype from) {
    bool afterEquals = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'>' || c == u'<')
            return {i, c == u'>'};
        if ((c == u'"' || c == u'\'') && afterEquals) {
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0) {
                const qsizetype next = text.indexOf(u'<', i + 1);
                return {next < 0 ? text.size() : next, false};
            }
            i = close;
            afterEquals = false;
        } else if (c == u'=') {
            afterEquals = true;
        } else if (!isBlank(c)) {
            afterEquals = false;
        }
    }
    return {text.size(), false};
}

QString tagText(const QString& text, const BodyTagSpan& span) {
    return text.mid(span.start + 1, span.attributesEnd - span.start - 1);
}

} // namespace

std::optional<BodyTagSpan> findBodyTag(const QString& text) {
    const QString lower = lowerAscii(text);
    for (qsizetype at = lower.indexOf(u"<body"); at >= 0; at = lower.indexOf(u"<body", at + 1)) {
        if (!endsTagName(text, at + 5))
            continue;
        BodyTagSpan span;
        span.start = at;
        span.attributesStart = at + 5;
        const TagEnd end = tagEnd(text, span.attributesStart);
        span.attributesEnd = end.at;
        span.closed = end.closed;
        return span;
    }
    return std::nullopt;
}

BodyValues readBodyValues(const QString& text) {
    BodyValues values;
    const std::optional<BodyTagSpan> span = findBodyTag(text);
    if (!span)
        return values;
    const QString tag = tagText(text, *span);
    for (int i = 0; i < baCount; ++i)
        values[i] = documents::attributeValue(tag, QString::fromLatin1(kBodyAttributeNames[i]))
                        .value_or(QString());
    return values;
}

QString writeBodyValues(const QString& text, const BodyValues& values) {
    const std::optional<BodyTagSpan> span = findBodyTag(text);
    if (!span)
        return text;
    const QString tag = tagText(text, *span);
    const documents::ParsedTag parsed = documents::parseTag(tag);
    QList<documents::EditedAttribute> edited;
    for (int i = 0; i < baCount; ++i)
        edited.append({QLatin1String(kBodyAttributeNames[i]), values[i]});
    const QString name = parsed.attributes.isEmpty() ? QStringLiteral("body") : parsed.name;
    QString rebuilt = documents::rebuiltTag(tag, name, edited);
    // An unclosed tag keeps the blanks that part it from what follows.
    if (!span->closed) {
        qsizetype blanks = tag.size();
        while (blanks > 0 && isBlank(tag[blanks - 1]))
            --blanks;
        rebuilt += tag.mid(blanks);
    }
    QString result = text;
    result.replace(span->start + 1, span->attributesEnd - span->start - 1, rebuilt);
    return result;
}

} // namespace wizards
