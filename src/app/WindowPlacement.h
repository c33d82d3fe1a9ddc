#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// Where a window of `size` whose stored top-left corner is `stored` is shown: there, when enough
// of its top (title bar and menu) lies on one of the screens to take it with the mouse; otherwise
// on the screen nearest to it, wholly inside when it fits, its top-left corner in sight when not.
// With no screen known the stored place stands.
QPoint visiblePlacement(QPoint stored, QSize size, const QList<QRect>& screens);

// The window's size at `placement`: made smaller, down to `smallest`, where it would run past the
// right or bottom edge of the screen holding its top-left corner, so that its status bar and
// scroll bars show on a small screen.
QSize fittedSize(QPoint placement, QSize size, QSize smallest, const QList<QRect>& screens);

} // namespace app
