/*
 * Drives the table, cell and row quick-tag dialogs end to end against a MemoHost. Each test sets
 * the document text with a "|" marking the caret and queues one scripted dialog callback. The host
 * runs that callback when the editor's Execute shows its dialog, and the callback changes fields
 * and clicks a button. The test then checks the rewritten memo text, the undo history, or the
 * message boxes and help topics the host recorded. When the tag at the caret cannot be edited, no
 * dialog is shown at all, so nothing queued is consumed.
 */
#include "../documents/MemoHost.h"

#include "platform/core/IniFile.h"
#include "tables/TDTag.h"
#include "tables/TRTag.h"
#include "tables/TableTag.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The fixture owns one MemoHost, and every editor under test is built on it, so settings, scripted
// dialogs and recorded calls are shared within a test.
class QuickTagDialogsTest : public testing::Test {
protected:
    // Opens `editor` on the text, lets `edit` change its fields, then presses `press`.
    template <typename Editor>
    void quickEdit(Editor& editor, const char* textWithCaret, std::function<void(Editor&)> edit,
                   QPushButton* Editor::*press) {
        // The caret marker is handled by SetTextWithCaret, so the literal "|" inside the argument
        // is never part of the document.
        host.SetTextWithCaret(QString::fromUtf8(textWithCaret));
        // The callback holds `editor` by reference, so it must run before `editor` goes out of
        // scope. Execute below runs it, and every test keeps the editor alive past that call.
        host.scripted.dialogs.push_back([&editor, edit, press](QDialog&) {
            // `edit` may be empty, as the `{}` arguments later in this file show; then the fields
            // are left as the editor read them.
            if (edit)
                edit(editor);
            (editor.*press)->click();
            // The value returned is the result the button click left on the editor. It becomes the
            // value the scripted dialog execution reports.
            return int(editor.result());
        });
        editor.Execute();
    }
    // Compares against the memo's whole text, including the CRLF line breaks.
    QString text() const { return host.memo->Lines.Text(); }

    documents_test::MemoHost host;
};

TEST_F(QuickTagDialogsTest, TableTagShowsTheTagAndKeepsWhatItDoesNotShow) {
    TTableTag editor(host);
    QString shown;
    quickEdit<TTableTag>(
        editor, "<p>\r\n<table width=\"90%\" border=1 bgcolor=\"#FFFFFF\" align=\"c|enter\">",
        [&shown](TTableTag& e) {
            shown = e.EditTableWidth->text() + u'/' + e.CBEditPixel->currentText() + u'/' +
                    e.EditBorder->text() + u'/' + e.EditSpacing->text() + u'/' +
                    e.CBEditAlign->currentText();
        },
        &TTableTag::BtnUpdateTable);
    // Spacing is empty because the tag has no cellspacing. The tag's "center" shows as the list
    // entry "Center", and the "%" in the width selects the "Percent" unit.
    EXPECT_EQ(shown, "90/Percent/1//Center");
    // Only the attributes the dialog manages are renamed in capitals with double-quoted values.
    // bgcolor is kept exactly as written, and so is the "<p>" line before the tag.
    EXPECT_EQ(text(),
              "<p>\r\n<TABLE WIDTH=\"90%\" BORDER=\"1\" bgcolor=\"#FFFFFF\" ALIGN=\"center\">");
    // Closing empties the fields and lists.
    EXPECT_TRUE(editor.EditTableWidth->text().isEmpty());
    EXPECT_EQ(editor.CBEditAlign->count(), 0);
    // A single Undo restores the original tag, so the rewrite is one undo step.
    host.memo->Undo();
    EXPECT_EQ(text(), "<p>\r\n<table width=\"90%\" border=1 bgcolor=\"#FFFFFF\" align=\"center\">");
}

// The text holds two identical tags with the caret inside the second, which checks that the
// captured position is used rather than a text search.
TEST_F(QuickTagDialogsTest, TheTagAtTheCaretIsTheOneRewritten) {
    TTableTag editor(host);
    quickEdit<TTableTag>(
        editor, "<table border=1><table border=1|>",
        [](TTableTag& e) { e.EditBorder->setText(QStringLiteral("2")); },
        &TTableTag::BtnUpdateTable);
    EXPECT_EQ(text(), "<table border=1><TABLE BORDER=\"2\">");
}

TEST_F(QuickTagDialogsTest, ResetEmptiesTheBoxesAndRefillsTheListsOnce) {
    TTDTag editor(host);
    int entries = 0;
    quickEdit<TTDTag>(
        editor, "<td class=x width=5 align=left| data-k=1>",
        [&entries](TTDTag& e) {
            // Reset is clicked twice to catch lists that would be refilled by appending to the
            // entries already there.
            e.BtnReset->click();
            e.BtnReset->click();
            // Packs three list sizes into one number. For example 452 means 4 horizontal entries,
            // 5 vertical entries and 2 unit entries.
            entries = e.CBTDHorzAlign->count() * 100 + e.CBTDVertAlign->count() * 10 +
                      e.CBEditPixel->count();
        },
        &TTDTag::BtnUpdate);
    EXPECT_EQ(entries, 452);
    // Reset cleared class, width and align, so they are dropped. data-k is not managed by the
    // dialog and survives.
    EXPECT_EQ(text(), "<TD data-k=1>");
}

