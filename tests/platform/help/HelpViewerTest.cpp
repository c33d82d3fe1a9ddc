/*
 * Tests the help file produced by the build, the sitemap parser and the help viewer windows. The
 * HelpFileTest cases open that file with ChmFile and check several things: each topic named in the
 * program's sources has a title and a body, every contents and index entry and every topic link
 * points into the file, and the tutorials index links each tutorial. SitemapTest runs parseSitemap
 * on a small hand-written sitemap. HelpViewerTest gives each THelpViewer a settings file in a
 * fresh temporary directory and drives it through "file::/topic" requests, emitted widget signals
 * and key presses. THelpViewers keeps one viewer per owner widget.
 */
#include "platform/help/HelpViewer.h"
#include "platform/help/ChmFile.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kBuiltHelpFile = QStringLiteral(KV_BIN_DIR "/kestrovan.chm");

// Every topic name the program's code opens ("name.htm" literals in the sources).
QStringList topicsTheProgramOpens() {
    // Matches a quoted literal of word characters ending in .htm, optionally preceded by "::/",
    // and captures only the name, so "::/home.htm" in a source file yields home.htm.
    static const QRegularExpression topic(QStringLiteral("\"(?:::/)?(\\w+\\.htm)\""));
    QSet<QString> names;
    // Walks every .cpp file below the source directory. A file that fails to open is reported but
    // still read as empty. The set drops duplicate names, and sorting gives a stable order.
    QDirIterator it(QStringLiteral(KV_DATA_DIR "/../src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = topic.globalMatch(source); match.hasNext();)
            names.insert(match.next().captured(1));
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// A depth-first walk that collects the Local value of entries at every depth. Entries without one
// are skipped, but their children are still walked.
void collectLocals(const std::vector<ChmEntry>& entries, QStringList& locals) {
    for (const ChmEntry& entry : entries) {
        if (!entry.local.isEmpty())
            locals << entry.local;
        collectLocals(entry.children, locals);
    }
}

TEST(HelpFileTest, EveryTopicTheProgramOpensHasATitleAndABody) {
    const ChmFile file(kBuiltHelpFile);
    ASSERT_TRUE(file.IsOpen()) << qPrintable(kBuiltHelpFile);
    const QStringList topics = topicsTheProgramOpens();
    // These known names prove the scan found topics, so the loop below cannot pass with nothing
    // checked.
    for (const char* known : {"home.htm", "anchor.htm", "optimizer.htm", "prefprinter.htm"})
        ASSERT_TRUE(topics.contains(QLatin1String(known))) << known;
    for (const QString& topic : topics) {
        const QString html = QString::fromUtf8(file.Read(topic));
        EXPECT_FALSE(topicTitle(html).isEmpty()) << qPrintable(topic);
        // A body of more than 200 characters of simplified text counts as real content.
        EXPECT_GT(topicText(html).simplified().size(), 200) << qPrintable(topic);
    }
}

TEST(HelpFileTest, ContentsAndIndexLeadToTopicsOfTheFile) {
    const ChmFile file(kBuiltHelpFile);
    for (const char* suffix : {".hhc", ".hhk"}) {
        // The contents and index files are found by suffix, not by a fixed name.
        const QString name = file.FirstWithSuffix(QLatin1String(suffix));
        ASSERT_FALSE(name.isEmpty()) << suffix;
        QStringList locals;
        collectLocals(parseSitemap(QString::fromUtf8(file.Read(name))), locals);
        EXPECT_GT(locals.size(), 10) << suffix;
        for (const QString& local : locals)
            EXPECT_TRUE(file.Contains(local)) << qPrintable(local);
        // The window's views each have a topic of their own.
        for (const char* topic : {"synchro.htm", "preview.htm", "turf.htm"})
            EXPECT_TRUE(locals.contains(QLatin1String(topic))) << suffix << " " << topic;
    }
}

// The topics another topic links to ("<a href=...>" of real tags; markup shown as text is escaped).
QStringList linkedTopics(const QString& html) {
    // The href is captured up to a quote, '#' or ':', so "td.htm#x" gives td.htm and hrefs with a
    // scheme, such as mailto:, are skipped. Requiring whitespace after "<a" keeps escaped markup
    // like "&lt;a" from matching.
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*href=\"([^\"#:]+)(?:#[^\"]*)?\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList topics;
    for (auto match = link.globalMatch(html); match.hasNext();)
        topics << match.next().captured(1);
    return topics;
}

TEST(HelpFileTest, LinksLeadToTopicsOfTheFileAndTheTutorialsIndexReachesEveryTutorial) {
    const ChmFile file(kBuiltHelpFile);
    ASSERT_TRUE(file.IsOpen()) << qPrintable(kBuiltHelpFile);
    int links = 0;
    QStringList tutorials;
    // Names from Files carry a leading '/', which mid(1) strips so they compare with the relative
    // link targets.
    for (const QString& name : file.Files()) {
        if (!name.endsWith(QLatin1String(".htm")))
            continue;
        if (name.startsWith(QLatin1String("/tutor")) && name != QLatin1String("/tutorials.htm"))
            tutorials << name.mid(1);
        for (const QString& topic : linkedTopics(QString::fromUtf8(file.Read(name)))) {
            ++links;
            EXPECT_TRUE(file.Contains(topic)) << qPrintable(name + u' ' + topic);
        }
    }
    EXPECT_GT(links, 50);
    ASSERT_GE(tutorials.size(), 3) << qPrintable(tutorials.join(u' '));
    const QStringList fromIndex =
        linkedTopics(QString::fromUtf8(file.Read(QStringLiteral("tutorials.htm"))));
    for (const QString& tutorial : tutorials)
        EXPECT_TRUE(fromIndex.contains(tutorial)) << qPrintable(tutorial);
}

TEST(SitemapTest, NestedListsBecomeChildrenOfTheEntryBeforeThem) {
    const auto entries = parseSitemap(QStringLiteral(
        "<OBJECT type=\"text/site properties\"><param name=\"X\" value=\"y\"></OBJECT>"
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Tables &amp; rows\">"
        "<param name=\"Local\" value=\"tables.htm\"></OBJECT>"
        "<UL><LI><object type='text/sitemap'><PARAM NAME=Name VALUE='Row'>"
        "<param name=\"Local\" value=\"tr.htm\"></object></UL>"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Last\"></OBJECT></UL>"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("Tables & rows"));
    EXPECT_EQ(entries[0].local, QStringLiteral("tables.htm"));
    ASSERT_EQ(entries[0].children.size(), 1u);
    EXPECT_EQ(entries[0].children[0].name, QStringLiteral("Row"));
    EXPECT_EQ(entries[0].children[0].local, QStringLiteral("tr.htm"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Last"));
    EXPECT_TRUE(entries[1].local.isEmpty());
}

// Each test gets its own empty temporary directory, so a size saved in one test never reaches
// another.
class HelpViewerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString settingsPath() const { return dir.filePath(QStringLiteral("kestrovan.INI")); }
    QString shownText(THelpViewer& viewer) { return viewer.Browser().toPlainText(); }
};

TEST_F(HelpViewerTest, ShowsATopicFollowsLinksAndGoesBackAndForward) {
    THelpViewer viewer(nullptr, settingsPath());
    // A request is the help file path, "::/" and the topic; CurrentTopic reports the topic with a
    // leading slash.
    viewer.ShowTopic(kBuiltHelpFile + QStringLiteral("::/tr.htm"));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/tr.htm"));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("Quick TR Edit")));
    // Its style sheet comes from the same file.
    EXPECT_FALSE(viewer.Resource(QStringLiteral("/help.css")).isEmpty());

    // Emitting anchorClicked stands for a click on a link. The relative "td.htm" is expected to
    // open as /td.htm.
    emit viewer.Browser().anchorClicked(QUrl(QStringLiteral("td.htm")));
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/td.htm"));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("Quick TD Edit")));
    viewer.Browser().backward();
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/tr.htm"));
    viewer.Browser().forward();
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/td.htm"));
}

TEST_F(HelpViewerTest, ContentsIndexAndSearchOpenTopics) {
    THelpViewer viewer(nullptr, settingsPath());
    viewer.ShowTopic(kBuiltHelpFile + QStringLiteral("::/home.htm"));
    ASSERT_GT(viewer.Contents().topLevelItemCount(), 3);
    ASSERT_GT(viewer.Index().count(), 10);

    const QList<QTreeWidgetItem*> printing =
        viewer.Contents().findItems(QStringLiteral("Printing"), Qt::MatchExactly);
    ASSERT_EQ(printing.size(), 1);
    emit viewer.Contents().itemActivated(printing[0], 0);
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/printing.htm"));

    // Search returns topic paths. The upper-case word in the query still finds the one topic
    // expected.
    EXPECT_EQ(viewer.Search(QStringLiteral("GARDEN balconies")), QStringList{"/optimizer.htm"});
    EXPECT_TRUE(viewer.Search(QStringLiteral("nosuchwordanywhere")).isEmpty());
    // Pressing Return in the search box fills the results list, and activating its first item
    // opens that topic.
    viewer.SearchBox().setText(QStringLiteral("mailto"));
    QTest::keyClick(&viewer.SearchBox(), Qt::Key_Return);
    ASSERT_GE(viewer.SearchResults().count(), 1);
    emit viewer.SearchResults().itemActivated(viewer.SearchResults().item(0));
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("/anchor.htm"));
}

TEST_F(HelpViewerTest, AMissingFileOrTopicIsToldInTheViewer) {
    THelpViewer viewer(nullptr, settingsPath());
    // This path does not exist until the file is copied there below, and the same request must
    // then succeed, so a failed load is not remembered.
    const QString missing = dir.filePath(QStringLiteral("kestrovan.chm"));
    viewer.ShowTopic(missing + QStringLiteral("::/home.htm"));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("Help file not found")));
    EXPECT_TRUE(shownText(viewer).contains(missing));

    viewer.ShowTopic(kBuiltHelpFile + QStringLiteral("::/nosuch.htm"));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("Help topic not found")));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("nosuch.htm")));

    // The file restored, the same request shows the topic.
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, missing));
    viewer.ShowTopic(missing + QStringLiteral("::/home.htm"));
    EXPECT_TRUE(shownText(viewer).contains(QStringLiteral("Getting started")));
}

