#include "directory/FolderSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using directory::LineMatcher;
using directory::SearchOptions;

// A search and the lines (from 0) and columns it must find in a decoded text.
struct LineMatchCase {
    const char* name;
    const char* find;
    bool regularExpression;
    bool matchCase;
    const char* text; // UTF-8, CR LF breaks, as decoding gives
    std::vector<std::pair<int, int>> found;
};

class FolderSearchLines : public ::testing::TestWithParam<LineMatchCase> {};

TEST_P(FolderSearchLines, FindsEachMatchingLineOnce) {
    const LineMatchCase& c = GetParam();
    const LineMatcher matcher(
        SearchOptions{QString::fromUtf8(c.find), c.regularExpression, c.matchCase});
    ASSERT_EQ(matcher.error(), QString());
    std::vector<std::pair<int, int>> found;
    for (const directory::LineMatch& match : matcher.matchingLines(QString::fromUtf8(c.text)))
        found.emplace_back(match.line, int(match.column));
    EXPECT_EQ(found, c.found);
}

const char kSearchedPage[] = "<p>Foo foo</p>\r\nbar\r\n  FOO\r\nfoobar";

INSTANTIATE_TEST_SUITE_P(
    Searches, FolderSearchLines,
    ::testing::Values(
        LineMatchCase{
            "TextIgnoringCase", "foo", false, false, kSearchedPage, {{0, 3}, {2, 2}, {3, 0}}},
        LineMatchCase{"TextMatchingCase", "FOO", false, true, kSearchedPage, {{2, 2}}},
        LineMatchCase{"TextAtTheVeryEnd", "bar", false, true, kSearchedPage, {{1, 0}, {3, 3}}},
        LineMatchCase{"TextWithABreakMatchesNoLine", "foo\r\nbar", false, false, kSearchedPage, {}},
        LineMatchCase{"NonAsciiIgnoringCase", "CAFÉ", false, false, "x\r\nun café", {{1, 3}}},
        LineMatchCase{
            "ExpressionAnchoredAtLineEnds", "^bar$", true, false, kSearchedPage, {{1, 0}}},
        LineMatchCase{"ExpressionEndBeforeTheBreak", "o$", true, false, kSearchedPage, {{2, 4}}},
        LineMatchCase{"ExpressionNeverSpansLines", "foo\\s+bar", true, false, "a foo\r\nbar b", {}},
        LineMatchCase{"ExpressionDotStopsAtTheBreak", "p>.*b", true, false, kSearchedPage, {}},
        LineMatchCase{"ExpressionMatchingCase", "F[O]+", true, true, kSearchedPage, {{2, 2}}},
        LineMatchCase{
            "ExpressionNamingTheSubjectStart", "\\Abar", true, false, kSearchedPage, {{1, 0}}},
        LineMatchCase{
            "EmptyMatchOnEveryLine", "x*", true, false, "a\r\n\r\nb", {{0, 0}, {1, 0}, {2, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderSearchMatcher, SaysWhyItCannotSearch) {
    EXPECT_EQ(LineMatcher(SearchOptions{}).error(), "There is no text to find.");
    const QString faulty = LineMatcher(SearchOptions{"a(b", true, false}).error();
    EXPECT_TRUE(faulty.startsWith("The regular expression is not valid")) << faulty.toStdString();
    // The same text as plain text is fine.
    EXPECT_EQ(LineMatcher(SearchOptions{"a(b", false, false}).error(), QString());
    EXPECT_TRUE(LineMatcher(SearchOptions{"a(b", true, false}).matchingLines(u"a(b").empty());
}

TEST(FolderSearchMatcher, KeepsTheFirstLinesAndCountsThemAll) {
    const LineMatcher matcher(SearchOptions{"x", false, false});
    qsizetype count = 0;
    const auto kept = matcher.matchingLines(u"x\r\nx\r\ny\r\nx", 2, &count);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].line, 1);
    EXPECT_EQ(count, 3);
}

TEST(FolderSearchMatcher, ShowsTheLineWithoutItsIndentAndAroundTheMatch) {
    EXPECT_EQ(directory::lineExcerpt(u"\t  <b>x</b>", 5), "<b>x</b>");
    const QString longLine = QString(500, u'a') + QStringLiteral("MATCH") + QString(500, u'b');
    const QString shown = directory::lineExcerpt(longLine, 500, 100);
    EXPECT_TRUE(shown.startsWith(u'…'));
    EXPECT_TRUE(shown.endsWith(u'…'));
    EXPECT_TRUE(shown.contains("MATCH"));
    EXPECT_LE(shown.size(), 102);
}

TEST(FolderSearchMatcher, PassesOverBytesOnlyWhenNoDecodingCouldMatch) {
    const struct {
        const char* find;
        bool matchCase;
        const char* bytes;
        bool mayMatch;
    } cases[] = {
        {"Needle", true, "a Needle", true},
        {"Needle", true, "a needle", false},
        {"Needle", false, "a NEEDLE", true},
        {"Needle", false, "a pin", false},
        // Only the ASCII part is looked for: "caf" in Latin-1 or UTF-8 bytes.
        {"café", false, "CAF\xC9", true},
        {"café", false, "cap\xE9", false},
        // The Kelvin sign (UTF-8 E2 84 AA) matches "k" when case is ignored.
        {"kit", false, "\xE2\x84\xAAit", true},
        {"kit", false, "Kat", false},
        {"kit", true, "\xE2\x84\xAAit", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineMatcher(SearchOptions{QString::fromUtf8(c.find), false, c.matchCase})
                      .mayMatch(c.bytes),
                  c.mayMatch)
            << c.find << " in " << c.bytes;
    // An expression is always looked for in the decoded text.
    EXPECT_TRUE(LineMatcher(SearchOptions{"x+", true, false}).mayMatch("abc"));
}

TEST(FolderSearchMatcher, BinaryIsANulInTheFirstBlock) {
    EXPECT_TRUE(directory::looksBinary(QByteArrayView("GIF89a\0\1", 8)));
    EXPECT_FALSE(directory::looksBinary("<html>\r\n"));
}

// Files in a temporary folder.
class FolderSearchFiles : public ::testing::Test {
protected:
    QString write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString fifo(const QString& relative) {
        const QString path = dir.filePath(relative);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(FolderSearchFiles, DecodesAsTheEditorOpensAFile) {
    const LineMatcher matcher(SearchOptions{"café", false, false});
    // Latin-1 (read as windows-1252, as an editor opens it) and UTF-8, each line break kind.
    for (const QByteArray& bytes :
         {QByteArray("one\nun caf\xE9\nthree"), QByteArray("one\r\nun caf\xC3\xA9\r\nthree"),
          QByteArray("one\run caf\xE9\rthree")}) {
        const directory::FileSearch found =
            directory::searchFile(write("page.htm", bytes), matcher);
        EXPECT_EQ(found.outcome, directory::FileOutcome::Searched);
        ASSERT_EQ(found.matches.size(), 1u) << bytes.toStdString();
        EXPECT_EQ(found.matches[0].line, 1);
        EXPECT_EQ(found.matches[0].text, "un café");
    }
}

TEST_F(FolderSearchFiles, IgnoringCaseFindsWhatFoldsToTheText) {
    const directory::FileSearch found =
        directory::searchFile(write("kelvin.htm", "x\n2 \xE2\x84\xAAIT\n"),
                              LineMatcher(SearchOptions{"kit", false, false}));
    ASSERT_EQ(found.matches.size(), 1u);
    EXPECT_EQ(found.matches[0].line, 1);
}

TEST_F(FolderSearchFiles, SkipsBinaryLargeAndSpecialFilesWithoutBlocking) {
    const LineMatcher matcher(SearchOptions{"x", false, false});
    QByteArray binary(100, 'x');
    binary[50] = '\0';
    EXPECT_EQ(directory::searchFile(write("a.gif", binary), matcher).outcome,
              directory::FileOutcome::Binary);
    // A NUL after the first block does not make a text binary.
    QByteArray late(directory::kBinaryProbeBytes + 10, 'x');
    late[directory::kBinaryProbeBytes + 5] = '\0';
    EXPECT_EQ(directory::searchFile(write("late.txt", late), matcher).outcome,
              directory::FileOutcome::Searched);
    const directory::FileSearch large = directory::searchFile(
        write("big.txt", QByteArray(2000, 'x')), matcher, LineMatcher::kKeepAll, 1000);
    EXPECT_EQ(large.outcome, directory::FileOutcome::TooLarge);
    EXPECT_FALSE(large.reason.isEmpty());
    // A FIFO with no writer: refused at once, not waited on.
    const QString pipe = fifo("pipe.txt");
    auto outcome = std::async(std::launch::async,
                              [&] { return directory::searchFile(pipe, matcher).outcome; });
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(outcome.get(), directory::FileOutcome::Unreadable);
}

TEST_F(FolderSearchFiles, WalksFilteredFilesOnceThroughLinksAndPastSpecialFiles) {
    write("b.htm", "x");
    write("a.css", "x");
    write("A2.html", "x");
    write(".hidden.htm", "x");
    write("sub/c.htm", "x");
    write(".git/d.htm", "x");
    write("elsewhere/e.htm", "x");
    fifo("sub/pipe.htm");
    // A link back up (a loop), a link to a folder walked anyway, a link to a file.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("sub/loop")));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("sub/linked")));
    ASSERT_TRUE(QFile::link(dir.filePath("b.htm"), dir.filePath("sub/link.htm")));

    QStringList files;
    QStringList folders;
    directory::WalkVisitor visitor;
    visitor.folder = [&](const QString& folder) { folders << folder; };
    visitor.file = [&](const QString& relative, const QString& absolute) {
        EXPECT_EQ(absolute, dir.filePath(relative));
        files << relative;
    };
    const std::atomic<bool> cancelled{false};
    directory::walkFolder(dir.path(), directory::MaskMatcher({"*.htm"}), visitor, cancelled);
    EXPECT_EQ(files,
              (QStringList{"A2.html", "b.htm", "elsewhere/e.htm", "sub/c.htm", "sub/link.htm"}));
    // "sub/linked" is "elsewhere", walked already; "sub/loop" is the root.
    EXPECT_EQ(folders, (QStringList{"", "elsewhere", "sub"}));
}

TEST_F(FolderSearchFiles, ACancelledWalkStopsAtTheNextFile) {
    for (int i = 0; i < 20; ++i)
        write(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x");
    std::atomic<bool> cancelled{false};
    int visited = 0;
    directory::WalkVisitor visitor;
    visitor.file = [&](const QString&, const QString&) {
        if (++visited == 3)
            cancelled = true;
    };
    directory::walkFolder(dir.path(), directory::MaskMatcher({"*.*"}), visitor, cancelled);
    EXPECT_EQ(visited, 3);
}

} // namespace
