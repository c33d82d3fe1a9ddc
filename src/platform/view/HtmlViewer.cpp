/*
 * Shows HTML pages in a scroll area, building each one on a background builder and adopting the
 * result on the GUI thread. A load runs LoadFromFile, followLink or SetHistoryIndex into loadFile,
 * which reads the file on the builder's thread, then showPage, which queues one or two build jobs,
 * then pageBuilt, which arrives queued on the GUI thread, then adoptPage and finally showCurrent
 * or finishLoad. Every load takes a new generation number, so results of loads that a later one
 * superseded are disposed of on arrival. The selection and caret are rendered positions in the
 * shown page's HtmlTextMap, which also serves painting, hit tests, copying and the position
 * lookups.
 */
#include "platform/view/HtmlViewer.h"

#include "platform/core/TextFile.h"
#include "platform/view/HtmlHistory.h"
#include "platform/view/HtmlPage.h"
#include "platform/view/HtmlPageBuilder.h"
#include "platform/view/HtmlViewerAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

// The absolute folder with a trailing slash, used as the base for relative links; "docs/page.htm"
// gives the absolute path of "docs" followed by "/".
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath() + u'/';
}

// Files the view shows itself when a link leads to them; the desktop opens the rest.
bool isPage(const QString& path) {
    // The suffix is compared in lower case, so "Index.HTML" matches; a file with no suffix never
    // does.
    static const QStringList pages{QStringLiteral("htm"),   QStringLiteral("html"),
                                   QStringLiteral("shtml"), QStringLiteral("xhtml"),
                                   QStringLiteral("php"),   QStringLiteral("php3"),
                                   QStringLiteral("php4"),  QStringLiteral("phtml"),
                                   QStringLiteral("asp"),   QStringLiteral("txt")};
    return pages.contains(QFileInfo(path).suffix().toLower());
}

// Only these schemes go to the URL opener; anything else is treated as a local path or fragment by
// followLink.
bool isWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"ftp" || scheme == u"mailto" ||
           scheme == u"news";
}

// The size is shown in MB with one decimal, and the limit in whole MB through integer division:
// 5,242,880 bytes reads "5.0 MB".
QString tooLarge(qint64 bytes) {
    return QCoreApplication::translate(
               "THTMLViewer", "This page is too large to be shown here (%1 MB; up to %2 MB).")
        .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
        .arg(THTMLViewer::kMaxShownBytes / (1024 * 1024));
}

// A page file, read as every file the view reads: only a regular file, never blocking, and no
// more of it than the view would show.
IoResult readShownPage(const QString& path, LoadedText& out) {
    // The read stops at the size limit. When it fails for a regular file larger than the limit,
    // the size message replaces the read's own failure; any other failure is returned as it is.
    QByteArray bytes;
    if (const IoResult read = readFileBytes(path, bytes, nullptr, THTMLViewer::kMaxShownBytes);
        !read) {
        const QFileInfo info(path);
        if (info.isFile() && info.size() > THTMLViewer::kMaxShownBytes)
            return IoResult::Failure(tooLarge(info.size()));
        return read;
    }
    // The decoded text's UTF-8 with CR LF line breaks is what loadFile hands to showPage.
    out = decodeText(bytes);
    return {};
}

// Where a large page's beginning ends: before a tag, so that no tag or character is cut. Zero
// when the page is small enough to build at once.
qsizetype beginningOf(const QByteArray& source, qsizetype bytes) {
    // Only a page more than twice `bytes` long is split. With bytes = 100, a 200-byte page gives
    // 0. In a 500-byte page, a "<" at offset 80 gives 80, but one at 30 gives 0 (not above 50), so
    // a beginning is never shorter than half of `bytes`. No "<" at all gives -1, and so 0.
    if (source.size() <= 2 * bytes)
        return 0;
    const qsizetype cut = source.lastIndexOf('<', bytes);
    return cut > bytes / 2 ? cut : 0;
}

} // namespace

