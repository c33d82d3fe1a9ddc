#include "tagcase/TagCase.h"

#include "platform/core/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tagcase {
namespace {

// Longer words that hold a shorter one come first ("<script" before "<s"), so that the longer word
// is converted whole.
// clang-format off
constexpr std::array<std::string_view, 212> kTagTokens = {
    "bordercolor=", "bordercolordark=", "href=", "</a>", "<table", "<font", "/font>", "<meta",
    "<form", "/form>", "method=", "action=", "<frameset", "src=", "name=", "</frameset>",
    "</noframes>", "frameborder=", "framespacing=", "rows=", "border=", "noresize", "scrolling=",
    "</html>", "<frame", "cols=", "<input", "<textarea", "</textarea>", "<select", "size=",
    "<option", "value=", "/option>", "/select>", "<fieldset", "/fieldset>", "<legend>", "</legend>",
    "type=", "<br>", "<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<abbr", "/abbr", "<acronym",
    "/acronym>", "<address", "/address>", "<applet", "code=", "width=", "height=", "</applet>",
    "<area", "<a", "shape=", "coords=", "alt=", "<basefont", "<base", "<bdo", "dir=", "/bdo>",
    "<big", "/big>", "<blockquote", "/blockquote>", "<body", "/body>", "<button", "/button>",
    "<caption", "/caption>", "/center>", "<center", "/cite>", "<cite", "<col>", "<code", "/code>",
    "<colgroup", "/colgroup>", "<dd>", "/del>", "<del", "/dfn>", "<dfn", "<dir", "/dir>", "<div",
    "/div>", "<dl", "/dl>", "<dt>", "<em", "/em>", "/h1>", "<h1", "/h2>", "<h2", "/h3>", "<h3",
    "<h4", "/h4>", "<h5", "/h5>", "<h6", "/h6>", "/head>", "<head", "<hr>", "<html", "/html>",
    "/iframe>", "<iframe", "<ins", "/ins>", "<isindex>", "<kbd", "/kbd>", "<label", "/label>",
    "<li>", "<link", "rel=", "<map", "/map>", "<menu", "/menu>", "content=", "<noscript",
    "/noscript>", "/object>", "<object", "classid=", "id=", "/ol>", "<ol", "/optgroup>",
    "<optgroup", "label=", "<p>", "<param", "<pre", "/pre>", "<q", "/q>", "<span", "/span>", "/s>",
    "<samp", "/samp>", "<script", "/script>", "/small>", "<small", "class=", "/strike>", "<strike",
    "/strong>", "<strong", "language=", "<style", "/style>", "title=", "<sub", "/sub>", "/sup>",
    "<sup", "<s", "<tr", "/tr>", "<td", "/td>", "<tfoot", "/tfoot>", "<tbody", "/tbody>", "<th>",
    "/thead>", "<thead", "<title", "/title>", "<tt", "/tt>", "<ul", "/ul>", "<var", "/var>",
    "/table>", "bgcolor=", "text=", "alink=", "vlink=", "link=", "color=", "face=", "/p>",
    "<!doctype", "cellspacing=", "cellpadding=", "background=", "valign=", "align=", "<th", "/th>",
    "<img"
};
// clang-format on

// Plain loops and arrays throughout: a page of several megabytes must convert quickly even in an
// unoptimised build.

constexpr std::size_t longestToken() {
    std::size_t longest = 0;
    for (const std::string_view token : kTagTokens)
        longest = token.size() > longest ? token.size() : longest;
    return longest;
}

bool sameText(const char16_t* a, const char16_t* b, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The words to find and what each becomes, with the words bucketed by their first two characters
// so that one scan of the text finds every occurrence of every word.
class TokenIndex {
public:
    explicit TokenIndex(bool toUpperCase);
    QString apply(const QString& text) const;

private:
    static constexpr std::size_t kWords = kTagTokens.size();
    static constexpr std::size_t kBuckets = 128 * 128;
    static std::size_t bucketOf(char16_t c0, char16_t c1) { return c0 * 128u + c1; }

    struct Word {
        char16_t pattern[longestToken()];
        char16_t replacement[longestToken()];
        qsizetype length;
    };

    bool matchesAt(const char16_t* s, qsizetype size, qsizetype pos, const Word& word) const {
        return pos + word.length <= size && sameText(s + pos, word.pattern, word.length);
    }

    Word words_[kWords] = {};
    std::uint16_t bucketStart_[kBuckets + 1] = {};
    std::uint8_t bucketWords_[kWords] = {};
};

TokenIndex::TokenIndex(bool toUpperCase) {
    std::vector<std::vector<std::uint8_t>> buckets(kBuckets);
    for (std::size_t w = 0; w < kWords; ++w) {
        const std::string_view token = kTagTokens[w];
        Word& word = words_[w];
        word.length = qsizetype(token.size());
        for (std::size_t i = 0; i < token.size(); ++i) {
            const char16_t lower = char16_t(token[i]);
            word.pattern[i] = toUpperCase ? lower : upperAscii(lower);
            word.replacement[i] = toUpperCase ? upperAscii(lower) : lower;
        }
        buckets[bucketOf(word.pattern[0], word.pattern[1])].push_back(std::uint8_t(w));
    }
    std::uint16_t next = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        bucketStart_[b] = next;
        for (const std::uint8_t w : buckets[b])
            bucketWords_[next++] = w;
    }
    bucketStart_[kBuckets] = next;
}

// Converting a word only turns letters into the other case, so it can never make a new occurrence
// of a later word; it can only spoil one. The occurrences in the unconverted text are therefore a
// superset of those each pass would find. Walking them word by word, in table order, and keeping
// each that still matches and does not overlap the previous one taken for that word gives exactly
// the result of replacing each word over the whole text in turn, without building a string per
// word.
QString TokenIndex::apply(const QString& text) const {
    const qsizetype size = text.size();
    const auto* s = reinterpret_cast<const char16_t*>(text.utf16());
    std::vector<qsizetype> found[kWords];
    bool any = false;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const char16_t c0 = s[i];
        const char16_t c1 = s[i + 1];
        if ((c0 | c1) >= 128)
            continue;
        const std::size_t bucket = bucketOf(c0, c1);
        for (std::size_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
            const std::uint8_t w = bucketWords_[k];
            if (matchesAt(s, size, i, words_[w])) {
                found[w].push_back(i);
                any = true;
            }
        }
    }
    if (!any)
        return text;

    QString result = text;
    auto* d = reinterpret_cast<char16_t*>(result.data());
    for (std::size_t w = 0; w < kWords; ++w) {
        const Word& word = words_[w];
        qsizetype next = 0;
        for (const qsizetype pos : found[w]) {
            if (pos < next || !matchesAt(d, size, pos, word))
                continue;
            std::copy_n(word.replacement, word.length, d + pos);
            next = pos + word.length;
        }
    }
    return result;
}

} // namespace

std::span<const std::string_view> tagTokens() {
    return kTagTokens;
}

QString Convert(const QString& text) {
    static const TokenIndex index(true);
    return index.apply(text);
}

QString ConvertLower(const QString& text) {
    static const TokenIndex index(false);
    return index.apply(text);
}

} // namespace tagcase
