#include "MainFormFixture.h"

#include "TestSupport.h"
#include "app/TabSheet.h"
#include "platform/editor/PlusMemo.h"
#include "platform/view/HtmlViewer.h"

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
    bool viewShown() const { return PanelHtmlViewer()->isVisibleTo(form.get()); }
    bool checkMark() const { return entryNamed("ViewDesignView1")->isChecked(); }
    THTMLViewer& view() const { return *htmlLite1(); }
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
    if (c.setting) {
        EXPECT_TRUE(settings().WriteString("Options", "iSynchroTop", c.setting));
    }
    TPlusMemo* memo = openFocused("<p>Hello</p>\r\n");

    pressCtrl(Qt::Key_D);
    ASSERT_TRUE(viewShown());
    EXPECT_TRUE(PanelSynchro()->isVisibleTo(form.get()));
    EXPECT_TRUE(view().isVisibleTo(form.get()));
    EXPECT_TRUE(checkMark());
    EXPECT_EQ(QApplication::focusWidget(), memo); // typing goes on in the code
    const QRect pane = PanelHtmlViewer()->geometry();
    const QRect code = PageControl1()->parentWidget()->geometry();
    EXPECT_EQ(pane.bottom() < code.top(), c.above) << pane.top() << " " << code.top();
    EXPECT_EQ(pane.top() > code.bottom(), !c.above);
    EXPECT_GE(pane.height(), 180);
    EXPECT_EQ(PanelSynchro()->height(), 18);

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
    EXPECT_FALSE(PanelSynchro()->isVisibleTo(form.get()));
    EXPECT_FALSE(view().isVisibleTo(form.get()));
    EXPECT_TRUE(checkMark());
    EXPECT_FALSE(HistoryMenuItem()->menuAction()->isVisible());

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
    testsupport::waitForLoad(view());
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(historyChanges.size(), 0); // a saved file keeps the history
    memo->SetSelText("X");
    pressCtrl(Qt::Key_R);
    testsupport::waitForLoad(view());
    EXPECT_EQ(loads.size(), 2);
    EXPECT_EQ(historyChanges.size(), 1);
    entryNamed("BtnSynchroRefresh")->trigger();
    testsupport::waitForLoad(view());
    EXPECT_EQ(loads.size(), 3);
}

TEST_F(SynchroTest, DoubleClickInTheCodeSelectsTheWordAndRefreshesTheShownView) {
    TPlusMemo* memo = openFocused("<p>alpha beta</p>\r\n");
    form->ViewDesignView1Click();
    testsupport::waitForLoad(view());
    QSignalSpy loads(&view(), &THTMLViewer::Loaded);
    const int x =
        int(memo->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, memo->bytePos(12)));
    const int y =
        int(memo->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, memo->bytePos(12)));
    doubleClick(memo->viewport(), QPoint(x + 2, y + 4));
    testsupport::waitForLoad(view());
    EXPECT_EQ(memo->SelText(), "beta");
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(view().SelText(), "beta");
}

