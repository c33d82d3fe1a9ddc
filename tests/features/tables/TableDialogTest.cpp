/*
 * Tests the table wizard dialog, TTableDialog, against a MemoHost. The dialog is shown directly
 * with FormShow or through the menu path Execute. The tests cover Reset restoring the initial
 * values without piling up list entries, Insert when no document is open, and Help. Scripted
 * dialog callbacks and recorded host calls show what the dialog asked of the host.
 */
#include "../documents/MemoHost.h"

#include "tables/TableDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(TableDialogTest, ResetPutsEveryFieldBackAndFillsTheListsOnce) {
    documents_test::MemoHost host;
    TTableDialog wizard(host);
    wizard.FormShow();
    wizard.Rows->setText("7");
    wizard.TableWidth->clear();
    wizard.EditBgHexValue->setText("#123456");
    wizard.AlignCombo->setCurrentText("Right");
    // Two Reset clicks in a row catch lists that would be refilled by appending.
    wizard.ButtonReset->click();
    wizard.ButtonReset->click();
    EXPECT_EQ(wizard.Rows->text(), "1");
    EXPECT_EQ(wizard.TableWidth->text(), "100");
    EXPECT_EQ(wizard.EditBgHexValue->text(), "");
    EXPECT_EQ(wizard.AlignCombo->currentText(), "Default");
    // After the second Reset the lists hold 4 alignment entries and 2 unit entries, the same as
    // after a single fill.
    EXPECT_EQ(wizard.AlignCombo->count(), 4);
    EXPECT_EQ(wizard.PixelCombo->count(), 2);
    // The background colour preview goes back to the button face colour along with the emptied hex
    // box.
    EXPECT_EQ(wizard.PanelColor(wizard.PnlBgHexValue), clBtnFace);
}

TEST(TableDialogTest, WithoutADocumentInsertOnlyResetsAndCloses) {
    documents_test::MemoHost host;
    TTableDialog wizard(host);
    wizard.FormShow();
    // The document is dropped after the dialog is shown, so Insert finds nothing to write into.
    host.hasDocument = false;
    wizard.Rows->setText("3");
    wizard.InsertTable->click();
    // Insert still accepts the dialog and resets the fields, and the memo stays empty.
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.Rows->text(), "1");
    EXPECT_EQ(host.memo->Lines.Text(), "");
    // And the menu command does not open it.
    wizard.Execute();
    EXPECT_TRUE(host.scripted.callsOf("ExecDialog").isEmpty());
}

TEST(TableDialogTest, HelpShowsTheWizardTopic) {
    documents_test::MemoHost host;
    TTableDialog wizard(host);
    // The scripted dialog clicks Help and then rejects, so no table is inserted.
    host.scripted.dialogs.push_back([](QDialog& dialog) {
        static_cast<TTableDialog&>(dialog).ButtonHelp->click();
        return int(QDialog::Rejected);
    });
    wizard.Execute();
    ASSERT_EQ(host.scripted.helpTopics.size(), 1);
    EXPECT_TRUE(host.scripted.helpTopics[0].endsWith("kestrovan.chm::/tablewizard.htm"));
    // The help file is missing here, which the dialog said when it was shown.
    EXPECT_EQ(host.scripted.callsOf("ShowMessage").size(), 1);
    EXPECT_EQ(host.memo->Lines.Text(), "");
}

} // namespace
