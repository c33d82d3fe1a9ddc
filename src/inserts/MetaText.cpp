/*
 * Finds and rewrites the title, description and keywords texts by plain text search. Each section
 * is whatever lies between its fixed opening text, matched in any letter case, and its closing
 * text; find locates that span, and both readMetaText and writeMetaText work from it.
 */
#include "inserts/MetaText.h"

namespace inserts {

namespace {

struct Found {
    qsizetype contentStart; // just after the opening text
    qsizetype contentEnd;   // at the closing text, or the end of the opening text's line
    bool closed;
};

std::optional<Found> find(const QString& document, MetaSection section) {
    const MetaTags& tags = kMetaTags[section];
    // The opening text must match exactly, so a meta tag with its attributes in another order or
    // spacing is not found.
    const qsizetype open = document.indexOf(QLatin1String(tags.open), 0, Qt::CaseInsensitive);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = open + qsizetype(qstrlen(tags.open));
    // The closing text is searched from the content's start to the end of the page, not only on
    // that line.
    const qsizetype close = document.indexOf(QLatin1String(tags.close), start, Qt::CaseInsensitive);
    if (close >= 0)
        return Found{start, close, true};
    qsizetype lineEnd = document.indexOf(u'\n', start);
    if (lineEnd < 0)
        lineEnd = document.size();
    else if (lineEnd > start && document.at(lineEnd - 1) == u'\r')
        --lineEnd;
    return Found{start, lineEnd, false};
}

} // namespace

std::optional<QString> readMetaText(const QString& document, MetaSection section) {
    const std::optional<Found> found = find(document, section);
    if (!found)
        return std::nullopt;
    return document.mid(found->contentStart, found->contentEnd - found->contentStart);
}

QString writeMetaText(const QString& document, MetaSection section, const QString& text) {
    const MetaTags& tags = kMetaTags[section];
    if (const std::optional<Found> found = find(document, section)) {
        const QString closing = found->closed ? QString() : QLatin1String(tags.close);
        return document.left(found->contentStart) + text + closing +
               document.mid(found->contentEnd);
    }
    QString result = document;
    // Only a bare "<head>" in any case matches; a head tag with attributes is not matched, and the
    // document then comes back unchanged.
    result.replace(QStringLiteral("<head>"),
                   QStringLiteral("<head>\r\n") + QLatin1String(tags.open) + text +
                       QLatin1String(tags.close),
                   Qt::CaseInsensitive);
    return result;
}

int metaLength(const QString& text) {
    // A box holds "\n" for a line break; the document holds CR LF.
    return int(text.size() + text.count(u'\n') - text.count(QStringLiteral("\r\n")));
}

} // namespace inserts
