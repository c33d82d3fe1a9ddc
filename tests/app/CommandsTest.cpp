/*
 * Drives the main window through its actions and keystrokes. It checks that menu entries and the
 * command table match one to one, and that enabled states follow the open document, the selection
 * and the undo history. It also checks that window shortcuts, Ctrl+Tab and start-up focus reach
 * the right widget. Most tests start from openFocused, which shows and activates the window so
 * that window shortcuts apply to the focused memo. Further tests check the accessible names and
 * the editable-text interface, the Menu key's context menu, and where the images drop-down opens.
 */
#include "MainFormFixture.h"

#include "app/Commands.h"
#include "app/TabSheet.h"
#include "platform/editor/PlusMemo.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// An entry is something the user picks: not a submenu, separator, drop-down opener or history slot.
bool isEntry(const QAction* action) {
    return !action->isSeparator() && !action->menu() && !action->objectName().isEmpty();
}

class CommandsTest : public MainFormTest {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void. The caret is placed only after focus is confirmed.
    TPlusMemo* openFocused(const QByteArray& text, int caret) {
        form->IniMemo(makeFile("page.html", text));
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TPlusMemo* memo = form->ActiveMemo();
        EXPECT_EQ(QApplication::focusWidget(), memo);
        memo->SetSelStart(caret);
        return memo;
    }
};

} // namespace

// Collects every unmatched name before the one check, so a single run lists all orphan entries.
TEST_F(CommandsTest, EveryEntryRunsACommand) {
    QStringList orphans;
    for (const QAction* action : form->findChildren<QAction*>())
        if (isEntry(action) && !form->RunsCommand(action))
            orphans << action->objectName();
    EXPECT_TRUE(orphans.isEmpty()) << orphans.join(", ").toStdString();
}

TEST_F(CommandsTest, EveryCommandHasItsNamedEntryAndShortcutsAreUnique) {
    QSet<QKeySequence> seen;
    // Walks the command table by index. Each row must carry its own enumeration value and name a
    // real entry, and it must have a handler exactly when the window wires that entry to a
    // command.
    for (int i = 0; i < app::kCommandCount; ++i) {
        const app::Command& row = app::command(app::Cmd(i));
        EXPECT_EQ(row.id, app::Cmd(i)); // rows follow the enumeration
        QAction* action = entryNamed(QString::fromLatin1(row.name));
        ASSERT_TRUE(action) << row.name;
        EXPECT_EQ(form->RunsCommand(action), row.handler != nullptr) << row.name;
    }
    // Only the window's own actions are checked for repeated shortcuts; actions with no shortcut
    // are skipped.
    for (const QAction* action : form->actions()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(action->shortcut()))
            << action->shortcut().toString().toStdString();
        seen.insert(action->shortcut());
    }
    // At least one window action must own Alt+F4.
    EXPECT_TRUE(seen.contains(QKeySequence(QStringLiteral("Alt+F4"))));
}

TEST_F(CommandsTest, EnabledStatesFollowTheDocumentSelectionAndHistory) {
    // With no document open, save and undo are off while open stays on.
    EXPECT_FALSE(entryNamed("FileSave1")->isEnabled());
    EXPECT_FALSE(entryNamed("EditUndo1")->isEnabled());
    EXPECT_TRUE(entryNamed("FileOpen1")->isEnabled());

    TPlusMemo* memo = openFocused("one two", 3);
    EXPECT_TRUE(entryNamed("FileSave1")->isEnabled());
    EXPECT_FALSE(entryNamed("EditCut1")->isEnabled());
    // Shift+Left from caret 3 selects the "e" of "one", which turns cut and copy on.
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(entryNamed("EditCut1")->isEnabled());
    EXPECT_TRUE(entryNamed("EditCopy1")->isEnabled());

    // Typing X replaces the selected "e", so "one two" becomes "onX two", as the redo check below
    // shows.
    QTest::keyClicks(memo, "X");
    EXPECT_TRUE(entryNamed("EditUndo1")->isEnabled());
    EXPECT_FALSE(entryNamed("EditRedo1")->isEnabled());
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->Lines.Text(), "one two");
    EXPECT_TRUE(entryNamed("EditRedo1")->isEnabled());
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(memo->Lines.Text(), "onX two");
    EXPECT_FALSE(entryNamed("EditRedo1")->isEnabled());

    // The answer is queued before the call because the save question is asked during
    // FileClose1Click; No discards the edit.
    ui.answers.push_back(mbNo); // the question about the change above
    form->FileClose1Click();
    EXPECT_FALSE(entryNamed("EditCut1")->isEnabled());
}

// Window shortcuts win over the editor's own bindings; keys without a command stay the editor's.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after; // the text after the key, the caret first standing after "one"
};

