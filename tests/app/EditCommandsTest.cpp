/*
 * Exercises the Edit menu commands on one open editor: find and replace through the probe's
 * dialogs, quick-edit tag detection in the context menu, and the enabled state of the undo, paste,
 * cut and copy entries. EditCommandsTest adds open(), which writes page.html with the given text
 * and returns the active editor. It also adds enabled(), which reads the state of a named entry.
 * Recorded calls in ui show which message, if any, a command produced.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "documents/SearchDialogs.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QMenu>

namespace {

class EditCommandsTest : public MainFormTest {
protected:
    // Every call rewrites the same page.html, so loops remove the previous page before opening
    // again.
    TPlusMemo* open(const QByteArray& text) {
        form->IniMemo(makeFile("page.html", text));
        return form->ActiveMemo();
    }
    bool enabled(const char* name) const { return entryNamed(name)->isEnabled(); }
};

} // namespace

// Triggering Replace moves the caret from 3 to 0, so replace-all covers all of "banana". Each of
// its three "a"s becomes "ab", giving "babnabnab". The count of 3 is reported in one message box,
// and the dialog is hidden.
TEST_F(EditCommandsTest, ReplaceAllThroughTheWindowReportsTheCount) {
    TPlusMemo* memo = open("banana");
    memo->SetSelStart(3);
    entryNamed("EditReplace1")->trigger();
    EXPECT_EQ(memo->SelStart(), 0);
    probe().ReplaceDialog()->SetFindText("a");
    probe().ReplaceDialog()->SetReplaceText("ab");
    probe().ReplaceDialog()->ReplaceDialogReplace(true);
    EXPECT_EQ(memo->Lines.Text(), "babnabnab");
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_EQ(ui.calls.last().title, "Replace Text");
    EXPECT_EQ(ui.calls.last().text, "Finished searching text.\r\n3 replacements made.");
    EXPECT_FALSE(probe().ReplaceDialog()->isVisible());
}

// The three selected characters seed the find text with "one"; the single recorded ShowMessage
// reports that the search found nothing.
TEST_F(EditCommandsTest, FindWithNothingFoundSaysSo) {
    TPlusMemo* memo = open("one two");
    memo->SetSelStart(0);
    memo->SetSelLength(3);
    entryNamed("EditFind1")->trigger();
    EXPECT_EQ(probe().FindDialog()->FindText(), "one");
    probe().FindDialog()->FindDialogFind();
    EXPECT_EQ(ui.callsOf("ShowMessage").size(), 1);
    EXPECT_EQ(ui.calls.last().text, "Search string not found");
}

// Each case puts the caret at a position in a tag and checks the quick-edit code the popup
// computes. Code 0 disables pQuickEdit and leaves the -1 sentinel, for example with caret 14, past
// the tag in "<td width=10>x". "<TABLE border=1>" still gives code 1 in upper case.
TEST_F(EditCommandsTest, ContextMenuFindsTheTagForQuickEdit) {
    const struct {
        const char* text;
        int caret;
        int code;
    } cases[] = {{"<td width=10>", 3, 3},
                 {"<td width=10>x", 14, 0},
                 {"<th>", 3, 0},
                 {"<tbody>", 5, 0},
                 {"<TABLE border=1>", 4, 1},
                 {"<META NAME=\"KEYWORDS\" CONTENT=\"a, b\">", 35, 5},
                 {"<body bgcolor=red>", 6, 4}};
    for (const auto& c : cases) {
        TPlusMemo* memo = open(c.text);
        // Reset to -1 so that a code left by the previous case cannot pass the check.
        probe().quickEditKind() = -1;
        memo->SetSelStart(c.caret);
        form->PopupMenuEditorPopup();
        EXPECT_EQ(enabled("pQuickEdit"), c.code != 0) << c.text;
        EXPECT_EQ(probe().quickEditKind(), c.code ? c.code : -1) << c.text;
        form->RemovePage(form->ActivePage());
    }
}

// The undo entries follow unsaved changes, not the editor's history. After the save both are
// disabled although CanUndo is still true. EditUndo1Click still undoes, restoring "text" and
// enabling Redo.
TEST_F(EditCommandsTest, UndoIsEnabledWhileTheDocumentHasUnsavedChanges) {
    TPlusMemo* memo = open("text");
    memo->SetSelText("x");
    memo->SetSelStart(0);
    EXPECT_TRUE(enabled("EditUndo1"));
    EXPECT_TRUE(enabled("ToolButton46"));
    form->FileSave1Click();
    memo->SetSelStart(2); // the caret moves after the save
    EXPECT_FALSE(enabled("EditUndo1"));
    EXPECT_FALSE(enabled("PopUndo"));
    EXPECT_TRUE(memo->CanUndo());

    form->EditUndo1Click();
    EXPECT_EQ(memo->Lines.Text(), "text");
    EXPECT_TRUE(enabled("EditRedo1"));
}

// Edit1Click recomputes the menu: Paste follows ui.clipboardHasText, and Cut and Copy need a
// selection, here two characters.
TEST_F(EditCommandsTest, EditMenuEnablesPasteByTheClipboardAndCutBySelection) {
    TPlusMemo* memo = open("text");
    ui.clipboardHasText = false;
    form->Edit1Click();
    EXPECT_FALSE(enabled("EditPaste1"));
    EXPECT_FALSE(enabled("EditCut1"));
    ui.clipboardHasText = true;
    memo->SetSelLength(2);
    form->Edit1Click();
    EXPECT_TRUE(enabled("EditPaste1"));
    EXPECT_TRUE(enabled("EditCopy1"));
}

// Both commands act on the active editor without asking anything; Clear All empties the text
// outright.
TEST_F(EditCommandsTest, WordWrapAndClearAllActOnTheActiveEditor) {
    TPlusMemo* memo = open("text");
    const bool wrapped = memo->WordWrap();
    entryNamed("EditWordWrap1")->trigger();
    EXPECT_NE(memo->WordWrap(), wrapped);
    entryNamed("EditClearAll1")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "");
    EXPECT_TRUE(ui.calls.isEmpty());
}
