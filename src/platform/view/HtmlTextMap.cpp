/*
 * Ties the text the layout engine shows to offsets in the editor's source text. Gumbo parses the
 * source into decoded text, with the raw byte of each decoded byte, split into words and single
 * white-space characters; the same walk measures the page's shape. build() pairs the engine's text
 * leaves, in document order, with those pieces and lays the visible ones end to end as runs of a
 * display string, each display unit carrying its source position in UTF-16 units. updateGeometry()
 * reads each run's placement, which the hit test, character boxes, word and block selection, line
 * starts and copying then use.
 */
#include "platform/view/HtmlTextMap.h"

#include "platform/view/GumboTree.h"
#include "platform/view/HtmlContainer.h"

#include <el_text.h>
#include <litehtml.h>

#include <algorithm>
#include <cstring>

namespace {

// Length of a UTF-8 sequence from its lead byte (0xE2 >> 4 is 14, so 3). A continuation or invalid
// byte counts as 1, so a broken sequence is walked one byte at a time.
int codePointLength(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c >> 5) == 6)
        return 2;
    if ((c >> 4) == 14)
        return 3;
    if ((c >> 3) == 30)
        return 4;
    return 1;
}

// Editor position (UTF-16 unit) of every byte offset of the UTF-8 source; empty when the source
// is ASCII and the two are the same.
std::vector<int> unitsOfBytes(const QByteArray& source) {
    // Example: "aé" is the bytes 61 C3 A9 and gives [0, 1, 1, 2]; both bytes of "é" map to unit 1.
    // A 4-byte code point takes two units, a surrogate pair.
    std::vector<int> units;
    const auto* s = reinterpret_cast<const unsigned char*>(source.constData());
    const qsizetype n = source.size();
    if (std::none_of(s, s + n, [](unsigned char c) { return c >= 0x80; }))
        return units;
    // One entry more than the bytes, so the offset just past the end maps too.
    units.resize(size_t(n) + 1);
    int unit = 0;
    for (qsizetype i = 0; i < n;) {
        const int len = codePointLength(s[i]);
        // The bound stops a sequence cut short by the end of the source from writing past it.
        for (int k = 0; k < len && i + k < n; ++k)
            units[size_t(i + k)] = unit;
        unit += len == 4 ? 2 : 1;
        i += len;
    }
    units[size_t(n)] = unit;
    return units;
}

// After an entity candidate, the decoded text must go on as the raw text does (up to the next
// place where they may differ again).
bool continues(const char* dec, size_t d, size_t dn, const char* raw, size_t r, size_t rn) {
    // Checks at most 16 bytes, so a match is only judged locally. It stops early, as a match, at
    // the next "&", CR, "<" or NUL of the raw text, where the two texts may part again.
    for (int count = 0; count < 16; ++count, ++d, ++r) {
        if (d >= dn)
            return r >= rn; // both texts end together
        if (r >= rn)
            return false;
        if (raw[r] == '&' || raw[r] == '\r' || raw[r] == '<' || raw[r] == 0)
            return true;
        if (dec[d] != raw[r])
            return false;
    }
    return true;
}