TEST_F(SynchroTest, ClickInCodeWithNoRenderedPositionEitherWayLeavesTheViewAlone) {
    TPlusMemo* memo = openFocused("<!-- nothing to show -->\r\n<script>var a = 1;</script>\r\n");
    form->ViewDesignView1Click();
    testsupport::waitForLoad(view());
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
    EXPECT_FALSE(entryNamed("BackButton")->isEnabled());
    EXPECT_FALSE(entryNamed("FwdButton")->isEnabled());
    EXPECT_EQ(entryNamed("BackButton")->toolTip(), "Go Back");
    EXPECT_EQ(entryNamed("FwdButton")->toolTip(), "Go Forward");
    EXPECT_EQ(entryNamed("BtnSynchroRefresh")->toolTip(), "Refresh Synchro");
    EXPECT_FALSE(HistoryMenuItem()->menuAction()->isVisible());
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
    testsupport::waitForLoad(view());
    memo->SetSelText("y");
    pressCtrl(Qt::Key_S);
    EXPECT_FALSE(memo->Modified());
    EXPECT_EQ(historyChanges.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

// A page nested deeper than the view lays out is not built: the view says why, and the code
// stays editable and savable.
TEST_F(SynchroTest, ADeeplyNestedPageIsNotLaidOutTheViewSaysWhyAndEditingGoesOn) {
    const QByteArray page = QByteArray("<div>").repeated(20000) + "deep\r\n";
    const QString path = makeFile("deep.html", page);
    form->IniMemo(path);
    TPlusMemo* memo = showFocused();
    pressCtrl(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(view().MessageText().contains("too deeply nested"), 30000);
    EXPECT_TRUE(view().DocumentText().isEmpty());
    QTest::keyClicks(memo, "typed");
    pressCtrl(Qt::Key_S);
    EXPECT_EQ(testsupport::readBytes(path), "typed" + page);
    pressCtrl(Qt::Key_R);
    QTRY_VERIFY_WITH_TIMEOUT(view().MessageText().contains("too deeply nested"), 30000);
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

namespace {

// The page's point (in the view's viewport) of a rendered position.
QPoint viewPoint(const THTMLViewer& view, int display) {
    int x = 0, y = 0;
    EXPECT_TRUE(view.DisplayPosToXy(display, x, y)) << display;
    return QPoint(x + 1, y + 3) - QPoint(0, view.GetScrollPos());
}

QByteArray numberedLines(int count) {
    QByteArray page;
    for (int i = 0; i < count; ++i)
        page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
    return page;
}

} // namespace

// Code to view: text far out of sight comes to the middle; text in sight (and more than 20 pixels
// above the bottom edge) does not move.
TEST_F(SynchroTest, ClickInCodeBringsTheRenderedTextIntoTheMiddleOnlyWhenOutOfSight) {
    TPlusMemo* memo = openFocused(numberedLines(400));
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    const int h = view().viewport()->height();
    ASSERT_GT(h, 100);
    const auto sourceOf = [&](int line) {
        return int(memo->Lines.Text().indexOf(QStringLiteral("line %1<").arg(line)));
    };
    const auto yOf = [&](int line) {
        int x = 0, y = 0;
        EXPECT_TRUE(view().DisplayPosToXy(view().FindDisplayPos(sourceOf(line), false), x, y));
        return y;
    };

    // A real click on line 200 of the code.
    memo->setFirstVisibleLine(195);
    const long at = memo->bytePos(sourceOf(200) + 2);
    const QPoint click(int(memo->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, at)) + 1,
                       int(memo->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, at)) +
                           4);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, click);
    ASSERT_EQ(memo->SelStart(), sourceOf(200) + 2);
    EXPECT_EQ(view().GetScrollPos(), yOf(200) - h / 2);
    EXPECT_EQ(view().SelStart(), view().FindDisplayPos(sourceOf(200) + 2, false));
    EXPECT_EQ(view().SelLength(), 0);
    EXPECT_EQ(QApplication::focusWidget(), memo);

    const int p = view().GetScrollPos();
    int lastInSight = 200;
    while (lastInSight < 399 && yOf(lastInSight + 1) <= p + h - 20)
        ++lastInSight;
    const auto clickLine = [&](int line) {
        memo->SetSelStart(sourceOf(line));
        form->memoClick();
    };
    clickLine(lastInSight);
    EXPECT_EQ(view().GetScrollPos(), p);
    EXPECT_EQ(view().SelStart(), view().FindDisplayPos(sourceOf(lastInSight), false));
    clickLine(lastInSight + 1); // within the bottom 20 pixels
    EXPECT_EQ(view().GetScrollPos(), yOf(lastInSight + 1) - h / 2);
    clickLine(150); // above the shown part
    EXPECT_EQ(view().GetScrollPos(), yOf(150) - h / 2);

    // A selection in the code selects its rendered text.
    memo->SetSelStart(sourceOf(150));
    memo->SetSelLength(6); // "line 1"
    form->memoClick();
    EXPECT_EQ(view().SelText(), "line 1");

    // A refresh renders the page anew and keeps the code's selection in sight.
    memo->SetSelStart(sourceOf(300));
    memo->setFocus();
    pressCtrl(Qt::Key_R);
    testsupport::waitForLoad(view());
    EXPECT_EQ(view().GetScrollPos(), yOf(300) - h / 2);
}

// View to code: three words selected from right to left in the view select exactly their source
// (an entity and a tag between them included), and the code gets the keyboard.
TEST_F(SynchroTest, BackwardSelectionInTheViewSelectsItsSourceAndFocusesTheCode) {
    TPlusMemo* memo =
        openFocused("<html><body>\r\n<p>alpha <b>beta</b> gam&amp;ma\r\ndelta epsilon</p>\r\n");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    const QString shown = view().DocumentText();
    const int first = int(shown.indexOf(QStringLiteral("beta")));
    const int after = int(shown.indexOf(QStringLiteral(" epsilon")));
    ASSERT_GE(first, 0);
    ASSERT_GT(after, first);

    QWidget* page = view().viewport();
    QTest::mousePress(page, Qt::LeftButton, {}, viewPoint(view(), after));
    QTest::mouseMove(page, viewPoint(view(), first));
    QTest::mouseRelease(page, Qt::LeftButton, {}, viewPoint(view(), first));
    ASSERT_EQ(view().SelLength(), first - after);

    EXPECT_EQ(memo->SelText(), "beta</b> gam&amp;ma\r\ndelta");
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

// A double click on a word in the view selects that word's source; keys that move the view's
// selection select the same source while the keyboard stays in the view.
TEST_F(SynchroTest, WordsDoubleClickedOrSelectedWithKeysInTheViewSelectTheirSource) {
    TPlusMemo* memo = openFocused("<p>alpha <b>beta</b> gam&amp;ma</p>\r\n");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    const QString shown = view().DocumentText();
    const int beta = int(shown.indexOf(QStringLiteral("beta")));
    ASSERT_GE(beta, 0);

    // What the mouse sends: press and release, then the second press as a double click, release.
    const QPoint onBeta = viewPoint(view(), beta + 2);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, onBeta);
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, onBeta);
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, onBeta);
    EXPECT_EQ(view().SelText(), "beta");
    EXPECT_EQ(memo->SelText(), "beta");

    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view().SelText(), "beta g");
    EXPECT_EQ(memo->SelText(), "beta</b> g");
    EXPECT_EQ(QApplication::focusWidget(), &view());
}

