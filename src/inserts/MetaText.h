#pragma once

#include <QString>

#include <array>
#include <optional>

namespace inserts {

// The three head texts search engines read, each between an opening and a closing text.
enum MetaSection { msTitle, msDescription, msKeywords };

struct MetaTags {
    const char* open;
    const char* close;
    int maximum; // recommended length; longer texts are only shown in red
};
inline constexpr std::array<MetaTags, 3> kMetaTags{
    {{"<title>", "</title>", 80},
     {"<meta name=\"description\" content=\"", "\">", 256},
     {"<meta name=\"keywords\" content=\"", "\">", 1024}}};

// The text after the first opening text (any letter case) up to its closing text; with no
// closing text after it, up to the end of that line. Nothing when the opening text is missing.
std::optional<QString> readMetaText(const QString& document, MetaSection section);

// The document with the section's text replaced, the tags keeping their case. An unclosed
// opening text has the rest of its line replaced and gets its closing text, so nothing after that
// line is lost. Without the opening text, every <head> (any case) becomes "<head>", a line break
// and the whole tag; a document with no head is returned unchanged.
QString writeMetaText(const QString& document, MetaSection section, const QString& text);

// Characters of a box's text as the document will hold it: a line break counts as two.
int metaLength(const QString& text);

} // namespace inserts
