#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// How many screen lines each line of a word-wrapped document takes. The editor lays out only
// the lines it shows; the others are estimated from their characters' widths, so the scroll bar
// spans the whole document without measuring text nobody looks at. Most lines take one screen
// line, so only the taller ones are stored.
class WrapMap {
public:
    void reset(int lineCount);
    int lineCount() const { return lines_; }
    int height(int line) const;
    void setHeight(int line, int height);
    // `count` new lines of height 1 after `line`; removing drops the `count` lines after it.
    void insertLines(int line, int count);
    void removeLines(int line, int count);

    int displayCount() const;
    // First screen line of a document line, and the document line shown on a screen line.
    int displayLineOf(int line) const;
    int lineAtDisplay(int display, int* subLine = nullptr) const;

private:
    struct Tall {
        int line;
        int extra; // screen lines beyond the first
    };
    size_t indexOf(int line) const;
    std::vector<Tall>::iterator find(int line);
    void settle() const;

    int lines_ = 0;
    std::vector<Tall> tall_; // sorted by line
    // extraBefore_[i]: extra lines of tall_[0..i); valid up to settled_.
    mutable std::vector<int> extraBefore_;
    mutable size_t settled_ = 0;
};

// Widths of characters as the editor draws them, for estimating where lines wrap.
struct WrapMetrics {
    double width = 0;     // of the text area
    double tabWidth = 64; // a tab stop every tabWidth pixels
    double widest = 0;    // no character is wider
    std::array<double, 128> ascii{};
    std::function<double(char32_t)> other; // characters beyond ASCII
};

// Screen lines of one line of UTF-8 text (no line break) wrapped at word boundaries the way the
// editor does: a character fits while its right edge stays left of the width, and a line breaks
// after the last space before the first character that does not fit.
int estimateWrapCount(std::string_view line, const WrapMetrics& metrics);

// Estimates every line of a UTF-8 text with CR LF or LF breaks into `map` (reset to its lines).
void estimateWrapping(std::string_view text, const WrapMetrics& metrics, WrapMap& map);
// The same for `count` lines starting at `firstLine`, whose text is `text`.
void estimateWrapping(std::string_view text, int firstLine, const WrapMetrics& metrics,
                      WrapMap& map);
