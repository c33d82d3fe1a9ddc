#include "MainFormFixture.h"

#include "TestSupport.h"
#include "app/TabSheet.h"
#include "platform/HtmlViewer.h"
#include "platform/PlusMemo.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(target, &event);
}

// What the window system delivers for a double click (QTest's own double click is not read
// as one by the editor).
void doubleClick(QWidget* target, QPoint at) {
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        sendMouse(target, type, at);
}

class SynchroTest : public MainFormTest {
protected:
    // Opens the page and gives its editor the keyboard, as a user finds it.
    TPlusMemo* openFocused(const QByteArray& page, const QString& name = "page.html") {
        form->IniMemo(makeFile(name, page));
        return showFocused();
    }
    TPlusMemo* showFocused() {
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TPlusMemo* memo = form->ActiveMemo();
        if (memo) {
            EXPECT_EQ(QApplication::focusWidget(), memo);
        }
        return memo;
    }
    void pressCtrl(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, Qt::ControlModifier);
    }
    bool viewShown() const { return form->PanelHtmlViewer->isVisibleTo(form.get()); }
    bool checkMark() const { return form->Action("ViewDesignView1")->isChecked(); }
    THTMLViewer& view() const { return *form->htmlLite1; }
};

} // namespace

TEST_F(SynchroTest, CtrlDWithNoDocumentTellsTheUserAndShowsNothing) {
    showFocused();
    pressCtrl(Qt::Key_D);
    ASSERT_EQ(ui.callsOf("ShowMessage").size(), 1);
    EXPECT_EQ(ui.callsOf("ShowMessage")[0].text,
              "You must have an active file to use Synchro View!");
    EXPECT_FALSE(viewShown());
    EXPECT_FALSE(checkMark()); // the menu item's own toggle is undone
}

// iSynchroTop: absent means above the code.
struct PlaceCase {
    const char* name;
    const char* setting; // nullptr: absent
    bool above;
};

class SynchroPlace : public SynchroTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SynchroPlace, CtrlDFromTheEditorShowsThePaneWhereTheSettingSaysAndHidesItAgain) {
    const PlaceCase& c = GetParam();
    if (c.setting)
        settings().WriteString("Options", "iSynchroTop", c.setting);
    TPlusMemo* memo = openFocused("<p>Hello</p>\r\n");

    pressCtrl(Qt::Key_D);
    ASSERT_TRUE(viewShown());
    EXPECT_TRUE(form->PanelSynchro->isVisibleTo(form.get()));
    EXPECT_TRUE(view().isVisibleTo(form.get()));
    EXPECT_TRUE(checkMark());
    EXPECT_EQ(QApplication::focusWidget(), memo); // typing goes on in the code
    const QRect pane = form->PanelHtmlViewer->geometry();
    const QRect code = form->PageControl1->parentWidget()->geometry();
    EXPECT_EQ(pane.bottom() < code.top(), c.above) << pane.top() << " " << code.top();
    EXPECT_EQ(pane.top() > code.bottom(), !c.above);
    EXPECT_GE(pane.height(), 180);
    EXPECT_EQ(form->PanelSynchro->height(), 18);

