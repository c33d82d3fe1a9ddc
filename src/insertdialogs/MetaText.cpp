/*
 * Reads and rewrites the page's title text and the content of its description and keywords meta
 * tags, finding each tag with the shared tag scanner rather than by fixed text. Every search runs
 * over an ASCII-lowercased copy, `lower`, and the positions it finds are used in the original
 * document, so both strings must keep each character at the same index. findSectionTag picks the
 * first matching tag. readMetaText and writeMetaText then work on its title span or its content
 * attribute, and a page without the tag goes to addToHeads, which inserts a new one after each
 * head tag.
 */
#include "insertdialogs/MetaText.h"

#include "documents/TagAttributes.h"
#include "platform/core/AsciiCase.h"

using documents::ParsedTag;
using documents::TagProblem;

namespace insertdialogs {

namespace {

// A tag of the page found by its whole name: the position of its "<" and what the scanner read.
struct FoundTag {
    qsizetype open;
    ParsedTag tag;
    // Just past the tag: the "<", the `length` characters the scanner read after it, and one more
    // for ">" when the scanner found one.
    qsizetype end() const { return open + 1 + tag.length + (tag.closed ? 1 : 0); }
};

// The first tag named `name` (ASCII case ignored) that `accept` takes.
template <typename Accept>
std::optional<FoundTag> findTag(const QString& document, const QString& lower, QStringView name,
                                Accept accept) {
    const QString start = u'<' + name.toString();
    for (qsizetype at = lower.indexOf(start); at >= 0; at = lower.indexOf(start, at + 1)) {
        FoundTag found{at, documents::scanTag(document, at)};
        // The whole name must match, so a "<titles" or "<metadata" found by the prefix search is
        // passed over and the search goes on one character later.
        if (lowerAscii(found.tag.name) == name && accept(found.tag))
            return found;
    }
    return std::nullopt;
}

// Called only for the two meta sections; true when the name attribute is "description" or
// "keywords" in any ASCII case.
bool isSectionMeta(const ParsedTag& tag, MetaSection section) {
    const documents::TagAttribute* name = documents::findAttribute(tag, u"name");
    return name && equalsIgnoringAsciiCase(name->value, section == msDescription
                                                            ? QStringLiteral("description")
                                                            : QStringLiteral("keywords"));
}

std::optional<FoundTag> findSectionTag(const QString& document, const QString& lower,
                                       MetaSection section) {
    if (section == msTitle)
        return findTag(document, lower, u"title", [](const ParsedTag&) { return true; });
    return findTag(document, lower, u"meta",
                   [section](const ParsedTag& tag) { return isSectionMeta(tag, section); });
}

// Where a title's text stands: up to "</title>", or, when the title never closes, up to the
// next "<" or the end of its line, so nothing after it is taken for the title.
struct TitleText {
    qsizetype start, end;
    bool closed;
};
// The text starts right after the opening tag, and the "</title>" search runs on `lower`, so
// "</TITLE>" closes it too. Example: "<title>Home\r\n<meta>" with no closing tag gives "Home",
// stopped by the CR.
TitleText titleText(const QString& document, const QString& lower, const FoundTag& title) {
    const qsizetype start = title.end();
    const qsizetype close = lower.indexOf(u"</title>", start);
    if (close >= 0)
        return {start, close, true};
    qsizetype end = start;
    while (end < document.size() && document[end] != u'<' && document[end] != u'\r' &&
           document[end] != u'\n')
        ++end;
    return {start, end, false};
}

// A meta text goes through quotedValue so a quote inside it cannot end the attribute; a title text
// is written as given.
QString sectionTagText(MetaSection section, const QString& text) {
    const MetaTags& tags = kMetaTags[section];
    if (section == msTitle)
        return QLatin1String(tags.open) + text + QLatin1String(tags.close);
    return QLatin1String(tags.open) + documents::quotedValue(text) + QLatin1String(tags.close);
}

QString tagName(MetaSection section) {
    return section == msTitle ? QStringLiteral("The <title> tag")
                              : QStringLiteral("The ") + QLatin1String(kMetaTags[section].name);
}

MetaWritten unchanged(const QString& document, const QString& problem) {
    return {document, problem};
}

// The section added after every head tag.
MetaWritten addToHeads(const QString& document, const QString& lower, MetaSection section,
                       const QString& text) {
    QString result;
    qsizetype from = 0;
    qsizetype after = 0;
    // `after` moves one past each "<head" that is not a head tag and past the whole tag of each
    // one that is, so "<header" is skipped and every real head gets its own copy of the section.
    for (qsizetype at = lower.indexOf(u"<head"); at >= 0; at = lower.indexOf(u"<head", after)) {
        after = at + 1;
        const FoundTag head{at, documents::scanTag(document, at)};
        if (lowerAscii(head.tag.name) != u"head")
            continue;
        // One unreadable head tag throws away everything built so far, and the page comes back as
        // it was.
        if (head.tag.problem != TagProblem::None)
            return unchanged(document, documents::tagProblemText(head.tag.problem,
                                                                 QStringLiteral("The <head> tag")));
        result += QStringView(document).mid(from, at - from);
        // A head without attributes is rewritten as plain "<head>"; one with attributes is copied
        // character for character.
        result += head.tag.attributes.isEmpty()
                      ? QStringLiteral("<head>")
                      : QStringView(document).mid(at, head.end() - at).toString();
        result += QStringLiteral("\r\n") + sectionTagText(section, text);
        from = after = head.end();
    }
    // `from` moves only when a head tag is handled, and then past that tag's end, so zero here
    // means no head tag was found.
    if (from == 0)
        return unchanged(document, QStringLiteral("This page has no <head> tag, so the ") +
                                       QLatin1String(kMetaTags[section].name) +
                                       QStringLiteral(" cannot be added."));
    result += QStringView(document).mid(from);
    return {result, {}};
}

} // namespace

std::optional<QString> readMetaText(const QString& document, MetaSection section) {
    const QString lower = lowerAscii(document);
    const std::optional<FoundTag> found = findSectionTag(document, lower, section);
    // A tag the scanner could not read cleanly counts as absent.
    if (!found || found->tag.problem != TagProblem::None)
        return std::nullopt;
    if (section == msTitle) {
        const TitleText title = titleText(document, lower, *found);
        return document.mid(title.start, title.end - title.start);
    }
    const documents::TagAttribute* content = documents::findAttribute(found->tag, u"content");
    // A meta tag without a content attribute reads as an empty text, not as nothing, so a caller
    // can tell it from a missing tag.
    return content ? content->value : QString();
}

MetaWritten writeMetaText(const QString& document, MetaSection section, const QString& text) {
    const QString lower = lowerAscii(document);
    const std::optional<FoundTag> found = findSectionTag(document, lower, section);
    // Only a missing tag leads to adding one; a tag with a problem is reported and left alone.
    if (!found)
        return addToHeads(document, lower, section, text);
    if (found->tag.problem != TagProblem::None)
        return unchanged(document, documents::tagProblemText(found->tag.problem, tagName(section)));
    QString result = document;
    if (section == msTitle) {
        const TitleText title = titleText(document, lower, *found);
        // An unclosed title gets "</title>" right after the new text, before the "<" or line break
        // that ended the old text.
        result.replace(title.start, title.end - title.start,
                       title.closed ? text : text + QLatin1String(kMetaTags[msTitle].close));
        return {result, {}};
    }
    const qsizetype tagStart = found->open + 1;
    const documents::TagAttribute* content = documents::findAttribute(found->tag, u"content");
    // Positions inside the tag are relative to `tagStart`, the character after "<".
    if (!content) {
        const qsizetype at =
            tagStart + documents::addedAttributePosition(
                           found->tag, QStringView(document).mid(tagStart, found->tag.length));
        // An empty text adds no content attribute at all.
        if (!text.isEmpty())
            result.insert(at, documents::attributePiece(QStringLiteral("content"), text));
    } else if (content->value != text) {
        // The old quote character is kept; an unquoted value gets double quotes.
        const QChar quote = content->quote.isNull() ? QChar(u'"') : content->quote;
        const QString value = documents::quotedValue(text, quote);
        if (content->hasValue)
            result.replace(tagStart + content->valueStart, content->end - content->valueStart,
                           value);
        else
            result.insert(tagStart + content->nameEnd, u'=' + value);
    }
    return {result, {}};
}

// Example: "a\nb" counts 3 + 1 - 0 = 4, and "a\r\nb" counts 4 + 1 - 1 = 4, the same length the
// document's CR LF form has.
int metaLength(const QString& text) {
    // A box holds "\n" for a line break; the document holds CR LF.
    return int(text.size() + text.count(u'\n') - text.count(QStringLiteral("\r\n")));
}

} // namespace insertdialogs
