#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <string>

namespace {

using Sci = QsciScintillaBase;

// A page with LF breaks: a save must give them back as they were.
const QByteArray kFoldedPage = "<html>\n"
                               "<body>\n"
                               "<ul>\n"
                               "<li>one\n"
                               " text\n"
                               "<li>two\n"
                               "</ul>\n"
                               "<p>after</p>\n"
                               "</body>\n"
                               "</html>\n";

class FoldingWindowTest : public MainFormTest {
protected:
    // A focused document in the active window, so that the window's shortcuts reach it.
    TPlusMemo* openFocused(bool wordWrap) {
        TIniFile ini = settings();
        EXPECT_TRUE(settings::kWordWrap.write(ini, wordWrap));
        path = makeFile(QStringLiteral("page.html"), kFoldedPage);
        form->IniMemo(path);
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TPlusMemo* memo = form->ActiveMemo();
        EXPECT_EQ(QApplication::focusWidget(), memo);
        EXPECT_EQ(memo->WordWrap(), wordWrap);
        memo->viewport()->repaint();
        return memo;
    }
    static std::string shownLines(TPlusMemo* memo) {
        std::string result;
        for (int line = 0; line < memo->Lines.Count(); ++line)
            result += memo->SendScintilla(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line))
                          ? '1'
                          : '0';
        return result;
    }
    static long marginWidth(TPlusMemo* memo, unsigned long margin) {
        return memo->SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin);
    }
    static void goToLine(TPlusMemo* memo, int line) {
        memo->SetSelStart(memo->Lines.Text().indexOf(memo->Lines[line]));
    }

    QString path;
};

class FoldingWithWrap : public FoldingWindowTest, public testing::WithParamInterface<bool> {};

// Folding from the keyboard hides lines and nothing else: the text, the undo history, the tab's
// marker and the line numbers stay; an edit at a folded head and its undo leave the bytes saved
// as they were.
TEST_P(FoldingWithWrap, FoldsFromTheKeyboardWithoutTouchingTheDocument) {
    TPlusMemo* memo = openFocused(GetParam());
    EXPECT_GT(marginWidth(memo, 2), 0) << "the fold margin shows by default";
    const long numbers = marginWidth(memo, 0);
    ASSERT_GT(numbers, 0);
    QSignalSpy changes(memo, &TPlusMemo::OnChange);

    goToLine(memo, 3); // "<li>one"
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shownLines(memo), "11110111111") << "the first item folds its text";
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    goToLine(memo, 2); // "<ul>"
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shownLines(memo), "11100011111");
    EXPECT_EQ(marginWidth(memo, 0), numbers);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(memo->Modified());
    EXPECT_FALSE(memo->CanUndo());

    // The caret keys step over the folded lines.
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(memo->SelLine(), 6);
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(memo->SelLine(), 2);

    // Typing on the folded head's line, then undoing it.
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(memo->Lines[2], "<ul>x");
    memo->Undo();
    EXPECT_FALSE(memo->CanUndo()) << "folding added no step to undo";
    QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testsupport::readBytes(path), kFoldedPage);

    entryNamed(QStringLiteral("ViewFoldAll"))->trigger();
    EXPECT_EQ(shownLines(memo), "10000000011");
    entryNamed(QStringLiteral("ViewUnfoldAll"))->trigger();
    EXPECT_EQ(shownLines(memo), "11111111111");
}

INSTANTIATE_TEST_SUITE_P(WordWrap, FoldingWithWrap, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "On" : "Off");
                         });

// Deleting the start tag of a folded element shows the lines it folded: none is left hidden out
// of reach.
TEST_F(FoldingWindowTest, DeletingAFoldedHeadShowsItsLines) {
    TPlusMemo* memo = openFocused(true);
    goToLine(memo, 2);
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(shownLines(memo), "11100011111");
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    memo->viewport()->repaint();
    EXPECT_EQ(shownLines(memo), "11111111111");
    memo->Undo();
    EXPECT_EQ(memo->Lines[2], "<ul>");
}

// The Preferences switch: no margin, and nothing stays folded.
TEST_F(FoldingWindowTest, TheSwitchOffLeavesNoMarginAndNoFolds) {
    TIniFile ini = settings();
    ASSERT_TRUE(settings::kFoldMargin.write(ini, false));
    TPlusMemo* memo = openFocused(false);
    EXPECT_EQ(marginWidth(memo, 2), 0);
    goToLine(memo, 2);
    memo->ToggleFold();
    memo->SetFoldMargin(false);
    EXPECT_EQ(shownLines(memo), "11111111111");
}

} // namespace