bool isEntityChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// The raw byte offset (absolute) of every byte of a text node's decoded text, -1 where none.
void mapDecodedToRaw(const char* dec, size_t dn, const char* raw, size_t rn, int rawBase,
                     std::vector<int>& out) {
    // d walks the decoded text and r the raw one; advance() gives every decoded byte up to d2 the
    // current raw offset, so all bytes an entity decodes to point at its "&".
    size_t d = 0, r = 0;
    const auto advance = [&](size_t d2) {
        for (; d < d2 && d < dn; ++d)
            out.push_back(rawBase + int(r));
    };
    while (d < dn) {
        // The raw text ran out first: what is left of the decoded text has no source.
        if (r >= rn) {
            for (; d < dn; ++d)
                out.push_back(-1);
            break;
        }
        const char rc = raw[r];
        const char dc = dec[d];
        // A CR LF, or a lone CR, in the raw text is one LF in the decoded text; that LF maps to
        // the CR.
        if (rc == '\r' && dc == '\n') {
            advance(d + 1);
            r += (r + 1 < rn && raw[r + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (rc == '&') {
            // e ends the longest name that could follow, with its ";" if there is one; the loop
            // below shortens it a byte at a time until the decoded text goes on as the raw does.
            // Example: raw "&amp;x", decoded "&x": "x" against "amp" is no literal, so with k = 1
            // the end after ";" matches and "&" maps to the "&" of "&amp;". Raw "&zz" decoded
            // "&zz" is literal.
            size_t e = r + 1;
            while (e < rn && isEntityChar(raw[e]))
                ++e;
            if (e < rn && raw[e] == ';')
                ++e;
            // An "&" the parser kept as it is (no entity by that name) is an ordinary character.
            const bool literal = dc == '&' && continues(dec, d + 1, dn, raw, r + 1, rn);
            bool done = false;
            // The shortest entity is three characters ("&lt" without its semicolon); one that
            // decodes to one character is tried before one of two (a few decode to two).
            for (int k = 1; k <= 2 && !literal && !done; ++k) {
                size_t d2 = d;
                for (int i = 0; i < k && d2 < dn; ++i)
                    d2 += size_t(codePointLength(static_cast<unsigned char>(dec[d2])));
                d2 = std::min(d2, dn);
                for (size_t end = e; end >= r + 3 && !done; --end) {
                    if (continues(dec, d2, dn, raw, end, rn)) {
                        advance(d2);
                        r = end;
                        done = true;
                    }
                }
            }
            if (done)
                continue;
        }
        // A "<" of a tag takes no decoded bytes and is skipped whole; one whose bytes up to ">"
        // appear unchanged in the decoded text is copied as ordinary text.
        if (rc == '<') {
            // A tag the parser dropped inside the text, unless the text itself goes on with the
            // same characters (a "<" that is no tag, or the text of a text area).
            const void* gt = std::memchr(raw + r, '>', rn - r);
            if (gt) {
                const size_t end = size_t(static_cast<const char*>(gt) - raw) + 1;
                const bool shown = end - r <= dn - d && std::memcmp(raw + r, dec + d, end - r) == 0;
                if (!shown) {
                    r = end;
                    continue;
                }
            }
        }
        // An ordinary character: one code point on each side, whose byte lengths may differ.
        advance(d + size_t(codePointLength(static_cast<unsigned char>(dc))));
        r += size_t(codePointLength(static_cast<unsigned char>(rc)));
    }
}

} // namespace

// Gumbo's text of the page, split as the layout engine splits it, with raw offsets.
struct HtmlSourceText {
    struct Piece {
        size_t begin, length; // in the decoded text
    };
    std::string decoded;
    // Same length as decoded; -1 for a byte with no raw counterpart.
    std::vector<int> rawOf; // per decoded byte
    std::vector<Piece> pieces;
    HtmlPageShape shape;
    bool quirks = false;

    // Appends a text node and splits it: each run of non-space bytes is one piece and each space
    // byte a piece of its own, so "a  bc" gives "a", " ", " ", "bc". A word split by tags comes
    // from two nodes and stays two pieces.
    void addNode(const GumboText& t, const char* input) {
        const size_t base = decoded.size();
        const size_t dn = std::strlen(t.text);
        decoded.append(t.text, dn);
        // The node's raw offset from the start of the input makes every entry of rawOf an absolute
        // offset.
        mapDecodedToRaw(t.text, dn, t.original_text.data, t.original_text.length,
                        int(t.original_text.data - input), rawOf);
        size_t word = std::string::npos;
        for (size_t i = 0; i < dn; ++i) {
            if (isHtmlSpace(t.text[i])) {
                if (word != std::string::npos)
                    pieces.push_back({base + word, i - word});
                word = std::string::npos;
                pieces.push_back({base + i, 1});
            } else if (word == std::string::npos) {
                word = i;
            }
        }
        if (word != std::string::npos)
            pieces.push_back({base + word, dn - word});
    }

    // An index past the last piece gives false, so callers may look ahead freely.
    bool equals(size_t p, const std::string& s) const {
        return p < pieces.size() && pieces[p].length == s.size() &&
               decoded.compare(pieces[p].begin, pieces[p].length, s) == 0;
    }
};

namespace {

// Text the layout engine keeps out of the element tree.
bool dropsText(const GumboNode* parent) {
    // Script and style text never reaches the decoded text.
    return parent && parent->type == GUMBO_NODE_ELEMENT &&
           (parent->v.element.tag == GUMBO_TAG_SCRIPT || parent->v.element.tag == GUMBO_TAG_STYLE);
}

bool isStyle(const GumboNode* node) {
    return node && node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_STYLE;
}

// One walk of the parsed tree collects the text pieces and the shape. Elements and templates count
// toward elements, depth and the largest attribute count; each "{" in a style element's text
// counts as a rule. floats is left at zero here.
HtmlSourceText gumboPieces(const char* input, HtmlBuildGuard* guard, bool faults) {
    HtmlSourceText out;
    HtmlPageShape& shape = out.shape;
    GumboTree(input, guard, faults).forEachNode([&](const GumboNode& node, int depth) {
        if (node.type == GUMBO_NODE_DOCUMENT) {
            out.quirks = node.v.document.doc_type_quirks_mode == GUMBO_DOCTYPE_QUIRKS;
            return;
        }
        if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) {
            ++shape.elements;
            shape.depth = std::max(shape.depth, depth);
            shape.attributes = std::max<size_t>(shape.attributes, node.v.element.attributes.length);
            return;
        }
        const bool text = node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
                          node.type == GUMBO_NODE_CDATA;
        if (text && !dropsText(node.parent))
            out.addNode(node.v.text, input);
        else if (text && isStyle(node.parent))
            shape.styleRules += size_t(std::count(
                node.v.text.text, node.v.text.text + std::strlen(node.v.text.text), '{'));
    });
    // Counted after the walk, so it includes the white-space pieces.
    shape.pieces = out.pieces.size();
    return out;
}

struct Leaf {
    litehtml::el_text* element;
    std::string text;
    bool visible;
};

// Collects the engine's text elements in document order, with an explicit stack so that deep pages
// take no recursion here. A leaf is visible only when no ancestor, nor itself, has display none
// and its own visibility is visible.
std::vector<Leaf> layoutLeaves(litehtml::document& doc) {
    std::vector<Leaf> leaves;
    std::vector<std::pair<litehtml::element*, bool>> stack;
    if (doc.root())
        stack.emplace_back(doc.root().get(), true);
    while (!stack.empty()) {
        auto [el, shown] = stack.back();
        stack.pop_back();
        shown = shown && el->get_display() != litehtml::display_none;
        if (auto* text = dynamic_cast<litehtml::el_text*>(el)) {
            Leaf leaf{text, {}, shown && el->get_visibility() == litehtml::visibility_visible};
            text->get_text(leaf.text);
            leaves.push_back(std::move(leaf));
            continue;
        }
        // Children are pushed last first, so the first child is popped first.
        for (size_t i = el->get_children_count(); i-- > 0;)
            stack.emplace_back(el->get_child(int(i)).get(), shown);
    }
    return leaves;
}

// Only pre and pre-wrap keep white space; every other mode collapses it.
bool keepsWhiteSpace(litehtml::white_space ws) {
    return ws == litehtml::white_space_pre || ws == litehtml::white_space_pre_wrap;
}

} // namespace

// Shared and const, so a source parsed once can be handed to build(), which parses again only when
// given null.
std::shared_ptr<const HtmlSourceText> HtmlTextMap::parseSource(const QByteArray& source,
                                                               HtmlBuildGuard* guard, bool faults) {
    return std::make_shared<const HtmlSourceText>(gumboPieces(source.constData(), guard, faults));
}

const HtmlPageShape& HtmlTextMap::shapeOf(const HtmlSourceText& parsed) {
    return parsed.shape;
}

bool HtmlTextMap::inQuirksMode(const HtmlSourceText& parsed) {
    return parsed.quirks;
}

void HtmlTextMap::build(const QByteArray& source, litehtml::document& doc,
                        std::shared_ptr<const HtmlSourceText> parsed) {
    text_.clear();
    sourceOfDisplay_.clear();
    bySource_.clear();
    runs_.clear();

    // unitOf leaves -1 as it is, returns the byte itself when units is empty (ASCII source), and
    // clamps bytes past the end to the source size.
    const std::vector<int> units = unitsOfBytes(source);
    const auto unitOf = [&](int byte) {
        if (byte < 0 || units.empty())
            return byte;
        return units[size_t(std::min<qsizetype>(byte, source.size()))];
    };
    if (!parsed)
        parsed = parseSource(source);
    const HtmlSourceText& src = *parsed;
    const std::vector<Leaf> leaves = layoutLeaves(doc);

    // p is the next piece expected; each leaf that matches it moves it on by one.
    size_t p = 0;
    bool afterSpace = true; // white space at the start collapses away
    for (size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& leaf = leaves[i];
        long piece = -1;
        if (src.equals(p, leaf.text)) {
            piece = long(p++);
        } else {
            // Resynchronise past text the engine dropped, requiring the next leaf to agree.
            const size_t limit = std::min(src.pieces.size(), p + 256);
            for (size_t q = p + 1; q < limit; ++q) {
                if (src.equals(q, leaf.text) &&
                    (i + 1 == leaves.size() || src.equals(q + 1, leaves[i + 1].text))) {
                    piece = long(q);
                    p = q + 1;
                    break;
                }
            }
        }
        // The matching above runs for hidden and empty leaves too, so they still use up their
        // pieces.
        if (!leaf.visible || leaf.text.empty())
            continue;
        const bool space = leaf.element->is_white_space();
        const bool keep = keepsWhiteSpace(leaf.element->get_white_space());
        // A collapsible space after another, or at the start, is dropped: leaves "a", " ", " ",
        // "b" in normal white space give "a b".
        if (space && !keep && afterSpace)
            continue;
        afterSpace = space && !keep;

        Run run;
        run.element = leaf.element;
        run.font = reinterpret_cast<HtmlFont*>(leaf.element->get_font());
        run.displayStart = int(text_.size());
        QString shown = QString::fromUtf8(leaf.text.data(), qsizetype(leaf.text.size()));
        // A collapsing space shows as one " " whatever character the engine holds.
        if (space && !keep)
            shown = QStringLiteral(" ");
        // Source of each UTF-16 unit: the raw offset of the byte that starts its code point.
        std::vector<int> unitSource;
        unitSource.reserve(size_t(shown.size()));
        // One entry per UTF-16 unit of the piece: a code point's raw offset, and for a 4-byte code
        // point its unit plus one for the low surrogate.
        if (piece >= 0) {
            const HtmlSourceText::Piece& pc = src.pieces[size_t(piece)];
            for (size_t b = 0; b < pc.length;) {
                const int len =
                    codePointLength(static_cast<unsigned char>(src.decoded[pc.begin + b]));
                const int raw = src.rawOf[pc.begin + b];
                unitSource.push_back(unitOf(raw));
                if (len == 4)
                    unitSource.push_back(raw < 0 ? -1 : unitOf(raw) + 1);
                b += size_t(len);
            }
        }
        // Pads with -1, or cuts, to the shown length, as for a collapsed space or a leaf with no
        // piece.
        unitSource.resize(size_t(shown.size()), -1);
        for (int s : unitSource) {
            // Display positions without a source stay out of bySource_; the sort below orders it
            // by source for displayOf().
            if (s >= 0)
                bySource_.emplace_back(s, int(sourceOfDisplay_.size()));
            sourceOfDisplay_.push_back(s);
        }
        text_ += shown;
        run.length = int(shown.size());
        runs_.push_back(run);
    }
    std::sort(bySource_.begin(), bySource_.end());
    updateGeometry();
}

// A run is placed when the engine did not skip it and gave it a width. An unplaced white-space run
// gets a zero-width box just right of the previous run's box; those stay out of byTop_.
void HtmlTextMap::updateGeometry() {
    QRect previous;
    for (Run& run : runs_) {
        const litehtml::position pos = run.element->get_placement();
        run.placed = !run.element->skip() && !run.element->is_table_skip() && pos.width > 0;
        if (run.placed || !run.element->is_white_space())
            run.rect = htmlRect(pos);
        else
            run.rect = QRect(previous.right() + 1, previous.top(), 0, previous.height());
        previous = run.rect;
    }
    byTop_.clear();
    byTop_.reserve(runs_.size());
    tallestRun_ = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        if (!run.placed && run.rect.width() == 0 && run.element->is_white_space())
            continue;
        byTop_.emplace_back(run.rect.top(), int(i));
        // The tallest run bounds how far above a point hitTest() must look for a run that covers
        // it.
        tallestRun_ = std::max(tallestRun_, run.rect.height());
    }
    std::sort(byTop_.begin(), byTop_.end());
}

