#pragma once

#include <QString>

#include <cstddef>

// What a page asks of the layout engine, read from the parser's tree before the engine sees it.
struct HtmlPageShape {
    int depth = 0;              // of the deepest element (the root element is 1)
    std::size_t elements = 0;   // elements in the tree
    std::size_t pieces = 0;     // words and white-space characters of its text
    std::size_t attributes = 0; // on the element that has most
    std::size_t styleRules = 0; // rules in the page's own style blocks (their "{")
    std::size_t floats = 0;     // floating boxes, known once the engine has styled the page
};

// The engine recurses once or more per nesting level on every walk of its tree (building,
// styling, laying out, drawing, hit tests, freeing), on the builder's thread and on the GUI
// thread, and its styling costs about depth x elements; its time and memory grow with the
// elements and pieces (about 1.7 KB per element, 0.3 KB per piece), and styling costs
// elements x rules. Pages beyond these limits are not built: the view says why.
namespace HtmlPageLimits {
inline constexpr int kDepth = 512;
inline constexpr std::size_t kElements = 200'000;
inline constexpr std::size_t kPieces = 2'000'000;
inline constexpr std::size_t kAttributes = 1'000;
// Element and rule pairs the engine's styling may match (about 30 ns each).
inline constexpr double kStyleMatches = 3e8;
// Floating boxes: the engine places each one against all placed before it, without a look at
// the build's time (about 37 ns a pair: 9,000 floats took 3 s, 4,000 take 0.6 s).
inline constexpr std::size_t kFloats = 4'000;
// Style sheets a page may link or import, in all, and their bytes.
inline constexpr int kStyleSheets = 64;
inline constexpr std::size_t kStyleSheetBytes = std::size_t(4) << 20;
} // namespace HtmlPageLimits

// Why a page of this shape is not built, or an empty string when it may be.
QString htmlPageRefusal(const HtmlPageShape& shape);
