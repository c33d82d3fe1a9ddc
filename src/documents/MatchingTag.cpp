#include "documents/MatchingTag.h"

#include "documents/TagAtCaret.h"
#include "documents/TagAttributes.h"
#include "platform/editor/PlusMemo.h"
#include "platform/editor/StylerWords.h"

#include <QColor>
#include <QMetaObject>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documents {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// How far around the caret its tag is read; a longer tag is not marked.
constexpr qsizetype kTagReach = 64 * 1024;
// The first stretch before an end tag read for its start tag; each next one is twice as long.
constexpr qsizetype kFirstStretch = 16 * 1024;

constexpr char lowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Byte classes looked up, as every byte of a tag is looked at.
enum ByteClass : unsigned char { kNameByte = 1, kTagSpecial = 2 };
constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char b = char(c);
        if (isLetter(b) || (b >= '0' && b <= '9') || b == '-' || b == '_' || b == ':' || b == '.')
            classes[std::size_t(c)] |= kNameByte;
        if (b == '>' || b == '<' || b == '"' || b == '\'')
            classes[std::size_t(c)] |= kTagSpecial;
    }
    return classes;
}();
bool isNameByte(char c) {
    return kByteClasses[static_cast<unsigned char>(c)] & kNameByte;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerByte(x) == lowerByte(y);
           });
}
// Elements whose text is not markup: a "<" there begins no tag.
bool isRawTextElement(std::string_view name) {
    return sameName(name, "script") || sameName(name, "style");
}

// Markup read as Latin-1: every ASCII character, and so every position, stays where it is in the
// UTF-8 bytes, so the tag scanner reads them as they stand.
void appendWidened(std::string_view bytes, QString& to) {
    const qsizetype from = to.size();
    to.resize(from + qsizetype(bytes.size()));
    auto* out = reinterpret_cast<char16_t*>(to.data() + from);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = in[i];
}

// The last place of `needle` in `text`, looked for by its byte at `key` (its rarest one).
std::size_t lastIndexOf(std::string_view text, std::string_view needle, std::size_t key) {
    if (text.size() < needle.size())
        return npos;
    std::size_t candidates = text.size() - needle.size() + 1; // starts 0 .. candidates - 1
    while (candidates > 0) {
        const void* hit = memrchr(text.data() + key, needle[key], candidates);
        if (!hit)
            return npos;
        const std::size_t start = std::size_t(static_cast<const char*>(hit) - text.data()) - key;
        if (text.compare(start, needle.size(), needle) == 0)
            return start;
        candidates = start;
    }
    return npos;
}

// True when `before` ends inside an unended comment or server block.
bool endsInsideCommentOrServerBlock(std::string_view before) {
    const auto inside = [before](std::string_view opener, std::size_t openerKey,
                                 std::string_view closer) {
        const std::size_t open = lastIndexOf(before, opener, openerKey);
        if (open == npos)
            return false;
        const std::size_t close = lastIndexOf(before, closer, 0);
        return close == npos || close < open;
    };
    return inside("<!--", 1, "-->") || inside("<?", 1, "?>") || inside("<%", 1, "%>");
}

struct Token {
    bool end = false; // an end tag
    bool selfClosing = false;
    qsizetype start = 0, stop = 0; // its "<", just past its ">"
    std::string_view name;
};

enum class Reading { Tag, NotATag, Unended };

// Reads a text's tags in order, passing over comments, declarations, server blocks and the text
// of script and style elements. Tags are read as the tag scanner reads them; the common ones
// (no "<" inside) on the bytes at once, the rest by the scanner itself.
class MarkupReader {
public:
    MarkupReader(std::string_view text, qsizetype from) : text_(text), pos_(from) {}

