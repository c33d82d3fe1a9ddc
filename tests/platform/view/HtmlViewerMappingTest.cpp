/*
 * Checks that THTMLViewer maps positions in an HTML source to positions in its rendered text and
 * back, then drives selection by mouse, keyboard and setters, and checks how loads behave. A
 * parameterised fixture loads each page of a case table and waits for it to be built. The mapping
 * tests then walk every rendered or every source position through FindSourcePos and
 * FindDisplayPos. The selection tests turn rendered positions into mouse points with
 * DisplayPosToXy. The loading tests watch the Loaded signal to see which of several overlapping
 * loads finishes.
 */
#include "platform/view/HtmlViewer.h"

#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A null `shown` means only the mapping is checked for that page, not the exact rendered text.
struct MappingCase {
    const char* name;
    const char* source;
    const char* shown; // the rendered text
};

// gtest calls this to print a parameter, so a failing case is reported by its name rather than by
// its raw fields.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

// In "AmpersandsThatAreNoEntities", "&amp c" renders "&" though no semicolon follows, and
// "&notit;" renders as "&not" followed by "it;", as HTML does for those legacy names. "&am;" and
// "&#;" are no entities and stay literal. In "WhiteSpace" the leading run is dropped and each
// inner run, line break included, becomes one space, leaving "one two three ".
const MappingCase kMappingCases[] = {
    {"Entities", "<p>Fish &amp; chips, &eacute;t&eacute; &#169; &#x263A; &copy end</p>",
     "Fish & chips, été © ☺ © end"},
    {"AmpersandsThatAreNoEntities", "<p>a &am; b &amp c &notit; d &#;</p>",
     "a &am; b & c \u00acit; d &#;"},
    {"WhiteSpace", "<p>  one   two\r\n\tthree  </p>", "one two three "},
    {"NestedTables",
     "<table border=1><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td>\r\n"
     "<td>d</td></tr></table>",
     nullptr},
    {"Lists", "<ul><li>one<li>two<ol><li>three</ol></ul>", nullptr},
    {"Pre", "<pre>  x\r\n    y</pre>", "  x\n    y"},
    {"Links", "<p>see <a href=\"b.html\">the <b>next</b> page</a>.</p>", "see the next page."},
    {"PhpAndScript",
     "<p>a<?php if ($x > 1) echo '<b>'; ?>b</p><script>var x = '<p>no</p>';</script>"
     "<style>p {}</style><!-- c --><p>c</p>",
     nullptr},
    {"DroppedEndTagBeforeALessThan", "<p>link</a><.br>next &amp; last</p>", "link<.br>next & last"},
    {"BrokenMarkup", "<p><b>bold <i>both</b> italic</p><td>stray</td><table>x<tr>y</table>",
     nullptr},
    {"NonAscii",
     "<p>Gr\xc3\xbc\xc3\x9f"
     "e \xf0\x9f\x98\x80 end</p>",
     "Grüße 😀 end"},
    {"Headings", "<h1>Title</h1>\r\n<p>Body<br>next</p>\r\n<hr>\r\n<h2>More</h2>", nullptr},
};

// Each instance loads its own case in SetUp, so both tests below see a fully built page.
class HtmlViewerMapping : public ::testing::TestWithParam<MappingCase> {
protected:
    THTMLViewer view;
    void SetUp() override {
        view.resize(600, 400);
        // Source positions count the lines as if joined with "\r\n", as the large-page test
        // checks. Splitting at "\r\n" here therefore keeps them equal to indices into source().
        view.LoadStrings(QString::fromUtf8(GetParam().source).split(QStringLiteral("\r\n")),
                         QStringLiteral("/tmp/"));
        testsupport::waitForLoad(view);
    }
    QString source() const { return QString::fromUtf8(GetParam().source); }
};

// Round trip: every rendered character that has a source position must lead back to the same
// display position.
TEST_P(HtmlViewerMapping, EveryRenderedCharacterMapsBackToItself) {
    const QString text = view.DocumentText();
    ASSERT_FALSE(text.isEmpty());
    if (GetParam().shown) {
        EXPECT_EQ(text, QString::fromUtf8(GetParam().shown));
    }
    int mapped = 0;
    for (int d = 0; d < text.size(); ++d) {
        // A negative result means this rendered character has no source character of its own, and
        // it is skipped.
        const int s = view.FindSourcePos(d);
        if (s < 0)
            continue;
        ++mapped;
        // Two rendered characters sharing one source position would fail here, so the mapping must
        // be one-to-one.
        EXPECT_EQ(view.FindDisplayPos(s, false), d) << "display " << d << " source " << s;
        // Every rendered character comes from the same character (or an entity's "&", or a
        // collapsed white-space run's first character).
        const QChar shown = text[d], from = source()[s];
        // For example, the "é" of "&eacute;" maps to the entity's "&".
        EXPECT_TRUE(shown == from || from == u'&' || (shown.isSpace() && from.isSpace()))
            << "display " << d << " '" << int(shown.unicode()) << "' from '" << int(from.unicode())
            << "'";
    }
    // Guards against a viewer that answers -1 everywhere and would pass the loop unchecked.
    EXPECT_GT(mapped, 0);
}

