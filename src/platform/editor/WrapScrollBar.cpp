#include "platform/editor/WrapScrollBar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QTimer>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using Sci = QsciScintillaBase;

// The editing component does its idle-time work on a zero-interval timer of its own; with idle
// styling off that work is wrapping every line of the document, which word-wrapped editors here
// leave to the paint (shown lines) and to the WrapMap (the rest). Stopping the timer ends it.
class IdleWrapStopper final : public QObject {
public:
    static void install() {
        static IdleWrapStopper* stopper = [] {
            auto* s = new IdleWrapStopper(qApp);
            qApp->installEventFilter(s);
            return s;
        }();
        (void)stopper;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer)
            return false;
        auto* timer = qobject_cast<QTimer*>(watched);
        if (!timer || !timer->parent() ||
            qstrcmp(timer->parent()->metaObject()->className(), "QsciScintillaQt") != 0)
            return false;
        timer->stop();
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

WrapScrollBar::WrapScrollBar(QsciScintillaBase& editor, std::function<void(int)> reserve)
    : QScrollBar(Qt::Vertical, &editor), editor_(editor), reserve_(std::move(reserve)) {
    setObjectName(QStringLiteral("WrapScrollBar"));
    hide();
    editor_.installEventFilter(this);
    connect(this, &QScrollBar::valueChanged, this, &WrapScrollBar::scrollEditor);
    connect(editor_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
    connect(&editor_, &Sci::SCN_PAINTED, this, [this] { refresh(); });
    connect(&editor_, &Sci::SCN_ZOOM, this, [this] { scheduleRebuild(true); });
}

long WrapScrollBar::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

void WrapScrollBar::setActive(bool on) {
    if (on == active_)
        return;
    active_ = on;
    if (on) {
        IdleWrapStopper::install();
        rebuild();
    }
    place();
}

void WrapScrollBar::setWanted(bool wanted) {
    wanted_ = wanted;
    place();
}

// Shown beside the text instead of the editor's own bar, which keeps working unseen: the
// editor's scrolling (keys, wheel, caret) moves it, and this bar follows.
void WrapScrollBar::place() {
    const bool shown = active_ && wanted_;
    editor_.SendScintilla(Sci::SCI_SETVSCROLLBAR, static_cast<unsigned long>(wanted_ && !active_));
    const int barWidth = shown ? sizeHint().width() : 0;
    const QRect inside = editor_.contentsRect();
    reserve_(barWidth);
    if (shown) {
        const int bottom = editor_.horizontalScrollBar()->isVisible()
                               ? editor_.horizontalScrollBar()->height()
                               : 0;
        setGeometry(inside.right() + 1 - barWidth, inside.top(), barWidth,
                    inside.height() - bottom);
    }
    setVisible(shown);
}

// Measured again only when the text area's width changes, or the font (which rebuilds the map).
const WrapMetrics& WrapScrollBar::metrics() {
    long textStart = sci(Sci::SCI_GETMARGINLEFT);
    for (unsigned long margin = 0; margin < 5; ++margin)
        textStart += sci(Sci::SCI_GETMARGINWIDTHN, margin);
    const double width =
        double(editor_.viewport()->width() - textStart - sci(Sci::SCI_GETMARGINRIGHT));
    if (!metrics_ || metrics_->width != width)
        metrics_ = measure(width);
    return *metrics_;
}

WrapMetrics WrapScrollBar::measure(double width) const {
    WrapMetrics m;
    m.width = width;
    // The styles share the editor's font; some styles may make it bold, which only the bound
    // of the widest character allows for (the shown lines are exact anyway).
    QFont font = editor_.font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    font.setPointSizeF(std::max(1.0, points + double(sci(Sci::SCI_GETZOOM))));
    QFont bold = font;
    bold.setBold(true);
    auto metrics = std::make_shared<QFontMetricsF>(font);
    const QFontMetricsF heavy(bold);
    for (char32_t c = 0; c < 128; ++c) {
        const QChar ch(static_cast<char16_t>(c < 32 ? ' ' : c));
        m.ascii[c] = metrics->horizontalAdvance(ch);
        m.widest = std::max({m.widest, m.ascii[c], heavy.horizontalAdvance(ch)});
    }
    m.tabWidth = m.ascii[' '] * double(std::max(1L, sci(Sci::SCI_GETTABWIDTH)));
    auto cache = std::make_shared<QHash<char32_t, double>>();
    m.other = [metrics, cache](char32_t c) {
        auto it = cache->constFind(c);
        if (it != cache->constEnd())
            return *it;
        const double w = metrics->horizontalAdvance(QString::fromUcs4(&c, 1));
        cache->insert(c, w);
        return w;
    };
    return m;
}

void WrapScrollBar::textReplaced() {
    if (active_)
        rebuild();
}

// Coalesced: a drag of the window's edge resizes many times before the next turn of the loop.
void WrapScrollBar::scheduleRebuild(bool always) {
    forceRebuild_ = forceRebuild_ || always;
    if (!active_ || rebuildQueued_)
        return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        if (active_ &&
            (std::exchange(forceRebuild_, false) || editor_.viewport()->width() != width_))
            rebuild();
    });
}