// Typing with the view shown rebuilds it from the text once typing pauses: the reader's place
// is kept and no page is added to the history. The setting turns it off.
TEST_F(SynchroTest, TypingRebuildsTheShownViewAfterAPauseInItsPlace) {
    TPlusMemo* memo = openFocused(numberedLines(400));
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    const int at = int(memo->Lines.Text().indexOf(QStringLiteral("line 300<")));
    memo->SetSelStart(at);
    form->memoClick(); // the view shows line 300 in its middle
    const int place = view().GetScrollPos();
    ASSERT_GT(place, 0);
    const QStringList history = view().History();

    QSignalSpy loaded(&view(), &THTMLViewer::Loaded);
    memo->setFocus();
    QTest::keyClicks(memo, "new ");
    EXPECT_TRUE(probe().synchroRebuildPending());
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(loaded.count(), 1) << "one rebuild for the typing, after it paused";
    EXPECT_TRUE(view().DocumentText().contains(QStringLiteral("new line 300")));
    EXPECT_EQ(view().GetScrollPos(), place);
    EXPECT_EQ(view().History(), history);
    EXPECT_EQ(memo->Lines.Text().mid(at, 12), "new line 300");

    EXPECT_TRUE(settings().WriteBool("Options", "iSynchroLive", false));
    QTest::keyClicks(memo, "old ");
    EXPECT_FALSE(loaded.wait(600));
    EXPECT_FALSE(view().DocumentText().contains(QStringLiteral("old ")));
}

TEST_F(SynchroTest, MouseUpInTheViewWhereNothingMapsLeavesTheCodeAlone) {
    TPlusMemo* memo = openFocused("<p>shown</p>");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    memo->SetSelStart(3);
    view().SetSelStart(view().DocumentText().size()); // past the last character: no source
    form->htmlLite1MouseUp();
    EXPECT_EQ(memo->SelStart(), 3);
    EXPECT_EQ(memo->SelLength(), 0);
}

