#include "documents/TagAttributes.h"

#include "platform/AsciiCase.h"

namespace documents {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

class TagReader {
public:
    explicit TagReader(QStringView text) : text_(text) {}

    ParsedTag read() {
        ParsedTag tag;
        skipBlanks();
        tag.name = takeWhile([](QChar c) { return !isBlank(c) && c != u'/'; }).toString();
        for (;;) {
            skipBlanks();
            if (atEnd())
                break;
            if (peek() == u'/') {
                ++pos_;
                skipBlanks();
                if (atEnd())
                    tag.selfClosing = true;
                continue;
            }
            tag.attributes.append(readAttribute());
        }
        return tag;
    }

private:
    TagAttribute readAttribute() {
        TagAttribute attribute;
        const qsizetype start = pos_;
        // A name may begin with "=" (a stray one); it never runs over one after its first letter.
        ++pos_;
        takeWhile([](QChar c) { return !isBlank(c) && c != u'=' && c != u'/'; });
        attribute.name = text_.mid(start, pos_ - start).toString();
        qsizetype end = pos_;
        skipBlanks();
        if (!atEnd() && peek() == u'=') {
            ++pos_;
            skipBlanks();
            attribute.hasValue = true;
            attribute.value = readValue().toString();
            end = pos_;
        } else {
            pos_ = end;
        }
        attribute.text = text_.mid(start, end - start).toString();
        return attribute;
    }

    QStringView readValue() {
        if (atEnd())
            return {};
        const QChar quote = peek();
        if (quote == u'"' || quote == u'\'') {
            const qsizetype start = ++pos_;
            while (!atEnd() && peek() != quote)
                ++pos_;
            const QStringView value = text_.mid(start, pos_ - start);
            if (!atEnd())
                ++pos_;
            return value;
        }
        return takeWhile([](QChar c) { return !isBlank(c); });
    }

    template <typename Pred> QStringView takeWhile(Pred pred) {
        const qsizetype start = pos_;
        while (!atEnd() && pred(peek()))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }
    void skipBlanks() { takeWhile(isBlank); }
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_[pos_]; }

    QStringView text_;
    qsizetype pos_ = 0;
};

bool isEdited(const QList<EditedAttribute>& edited, const QString& name) {
    for (const EditedAttribute& attribute : edited)
        if (equalsIgnoringAsciiCase(attribute.name, name))
            return true;
    return false;
}

} // namespace

ParsedTag parseTag(QStringView tagText) {
    return TagReader(tagText).read();
}

std::optional<QString> attributeValue(QStringView tagText, QStringView name) {
    for (const TagAttribute& attribute : parseTag(tagText).attributes)
        if (equalsIgnoringAsciiCase(attribute.name, name))
            return attribute.value;
    return std::nullopt;
}

QString attributePiece(const QString& name, const QString& value) {
    QString quoted;
    if (!value.contains(u'"'))
        quoted = u'"' + value + u'"';
    else if (!value.contains(u'\''))
        quoted = u'\'' + value + u'\'';
    else
        quoted = u'"' + QString(value).replace(u'"', QStringLiteral("&quot;")) + u'"';
    return u' ' + name + u'=' + quoted;
}

QString rebuiltTag(QStringView tagText, const QString& tagName,
                   const QList<EditedAttribute>& edited) {
    const ParsedTag tag = parseTag(tagText);
    QString result = tagName;
    for (const EditedAttribute& attribute : edited)
        if (!attribute.value.isEmpty())
            result += attributePiece(attribute.name, attribute.value);
    for (const TagAttribute& attribute : tag.attributes)
        if (!isEdited(edited, attribute.name))
            result += u' ' + attribute.text;
    if (tag.selfClosing)
        result += QStringLiteral(" /");
    return result;
}

} // namespace documents
