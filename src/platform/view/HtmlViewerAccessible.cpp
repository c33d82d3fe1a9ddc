/*
 * Exposes THTMLViewer to assistive technology through Qt's accessibility framework. install
 * registers, once, a factory that hands out an HtmlViewerAccessible for each THTMLViewer widget,
 * and that interface answers text, selection, caret and geometry queries by reading the view. The
 * offsets reported here count a line break inserted before each entry of LineStarts, while the
 * view's rendered positions do not; toOffset and toDisplay convert between the two for the
 * selection, caret and geometry queries. pageChanged and selectionChanged post events to
 * listeners, and do nothing while no accessibility client is active.
 */
#include "platform/view/HtmlViewerAccessible.h"

#include "platform/view/HtmlViewer.h"

#include <QAccessible>

#include <algorithm>

namespace {

// Only THTMLViewer widgets get this interface; returning nullptr for any other class leaves that
// object to the other factories and Qt's own handling.
QAccessibleInterface* viewerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("THTMLViewer") && object && object->isWidgetType())
        return new HtmlViewerAccessible(static_cast<THTMLViewer*>(object));
    return nullptr;
}

} // namespace

HtmlViewerAccessible::HtmlViewerAccessible(THTMLViewer* view)
    : QAccessibleWidget(view, QAccessible::Document) {}

void HtmlViewerAccessible::install() {
    // A function-local static runs its initializer once, so calling install again does not
    // register the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(viewerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void HtmlViewerAccessible::pageChanged(THTMLViewer* view) {
    if (!QAccessible::isActive())
        return;
    // The accessible name is the page title, so a new page is announced as a name change. The
    // selection is announced again because its offsets now refer to the new text.
    QAccessibleEvent event(view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    selectionChanged(view);
}

void HtmlViewerAccessible::selectionChanged(THTMLViewer* view) {
    if (!QAccessible::isActive())
        return;
    auto* iface = QAccessible::queryAccessibleInterface(view);
    // The interface Qt returns could come from another factory; the cast makes sure it is this
    // class before its offset conversion is used.
    auto* self = iface ? dynamic_cast<HtmlViewerAccessible*>(iface) : nullptr;
    if (!self)
        return;
    // a is the anchor (SelStart) and b the moving end. The event carries the range in ascending
    // order and puts the cursor at b, the same end that cursorPosition reports.
    const int a = self->toOffset(view->SelStart());
    const int b = self->toOffset(view->SelStart() + view->SelLength());
    QAccessibleTextSelectionEvent selection(view, std::min(a, b), std::max(a, b));
    selection.setCursorPosition(b);
    QAccessible::updateAccessibility(&selection);
}

THTMLViewer* HtmlViewerAccessible::view() const {
    return static_cast<THTMLViewer*>(widget());
}

const std::vector<int>& HtmlViewerAccessible::lineStarts() const {
    return view()->LineStarts();
}

// The result adds the number of line starts at or before displayPos, which is the number of breaks
// inserted ahead of it. With starts {5, 12}: display 4 gives 4, display 5 gives 6 (offset 5 is the
// inserted break), and display 12 gives 14. The starts must be ascending for upper_bound to work.
int HtmlViewerAccessible::toOffset(int displayPos) const {
    const auto& starts = lineStarts();
    return displayPos +
           int(std::upper_bound(starts.begin(), starts.end(), displayPos) - starts.begin());
}

int HtmlViewerAccessible::toDisplay(int offset) const {
    // The display position whose offset is the greatest not above `offset`.
    const auto& starts = lineStarts();
    // This is a binary search over display positions 0 to the text's length. With starts {5}:
    // offset 5 (the break) gives 4, because toOffset(4) = 4 and toOffset(5) = 6. Offset 6 gives 5.
    // An offset past the end gives the text's length.
    int lo = 0, hi = int(view()->DocumentText().size());
    while (lo < hi) {
        // Rounding mid up keeps lo moving when hi is lo + 1, so the loop always ends.
        const int mid = lo + (hi - lo + 1) / 2;
        const int at =
            mid + int(std::upper_bound(starts.begin(), starts.end(), mid) - starts.begin());
        if (at <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

QString HtmlViewerAccessible::accessibleText() const {
    const QString text = view()->DocumentText();
    const auto& starts = lineStarts();
    QString out;
    // The result needs one extra character for each line start, the break put in before it.
    out.reserve(text.size() + qsizetype(starts.size()));
    int from = 0;
    for (int start : starts) {
        out += QStringView(text).mid(from, start - from);
        out += u'\n';
        from = start;
    }
    out += QStringView(text).mid(from);
    return out;
}

void* HtmlViewerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State HtmlViewerAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString HtmlViewerAccessible::text(QAccessible::Text t) const {
    // A page is known by its title, as in a browser; an untitled one by the view's own name.
    if (t == QAccessible::Name && !view()->DocumentTitle().isEmpty())
        return view()->DocumentTitle();
    if (t == QAccessible::Value)
        return accessibleText();
    return QAccessibleWidget::text(t);
}

// An empty selection is reported as none. The two offsets are put in ascending order whatever the
// selection's direction.
void HtmlViewerAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || view()->SelLength() == 0)
        return;
    const int a = toOffset(view()->SelStart());
    const int b = toOffset(view()->SelStart() + view()->SelLength());
    *startOffset = std::min(a, b);
    *endOffset = std::max(a, b);
}

int HtmlViewerAccessible::selectionCount() const {
    return view()->SelLength() != 0 ? 1 : 0;
}

void HtmlViewerAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void HtmlViewerAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        view()->SetSelLength(0);
}

// The anchor goes at startOffset, so an end before the start gives a negative length, a backward
// selection. With starts {5} and endOffset 5, the end maps to display 4; toOffset(4) = 4 < 5, so
// to becomes 5 and the selection takes in the character at display 4.
void HtmlViewerAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int from = toDisplay(startOffset);
    // An end on an inserted line break ends after the character before it.
    int to = toDisplay(endOffset);
    if (toOffset(to) < endOffset)
        ++to;
    view()->SetSelStart(from);
    view()->SetSelLength(to - from);
}

