/*
 * Checks that caret keys pressed in a word-wrapped TPlusMemo end where the editing component's own
 * commands put the caret. Each test builds two identical editors with wrappedEditor and gives both
 * the same selection and remembered caret column. It then sends a real key press to one and the
 * matching SCI_ command to the other, and compares the caret position and the anchor. The
 * parameterized test starts from many places in the text, with and without a selection. The run
 * test checks that a sequence of Up and Down keys keeps its column.
 */
#include "platform/editor/PlusMemo.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// One key with its modifiers and the command it must match; the name becomes the suffix of the
// generated test.
struct MoveCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    unsigned int command; // what the editing component does for the key
};

class WrappedCaretMoves : public testing::TestWithParam<MoveCase> {};

// Returns nullptr if the window is never exposed, so callers must check both editors before using
// them. The fixed-pitch font and the 300-pixel width make the long lines of the test texts wrap.
// Focus is set and pending events are processed before any key is sent.
std::unique_ptr<TPlusMemo> wrappedEditor(const QString& text) {
    auto memo = std::make_unique<TPlusMemo>();
    memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    memo->SetWordWrap(true);
    memo->resize(300, 200);
    memo->show();
    if (!QTest::qWaitForWindowExposed(memo.get()))
        return nullptr;
    memo->Lines.SetText(text);
    memo->setFocus();
    QCoreApplication::processEvents();
    return memo;
}

// Each caret key lands where the editing component's own command would, from every kind of place:
// inside words, on blanks, at line ends, in wrapped and short lines, with a selection.
TEST_P(WrappedCaretMoves, LandLikeTheEditorsOwnCommands) {
    const QString text = QStringLiteral(
        "<table width=\"100%\">\r\n"
        "  <tr><td>lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
        "incididunt ut labore et dolore magna aliqua</td></tr>\r\n"
        "\r\n"
        "\tshort = line;\r\n"
        "caf\u00e9 na\u00efve words_with_underscores (punctuation)...  end\r\n"
        "</table>");
    auto ours = wrappedEditor(text);
    auto theirs = wrappedEditor(text);
    ASSERT_TRUE(ours && theirs);
    const long length = ours->SendScintilla(Sci::SCI_GETLENGTH);
    // Every third position, from 0 up to and including the length itself (the end of the
    // document), is used as a start.
    for (long start = 0; start <= length; start += 3) {
        // An offset of 0 gives an empty selection. An offset of -4 puts the anchor four characters
        // before the caret, clamped at 0, so that start 2 gets anchor 0 and the move begins from a
        // selection.
        for (const long anchorOffset : {0L, -4L}) {
            const long anchor = std::clamp(start + anchorOffset, 0L, length);
            for (TPlusMemo* memo : {ours.get(), theirs.get()}) {
                // Both editors are scrolled to the top and given the same selection.
                // SCI_CHOOSECARETX then stores the caret's x position as the column that vertical
                // moves aim for, so no column carries over from the previous iteration.
                memo->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 0UL);
                memo->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), start);
                memo->SendScintilla(Sci::SCI_CHOOSECARETX);
            }
            // The key goes through the viewport's key handling, while the other editor runs the
            // command directly, with no key involved.
            QTest::keyClick(ours->viewport(), GetParam().key, GetParam().modifiers);
            theirs->SendScintilla(GetParam().command);
            // The anchor is compared as well, because the Extend commands differ from the plain
            // ones only in the selection they leave.
            ASSERT_EQ(ours->SendScintilla(Sci::SCI_GETCURRENTPOS),
                      theirs->SendScintilla(Sci::SCI_GETCURRENTPOS))
                << "from " << start << " (anchor " << anchor << ")";
            ASSERT_EQ(ours->SendScintilla(Sci::SCI_GETANCHOR),
                      theirs->SendScintilla(Sci::SCI_GETANCHOR))
                << "from " << start << " (anchor " << anchor << ")";
        }
    }
}