TEST_F(QuickTagDialogsTest, ACellWithoutClassAfterOneWithClassWritesNoClass) {
    TTDTag editor(host);
    // The same editor object is run twice. The class read from the first tag must not carry over
    // into the second tag's write-back.
    quickEdit<TTDTag>(editor, "<td class=a| width=5>", {}, &TTDTag::BtnUpdate);
    quickEdit<TTDTag>(editor, "<td| width=5>", {}, &TTDTag::BtnUpdate);
    EXPECT_EQ(text(), "<TD WIDTH=\"5\">");
}

TEST_F(QuickTagDialogsTest, AnUnknownAlignmentIsKeptUnlessAnotherIsChosen) {
    TTRTag editor(host);
    // An alignment the list does not hold is kept as written when the user does not touch the
    // list.
    quickEdit<TTRTag>(editor, "<tr align=justify|>", {}, &TTRTag::BtnUpdate);
    EXPECT_EQ(text(), "<TR ALIGN=\"justify\">");
    quickEdit<TTRTag>(
        editor, "<tr align=justify|>",
        [](TTRTag& e) {
            // Choosing entry 0 of the horizontal list removes ALIGN entirely, and entry 2 of the
            // vertical list writes VALIGN="MIDDLE".
            e.CBTRHorzAlign->setCurrentIndex(0);
            e.CBTRVertAlign->setCurrentIndex(2);
        },
        &TTRTag::BtnUpdate);
    EXPECT_EQ(text(), "<TR VALIGN=\"MIDDLE\">");
}

TEST_F(QuickTagDialogsTest, LowerCaseSettingAndTheRowExample) {
    // The setting is written before the editor is built, and the expected text shows that the
    // editor honours it.
    ASSERT_TRUE(TIniFile(host.SettingsPath()).WriteBool("Options", "iUpperCase", false).ok());
    TTRTag editor(host);
    quickEdit<TTRTag>(
        editor, "<tr align=\"center\"|>",
        [](TTRTag& e) { e.CBTRVertAlign->setCurrentText(QStringLiteral("Middle")); },
        &TTRTag::BtnUpdate);
    EXPECT_EQ(text(), "<tr align=\"center\" valign=\"middle\">");
}

TEST_F(QuickTagDialogsTest, ATagWithAnUnendedServerBlockIsRefusedWithTheReason) {
    TTDTag editor(host);
    // The "<?php" inside the class value has no closing "?>", so the tag cannot be captured.
    host.SetTextWithCaret(QStringLiteral("<td| class=\"<?php echo $c \">\r\n<p>x</p>"));
    editor.Execute();
    EXPECT_TRUE(host.scripted.callsOf("ExecDialog").isEmpty());
    ASSERT_EQ(host.scripted.callsOf("MessageBox").size(), 1);
    EXPECT_EQ(host.scripted.callsOf("MessageBox")[0].text,
              "This tag holds a server block (<?...?> or <%...%>) that never ends, so it cannot "
              "be edited here.");
    // The document is left exactly as it was, line break included.
    EXPECT_EQ(text(), "<td class=\"<?php echo $c \">\r\n<p>x</p>");
}

TEST_F(QuickTagDialogsTest, AnotherTagAtTheCaretIsNotRewritten) {
    TTDTag editor(host);
    // The loop variable `text` hides the fixture's text() inside the loop. The first case has the
    // caret in a p tag and the second has it after a closed tag, and each is refused with one
    // message.
    for (const char* text : {"<p class=|x>", "<td>text|"}) {
        host.SetTextWithCaret(QString::fromUtf8(text));
        editor.Execute();
    }
    EXPECT_TRUE(host.scripted.callsOf("ExecDialog").isEmpty());
    EXPECT_EQ(host.scripted.callsOf("MessageBox").size(), 2);
    // Outside the loop, text() is the fixture method again. Only the last text set remains,
    // unchanged.
    EXPECT_EQ(text(), "<td>text");
}

TEST_F(QuickTagDialogsTest, HelpShowsTheEditorsTopic) {
    TTDTag editor(host);
    quickEdit<TTDTag>(
        editor, "<td|>", [](TTDTag& e) { e.BtnHelp->click(); }, &TTDTag::BtnUpdate);
    // Clicking Help before Update records exactly one help topic, which names the cell editor's
    // page.
    ASSERT_EQ(host.scripted.helpTopics.size(), 1);
    EXPECT_TRUE(host.scripted.helpTopics[0].endsWith("kestrovan.chm::/td.htm"));
}

} // namespace
