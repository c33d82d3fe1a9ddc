/*
 * Tests the start dialog and the about dialog against a MemoHost, whose scripted record is where
 * each dialog's outside effects become visible: help topics shown, addresses opened on the desktop
 * and messages raised. Each test builds a fresh host and dialog, drives the widgets directly, and
 * then checks that record, the settings file at the host's settings path, and the dialog's own
 * state. A fresh host per case keeps one case's settings and recorded calls out of the next.
 */
#include "../documents/MemoHost.h"

#include "platform/core/IniFile.h"
#include "welcome/AboutDialog.h"
#include "welcome/AboutInfo.h"
#include "welcome/StartKestro.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using documents_test::MemoHost;

namespace {

// Which radio button a case ticks before pressing; None leaves both unticked, which the test has
// already shown to be their state after FormShow.
enum class Choice { None, NewPage, QuickStart };

struct StartCase {
    const char* name;
    bool noShow;
    Choice choice;
    bool pressOK; // else "Close"
    // How many times IntroHtmlPageRequested is expected to fire.
    int newPages;
    // Whether the quick-start help topic is expected among the topics the host records.
    bool tutorial;
};

// The choice only runs on OK: "Close, no show" ticks QuickStart yet expects no page and no topic,
// while the no-show box is stored whichever button closes the dialog.
const StartCase kStartCases[] = {
    {"OK with no choice", false, Choice::None, true, 0, false},
    {"OK, new page, no show", true, Choice::NewPage, true, 1, false},
    {"OK, quick start", false, Choice::QuickStart, true, 1, true},
    {"Close, no show", true, Choice::QuickStart, false, 0, false},
    {"Close", false, Choice::None, false, 0, false},
};

TEST(StartKestro, StoresNoShowAndRunsTheChoice) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        MemoHost host;
        TStartKestro dialog(host, host.Window());
        // The spy is attached before FormShow so any emission during showing or closing is
        // counted.
        QSignalSpy newPages(&dialog, &TStartKestro::IntroHtmlPageRequested);
        dialog.FormShow();
        EXPECT_FALSE(dialog.RadioOpenHtml->isChecked());
        EXPECT_FALSE(dialog.RadioQST->isChecked());
        dialog.CBNoShow->setChecked(c.noShow);
        if (c.choice == Choice::NewPage)
            dialog.RadioOpenHtml->setChecked(true);
        if (c.choice == Choice::QuickStart)
            dialog.RadioQST->setChecked(true);

        (c.pressOK ? dialog.BtnOK : dialog.BtnClose)->click();

        // The key must exist even when noShow is false, and the default handed to ReadBool is the
        // opposite of the expected value, so a key that is missing or unreadable fails the check.
        const TIniFile settings(host.SettingsPath());
        EXPECT_TRUE(
            settings.ValueExists(QStringLiteral("Options"), QStringLiteral("iIntroNoShow")));
        EXPECT_EQ(
            settings.ReadBool(QStringLiteral("Options"), QStringLiteral("iIntroNoShow"), !c.noShow),
            c.noShow);
        EXPECT_EQ(newPages.count(), c.newPages);
        // The expected topic is the help file's path in the host folder followed by
        // "::/tutorQSbuild.htm", and only the quick-start case expects it.
        const QStringList expectedTopics =
            c.tutorial ? QStringList{host.dir.filePath(QStringLiteral("kestrovan.chm")) +
                                     QStringLiteral("::/tutorQSbuild.htm")}
                       : QStringList{};
        EXPECT_EQ(host.scripted.helpTopics, expectedTopics);
        // OK must accept the dialog and Close must reject it, whatever was ticked.
        EXPECT_EQ(dialog.result(), c.pressOK ? QDialog::Accepted : QDialog::Rejected);
    }
}

// The captions beside the radio buttons select them: Label4 ticks RadioQST and Label3 ticks
// RadioOpenHtml. The last check shows the second click also unticks the first, so the two are
// exclusive.
TEST(StartKestro, AClickOnAChoicesCaptionChoosesIt) {
    MemoHost host;
    TStartKestro dialog(host, host.Window());
    dialog.show();
    QTest::mouseClick(dialog.Label4, Qt::LeftButton);
    EXPECT_TRUE(dialog.RadioQST->isChecked());
    QTest::mouseClick(dialog.Label3, Qt::LeftButton);
    EXPECT_TRUE(dialog.RadioOpenHtml->isChecked());
    EXPECT_FALSE(dialog.RadioQST->isChecked());
}

// With no help file beside the host, FormShow raises exactly one message naming the missing path.
// Once an empty file exists there, a second FormShow records no calls at all.
TEST(StartKestro, WarnsWhenTheHelpFileIsMissing) {
    MemoHost host;
    TStartKestro dialog(host, host.Window());
    dialog.FormShow();
    const auto notices = host.scripted.callsOf(QStringLiteral("ShowMessage"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].text, QStringLiteral("Help file not found\n") +
                                   host.dir.filePath(QStringLiteral("kestrovan.chm")));

    QFile help(host.dir.filePath(QStringLiteral("kestrovan.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    // Clearing the record first makes the last check see only the second FormShow.
    host.scripted.calls.clear();
    dialog.FormShow();
    EXPECT_TRUE(host.scripted.calls.isEmpty());
}

// The donation button opens the donation address through the desktop and leaves the dialog open.
// The captions of all three buttons are checked as well.
TEST(StartKestro, DonationOpensTheMakersPageAndStaysOpen) {
    MemoHost host;
    TStartKestro dialog(host, host.Window());
    dialog.show();
    dialog.BtnRegister->click();
    EXPECT_EQ(host.scripted.openedWithDesktop, QStringList{about::kDonationUrl});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.BtnOK->text(), QStringLiteral("OK!"));
    EXPECT_EQ(dialog.BtnClose->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.BtnRegister->text(), QStringLiteral("Make a Donation"));
}

TEST(AboutDialog, ShowsTheVersionAndOpensTheLinks) {
    MemoHost host;
    TAboutDialog dialog(host, host.Window());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Kestrovan"));
    EXPECT_EQ(dialog.LblVersion->text(), QStringLiteral("Version: 2.15.0"));
    EXPECT_TRUE(dialog.LblMaker->text().contains(QStringLiteral("KestroVan Team")));

    // Emitting linkActivated stands in for clicking each link. The order of the expected list
    // shows the home address opens first, then a mailto address built from the support email.
    emit dialog.Label4->linkActivated(QStringLiteral("#"));
    emit dialog.LblSupport->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(host.scripted.openedWithDesktop,
              (QStringList{about::kHomeUrl, QStringLiteral("mailto:") + about::kSupportEmail}));

    dialog.show();
    // The close button hides the about dialog.
    dialog.SpeedBClose->click();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
