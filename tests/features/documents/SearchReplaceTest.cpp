/*
 * Tests replaceAll and replacementReport directly, then drives the Find and Replace dialogs
 * through their buttons and the Enter key. Each dialog test builds a MemoHost, places text and
 * caret, fills the dialog's boxes and check boxes, and clicks. It then reads back the memo's
 * selection or text and the calls the scripted Ui recorded. A missing match shows as one
 * ShowMessage call, while replacements end in one "Replace Text" MessageBox and close the Replace
 * dialog.
 */
#include "MemoHost.h"

#include "documents/SearchDialogs.h"
#include "documents/SearchReplace.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using documents::SearchOptions;
using documents_test::MemoHost;

namespace {

struct ReplaceAllCase {
    const char* text;
    const char* find;
    const char* replacement;
    bool wholeWord;
    bool matchCase;
    const char* expected;
    int count;
};

// Each search starts after the text just inserted, so "ab" for "a" is not replaced again.
const ReplaceAllCase kReplaceAllCases[] = {
    {"banana", "a", "ab", false, false, "babnabnab", 3},
    {"Cat cat CAT", "cat", "dog", false, false, "dog dog dog", 3},
    {"Cat cat CAT", "cat", "dog", false, true, "Cat dog CAT", 1},
    {"cat concat cat.", "cat", "dog", true, false, "dog concat dog.", 2},
    {"aaa", "a", "", false, false, "", 3},
    {"line one\r\nline two", "line", "row", false, false, "row one\r\nrow two", 2},
    {"caf\u00e9 caf\u00e9", "\u00e9", "e", false, false, "cafe cafe", 2},
    {"banana", "x", "y", false, false, "banana", 0},
    {"banana", "", "y", false, false, "banana", 0},
};

// Worked case: in "banana", "a" at 1, 3 and 5 each becomes "ab", and the search resumes after each
// insertion, giving "babnabnab" and a count of 3. Replacing with "" empties "aaa" and still counts
// 3, while an empty find string changes nothing and counts 0.
TEST(ReplaceAll, ReplacesEveryMatchAfterTheCaretOnce) {
    MemoHost host;
    for (const ReplaceAllCase& c : kReplaceAllCases) {
        SCOPED_TRACE(c.text + std::string(" / ") + c.find);
        host.memo->Lines.SetText(QString::fromUtf8(c.text));
        // replaceAll starts at the caret, so the caret goes to 0 for the whole text to be
        // searched.
        host.memo->SetSelStart(0);
        // The first option is true in each case; the second and third take the row's whole-word
        // and match-case flags.
        const int count = documents::replaceAll(*host.memo, QString::fromUtf8(c.find),
                                                QString::fromUtf8(c.replacement),
                                                {true, c.wholeWord, c.matchCase});
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(host.memo->Lines.Text(), QString::fromUtf8(c.expected));
    }
}

// The caret at offset 6 sits between the two words, so only the second word's three "a"s change,
// giving "bananabonono". A single Undo is expected to restore all three replacements at once.
TEST(ReplaceAll, StartsAtTheCaretAndUndoesInOneStep) {
    MemoHost host;
    host.SetTextWithCaret(QStringLiteral("banana|banana"));
    EXPECT_EQ(documents::replaceAll(*host.memo, QStringLiteral("a"), QStringLiteral("o"), {}), 3);
    EXPECT_EQ(host.memo->Lines.Text(), QStringLiteral("bananabonono"));
    host.memo->Undo();
    EXPECT_EQ(host.memo->Lines.Text(), QStringLiteral("bananabanana"));
}

TEST(ReplacementReport, NamesTheCountOnTheSecondLine) {
    EXPECT_EQ(documents::replacementReport(3),
              QStringLiteral("Finished searching text.\r\n3 replacements made."));
}

// foundAt is also where the selection must start, with the match selected.
struct FindCase {
    const char* textWithCaret;
    const char* find;
    bool down;
    bool wholeWord;
    bool matchCase;
    int foundAt; // -1: "Search string not found"
};

// Searching down starts at the caret and does not wrap, so "two" before the caret in "two |one" is
// not found. Searching up takes the nearest match ending at or before the caret: in "one two one
// |two", "one" is found at 8 and "two" at 4. With whole word, "concat" is skipped and "cat" is
// found at 11. In "ünï ünï| x" each letter is one QString unit, so the second word starts at 4.
const FindCase kFindCases[] = {
    {"|one two one two", "two", true, false, false, 4},
    {"one two |one two", "two", true, false, false, 12},
    {"one two one |two", "one", false, false, false, 8},
    {"one two one |two", "two", false, false, false, 4},
    {"c|at concat cat", "cat", true, true, false, 11},
    {"c|at concat cat", "cat", true, false, false, 7},
    {"|Abc abc", "abc", true, false, true, 4},
    {"|Abc abc", "abc", true, false, false, 0},
    {"|abc", "x", true, false, false, -1},
    {"two |one", "two", true, false, false, -1}, // never from the start of the text
    {"one| two", "two", false, false, false, -1},
    {"\u00fcn\u00ef \u00fcn\u00ef| x", "\u00fcn\u00ef", false, false, false, 4},
};

TEST(FindDialog, FindNextSearchesFromTheCaretWithTheDialogsOptions) {
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(c.textWithCaret + std::string(" / ") + c.find);
        // A fresh host per case keeps the scripted Ui's recorded calls limited to that case.
        MemoHost host;
        TFindDialog dialog(host, host.Window());
        host.SetTextWithCaret(QString::fromUtf8(c.textWithCaret));
        // The caret is kept so a failed search can be checked to leave it in place with nothing
        // selected.
        const int caret = host.memo->SelStart();
        dialog.SetFindText(QString::fromUtf8(c.find));
        dialog.SetDown(c.down);
        dialog.CBWholeWord->setChecked(c.wholeWord);
        dialog.CBMatchCase->setChecked(c.matchCase);

        dialog.BtnFindNext->click();

        const auto notices = host.scripted.callsOf(QStringLiteral("ShowMessage"));
        if (c.foundAt < 0) {
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0].text, QStringLiteral("Search string not found"));
            EXPECT_EQ(host.memo->SelStart(), caret);
            EXPECT_EQ(host.memo->SelLength(), 0);
        } else {
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(host.memo->SelStart(), c.foundAt);
            // The selection must hold exactly the find string's length of document text at the
            // match.
            EXPECT_EQ(host.memo->SelText(),
                      host.memo->Lines.Text().mid(c.foundAt, QString::fromUtf8(c.find).size()));
        }
    }
}