// Each KeyCase opens "one two" with the caret after "one" and presses one key combination.
class ShortcutInEditor : public CommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShortcutInEditor, ReachesTheWindowOrTheEditor) {
    const KeyCase& c = GetParam();
    TPlusMemo* memo = openFocused("one two", 3);
    QTest::keyClick(memo, c.key, c.modifiers);
    EXPECT_EQ(memo->Lines.Text(), QString::fromUtf8(c.after));
    // Focus must stay in the editor whether the window or the editor handled the key.
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The case name becomes the test-name suffix, so each name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutInEditor,
    ::testing::Values(KeyCase{"AlignLeft", Qt::Key_Left, kCtrlShift, "one ALIGN=\"left\" two"},
                      KeyCase{"AlignCenter", Qt::Key_Down, kCtrlShift, "one ALIGN=\"center\" two"},
                      KeyCase{"AlignRight", Qt::Key_Right, kCtrlShift, "one ALIGN=\"right\" two"},
                      KeyCase{"Break", Qt::Key_Return, kCtrl, "one<BR> two"},
                      KeyCase{"NonBreakingSpace", Qt::Key_Space, kCtrl | Qt::AltModifier,
                              "one&nbsp; two"},
                      KeyCase{"Bold", Qt::Key_B, kCtrl, "one<B></B> two"},
                      // commands still to come own their keys: the editor does nothing with them
                      KeyCase{"SynchroRefresh", Qt::Key_R, kCtrl, "one two"},
                      KeyCase{"TurfView", Qt::Key_T, kCtrl, "one two"},
                      KeyCase{"SynchroView", Qt::Key_D, kCtrl, "one two"},
                      // keys of no command keep the editor's behaviour
                      KeyCase{"WordLeftThenType", Qt::Key_Left, kCtrl, "one two"},
                      KeyCase{"Typing", Qt::Key_X, Qt::NoModifier, "onex two"},
                      KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, "one\r\n two"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, CtrlTabSwitchesDocumentsAndTheKeyboardFollows) {
    TPlusMemo* first = openFocused("first", 0);
    form->IniMemo(makeFile("second.html", "second"));
    TPlusMemo* second = form->ActiveMemo();
    EXPECT_EQ(QApplication::focusWidget(), second);
    // Ctrl+Tab cycles back to the first page and moves focus with it. Closing the first page then
    // hands focus to the remaining one.
    QTest::keyClick(second, Qt::Key_Tab, kCtrl);
    EXPECT_EQ(form->ActiveMemo(), first);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->Lines.Text(), "first"); // no tab character typed
    form->FileClose1Click();
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(CommandsTest, StartUpGivesTheKeyboardToTheDocument) {
    const QString path = makeFile("page.html", "abc");
    // The argument list is the program name followed by the path, so start-up opens that file and
    // must focus it with the caret at 0, as "Zabc" shows.
    form->FormShow({"kestrovan", path});
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TPlusMemo* memo = form->ActiveMemo();
    ASSERT_TRUE(memo);
    // On failure, prints the class and name of whatever widget holds focus.
    EXPECT_EQ(QApplication::focusWidget(), memo)
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), "Z");
    EXPECT_EQ(memo->Lines.Text(), "Zabc");
}

TEST_F(CommandsTest, ToolButtonsAndTabsCarryTheirHintsAsAccessibleNames) {
    form->IniMemo(makeFile("page.html"));
    const auto buttons = form->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    // Buttons without an action or without a tooltip are skipped. The first tab's accessible name
    // must equal its page hint.
    for (const QToolButton* button : buttons) {
        const QAction* action = button->defaultAction();
        if (!action || action->toolTip().isEmpty())
            continue;
        EXPECT_EQ(button->accessibleName(), action->toolTip())
            << action->objectName().toStdString();
    }
    const QTabBar* tabs = PageControl1()->tabBar();
    EXPECT_EQ(tabs->accessibleTabName(0), form->ActivePage()->Hint());
}

TEST_F(CommandsTest, TheEditorIsEditableTextThatUndoes) {
    TPlusMemo* memo = openFocused("one two", 0);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(memo);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->state().editable);
    QAccessibleEditableTextInterface* edit = face->editableTextInterface();
    ASSERT_TRUE(edit);
    // Edits made through the accessibility interface must enter the undo history one step each. "
    // and" is inserted at 3, "one" is replaced by "ONE", and chars 7 to 11, the " two", are
    // deleted, so three Undo calls return to "one two".
    edit->insertText(3, QStringLiteral(" and"));
    EXPECT_EQ(memo->Lines.Text(), "one and two");
    edit->replaceText(0, 3, QStringLiteral("ONE"));
    edit->deleteText(7, 11);
    EXPECT_EQ(memo->Lines.Text(), "ONE and");
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), "ONE and two");
    memo->Undo();
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), "one two");
    // Once read-only, the memo reports itself as not editable and ignores inserts made through the
    // interface.
    memo->setReadOnly(true);
    EXPECT_FALSE(face->state().editable);
    edit->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(memo->Lines.Text(), "one two");
}

TEST_F(CommandsTest, TheMenuKeyOpensTheEditorsContextMenuAtTheCaret) {
    QStringList shown;
    // Records each menu's name and picks no action, so showing the menu never changes the text.
    // Both the Menu key and Shift+F10 must open the editor's menu.
    ui.popupChoice = [&shown](QMenu& menu) {
        shown << menu.objectName();
        return static_cast<QAction*>(nullptr);
    };
    TPlusMemo* memo = openFocused("<td width=1>", 3);
    QTest::keyClick(memo, Qt::Key_Menu);
    QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(shown, QStringList({"PopupMenuEditor", "PopupMenuEditor"}));
    EXPECT_EQ(memo->Lines.Text(), "<td width=1>");
}

TEST_F(CommandsTest, TheImagesButtonPressedWithoutTheMouseOpensItsDropDownUnderItself) {
    openFocused("<p></p>", 0);
    auto* bar = named<QToolBar>("ToolBar5");
    QAction* images = entryNamed("TBImages");
    QWidget* button = bar->widgetForAction(images);
    QMenu* shown = nullptr;
    QPoint at;
    // Queued before trigger() so that it fires while the drop-down is open. It records the menu's
    // position and closes it, letting trigger() return.
    QTimer::singleShot(0, form.get(), [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown) {
            at = shown->pos();
            shown->close();
        }
    });
    images->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->objectName(), "PopupMenuImages");
    // Only x is compared, so the drop-down's left edge must line up with the button's left edge.
    EXPECT_EQ(at.x(), button->mapToGlobal(QPoint(0, 0)).x());
}
