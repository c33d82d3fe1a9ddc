#include "PageGenerator.h"

#include "platform/core/TextFile.h"
#include "platform/editor/PlusMemo.h"
#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlPage.h"
#include "platform/view/HtmlPageBuilder.h"
#include "platform/view/HtmlPageLimits.h"
#include "platform/view/HtmlViewer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>

#include <pthread.h>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr qint64 KiB = 1024;

// The pages are written once per run.
QString benchPage(qint64 kibibytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page%1.html").arg(kibibytes));
    if (!QFile::exists(path) && !writeBenchPage(path, kibibytes * KiB))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray pageSource(qint64 kibibytes) {
    LoadedText text;
    if (!loadTextFile(benchPage(kibibytes), text))
        qFatal("cannot read the page");
    return text.utf8Crlf;
}

// Parse, style, layout and the source map of a page, on the calling thread.
void BM_BuildPage(benchmark::State& state) {
    const QByteArray source = pageSource(state.range(0));
    for (auto _ : state) {
        auto page = buildHtmlPage(source, QStringLiteral("/tmp/"), 1000, 700);
        benchmark::DoNotOptimize(page->height());
        // The view frees a page on the builder's thread once another is shown.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 KiB").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_BuildPage)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// Until the view's latest load is shown whole: woken by Loaded, not by polling.
void waitShown(THTMLViewer& view) {
    while (view.LoadPending()) {
        QEventLoop loop;
        QObject::connect(&view, &THTMLViewer::Loaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(50, &loop, &QEventLoop::quit); // a layout for a new size
        loop.exec();
    }
}

// From LoadFromFile until the view has the whole page laid out and shown; first_shown_ms is
// until it shows something (the beginning of a large page).
void BM_ViewerShowsPage(benchmark::State& state) {
    const QString path = benchPage(state.range(0));
    THTMLViewer view;
    view.resize(1000, 700);
    view.show();
    double firstShown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.LoadStrings({}, QStringLiteral("/tmp/"));
        waitShown(view);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        view.LoadFromFile(path);
        if (!QTest::qWaitFor([&] { return !view.DocumentText().isEmpty(); }, 60000))
            state.SkipWithError("nothing was shown");
        firstShown += double(clock.nsecsElapsed()) / 1e6;
        waitShown(view);
    }
    state.counters["first_shown_ms"] = firstShown / double(state.iterations());
}
BENCHMARK(BM_ViewerShowsPage)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// A live refresh: the editor's text, changed by a keystroke, rebuilt in the shown view (after the
// typing pause, which is not counted) until the view shows it whole. max_stall_ms is the longest
// the GUI thread went without serving its event loop meanwhile: a keystroke waits that long.
void BM_LiveRefresh(benchmark::State& state) {
    QByteArray source = pageSource(state.range(0));
    THTMLViewer view;
    view.resize(1000, 700);
    view.show();
    view.Rebuild(source);
    waitShown(view);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    const qsizetype at = source.indexOf("running text");
    int typed = 0;
    for (auto _ : state) {
        source.insert(at, "x");
        ++typed;
        sinceTick.start();
        ticker.start();
        view.Rebuild(source);
        waitShown(view);
        ticker.stop();
    }
    state.counters["max_stall_ms"] = double(longest) / 1e6;
    state.SetLabel(QStringLiteral("%1 KiB, %2 keys").arg(state.range(0)).arg(typed).toStdString());
}
BENCHMARK(BM_LiveRefresh)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Relaying out a built page for a new width (a resized pane).
void BM_Relayout(benchmark::State& state) {
    auto page = buildHtmlPage(pageSource(state.range(0)), QStringLiteral("/tmp/"), 1000, 700);
    int width = 1000;
    for (auto _ : state) {
        width = width == 1000 ? 900 : 1000;
        page->layout(width, 700);
    }
}
BENCHMARK(BM_Relayout)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

struct MappedPage {
    std::unique_ptr<HtmlPage> page;
    std::vector<int> sources, displays;
};

MappedPage& mappedPage() {
    static MappedPage mapped = [] {
        MappedPage m;
        const QByteArray source = pageSource(1024);
        m.page = buildHtmlPage(source, QStringLiteral("/tmp/"), 1000, 700);
        std::mt19937 random(7);
        for (int i = 0; i < 4096; ++i) {
            m.sources.push_back(int(random() % unsigned(source.size())));
            m.displays.push_back(int(random() % unsigned(m.page->map.length())));
        }
        return m;
    }();
    return mapped;
}

void BM_FindDisplayPos(benchmark::State& state) {
    MappedPage& m = mappedPage();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.page->map.displayOf(m.sources[i++ % m.sources.size()], false));
}
BENCHMARK(BM_FindDisplayPos)->Unit(benchmark::kMicrosecond);

void BM_FindSourcePos(benchmark::State& state) {
    MappedPage& m = mappedPage();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.page->map.sourceOf(m.displays[i++ % m.displays.size()]));
}
BENCHMARK(BM_FindSourcePos)->Unit(benchmark::kMicrosecond);

void BM_DisplayPosToXy(benchmark::State& state) {
    MappedPage& m = mappedPage();
    size_t i = 0;
    QRect r;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.page->map.charRect(m.displays[i++ % m.displays.size()], r));
}
BENCHMARK(BM_DisplayPosToXy)->Unit(benchmark::kMicrosecond);