// The first viewer is destroyed at the end of this scope. The second reads the same settings file
// and must start at the size saved there.
TEST_F(HelpViewerTest, RemembersItsSize) {
    {
        THelpViewer viewer(nullptr, settingsPath());
        viewer.ShowTopic(kBuiltHelpFile + QStringLiteral("::/home.htm"));
        viewer.resize(640, 480);
        viewer.close();
    }
    THelpViewer viewer(nullptr, settingsPath());
    EXPECT_EQ(viewer.size(), QSize(640, 480));
}

TEST_F(HelpViewerTest, EachOwnerHasItsViewerAndAllCloseTogether) {
    QWidget main;
    QWidget dialog;
    {
        THelpViewers viewers(settingsPath());
        viewers.Show(&main, kBuiltHelpFile + QStringLiteral("::/home.htm"));
        viewers.Show(&dialog, kBuiltHelpFile + QStringLiteral("::/tr.htm"));
        THelpViewer& ofMain = viewers.For(&main);
        THelpViewer& ofDialog = viewers.For(&dialog);
        EXPECT_NE(&ofMain, &ofDialog);
        EXPECT_EQ(ofMain.parentWidget(), &main);
        EXPECT_EQ(ofDialog.CurrentTopic(), QStringLiteral("/tr.htm"));
        viewers.CloseAll();
        EXPECT_FALSE(ofMain.isVisible());
        EXPECT_FALSE(ofDialog.isVisible());
    }
    // After the list is destroyed, main still has one viewer child, so destroying THelpViewers
    // does not delete the viewers.
    EXPECT_EQ(main.findChildren<THelpViewer*>().size(), 1); // owned by the window, not the list
}

TEST_F(HelpViewerTest, HelpAskedForByADialogStaysWhenTheDialogCloses) {
    QDialog dialog;
    dialog.show();
    THelpViewers viewers(settingsPath());
    viewers.Show(&dialog, kBuiltHelpFile + QStringLiteral("::/tutorQSbuild.htm"));
    // Accepting hides the dialog, but the viewer it opened must stay visible.
    dialog.accept();
    EXPECT_TRUE(viewers.For(&dialog).isVisible());
}

} // namespace
