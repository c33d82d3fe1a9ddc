/*
 * Exercises TPlusMemo as a text editor built on Scintilla, where positions count UTF-16 characters
 * and map to UTF-8 byte offsets. The tests cover selection, undo and redo, line access, loading
 * and saving files, the current word, find, the change, move and click signals, typing,
 * auto-indent, pasted line breaks, the context menu, caret moves made through accessibility, and
 * settings passed on to Scintilla. Wrapping gets long tests: its own scroll bar's range, display
 * line counts, and typing into lines of hundreds of kilobytes. Many tests show the widget and run
 * the event loop until idle, because wrapping and styling continue after the calls return.
 */
#include "platform/editor/PlusMemo.h"
#include "../../support/TestSupport.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/WrapScrollBar.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// Two-byte, three-byte and four-byte (surrogate pair) characters around CR LF line breaks.
const QString MixedText = QStringLiteral("ab\r\n\u00e9t\u00e9\r\n\u20ac 5\r\nx\U0001D11Ey\r\n");

TEST(PlusMemo, PositionsCountCharactersAndLineBreaksAsTwo) {
    TPlusMemo memo;
    memo.Lines.SetText(MixedText);
    ASSERT_EQ(memo.Lines.Text(), MixedText);
    // GetTextLen counts UTF-16 units, with CR and LF as one each, so here it is 20.
    EXPECT_EQ(memo.GetTextLen(), MixedText.size());
    // Every editor position maps to the byte offset of the same place in the UTF-8 text and back.
    for (int pos = 0; pos <= MixedText.size(); ++pos) {
        // Position 16 lies between the two halves of U+1D11E, so it is skipped.
        if (pos > 0 && MixedText[pos - 1].isHighSurrogate())
            continue; // no place inside a surrogate pair
        // For position 7, just after "été", that is 4 bytes of "ab\r\n" plus 5 of "été", so 9.
        const long expected = MixedText.left(pos).toUtf8().size();
        EXPECT_EQ(memo.bytePos(pos), expected) << "position " << pos;
        EXPECT_EQ(memo.charPos(expected), pos) << "position " << pos;
    }
}

TEST(PlusMemo, SelectionRoundTrips) {
    TPlusMemo memo;
    memo.Lines.SetText(MixedText);
    struct Case {
        int start;
        int length;
    };
    // Selections may start or end between CR and LF, as {3, 3} and {11, 2} do, and {13, 4} ends
    // just after the surrogate pair.
    for (const Case c : {Case{0, 0}, {0, 4}, {3, 3}, {4, 3}, {7, 4}, {11, 2}, {13, 4}, {2, 15}}) {
        memo.SetSelStart(c.start);
        memo.SetSelLength(c.length);
        EXPECT_EQ(memo.SelStart(), c.start);
        EXPECT_EQ(memo.SelLength(), c.length);
        EXPECT_EQ(memo.SelText(), MixedText.mid(c.start, c.length)) << c.start << "+" << c.length;
    }
    memo.SetSelStart(9);
    EXPECT_EQ(memo.SelLine(), 2);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST(PlusMemo, SetSelTextIsOneUndoableEdit) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("one two three"));
    memo.SetModified(false);
    memo.SetSelStart(4);
    memo.SetSelLength(3);
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);

    memo.SetSelText(QStringLiteral("zwei\u00e9"));

    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("one zwei\u00e9 three"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(memo.Modified());
    // The caret ends after the inserted text: 4 plus the 5 characters of "zweié" gives 9.
    EXPECT_EQ(memo.SelStart(), 9);
    EXPECT_EQ(memo.SelLength(), 0);
    memo.Undo();
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("one two three"));
    memo.Undo();
    EXPECT_EQ(memo.Lines.Text(), QString()) << "the text set before is the only earlier step";
    EXPECT_FALSE(memo.CanUndo());
    memo.Redo();
    memo.Redo();
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("one zwei\u00e9 three"));
}

