/*
 * Tests the layout that the ViewEspace entry switches to. That layout hides the menus, status bar
 * and side panes, moves the tabs south and makes the document area's right-click menu depend on
 * the chosen state. documentAreaMenu emits the page control's context-menu signal and reads the
 * name of the last popup the ui recorded. triggerShortcut shows and activates the window before
 * sending keys, because shortcuts only reach an active window.
 */
#include "MainFormFixture.h"

#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

class TurfModeTest : public MainFormTest {
protected:
    void openPage() { ASSERT_TRUE(form->IniMemo(makeFile("page.html", "<p>x</p>"))); }
    // The menu the document area pops up on a right click; empty when none.
    QString documentAreaMenu() {
        // Clearing first makes a right click that pops nothing return an empty string rather than
        // an earlier popup's name.
        ui.popups.clear();
        emit PageControl1()->customContextMenuRequested(QPoint(5, 5));
        // Each recorded popup pairs the menu's name with its position.
        return ui.popups.isEmpty() ? QString() : ui.popups.last().first;
    }
    QStringList shownMainMenus() const {
        QStringList shown;
        for (const QAction* menu : form->menuBar()->actions())
            if (menu->isVisible())
                shown << menu->text();
        return shown;
    }
    void triggerShortcut(const char* keys) {
        form->show();
        QApplication::setActiveWindow(form.get());
        // Key sequences sent before the window is active would not reach its shortcuts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keySequence(form.get(), QKeySequence(QString::fromLatin1(keys)));
    }
};

} // namespace

TEST_F(TurfModeTest, TurfViewTogglesTheCompactLayoutAndBack) {
    openPage();
    const QStringList fullMenus = shownMainMenus();
    ASSERT_TRUE(fullMenus.contains("&File"));

    entryNamed("ViewEspace")->trigger();
    EXPECT_TRUE(PnlEspace()->isVisibleTo(form.get()));
    EXPECT_TRUE(shownMainMenus().isEmpty()); // "Synchro History" is hidden while nothing is visited
    EXPECT_FALSE(form->statusBar()->isVisibleTo(form.get()));
    for (QWidget* pane : {static_cast<QWidget*>(ControlBar1()), Panel1(), Panel2()})
        EXPECT_FALSE(pane->isVisibleTo(form.get())) << pane->objectName().toStdString();
    EXPECT_EQ(PageControl1()->tabPosition(), QTabWidget::South);
    // In this mode the document area pops PopupMenuControlLine; after leaving it, the area pops
    // PopupMenuEditor.
    EXPECT_EQ(documentAreaMenu(), "PopupMenuControlLine");

    // The Turf bar's "Toolbar (Ctrl+T)" leaves it.
    entryNamed("TBControlFullHtml")->trigger();
    EXPECT_FALSE(PnlEspace()->isVisibleTo(form.get()));
    EXPECT_EQ(shownMainMenus(), fullMenus);
    EXPECT_TRUE(form->statusBar()->isVisibleTo(form.get()));
    EXPECT_TRUE(Panel2()->isVisibleTo(form.get()));
    // Leaving brings back Panel2 but not ControlBar1.
    EXPECT_FALSE(ControlBar1()->isVisibleTo(form.get()));
    EXPECT_EQ(PageControl1()->tabPosition(), QTabWidget::North);
    EXPECT_EQ(documentAreaMenu(), "PopupMenuEditor");
}

TEST_F(TurfModeTest, TheStatesChooseTheDocumentAreasMenuOnceADocumentIsOpen) {
    entryNamed("ViewEspace")->trigger();
    for (const char* state : {"TBEspaceControl", "TBEspaceCode", "TBEspaceVisual"})
        EXPECT_FALSE(entryNamed(state)->isEnabled()) << state;
    // With no document open, the three states are disabled and a right click pops nothing.
    EXPECT_EQ(documentAreaMenu(), QString()); // no document: no menu

    openPage();
    EXPECT_EQ(documentAreaMenu(), "PopupMenuControlLine"); // opened in Turf mode
    EXPECT_FALSE(form->statusBar()->isVisibleTo(form.get()));
    struct Case {
        const char* entry;
        const char* menu;
        const char* checkedButton;
    };
    // Each entry selects a menu and checks one state button, including the entries inside the
    // menus that switch between states.
    for (const Case& c : {Case{"TBEspaceCode", "PopupMenuCode", "TBEspaceCode"},
                          {"popCodeEdit", "PopupMenuControl", "TBEspaceControl"},
                          {"popControlView", "PopupMenuVisual", "TBEspaceVisual"},
                          {"popVisualCode", "PopupMenuCode", "TBEspaceCode"},
                          {"popLineEdit", "PopupMenuControl", "TBEspaceControl"}}) {
        QAction* action = entryNamed(c.entry);
        ASSERT_TRUE(action) << c.entry;
        EXPECT_TRUE(action->isEnabled()) << c.entry;
        action->trigger();
        EXPECT_EQ(documentAreaMenu(), c.menu) << c.entry;
        EXPECT_TRUE(entryNamed(c.checkedButton)->isChecked()) << c.entry;
        // pmoNoDefaultPopup stays set in every state, which keeps the memo's own menu out of the
        // way.
        EXPECT_TRUE(form->ActiveMemo()->Options() & pmoNoDefaultPopup);
    }

    // Closing the last document takes the menu away and disables the states.
    form->FileClose1Click();
    EXPECT_EQ(documentAreaMenu(), QString());
    EXPECT_FALSE(entryNamed("TBEspaceCode")->isEnabled());
}