// State shared by the load path, the painting and the mouse and key handlers.
struct THTMLViewer::Impl {
    std::shared_ptr<HtmlPage> page;
    HtmlHistoryEntry current;      // the page shown
    HtmlHistoryEntry loading;      // the page being built
    // Raised by every loadFile, showPage and showMessage; results carry the number of the load
    // that started them.
    int generation = 0;            // of the latest load
    int shownGeneration = 0;       // of the page shown
    bool showingBeginning = false; // of a large page, whose whole is still being built
    // Set when a load comes from a followed link or a history move; finishLoad records the title
    // and emits HistoryChange.
    bool historyChangePending = false;
    // The fragment of a followed link, scrolled to once the target page is shown.
    QString pendingFragment;
    HtmlHistory history;
    // Rendered positions; selLength is negative when the selection runs backwards, and the caret
    // is at selStart.
    int selStart = 0, selLength = 0;
    bool selecting = false;
    // The page being built takes the place of the one shown without moving the reader.
    bool keepScroll = false;
    QPoint pressPos;
    // Where and when the last double click was, for a third click.
    QPoint doubleClickPos;
    QElapsedTimer sinceDoubleClick;
    QString message; // why nothing is shown
    // Computed on first use, and reset whenever the page or its layout changes.
    mutable std::optional<std::vector<int>> lineStarts;
    QTimer relayout; // of the page shown, when asked for
    std::function<void(const QUrl&)> openUrl = [](const QUrl& url) {
        QDesktopServices::openUrl(url);
    };
    HtmlPageBuilder builder; // last: its thread stops before the rest goes
};

// The relayout timer is single-shot at 40 ms, so every resize restarts it and only the last one
// lays the page out.
THTMLViewer::THTMLViewer(QWidget* parent)
    : QAbstractScrollArea(parent), d(std::make_unique<Impl>()) {
    HtmlViewerAccessible::install();
    d->relayout.setSingleShot(true);
    d->relayout.setInterval(40);
    connect(&d->relayout, &QTimer::timeout, this, &THTMLViewer::relayout);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed must reach mouseMoveEvent for hover effects and the link
    // cursor.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    // A scroll bar that came and went with the page's height would change the width and lay a
    // large page out again on the GUI thread.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

THTMLViewer::~THTMLViewer() = default;

void THTMLViewer::SetUrlOpener(std::function<void(const QUrl&)> opener) {
    d->openUrl = std::move(opener);
}

QString THTMLViewer::DocumentTitle() const {
    return d->page ? d->page->title() : QString();
}

// A message is only reported while no page is shown.
QString THTMLViewer::MessageText() const {
    return d->page ? QString() : d->message;
}

void THTMLViewer::LoadFromFile(const QString& path) {
    d->history.leftHistory();
    // Unlike followLink, this sets no pending history change and no fragment.
    loadFile(QFileInfo(path).absoluteFilePath());
}

void THTMLViewer::LoadStrings(const QStringList& lines, const QString& base) {
    d->history.leftHistory();
    HtmlHistoryEntry entry;
    // An empty base stays empty; "C:/docs" becomes "C:/docs/". The name is the base, and the path
    // stays empty, so a history move back to this entry rebuilds it from its source rather than
    // reading a file.
    entry.base = base.isEmpty() || base.endsWith(u'/') ? base : base + u'/';
    entry.name = entry.base;
    // Lines are joined with CR LF, the line break the text map's source offsets count in.
    entry.source = lines.join(QStringLiteral("\r\n")).toUtf8();
    showPage(std::move(entry));
}

void THTMLViewer::Rebuild(const QByteArray& source) {
    // Keeps the current entry's name, path and base, and changes only the source; the scroll
    // position is kept.
    HtmlHistoryEntry entry = d->current;
    entry.source = source;
    showPage(std::move(entry), true);
}

void THTMLViewer::loadFile(const QString& path) {
    // Read and decoded on the builder's thread: a large file would hold up typing in the editor.
    const int generation = ++d->generation;
    // The first closure runs on the builder's thread; the closure it returns posts the result back
    // to this object as a queued call, where the generation is checked.
    d->builder.request([this, generation, path]() -> HtmlPageBuilder::Reply {
        auto loaded = std::make_shared<LoadedText>();
        const IoResult read = readShownPage(path, *loaded);
        return [this, generation, path, read, loaded] {
            QMetaObject::invokeMethod(
                this,
                [this, generation, path, read, loaded] {
                    if (generation != d->generation)
                        return; // a newer load superseded it
                    HtmlHistoryEntry entry;
                    entry.name = entry.path = path;
                    entry.base = folderOf(path);
                    // A failed read still shows an entry with the path, with the reason in place
                    // of the page.
                    if (!read) {
                        showMessage(std::move(entry), read.message());
                        return;
                    }
                    entry.source = std::move(loaded->utf8Crlf);
                    showPage(std::move(entry));
                },
                Qt::QueuedConnection);
        };
    });
}

// Nothing to build: the reason is shown in place of the page.
void THTMLViewer::showMessage(HtmlHistoryEntry entry, const QString& message) {
    // The message takes a new generation and marks it shown, so any build still running is
    // discarded when pageBuilt receives it.
    d->shownGeneration = ++d->generation;
    d->showingBeginning = false;
    d->builder.dispose(std::move(d->page));
    d->page.reset();
    d->current = std::move(entry);
    d->message = message;
    finishLoad();
}

void THTMLViewer::showPage(HtmlHistoryEntry entry, bool keepScroll) {
    d->keepScroll = keepScroll;
    // A page costs the layout engine about 80 bytes of memory and 1.6 ms per byte of markup:
    // beyond a few megabytes it would take the machine's memory and minutes of work.
    if (entry.source.size() > kMaxShownBytes) {
        const QString why = tooLarge(entry.source.size());
        // The source is dropped from the entry so the refused markup is not kept.
        entry.source.clear();
        showMessage(std::move(entry), why);
        return;
    }
    const int generation = ++d->generation;
    d->loading = std::move(entry);
    // Makes, for the beginning (false) or the whole page (true), a callback that posts the built
    // page to pageBuilt with this load's generation.
    const auto deliver = [this, generation](bool whole) {
        return [this, generation, whole](std::shared_ptr<HtmlPage> page) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, whole, page]() mutable {
                    pageBuilt(generation, std::move(page), whole);
                },
                Qt::QueuedConnection);
        };
    };
    // The size at request time; adoptPage lays the page out again at the viewport's size when it
    // arrives.
    const int width = viewport()->width(), height = viewport()->height();
    std::vector<HtmlPageBuilder::Job> jobs;
    // A page shown again where the reader is keeps the old one in sight until the new one is
    // whole: the new one's beginning would move the reader to it.
    if (const qsizetype cut = beginningOf(d->loading.source, kFirstScreensBytes);
        cut > 0 && !keepScroll)
        jobs.push_back(
            {d->loading.source.left(cut), d->loading.base, width, height, deliver(false), {}});
    // The whole page is always requested, after the beginning when one was cut.
    jobs.push_back({d->loading.source, d->loading.base, width, height, deliver(true), {}});
    d->builder.request(std::move(jobs));
}