TEST(PlusMemo, LinesReadAndReplaceSingleLines) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("first\r\nsec\u00f6nd\r\nthird"));
    EXPECT_EQ(memo.Lines.Count(), 3);
    EXPECT_EQ(memo.Lines[1], QStringLiteral("sec\u00f6nd"));
    // A line index past the last line gives an empty string.
    EXPECT_EQ(memo.Lines.Get(3), QString());

    memo.SetModified(false);
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);
    memo.Lines.Set(1, QStringLiteral("SECOND"));
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("first\r\nSECOND\r\nthird"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(memo.Modified());
    memo.Undo();
    EXPECT_EQ(memo.Lines[1], QStringLiteral("sec\u00f6nd"));

    memo.Lines.SetText(QStringLiteral("a\r\n"));
    // "a\r\n" holds two lines, the second one empty.
    EXPECT_EQ(memo.Lines.Count(), 2) << "lines are what stands between the line breaks";
}

TEST(PlusMemo, LoadFromFileStartsUnmodifiedWithoutHistory) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    testsupport::writeBytes(path, "<p>caf\xc3\xa9</p>\r\n<b>x</b>\r\n");
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("old"));

    ASSERT_TRUE(memo.Lines.LoadFromFile(path));
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("<p>caf\u00e9</p>\r\n<b>x</b>\r\n"));
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(memo.CanUndo());
    EXPECT_EQ(memo.SelStart(), 0);
    EXPECT_EQ(changes.count(), 0);

    memo.SetSelText(QStringLiteral("x"));
    EXPECT_TRUE(memo.Modified());

    // IoResult converts to false on failure and carries a message, and the text already loaded
    // stays.
    const IoResult missing = memo.Lines.LoadFromFile(dir.filePath(QStringLiteral("missing.html")));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.message().isEmpty());
    // The "x" typed at caret 0 is still in front of the loaded text.
    EXPECT_TRUE(memo.Lines.Text().startsWith(QStringLiteral("x<p>")));
}

TEST(PlusMemo, SaveToFileWritesTheText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("<i>\u00e9</i>\r\nend"));
    ASSERT_TRUE(memo.Lines.SaveToFile(path));
    TPlusMemo again;
    ASSERT_TRUE(again.Lines.LoadFromFile(path));
    EXPECT_EQ(again.Lines.Text(), memo.Lines.Text());
}

TEST(PlusMemo, CurrentWordIsBoundedBySeparators) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("<table>\r\n<td width=10>cell</td>"));
    memo.SetSeparators(QStringLiteral("<>"));
    // "<table>" and CR LF fill positions 0 to 8, so 13 is the "w" of "width"; the run between the
    // separators "<" and ">" is "td width=10".
    memo.SetSelStart(13); // inside "width"
    EXPECT_EQ(memo.CurrentWord(), QStringLiteral("td width=10"));
    // A caret right after a separator still belongs to the run that follows it.
    memo.SetSelStart(10); // right after "<"
    EXPECT_EQ(memo.CurrentWord(), QStringLiteral("td width=10"));

    memo.SetSeparators(QStringLiteral(" \t\r\n$%&,./:;<=>"));
    // With blanks and "=" also separators, the run around position 14 shrinks to "width".
    memo.SetSelStart(14);
    EXPECT_EQ(memo.CurrentWord(), QStringLiteral("width"));

    // Line breaks that are no separators belong to the run.
    memo.Lines.SetText(QStringLiteral("x <a\r\nhref> y"));
    memo.SetSeparators(QStringLiteral("<>"));
    // Position 7 is the "r" of "href"; CR and LF are not separators here, so the run spans the
    // break.
    memo.SetSelStart(7);
    EXPECT_EQ(memo.CurrentWord(), QStringLiteral("a\r\nhref"));
}