// Pages p0.html to p7.html, each with a link to the next.
class SynchroHistoryTest : public SynchroTest {
protected:
    void SetUp() override {
        SynchroTest::SetUp();
        for (int i = 0; i < 8; ++i)
            makeFile(QStringLiteral("site/p%1.html").arg(i),
                     "<html><head><title>Page " + QByteArray::number(i) +
                         "</title></head><body><p><a href=\"p" + QByteArray::number(i + 1) +
                         ".html\">next</a></p></body></html>\r\n");
    }
    void followLink() {
        const int link = int(view().DocumentText().indexOf(QStringLiteral("next")));
        ASSERT_GE(link, 0);
        QSignalSpy changes(&view(), &THTMLViewer::HistoryChange);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, viewPoint(view(), link + 1));
        ASSERT_TRUE(changes.wait(2000));
    }
    QStringList shownItems() const {
        QStringList shown;
        for (const QAction* item : probe().historyItems())
            if (item->isVisible())
                shown << item->text() + (item->isChecked() ? QStringLiteral(" [x]") : QString());
        return shown;
    }
    QString page(int i) const { return dir.filePath(QStringLiteral("site/p%1.html").arg(i)); }
};

TEST_F(SynchroHistoryTest, SevenFollowedLinksKeepSixPagesTheCurrentOneChecked) {
    form->IniMemo(page(0));
    showFocused();
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    for (int i = 0; i < 7; ++i)
        followLink();

    EXPECT_TRUE(HistoryMenuItem()->menuAction()->isVisible());
    EXPECT_EQ(shownItems(),
              QStringList({page(7) + "--Page 7 [x]", page(6) + "--Page 6", page(5) + "--Page 5",
                           page(4) + "--Page 4", page(3) + "--Page 3", page(2) + "--Page 2"}));
    EXPECT_TRUE(entryNamed("BackButton")->isEnabled());
    EXPECT_FALSE(entryNamed("FwdButton")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &view());

    entryNamed("BackButton")->trigger();
    testsupport::waitForLoad(view());
    EXPECT_EQ(view().HistoryIndex(), 1);
    EXPECT_EQ(view().DocumentTitle(), "Page 6");
    EXPECT_TRUE(probe().historyItems()[1]->isChecked());
    EXPECT_FALSE(probe().historyItems()[0]->isChecked());
    EXPECT_TRUE(entryNamed("BackButton")->isEnabled());
    EXPECT_TRUE(entryNamed("FwdButton")->isEnabled());

    probe().historyItems()[5]->trigger(); // the oldest page
    testsupport::waitForLoad(view());
    EXPECT_EQ(view().HistoryIndex(), 5);
    EXPECT_EQ(view().DocumentTitle(), "Page 2");
    EXPECT_TRUE(probe().historyItems()[5]->isChecked());
    EXPECT_FALSE(entryNamed("BackButton")->isEnabled());
    EXPECT_TRUE(entryNamed("FwdButton")->isEnabled());
    probe().historyItems()[5]->trigger(); // chosen again: it stays checked
    testsupport::waitForLoad(view());
    EXPECT_TRUE(probe().historyItems()[5]->isChecked());

    entryNamed("FwdButton")->trigger();
    testsupport::waitForLoad(view());
    EXPECT_EQ(view().HistoryIndex(), 4);
    EXPECT_EQ(view().DocumentTitle(), "Page 3");
}

// With the view shown, a double click in the code of a modified file renders its unsaved text and
// empties the history; with the view hidden it leaves the view alone.
TEST_F(SynchroHistoryTest, DoubleClickRefreshOfAModifiedFileRendersItsTextAndEmptiesTheHistory) {
    form->IniMemo(page(0));
    TPlusMemo* memo = showFocused();
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    followLink();
    ASSERT_TRUE(HistoryMenuItem()->menuAction()->isVisible());

    memo->setFocus();
    memo->SetSelStart(0);
    memo->SetSelText("<p>unsaved words</p>");
    doubleClick(memo->viewport(), QPoint(30, 5));
    testsupport::waitForLoad(view());
    EXPECT_TRUE(view().DocumentText().contains("unsaved words"));
    EXPECT_FALSE(HistoryMenuItem()->menuAction()->isVisible());
    EXPECT_TRUE(view().History().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), memo);

    pressCtrl(Qt::Key_D); // hidden
    memo->SetSelText("<p>more</p>");
    doubleClick(memo->viewport(), QPoint(30, 5));
    EXPECT_FALSE(view().DocumentText().contains("more"));
}

