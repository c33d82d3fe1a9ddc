/*
 * Checks the editor's completion list through real keystrokes. It covers what the list offers for
 * tags, closing tags, style sheet properties and PHP names, how the caret keys, Return, Tab and
 * Escape act on it, and that window shortcuts still run while it is shown. SetUp copies the
 * shipped .kvn libraries into the test folder so that the lists have words to offer. openFocused
 * puts the caret at the end of the given text, and chosen reads the highlighted entry.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

class CompletionWindowTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // Every .kvn file in the data folder's Libraries is copied under the same relative path
        // into the test folder.
        const QDir shipped(QStringLiteral(KV_DATA_DIR "/Libraries"));
        for (const QFileInfo& file : shipped.entryInfoList({QStringLiteral("*.kvn")}))
            makeFile(QStringLiteral("Libraries/") + file.fileName(),
                     testsupport::readBytes(file.filePath()));
    }
    // A focused document in the active window, so that the window's shortcuts reach it.
    TPlusMemo* openFocused(const QString& name, const QByteArray& text = "") {
        form->IniMemo(makeFile(name, text));
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TPlusMemo* memo = form->ActiveMemo();
        EXPECT_EQ(QApplication::focusWidget(), memo);
        memo->SetSelStart(memo->GetTextLen());
        return memo;
    }
    static QString chosen(TPlusMemo* memo) {
        // The buffer is zero-filled so that the word copied in by Scintilla stays terminated for
        // any word shorter than 256 bytes.
        QByteArray word(256, '\0');
        memo->SendScintilla(QsciScintillaBase::SCI_AUTOCGETCURRENTTEXT, 0UL,
                            static_cast<void*>(word.data()));
        return QString::fromUtf8(word.constData());
    }
};

} // namespace

TEST_F(CompletionWindowTest, TypingOffersTableFirstAndAcceptingWritesItInTheTagCase) {
    TPlusMemo* memo = openFocused(QStringLiteral("page.html"));
    // "<ta" highlights TABLE first; Down moves to TBODY, the next entry, and Up returns to TABLE
    // before Return accepts it.
    QTest::keyClicks(memo, "<ta");
    ASSERT_TRUE(memo->WordListShown());
    EXPECT_EQ(chosen(memo), "TABLE");
    // The caret keys move in the list, word wrap on as by default.
    ASSERT_TRUE(memo->WordWrap());
    QTest::keyClick(memo, Qt::Key_Down);
    EXPECT_EQ(chosen(memo), "TBODY");
    QTest::keyClick(memo, Qt::Key_Up);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_FALSE(memo->WordListShown());
    EXPECT_EQ(memo->Lines.Text(), "<TABLE");

    // Lower case, accepted with Tab; typing on filters the list first.
    TIniFile ini = settings();
    // The case setting is changed mid-test and takes effect on the next completion, without the
    // file being reopened.
    ASSERT_TRUE(settings::kUpperCase.write(ini, false));
    QTest::keyClicks(memo, "><tb");
    ASSERT_TRUE(memo->WordListShown());
    EXPECT_EQ(chosen(memo), "tbody");
    QTest::keyClick(memo, Qt::Key_Tab);
    QTest::keyClicks(memo, "></");
    ASSERT_TRUE(memo->WordListShown());
    EXPECT_EQ(chosen(memo), "tbody"); // the innermost open element
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->Lines.Text(), "<TABLE><tbody></tbody");
}

TEST_F(CompletionWindowTest, EscapeClosesTheListAndKeepsTheText) {
    TPlusMemo* memo = openFocused(QStringLiteral("page.html"));
    QTest::keyClicks(memo, "<ta");
    ASSERT_TRUE(memo->WordListShown());
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(memo->WordListShown());
    QTest::keyClick(memo, Qt::Key_Return);
    // Escape leaves "<ta" as typed, and the following Return is a plain line break written as CR
    // LF.
    EXPECT_EQ(memo->Lines.Text(), "<ta\r\n");
}

TEST_F(CompletionWindowTest, ACommandsShortcutRunsWhileTheListIsShown) {
    TPlusMemo* memo = openFocused(QStringLiteral("page.html"));
    QTest::keyClicks(memo, "<ta");
    ASSERT_TRUE(memo->WordListShown());
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier); // Break
    EXPECT_FALSE(memo->WordListShown());
    EXPECT_EQ(memo->Lines.Text(), "<ta<BR>");
    // The list also appears for a function prefix inside a PHP block, and Ctrl+B closes it before
    // inserting the tags.
    QTest::keyClicks(memo, " <?php str_rep");
    ASSERT_TRUE(memo->WordListShown());
    QTest::keyClick(memo, Qt::Key_B, Qt::ControlModifier); // Bold
    EXPECT_FALSE(memo->WordListShown());
    EXPECT_EQ(memo->Lines.Text(), "<ta<BR> <?php str_rep<B></B>");
}

TEST_F(CompletionWindowTest, StyleSheetsOfferPropertiesAndTextFilesOfferNothingInText) {
    TPlusMemo* css = openFocused(QStringLiteral("site.css"), "p {\r\n");
    QTest::keyClicks(css, "back");
    ASSERT_TRUE(css->WordListShown());
    EXPECT_EQ(chosen(css), "background");
    // Typing on narrows the list, so Return accepts the only match, background-color.
    QTest::keyClicks(css, "ground-c");
    QTest::keyClick(css, Qt::Key_Return);
    EXPECT_EQ(css->Lines.Text(), "p {\r\nbackground-color");

    TPlusMemo* page = openFocused(QStringLiteral("text.html"), "<p>");
    // In an HTML page's text, outside any tag, a word followed by a space shows no list.
    QTest::keyClicks(page, "table ");
    EXPECT_FALSE(page->WordListShown());
    EXPECT_EQ(page->Lines.Text(), "<p>table ");
}