TEST_F(TurfModeTest, TurfShortcutsPopTheirMenuOnlyInTurfMode) {
    openPage();
    // Outside this mode the shortcut pops nothing.
    triggerShortcut("Ctrl+Shift+C");
    EXPECT_TRUE(ui.popups.isEmpty());

    entryNamed("ViewEspace")->trigger();
    for (const auto& [keys, menu] : {std::pair{"Ctrl+Shift+E", "PopupMenuControl"},
                                     {"Ctrl+Shift+C", "PopupMenuCode"},
                                     {"Ctrl+Shift+V", "PopupMenuVisual"}}) {
        ui.popups.clear();
        triggerShortcut(keys);
        ASSERT_EQ(ui.popups.size(), 1) << keys;
        EXPECT_EQ(ui.popups[0].first, menu);
        // Every shortcut pops its menu at the same fixed point, whichever keys were used.
        EXPECT_EQ(ui.popups[0].second, QPoint(500, 300));
    }
}

TEST_F(TurfModeTest, TurfMenusFindTheTagForQuickEditWhenTheyOpen) {
    ASSERT_TRUE(
        form->IniMemo(makeFile("t.html", "<table border=\"1\"><tr><td>x</td></tr></table>")));
    // Offset 3 is inside "<table"; offset 0, used below, is before the "<", outside any tag.
    form->ActiveMemo()->SetSelStart(3);
    for (const char* name : {"PopupMenuControl", "PopupMenuCode", "PopupMenuVisual"}) {
        auto* menu = named<QMenu>(name);
        QAction* quickEdit = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "Quick Edit")
                quickEdit = action;
        ASSERT_TRUE(quickEdit) << name;
        EXPECT_FALSE(quickEdit->isEnabled()) << name;
        // Quick Edit's enabled state is recomputed only when the menu is about to show, so it
        // stays disabled until this signal.
        emit menu->aboutToShow();
        EXPECT_TRUE(quickEdit->isEnabled()) << name;
        form->ActiveMemo()->SetSelStart(0);
        emit menu->aboutToShow();
        EXPECT_FALSE(quickEdit->isEnabled()) << name;
        // The caret goes back inside the tag for the next menu.
        form->ActiveMemo()->SetSelStart(3);
    }
}

TEST_F(TurfModeTest, TheTurfSettingStartsInTurfMode) {
    EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
    EXPECT_TRUE(settings().WriteBool("Options", "iEspaceMode", true));
    // The second item of the argument list is the page to open.
    form->FormShow({"kestrovan", makeFile("page.html", "<p>x</p>")});
    EXPECT_TRUE(PnlEspace()->isVisibleTo(form.get()));
    EXPECT_FALSE(Panel2()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->statusBar()->isVisibleTo(form.get()));
    EXPECT_EQ(PageControl1()->tabPosition(), QTabWidget::South);
    EXPECT_EQ(documentAreaMenu(), "PopupMenuControlLine");
}

TEST_F(TurfModeTest, ToolBarViewsShowOnePaneAtATime) {
    // The text tool bar and the HTML pane are exclusive, and their two view entries are checked to
    // match whichever is shown.
    entryNamed("ViewTextToolbar1")->trigger();
    EXPECT_TRUE(ControlBar1()->isVisibleTo(form.get()));
    EXPECT_FALSE(Panel2()->isVisibleTo(form.get()));
    EXPECT_TRUE(entryNamed("ViewTextToolbar1")->isChecked());
    EXPECT_FALSE(entryNamed("ViewHTMLToolbar1")->isChecked());

    entryNamed("ToolButton22")->trigger(); // the text tool bar's "Html Toolbar"
    EXPECT_FALSE(ControlBar1()->isVisibleTo(form.get()));
    EXPECT_TRUE(Panel2()->isVisibleTo(form.get()));
    EXPECT_TRUE(entryNamed("ViewHTMLToolbar1")->isChecked());
    EXPECT_FALSE(entryNamed("ViewTextToolbar1")->isChecked());
}
