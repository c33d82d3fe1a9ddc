/*
 * Tests for the table wizard and the Quick Edit tag editors, driven through the main form. Each
 * test opens an HTML page in a memo with the caret at a given offset and queues scripted answers
 * for the dialogs the form will show. It then triggers a menu entry or form handler and checks the
 * memo text, the caret and the calls the fixture's ui recorded. Undo after an edit checks that the
 * whole change is a single undo step. QuickEditPages runs one unchanged-update check over a table
 * of pages.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "tables/TDTag.h"
#include "tables/TRTag.h"
#include "tables/TableDialog.h"
#include "tables/TableTag.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TablesTest : public MainFormTest {
protected:
    // The caret is a character offset into text; later steps rely on IniMemo making the new page
    // the active memo.
    TPlusMemo* open(const QByteArray& text, int caret) {
        form->IniMemo(makeFile("page.html", text));
        TPlusMemo* memo = form->ActiveMemo();
        memo->SetSelStart(caret);
        return memo;
    }
    // Queues the wizard's answer: `fill` sets its fields, then "Insert" is pressed.
    void answerWizard(std::function<void(TTableDialog&)> fill) {
        // The callback's return value is taken as the dialog's result, so returning result() after
        // the click reports whatever the Insert handler left: Accepted if it closed the wizard,
        // otherwise the unchanged value.
        ui.dialogs.push_back([fill](QDialog& dialog) {
            auto& wizard = static_cast<TTableDialog&>(dialog);
            fill(wizard);
            wizard.InsertTable->click();
            return wizard.result();
        });
    }
};

TEST_F(TablesTest, WizardPutsTheTableInPlaceOfTheSelectionAsOneUndoStep) {
    // The expected text below has lower-case tags and attributes, so it depends on this setting
    // being off.
    ASSERT_TRUE(settings().WriteBool("Options", "iUpperCase", false).ok());
    TPlusMemo* memo = open("<p>Hi</p>", 3);
    // Offset 3 with length 2 selects "Hi" in "<p>Hi</p>", which must end up inside the first cell.
    memo->SetSelLength(2);
    answerWizard([](TTableDialog& w) {
        w.Rows->setText("2");
        w.Cols->setText("2");
        w.Border->setText("1");
        w.PixelCombo->setCurrentText("Percent");
    });
    entryNamed("sInsertTableWizard")->trigger();
    EXPECT_EQ(memo->Lines.Text(),
              "<p>\r\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
              "<tr>\r\n\t<td>Hi</td>\r\n\t<td></td>\r\n</tr>\r\n<tr>\r\n\t<td></td>\r\n"
              "\t<td></td>\r\n</tr>\r\n</table>\r\n</p>");
    // The caret ends just before "</p>", the last four characters, which places it after the
    // inserted table.
    EXPECT_EQ(memo->SelStart(), memo->GetTextLen() - 4);
    // Closing put every field back.
    EXPECT_EQ(probe().TableDialog()->Rows->text(), "1");
    EXPECT_EQ(probe().TableDialog()->PixelCombo->count(), 0);
    // A single Undo restores the page, so removing the selection and inserting the table count as
    // one step.
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), "<p>Hi</p>");
}

TEST_F(TablesTest, WizardRefusesATableTooLargeAndStaysOpen) {
    TPlusMemo* memo = open("x", 1);
    bool stillOpen = false;
    // The callback returns Rejected itself because the refused click leaves the wizard open;
    // stillOpen is captured by reference to carry the observation out.
    ui.dialogs.push_back([&stillOpen](QDialog& dialog) {
        auto& wizard = static_cast<TTableDialog&>(dialog);
        wizard.Rows->setText("100000");
        wizard.Cols->setText("100000");
        wizard.InsertTable->click();
        stillOpen = wizard.result() != QDialog::Accepted && wizard.Rows->text() == "100000";
        return int(QDialog::Rejected);
    });
    // This answers the single message box that the refusal raises.
    ui.answers.push_back(mbOK);
    form->sInsertTableWizardClick();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_EQ(memo->Lines.Text(), "x");
}

TEST_F(TablesTest, ColourPanelsWriteTheChosenColourEvenAfterACancel) {
    TPlusMemo* memo = open("", 0);
    // Each colour-panel click takes the next entry in order: a cancel, then red, then another
    // cancel.
    ui.colors = {std::nullopt, TColor(clRed), std::nullopt};
    ui.pictures = {"C:\\Web\\img\\back.gif"};
    QString afterFirstCancel;
    answerWizard([&afterFirstCancel](TTableDialog& w) {
        // The field is cleared first so that the check below shows the first cancel wrote nothing.
        w.EditBgHexValue->setText("");
        w.PnlBgHexValue->click(); // cancelled before any colour was chosen
        afterFirstCancel = w.EditBgHexValue->text();
        w.PnlBgHexValue->click(); // red
        w.PnlBgHexValue->click(); // cancelled: the panel is still red
        w.BtnBgImage2->click();
    });
    form->sInsertTableWizardClick();
    EXPECT_EQ(afterFirstCancel, "");
    EXPECT_TRUE(memo->Lines.Text().contains(
        " BACKGROUND=\"file:///C|/Web/img/back.gif\" BGCOLOR=\"#FF0000\">"))
        << memo->Lines.Text().toStdString();
    // The colour dialog opens on the colour last chosen.
    EXPECT_EQ(ui.callsOf("PickColor").last().text, QString::number(clRed));
}

TEST_F(TablesTest, QuickEditOpensTheCellEditorAndWritesBackAsOneUndoStep) {
    // Offset 7 falls just after "<tr><td", inside the cell tag rather than the row.
    TPlusMemo* memo =
        open("<tr><td width=\"50%\" colspan=2 align=right onclick=\"go()\">x</td>", 7);
    // The separators are saved so the check further down can show Quick Edit put them back.
    const QString separators = memo->Separators();
    // Running the editor popup's handler is what enables pQuickEdit for the tag under the caret.
    form->PopupMenuEditorPopup();
    ASSERT_TRUE(entryNamed("pQuickEdit")->isEnabled());
    QString shown;
    ui.dialogs.push_back([&shown](QDialog& dialog) {
        auto& editor = static_cast<TTDTag&>(dialog);
        // The fields are joined with '/'. The expected "50/Percent/2/Right/none" shows the "%"
        // read as Percent, the unquoted colspan read, and "none" where the tag has no vertical
        // alignment.
        shown = editor.EditTDWidth->text() + u'/' + editor.CBEditPixel->currentText() + u'/' +
                editor.EditTDColSpan->text() + u'/' + editor.CBTDHorzAlign->currentText() + u'/' +
                editor.CBTDVertAlign->currentText();
        editor.BtnUpdate->click();
        return editor.result();
    });
    entryNamed("pQuickEdit")->trigger();
    EXPECT_EQ(shown, "50/Percent/2/Right/none");
    // Known attributes are renamed to upper case and quoted, onclick stays as written, and the
    // closing tag is untouched.
    EXPECT_EQ(memo->Lines.Text(),
              "<tr><TD WIDTH=\"50%\" COLSPAN=\"2\" ALIGN=\"right\" onclick=\"go()\">x</td>");
    // After the update the entry is disabled until the popup handler runs again.
    EXPECT_FALSE(entryNamed("pQuickEdit")->isEnabled());
    EXPECT_EQ(memo->Separators(), separators); // double clicks select words as before
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(),
              "<tr><td width=\"50%\" colspan=2 align=right onclick=\"go()\">x</td>");
}

using testsupport::withCaret;

struct QuickEditCase {
    const char* name;
    const char* page;    // "|" marks the caret
    const char* updated; // after "Update" with nothing changed; "|" marks the caret
};

class QuickEditPages : public TablesTest, public testing::WithParamInterface<QuickEditCase> {};

// Whichever editor Quick Edit opens, "Update" with nothing changed rewrites only names and the
// quoting of its own attributes, and the caret stays where it was.
TEST_P(QuickEditPages, UnchangedUpdateChangesOnlyNamesAndQuoting) {
    // withCaret takes the "|" out of the text and returns the text with that offset.
    const auto [page, caret] = withCaret(GetParam().page);
    TPlusMemo* memo = open(page.toUtf8(), caret);
    form->PopupMenuEditorPopup();
    ASSERT_TRUE(entryNamed("pQuickEdit")->isEnabled());
    ui.dialogs.push_back([](QDialog& dialog) {
        // Each editor is looked up by object name: the cell and row editors use BtnUpdate and the
        // table editor uses BtnUpdateTable.
        auto* update = dialog.findChild<QPushButton*>(QStringLiteral("BtnUpdate"));
        if (!update)
            update = dialog.findChild<QPushButton*>(QStringLiteral("BtnUpdateTable"));
        update->click();
        return dialog.result();
    });
    entryNamed("pQuickEdit")->trigger();
    const auto [updated, updatedCaret] = withCaret(GetParam().updated);
    EXPECT_EQ(memo->Lines.Text(), updated);
    // The caret keeps its numeric offset while the quoting shifts the text. In the Xhtml case it
    // is 16 both before and after, so it moves from after "center" to inside "cente|r".
    EXPECT_EQ(memo->SelStart(), updatedCaret);
    EXPECT_TRUE(ui.callsOf("MessageBox").isEmpty());
}

// These pages cover server code inside quoted values, a valueless border, "<tr" inside a value, a
// tag split over lines and a self-closing tag. Unrecognised attributes such as summary and nowrap
// keep their case.
const QuickEditCase kQuickEditCases[] = {
    {"PhpReusingTheQuote", "<tr><td class=\"<?php echo $row[\"cls\"]; ?>\" wid|th=5>x</td>",
     "<tr><TD CLASS=\"<?php echo $row[\"cls\"]; ?>\" WID|TH=\"5\">x</td>"},
    {"PhpInSingleQuotes", "<td class='<?php echo $a['x'] ?>'|>",
     "<TD CLASS='<?php echo $a['x'] ?>'|>"},
    {"BareBorderKept", "<table bor|der width=100>", "<TABLE BOR|DER WIDTH=\"100\">"},
    {"RowInsideAValueIsTheTable", "<table summary=\"a<tr|\" width=5>",
     "<TABLE summary=\"a<tr|\" WIDTH=\"5\">"},
    {"MultiLine", "<p>\r\n<td\r\n  align=le|ft\r\n  nowrap>",
     "<p>\r\n<TD\r\n  ALIGN=\"l|eft\"\r\n  nowrap>"},
    {"Xhtml", "<tr align=center| />", "<TR ALIGN=\"cente|r\" />"},
};
// The case name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Pages, QuickEditPages, testing::ValuesIn(kQuickEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablesTest, QuickEditRefusesATagItCannotReadAndSaysWhy) {
    // The server block inside the class value is never closed with "?>", so the tag cannot be
    // read.
    const auto [page, caret] = withCaret("<td| class=\"<?php echo $c \">x</td>");
    TPlusMemo* memo = open(page.toUtf8(), caret);
    form->PopupMenuEditorPopup();
    ui.answers.push_back(mbOK);
    entryNamed("pQuickEdit")->trigger();
    // No editor dialog is opened, only the message; the page is left exactly as it was.
    EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty());
    const auto messages = ui.callsOf("MessageBox");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("server block")) << messages[0].text.toStdString();
    EXPECT_EQ(memo->Lines.Text(), page);
}

} // namespace