    // The next tag; false at the end of the text, or at a comment, server block or tag that does
    // not end within it.
    bool next(Token& token) {
        const qsizetype size = length();
        while (pos_ < size) {
            pos_ = nextLessThan(pos_);
            if (pos_ + 1 >= size)
                break;
            const qsizetype at = pos_;
            const char c = text_[std::size_t(at + 1)];
            if (c == '!') {
                const bool comment = text_.substr(std::size_t(at), 4) == "<!--";
                const std::size_t close = comment ? text_.find("-->", std::size_t(at + 4))
                                                  : text_.find('>', std::size_t(at));
                if (close == npos)
                    break;
                pos_ = qsizetype(close) + (comment ? 3 : 1);
                continue;
            }
            if (c == '?' || c == '%') {
                pos_ = serverBlockStop(at);
                if (pos_ < 0)
                    break;
                continue;
            }
            token.end = c == '/';
            const qsizetype nameStart = at + (token.end ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < size && isNameByte(text_[std::size_t(nameEnd)]))
                ++nameEnd;
            if (nameEnd == nameStart || !isLetter(text_[std::size_t(nameStart)]) ||
                (nameEnd < size && !endsName(text_[std::size_t(nameEnd)]))) {
                pos_ = at + 1;
                continue;
            }
            token.start = at;
            token.name = text_.substr(std::size_t(nameStart), std::size_t(nameEnd - nameStart));
            const Reading reading = readTag(nameEnd, token);
            if (reading == Reading::NotATag) {
                pos_ = at + 1;
                continue;
            }
            if (reading == Reading::Unended)
                break;
            pos_ = token.stop;
            if (!token.end && !token.selfClosing && isRawTextElement(token.name))
                skipRawText(token.name);
            return true;
        }
        pos_ = size;
        return false;
    }

    // Goes on as inside the text of the element `name` (script, style): up to its end tag.
    void skipRawText(std::string_view name) {
        for (std::size_t at = std::size_t(pos_); (at = text_.find("</", at)) != npos; at += 2) {
            const std::size_t after = at + 2 + name.size();
            if (sameName(text_.substr(at + 2, name.size()), name) &&
                (after >= text_.size() || !isNameByte(text_[after]))) {
                pos_ = qsizetype(at);
                return;
            }
        }
        pos_ = length();
    }

private:
    qsizetype length() const { return qsizetype(text_.size()); }

    // The next "<" from `at`, or the text's length. Between tags there are mostly a few bytes,
    // fewer than a library search costs to start.
    qsizetype nextLessThan(qsizetype at) const {
        const qsizetype size = length();
        for (const qsizetype near = std::min(size, at + 16); at < near; ++at)
            if (text_[std::size_t(at)] == '<')
                return at;
        const void* hit = std::memchr(text_.data() + at, '<', std::size_t(size - at));
        return hit ? static_cast<const char*>(hit) - text_.data() : size;
    }

    static bool endsName(char c) { return isBlankByte(c) || c == '>' || c == '/' || c == '<'; }

    char lastNonBlankBefore(qsizetype at, qsizetype from) const {
        while (at > from && isBlankByte(text_[std::size_t(at - 1)]))
            --at;
        return at > from ? text_[std::size_t(at - 1)] : '\0';
    }

    bool holdsServerBlockStart(qsizetype from, qsizetype to) const {
        for (qsizetype at = from; at + 1 < to; ++at)
            if (text_[std::size_t(at)] == '<' &&
                (text_[std::size_t(at + 1)] == '?' || text_[std::size_t(at + 1)] == '%'))
                return true;
        return false;
    }

    // The rest of a tag after its name. A quote opens a value only right after "=", as the
    // scanner reads it; a tag holding a server block is left to the scanner.
    Reading readTag(qsizetype from, Token& token) {
        const qsizetype size = length();
        qsizetype at = from;
        for (;;) {
            while (at < size && !isTagSpecial(text_[std::size_t(at)]))
                ++at;
            if (at >= size)
                return scannerReading(token);
            const char c = text_[std::size_t(at)];
            // The scanner takes a "<" that begins no server block for the start of another tag.
            if (c == '<')
                return at + 1 < size && (text_[std::size_t(at + 1)] == '?' ||
                                         text_[std::size_t(at + 1)] == '%')
                           ? scannerReading(token)
                           : Reading::NotATag;
            if (c == '>') {
                token.stop = at + 1;
                token.selfClosing = !token.end && lastNonBlankBefore(at, from) == '/';
                return Reading::Tag;
            }
            if (lastNonBlankBefore(at, from) != '=') {
                ++at;
                continue;
            }
            const void* close = std::memchr(text_.data() + at + 1, c, std::size_t(size - at - 1));
            if (!close)
                return Reading::Unended;
            const qsizetype closeAt = static_cast<const char*>(close) - text_.data();
            if (holdsServerBlockStart(at + 1, closeAt))
                return scannerReading(token);
            at = closeAt + 1;
        }
    }

    static bool isTagSpecial(char c) {
        return kByteClasses[static_cast<unsigned char>(c)] & kTagSpecial;
    }

