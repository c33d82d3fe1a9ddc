/*
 * Turns HTML source into a laid-out page and paints parts of it. buildHtmlPage repairs the source,
 * then builds the engine's document while a second parse of the same bytes runs on another thread,
 * lays the document out at the given width and joins both results into the source map. layout
 * re-renders only when the width changes. After each render every element's extent, its box united
 * with those of all its descendants, is measured once. draw uses those extents to mark the
 * children lying wholly outside the clip as skipped for one engine draw, then clears those marks.
 */
#include "platform/HtmlPage.h"

#include "platform/HtmlDefaultStyle.h"
#include "platform/HtmlSourceRepairs.h"

#include <QPainter>

#include <future>

namespace {

// The default style sheet is parsed once and shared, read only, by every page.
litehtml::context& sharedContext() {
    // The context is created on the first call and kept for the life of the program; a
    // function-local static is initialised once even when pages are built on several threads.
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(htmlDefaultStyleSheet());
        return c;
    }();
    return *context;
}

// The placement widened by the content margins on each side, giving the box that borders and
// backgrounds cover.
QRect borderBox(litehtml::element& el) {
    const litehtml::position p = el.get_placement();
    const long long left = el.content_margins_left(), top = el.content_margins_top();
    return htmlRect(p.x - left, p.y - top, p.width + left + el.content_margins_right(),
                    p.height + top + el.content_margins_bottom());
}

// Post-order walk: each stored extent covers the element's own box and every descendant's, so a
// whole subtree can be ruled out from one rectangle. Keys are element addresses, replaced at the
// next measure.
QRect measure(litehtml::element& el, std::unordered_map<const litehtml::element*, QRect>& out) {
    QRect extent = borderBox(el);
    for (size_t i = 0, n = el.get_children_count(); i < n; ++i)
        extent |= measure(*el.get_child(int(i)), out);
    out[&el] = extent;
    return extent;
}

// Marks the children lying wholly outside `clip` as skipped, so the engine does not walk them
// (drawing walks the whole tree several times otherwise); big containers are pruned in depth.
void hideOutside(litehtml::element& el, const QRect& clip,
                 const std::unordered_map<const litehtml::element*, QRect>& extents,
                 std::vector<litehtml::element*>& hidden) {
    for (size_t i = 0, n = el.get_children_count(); i < n; ++i) {
        litehtml::element::ptr child = el.get_child(int(i));
        // Children missing from the map are left as they are.
        auto it = extents.find(child.get());
        if (it == extents.end())
            continue;
        if (!it->second.intersects(clip)) {
            // Only children not already skipped are recorded, so the restore in draw never clears
            // a skip that was set elsewhere.
            if (!child->skip()) {
                child->skip(true);
                hidden.push_back(child.get());
            }
        } else if (child->get_children_count() >= 8) {
            hideOutside(*child, clip, extents, hidden);
        }
    }
}

} // namespace

HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(int width, int height) {
    // The viewport follows every call, but the document is re-rendered only on a new width; a
    // height change alone keeps the layout.
    container->setViewport(width, height);
    if (!document || width == layoutWidth)
        return;
    layoutWidth = width;
    document->render(width);
    // Placements have moved, so the source map's geometry and the extents are both refreshed.
    map.updateGeometry();
    measureExtents();
}

void HtmlPage::measureExtents() {
    extents.clear();
    if (document && document->root())
        measure(*document->root(), extents);
}

void HtmlPage::draw(QPainter& painter, const QRect& clip) {
    if (!document || !document->root())
        return;
    std::vector<litehtml::element*> hidden;
    // Positioned and floating boxes may lie outside their parents; a margin keeps small overhangs.
    hideOutside(*document->root(), clip.adjusted(-64, -64, 64, 64), extents, hidden);
    // Example: for a clip of (0, 0, 800, 600) the pruning used (-64, -64, 928, 728), while the
    // engine is still given the exact clip.
    const litehtml::position area(clip.x(), clip.y(), clip.width(), clip.height());
    // The container reaches the painter through this pointer only during the draw call; it is
    // reset right after.
    container->painter = &painter;
    document->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &area);
    container->painter = nullptr;
    // Undone after every draw, since the next clip may need these elements.
    for (litehtml::element* el : hidden)
        el->skip(false);
}

int HtmlPage::width() const {
    return document ? document->width() : 0;
}

int HtmlPage::height() const {
    return document ? document->height() : 0;
}

std::unique_ptr<HtmlPage> buildHtmlPage(QByteArray source, const QString& base, int width,
                                        int height) {
    // The repairs run before either parse, so the engine and the source map see the same bytes.
    auto page = std::make_unique<HtmlPage>();
    page->source = std::move(source);
    maskServerBlocks(page->source);
    disarmBadSpans(page->source);
    // Gumbo's own parse for the source map runs beside the engine's build.
    std::future<std::shared_ptr<const HtmlSourceText>> parsed =
        std::async(std::launch::async, [&page] { return HtmlTextMap::parseSource(page->source); });
    // The parse thread reads page->source while the document is built from it; parsed.get() below
    // waits for that parse before the map is built.
    page->container = std::make_unique<HtmlContainer>(base);
    page->container->setViewport(width, height);
    page->document = litehtml::document::createFromUTF8(page->source.constData(),
                                                        page->container.get(), &sharedContext());
    // Recording the width makes a later layout call with the same width skip the render.
    page->layoutWidth = width;
    page->document->render(width);
    page->map.build(page->source, *page->document, parsed.get());
    page->measureExtents();
    return page;
}