// -1 outside the text and for a display unit that has no source.
int HtmlTextMap::sourceOf(int display) const {
    if (display < 0 || display >= int(sourceOfDisplay_.size()))
        return -1;
    return sourceOfDisplay_[size_t(display)];
}

// Without prev, the first display position whose source is at least source; with prev, the last
// whose source is below it. With bySource_ {(5,0), (6,1), (9,2)}, source 7 gives 2, or 1 with
// prev. -1 when there is none.
int HtmlTextMap::displayOf(int source, bool prev) const {
    if (prev) {
        auto it = std::lower_bound(bySource_.begin(), bySource_.end(), std::make_pair(source, -1));
        return it == bySource_.begin() ? -1 : std::prev(it)->second;
    }
    auto it = std::lower_bound(bySource_.begin(), bySource_.end(), std::make_pair(source, -1));
    return it == bySource_.end() ? -1 : it->second;
}

// Runs are contiguous and in display order, so the run holding display is the one before the first
// run starting after it.
int HtmlTextMap::runAt(int display) const {
    if (display < 0 || display >= length())
        return -1;
    auto it = std::upper_bound(runs_.begin(), runs_.end(), display,
                               [](int d, const Run& r) { return d < r.displayStart; });
    return int(it - runs_.begin()) - 1;
}

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The nearest ancestor laid out as a block of its own: what a triple click selects.
const litehtml::element* blockOf(const litehtml::element* element) {
    for (const litehtml::element* at = element; at; at = at->parent().get()) {
        const litehtml::style_display display = at->get_display();
        if (display != litehtml::display_inline && display != litehtml::display_inline_text)
            return at;
    }
    return nullptr;
}

} // namespace

