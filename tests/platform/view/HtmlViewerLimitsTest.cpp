/*
 * Tests how THTMLViewer and its build machinery handle pages they refuse or cannot finish:
 * structures too deep or too large, files that are not regular files, exceptions during a build,
 * time limits and abandoned builds. A refused page leaves DocumentText empty and puts the reason
 * in MessageText, and the next load must then work normally. PhaseObserver installs a process-wide
 * callback that HtmlBuildGuard calls at each build phase, which lets tests throw, stall, or watch
 * for abandonment. GumboTree and buildHtmlPage are also driven directly, with guards that carry a
 * time limit or an abandon flag.
 */
#include "platform/view/GumboTree.h"
#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlPage.h"
#include "platform/view/HtmlPageBuilder.h"
#include "platform/view/HtmlViewer.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QString repeated(const char* text, int times) {
    // repeated("<div>", 3) gives "<div><div><div>".
    return QString::fromLatin1(text).repeated(times);
}

// Each numbered: the parser keeps identical tags only three deep.
QString numbered(const char* pattern, int times) {
    // numbered("<b id=%1>", 2) gives "<b id=0><b id=1>".
    QString out;
    for (int i = 0; i < times; ++i)
        out += QString::fromLatin1(pattern).arg(i);
    return out;
}

// Sets an observer of every build's phases for the length of a test.
class PhaseObserver final {
public:
    // The observer is set through a static call, so only one is active at a time. Scoping this
    // object keeps it to one test, and the destructor clears it even when an ASSERT returns early.
    explicit PhaseObserver(std::function<void(HtmlBuildPhase, HtmlBuildGuard&)> observer) {
        HtmlBuildGuard::setPhaseObserver(std::move(observer));
    }
    ~PhaseObserver() { HtmlBuildGuard::setPhaseObserver(nullptr); }
};

class HtmlViewerLimits : public ::testing::Test {
protected:
    QTemporaryDir dir;
    THTMLViewer view;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        view.resize(600, 400);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QString& text) const {
        testsupport::writeBytes(path(name), text.toUtf8());
    }
    void makeFifo(const char* name) const {
        // mkfifo returns 0 on success. Opening a FIFO for reading blocks until a writer appears,
        // and none ever does here.
        ASSERT_EQ(mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    }
    // A load that never ends fails the test instead of hanging it.
    void showText(const QString& html) {
        QSignalSpy loaded(&view, &THTMLViewer::Loaded);
        view.LoadStrings({html}, dir.path() + u'/');
        // The count check covers a Loaded signal emitted before wait() began, for example during
        // LoadStrings itself.
        ASSERT_TRUE(loaded.wait(30000) || loaded.count() > 0) << "the page never loaded";
    }
};