int HtmlViewerAccessible::cursorPosition() const {
    // The caret is taken as the selection's moving end, the same end selectionChanged reports.
    return toOffset(view()->SelStart() + view()->SelLength());
}

void HtmlViewerAccessible::setCursorPosition(int position) {
    view()->SetSelStart(toDisplay(position));
    view()->ScrollToDisplayPos(view()->SelStart());
}

QString HtmlViewerAccessible::text(int startOffset, int endOffset) const {
    const QString all = accessibleText();
    // Out-of-range offsets are clamped, and an end before the start gives an empty string.
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int HtmlViewerAccessible::characterCount() const {
    // This equals the length of accessibleText (the text plus one break per line start) without
    // building that text.
    return int(view()->DocumentText().size() + qsizetype(lineStarts().size()));
}

QRect HtmlViewerAccessible::characterRect(int offset) const {
    // An inserted line break sits at the end of the line before it.
    const int display = toDisplay(offset);
    const bool lineBreak = toOffset(display) != offset;
    QRect r = view()->CharacterRect(display);
    if (r.isNull())
        return {};
    if (lineBreak)
        r = QRect(r.right() + 1, r.top(), 0, r.height());
    return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int HtmlViewerAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // A point outside the viewport has no character, and -1 is returned.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return toOffset(view()->DisplayPosAt(local));
}

void HtmlViewerAccessible::scrollToSubstring(int startIndex, int) {
    // Only the start is scrolled into view; the end index is ignored.
    view()->ScrollToDisplayPos(toDisplay(startIndex));
}

QString HtmlViewerAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}
