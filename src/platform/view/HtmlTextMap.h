#pragma once

#include "platform/view/HtmlPageLimits.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace litehtml {
class document;
class element;
} // namespace litehtml
class HtmlBuildGuard;
struct HtmlFont;
struct HtmlSourceText;

// The characters a laid-out page shows, each with the source position it came from (in the
// editor's units: UTF-16 code units of the text with CR LF line breaks) and its place on the page.
//
// The layout engine makes one text element per word and per white-space character, in document
// order; Gumbo's parse of the same source gives every text node its offset. Both are split the
// same way, so the two sequences line up piece by piece; the pieces the engine drops (script and
// style text) are skipped. An entity maps to its "&", a line break to its CR, collapsed white
// space to its first character.
class HtmlTextMap {
public:
    // One word or white-space character on the page.
    struct Run {
        litehtml::element* element = nullptr;
        HtmlFont* font = nullptr;
        int displayStart = 0;
        int length = 0;
        QRect rect; // document pixels, after layout
        bool placed = true;
    };

    // Gumbo's text nodes of a source with their offsets, and the page's shape; independent of
    // the layout. With a guard, the parse is charged to it; `faults` as in GumboTree.
    static std::shared_ptr<const HtmlSourceText>
    parseSource(const QByteArray& source, HtmlBuildGuard* guard = nullptr, bool faults = true);
    static const HtmlPageShape& shapeOf(const HtmlSourceText& parsed);
    // Whether a browser would lay the page out in quirks mode (no document type, or an old one).
    static bool inQuirksMode(const HtmlSourceText& parsed);
    // `source` is the text the page was built from, UTF-8 with CR LF line breaks; `parsed` is
    // its parseSource (parsed here when null).
    void build(const QByteArray& source, litehtml::document& doc,
               std::shared_ptr<const HtmlSourceText> parsed = nullptr);
    // Places every run after a layout.
    void updateGeometry();

    const QString& text() const { return text_; }
    int length() const { return int(text_.size()); }
    const std::vector<Run>& runs() const { return runs_; }

    // Negative when the rendered position has no source.
    int sourceOf(int display) const;
    // The rendered position of the nearest rendered source position at or after `source`
    // (prev false) or before it (prev true); negative when none.
    int displayOf(int source, bool prev) const;
    // The rectangle of one rendered character, in document pixels.
    bool charRect(int display, QRect& rect) const;
    // The caret position (0..length) nearest a point of the document.
    int hitTest(QPoint point) const;
    // The run holding a rendered position, or -1.
    int runAt(int display) const;
    // Rendered [start, end) of the word at a caret position (letters, digits and "_", on either
    // side of it, within one block), or of the one character there when that is no word's;
    // empty past the end.
    std::pair<int, int> wordAt(int display) const;
    // Rendered [start, end) of the runs around the one at `display` that share its block (the
    // paragraph, list item, table cell or heading holding it); empty when no run is there.
    std::pair<int, int> blockAt(int display) const;
    // Rendered text of [from, to), with line breaks where the page breaks lines.
    QString copyText(int from, int to) const;
    // Rendered positions whose character starts a new line on the page (the previous one is on a
    // line above and is not itself a line break), in order.
    std::vector<int> lineStarts() const;
    // Left edge of the character at `offset` within a run (offset may equal the run's length).
    int xInRun(const Run& run, int offset) const;

private:
    QString text_;
    std::vector<int> sourceOfDisplay_;
    std::vector<std::pair<int, int>> bySource_; // (source, display), sorted
    std::vector<Run> runs_;
    std::vector<std::pair<int, int>> byTop_; // (top, run), sorted: hit tests look near a point
    int tallestRun_ = 0;
};