// A mouse position to a rendered position (every move while selecting).
void BM_HitTest(benchmark::State& state) {
    MappedPage& m = mappedPage();
    std::mt19937 random(3);
    const int h = m.page->height();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            m.page->map.hitTest(QPoint(int(random() % 1000u), int(random() % unsigned(h)))));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// The processor time this thread has used, in milliseconds: on a shared machine the wall clock
// also counts other programs.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Typing in the editor while the view builds a 1 MiB page again and again (argument 0), or, with
// live refresh (1), rebuilds the editor's own 100 KiB page from its text each time the last build
// is shown: each step is one turn of the event loop (which may show a page that has been built)
// and a key with its repaint.
void BM_KeystrokeWhileRendering(benchmark::State& state) {
    const bool live = state.range(0) != 0;
    QWidget window;
    auto* memo = new TPlusMemo(&window);
    auto* view = new THTMLViewer(&window);
    memo->setGeometry(0, 0, 1000, 400);
    view->setGeometry(0, 400, 1000, 400);
    window.resize(1000, 800);
    window.show();
    memo->Lines.SetText(QString::fromUtf8(pageSource(100)));
    memo->setFocus();
    const QString path = benchPage(1024);
    int shown = 0;
    const auto buildAgain = [&] {
        if (live)
            view->Rebuild(memo->Lines.Text().toUtf8());
        else
            view->LoadFromFile(path);
    };
    QObject::connect(view, &THTMLViewer::Loaded, view, [&] {
        ++shown;
        buildAgain();
    });
    buildAgain();
    double slowest = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        QTest::keyClick(memo->viewport(), Qt::Key_X);
        memo->viewport()->repaint();
        slowest = std::max(slowest, threadMilliseconds() - start);
    }
    state.counters["slowest_cpu_ms"] = slowest;
    state.counters["pages_shown"] = shown;
    QObject::disconnect(view, nullptr, nullptr, nullptr);
}
BENCHMARK(BM_KeystrokeWhileRendering)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(6000);

