/*
 * Finds the first BODY tag of a page and reads or rewrites its managed attributes. Every function
 * starts from findBodyTag. The writer passes the rewriter only the changed values, and it returns
 * the text untouched when the tag is missing or has a problem.
 */
#include "wizards/BodyTag.h"

#include "platform/core/AsciiCase.h"

namespace wizards {

std::optional<BodyTag> findBodyTag(const QString& text) {
    const QString lower = lowerAscii(text);
    // Positions found in the lower-cased copy are used in the original text, so the case mapping
    // must keep the length. A mere prefix such as "<bodyx" fails the name test, and the search
    // resumes one character later.
    for (qsizetype at = lower.indexOf(u"<body"); at >= 0; at = lower.indexOf(u"<body", at + 1)) {
        BodyTag body{at, documents::scanTag(text, at)};
        if (lowerAscii(body.tag.name) == u"body")
            return body;
    }
    return std::nullopt;
}

documents::TagProblem bodyTagProblem(const QString& text) {
    const std::optional<BodyTag> body = findBodyTag(text);
    return body ? body->tag.problem : documents::TagProblem::None;
}

BodyValues readBodyValues(const QString& text) {
    BodyValues values;
    const std::optional<BodyTag> body = findBodyTag(text);
    if (!body)
        return values;
    for (int i = 0; i < baCount; ++i)
        if (const documents::TagAttribute* attribute =
                documents::findAttribute(body->tag, QString::fromLatin1(kBodyAttributeNames[i])))
            values[i] = attribute->value;
    return values;
}

QString writeBodyValues(const QString& text, const BodyValues& values) {
    const std::optional<BodyTag> body = findBodyTag(text);
    if (!body || body->tag.problem != documents::TagProblem::None)
        return text;
    const BodyValues was = readBodyValues(text);
    QList<documents::ManagedAttribute> managed;
    // A field equal to what the tag holds passes nullopt, so that attribute keeps its value. A
    // changed field passes its new text, including an emptied one.
    for (int i = 0; i < baCount; ++i)
        managed.append({QLatin1String(kBodyAttributeNames[i]),
                        values[i] == was[i] ? std::nullopt : std::optional(values[i])});
    const qsizetype start = body->open + 1;
    const QStringView tagText = QStringView(text).mid(start, body->tag.length);
    const QString name = body->tag.attributes.isEmpty() ? QStringLiteral("body") : body->tag.name;
    QString result = text;
    result.replace(start, body->tag.length, documents::rewrittenTag(tagText, name, managed));
    return result;
}

} // namespace wizards