TEST(PlusMemo, FindTxtSearchesFromTheCaret) {
    // 0         1         2
    // 0123456789012345678901234567
    // ban Banana bandana BAN ban.
    const QString text = QStringLiteral("ban Banana bandana BAN ban.");
    struct Case {
        const char* what;
        int caret;
        bool forward;
        bool matchCase;
        bool wholeWord;
        int expected; // start of the match, -1 for none
    };
    // Forward matches start at or after the caret; backward matches must end at or before it, so
    // from caret 2 the "ban" at 0, which ends at 3, is not found.
    const Case cases[] = {
        {"forward from the start finds the first", 0, true, false, false, 0},
        {"forward skips what lies before the caret", 1, true, false, false, 4},
        {"match case", 1, true, true, false, 11},
        {"whole word", 1, true, false, true, 19},
        {"whole word and match case", 1, true, true, true, 23},
        {"backward finds the nearest before the caret", 22, false, false, false, 19},
        {"backward with match case", 22, false, true, false, 11},
        {"backward whole word", 18, false, false, true, 0},
        {"no wrap-around forward", 24, true, false, false, -1},
        {"no wrap-around backward", 2, false, false, false, -1},
    };
    TPlusMemo memo;
    memo.Lines.SetText(text);
    for (const Case& c : cases) {
        memo.SetSelStart(c.caret);
        const bool found = memo.FindTxt(QStringLiteral("ban"), c.forward, c.matchCase, c.wholeWord);
        EXPECT_EQ(found, c.expected >= 0) << c.what;
        if (c.expected >= 0) {
            EXPECT_EQ(memo.SelStart(), c.expected) << c.what;
            EXPECT_EQ(memo.SelLength(), 3) << c.what;
        } else {
            EXPECT_EQ(memo.SelStart(), c.caret) << c.what << ": the caret stays";
        }
    }
    // A forward search goes on after the found match.
    memo.SetSelStart(0);
    // Case and whole word leave only 0 and 23, and the second search starts past the first match.
    ASSERT_TRUE(memo.FindTxt(QStringLiteral("ban"), true, true, true));
    ASSERT_TRUE(memo.FindTxt(QStringLiteral("ban"), true, true, true));
    EXPECT_EQ(memo.SelStart(), 23);
    // An empty search text finds nothing.
    EXPECT_FALSE(memo.FindTxt(QString(), true, false, false));
}

TEST(PlusMemo, SelectionMovesAreReportedOnce) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("abc\r\ndef"));
    memo.resize(300, 200);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QSignalSpy moves(&memo, &TPlusMemo::OnSelMove);
    memo.SetSelStart(2);
    EXPECT_EQ(moves.count(), 1);
    // Setting the caret to where it already is reports no move.
    memo.SetSelStart(2);
    EXPECT_EQ(moves.count(), 1) << "no move, no report";
    QTest::keyClick(memo.viewport(), Qt::Key_Right);
    EXPECT_EQ(moves.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(moves.count(), 2) << "the repaint reports nothing more";
    EXPECT_EQ(memo.SelStart(), 3);
}

TEST(PlusMemo, TypingSetsModifiedAndFiresOnChange) {
    TPlusMemo memo;
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);
    QTest::keyClicks(memo.viewport(), QStringLiteral("hi"));
    QTest::keyClick(memo.viewport(), Qt::Key_Return);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("hi\r\n"));
    // "h", "i" and Return each fire once, and Return inserts CR LF.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(memo.Modified());
    memo.SetModified(false);
    EXPECT_FALSE(memo.Modified());
}

TEST(PlusMemo, AutoIndentKeepsTheIndentOfTheLineAbove) {
    TPlusMemo memo;
    memo.SetOptions(pmoAutoIndent);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClicks(memo.viewport(), QStringLiteral("  a"));
    QTest::keyClick(memo.viewport(), Qt::Key_Return);
    QTest::keyClicks(memo.viewport(), QStringLiteral("b"));
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("  a\r\n  b"));
}

TEST(PlusMemo, PastedLineBreaksBecomeCrLf) {
    TPlusMemo memo;
    // The clipboard holds a bare LF and a bare CR, and pasting turns both into CR LF in one
    // change.
    QApplication::clipboard()->setText(QStringLiteral("a\nb\rc"));
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);
    memo.PasteFromClipboard();
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(memo.Modified());
}

TEST(PlusMemo, UndoKeyUndoesTyping) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("x"));
    memo.SetSelStart(1);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClicks(memo.viewport(), QStringLiteral("yz"));
    ASSERT_EQ(memo.Lines.Text(), QStringLiteral("xyz"));
    QSignalSpy changes(&memo, &TPlusMemo::OnChange);
    QTest::keyClick(memo.viewport(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z must change the text away from "xyz"; how much of the typing it undoes at once is not
    // pinned down.
    EXPECT_NE(memo.Lines.Text(), QStringLiteral("xyz"));
    EXPECT_EQ(changes.count(), 1);
}

// Counts the context menu events that reach this widget.
class MenuHost final : public QWidget {
public:
    int menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++menus;
        event->accept();
    }
};