// Dropped here: results of a superseded load, a beginning arriving after the whole page is already
// shown, and a beginning that failed to build, since the whole page's job reports the failure.
void THTMLViewer::pageBuilt(int generation, std::shared_ptr<HtmlPage> page, bool whole) {
    if (generation != d->generation || (!whole && d->shownGeneration == generation) ||
        (!whole && !page->document)) {
        d->builder.dispose(std::move(page)); // superseded, or the whole page will say why
        return;
    }
    if (!page->document) {
        // Not built (beyond the engine's limits, or the build failed): the view says why.
        const QString why = page->refusal;
        d->builder.dispose(std::move(page));
        HtmlHistoryEntry entry = std::move(d->loading);
        // A file's source is cleared because loadFile can read it again; a source given as strings
        // is kept with the entry.
        if (!entry.path.isEmpty())
            entry.source.clear();
        showMessage(std::move(entry), why);
        return;
    }
    // The whole page takes the place of its beginning where the reader left it.
    const bool replacesBeginning = d->shownGeneration == generation && d->showingBeginning;
    // Marks this load as shown; showingBeginning stays true until the whole page arrives, which
    // keeps LoadPending true.
    d->shownGeneration = generation;
    d->showingBeginning = !whole;
    adoptPage(std::move(page));
    d->message.clear();
    if (!whole) {
        // Shown and usable, but the load is not finished: no history change, no Loaded.
        d->current = d->loading;
        d->current.title = d->page->title();
        showCurrent(d->keepScroll);
        return;
    }
    d->current = std::move(d->loading);
    d->current.title = d->page->title();
    // The whole page keeps the reader's place when it replaces its beginning or the load asked for
    // it; the exchange clears the request for the next load.
    finishLoad(replacesBeginning || std::exchange(d->keepScroll, false));
}