    pressCtrl(Qt::Key_D);
    EXPECT_FALSE(viewShown());
    EXPECT_FALSE(checkMark());
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_TRUE(ui.callsOf("ShowMessage").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SynchroPlace,
                         ::testing::Values(PlaceCase{"Absent", nullptr, true},
                                           PlaceCase{"Top", "1", true},
                                           PlaceCase{"Bottom", "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SynchroTest, TheNoDocumentStateHidesTheViewButKeepsTheFlag) {
    openFocused("<p>a</p>");
    form->ViewDesignView1Click();
    ASSERT_TRUE(viewShown());

    form->FileClose1Click();
    EXPECT_FALSE(viewShown());
    EXPECT_FALSE(form->PanelSynchro->isVisibleTo(form.get()));
    EXPECT_FALSE(view().isVisibleTo(form.get()));
    EXPECT_TRUE(checkMark());
    EXPECT_FALSE(form->HistoryMenuItem->menuAction()->isVisible());

    form->IniMemo(makeFile("b.html", "<p>b</p>"));
    form->ViewDesignView1Click(); // only sets the flag back
    EXPECT_FALSE(viewShown());
    EXPECT_FALSE(checkMark());
    form->ViewDesignView1Click();
    EXPECT_TRUE(viewShown());
    EXPECT_TRUE(checkMark());
}

// Refresh renders the file when it is saved, the editor's text when it is not; a modified file
// opened from disk also forgets the visited pages.
TEST_F(SynchroTest, RefreshRendersOnlyWhileTheViewIsShown) {
    TPlusMemo* memo = openFocused("<p>one two</p>\r\n");
    QSignalSpy loads(&view(), &THTMLViewer::Loaded);
    QSignalSpy historyChanges(&view(), &THTMLViewer::HistoryChange);

    form->memoDblClick();
    pressCtrl(Qt::Key_R);
    EXPECT_EQ(loads.size(), 0);

    form->ViewDesignView1Click();
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(historyChanges.size(), 0); // a saved file keeps the history
    memo->SetSelText("X");
    pressCtrl(Qt::Key_R);
    EXPECT_EQ(loads.size(), 2);
    EXPECT_EQ(historyChanges.size(), 1);
    form->Action("BtnSynchroRefresh")->trigger();
    EXPECT_EQ(loads.size(), 3);
}

TEST_F(SynchroTest, DoubleClickInTheCodeSelectsTheWordAndRefreshesTheShownView) {
    TPlusMemo* memo = openFocused("<p>alpha beta</p>\r\n");
    form->ViewDesignView1Click();
    QSignalSpy loads(&view(), &THTMLViewer::Loaded);
    const int x =
        int(memo->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, memo->bytePos(12)));
    const int y =
        int(memo->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, memo->bytePos(12)));
    doubleClick(memo->viewport(), QPoint(x + 2, y + 4));
    EXPECT_EQ(memo->SelText(), "beta");
    EXPECT_EQ(loads.size(), 1);
}

TEST_F(SynchroTest, ClickInCodeWithNoRenderedPositionEitherWayLeavesTheViewAlone) {
    TPlusMemo* memo = openFocused("<!-- nothing to show -->\r\n<script>var a = 1;</script>\r\n");
    form->ViewDesignView1Click();
    view().WaitForLoad();
    view().SetSelStart(0);
    view().SetSelLength(0);
    const int scroll = view().GetScrollPos();
    memo->SetSelStart(10);
    form->memoClick();
    EXPECT_EQ(view().SelStart(), 0);
    EXPECT_EQ(view().SelLength(), 0);
    EXPECT_EQ(view().GetScrollPos(), scroll);
}

TEST_F(SynchroTest, BackAndForwardStartDisabledAndTheHistoryMenuHidden) {
    openFocused("<p>a</p>");
    form->ViewDesignView1Click();
    EXPECT_FALSE(form->Action("BackButton")->isEnabled());
    EXPECT_FALSE(form->Action("FwdButton")->isEnabled());
    EXPECT_EQ(form->Action("BackButton")->toolTip(), "Go Back");
    EXPECT_EQ(form->Action("FwdButton")->toolTip(), "Go Forward");
    EXPECT_EQ(form->Action("BtnSynchroRefresh")->toolTip(), "Refresh Synchro");
    EXPECT_FALSE(form->HistoryMenuItem->menuAction()->isVisible());
    EXPECT_EQ(view().HistoryMaxCount(), 6);
}

// Saving forgets the visited pages of the shown view, and the keyboard stays in the code.
TEST_F(SynchroTest, SavingClearsTheHistoryOfTheShownViewOnly) {
    TPlusMemo* memo = openFocused("<p>a</p>");
    QSignalSpy historyChanges(&view(), &THTMLViewer::HistoryChange);
    memo->SetSelText("x");
    pressCtrl(Qt::Key_S);
    EXPECT_EQ(historyChanges.size(), 0);

    pressCtrl(Qt::Key_D);
    memo->SetSelText("y");
    pressCtrl(Qt::Key_S);
    EXPECT_FALSE(memo->Modified());
    EXPECT_EQ(historyChanges.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), memo);
}