TEST(PlusMemo, WithoutDefaultPopupTheRightClickReachesTheParent) {
    MenuHost host;
    auto* memo = new TPlusMemo(&host);
    memo->SetOptions(pmoAutoIndent | pmoAutoLineBreak | pmoNoDefaultPopup);
    host.resize(300, 200);
    memo->resize(300, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
    // The event goes to the editor's viewport; with pmoNoDefaultPopup it must reach the parent
    // widget.
    QApplication::sendEvent(memo->viewport(), &event);
    EXPECT_EQ(host.menus, 1);
}

TEST(PlusMemo, ClickAndDoubleClickAreReported) {
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("word other"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QSignalSpy clicks(&memo, &TPlusMemo::OnClick);
    QSignalSpy doubles(&memo, &TPlusMemo::OnDblClick);
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(doubles.count(), 1);
}

// Runs the event loop until the editor's background work (wrapping the lines off the screen) is
// done.
void runUntilIdle() {
    // processEvents returns true while it handled something, so the loop runs until a round finds
    // nothing to do.
    while (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) {
    }
}

// Screen lines of the whole text, counted from each line's wrapping.
long displayLines(const TPlusMemo& memo) {
    // SCI_WRAPCOUNT gives how many screen lines a text line takes, 1 when it is not wrapped.
    long lines = 0;
    for (long line = 0; line < memo.Lines.Count(); ++line)
        lines += memo.SendScintilla(Sci::SCI_WRAPCOUNT, static_cast<unsigned long>(line));
    return lines;
}

// The scroll range reaches exactly to the last screen line, and the caret's line is on screen.
void expectScrollRangeAndCaretRight(TPlusMemo& memo, int caretLine) {
    EXPECT_EQ(memo.SelLine(), caretLine);
    const long onScreen = memo.SendScintilla(Sci::SCI_LINESONSCREEN);
    // The custom scroll bar's maximum is the number of screen lines that do not fit on one screen.
    EXPECT_EQ(memo.wrapScrollBar().maximum(), displayLines(memo) - onScreen);
    const long caretY = memo.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL,
                                           memo.SendScintilla(Sci::SCI_GETCURRENTPOS));
    EXPECT_GE(caretY, 0);
    // The caret's y must fall within the lines on screen, each SCI_TEXTHEIGHT pixels tall.
    EXPECT_LT(caretY, onScreen * memo.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
}

class CaretMovedByAssistiveTechnology : public testing::TestWithParam<bool> {};

// A screen reader sets the caret or the selection through the accessible text: the view follows
// it far down a page whose first line wraps across many screen lines.
TEST_P(CaretMovedByAssistiveTechnology, ScrollsTheCaretIntoSight) {
    // The first line is 200 copies of "lorem ipsum dolor ", 3600 characters, followed by 399 short
    // lines numbered 1 to 399.
    QString text = QString::fromLatin1(QByteArray("lorem ipsum dolor ").repeated(200)) + "\n";
    for (int line = 1; line < 400; ++line)
        text += QStringLiteral("<td>%1</td>\n").arg(line);
    TPlusMemo memo;
    memo.SetWordWrap(GetParam());
    memo.Lines.SetText(text);
    memo.resize(400, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    runUntilIdle();
    const auto expectCaretOnScreen = [&memo](int line) {
        EXPECT_EQ(memo.SelLine(), line);
        const long caretY = memo.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL,
                                               memo.SendScintilla(Sci::SCI_GETCURRENTPOS));
        EXPECT_GE(caretY, 0);
        EXPECT_LT(caretY, memo.viewport()->height());
    };
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_TRUE(face && face->textInterface());

    face->textInterface()->setCursorPosition(text.indexOf(QStringLiteral("<td>300<")));
    runUntilIdle();
    expectCaretOnScreen(300);

    const int start = text.indexOf(QStringLiteral("<td>123<"));
    face->textInterface()->setSelection(0, start, start + 4);
    runUntilIdle();
    expectCaretOnScreen(123);
    EXPECT_EQ(memo.SelLength(), 4);
}

INSTANTIATE_TEST_SUITE_P(WrapOnAndOff, CaretMovedByAssistiveTechnology, testing::Bool(),
                         [](const auto& info) { return info.param ? "Wrapped" : "Unwrapped"; });

TEST(PlusMemo, WrappedLargeTextKeepsLinesCaretAndScrollRangeRight) {
    // Every fiftieth line is a paragraph far wider than the window.
    const QByteArray paragraph = QByteArray("lorem ipsum dolor ").repeated(60);
    QByteArray page;
    constexpr int LineCount = 1000;
    for (int line = 0; line < LineCount; ++line)
        page += (line % 50 == 7 ? paragraph : "<td>" + QByteArray::number(line) + "</td>") + "\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    testsupport::writeBytes(path, page);

    TPlusMemo memo;
    memo.SetWordWrap(true);
    memo.resize(400, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    ASSERT_TRUE(memo.Lines.LoadFromFile(path));
    // The final CR LF adds an empty last line, so the count is 1001.
    EXPECT_EQ(memo.Lines.Count(), LineCount + 1);
    EXPECT_EQ(memo.SelLine(), 0);
    runUntilIdle();
    const long wraps = memo.SendScintilla(Sci::SCI_WRAPCOUNT, 7UL);
    EXPECT_GT(wraps, 2) << "the paragraph is shown wrapped";
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_WRAPCOUNT, 8UL), 1);
    // Each of the 20 paragraph lines adds wraps - 1 extra screen lines to the 1001 text lines.
    EXPECT_EQ(displayLines(memo), LineCount + 1 + (LineCount / 50) * (wraps - 1));
    expectScrollRangeAndCaretRight(memo, 0);

    memo.SetSelStart(memo.GetTextLen());
    memo.ScrollInView();
    runUntilIdle();
    expectScrollRangeAndCaretRight(memo, LineCount);
    EXPECT_EQ(memo.wrapScrollBar().value(), memo.wrapScrollBar().maximum());

    // Typing a paragraph into a short line far below the first screen wraps that line.
    const int typedLine = 900;
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("<td>900</td>")));
    memo.ScrollInView();
    memo.setFocus();
    const long before = displayLines(memo);
    QTest::keyClicks(memo.viewport(), QString::fromLatin1(paragraph));
    runUntilIdle();
    EXPECT_EQ(memo.Lines[typedLine], QString::fromLatin1(paragraph + "<td>900</td>"));
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_WRAPCOUNT, static_cast<unsigned long>(typedLine)), wraps);
    EXPECT_EQ(displayLines(memo), before + wraps - 1);
    expectScrollRangeAndCaretRight(memo, typedLine);

    memo.Undo();
    runUntilIdle();
    // One undo must take back all the typed keys, bringing back the original bytes and the
    // original screen line count.
    EXPECT_EQ(memo.Lines.Text().toLatin1(), page);
    EXPECT_EQ(displayLines(memo), before);
}