    // The tag at token.start read by the tag scanner, over as much text as it needs.
    Reading scannerReading(Token& token) {
        const qsizetype open = token.start;
        const qsizetype available = length() - open;
        const qsizetype lt = token.end ? 1 : 0; // the scanner reads an end tag from after "</"
        for (qsizetype window = 256;; window *= 4) {
            const qsizetype size = std::min(window, available);
            wide_.resize(0); // keeps its room for the next one
            appendWidened(text_.substr(std::size_t(open), std::size_t(size)), wide_);
            const ParsedTag tag = scanTag(wide_, lt);
            const qsizetype read = lt + 1 + tag.length;
            if (tag.problem == TagProblem::None) {
                token.stop = open + read + 1;
                token.selfClosing = !token.end && tag.selfClosing;
                return Reading::Tag;
            }
            if (read < size || size == available)
                return tag.problem == TagProblem::Unclosed ? Reading::NotATag : Reading::Unended;
        }
    }

    // Just past the server block at `open`, read by the tag scanner's rule; -1 when it does not
    // end within the text.
    qsizetype serverBlockStop(qsizetype open) {
        const char closer[] = {text_[std::size_t(open + 1)], '>'};
        const std::size_t first = text_.find(std::string_view(closer, 2), std::size_t(open + 2));
        if (first == npos)
            return -1;
        const qsizetype available = length() - open;
        for (qsizetype window = qsizetype(first) + 2 - open;; window *= 4) {
            const qsizetype size = std::min(window, available);
            wide_.resize(0); // keeps its room for the next one
            appendWidened(text_.substr(std::size_t(open), std::size_t(size)), wide_);
            const qsizetype stop = serverBlockEnd(wide_, 0);
            if (stop >= 0)
                return open + stop;
            if (size == available)
                return -1;
        }
    }

    std::string_view text_;
    qsizetype pos_;
    QString wide_;
};

struct CaretTag {
    TagRange range;
    std::string name;
    bool end = false;
};

bool isElementName(const QString& name) {
    if (name.isEmpty() || name.front().unicode() > 0x7f || !isLetter(char(name.front().unicode())))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() <= 0x7f && isNameByte(char(c.unicode()));
    });
}

// The start or end tag of an element around the caret, read by the tag scanner.
std::optional<CaretTag> tagAroundCaret(qsizetype length, qsizetype caret,
                                       const DocumentBytes& bytes) {
    const qsizetype from = std::max<qsizetype>(0, caret - kTagReach);
    const qsizetype to = std::min(length, caret + kTagReach);
    QString window;
    // Two reads, neither across the caret, where the editor's gap usually stands.
    appendWidened(bytes(from, caret - from), window);
    appendWidened(bytes(caret, to - caret), window);
    const qsizetype open = tagOpenAt(window, int(caret - from));
    if (open < 0)
        return std::nullopt;
    const bool end = open + 1 < window.size() && window[open + 1] == u'/';
    const qsizetype lt = end ? open + 1 : open;
    const ParsedTag tag = scanTag(window, lt);
    if (tag.problem != TagProblem::None || tag.nameStart != 0 || !isElementName(tag.name) ||
        (!end && tag.selfClosing))
        return std::nullopt;
    const std::string name = tag.name.toStdString();
    if (styler::isVoidHtmlElement(name))
        return std::nullopt;
    const qsizetype stop = lt + 1 + tag.length + 1;
    return CaretTag{{from + open, from + stop}, name, end};
}

TagMatch unmatched(const CaretTag& tag) {
    return {TagMatch::Unmatched, tag.range, {}};
}

// The end tag that closes the start tag `tag`: the first one of its name not taken by a
// start tag of that name opened after it.
TagMatch endTagOf(const CaretTag& tag, qsizetype length, const DocumentBytes& bytes) {
    const qsizetype from = tag.range.end;
    MarkupReader reader(bytes(from, std::min(length - from, kPartnerReach)), 0);
    if (isRawTextElement(tag.name))
        reader.skipRawText(tag.name);
    int depth = 1;
    Token token;
    while (reader.next(token)) {
        if (!sameName(token.name, tag.name) || token.selfClosing)
            continue;
        if (!token.end)
            ++depth;
        else if (--depth == 0)
            return {TagMatch::Matched, tag.range, {from + token.start, from + token.stop}};
    }
    return length - from <= kPartnerReach ? unmatched(tag) : TagMatch{};
}

// Where reading may begin in a stretch that starts anywhere: past the end of a comment or
// server block met before any start of one (the stretch began inside it).
qsizetype readingStart(std::string_view stretch) {
    qsizetype at = 0;
    const auto after = [&](std::string_view opener, std::string_view closer) {
        const std::size_t close = stretch.find(closer);
        if (close != npos && close < stretch.find(opener))
            at = std::max(at, qsizetype(close + closer.size()));
    };
    after("<!--", "-->");
    after("<?", "?>");
    after("<%", "%>");
    return at;
}