void THTMLViewer::adoptPage(std::shared_ptr<HtmlPage> page) {
    // The previous page goes to the builder to be disposed of before the new one takes its place.
    d->builder.dispose(std::move(d->page));
    d->page = std::move(page);
    d->page->path = d->loading.path;
    d->page->container->onAnchor = [this](const QString& url) {
        // The engine is inside its own call; leave it before the page may be replaced.
        QTimer::singleShot(0, this, [this, url] { followLink(url); });
    };
    // Laid out at the current viewport size, which may differ from the size the build was
    // requested with.
    d->page->layout(viewport()->width(), viewport()->height());
}

void THTMLViewer::showCurrent(bool keepScroll) {
    // The cached line starts and the selection are positions in the previous page's map and mean
    // nothing in the new one.
    d->lineStarts.reset();
    clearSelection();
    // Ranges are set first, so a kept scroll value is clamped to the new page's height.
    updateScrollBars();
    if (!keepScroll) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
    viewport()->update();
    HtmlViewerAccessible::pageChanged(this);
}

void THTMLViewer::finishLoad(bool keepScroll) {
    showCurrent(keepScroll);
    // After showCurrent, which may reset the scroll to the top, so the fragment's position is not
    // overwritten.
    if (!d->pendingFragment.isEmpty())
        scrollToFragment(std::exchange(d->pendingFragment, QString()));
    if (d->historyChangePending) {
        d->historyChangePending = false;
        d->history.setCurrentTitle(d->current.title);
        emit HistoryChange();
    }
    emit Loaded();
}

void THTMLViewer::clearSelection() {
    d->selStart = 0;
    d->selLength = 0;
    d->selecting = false;
}

// "#top" has no part besides the fragment and only scrolls; "next.htm#sec" is resolved against the
// current base, recorded in the history, loaded, and then scrolled to "sec". Web links go to the
// URL opener.
void THTMLViewer::followLink(const QString& link) {
    const QUrl url(link.trimmed());
    if (isWebLink(url)) {
        d->openUrl(url);
        return;
    }
    const QString fragment = url.fragment();
    QUrl withoutFragment = url;
    withoutFragment.setFragment(QString());
    if (withoutFragment.isEmpty()) {
        scrollToFragment(fragment);
        return;
    }
    const QString path = htmlLocalPath(withoutFragment.toString(), d->current.base);
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile() || !isPage(path)) {
        // Nothing of ours can show it (a folder, a picture, a document): the desktop may.
        if (QFileInfo::exists(path))
            d->openUrl(QUrl::fromLocalFile(path));
        return;
    }
    // The history is told about the move before the load starts, and pendingFragment is applied by
    // finishLoad once the page is shown.
    d->history.follow(d->current, path);
    d->pendingFragment = fragment;
    d->historyChangePending = true;
    loadFile(path);
}

// A depth-first walk with an explicit stack. Children are pushed in reverse so the first child is
// popped first, so the first element in document order whose id or name matches wins.
void THTMLViewer::scrollToFragment(const QString& name) {
    if (!d->page || name.isEmpty())
        return;
    const std::string key = name.toStdString();
    std::vector<litehtml::element*> stack{d->page->document->root().get()};
    while (!stack.empty()) {
        litehtml::element* el = stack.back();
        stack.pop_back();
        const char* id = el->get_attr("id");
        const char* anchorName = el->get_attr("name");
        if ((id && key == id) || (anchorName && key == anchorName)) {
            SetScrollPos(el->get_placement().y);
            return;
        }
        for (size_t i = el->get_children_count(); i-- > 0;)
            stack.push_back(el->get_child(int(i)).get());
    }
}

void THTMLViewer::ClearHistory() {
    d->history.clear();
    emit HistoryChange();
}

int THTMLViewer::HistoryMaxCount() const {
    return d->history.maxCount();
}

void THTMLViewer::SetHistoryMaxCount(int count) {
    if (d->history.setMaxCount(count))
        emit HistoryChange();
}

QStringList THTMLViewer::History() const {
    return d->history.names();
}

QStringList THTMLViewer::TitleHistory() const {
    return d->history.titles();
}

int THTMLViewer::HistoryIndex() const {
    return d->history.index();
}