// Wrapping follows the window's width.
TEST(PlusMemo, WrappingFollowsResizes) {
    TPlusMemo memo;
    memo.SetWordWrap(true);
    memo.Lines.SetText(QString::fromLatin1(QByteArray("lorem ipsum dolor ").repeated(40)));
    memo.resize(600, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    runUntilIdle();
    const long wide = memo.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL);
    // At half the width the same line needs more screen lines.
    memo.resize(300, 300);
    runUntilIdle();
    EXPECT_GT(memo.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), wide);
    memo.SetWordWrap(false);
    runUntilIdle();
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), 1);
}

// One typing case: name becomes the test name, at places the caret as a fraction of the line's
// characters, and wrap turns word wrap on or off.
struct LongLineTyping {
    const char* name;
    double at; // where the caret goes, as a fraction of the text
    bool wrap;
};

class TypingInALongLine : public testing::TestWithParam<LongLineTyping> {};

// Typing into a line of hundreds of kilobytes with characters beyond ASCII puts the keys where the
// caret is and leaves the caret behind them, wherever on the line; positions count characters.
TEST_P(TypingInALongLine, PutsTheKeysAtTheCaret) {
    QString line;
    // Cells are appended until the line holds at least 100000 characters, each with a 2-byte "é"
    // and a 3-byte "€".
    for (int n = 0; line.size() < 100000; ++n)
        line += QStringLiteral("<td class=\"c%1\">caf\u00e9 \u20ac%1</td>").arg(n);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.html"));
    testsupport::writeBytes(path, line.toUtf8());
    THtmlHighlighter html;
    TPlusMemo memo;
    memo.SetHighlighter(&html);
    memo.SetWordWrap(GetParam().wrap);
    memo.resize(500, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    ASSERT_TRUE(memo.Lines.LoadFromFile(path));
    runUntilIdle();

    // An at of 1.0 puts the caret at the end of the line.
    const int caret = int(GetParam().at * line.size());
    memo.SetSelStart(caret);
    memo.ScrollInView();
    memo.setFocus();
    runUntilIdle();
    // Typing "ab", then "é", Backspace, Left and "x" leaves "axb" at the caret, with the caret
    // between "x" and "b", at caret + 2.
    QTest::keyClicks(memo.viewport(), QStringLiteral("ab"));
    QTest::sendKeyEvent(QTest::Click, memo.viewport(), Qt::Key_Eacute, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    runUntilIdle();
    QTest::keyClick(memo.viewport(), Qt::Key_Backspace);
    QTest::keyClick(memo.viewport(), Qt::Key_Left);
    QTest::keyClick(memo.viewport(), Qt::Key_X);
    runUntilIdle();

    QString expected = line;
    expected.insert(caret, QStringLiteral("axb"));
    ASSERT_EQ(memo.Lines.Text(), expected);
    EXPECT_EQ(memo.SelStart(), caret + 2);
    EXPECT_EQ(memo.GetTextLen(), expected.size());
    EXPECT_EQ(memo.SelLine(), 0);
    // Positions far along the line convert to bytes and back.
    for (const int pos : {caret, caret + 3, int(expected.size()) / 3, int(expected.size())}) {
        const long byte = expected.left(pos).toUtf8().size();
        EXPECT_EQ(memo.bytePos(pos), byte) << pos;
        EXPECT_EQ(memo.charPos(byte), pos) << pos;
    }
    // The caret is on the screen.
    const long caretByte = memo.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long x = memo.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, caretByte);
    const long y = memo.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caretByte);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, memo.viewport()->width());
    EXPECT_GE(y, 0);
    EXPECT_LT(y, memo.viewport()->height());
    // The typed tag name is coloured as one, as styling the whole line would.
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(caretByte)),
              memo.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(caretByte - 1)));

    // Three undos must take back the typed keys and bring back the original line.
    memo.Undo();
    memo.Undo();
    memo.Undo();
    EXPECT_EQ(memo.Lines.Text(), line);
}

