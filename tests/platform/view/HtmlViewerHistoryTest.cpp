/*
 * Tests how THTMLViewer follows links and keeps its history of visited pages and titles. SetUp
 * writes page0 to page7 into a temporary directory, each page linking to the next, and installs an
 * opener that records every URL the view passes on instead of loading it. clickText finds where a
 * word is rendered, clicks it in viewport coordinates and waits for any load. The tests cover the
 * history cap, moving through history by index, links passed to the opener, fragment scrolling,
 * and a rebuild that keeps the scroll position.
 */
#include "platform/view/HtmlViewer.h"

#include "TestSupport.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Clicks the first rendered occurrence of `text` in the view and lets a followed link load.
void clickText(THTMLViewer& view, const QString& text) {
    // The character offset in the rendered text is turned into a display position below.
    const int pos = int(view.DocumentText().indexOf(text));
    ASSERT_GE(pos, 0) << text.toStdString();
    int x, y;
    ASSERT_TRUE(view.DisplayPosToXy(pos, x, y));
    // DisplayPosToXy gives document coordinates. Subtracting the scroll offset turns them into
    // viewport coordinates, and the small nudge lands inside the glyph.
    const QPoint at = QPoint(x + 2, y + 3) - QPoint(0, view.GetScrollPos());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    // Pending events run first, so the click's link handling has started before the wait.
    QCoreApplication::processEvents();
    testsupport::waitForLoad(view);
}

class HtmlViewerHistory : public ::testing::Test {
protected:
    QTemporaryDir dir;
    THTMLViewer view;
    QList<QUrl> opened;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        view.resize(500, 300);
        // Every URL routed to the opener is collected, in order, for the checks.
        view.SetUrlOpener([this](const QUrl& url) { opened << url; });
        // page0 -> page1 -> ... -> page7, each titled after itself.
        for (int i = 0; i <= 7; ++i)
            testsupport::writeBytes(page(i),
                                    QStringLiteral("<title>Page %1</title><p>This is page %1. "
                                                   "<a href=\"page%2.html\">next</a></p>")
                                        .arg(i)
                                        .arg(i + 1)
                                        .toUtf8());
    }
    // Page i links to "page{i+1}.html" by a relative name, which resolves inside the same
    // directory.
    QString page(int i) const { return dir.filePath(QStringLiteral("page%1.html").arg(i)); }
};

TEST_F(HtmlViewerHistory, SevenFollowedLinksKeepSixNewestFirst) {
    QSignalSpy changes(&view, &THTMLViewer::HistoryChange);
    view.LoadFromFile(page(0));
    testsupport::waitForLoad(view);
    // A direct load does not count as following a link, so it adds nothing to history.
    EXPECT_TRUE(view.History().isEmpty()) << "loading is not following";
    for (int i = 1; i <= 7; ++i) {
        clickText(view, QStringLiteral("next"));
        ASSERT_EQ(view.DocumentTitle(), QStringLiteral("Page %1").arg(i));
    }
    // HistoryChange fires once for each followed link.
    EXPECT_EQ(changes.count(), 7);
    // The cap is six, so after seven follows the entries run from page 7 down to page 2.
    ASSERT_EQ(view.History().size(), 6);
    EXPECT_EQ(view.HistoryMaxCount(), 6);
    EXPECT_EQ(view.HistoryIndex(), 0);
    EXPECT_EQ(view.History().front(), page(7));
    EXPECT_EQ(view.History().back(), page(2));
    EXPECT_EQ(view.TitleHistory().front(), QStringLiteral("Page 7"));
    EXPECT_EQ(view.TitleHistory().back(), QStringLiteral("Page 2"));

    // Writing the index shows that page; following a link from there drops the newer ones.
    view.SetHistoryIndex(3);
    testsupport::waitForLoad(view);
    EXPECT_EQ(view.DocumentTitle(), QStringLiteral("Page 4"));
    EXPECT_EQ(view.HistoryIndex(), 3);
    // Following a link from index 3 drops the entries for pages 7, 6 and 5, puts page 5 at the
    // front, and leaves page 4 next.
    clickText(view, QStringLiteral("next"));
    EXPECT_EQ(view.DocumentTitle(), QStringLiteral("Page 5"));
    EXPECT_EQ(view.HistoryIndex(), 0);
    EXPECT_EQ(view.History().mid(0, 2), (QStringList{page(5), page(4)}));

    view.ClearHistory();
    EXPECT_TRUE(view.History().isEmpty());
    // An empty history reports index −1.
    EXPECT_EQ(view.HistoryIndex(), -1);
}