// Returns a range [start, end). A position just after a word counts as in it; a position on a
// non-word character selects that one character; one outside the text gives an empty range at the
// clamped position.
std::pair<int, int> HtmlTextMap::wordAt(int display) const {
    const int n = length();
    if (display < 0 || display > n || n == 0)
        return {std::clamp(display, 0, n), std::clamp(display, 0, n)};
    int at = display;
    if ((at == n || !isWordCharacter(text_[at])) && at > 0 && isWordCharacter(text_[at - 1]))
        --at;
    if (at == n)
        return {n, n};
    if (!isWordCharacter(text_[at]))
        return {at, at + 1};
    // A word split by tags ("<b>bo</b>ld") is one; the last word of a block and the first of
    // the next, side by side in the text, are two.
    const int run = runAt(at);
    const litehtml::element* block = run < 0 ? nullptr : blockOf(runs_[size_t(run)].element);
    const auto partOfTheWord = [&](int position) {
        if (!isWordCharacter(text_[position]))
            return false;
        const int other = runAt(position);
        // Another run counts as the same word only when it is in the same block, so "bo" and "ld"
        // of "<b>bo</b>ld" make "bold".
        return other == run || (other >= 0 && blockOf(runs_[size_t(other)].element) == block);
    };
    int start = at, end = at + 1;
    while (start > 0 && partOfTheWord(start - 1))
        --start;
    while (end < n && partOfTheWord(end))
        ++end;
    return {start, end};
}