void THTMLViewer::SetHistoryIndex(int index) {
    // When moveTo gives no entry, nothing loads and no history change is pending.
    std::optional<HtmlHistoryEntry> entry = d->history.moveTo(index);
    if (!entry)
        return;
    d->historyChangePending = true;
    // Entries with a file path are read again; others are rebuilt from their stored source.
    if (!entry->path.isEmpty())
        loadFile(entry->path);
    else
        showPage(std::move(*entry));
}

int THTMLViewer::FindDisplayPos(int sourcePos, bool prev) const {
    return d->page ? d->page->map.displayOf(sourcePos, prev) : -1;
}

int THTMLViewer::FindSourcePos(int displayPos) const {
    return d->page ? d->page->map.sourceOf(displayPos) : -1;
}

// Document pixels of the character's top left; x and y are left untouched when false is returned.
bool THTMLViewer::DisplayPosToXy(int displayPos, int& x, int& y) const {
    QRect r;
    if (!d->page || !d->page->map.charRect(displayPos, r))
        return false;
    x = r.left();
    y = r.top();
    return true;
}

int THTMLViewer::GetScrollPos() const {
    return verticalScrollBar()->value();
}

void THTMLViewer::SetScrollPos(int pos) {
    verticalScrollBar()->setValue(pos);
}

int THTMLViewer::SelStart() const {
    return d->selStart;
}

int THTMLViewer::SelLength() const {
    return d->selLength;
}

// Clamped to 0..length and collapsed: with a length of 50, position 80 gives a caret at 50.
void THTMLViewer::SetSelStart(int pos) {
    const int length = d->page ? d->page->map.length() : 0;
    d->selStart = std::clamp(pos, 0, length);
    d->selLength = 0;
    viewport()->update();
    HtmlViewerAccessible::selectionChanged(this);
}

void THTMLViewer::SetSelLength(int length) {
    const int total = d->page ? d->page->map.length() : 0;
    // The end is clamped, not the length. With selStart 10 and total 50, a length of 100 gives 40,
    // and a length of -30 gives -10.
    d->selLength = std::clamp(d->selStart + length, 0, total) - d->selStart;
    viewport()->update();
    HtmlViewerAccessible::selectionChanged(this);
}

int THTMLViewer::CaretPos() const {
    return d->selStart;
}

QString THTMLViewer::DocumentText() const {
    return d->page ? d->page->map.text() : QString();
}

QString THTMLViewer::SelText() const {
    if (!d->page)
        return {};
    // The selection may run backwards; copyText takes its ends in order.
    const int a = d->selStart, b = d->selStart + d->selLength;
    return d->page->map.copyText(std::min(a, b), std::max(a, b));
}

void THTMLViewer::CopyToClipboard() const {
    const QString text = SelText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

bool THTMLViewer::LoadPending() const {
    // Pending while the latest load isn't shown, only a large page's beginning is shown, or a
    // relayout waits on its timer.
    return d->shownGeneration != d->generation || d->showingBeginning || d->relayout.isActive();
}

QRect THTMLViewer::CharacterRect(int displayPos) const {
    QRect r;
    if (!d->page || !d->page->map.charRect(displayPos, r))
        return {};
    // Converted from document to viewport pixels by subtracting the scroll offset.
    return r.translated(-documentPoint(QPoint()));
}

int THTMLViewer::DisplayPosAt(const QPoint& viewportPoint) const {
    return d->page ? d->page->map.hitTest(documentPoint(viewportPoint)) : 0;
}

// The returned reference stays valid until showCurrent or relayout resets the cache.
const std::vector<int>& THTMLViewer::LineStarts() const {
    if (!d->lineStarts)
        d->lineStarts = d->page ? d->page->map.lineStarts() : std::vector<int>();
    return *d->lineStarts;
}

void THTMLViewer::ScrollToDisplayPos(int displayPos) {
    int x, y;
    if (!DisplayPosToXy(displayPos, x, y))
        return;
    const int top = GetScrollPos(), h = viewport()->height();
    // Scrolls only when the character is above the view or within 20 px of its bottom, and then
    // centres it: with top 1000 and height 400, y = 1390 passes 1380 and scrolls to 1190.
    if (y < top || y > top + h - 20)
        SetScrollPos(y - h / 2);
}

QPoint THTMLViewer::documentPoint(QPoint viewportPoint) const {
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The scroll range is the page size minus the view: a 3000 px page in an 800 px view scrolls over
// 0..2200, and a shorter page over 0..0.
void THTMLViewer::updateScrollBars() {
    const QSize view = viewport()->size();
    const int w = d->page ? d->page->width() : 0;
    const int h = d->page ? d->page->height() : 0;
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, h - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, w - view.width()));
}

void THTMLViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A dragged splitter resizes many times a second: lay out once the size has settled, as a
    // large page takes a while (it shows its last layout meanwhile).
    d->relayout.start();
}

void THTMLViewer::relayout() {
    // A new layout moves every line, so the cached line starts are dropped.
    if (d->page) {
        d->page->layout(viewport()->width(), viewport()->height());
        d->lineStarts.reset();
    }
    updateScrollBars();
    viewport()->update();
}

void THTMLViewer::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    // Without a page, the message is drawn wrapped, 8 px inside the viewport.
    p.fillRect(event->rect(), Qt::white);
    if (!d->page) {
        if (!d->message.isEmpty())
            p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, d->message);
        return;
    }
    // The painter is moved by the scroll offset so the page and the selection draw in document
    // pixels; the exposed rectangle is moved the same way.
    const QPoint offset = documentPoint(QPoint());
    p.translate(-offset);
    const QRect exposed = event->rect().translated(offset);
    d->page->draw(p, exposed);
    paintSelection(p, exposed);
}

void THTMLViewer::paintSelection(QPainter& p, const QRect& exposed) {
    const HtmlTextMap& map = d->page->map;
    // The ends of the selection in order, whichever way it runs.
    const int lo = std::min(d->selStart, d->selStart + d->selLength);
    const int hi = std::max(d->selStart, d->selStart + d->selLength);
    if (lo < hi) {
        QColor highlight = palette().color(QPalette::Highlight);
        // Partly transparent, so the text under the highlight stays readable.
        highlight.setAlpha(110);
        // Starts at the run holding lo (run 0 when none does) and stops at the first run starting
        // at or after hi. Runs outside the exposed area are skipped unless they have no width.
        for (int r = std::max(0, map.runAt(lo)); r >= 0 && r < int(map.runs().size()); ++r) {
            const HtmlTextMap::Run& run = map.runs()[size_t(r)];
            if (run.displayStart >= hi)
                break;
            if (!run.rect.intersects(exposed) && run.rect.width() > 0)
                continue;
            const int x0 = map.xInRun(run, lo - run.displayStart);
            const int x1 = map.xInRun(run, hi - run.displayStart);
            p.fillRect(QRect(x0, run.rect.top(), x1 - x0, run.rect.height()), highlight);
        }
    } else if (hasFocus()) {
        QRect caret;
        const int r = map.runAt(d->selStart);
        if (r >= 0) {
            const HtmlTextMap::Run& run = map.runs()[size_t(r)];
            caret = QRect(map.xInRun(run, d->selStart - run.displayStart), run.rect.top(), 1,
                          run.rect.height());
        } else if (!map.runs().empty()) {
            const HtmlTextMap::Run& run = map.runs().back();
            caret = QRect(run.rect.right() + 1, run.rect.top(), 1, run.rect.height());
        }
        if (caret.isValid())
            p.fillRect(caret, palette().color(QPalette::Text));
    }
}

void THTMLViewer::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (!d->page || event->button() != Qt::LeftButton)
        return;
    const QPoint pt = documentPoint(event->position().toPoint());
    d->pressPos = event->position().toPoint();
    const int pos = d->page->map.hitTest(pt);
    // A press soon after a double click and near it is a third click, which selects the whole
    // block.
    if (d->sinceDoubleClick.isValid() &&
        d->sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (d->pressPos - d->doubleClickPos).manhattanLength() < QApplication::startDragDistance()) {
        d->sinceDoubleClick.invalidate();
        selectRange(d->page->map.blockAt(pos));
        return;
    }
    // Shift moves the loose end from the unchanged start; any other press places the caret.
    if (event->modifiers() & Qt::ShiftModifier) {
        d->selLength = pos - d->selStart;
    } else {
        d->selStart = pos;
        d->selLength = 0;
    }
    d->selecting = true;
    litehtml::position::vector redraw;
    // The engine gets the press too, in document and viewport coordinates, so a release there can
    // follow a link.
    d->page->document->on_lbutton_down(pt.x(), pt.y(), event->position().toPoint().x(),
                                       event->position().toPoint().y(), redraw);
    viewport()->update();
}