TEST_F(HtmlViewerHistory, WebLinksGoToTheDesktopAndFragmentsScroll) {
    // A real file exists at the link target, so the local link resolves to an existing non-HTML
    // file.
    testsupport::writeBytes(dir.filePath(QStringLiteral("doc.pdf")), "%PDF-1.4");
    QStringList lines{QStringLiteral("<p><a href=\"http://example.org/x.html\">web</a> "
                                     "<a href=\"doc.pdf\">document</a> "
                                     "<a href=\"#end\">down</a></p>")};
    // Two hundred filler paragraphs push "the end" below the first screen, so the fragment jump
    // has to scroll.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("<p>filler %1</p>").arg(i);
    lines << QStringLiteral("<p id=\"end\">the end</p>");
    view.LoadStrings(lines, dir.path() + u'/');
    testsupport::waitForLoad(view);

    clickText(view, QStringLiteral("web"));
    clickText(view, QStringLiteral("document"));
    // The web link and the local PDF both go to the opener, in the order clicked. The PDF arrives
    // as a file URL resolved against the base path.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("http://example.org/x.html")),
                                   QUrl::fromLocalFile(dir.filePath(QStringLiteral("doc.pdf")))}));
    EXPECT_TRUE(view.History().isEmpty());

    EXPECT_EQ(view.GetScrollPos(), 0);
    clickText(view, QStringLiteral("down"));
    int x, y;
    ASSERT_TRUE(view.DisplayPosToXy(int(view.DocumentText().indexOf(u"the end")), x, y));
    EXPECT_GT(view.GetScrollPos(), 0);
    // After the jump, the scroll position lies between the top and the target's y.
    EXPECT_LE(view.GetScrollPos(), y);
    EXPECT_TRUE(view.History().isEmpty());
}

// A rebuild of a large page (shown in two steps when loaded) keeps the reader where they were:
// the beginning of the new page must not stand in for it meanwhile.
TEST(HtmlViewerRebuild, ALargePageRebuiltKeepsItsPlaceAndItsHistory) {
    THTMLViewer view;
    view.resize(500, 300);
    view.show();
    QByteArray source;
    // The source grows past three times kFirstScreensBytes, so the page loads in its two steps.
    for (int i = 0; source.size() < 3 * THTMLViewer::kFirstScreensBytes; ++i)
        source += "<p>paragraph " + QByteArray::number(i) + "</p>\r\n";
    view.Rebuild(source);
    testsupport::waitForLoad(view);
    const QStringList history = view.History();
    view.SetScrollPos(view.verticalScrollBar()->maximum() * 3 / 4);
    const int kept = view.GetScrollPos();
    // The kept position must be more than three view heights down, so a jump back to the top would
    // clearly show.
    ASSERT_GT(kept, 3 * view.height());

    std::vector<int> seen;
    // Every scroll-bar change during the rebuild is recorded, so a move that later returns to the
    // kept place still fails the test.
    QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged,
                     [&](int value) { seen.push_back(value); });
    // The "<" keeps the match to paragraph 10 itself and not paragraphs 100 to 109.
    view.Rebuild(source.replace("paragraph 10<", "paragraph ten<"));
    testsupport::waitForLoad(view);
    EXPECT_TRUE(view.DocumentText().contains(QStringLiteral("paragraph ten")));
    EXPECT_EQ(view.GetScrollPos(), kept);
    EXPECT_TRUE(seen.empty()) << "the view moved meanwhile, to " << seen.front();
    // A rebuild leaves history unchanged.
    EXPECT_EQ(view.History(), history);
}

} // namespace
