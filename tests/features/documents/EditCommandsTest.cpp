/*
 * Tests the edit commands and the indent dialog against MemoHost, which holds a memo editor, a
 * hasDocument flag and a record of scripted calls. runEditCommand acts on the memo and returns
 * false once the host has no document. The dialog changes the memo's tab stops with its plus and
 * minus buttons and shows the new value in its label.
 */
#include "MemoHost.h"

#include "documents/EditCommands.h"
#include "documents/IndentDialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using documents::EditCommand;
using documents_test::MemoHost;

namespace {

TEST(EditCommands, ActOnTheActiveEditor) {
    MemoHost host;
    host.SetTextWithCaret(QStringLiteral("one two|"));
    host.memo->SetWordWrap(false);

    EXPECT_TRUE(documents::runEditCommand(host, EditCommand::WordWrap));
    EXPECT_TRUE(host.memo->WordWrap());
    EXPECT_TRUE(documents::runEditCommand(host, EditCommand::SelectAll));
    EXPECT_EQ(host.memo->SelText(), QStringLiteral("one two"));
    EXPECT_TRUE(documents::runEditCommand(host, EditCommand::ClearAll));
    EXPECT_EQ(host.memo->Lines.Text(), QString());
    EXPECT_TRUE(host.scripted.calls.isEmpty()); // Clear All asks nothing
    // Undo brings back the cleared text, so Clear All goes through the memo's undo.
    EXPECT_TRUE(documents::runEditCommand(host, EditCommand::Undo));
    EXPECT_EQ(host.memo->Lines.Text(), QStringLiteral("one two"));

    host.hasDocument = false;
    EXPECT_FALSE(documents::runEditCommand(host, EditCommand::Undo));
}

TEST(IndentDialog, NarrowsToOneColumnAndWidens) {
    MemoHost host;
    TIndentDialog dialog(host, host.Window());
    // The label stays empty until a button changes the tab stops.
    EXPECT_EQ(dialog.Label1->text(), QString());
    host.memo->SetTabStops(3);

    const struct {
        QPushButton* button;
        int tabStops;
    } steps[] = {{dialog.BtMinus, 2},
                 {dialog.BtMinus, 1},
                 {dialog.BtMinus, 1},
                 {dialog.BtPlus, 2},
                 {dialog.BtPlus, 3}};
    for (const auto& step : steps) {
        step.button->click();
        EXPECT_EQ(host.memo->TabStops(), step.tabStops);
        EXPECT_EQ(dialog.Label1->text(), QString::number(step.tabStops));
    }
}

TEST(IndentDialog, ShowsOnlyWithADocument) {
    MemoHost host;
    TIndentDialog dialog(host, host.Window());
    host.hasDocument = false;
    // With no document, Execute shows nothing, and a click leaves the label empty.
    dialog.Execute();
    EXPECT_FALSE(dialog.isVisible());
    dialog.BtPlus->click();
    EXPECT_EQ(dialog.Label1->text(), QString());

    host.hasDocument = true;
    dialog.Execute();
    EXPECT_TRUE(dialog.isVisible());
    // Once there is a document, the dialog shows without blocking the editor.
    EXPECT_FALSE(dialog.isModal());
}

} // namespace