void THTMLViewer::mouseMoveEvent(QMouseEvent* event) {
    if (!d->page)
        return;
    const QPoint vp = event->position().toPoint();
    if (d->selecting && (event->buttons() & Qt::LeftButton)) {
        // Dragging past an edge scrolls, so a selection can run beyond the shown part.
        if (vp.y() < 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + vp.y());
        else if (vp.y() > viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + vp.y() -
                                          viewport()->height());
        const int pos = d->page->map.hitTest(documentPoint(vp));
        if (pos - d->selStart != d->selLength) {
            d->selLength = pos - d->selStart;
            viewport()->update();
        }
        return;
    }
    const QPoint pt = documentPoint(vp);
    litehtml::position::vector redraw;
    // Without a drag, the pointer goes to the engine for hover effects, and the cursor follows the
    // engine's cursor name.
    if (d->page->document->on_mouse_over(pt.x(), pt.y(), vp.x(), vp.y(), redraw))
        viewport()->update();
    viewport()->setCursor(d->page->container->cursor == u"pointer" ? Qt::PointingHandCursor
                                                                   : Qt::IBeamCursor);
}

void THTMLViewer::mouseReleaseEvent(QMouseEvent* event) {
    if (d->page && event->button() == Qt::LeftButton && d->selecting) {
        d->selecting = false;
        const QPoint vp = event->position().toPoint();
        const QPoint pt = documentPoint(vp);
        HtmlViewerAccessible::selectionChanged(this);
        litehtml::position::vector redraw;
        // A click (not a drag) on a link follows it.
        const bool click = (vp - d->pressPos).manhattanLength() < QApplication::startDragDistance();
        if (click)
            d->page->document->on_lbutton_up(pt.x(), pt.y(), vp.x(), vp.y(), redraw);
        else
            d->page->document->on_mouse_leave(redraw);
        viewport()->update();
    }
    // Emitted for every button, with or without a page.
    emit MouseUp(event->button());
}

void THTMLViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!d->page || event->button() != Qt::LeftButton)
        return;
    // Recorded so the next press can tell whether it is a third click.
    d->doubleClickPos = event->position().toPoint();
    d->sinceDoubleClick.start();
    selectRange(d->page->map.wordAt(d->page->map.hitTest(documentPoint(d->doubleClickPos))));
}

void THTMLViewer::selectRange(std::pair<int, int> range) {
    // Ends any drag, so later mouse moves leave the selection alone.
    d->selecting = false;
    d->selStart = range.first;
    d->selLength = range.second - range.first;
    HtmlViewerAccessible::selectionChanged(this);
    viewport()->update();
}

void THTMLViewer::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        CopyToClipboard();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectRange({0, d->page ? d->page->map.length() : 0});
        emit SelectionKeyed();
        return;
    }
    // Shift with the arrows, Home and End moves the selection's loose end, as in the editor.
    if (d->page && (event->modifiers() & Qt::ShiftModifier)) {
        // The loose end is the one away from selStart. With selStart 10 and selLength 3,
        // Shift+Left moves it to 12, and SetSelLength clamps it to the page.
        const int end = d->selStart + d->selLength;
        std::optional<int> to;
        if (event->key() == Qt::Key_Left)
            to = end - 1;
        else if (event->key() == Qt::Key_Right)
            to = end + 1;
        else if (event->key() == Qt::Key_Home)
            to = 0;
        else if (event->key() == Qt::Key_End)
            to = d->page->map.length();
        if (to) {
            SetSelLength(*to - d->selStart);
            ScrollToDisplayPos(d->selStart + d->selLength);
            emit SelectionKeyed();
            return;
        }
    }
    // Ctrl+Home and Ctrl+End only scroll; the selection stays where it is.
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::ControlModifier) {
        verticalScrollBar()->setValue(0);
        return;
    }
    if (event->key() == Qt::Key_End && event->modifiers() == Qt::ControlModifier) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    // Other keys, the plain arrows and page keys among them, scroll through the base class.
    QAbstractScrollArea::keyPressEvent(event);
}

void THTMLViewer::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // A repaint shows or hides the caret, which is drawn only with focus.
    viewport()->update();
}

void THTMLViewer::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