// Closing a view (its window) while it builds a 1 MiB page: close_ms is how long the view takes to
// go, thread_end_ms how long until its builder thread has ended (abandoned at its next phase, or
// left behind to end by itself). The build is closed in the engine's element creation and
// styling (`Create`), the longest phase, after a delay of state.range(0) ms.
void BM_CloseWhileBuilding(benchmark::State& state) {
    const QString path = benchPage(1024);
    std::atomic<bool> creating{false};
    HtmlBuildGuard::setPhaseObserver([&](HtmlBuildPhase phase, HtmlBuildGuard&) {
        if (phase == HtmlBuildPhase::Create)
            creating = true;
    });
    double slowestClose = 0, slowestEnd = 0;
    for (auto _ : state) {
        creating = false;
        auto* view = new THTMLViewer;
        view->resize(1000, 700);
        view->LoadFromFile(path);
        if (!QTest::qWaitFor([&] { return creating.load(); }, 60000))
            state.SkipWithError("the build did not start");
        QTest::qWait(int(state.range(0)));
        QElapsedTimer clock;
        clock.start();
        delete view;
        const double closed = double(clock.nsecsElapsed()) / 1e6;
        if (!QTest::qWaitFor([] { return HtmlPageBuilder::threadsLeftRunning() == 0; }, 60000))
            state.SkipWithError("the builder thread did not end");
        slowestClose = std::max(slowestClose, closed);
        slowestEnd = std::max(slowestEnd, double(clock.nsecsElapsed()) / 1e6);
    }
    HtmlBuildGuard::setPhaseObserver(nullptr);
    state.counters["close_ms"] = slowestClose;
    state.counters["thread_end_ms"] = slowestEnd;
}
BENCHMARK(BM_CloseWhileBuilding)
    ->Arg(0)
    ->Arg(300)
    ->Arg(700)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The stack the engine takes on the deepest pages the view builds: a build, a layout at another
// width, drawing, hit tests and freeing the page, run on a thread whose stack is painted first.
// stack_kb is the most used; overflow_depth is the nesting at which the builder's stack would
// run out at the bytes per level measured.
struct StackRun {
    std::function<void()> work;
    size_t used = 0;
};

void* runOnPaintedStack(void* arg) {
    static_cast<StackRun*>(arg)->work();
    return nullptr;
}

size_t stackUsed(std::function<void()> work) {
    constexpr size_t kBytes = size_t(64) << 20;
    auto* stack = static_cast<unsigned char*>(std::aligned_alloc(4096, kBytes));
    std::memset(stack, 0xA5, kBytes);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, kBytes);
    StackRun run{std::move(work)};
    pthread_t thread;
    pthread_create(&thread, &attributes, runOnPaintedStack, &run);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    size_t untouched = 0;
    while (untouched < kBytes && stack[untouched] == 0xA5)
        ++untouched;
    std::free(stack);
    return kBytes - untouched;
}

void BM_DeepestPageStack(benchmark::State& state) {
    struct Nest {
        const char* name;
        const char* open;
        int levelsEach; // elements each opening adds to the parser's tree
        int times;
    };
    const int levels = HtmlPageLimits::kDepth - 3; // below html and body, above the b
    const Nest nests[] = {
        {"div", "<div>", 1, levels},
        {"span", "<span>", 1, levels},
        {"list", "<ul><li>", 2, levels / 2},
        {"float", "<div style=\"float:left\">", 1, levels},
        {"inline-block", "<span style=\"display:inline-block\">", 1, levels},
        {"absolute", "<div style=\"position:absolute\">", 1, levels},
        {"table", "<table><tr><td>", 4, 8}, // deeper tables take the engine exponential time
    };
    const Nest& nest = nests[state.range(0)];
    const QByteArray source = QByteArray(nest.open).repeated(nest.times) + "deep <b>words</b> here";
    size_t used = 0;
    for (auto _ : state) {
        used = stackUsed([&] {
            auto page = buildHtmlPage(source, QStringLiteral("/tmp/"), 800, 600);
            if (!page || !page->document)
                return;
            page->layout(500, 600);
            QImage image(800, 600, QImage::Format_RGB32);
            QPainter painter(&image);
            page->draw(painter, QRect(0, 0, 800, 600));
            benchmark::DoNotOptimize(page->map.hitTest(QPoint(5, 5)));
        });
    }
    const double perLevel = double(used) / double(nest.times * nest.levelsEach);
    state.SetLabel(nest.name);
    state.counters["stack_kb"] = double(used) / 1024;
    state.counters["bytes_per_level"] = perLevel;
    state.counters["overflow_depth"] = double(HtmlPageBuilder::kStackBytes) / perLevel;
}
BENCHMARK(BM_DeepestPageStack)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