void WrapScrollBar::rebuild() {
    metrics_.reset();
    const long length = sci(Sci::SCI_GETLENGTH);
    const char* text = reinterpret_cast<const char*>(sci(Sci::SCI_GETCHARACTERPOINTER));
    width_ = editor_.viewport()->width();
    estimateWrapping(std::string_view(text ? text : "", size_t(text ? length : 0)), metrics(),
                     map_);
    dirtyFirst_ = dirtyLast_ = -1;
    refresh();
}

void WrapScrollBar::markDirty(int first, int last) {
    if (dirtyFirst_ < 0) {
        dirtyFirst_ = first;
        dirtyLast_ = last;
    } else {
        dirtyFirst_ = std::min(dirtyFirst_, first);
        dirtyLast_ = std::max(dirtyLast_, last);
    }
}

void WrapScrollBar::beforeInsert(long position, const char* text, long length) {
    if (!active_)
        return;
    const int line = int(sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const int added = text ? int(std::count(text, text + length, '\n')) : 0;
    map_.insertLines(line, added);
    if (dirtyFirst_ > line)
        dirtyFirst_ += added;
    if (dirtyLast_ > line)
        dirtyLast_ += added;
    markDirty(line, line + added);
}

void WrapScrollBar::beforeDelete(long position, long length) {
    if (!active_)
        return;
    const int first = int(sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const int last =
        int(sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position + length)));
    map_.removeLines(first, last - first);
    if (dirtyFirst_ > first)
        dirtyFirst_ = std::max(first, dirtyFirst_ - (last - first));
    if (dirtyLast_ > first)
        dirtyLast_ = std::max(first, dirtyLast_ - (last - first));
    markDirty(first, first);
}

// Edited lines off the screen are estimated; those on it are read from the editor (estimating a
// line of megabytes at every keystroke would cost more than the editor's own work).
void WrapScrollBar::estimateDirty(int shownFirst, int shownLast) {
    if (dirtyFirst_ < 0)
        return;
    const int lines = int(sci(Sci::SCI_GETLINECOUNT));
    const int first = std::min(dirtyFirst_, lines - 1);
    const int last = std::min(dirtyLast_, lines - 1);
    dirtyFirst_ = dirtyLast_ = -1;
    auto estimate = [this](int from, int to) {
        if (from > to)
            return;
        const long start = sci(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(from));
        const long end = sci(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(to));
        const char* text = reinterpret_cast<const char*>(
            sci(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
        if (text)
            estimateWrapping(std::string_view(text, size_t(end - start)), from, metrics(), map_);
    };
    estimate(first, std::min(last, shownFirst - 1));
    estimate(std::max(first, shownLast + 1), last);
}

std::pair<int, int> WrapScrollBar::shownLines() const {
    const long top = sci(Sci::SCI_GETFIRSTVISIBLELINE);
    const long first = sci(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
    const long last = std::min(sci(Sci::SCI_GETLINECOUNT) - 1,
                               sci(Sci::SCI_DOCLINEFROMVISIBLE,
                                   static_cast<unsigned long>(top + sci(Sci::SCI_LINESONSCREEN))));
    return {int(first), int(last)};
}

void WrapScrollBar::refresh() {
    if (!active_)
        return;
    if (map_.lineCount() != int(sci(Sci::SCI_GETLINECOUNT))) {
        rebuild(); // an edit this bar did not see
        return;
    }
    const auto [first, last] = shownLines();
    estimateDirty(first, last);
    // The lines on screen are wrapped by the editor itself: their heights are exact.
    for (int line = first; line <= last; ++line)
        map_.setHeight(line, int(sci(Sci::SCI_WRAPCOUNT, static_cast<unsigned long>(line))));
    follow();
}

void WrapScrollBar::follow() {
    if (!active_ || following_)
        return;
    following_ = true;
    const long top = sci(Sci::SCI_GETFIRSTVISIBLELINE);
    const long line = sci(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
    const long sub = top - sci(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const int page = int(std::max(1L, sci(Sci::SCI_LINESONSCREEN)));
    setRange(0, std::max(0, map_.displayCount() - page));
    setPageStep(page);
    if (!isSliderDown())
        setValue(map_.displayLineOf(int(line)) + int(sub));
    following_ = false;
}

void WrapScrollBar::scrollEditor(int value) {
    if (following_)
        return;
    int sub = 0;
    const int line = map_.lineAtDisplay(value, &sub);
    following_ = true;
    // A line the editor has not wrapped yet is one screen line to it: its top is shown. A line
    // folded away takes no screen line: the next line shown is at the top.
    const long start = sci(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const long wrapped =
        sci(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1)) - start;
    sci(Sci::SCI_SETFIRSTVISIBLELINE,
        static_cast<unsigned long>(start + std::clamp<long>(sub, 0, std::max(0L, wrapped - 1))));
    following_ = false;
}

bool WrapScrollBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &editor_) {
        if (event->type() == QEvent::Resize) {
            place();
            scheduleRebuild(false);
        }
        if (event->type() == QEvent::FontChange)
            scheduleRebuild(true);
    }
    return false;
}