// Every source position, including those inside tags, scripts or comments, must find rendered text
// on at least one side of it. With false, FindDisplayPos gives the first rendered character whose
// source lies at or after s. With true, it gives the last one whose source lies before s. In
// "Links", a position inside "<b>" finds "n" of "next" forwards and the space before it backwards.
TEST_P(HtmlViewerMapping, HiddenSourceFindsTheNearestRenderedText) {
    const QString src = source();
    for (int s = 0; s < src.size(); ++s) {
        const int next = view.FindDisplayPos(s, false);
        const int before = view.FindDisplayPos(s, true);
        if (next >= 0) {
            EXPECT_GE(view.FindSourcePos(next), s);
        }
        if (before >= 0) {
            EXPECT_LT(view.FindSourcePos(before), s);
        }
        // Every page in the table renders some text, so some neighbour always exists.
        EXPECT_TRUE(next >= 0 || before >= 0);
    }
}

// The test name suffix comes from the case name, which gtest requires to be letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, HtmlViewerMapping, ::testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Drags the mouse in the view from one rendered position to another.
void drag(THTMLViewer& view, int from, int to) {
    // A failing ASSERT here returns only from drag; the calling test goes on.
    int x0, y0, x1, y1;
    ASSERT_TRUE(view.DisplayPosToXy(from, x0, y0));
    ASSERT_TRUE(view.DisplayPosToXy(to, x1, y1));
    QWidget* vp = view.viewport();
    // The point is moved right and down from what DisplayPosToXy reports, so the press lands on
    // the character's line rather than on its edge.
    const QPoint a(x0 + 1, y0 + 3), b(x1 + 1, y1 + 3);
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    // The move carries Qt::LeftButton in its buttons state, so the view sees a drag with the
    // button held.
    QMouseEvent move(QEvent::MouseMove, b, vp->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
}

// Rendered text is "Some bold text & more words here", so start is 10 and end is 21.
TEST(HtmlViewerSelection, ThreeWordsSelectedBackwardsMapToTheirSource) {
    THTMLViewer view;
    view.resize(600, 400);
    const QString source = QStringLiteral("<p>Some <b>bold</b> text &amp; more words here</p>");
    view.LoadStrings({source}, QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    const QString text = view.DocumentText();
    ASSERT_EQ(text, QStringLiteral("Some bold text & more words here"));
    QSignalSpy mouseUp(&view, &THTMLViewer::MouseUp);

    // From the end of "more" back to the start of "text".
    const int start = int(text.indexOf(u"text")), end = int(text.indexOf(u"more")) + 4;
    // Dragging from 21 back to 10 makes the press point the anchor.
    drag(view, end, start);
    EXPECT_EQ(mouseUp.count(), 1);
    // CaretPos reports the anchor, 21, and SelLength is negative, 10 - 21 = -11, for a backward
    // selection.
    EXPECT_EQ(view.CaretPos(), end);
    EXPECT_EQ(view.SelLength(), start - end);
    EXPECT_EQ(view.SelText(), QStringLiteral("text & more"));

    // What the window does with it: the source of the selected characters.
    const int c = view.CaretPos(), n = view.SelLength();
    // c + n = 10 is the first selected character, whose source is the "t" of "text".
    const int s = view.FindSourcePos(c + n);
    // c - 1 = 20 is the last selected character, the "e" of "more"; adding 1 makes the source span
    // end just after it, across "&amp;".
    const int length = view.FindSourcePos(c - 1) + 1 - s;
    EXPECT_EQ(source.mid(s, length), QStringLiteral("text &amp; more"));
}

// A double click selects the word under the mouse (or the one character there when it is no
// word's), a third click the block holding it, as browsers do.
TEST(HtmlViewerSelection, DoubleClickSelectsAWordAndATripleClickItsBlock) {
    THTMLViewer view;
    view.resize(600, 400);
    view.LoadStrings({QStringLiteral("<p>Some <b>bo</b>ld text_1 &amp; more</p><p>Next one</p>")},
                     QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    const QString text = view.DocumentText();
    QWidget* vp = view.viewport();
    // DisplayPosToXy failing leaves 0,0 and reports the position that failed.
    const auto point = [&view](int display) {
        int x = 0, y = 0;
        EXPECT_TRUE(view.DisplayPosToXy(display, x, y)) << display;
        return QPoint(x + 2, y + 3);
    };
    // What the mouse sends: press and release, then the second press as a double click, release.
    const auto doubleClick = [vp](QPoint at) {
        QTest::mouseClick(vp, Qt::LeftButton, {}, at);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
    };
    QSignalSpy mouseUp(&view, &THTMLViewer::MouseUp);

    const struct {
        const char* under; // the mouse goes to the first character of this
        const char* selected;
    } words[] = {{"ld text", "bold"}, {"text_1", "text_1"}, {"& more", "&"}, {"ore", "more"}};
    for (const auto& word : words) {
        doubleClick(point(int(text.indexOf(word.under))));
        EXPECT_EQ(view.SelText(), word.selected) << word.under;
    }
    // Four double clicks, each with two releases, give 8 MouseUp signals.
    EXPECT_EQ(mouseUp.count(), 8) << "each release tells";

    const QPoint at = point(int(text.indexOf(u"text_1")));
    doubleClick(at);
    // A third click within the double-click interval selects the whole first paragraph, stopping
    // before the second one.
    QTest::mouseClick(vp, Qt::LeftButton, {}, at);
    EXPECT_EQ(view.SelText(), QStringLiteral("Some bold text_1 & more"));
    // A click later than that is a click again.
    QTest::mouseClick(vp, Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 1);
    EXPECT_EQ(view.SelLength(), 0);
}

TEST(HtmlViewerSelection, SettersSelectAndCopy) {
    THTMLViewer view;
    view.resize(600, 400);
    view.LoadStrings({QStringLiteral("<p>alpha beta</p>")}, QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    // In "alpha beta" position 6 is "b", so 6 plus 4 gives "beta".
    view.SetSelStart(6);
    view.SetSelLength(4);
    EXPECT_EQ(view.SelText(), QStringLiteral("beta"));
    // A negative length extends backwards from the start: 3 to 5 is "ha ".
    view.SetSelLength(-3);
    EXPECT_EQ(view.SelText(), QStringLiteral("ha "));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ha "));

    // The keyboard moves the selection's loose end.
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left moves the loose end from 3 to 2, so the length grows to -4.
    EXPECT_EQ(view.SelLength(), -4);
    // Shift+End carries the loose end past the anchor to the text's end, 10, so the selection
    // turns forward: 6 to 10.
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.SelText(), QStringLiteral("beta"));
    EXPECT_EQ(view.CaretPos(), 6) << "the anchor stays";
}

// The first page is large enough to be still building when the second load arrives.
TEST(HtmlViewerLoading, BuildsOffTheGuiThreadAndANewLoadSupersedesTheLast) {
    THTMLViewer view;
    view.resize(400, 300);
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    QStringList big;
    for (int i = 0; i < 2000; ++i)
        big << QStringLiteral("<p>paragraph %1 of the first page</p>").arg(i);
    view.LoadStrings(big, QStringLiteral("/tmp/"));
    view.LoadStrings({QStringLiteral("<p>second</p>")}, QStringLiteral("/tmp/"));
    // Both loads build off the GUI thread, so nothing is shown until the event loop delivers a
    // result.
    EXPECT_TRUE(view.DocumentText().isEmpty()) << "the page arrives through the event loop";
    testsupport::waitForLoad(view);
    EXPECT_EQ(view.DocumentText(), QStringLiteral("second"));
    // Gives any late result of the first build a chance to arrive; it must neither show nor emit
    // Loaded.
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(view.DocumentText(), QStringLiteral("second"));
}

// A file is read off the GUI thread too; a load made meanwhile wins over it.
TEST(HtmlViewerLoading, AFileStillBeingReadIsSupersededByANewerLoad) {
    // The file holds 20000 copies of "<p>first</p>", 240000 bytes, so reading it takes a while.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("first.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<p>first</p>").repeated(20000));
    file.close();
    THTMLViewer view;
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    view.LoadFromFile(path);
    view.LoadStrings({QStringLiteral("<p>second</p>")}, QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    // Leaves time for the superseded file read to finish and be dropped.
    QTest::qWait(50);
    EXPECT_EQ(view.DocumentText(), QStringLiteral("second"));
    EXPECT_EQ(loaded.count(), 1);
    // Loading the same file again must work and count as a second finished load.
    view.LoadFromFile(path);
    testsupport::waitForLoad(view);
    EXPECT_TRUE(view.DocumentText().startsWith(u"first"));
    EXPECT_EQ(loaded.count(), 2);
}

// The load ends (Loaded, history) only with the whole page, which keeps the reader's place.
TEST(HtmlViewerLoading, ALargePageShowsItsBeginningWhileTheWholeIsBuilt) {
    // The view is shown, so scrolling and showing a first part apply to a visible widget.
    THTMLViewer view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    QStringList big;
    for (int i = 0; i < 8000; ++i)
        big << QStringLiteral("<p>paragraph %1 of a long page</p>").arg(i);
    // The page is more than four times kFirstScreensBytes, so the viewer shows a beginning before
    // the whole is built.
    ASSERT_GT(big.join(QString()).size(), 4 * THTMLViewer::kFirstScreensBytes);
    view.LoadStrings(big, QStringLiteral("/tmp/"));
    // Waits up to two minutes for that beginning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.DocumentText().isEmpty(); }, 120000));
    ASSERT_EQ(loaded.count(), 0) << "the beginning comes first";
    EXPECT_TRUE(view.DocumentText().startsWith(u"paragraph 0 "));
    EXPECT_FALSE(view.DocumentText().contains(u"paragraph 7999 "));
    // Positions in the partial page are already those of the whole source joined with "\r\n".
    EXPECT_EQ(view.FindSourcePos(0), big.join(QStringLiteral("\r\n")).indexOf(u"paragraph 0"));
    // Scrolling while the rest is built must survive the swap to the full page, as the last check
    // shows.
    view.SetScrollPos(200);
    testsupport::waitForLoad(view);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(view.DocumentText().contains(u"paragraph 7999 "));
    EXPECT_EQ(view.GetScrollPos(), 200);
}

// Loaded is still emitted once for an unreadable file. Every mapping then answers negative and
// DisplayPosToXy fails, as for an empty page.
TEST(HtmlViewerLoading, AFileThatCannotBeReadShowsWhyAndMapsNothing) {
    THTMLViewer view;
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    view.LoadFromFile(QStringLiteral("/nonexistent/folder/page.html"));
    testsupport::waitForLoad(view);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(view.DocumentText().isEmpty());
    EXPECT_LT(view.FindDisplayPos(0, false), 0);
    EXPECT_LT(view.FindDisplayPos(10, true), 0);
    EXPECT_LT(view.FindSourcePos(0), 0);
    int x, y;
    EXPECT_FALSE(view.DisplayPosToXy(0, x, y));
}

// A page too large for the layout engine's memory is not built; the view stays usable.
TEST(HtmlViewerLoading, APageBeyondTheSizeLimitIsNotBuilt) {
    // The size is counted in QChars: floor(kMaxShownBytes / 12) + 1 copies of the 12-character
    // paragraph always exceed the limit. With a limit of 100, 9 copies make 108.
    THTMLViewer view;
    QSignalSpy loaded(&view, &THTMLViewer::Loaded);
    const QString paragraph = QStringLiteral("<p>words</p>");
    view.LoadStrings({paragraph.repeated(int(THTMLViewer::kMaxShownBytes / paragraph.size()) + 1)},
                     QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(view.DocumentText().isEmpty());
    EXPECT_LT(view.FindDisplayPos(0, false), 0);
    // A normal page loaded afterwards is built as usual.
    view.LoadStrings({paragraph}, QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    EXPECT_EQ(view.DocumentText(), QStringLiteral("words"));
}

// Only the y coordinate of "ten" is compared; x is overwritten by both calls.
TEST(HtmlViewerLoading, AResizedViewLaysThePageOutAgain) {
    THTMLViewer view;
    view.resize(600, 300);
    view.show();
    view.LoadStrings({QStringLiteral("<p>one two three four five six seven eight nine ten</p>")},
                     QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    const int last = int(view.DocumentText().indexOf(u"ten"));
    int x, wide, narrow;
    ASSERT_TRUE(view.DisplayPosToXy(last, x, wide));
    view.resize(120, 300);
    // The relayout for the new size is pending until its timer fires, so this waits for it like a
    // load.
    testsupport::waitForLoad(view);
    ASSERT_TRUE(view.DisplayPosToXy(last, x, narrow));
    EXPECT_GT(narrow, wide) << "the words wrap onto more lines";
}

} // namespace
