/*
 * Records how many screen lines each document line takes, storing only lines taller than one in a
 * list sorted by line. A prefix sum of their extra heights is rebuilt lazily: each edit lowers
 * settled_ to the first entry whose sum may be stale, and each query calls settle to recompute
 * only from there. estimateWrapCount simulates the editor's word wrapping of one line from
 * character widths. estimateWrapping splits a text on LF, dropping a CR before it, and stores each
 * line's estimate in the map.
 */
#include "platform/editor/WrapMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void WrapMap::reset(int lineCount) {
    // An empty document still has one line.
    lines_ = std::max(lineCount, 1);
    tall_.clear();
    extraBefore_.clear();
    settled_ = 0;
}

// Index of the first tall line at or after `line`.
size_t WrapMap::indexOf(int line) const {
    return size_t(std::lower_bound(tall_.begin(), tall_.end(), line,
                                   [](const Tall& t, int l) { return t.line < l; }) -
                  tall_.begin());
}

std::vector<WrapMap::Tall>::iterator WrapMap::find(int line) {
    return tall_.begin() + std::ptrdiff_t(indexOf(line));
}

int WrapMap::height(int line) const {
    const size_t i = indexOf(line);
    return i < tall_.size() && tall_[i].line == line ? tall_[i].extra + 1 : 1;
}

void WrapMap::setHeight(int line, int height) {
    if (line < 0 || line >= lines_)
        return;
    const int extra = std::max(height, 1) - 1;
    auto it = find(line);
    const size_t index = size_t(it - tall_.begin());
    if (it != tall_.end() && it->line == line) {
        if (it->extra == extra)
            return;
        if (extra == 0)
            tall_.erase(it);
        else
            it->extra = extra;
    } else if (extra > 0) {
        tall_.insert(it, Tall{line, extra});
    } else {
        return;
    }
    // extraBefore_ is valid up to and including `index`; entries from there on are recomputed at
    // the next query.
    settled_ = std::min(settled_, index);
}

void WrapMap::insertLines(int line, int count) {
    if (count <= 0)
        return;
    auto it = find(line + 1);
    for (auto shifted = it; shifted != tall_.end(); ++shifted)
        shifted->line += count;
    lines_ += count;
    settled_ = std::min(settled_, size_t(it - tall_.begin()));
}

void WrapMap::removeLines(int line, int count) {
    count = std::min(count, lines_ - 1 - line);
    if (count <= 0)
        return;
    auto first = find(line + 1);
    auto last = find(line + 1 + count);
    const size_t index = size_t(first - tall_.begin());
    for (auto shifted = last; shifted != tall_.end(); ++shifted)
        shifted->line -= count;
    tall_.erase(first, last);
    lines_ -= count;
    settled_ = std::min(settled_, index);
}

void WrapMap::settle() const {
    // All prefixes are already valid; the size check also catches a vector left shorter than the
    // list.
    if (settled_ == tall_.size() + 1 && extraBefore_.size() == tall_.size() + 1)
        return;
    extraBefore_.resize(tall_.size() + 1);
    if (settled_ == 0)
        extraBefore_[0] = 0;
    // Element 0 is always 0. With extras {2, 1} the prefixes become {0, 2, 3}.
    for (size_t i = std::max<size_t>(settled_, 1); i <= tall_.size(); ++i)
        extraBefore_[i] = extraBefore_[i - 1] + tall_[i - 1].extra;
    settled_ = tall_.size() + 1;
}

int WrapMap::displayCount() const {
    settle();
    return lines_ + extraBefore_.back();
}

int WrapMap::displayLineOf(int line) const {
    settle();
    line = std::clamp(line, 0, lines_);
    return line + extraBefore_[indexOf(line)];
}

int WrapMap::lineAtDisplay(int display, int* subLine) const {
    settle();
    display = std::clamp(display, 0, displayCount() - 1);
    // The tall lines before the answer are those whose first screen line is at or above it.
    size_t low = 0, high = tall_.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (tall_[mid].line + extraBefore_[mid] <= display)
            low = mid + 1;
        else
            high = mid;
    }
    int line = display - extraBefore_[low];
    int sub = 0;
    if (low > 0) {
        const Tall& before = tall_[low - 1];
        const int start = before.line + extraBefore_[low - 1];
        if (display <= start + before.extra) {
            line = before.line;
            sub = display - start;
        }
    }
    if (subLine)
        *subLine = sub;
    return line;
}

