#pragma once

#include <QString>

#include <array>
#include <optional>

namespace insertdialogs {

// The three head texts search engines read: the title element's text and the content of the
// description and keywords meta tags.
enum MetaSection { msTitle, msDescription, msKeywords };

struct MetaTags {
    const char* open;  // the tag written when the page has none
    const char* close; // what follows the text in it
    const char* name;  // what the user is told it is
    int maximum;       // recommended length; longer texts are only shown in red
};
inline constexpr std::array<MetaTags, 3> kMetaTags{
    {{"<title>", "</title>", "title", 80},
     {"<meta name=\"description\" content=", ">", "description meta tag", 256},
     {"<meta name=\"keywords\" content=", ">", "keywords meta tag", 1024}}};

// The section's text: the first title element's text (up to "</title>", any case; a title never
// closed runs to the next "<" or the end of its line), or the content of the first meta tag
// named description or keywords, read with the tag scanner (any attribute order or quoting,
// "/>"). Nothing when the page has none.
std::optional<QString> readMetaText(const QString& document, MetaSection section);

// The document with the section's text written, or why it was not (the document unchanged).
struct MetaWritten {
    QString document;
    QString problem;
};
// The section's text is replaced where it stands: a title's text (an unclosed title gets its
// "</title>" before what followed it), a meta tag's content value alone, quoted so the tag never
// ends early. A page without the section gets it right after every <head> tag (one without
// attributes is written "<head>"); a page without a <head> tag, or whose tag cannot be read
// safely, is left as it was and the problem says why.
MetaWritten writeMetaText(const QString& document, MetaSection section, const QString& text);

// Characters of a box's text as the document will hold it: a line break counts as two.
int metaLength(const QString& text);

} // namespace insertdialogs
