#include "platform/editor/WrapMap.h"
#include "platform/editor/PlusMemo.h"
#include "platform/editor/WrapScrollBar.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// Every screen line maps back to the document line and sub-line it belongs to.
void expectDisplayLinesRoundTrip(const WrapMap& map) {
    int display = 0;
    for (int line = 0; line < map.lineCount(); ++line) {
        ASSERT_EQ(map.displayLineOf(line), display) << "line " << line;
        for (int sub = 0; sub < map.height(line); ++sub, ++display) {
            int foundSub = -1;
            ASSERT_EQ(map.lineAtDisplay(display, &foundSub), line) << "screen line " << display;
            ASSERT_EQ(foundSub, sub);
        }
    }
    EXPECT_EQ(map.displayCount(), display);
}

TEST(WrapMap, TallLinesShiftWithInsertedAndRemovedLines) {
    WrapMap map;
    map.reset(10);
    map.setHeight(2, 3);
    map.setHeight(7, 2);
    EXPECT_EQ(map.displayCount(), 13);
    expectDisplayLinesRoundTrip(map);

    map.insertLines(4, 2); // lines 5 and 6 are new: line 7 moves to 9
    EXPECT_EQ(map.lineCount(), 12);
    EXPECT_EQ(map.height(9), 2);
    EXPECT_EQ(map.height(7), 1);
    expectDisplayLinesRoundTrip(map);

    map.removeLines(1, 2); // lines 2 and 3 go, the tall line 2 with them
    EXPECT_EQ(map.lineCount(), 10);
    EXPECT_EQ(map.height(7), 2);
    EXPECT_EQ(map.displayCount(), 11);
    expectDisplayLinesRoundTrip(map);

    map.setHeight(7, 1);
    map.setHeight(0, 4);
    EXPECT_EQ(map.displayCount(), 13);
    expectDisplayLinesRoundTrip(map);
    map.removeLines(0, 100); // never below one line
    EXPECT_EQ(map.lineCount(), 1);
    EXPECT_EQ(map.displayCount(), 4);
}

// Characters two pixels wide (accented ones four), a tab stop every eight.
WrapMetrics evenMetrics(double width) {
    WrapMetrics m;
    m.width = width;
    m.ascii.fill(2);
    m.widest = 2;
    m.tabWidth = 8;
    m.other = [](char32_t) { return 4.0; };
    return m;
}

struct WrapCase {
    const char* name;
    const char* line;
    double width;
    int lines;
};

class EstimateWrapCount : public testing::TestWithParam<WrapCase> {};

TEST_P(EstimateWrapCount, BreaksLikeTheEditor) {
    EXPECT_EQ(estimateWrapCount(GetParam().line, evenMetrics(GetParam().width)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimateWrapCount,
    testing::Values(WrapCase{"Empty", "", 20, 1}, WrapCase{"Fits", "123456789", 20, 1},
                    // The right edge must stay left of the width.
                    WrapCase{"ExactlyFullWraps", "1234567890", 20, 2},
                    WrapCase{"BreaksAfterTheLastSpace", "aaaa bbbb cccc", 20, 2},
                    WrapCase{"LongWordIsCut", "abcdefghijklmnopqrstuvwxy", 20, 3},
                    WrapCase{"SpacesStayAtTheEnd", "aaaa      bbbb", 20, 2},
                    // A word starting at the character that does not fit is not a break.
                    WrapCase{"WordAtTheEdgeBreaksEarlier", "aa aaaaa bbbbbbbb", 20, 3},
                    WrapCase{"TabsGoToStops", "\t\t\tab", 20, 2},
                    WrapCase{"WideCharacters", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 20, 2}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Random text of words, spaces, tabs and accented letters, as lines of varied length.
QString randomText(int lines) {
    QRandomGenerator random(7);
    const QStringList words = {
        QStringLiteral("a"),
        QStringLiteral("td"),
        QStringLiteral("caf\u00e9"),
        QStringLiteral("lorem"),
        QStringLiteral("ipsum"),
        QStringLiteral("<table>"),
        QStringLiteral("width=\"100%\""),
        QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz")};
    QStringList out;
    for (int line = 0; line < lines; ++line) {
        QString text;
        const int count = int(random.bounded(40));
        for (int w = 0; w < count; ++w) {
            text += words[int(random.bounded(int(words.size())))];
            text += random.bounded(8) == 0 ? QStringLiteral("\t") : QStringLiteral(" ");
        }
        out << text;
    }
    return out.join(QStringLiteral("\r\n"));
}

struct FontCase {
    const char* name;
    const char* family;
    int width;
    bool exact; // a proportional font's kerning can move a break: off by one line at most
};

class WrapEstimateInEditor : public testing::TestWithParam<FontCase> {};

// Without a highlighter (no style boundaries to break at) the estimate of every line is what the
// editor's own layout finds, for a fixed-pitch font exactly.
TEST_P(WrapEstimateInEditor, MatchesTheEditorsLayout) {
    TPlusMemo memo;
    memo.setFont(QFont(QString::fromLatin1(GetParam().family), 10));
    memo.SetWordWrap(true);
    memo.resize(GetParam().width, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.Lines.SetText(randomText(300));
    QCoreApplication::processEvents();
    memo.wrapScrollBar().refresh();
    const WrapMap& map = memo.wrapScrollBar().map();
    ASSERT_EQ(map.lineCount(), memo.Lines.Count());
    int tall = 0, missed = 0;
    for (int line = 0; line < map.lineCount(); ++line) {
        const int actual =
            int(memo.SendScintilla(Sci::SCI_WRAPCOUNT, static_cast<unsigned long>(line)));
        tall += actual > 1;
        missed += map.height(line) != actual;
        if (GetParam().exact)
            EXPECT_EQ(map.height(line), actual) << "line " << line;
        else
            EXPECT_LE(std::abs(map.height(line) - actual), 1) << "line " << line;
    }
    EXPECT_GT(tall, 100) << "most lines wrap";
    EXPECT_LE(missed, map.lineCount() / 50);
}

INSTANTIATE_TEST_SUITE_P(Fonts, WrapEstimateInEditor,
                         testing::Values(FontCase{"Monospace", "DejaVu Sans Mono", 400, true},
                                         FontCase{"MonospaceWide", "DejaVu Sans Mono", 900, true},
                                         FontCase{"Proportional", "DejaVu Sans", 500, false}),
                         [](const testing::TestParamInfo<FontCase>& info) {
                             return std::string(info.param.name);
                         });

// Dragging the bar to a screen line shows the document line the map places there.
TEST(WrapScrollBar, ScrollsTheEditorByDocumentLine) {
    TPlusMemo memo;
    memo.SetWordWrap(true);
    memo.resize(400, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.Lines.SetText(randomText(2000));
    QCoreApplication::processEvents();
    WrapScrollBar& bar = memo.wrapScrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(memo.verticalScrollBar()->isVisible());
    const int target = bar.maximum() / 2;
    bar.setValue(target);
    QCoreApplication::processEvents();
    const long top = memo.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const int line = bar.map().lineAtDisplay(target);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top)),
              line);
    // Within the line wanted, the bar shows where the editor settled.
    EXPECT_GE(bar.value(), bar.map().displayLineOf(line));
    EXPECT_LT(bar.value(), bar.map().displayLineOf(line + 1));

    memo.SetWordWrap(false); // the editor's own bar comes back
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(memo.verticalScrollBar()->isVisible());
}

} // namespace
