/*
 * Builds a page from HTML source in guarded phases (parse, create, lay out, map) and refuses pages
 * whose shape is too costly. After that it lays the page out again when the width changes, and
 * draws it. After each layout it stores every element's extent, the union of its own box and its
 * descendants'. draw uses these extents to skip subtrees outside the clip for one engine draw. The
 * container holds the painter only during a draw, and the guard only while the page is built.
 */
#include "platform/view/HtmlPage.h"

#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlDefaultStyle.h"
#include "platform/view/HtmlSourceRepairs.h"

#include <QPainter>

namespace {

// The default style sheets are parsed once and shared, read only, by every page.
litehtml::context& sharedContext(bool quirks) {
    // Both contexts are made on first use, one with the quirks sheet appended, and are never
    // freed; each page takes one by its quirks mode.
    static const auto make = [](bool withQuirks) {
        auto* c = new litehtml::context;
        std::string sheet = htmlDefaultStyleSheet();
        if (withQuirks)
            sheet += htmlQuirksStyleSheet();
        c->load_master_stylesheet(sheet.c_str());
        return c;
    };
    static litehtml::context* standards = make(false);
    static litehtml::context* quirky = make(true);
    return quirks ? *quirky : *standards;
}

// Returns the element's placement grown by its content margins on each side, as a Qt rectangle.
QRect borderBox(litehtml::element& el) {
    const litehtml::position p = el.get_placement();
    const long long left = el.content_margins_left(), top = el.content_margins_top();
    return htmlRect(p.x - left, p.y - top, p.width + left + el.content_margins_right(),
                    p.height + top + el.content_margins_bottom());
}

// Walks the tree post-order, so each extent covers the element's own box and every descendant's,
// and a child drawn outside its parent still counts. Keys are element addresses, so the map is
// rebuilt after every layout.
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
    // Children without a stored extent are left alone. A child that is already skipped is not
    // recorded, so draw clears only flags it set. Only intersecting children with 8 or more
    // children are searched further; smaller ones are drawn whole.
    for (size_t i = 0, n = el.get_children_count(); i < n; ++i) {
        litehtml::element::ptr child = el.get_child(int(i));
        auto it = extents.find(child.get());
        if (it == extents.end())
            continue;
        if (!it->second.intersects(clip)) {
            if (!child->skip()) {
                child->skip(true);
                hidden.push_back(child.get());
            }
        } else if (child->get_children_count() >= 8) {
            hideOutside(*child, clip, extents, hidden);
        }
    }
}

std::size_t countFloats(const litehtml::element& el) {
    std::size_t floats = el.get_float() != litehtml::float_none ? 1 : 0;
    for (size_t i = 0, n = el.get_children_count(); i < n; ++i)
        floats += countFloats(*el.get_child(int(i)));
    return floats;
}

} // namespace

HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(int width, int height) {
    if (!document || !container)
        return;
    container->setViewport(width, height);
    // The viewport is always updated, but only a new width lays the document out again; a height
    // change alone does nothing more.
    if (width == layoutWidth)
        return;
    layoutWidth = width;
    document->render(width);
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
    const litehtml::position area(clip.x(), clip.y(), clip.width(), clip.height());
    // The container paints through this painter only for the length of the engine's draw.
    container->painter = &painter;
    document->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &area);
    container->painter = nullptr;
    // Every flag set above is cleared again, so the next draw starts from the full tree.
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
                                        int height, HtmlBuildGuard* guard) {
    // Without a caller's guard a local one is used. It ends with this function, which is why the
    // container's guard pointer is cleared before the built page is returned.
    HtmlBuildGuard defaultGuard;
    if (!guard)
        guard = &defaultGuard;
    auto page = std::make_unique<HtmlPage>();
    page->source = std::move(source);
    try {
        guard->enter(HtmlBuildPhase::Parse);
        // The engine parses with the same parser: what this parse takes, the engine's takes too.
        guard->limitParser(HtmlBuildGuard::parserBudget(std::size_t(page->source.size())));
        maskServerBlocks(page->source);
        std::shared_ptr<const HtmlSourceText> parsed;
        try {
            disarmBadSpans(page->source, guard);
            // Gumbo's parse for the source map also tells what the page would ask of the
            // engine, before the engine sees it.
            parsed = HtmlTextMap::parseSource(page->source, guard);
        } catch (const HtmlBuildStopped& stopped) {
            // Only a stop for the parser's budget is handled here; any other stop goes to the
            // outer catch.
            if (!guard->parserOverBudget())
                throw;
            // Its shape may say better why: on a deeply nested page, the parser's notes on its
            // faults take the memory.
            guard->limitParser(std::size_t(-1));
            page->refusal = htmlPageRefusal(
                HtmlTextMap::shapeOf(*HtmlTextMap::parseSource(page->source, guard, false)));
            if (page->refusal.isEmpty())
                page->refusal = stopped.why;
            return page;
        }
        const HtmlPageShape& shape = HtmlTextMap::shapeOf(*parsed);
        // A refusal from the parsed shape ends the build before the engine is involved.
        page->refusal = htmlPageRefusal(shape);
        if (!page->refusal.isEmpty())
            return page;
        guard->enter(HtmlBuildPhase::Create);
        page->container = std::make_unique<HtmlContainer>(base);
        page->container->setViewport(width, height);
        page->container->guard = guard;
        page->container->limitStyleRules(shape.elements, shape.styleRules);
        page->document =
            litehtml::document::createFromUTF8(page->source.constData(), page->container.get(),
                                               &sharedContext(HtmlTextMap::inQuirksMode(*parsed)));
        // Floats are counted only after the engine has made the document. A page refused for them
        // loses its document and container again.
        HtmlPageShape styled = shape;
        if (page->document->root())
            styled.floats = countFloats(*page->document->root());
        page->refusal = htmlPageRefusal(styled);
        if (!page->refusal.isEmpty()) {
            page->document.reset();
            page->container.reset();
            return page;
        }
        guard->enter(HtmlBuildPhase::Layout);
        page->layoutWidth = width;
        // layoutWidth is set first, so a later layout at the same width does nothing.
        page->document->render(width);
        guard->enter(HtmlBuildPhase::Map);
        // parsed is handed over to the map here and not used afterwards.
        page->map.build(page->source, *page->document, std::move(parsed));
        page->measureExtents();
        page->container->guard = nullptr;
        return page;
    } catch (const HtmlBuildStopped& stopped) {
        // A stop with no reason gives no page at all. Otherwise a fresh page carries only the
        // source and the reason, and everything the build made is discarded.
        if (stopped.why.isEmpty())
            return nullptr;
        auto refused = std::make_unique<HtmlPage>();
        refused->source = std::move(page->source);
        refused->refusal = stopped.why;
        return refused;
    }
}