// Execute copies a non-empty selection into the find box, shows the dialog and enables Find Next.
TEST(FindDialog, TakesTheSelectionAsTheTextToFind) {
    MemoHost host;
    TFindDialog dialog(host, host.Window());
    host.SetTextWithCaret(QStringLiteral("one |two three"));
    host.memo->SetSelLength(3);
    dialog.Execute();
    EXPECT_EQ(dialog.FindText(), QStringLiteral("two"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.BtnFindNext->isEnabled());

    // After the caret moves, no selection is expected, so the second Execute empties the find box
    // and Find Next is disabled.
    host.memo->SetSelStart(0);
    dialog.Execute();
    EXPECT_EQ(dialog.FindText(), QString());
    EXPECT_FALSE(dialog.BtnFindNext->isEnabled()); // nothing to search for
}

// With hasDocument false, ActiveMemo returns null. Execute then keeps the dialog hidden, and a
// find records no Ui call at all, not even the not-found message.
TEST(FindDialog, DoesNothingWithoutADocument) {
    MemoHost host;
    host.hasDocument = false;
    TFindDialog dialog(host, host.Window());
    dialog.Execute();
    EXPECT_FALSE(dialog.isVisible());
    dialog.SetFindText(QStringLiteral("x"));
    dialog.FindDialogFind();
    EXPECT_TRUE(host.scripted.calls.isEmpty());
}

// report is the exact MessageBox text after replacing.
struct ReplaceCase {
    const char* name;
    const char* text;
    const char* find;
    const char* replacement;
    bool all;
    const char* expected;
    const char* report; // nullptr: "Search string not found"
};

// Replace alone changes only the first match counted from the start, turning "banana" into
// "bonana", and reports a count of one. With no match, both buttons give the not-found message and
// leave the text as it was.
const ReplaceCase kReplaceCases[] = {
    {"all", "banana", "a", "ab", true, "babnabnab",
     "Finished searching text.\r\n3 replacements made."},
    {"first only", "banana", "a", "o", false, "bonana",
     "Finished searching text.\r\n1 replacements made."},
    {"none", "banana", "x", "y", true, "banana", nullptr},
    {"none once", "banana", "x", "y", false, "banana", nullptr},
};

TEST(ReplaceDialog, ReplacesFromTheStartReportsAndCloses) {
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        MemoHost host;
        TReplaceDialog dialog(host, host.Window());
        host.memo->Lines.SetText(QString::fromUtf8(c.text));
        host.memo->SetSelStart(host.memo->GetTextLen()); // Execute moves the caret to the start
        dialog.Execute();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(host.memo->SelStart(), 0);
        dialog.SetFindText(QString::fromUtf8(c.find));
        dialog.SetReplaceText(QString::fromUtf8(c.replacement));

        (c.all ? dialog.BtnReplaceAll : dialog.BtnReplace)->click();

        EXPECT_EQ(host.memo->Lines.Text(), QString::fromUtf8(c.expected));
        EXPECT_FALSE(dialog.isVisible());
        // Exactly one Ui call is recorded: either the report box or the not-found message.
        ASSERT_EQ(host.scripted.calls.size(), 1);
        const ScriptedUi::Call& call = host.scripted.calls[0];
        if (c.report) {
            EXPECT_EQ(call.kind, QStringLiteral("MessageBox"));
            EXPECT_EQ(call.title, QStringLiteral("Replace Text"));
            EXPECT_EQ(call.text, QString::fromUtf8(c.report));
            EXPECT_EQ(call.buttons, mbOK);
        } else {
            EXPECT_EQ(call.kind, QStringLiteral("ShowMessage"));
            EXPECT_EQ(call.text, QStringLiteral("Search string not found"));
        }
    }
}

