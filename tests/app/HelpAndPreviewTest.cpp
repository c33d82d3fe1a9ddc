/*
 * Tests that the Help menu entries and the browser preview and upload commands hand their work to
 * the scripted UI rather than acting directly. Help topics are recorded in ui.helpTopics as
 * "<ExeDir>/kestrovan.chm::/<topic>". Web pages and default-browser previews are recorded in
 * ui.openedWithDesktop, and named browsers and the upload program in ui.startedPrograms as program
 * followed by arguments. A preview first writes the memo's current text to a fixed-named file in
 * the document's folder, then opens that file. Failures are checked through the status text or
 * through a MessageBox call, whose answer must be queued in ui.answers before the command runs.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "platform/help/HelpViewer.h"
#include "welcome/AboutInfo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

namespace {

using HelpMenuTest = MainFormTest;

// Each entry must add its own topic. The topic is popped after each check, so an entry that adds
// nothing leaves the list empty and fails the assertion instead of being matched against the
// previous entry's topic.
TEST_F(HelpMenuTest, TopicsOpenTheHelpViewerOnTheHelpFile) {
    // The expected path is built from ExeDir, not the current folder, so the entries must find the
    // help file beside the program's data. For HelpContents the topic reads
    // "<ExeDir>/kestrovan.chm::/home.htm".
    const QString helpFile = QDir(form->ExeDir()).absoluteFilePath(QStringLiteral("kestrovan.chm"));
    const struct {
        const char* entry;
        const char* topic;
    } cases[] = {{"HelpContents", "home.htm"},
                 {"HelpTutorials", "tutorials.htm"},
                 {"HelpQuickStart", "tutorQSbuild.htm"}};
    for (const auto& c : cases) {
        entryNamed(QString::fromLatin1(c.entry))->trigger();
        // takeLast on an empty QList is undefined, so this assertion has to stop the case before
        // the list is popped.
        ASSERT_FALSE(ui.helpTopics.isEmpty()) << c.entry;
        EXPECT_EQ(ui.helpTopics.takeLast(), helpFile + QStringLiteral("::/") + c.topic);
    }
}

// The fixture folder has no help file. The entry still passes exactly one topic on and shows no
// message of its own; the missing file is reported only by the viewer.
TEST_F(HelpMenuTest, F1ReachesTheHelpViewerWithTheHelpFileMissing) {
    ASSERT_FALSE(QFile::exists(QDir(form->ExeDir()).filePath(QStringLiteral("kestrovan.chm"))));
    entryNamed(QStringLiteral("HelpContents"))->trigger();
    ASSERT_EQ(ui.helpTopics.size(), 1); // the viewer itself tells that the file is missing
    EXPECT_TRUE(ui.callsOf(QStringLiteral("ShowMessage")).isEmpty());
    // A real viewer set, built on the form's settings path, is given the recorded topic, so the
    // text it shows for this form can be checked for the not-found notice.
    THelpViewers viewers(form->SettingsPath());
    viewers.Show(form.get(), ui.helpTopics.constFirst());
    EXPECT_TRUE(viewers.For(form.get())
                    .Browser()
                    .toPlainText()
                    .contains(QStringLiteral("Help file not found")));
}

TEST_F(HelpMenuTest, WebEntriesOpenTheirPagesWithTheDesktop) {
    const struct {
        const char* entry;
        QString url;
    } cases[] = {{"HelpOnline", about::kOnlineHelpUrl},
                 {"HelpSupportForum", about::kSupportForumUrl},
                 {"HelpCheckUpdates", about::kUpdatesUrl},
                 {"HelpPromote", about::kPromoteUrl},
                 {"HelpRegisterKestrovan", about::kDonationUrl}};
    // Each entry's URL is checked right after its own trigger, so a wrong pairing names the entry
    // that caused it.
    for (const auto& c : cases) {
        entryNamed(QString::fromLatin1(c.entry))->trigger();
        // value() returns an empty QString for index -1, so an entry that opened nothing fails
        // this comparison instead of reading past the list.
        EXPECT_EQ(ui.openedWithDesktop.value(ui.openedWithDesktop.size() - 1), c.url) << c.entry;
    }
    EXPECT_EQ(ui.openedWithDesktop.size(), 5);
    // The set collapses repeats, so a size of 5 proves that no two entries open the same URL.
    EXPECT_EQ(QSet<QString>(ui.openedWithDesktop.begin(), ui.openedWithDesktop.end()).size(), 5);
}

TEST_F(HelpMenuTest, APageTheDesktopCannotOpenIsTold) {
    // With the scripted desktop refusing to open pages, the form must report the URL it could not
    // open in the status bar.
    ui.desktopOpens = false;
    entryNamed(QStringLiteral("HelpOnline"))->trigger();
    EXPECT_TRUE(form->StatusText().contains(about::kOnlineHelpUrl));
}

// Fixture for preview and upload. open() writes the page under the fixture folder and loads it as
// the active memo. previewFile() is where the preview of a page in `folder` is expected.
class PreviewTest : public MainFormTest {
protected:
    TPlusMemo* open(const QByteArray& text,
                    const QString& name = QStringLiteral("site/page.html")) {
        form->IniMemo(makeFile(name, text));
        return form->ActiveMemo();
    }
    QString previewFile(const QString& folder = QStringLiteral("site")) const {
        // The preview file name is fixed, so every preview of documents in one folder overwrites
        // the same file.
        return QDir(dir.filePath(folder)).filePath(QStringLiteral("kestro77564536.html"));
    }
};

// Inserting an anchor in front of the image leaves the memo modified. The preview must show that
// unsaved text, while the page on disk keeps its original bytes.
TEST_F(PreviewTest, DefaultShowsTheUnsavedTextAndTheDocumentStaysModified) {
    TPlusMemo* memo = open("<img SRC=\"/a.gif\">\r\n");
    memo->SetSelStart(0);
    memo->SetSelText(QStringLiteral("<a href=\"/b.html\">"));
    ASSERT_TRUE(memo->Modified());

    entryNamed(QStringLiteral("sViewDefault"))->trigger();

    EXPECT_EQ(ui.openedWithDesktop, QStringList{previewFile()});
    // The expected bytes show the preview's rewriting. Root-relative "/b.html" and "/a.gif" lose
    // their leading slash, and the upper-case SRC becomes "src". The CRLF line end is kept.
    EXPECT_EQ(testsupport::readBytes(previewFile()),
              QByteArray("<a href=\"b.html\"><img src=\"a.gif\">\r\n"));
    // Previewing must not clear the modified flag or save the document.
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(testsupport::readBytes(dir.filePath(QStringLiteral("site/page.html"))),
              QByteArray("<img SRC=\"/a.gif\">\r\n"));
}

// Two different browser handlers each start a program. The only argument is the preview file as a
// fully encoded file URL, and the program name in element 0 differs between the two.
TEST_F(PreviewTest, NamedBrowsersStartTheirProgramWithThePreviewFile) {
    open("<img src=\"c:/p.gif\">");
    form->sViewFirefoxClick();
    form->sViewOperaClick();
    ASSERT_EQ(ui.startedPrograms.size(), 2);
    // Built with QUrl::FullyEncoded, so any characters in the temporary path that need escaping
    // appear escaped, as the program receives them.
    const QString url = QUrl::fromLocalFile(previewFile()).toString(QUrl::FullyEncoded);
    EXPECT_EQ(ui.startedPrograms[0].mid(1), QStringList{url});
    EXPECT_EQ(ui.startedPrograms[1].mid(1), QStringList{url});
    EXPECT_NE(ui.startedPrograms[0][0], ui.startedPrograms[1][0]);
    // The last preview (Opera's) made the drive path a file URL.
    EXPECT_EQ(testsupport::readBytes(previewFile()),
              QByteArray("<img src=\"file://localhost/c:/p.gif\">"));
}

TEST_F(PreviewTest, ABrowserThatDoesNotStartIsToldInTheStatusBar) {
    // With programs refusing to start, the status bar must name the browser that failed. The text
    // is printed on failure to help diagnosis.
    open("x");
    ui.programsStart = false;
    form->sViewNetscape1Click();
    EXPECT_TRUE(form->StatusText().contains(QStringLiteral("Mozilla")))
        << form->StatusText().toStdString();
}

TEST_F(PreviewTest, ANewDocumentIsPreviewedInTheCurrentFolder) {
    // For this scope the process's current folder is the fixture folder. A document opened from a
    // template under the name Untitled-1.html has no folder of its own, so its preview lands in
    // the current folder.
    const testsupport::CurrentFolder current(dir.path());
    ASSERT_TRUE(form->OpenDocument(makeFile("Templates/temp.html", "<p>new</p>"),
                                   QStringLiteral("Untitled-1.html")));
    entryNamed(QStringLiteral("sViewDefault"))->trigger();
    EXPECT_EQ(ui.openedWithDesktop,
              QStringList{dir.filePath(QStringLiteral("kestro77564536.html"))});
    EXPECT_EQ(testsupport::readBytes(dir.filePath(QStringLiteral("kestro77564536.html"))),
              QByteArray("<p>new</p>"));
}

// The page's folder is deleted after the page is opened, so writing the preview fails.
TEST_F(PreviewTest, AFolderThatCannotBeWrittenIsToldAndStartsNoBrowser) {
    open("x", QStringLiteral("gone/page.html"));
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());
    // Answers the single warning box. The warning must name the preview file, and no browser is
    // opened.
    ui.answers.push_back(mbOK);
    entryNamed(QStringLiteral("sViewDefault"))->trigger();
    const auto warnings = ui.callsOf(QStringLiteral("MessageBox"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("kestro77564536.html")));
    EXPECT_TRUE(ui.openedWithDesktop.isEmpty());
}

// With no document open, neither the default browser nor a named one does anything.
TEST_F(PreviewTest, WithoutADocumentNothingHappens) {
    entryNamed(QStringLiteral("sViewDefault"))->trigger();
    form->sViewIE1Click();
    EXPECT_TRUE(ui.openedWithDesktop.isEmpty());
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
}

TEST_F(PreviewTest, UploadStartsTheProgramOfTheSettingsWithoutArguments) {
    // The upload program comes from the Options/iFTP setting. Its path contains a space and must
    // be started whole, as one entry with no arguments.
    EXPECT_TRUE(settings().WriteString(QStringLiteral("Options"), QStringLiteral("iFTP"),
                                       QStringLiteral("/opt/my ftp/upload")));
    form->FileFTP1Click();
    EXPECT_EQ(ui.startedPrograms, QList<QStringList>{{QStringLiteral("/opt/my ftp/upload")}});
}

TEST_F(PreviewTest, UploadWithoutAProgramOrThatCannotStartIsTold) {
    // The first click has no iFTP setting: nothing starts and only the status bar reports it.
    form->FileFTP1Click();
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_FALSE(form->StatusText().isEmpty());

    EXPECT_TRUE(settings().WriteString(QStringLiteral("Options"), QStringLiteral("iFTP"),
                                       QStringLiteral("/no/such/program")));
    // The second click has a program that fails to start. The failure is reported in a message box
    // that names the configured path, answered by the queued mbOK.
    ui.programsStart = false;
    ui.answers.push_back(mbOK);
    form->FileFTP1Click();
    ASSERT_EQ(ui.callsOf(QStringLiteral("MessageBox")).size(), 1);
    EXPECT_TRUE(ui.callsOf(QStringLiteral("MessageBox"))[0].text.contains(
        QStringLiteral("/no/such/program")));
}

} // namespace