// Extends from the run at display over neighbouring runs in the same block; the position is
// clamped to the last character, and an empty text gives an empty range.
std::pair<int, int> HtmlTextMap::blockAt(int display) const {
    const int at = runAt(std::min(display, length() - 1));
    if (at < 0)
        return {display, display};
    const litehtml::element* block = blockOf(runs_[size_t(at)].element);
    size_t first = size_t(at), last = size_t(at);
    while (first > 0 && blockOf(runs_[first - 1].element) == block)
        --first;
    while (last + 1 < runs_.size() && blockOf(runs_[last + 1].element) == block)
        ++last;
    return {runs_[first].displayStart, runs_[last].displayStart + runs_[last].length};
}

// x of the boundary before offset: the left edge at or before 0, the right edge at or past the
// run's length, and between them the width of the prefix in the run's font. A zero-width run puts
// every boundary at its left edge.
int HtmlTextMap::xInRun(const Run& run, int offset) const {
    if (offset <= 0 || run.rect.width() == 0)
        return run.rect.left();
    if (offset >= run.length)
        return run.rect.left() + run.rect.width();
    return run.rect.left() +
           run.font->metrics.horizontalAdvance(text_.mid(run.displayStart, offset));
}

// The character's box lies between its two boundaries, never of negative width; false when display
// is outside the text.
bool HtmlTextMap::charRect(int display, QRect& rect) const {
    const int r = runAt(display);
    if (r < 0)
        return false;
    const Run& run = runs_[size_t(r)];
    const int offset = display - run.displayStart;
    const int x0 = xInRun(run, offset);
    const int x1 = xInRun(run, offset + 1);
    rect = QRect(x0, run.rect.top(), std::max(0, x1 - x0), run.rect.height());
    return true;
}