// Match case skips "Cat" at 0, so Find Next selects the match at 4 and leaves the dialog open.
// Replace then swaps that selected match, giving "Cat dog cat".
TEST(ReplaceDialog, ReplaceTakesTheMatchThatFindNextSelected) {
    MemoHost host;
    TReplaceDialog dialog(host, host.Window());
    host.memo->Lines.SetText(QStringLiteral("Cat cat cat"));
    dialog.Execute();
    dialog.SetFindText(QStringLiteral("cat"));
    dialog.SetReplaceText(QStringLiteral("dog"));
    dialog.CBMatchCase->setChecked(true);
    dialog.BtnFindNext->click();
    EXPECT_EQ(host.memo->SelStart(), 4);
    EXPECT_TRUE(dialog.isVisible());
    dialog.BtnReplace->click();
    EXPECT_EQ(host.memo->Lines.Text(), QStringLiteral("Cat dog cat"));
}

TEST(FindDialog, EnterInTheTextBoxPressesFindNext) {
    MemoHost host;
    TFindDialog dialog(host, host.Window());
    host.SetTextWithCaret(QStringLiteral("|one two"));
    dialog.Execute();
    dialog.SetFindText(QStringLiteral("two"));
    // Return in the find box acts as Find Next: from the caret at 0 it selects "two", offset 4,
    // length 3.
    QTest::keyClick(dialog.EditFind, Qt::Key_Return);
    EXPECT_EQ(host.memo->SelStart(), 4);
    EXPECT_EQ(host.memo->SelLength(), 3);
}

} // namespace