struct LimitCase {
    const char* name;
    // The page is built by a function only when its case runs, so the very large strings are not
    // all held at once.
    QString (*page)();
    const char* says; // part of the message shown instead
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const LimitCase kLimitCases[] = {
    {"TwentyThousandNestedDivs", [] { return repeated("<div>", 20000) + QStringLiteral("deep"); },
     "too deeply nested"},
    {"NestedTables", [] { return repeated("<table><tr><td>", 200) + QStringLiteral("deep"); },
     "too deeply nested"},
    {"NestedInlineElements",
     [] { return numbered("<span title=%1>", 600) + QStringLiteral("deep"); }, "too deeply nested"},
    {"ElementsBeyondTheCount", [] { return repeated("<br>", 210000); }, "too many elements"},
    {"AttributesOnOneTag",
     [] { return QStringLiteral("<p") + numbered(" a%1=1", 1500) + QStringLiteral(">x"); },
     "too many attributes"},
    {"StyleRulesForManyElements",
     [] {
         // 4000 class rules are combined with 100000 paragraphs.
         return QStringLiteral("<style>") + numbered("p.c%1 { color: red }", 4000) +
                QStringLiteral("</style>") + repeated("<p>x", 100000);
     },
     "too many style rules"},
    {"ManyFloatingBoxes",
     [] {
         // 30000 inline elements, each made to float left.
         return QStringLiteral("<style>i { float: left }</style>") + repeated("<i>x</i>", 30000);
     },
     "too many floating boxes"},
    {"UnclosedFormattingTagsReopenedInEveryParagraph",
     [] { return QStringLiteral("<p>") + numbered("<b id=%1>", 500) + repeated("<p>x", 500); },
     "too many elements"},
};

class HtmlViewerRefuses : public HtmlViewerLimits,
                          public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HtmlViewerRefuses, PagesBeyondWhatTheEngineCanLayOutSayWhy) {
    showText(GetParam().page());
    EXPECT_TRUE(view.DocumentText().isEmpty());
    EXPECT_TRUE(view.MessageText().contains(QString::fromLatin1(GetParam().says)))
        << view.MessageText().toStdString();
    // The view goes on working.
    showText(QStringLiteral("<p>after</p>"));
    EXPECT_EQ(view.DocumentText(), QStringLiteral("after"));
    EXPECT_TRUE(view.MessageText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Limits, HtmlViewerRefuses, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HtmlViewerLimits, PagesJustWithinTheLimitsAreShownDrawnAndLaidOutAgain) {
    // These stay well below the refused sizes: for example 500 divs against 20000, and 8 nested
    // tables against 200.
    for (const QString& page : {repeated("<div>", 500) + QStringLiteral("deep"),
                                repeated("<table><tr><td>", 8) + QStringLiteral("deep"),
                                repeated("<ul><li>", 250) + QStringLiteral("deep"),
                                repeated("<span>", 500) + QStringLiteral("deep")}) {
        showText(page);
        EXPECT_EQ(view.DocumentText(), QStringLiteral("deep"));
        // Showing, grabbing and resizing make the view draw and lay out the page again, and after
        // waiting the position lookup must still work.
        view.show();
        EXPECT_FALSE(view.viewport()->grab().isNull());
        view.resize(300, 200);
        testsupport::waitForLoad(view);
        int x, y;
        EXPECT_TRUE(view.DisplayPosToXy(0, x, y));
    }
}

struct UnreadableCase {
    const char* name;
    // Each test creates "special" as a FIFO before loading the page.
    const char* page; // names "special", a FIFO
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

const UnreadableCase kUnreadableCases[] = {
    {"LinkedStyleSheet", "<link rel=\"stylesheet\" href=\"special\"><p>text</p>"},
    {"ImportedStyleSheet", "<style>@import url(special);</style><p>text</p>"},
    {"ImportedTerminal", "<style>@import url(/dev/tty); @import url(/dev/stdin);</style>"
                         "<p>text</p>"},
    {"Picture", "<p>text<img src=\"special\"></p>"},
    {"Background", "<body background=\"special\"><p>text</p></body>"},
};

class HtmlViewerSkips : public HtmlViewerLimits,
                        public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(HtmlViewerSkips, FilesThatAreNotRegularFilesAreSkippedWithoutWaiting) {
    makeFifo("special");
    write("page.html", QString::fromLatin1(GetParam().page));
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    view.LoadFromFile(path("page.html"));
    // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop running while it polls for up to 20 s, so a
    // viewer blocked on the FIFO fails here instead of hanging.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
    // The unreadable resource is skipped and the page's own text still shows.
    EXPECT_EQ(view.DocumentText(), QStringLiteral("text"));
}

INSTANTIATE_TEST_SUITE_P(Files, HtmlViewerSkips, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HtmlViewerLimits, APageThatIsNoRegularFileIsNotRead) {
    makeFifo("fifo.html");
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    view.LoadFromFile(path("fifo.html"));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
    EXPECT_TRUE(view.DocumentText().isEmpty());
    EXPECT_TRUE(view.MessageText().contains(QStringLiteral("not a regular file")))
        << view.MessageText().toStdString();
}

TEST_F(HtmlViewerLimits, WhatABuildThrowsIsShownAndTheNextPageIsBuilt) {
    {
        // The observer throws once layout begins. Its scope ends before the checks, so the second
        // page builds without it.
        const PhaseObserver failing([](HtmlBuildPhase phase, HtmlBuildGuard&) {
            if (phase == HtmlBuildPhase::Layout)
                throw std::runtime_error("engine fault");
        });
        showText(QStringLiteral("<p>first</p>"));
    }
    EXPECT_TRUE(view.DocumentText().isEmpty());
    // The exception's message appears in parentheses in the refusal text.
    EXPECT_EQ(view.MessageText(),
              QStringLiteral("This page could not be shown here (engine fault)."));
    showText(QStringLiteral("<p>second</p>"));
    EXPECT_EQ(view.DocumentText(), QStringLiteral("second"));
}

TEST(HtmlBuildGuard, AParseStoppedHalfWayFreesAllItTook) {
    // Each paragraph reopens every bold tag left open before it: the parser's work grows with
    // the cube of the count.
    const QByteArray page =
        (QStringLiteral("<p>") + numbered("<b id=%1>", 2000) + repeated("<p>x", 2000)).toUtf8();
    // A null abandon flag and a 50 ms limit. The parse runs past the limit, so constructing the
    // tree throws HtmlBuildStopped.
    HtmlBuildGuard outOfTime(nullptr, std::chrono::milliseconds(50));
    EXPECT_THROW(GumboTree(page.constData(), &outOfTime), HtmlBuildStopped);
    // The flag is true from the start, so even the small "<p>x" parse stops at once.
    const std::atomic<bool> gone{true};
    HtmlBuildGuard abandoned(&gone);
    try {
        GumboTree tree("<p>x", &abandoned);
        ADD_FAILURE() << "an abandoned parse went on";
    } catch (const HtmlBuildStopped& stopped) {
        // A stop caused by abandonment carries an empty reason.
        EXPECT_TRUE(stopped.why.isEmpty());
    }
}

TEST(HtmlBuildGuard, NestedTablesThatWouldTakeMinutesToLayOutStopWhenTheTimeIsUp) {
    // Each level of nested tables takes the engine about three times as long as the last.
    HtmlBuildGuard guard(nullptr, std::chrono::milliseconds(300));
    // Twenty nested levels under a 300 ms limit.
    auto page = buildHtmlPage(QByteArray("<table><tr><td>").repeated(20) + "x",
                              QStringLiteral("/tmp/"), 600, 400, &guard);
    ASSERT_TRUE(page);
    // A page object still comes back, but with no document and a refusal that mentions the time.
    EXPECT_FALSE(page->document);
    EXPECT_TRUE(page->refusal.contains(QStringLiteral("too long"))) << page->refusal.toStdString();
}

TEST_F(HtmlViewerLimits, ANewerLoadAbandonsTheBuildInProgress) {
    std::atomic<bool> holding{false}, abandoned{false};
    // exchange(true) returns false only on its first call, so only the first layout is held.
    const PhaseObserver observer([&](HtmlBuildPhase phase, HtmlBuildGuard& guard) {
        // The first page's build stays in its layout until it is abandoned.
        if (phase != HtmlBuildPhase::Layout || holding.exchange(true))
            return;
        // The held build polls every millisecond, for up to about 20 s, until the guard reports
        // abandonment.
        for (int i = 0; i < 20000 && !guard.abandoned(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        abandoned = guard.abandoned();
    });
    // The load is not waited for here. QTRY_VERIFY waits until the first build is stuck in its
    // layout.
    view.LoadStrings({QStringLiteral("<p>first</p>")}, dir.path());
    QTRY_VERIFY(holding);
    // The second load's own layout passes straight through, because holding is already true.
    showText(QStringLiteral("<p>second</p>"));
    EXPECT_TRUE(abandoned);
    EXPECT_EQ(view.DocumentText(), QStringLiteral("second"));
}

TEST_F(HtmlViewerLimits, ClosingNeverWaitsForAStuckBuild) {
    std::atomic<bool> release{false}, holding{false};
    const PhaseObserver stuck([&](HtmlBuildPhase phase, HtmlBuildGuard&) {
        // A phase that does not look at the guard (as the engine's long steps do).
        if (phase != HtmlBuildPhase::Layout)
            return;
        holding = true;
        // This loop ignores the guard and ends only when release is set or its iterations run out.
        for (int i = 0; i < 20000 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // The viewer is on the heap so it can be destroyed while its build is still stuck.
    auto* closing = new THTMLViewer;
    closing->LoadStrings({QStringLiteral("<p>page</p>")}, dir.path());
    QTRY_VERIFY(holding);
    // threadsLeftRunning counts build threads that have outlived their viewer, so deleting this
    // viewer should add one.
    const int before = HtmlPageBuilder::threadsLeftRunning();
    delete closing; // would wait for the build (20 s) if it joined the thread
    EXPECT_EQ(HtmlPageBuilder::threadsLeftRunning(), before + 1);
    release = true;
    // Once released, the stuck thread ends and the count returns to its earlier value.
    QTRY_COMPARE(HtmlPageBuilder::threadsLeftRunning(), before);
}

} // namespace