INSTANTIATE_TEST_SUITE_P(Places, TypingInALongLine,
                         testing::Values(LongLineTyping{"Start", 0.0, false},
                                         LongLineTyping{"Middle", 0.5, false},
                                         LongLineTyping{"End", 1.0, false},
                                         LongLineTyping{"WrappedStart", 0.0, true},
                                         LongLineTyping{"WrappedMiddle", 0.5, true},
                                         LongLineTyping{"WrappedEnd", 1.0, true}),
                         [](const testing::TestParamInfo<LongLineTyping>& info) {
                             return std::string(info.param.name);
                         });

TEST(PlusMemo, SettingsReachScintilla) {
    TPlusMemo memo;
    memo.SetTabStops(4);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    memo.SetWordWrap(true);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETWRAPMODE), Sci::SC_WRAP_WORD);
    memo.SetOptions(pmoAutoIndent);
    EXPECT_TRUE(memo.autoIndent());
    memo.SetLeftMargin(4);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETMARGINLEFT), 4);
    memo.SetLineHeight(40);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL), 40);
    // The editor uses CR LF line ends by default.
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETEOLMODE), Sci::SC_EOL_CRLF);
    // Clear leaves no text behind.
    memo.Clear();
    EXPECT_EQ(memo.GetTextLen(), 0);
}

} // namespace
