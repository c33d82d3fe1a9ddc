/*
 * Tests what the main window does at start and at exit: reopening documents recorded in SaveOpen,
 * the start dialog, window place, caption and maximised state, deleting its preview file, and
 * refusing bad start arguments and hand-edited values. Each test writes settings into the
 * fixture's temporary folder before FormShow reads them. A restart replaces form with a new
 * TMainForm on the same folder, so the next FormShow reads whatever close wrote. The placement
 * tests call app::visiblePlacement and app::fittedSize directly with made-up screen lists.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "app/WindowPlacement.h"
#include "platform/editor/PlusMemo.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <climits>
#include <functional>

#include <sys/stat.h>

namespace {

class StartAndExitTest : public MainFormTest {
protected:
    // Used where reopened documents or iIntroNoShow must take the start dialog's place: any
    // ExecDialog call fails the test.
    void expectNoStartDialog() { EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty()); }
};

} // namespace

TEST_F(StartAndExitTest, RecordedDocumentsReopenInTheirOrderThenTheArgument) {
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteBool("Options", "iReloadOpenDoc", true));
    const QString three = makeFile("c/three.html");
    const QString one = makeFile("a/one.html");
    EXPECT_TRUE(ini.WriteString("SaveOpen", "three.html", three));
    // A recorded path that no longer exists is passed over: it gives no tab, so three tabs remain.
    EXPECT_TRUE(ini.WriteString("SaveOpen", "gone.html", dir.filePath("gone.html")));
    EXPECT_TRUE(ini.WriteString("SaveOpen", "one.html", one));
    const QString argument = makeFile("arg.html");

    // Reopened documents keep the order their keys were written in; the argument's tab comes after
    // them.
    form->FormShow({"kestrovan", argument});

    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(0)->Hint(), three);
    EXPECT_EQ(form->Page(1)->Hint(), one);
    EXPECT_EQ(form->Page(2)->Hint(), argument);
    QStringList left;
    // Reopening deletes every SaveOpen key, gone.html's included, so the section is left empty.
    settings().ReadSection("SaveOpen", left);
    EXPECT_TRUE(left.isEmpty());
    expectNoStartDialog();
}

TEST_F(StartAndExitTest, ClosingAndStartingAgainReopensInReverseTabOrder) {
    EXPECT_TRUE(settings().WriteBool("Options", "iReloadOpenDoc", true));
    const QString paths[] = {makeFile("one.html"), makeFile("two.html"), makeFile("three.html")};
    for (const QString& path : paths)
        form->IniMemo(path);
    // The middle tab is made current before closing; the reversed order must not depend on which
    // tab is current.
    PageControl1()->setCurrentIndex(1);
    form->show();
    ASSERT_TRUE(form->close());

    // The new form on the same folder reads what close wrote; the three tabs come back last first,
    // so three.html is tab 0 and one.html tab 2.
    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    form->FormShow({"kestrovan"});
    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(0)->Hint(), paths[2]);
    EXPECT_EQ(form->Page(2)->Hint(), paths[0]);
}

TEST_F(StartAndExitTest, WithoutReloadingNothingReopensAndTheStartDialogShows) {
    EXPECT_TRUE(settings().WriteString("SaveOpen", "one.html", makeFile("one.html")));
    // The handler rejects the start dialog so FormShow returns; a SaveOpen key without
    // iReloadOpenDoc opens no tab.
    ui.dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
    form->FormShow({"kestrovan"});
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_EQ(ui.callsOf("ExecDialog").size(), 1);
}

TEST_F(StartAndExitTest, StartDialogCanBeSwitchedOff) {
    EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
    form->FormShow({"kestrovan"});
    expectNoStartDialog();
}

TEST_F(StartAndExitTest, PlacementAndCaptionSurviveARestart) {
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteInteger("Form", "Top", 0x20));
    // Left is stored as the text "0x30" and the window must land at x 0x30, so that text is read
    // as a hexadecimal number, like the integer Top.
    EXPECT_TRUE(ini.WriteString("Form", "Left", "0x30"));
    EXPECT_TRUE(ini.WriteString("Form", "Caption", "My Pages"));
    EXPECT_TRUE(ini.WriteBool("Options", "iIntroNoShow", true));
    form->FormShow({"kestrovan"});
    EXPECT_EQ(form->pos(), QPoint(0x30, 0x20));
    EXPECT_EQ(form->windowTitle(), "My Pages");

    form->showMaximized();
    ASSERT_TRUE(form->close());
    // Closing while maximised stores InitMax true and keeps the caption, and the next start
    // maximises the window again.
    EXPECT_TRUE(settings().ReadBool("Form", "InitMax", false));
    EXPECT_EQ(settings().ReadString("Form", "Caption", ""), "My Pages");
    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    form->FormShow({"kestrovan"});
    EXPECT_TRUE(form->isMaximized());
}

TEST_F(StartAndExitTest, ClosingDeletesThePreviewFileBesideTheExecutable) {
    // A file with this name in the folder of the executable path given to the form must be gone
    // after close.
    const QString preview = makeFile("kestro77564536.html");
    form->show();
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(QFile::exists(preview));
}

// ---- Hand-edited settings and odd arguments -------------------------------------------------

struct BadArgumentCase {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make; // the argument
    // Text that the one message about the argument must contain.
    const char* says;
};

class StartWithBadArgument : public StartAndExitTest,
                             public ::testing::WithParamInterface<BadArgumentCase> {};

// Started on something that is no file to open, the window says why, as File > Open would.
TEST_P(StartWithBadArgument, TellsWhatIsWrongAndOpensNoTab) {
    // The start dialog is switched off so the only MessageBox call is the one about the argument.
    EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
    const QString argument = GetParam().make(dir);
    // An empty path means the case could not be set up (a failed mkfifo), which fails the test
    // instead of passing untested.
    ASSERT_FALSE(argument.isEmpty());
    form->FormShow({"kestrovan", argument});
    EXPECT_EQ(form->PageCount(), 0);
    const auto messages = ui.callsOf("MessageBox");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(GetParam().says)) << messages[0].text.toStdString();
    // The message must also name the file, not only the reason.
    EXPECT_TRUE(messages[0].text.contains(QFileInfo(argument).fileName()));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, StartWithBadArgument,
    ::testing::Values(
        BadArgumentCase{"Missing", [](const QTemporaryDir& d) { return d.filePath("absent.html"); },
                        "does not exist"},
        BadArgumentCase{"Folder",
                        [](const QTemporaryDir& d) {
                            // A directory with an .html name.
                            QDir(d.path()).mkdir("folder.html");
                            return d.filePath("folder.html");
                        },
                        "is not a regular file"},
        BadArgumentCase{"Fifo",
                        [](const QTemporaryDir& d) {
                            const QString fifo = d.filePath("pipe.html");
                            // mkfifo returns 0 on success; any failure yields an empty path, which
                            // the test rejects.
                            return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0
                                       ? fifo
                                       : QString();
                        },
                        "is not a regular file"},
        BadArgumentCase{"Device", [](const QTemporaryDir&) { return QString("/dev/zero"); },
                        "is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartAndExitTest, AnArgumentAlreadyReopenedIsNotOpenedTwice) {
    const QString page = makeFile("page.html");
    const QString other = makeFile("other.html");
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteBool("Options", "iReloadOpenDoc", true));
    EXPECT_TRUE(ini.WriteString("SaveOpen", "page.html", page));
    EXPECT_TRUE(ini.WriteString("SaveOpen", "other.html", other));
    // page.html is both recorded and the argument: it gets one tab, not two, and that tab ends up
    // active.
    form->FormShow({"kestrovan", page});
    ASSERT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->ActivePath(), page);
}

// A place on no screen (a screen unplugged, a value edited by hand) and a giant font size still
// give a window the user can reach and an editor that shows its text; the stored values stay as
// they are until the user moves the window or picks a size.
TEST_F(StartAndExitTest, HandEditedPlacementAndFontSizeStayUsableAndStored) {
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteBool("Options", "iIntroNoShow", true));
    // Far off every screen, with a font size far too large, all written by hand.
    EXPECT_TRUE(ini.WriteInteger("Form", "Left", -99999));
    EXPECT_TRUE(ini.WriteInteger("Form", "Top", -99999));
    EXPECT_TRUE(ini.WriteInteger("Options", "iFontSize", 10000));
    form->FormShow({"kestrovan", makeFile("page.html")});

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's top-left must still fall inside the primary screen's available area.
    EXPECT_TRUE(screen.contains(form->frameGeometry().topLeft())) << form->pos().x();
    const int shown = form->ActiveMemo()->font().pointSize();
    // The editor shows a size between 4 and 96 points although 10000 is stored.
    EXPECT_GE(shown, 4);
    EXPECT_LE(shown, 96);

    ASSERT_TRUE(form->close());
    // Close writes the stored values back unchanged, since the user moved nothing and picked no
    // size.
    EXPECT_EQ(settings().ReadInteger("Form", "Left", 0), -99999);
    EXPECT_EQ(settings().ReadInteger("Form", "Top", 0), -99999);
    EXPECT_EQ(settings().ReadInteger("Options", "iFontSize", 0), 10000);

    // Moved by the user, the window's place is stored.
    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    form->FormShow({"kestrovan"});
    // A move by the user, 40 right and 30 down from the available area's corner, is stored on
    // close.
    form->move(screen.topLeft() + QPoint(40, 30));
    ASSERT_TRUE(form->close());
    EXPECT_EQ(settings().ReadInteger("Form", "Left", 0), screen.left() + 40);
    EXPECT_EQ(settings().ReadInteger("Form", "Top", 0), screen.top() + 30);
}

TEST_F(StartAndExitTest, AnUnusuallyLargeSettingsFileIsToldInTheStatusBar) {
    QByteArray bulk = "[Options]\r\niIntroNoShow=1\r\n[Bulk]\r\n";
    // Grows the file past 2 MiB (2,097,152 bytes); each key is named by the size reached so far,
    // so no two keys repeat.
    while (bulk.size() <= 2 * 1024 * 1024)
        bulk += "key" + QByteArray::number(bulk.size()) + "=filler\r\n";
    makeFile("kestrovan.INI", bulk);
    form->FormShow({"kestrovan"});
    // The status must say the file is unusually large and name its path.
    EXPECT_TRUE(form->StatusText().contains("unusually large")) << form->StatusText().toStdString();
    EXPECT_TRUE(form->StatusText().contains(form->SettingsPath()));
}

// ---- Where the window is placed ---------------------------------------------------------------

struct PlacementCase {
    const char* name;
    QPoint stored;
    QPoint shown;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Two screens side by side, the right one lower; the window is 400 x 300.
TEST_P(WindowPlacement, KeepsTheWindowWithinReach) {
    // Screen one covers x 0..999, y 0..799; screen two covers x 1000..1799, y 200..799.
    const QList<QRect> screens{QRect(0, 0, 1000, 800), QRect(1000, 200, 800, 600)};
    EXPECT_EQ(app::visiblePlacement(GetParam().stored, QSize(400, 300), screens), GetParam().shown);
}

// Cases traced: FarRight is pulled back to 1800 - 400 = 1400; AboveTheSecondScreen drops to that
// screen's top, y 200; TitleBarAboveTheTop stops at y 0; FarthestIntegers ends at x 0, y 800 - 300
// = 500; PartlyOffTheRightEdge shows a window partly past an edge is kept as stored.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlacement,
    ::testing::Values(PlacementCase{"OnTheFirstScreen", {100, 100}, {100, 100}},
                      PlacementCase{"OnTheSecondScreen", {1200, 300}, {1200, 300}},
                      PlacementCase{"PartlyOffTheRightEdge", {1700, 300}, {1700, 300}},
                      PlacementCase{"FarUpAndLeft", {-99999, -99999}, {0, 0}},
                      PlacementCase{"FarRight", {99999, 400}, {1400, 400}},
                      PlacementCase{"AboveTheSecondScreen", {1200, 0}, {1200, 200}},
                      PlacementCase{"TitleBarAboveTheTop", {100, -200}, {100, 0}},
                      PlacementCase{"FarthestIntegers", {INT_MIN, INT_MAX}, {0, 500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacementWithoutScreens, KeepsTheStoredPlace) {
    // With an empty screen list the stored place comes back unchanged, even a negative one.
    EXPECT_EQ(app::visiblePlacement({-5, 7}, QSize(10, 10), {}), QPoint(-5, 7));
}

// A 1000 x 720 window on a 1280 x 800 screen (the right one lower) and a small one beside it.
TEST(WindowSize, ShrinksToTheScreenHoldingItsCornerButNotBelowTheSmallest) {
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 200, 600, 400)};
    const QSize size(1000, 720), smallest(480, 360);
    // At (100, 100) the first screen leaves 1180 wide and 700 high, so only the height shrinks:
    // 1000 x 700.
    EXPECT_EQ(app::fittedSize({100, 100}, size, smallest, screens), QSize(1000, 700));
    EXPECT_EQ(app::fittedSize({0, 0}, size, smallest, screens), size);
    // At (1300, 250) the second screen leaves 580 x 350; the height is raised to the smallest 360,
    // giving 580 x 360.
    EXPECT_EQ(app::fittedSize({1300, 250}, size, smallest, screens), QSize(580, 360));
    // At (1200, 700) only 80 x 100 is left, below the smallest in both directions, so 480 x 360 is
    // used.
    EXPECT_EQ(app::fittedSize({1200, 700}, size, smallest, screens), smallest);
    // Outside every screen, or no screen known: left as it is.
    EXPECT_EQ(app::fittedSize({-5000, 0}, size, smallest, screens), size);
    EXPECT_EQ(app::fittedSize({100, 100}, size, smallest, {}), size);
    // A window already smaller than the smallest is not made larger.
    EXPECT_EQ(app::fittedSize({1200, 700}, QSize(300, 200), smallest, screens), QSize(300, 200));
}