namespace {

// Decodes one UTF-8 character at `i`; malformed bytes count as one character each.
char32_t nextChar(std::string_view s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    // The lead byte sets the count of continuation bytes; a stray continuation byte takes none.
    // The mask keeps only the payload bits: 0x1F, 0x0F or 0x07. A byte that does not continue the
    // character stops decoding and is not consumed.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) {
        const unsigned char next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80)
            break;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

namespace {

double advance(double x, char32_t c, const WrapMetrics& m) {
    if (c == '\t')
        return (std::floor((x + 2) / m.tabWidth) + 1) * m.tabWidth;
    // A character beyond ASCII uses `other` when it is set, or else the widest width.
    return x + (c < 128 ? m.ascii[c] : (m.other ? m.other(c) : m.widest));
}

} // namespace

int estimateWrapCount(std::string_view line, const WrapMetrics& m) {
    if (m.width <= 0 || line.empty())
        return 1;
    const double width = std::max(m.width, 20.0); // the editor's narrowest wrapping
    double x = 0;
    for (size_t i = 0; i < line.size();)
        x = advance(x, nextChar(line, i), m);
    // A first pass sums the whole width; a line narrower than the area needs none of the break
    // search below.
    if (x < width)
        return 1;
    // Right edges of the characters, and where each may start a screen line (after a space).
    std::vector<double> right;
    std::vector<bool> breakBefore;
    right.reserve(line.size());
    breakBefore.reserve(line.size());
    x = 0;
    bool afterSpace = false;
    for (size_t i = 0; i < line.size();) {
        const char32_t c = nextChar(line, i);
        const bool space = c == ' ' || c == '\t';
        x = advance(x, c, m);
        // Only the first non-space character after a space or a tab may start a screen line.
        breakBefore.push_back(afterSpace && !space);
        right.push_back(x);
        afterSpace = space;
    }
    const size_t n = right.size();
    auto leftOf = [&](size_t k) { return k == 0 ? 0.0 : right[k - 1]; };
    int lines = 1;
    size_t lineStart = 0;
    double limit = width;
    size_t p = 0;
    while (true) {
        while (p < n && right[p] < limit)
            ++p;
        if (p >= n)
            break;
        // The last word start before the character that does not fit; that character itself is
        // not looked at, as the editor does not.
        size_t brk = p;
        // The search looks back no further than lineStart + 1, so a screen line never breaks at
        // its own start. With no word start found, the break falls before the character that does
        // not fit.
        for (size_t k = p; k > lineStart + 1;)
            if (breakBefore[--k]) {
                brk = k;
                break;
            }
        if (brk == lineStart)
            brk = lineStart + 1; // a line holds at least one character
        ++lines;
        lineStart = brk;
        // The next screen line begins at the left edge of the break character, and the area's
        // width is measured from there.
        limit = leftOf(brk) + width;
        p = brk + 1;
    }
    return lines;
}

void estimateWrapping(std::string_view text, int firstLine, const WrapMetrics& m, WrapMap& map) {
    int line = firstLine;
    size_t start = 0;
    // A line without tabs cannot wrap when even its widest characters fit: only those that
    // might are measured.
    const size_t surelyFits = m.widest > 0 ? size_t(m.width / m.widest) : 0;
    // The test allows start == size, so a text ending in LF gets a final empty line, matching the
    // count of LF plus one in reset.
    while (start <= text.size()) {
        const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
        const size_t end =
            found ? size_t(static_cast<const char*>(found) - text.data()) : text.size();
        size_t length = end - start;
        if (length > 0 && found && text[end - 1] == '\r')
            --length;
        const std::string_view content = text.substr(start, length);
        const bool fits = length < surelyFits && content.find('\t') == std::string_view::npos;
        map.setHeight(line, fits ? 1 : estimateWrapCount(content, m));
        if (!found)
            break;
        start = end + 1;
        ++line;
    }
}

void estimateWrapping(std::string_view text, const WrapMetrics& m, WrapMap& map) {
    // The line count is the number of LF characters plus one, covering a last line that has no
    // break.
    map.reset(int(std::count(text.begin(), text.end(), '\n')) + 1);
    estimateWrapping(text, 0, m, map);
}
