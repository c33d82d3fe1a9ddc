/*
 * Decides where a restored window is shown and how large it is, given the screens' rectangles.
 * visiblePlacement keeps the stored corner when the window's top strip lies far enough on some
 * screen. Otherwise it picks the screen nearest the window's centre and clamps the corner into
 * that screen. fittedSize then trims the size to the room left on the screen holding the placed
 * corner, but not below the smallest size.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

// How much of the window's top must be on a screen for the user to reach it.
constexpr int kReachableWidth = 100;
constexpr int kTopStrip = 30;

bool reachable(const QRect& window, const QRect& screen) {
    // The strip is at most kTopStrip high, so a window only 20 high is tested as a whole.
    const QRect top(window.topLeft(), QSize(window.width(), std::min(kTopStrip, window.height())));
    const QRect seen = top.intersected(screen);
    // Example: an 800-wide window with 60 pixels of its strip on a screen fails (60 < 100), while
    // a 50-wide window needs all 50; 15 of 30 rows in height suffice.
    return seen.width() >= std::min(kReachableWidth, window.width()) &&
           seen.height() >= std::min(kTopStrip, window.height()) / 2;
}

// How far a point lies from a rectangle (0 inside), squared.
qint64 distanceSquared(const QPoint& point, const QRect& rect) {
    // Each axis takes the gap beyond the nearer edge, or 0 within it; 64 bits keep the squares of
    // coordinates up to 2^24 from overflowing.
    const qint64 dx =
        std::max({qint64(rect.left()) - point.x(), qint64(0), qint64(point.x()) - rect.right()});
    const qint64 dy =
        std::max({qint64(rect.top()) - point.y(), qint64(0), qint64(point.y()) - rect.bottom()});
    return dx * dx + dy * dy;
}

// Example: start 1900, length 800, area 0 to 1920 gives 1120, wholly inside; a window at least as
// long as the area starts at the area's start.
int clampedStart(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint visiblePlacement(QPoint stored, QSize size, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return stored;
    // Far beyond any desktop, and far from where the rectangle's arithmetic would overflow.
    constexpr int kFar = 1 << 24;
    const QPoint from(std::clamp(stored.x(), -kFar, kFar), std::clamp(stored.y(), -kFar, kFar));
    const QRect window(from, size.boundedTo(QSize(kFar, kFar)));
    for (const QRect& screen : screens)
        if (reachable(window, screen))
            return stored;
    // Only a strictly smaller distance replaces the choice, so a tie keeps the earlier screen.
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 distance = distanceSquared(window.center(), screen);
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    return {clampedStart(from.x(), window.width(), nearest->left(), nearest->width()),
            clampedStart(from.y(), window.height(), nearest->top(), nearest->height())};
}

QSize fittedSize(QPoint placement, QSize size, QSize smallest, const QList<QRect>& screens) {
    for (const QRect& screen : screens) {
        if (!screen.contains(placement))
            continue;
        const QSize room(screen.right() - placement.x() + 1, screen.bottom() - placement.y() + 1);
        // Example: size 1000x900, room 880x700, smallest 600x500 gives 880x700; with room 300 wide
        // the width is raised back to 600, and a window already narrower than smallest keeps its
        // own width.
        return size.boundedTo(room).expandedTo(smallest.boundedTo(size));
    }
    // A corner on no screen leaves the size as it was.
    return size;
}

} // namespace app