// Returns the display position nearest a point in document pixels, 0 when no run has a box.
int HtmlTextMap::hitTest(QPoint pt) const {
    if (byTop_.empty())
        return 0;
    // The nearest run: first by vertical distance, then by horizontal. Runs near the point's
    // height are looked at first; the whole page only when none is near.
    long best = -1;
    long bestDy = 0, bestDx = 0;
    const auto consider = [&](int i) {
        const QRect& r = runs_[size_t(i)].rect;
        const long dy = pt.y() < r.top()      ? r.top() - pt.y()
                        : pt.y() > r.bottom() ? pt.y() - r.bottom()
                                              : 0;
        const long dx = pt.x() < r.left()    ? r.left() - pt.x()
                        : pt.x() > r.right() ? pt.x() - r.right()
                                             : 0;
        if (best < 0 || dy < bestDy || (dy == bestDy && dx < bestDx) ||
            (dy == bestDy && dx == bestDx && i < best)) {
            best = i;
            bestDy = dy;
            bestDx = dx;
        }
    };
    // Runs whose tops lie from the point's y minus the tallest run minus kNear up to y plus kNear
    // are looked at first; the whole page is scanned when none is found or the best is more than
    // kNear away vertically. Ties go to the lower index.
    constexpr int kNear = 400;
    auto from = std::lower_bound(byTop_.begin(), byTop_.end(),
                                 std::make_pair(pt.y() - tallestRun_ - kNear, -1));
    for (auto it = from; it != byTop_.end() && it->first <= pt.y() + kNear; ++it)
        consider(it->second);
    if (best < 0 || bestDy > kNear)
        for (const auto& entry : byTop_)
            consider(entry.second);
    const Run& run = runs_[size_t(best)];
    // The character boundary nearest the point.
    int offset = 0;
    // The first boundary whose character midpoint lies right of the point: with a run at x 100 and
    // 10 px characters, x 114 passes the midpoint 105 and stops at 115, giving offset 1.
    for (; offset < run.length; ++offset) {
        const int left = xInRun(run, offset);
        const int right = xInRun(run, offset + 1);
        if (pt.x() < (left + right) / 2)
            break;
    }
    return run.displayStart + offset;
}

std::vector<int> HtmlTextMap::lineStarts() const {
    std::vector<int> starts;
    for (size_t i = 1; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        // A run below the previous run starts a line unless a newline starts it or ends the text
        // before it.
        if (run.rect.top() > runs_[i - 1].rect.bottom() && text_[run.displayStart] != u'\n' &&
            text_[run.displayStart - 1] != u'\n')
            starts.push_back(run.displayStart);
    }
    return starts;
}

// Clamps the range, then adds "\n" wherever a run lies below the last one copied, dropping a
// trailing space first: "end " then "Next" copies as "end\nNext". No newline is added when the
// text already has one there.
QString HtmlTextMap::copyText(int from, int to) const {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    QString out;
    int previousBottom = -1;
    for (int d = from; d < to;) {
        const Run& run = runs_[size_t(runAt(d))];
        // A run below the previous one starts a new line.
        if (previousBottom >= 0 && run.rect.top() > previousBottom && !out.endsWith(u'\n') &&
            text_[run.displayStart] != u'\n') {
            if (out.endsWith(u' '))
                out.chop(1);
            out += u'\n';
        }
        previousBottom = run.rect.bottom();
        const int end = std::min(to, run.displayStart + run.length);
        out += text_.mid(d, end - d);
        d = end;
    }
    return out;
}