// The start tag that the end tag `tag` closes. Tags are read forward in stretches going back
// from it, each twice the last; the first stretch that begins the document is read exactly.
TagMatch startTagOf(const CaretTag& tag, const DocumentBytes& bytes) {
    const qsizetype open = tag.range.start;
    const qsizetype limit = std::max<qsizetype>(0, open - kPartnerReach);
    qsizetype readTo = open; // tags from here on were read in an earlier stretch
    int depth = 1;
    std::vector<Token> found;
    for (qsizetype stretch = kFirstStretch; readTo > limit; stretch *= 2) {
        const qsizetype lo = std::max(limit, readTo - stretch);
        const std::string_view text = bytes(lo, open - lo);
        const qsizetype begin =
            lo == 0 ? 0
                    : std::min(readTo - lo, readingStart(text.substr(0, std::size_t(readTo - lo))));
        MarkupReader reader(text, begin);
        found.clear();
        Token token;
        while (reader.next(token) && token.start < readTo - lo)
            if (sameName(token.name, tag.name) && !token.selfClosing)
                found.push_back(token);
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            if (it->end)
                ++depth;
            else if (--depth == 0)
                return {TagMatch::Matched, tag.range, {lo + it->start, lo + it->stop}};
        }
        if (lo == limit)
            break;
        readTo = lo + begin;
    }
    return limit == 0 ? unmatched(tag) : TagMatch{};
}

void defineIndicators(TPlusMemo& memo) {
    // Defining an indicator redraws the whole editor; it is done once.
    if (memo.SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, kMatchedTagIndicator) ==
        QsciScintilla::StraightBoxIndicator)
        return;
    memo.indicatorDefine(QsciScintilla::StraightBoxIndicator, kMatchedTagIndicator);
    memo.setIndicatorForegroundColor(QColor(0x33, 0x88, 0xee, 70), kMatchedTagIndicator);
    memo.setIndicatorOutlineColor(QColor(0x33, 0x88, 0xee, 160), kMatchedTagIndicator);
    memo.setIndicatorDrawUnder(true, kMatchedTagIndicator);
    memo.indicatorDefine(QsciScintilla::SquiggleIndicator, kUnmatchedTagIndicator);
    memo.setIndicatorForegroundColor(QColor(0xdd, 0x22, 0x22), kUnmatchedTagIndicator);
}

} // namespace

TagMatch matchingTag(qsizetype documentLength, qsizetype caret, const DocumentBytes& bytes) {
    if (caret < 0 || caret > documentLength)
        return {};
    const std::optional<CaretTag> tag = tagAroundCaret(documentLength, caret, bytes);
    if (!tag)
        return {};
    const qsizetype before = std::max<qsizetype>(0, tag->range.start - kPartnerReach);
    if (endsInsideCommentOrServerBlock(bytes(before, tag->range.start - before)))
        return {};
    return tag->end ? startTagOf(*tag, bytes) : endTagOf(*tag, documentLength, bytes);
}

TagMatch matchingTag(std::string_view text, qsizetype caret) {
    return matchingTag(qsizetype(text.size()), caret, [text](qsizetype from, qsizetype length) {
        return text.substr(std::size_t(from), std::size_t(length));
    });
}

void markMatchingTag(TPlusMemo& memo) {
    defineIndicators(memo);
    const TagMatch match =
        matchingTag(memo.byteLength(), memo.caretByte(), [&memo](qsizetype from, qsizetype length) {
            return memo.bytesAt(from, length);
        });
    using Ranges = std::vector<std::pair<long, long>>;
    Ranges matched, unmatchedTag;
    if (match.kind == TagMatch::Matched)
        matched = {{long(match.tag.start), long(match.tag.end)},
                   {long(match.partner.start), long(match.partner.end)}};
    else if (match.kind == TagMatch::Unmatched)
        unmatchedTag = {{long(match.tag.start), long(match.tag.end)}};
    memo.setIndicatorRanges(kMatchedTagIndicator, matched);
    memo.setIndicatorRanges(kUnmatchedTagIndicator, unmatchedTag);
}

void markMatchingTagSoon(TPlusMemo& memo) {
    static constexpr char kPending[] = "matchingTagPending";
    if (memo.property(kPending).toBool())
        return;
    memo.setProperty(kPending, true);
    QMetaObject::invokeMethod(
        &memo,
        [&memo] {
            memo.setProperty(kPending, false);
            markMatchingTag(memo);
        },
        Qt::QueuedConnection);
}

} // namespace documents