// A run of Up and Down keeps the column it started from across short and empty lines.
TEST(WrappedCaretMovesRun, KeepsTheColumnLikeTheEditor) {
    const QString text = QStringLiteral("first line of text here\r\n\r\nab\r\n"
                                        "a long line that wraps around the narrow window at least "
                                        "once or twice before it ends\r\nlast line of the text");
    auto ours = wrappedEditor(text);
    auto theirs = wrappedEditor(text);
    ASSERT_TRUE(ours && theirs);
    // All three starts fall inside the 23-character first line. Start 20 lies beyond the two
    // characters of "ab", so moving down through the empty line and "ab" must return to column 20
    // in the long wrapped line.
    for (const unsigned long start : {10UL, 17UL, 20UL}) {
        for (TPlusMemo* memo : {ours.get(), theirs.get()}) {
            memo->SendScintilla(Sci::SCI_GOTOPOS, start);
            memo->SendScintilla(Sci::SCI_CHOOSECARETX);
        }
        // Five Downs reach the wrapped line and beyond, and three Ups come back. Positions are
        // compared after every key, so the first move that differs is the one reported.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                  Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(ours->viewport(), key);
            theirs->SendScintilla(key == Qt::Key_Down ? Sci::SCI_LINEDOWN : Sci::SCI_LINEUP);
            ASSERT_EQ(ours->SendScintilla(Sci::SCI_GETCURRENTPOS),
                      theirs->SendScintilla(Sci::SCI_GETCURRENTPOS))
                << "from " << start;
        }
    }
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Most keys appear both plain and with Shift, matched to the plain command and its EXTEND variant.
// Ctrl turns Left and Right into word moves and Home and End into document moves.
INSTANTIATE_TEST_SUITE_P(
    Keys, WrappedCaretMoves,
    testing::Values(MoveCase{"Left", Qt::Key_Left, None, Sci::SCI_CHARLEFT},
                    MoveCase{"ShiftLeft", Qt::Key_Left, Shift, Sci::SCI_CHARLEFTEXTEND},
                    MoveCase{"Right", Qt::Key_Right, None, Sci::SCI_CHARRIGHT},
                    MoveCase{"ShiftRight", Qt::Key_Right, Shift, Sci::SCI_CHARRIGHTEXTEND},
                    MoveCase{"WordLeft", Qt::Key_Left, Ctrl, Sci::SCI_WORDLEFT},
                    MoveCase{"WordLeftExtend", Qt::Key_Left, CtrlShift, Sci::SCI_WORDLEFTEXTEND},
                    MoveCase{"WordRight", Qt::Key_Right, Ctrl, Sci::SCI_WORDRIGHT},
                    MoveCase{"WordRightExtend", Qt::Key_Right, CtrlShift, Sci::SCI_WORDRIGHTEXTEND},
                    MoveCase{"Up", Qt::Key_Up, None, Sci::SCI_LINEUP},
                    MoveCase{"ShiftUp", Qt::Key_Up, Shift, Sci::SCI_LINEUPEXTEND},
                    MoveCase{"Down", Qt::Key_Down, None, Sci::SCI_LINEDOWN},
                    MoveCase{"ShiftDown", Qt::Key_Down, Shift, Sci::SCI_LINEDOWNEXTEND},
                    MoveCase{"Home", Qt::Key_Home, None, Sci::SCI_VCHOME},
                    MoveCase{"ShiftHome", Qt::Key_Home, Shift, Sci::SCI_VCHOMEEXTEND},
                    MoveCase{"End", Qt::Key_End, None, Sci::SCI_LINEEND},
                    MoveCase{"ShiftEnd", Qt::Key_End, Shift, Sci::SCI_LINEENDEXTEND},
                    MoveCase{"PageUp", Qt::Key_PageUp, None, Sci::SCI_PAGEUP},
                    MoveCase{"PageDown", Qt::Key_PageDown, None, Sci::SCI_PAGEDOWN},
                    MoveCase{"DocumentStart", Qt::Key_Home, Ctrl, Sci::SCI_DOCUMENTSTART},
                    MoveCase{"DocumentEndExtend", Qt::Key_End, CtrlShift,
                             Sci::SCI_DOCUMENTENDEXTEND}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