TEST_F(SynchroHistoryTest, ClosingTheLastDocumentForgetsTheVisitedPages) {
    form->IniMemo(page(0));
    showFocused();
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    followLink();
    ASSERT_TRUE(HistoryMenuItem()->menuAction()->isVisible());

    form->FileClose1Click();
    EXPECT_TRUE(view().History().isEmpty());
    EXPECT_FALSE(HistoryMenuItem()->menuAction()->isVisible());
    EXPECT_FALSE(entryNamed("BackButton")->isEnabled());
    EXPECT_FALSE(viewShown());
}

// ---- Tab switches and links -------------------------------------------------------------------

// After a tab switch the shown view renders the new tab's document, and clicks map through it.
TEST_F(SynchroTest, ATabSwitchRendersTheActiveDocumentInTheShownView) {
    form->IniMemo(makeFile("one.html", "<p>first page words here</p>"));
    openFocused("<p>second page</p>", "two.html");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    ASSERT_TRUE(view().DocumentText().contains("second page"));

    PageControl1()->setCurrentIndex(0);
    testsupport::waitForLoad(view());
    EXPECT_TRUE(view().DocumentText().contains("first page words"));
    TPlusMemo* one = form->ActiveMemo();
    one->SetSelStart(int(one->Lines.Text().indexOf("words")));
    one->SetSelLength(5);
    form->memoClick();
    EXPECT_EQ(view().SelText(), "words");
}

// With the view hidden it keeps the previous document's page: a click in another tab's code is
// not mapped through it (nor a release in the view into that code) until the view shows it.
TEST_F(SynchroTest, WithTheViewHiddenAnotherTabIsNotMappedThroughThePreviousPage) {
    form->IniMemo(makeFile("one.html", "<p>first page words</p>"));
    openFocused("<p>second page</p>", "two.html");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    pressCtrl(Qt::Key_D);
    PageControl1()->setCurrentIndex(0);
    TPlusMemo* one = form->ActiveMemo();

    view().SetSelStart(0);
    view().SetSelLength(0);
    one->SetSelStart(10); // inside "second page" of the other document's source
    form->memoClick();
    EXPECT_EQ(view().SelStart(), 0);
    EXPECT_EQ(view().SelLength(), 0);
    view().SetSelStart(5);
    form->htmlLite1MouseUp();
    EXPECT_EQ(one->SelStart(), 10);

    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    EXPECT_TRUE(view().DocumentText().contains("first page words"));
}

// A link to a local file that may run something (a script, a launcher, a program) is opened by
// the desktop only when the user says so; a picture opens at once.
TEST_F(SynchroTest, ALinkToAFileThatMayRunAsksFirstNamingIt) {
    const QString script = makeFile("tool.sh", "#!/bin/sh\n");
    const QString picture = makeFile("photo.png", "png");
    openFocused("<p><a href=\"tool.sh\">script</a> and <a href=\"photo.png\">photo</a></p>");
    pressCtrl(Qt::Key_D);
    testsupport::waitForLoad(view());
    const auto click = [&](const char* text) {
        const int at = int(view().DocumentText().indexOf(QString::fromLatin1(text)));
        ASSERT_GE(at, 0);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, viewPoint(view(), at + 1));
    };

    // A link is followed once the click's own handling is over.
    ui.answers.push_back(mbNo);
    click("script");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.callsOf("MessageBox").isEmpty(); }, 2000));
    EXPECT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_TRUE(ui.calls.last().text.contains(script));
    EXPECT_EQ(ui.calls.last().buttons, mbYes | mbNo);
    EXPECT_TRUE(ui.openedWithDesktop.isEmpty());

    ui.answers.push_back(mbYes);
    click("script");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.openedWithDesktop.isEmpty(); }, 2000));
    EXPECT_EQ(ui.openedWithDesktop, QStringList{script});

    click("photo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.openedWithDesktop.size() == 2; }, 2000));
    EXPECT_EQ(ui.openedWithDesktop.last(), picture);
    EXPECT_EQ(ui.callsOf("MessageBox").size(), 2);
}
