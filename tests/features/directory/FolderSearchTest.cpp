/*
 * Tests folder search from single lines up to whole folders. LineMatcher turns a decoded text into
 * matching lines and columns, lineExcerpt trims a line for display, mayMatch and looksBinary judge
 * raw bytes, searchFile and FileSearcher read files from disk, and walkFolder visits the files a
 * mask lets through. The parameterized suites compare (line, column) pairs. FolderSearchFileBytes
 * also checks that what a file search finds equals what matchingLines finds in the fully decoded
 * file. The fixtures build files, FIFOs and symbolic links in a temporary folder to provoke the
 * Binary, TooLarge and Unreadable outcomes. Calls that could block on a FIFO run through
 * std::async, and the test waits for them for a bounded time.
 */
#include "directory/FolderSearch.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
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
    // One (line, column) pair per matching line, in line order; empty when nothing may match.
    std::vector<std::pair<int, int>> found;
};

class FolderSearchLines : public ::testing::TestWithParam<LineMatchCase> {};

TEST_P(FolderSearchLines, FindsEachMatchingLineOnce) {
    const LineMatchCase& c = GetParam();
    const LineMatcher matcher(
        SearchOptions{QString::fromUtf8(c.find), c.regularExpression, c.matchCase});
    // Checked first, so a matcher that cannot search fails here rather than passing a case that
    // expects no matches.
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
    // Without text to find, error() gives the reason, and an empty error means the matcher is
    // usable.
    EXPECT_EQ(LineMatcher(SearchOptions{}).error(), "There is no text to find.");
    const QString faulty = LineMatcher(SearchOptions{"a(b", true, false}).error();
    EXPECT_TRUE(faulty.startsWith("The regular expression is not valid")) << faulty.toStdString();
    // The same text as plain text is fine.
    EXPECT_EQ(LineMatcher(SearchOptions{"a(b", false, false}).error(), QString());
    // A matcher with an invalid expression finds nothing, even in text equal to its pattern.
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
    // Column 5 points into "<b>" after the tab and two spaces. The leading indent is cut from what
    // is shown.
    EXPECT_EQ(directory::lineExcerpt(u"\t  <b>x</b>", 5), "<b>x</b>");
    const QString longLine = QString(500, u'a') + QStringLiteral("MATCH") + QString(500, u'b');
    // The line is 1005 characters with the match at 500. With a width of 100, both ends are cut
    // and marked with "…", so the shown text is at most 100 plus the two ellipses, 102.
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
    // mayMatch judges raw bytes before any decoding and must never refuse bytes whose decoding
    // could match. For non-ASCII text only the ASCII part is sought, so "café" needs just "caf".
    // When case is ignored, the letter "k" must also accept the Kelvin sign's UTF-8 bytes.
    for (const auto& c : cases)
        EXPECT_EQ(LineMatcher(SearchOptions{QString::fromUtf8(c.find), false, c.matchCase})
                      .mayMatch(c.bytes),
                  c.mayMatch)
            << c.find << " in " << c.bytes;
    // An expression is always looked for in the decoded text.
    EXPECT_TRUE(LineMatcher(SearchOptions{"x+", true, false}).mayMatch("abc"));
}

TEST(FolderSearchMatcher, BinaryIsANulInTheFirstBlock) {
    // The length is given because the literal holds NUL bytes that would otherwise end it.
    EXPECT_TRUE(directory::looksBinary(QByteArrayView("GIF89a\0\1", 8)));
    EXPECT_FALSE(directory::looksBinary("<html>\r\n"));
}

// Files in a temporary folder.
class FolderSearchFiles : public ::testing::Test {
protected:
    // Makes any missing parent folders and returns the full path. EXPECT is used because gtest's
    // ASSERT macros work only in functions that return void.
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
        // A FIFO without a writer would block a plain open for reading, which is what the searches
        // below must avoid.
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

// A file's bytes, what is looked for, and the lines (from 0) and columns it must be found at.
struct FileMatchCase {
    const char* name;
    const char* find; // UTF-8
    bool matchCase;
    QByteArray bytes;
    std::vector<std::pair<int, int>> found;
    // Defaults to Searched, so only cases expecting another outcome name it.
    directory::FileOutcome outcome = directory::FileOutcome::Searched;
};

class FolderSearchFileBytes : public ::testing::TestWithParam<FileMatchCase> {
protected:
    QTemporaryDir dir;
};

// Most files are only looked at as bytes; what is found must be what decoding every file would
// find.
TEST_P(FolderSearchFileBytes, FindsWhatTheDecodedFileHolds) {
    const FileMatchCase& c = GetParam();
    const LineMatcher matcher(SearchOptions{QString::fromUtf8(c.find), false, c.matchCase});
    const QString path = dir.filePath("page.htm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();

    // No keep limit is passed, so matchCount must equal the number of matches returned.
    const directory::FileSearch search = directory::searchFile(path, matcher);
    EXPECT_EQ(search.outcome, c.outcome);
    std::vector<std::pair<int, int>> found;
    for (const directory::LineMatch& match : search.matches)
        found.emplace_back(match.line, int(match.column));
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(search.matchCount, qsizetype(found.size()));
    if (c.outcome == directory::FileOutcome::Searched) {
        std::vector<std::pair<int, int>> decoded;
        // The reference result: the whole file decoded, with its breaks made CR LF, then matched
        // line by line.
        for (const directory::LineMatch& match :
             matcher.matchingLines(QString::fromUtf8(decodeText(c.bytes).utf8Crlf)))
            decoded.emplace_back(match.line, int(match.column));
        EXPECT_EQ(found, decoded);
    }
}

// Lines of "abc" filling the first 64 KiB but for `tail` bytes.
QByteArray fillerLines(int tail) {
    QByteArray filler;
    while (filler.size() + 4 <= 65536 - tail)
        filler += "abc\n";
    return filler + QByteArray(65536 - tail - filler.size(), 'z');
}

INSTANTIATE_TEST_SUITE_P(
    Files, FolderSearchFileBytes,
    ::testing::Values(
        FileMatchCase{
            "AsciiMixedCase", "nEeDlE", false, "one\nThe NEEDLE\nneedle x\n", {{1, 4}, {2, 0}}},
        FileMatchCase{"AsciiMatchingCase", "Needle", true, "NEEDLE\nNeedle\nneedle", {{1, 0}}},
        FileMatchCase{"AtTheVeryStart", "needle", false, "Needle at the start\nx", {{0, 0}}},
        FileMatchCase{"AtTheVeryEnd", "needle", false, "x\r\ny needLE", {{1, 2}}},
        FileMatchCase{"NowhereInTheBytes", "needle", false, "a pin\nand a thread\n", {}},
        FileMatchCase{"CrLfBreaks", "needle", false, "a\r\nb\r\n needle\r\n", {{2, 1}}},
        FileMatchCase{"CrOnlyBreaks", "needle", false, "a\rb\rneedle\rc", {{2, 0}}},
        FileMatchCase{
            "MixedBreaks", "needle", false, "a\nb\r\nc\rneedle\n\nNEEDLE", {{3, 0}, {5, 0}}},
        FileMatchCase{
            "AcrossTheFirst64KiB", "needle", false, fillerLines(3) + "NEEDLE\nx", {{16383, 1}}},
        // Read as windows-1252, as the editor opens it: "é" is E9, "É" is C9.
        FileMatchCase{"NonAsciiInLatin1", "É", false, "caf\xE9\nCAF\xC9\ncafe", {{0, 3}, {1, 3}}},
        FileMatchCase{"NonAsciiInLatin1MatchingCase", "é", true, "CAF\xC9\ncaf\xE9", {{1, 3}}},
        FileMatchCase{"NonAsciiInUtf8", "CRÈME", false, "la cr\xC3\xA8me\nCREME", {{0, 3}}},
        FileMatchCase{"NonAsciiNotInAsciiBytes", "é", false, "cafe\nCAFE\n", {}},
        // The Kelvin sign folds to "k": an ASCII file holds what it matches.
        FileMatchCase{"FoldingToAscii", "\xE2\x84\xAA", false, "a\nkit", {{1, 0}}},
        FileMatchCase{"FoldingToAsciiMatchingCase", "\xE2\x84\xAA", true, "a\nkit", {}},
        // UTF-16 is not a text encoding the editor reads: its NUL bytes make it binary.
        FileMatchCase{"Utf16WithByteOrderMark",
                      "needle",
                      false,
                      QByteArray("\xFF\xFEn\0e\0e\0d\0l\0e\0", 14),
                      {},
                      directory::FileOutcome::Binary}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderSearchFiles, IgnoringCaseFindsWhatFoldsToTheText) {
    // "\xE2\x84\xAAIT" is the Kelvin sign followed by "IT", which folds to "kit" even though the
    // file is not ASCII.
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
    // The NUL at byte 50 lies inside the first block that is probed, so the file is Binary.
    EXPECT_EQ(directory::searchFile(write("a.gif", binary), matcher).outcome,
              directory::FileOutcome::Binary);
    // A NUL after the first block does not make a text binary.
    QByteArray late(directory::kBinaryProbeBytes + 10, 'x');
    late[directory::kBinaryProbeBytes + 5] = '\0';
    EXPECT_EQ(directory::searchFile(write("late.txt", late), matcher).outcome,
              directory::FileOutcome::Searched);
    // kKeepAll keeps every match. A 2000-byte file with a 1000-byte limit is TooLarge, and the
    // outcome carries a reason.
    const directory::FileSearch large = directory::searchFile(
        write("big.txt", QByteArray(2000, 'x')), matcher, LineMatcher::kKeepAll, 1000);
    EXPECT_EQ(large.outcome, directory::FileOutcome::TooLarge);
    EXPECT_FALSE(large.reason.isEmpty());
    // A FIFO with no writer: refused at once, not waited on.
    const QString pipe = fifo("pipe.txt");
    // Run on another thread so that a call blocking on the FIFO shows up as a failed wait instead
    // of stopping the test at the call.
    auto outcome = std::async(std::launch::async,
                              [&] { return directory::searchFile(pipe, matcher).outcome; });
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(outcome.get(), directory::FileOutcome::Unreadable);
}

// A walk hands over a file by its folder and name; what is there when it is opened counts.
TEST_F(FolderSearchFiles, AFileOfAWalkIsOpenedInItsFolderAndRefusedWhenNoLongerRegular) {
    write("page.htm", "a\nthe needle");
    fifo("pipe.htm");
    ASSERT_TRUE(QFile::link(dir.filePath("page.htm"), dir.filePath("link.htm")));
    // The folder's descriptor, handed over as the walk does. Each file is then named relative to
    // it rather than by its full path.
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    const LineMatcher matcher(SearchOptions{"needle", false, false});
    directory::FileSearcher searcher(matcher);
    const QString relativeFolder;
    const QString absoluteFolder = dir.path() + u'/';
    const auto searchNamed = [&](const QString& name) {
        const QByteArray systemName = QFile::encodeName(name);
        return searcher.search(
            directory::WalkedFile{relativeFolder, absoluteFolder, name, folder, systemName});
    };
    // A link to a regular file is followed and searched like the file itself.
    for (const QString name : {"page.htm", "link.htm"}) {
        const directory::FileSearch found = searchNamed(name);
        ASSERT_EQ(found.matches.size(), 1u) << name.toStdString();
        EXPECT_EQ(found.matches[0].line, 1);
    }
    // Taken for a file by the walk, a FIFO by the time it is opened: refused at once, saying why.
    auto pipe = std::async(std::launch::async, [&] { return searchNamed("pipe.htm"); });
    ASSERT_EQ(pipe.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const directory::FileSearch refused = pipe.get();
    EXPECT_EQ(refused.outcome, directory::FileOutcome::Unreadable);
    EXPECT_TRUE(refused.reason.contains("is not a regular file")) << refused.reason.toStdString();
    // A name that no longer exists in the folder is also Unreadable rather than an error.
    EXPECT_EQ(searchNamed("gone.htm").outcome, directory::FileOutcome::Unreadable);
    ::close(folder);
}

// The folder holds a mix of files, folders and links.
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
    visitor.file = [&](const directory::WalkedFile& file) {
        EXPECT_EQ(file.absolutePath(), dir.filePath(file.relativePath()));
        files << file.relativePath();
    };
    const std::atomic<bool> cancelled{false};
    // The results: "a.css" fails the mask, while "A2.html" passes it as a longer extension.
    // ".hidden.htm" and the ".git" folder are passed over, and the FIFO is skipped. "sub/link.htm"
    // is listed under its own name. The files come in the order checked below.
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
    visitor.file = [&](const directory::WalkedFile&) {
        if (++visited == 3)
            cancelled = true;
    };
    directory::walkFolder(dir.path(), directory::MaskMatcher({"*.*"}), visitor, cancelled);
    // The visitor sets the flag on the third file, and the walk checks it before the next file, so
    // exactly three are visited.
    EXPECT_EQ(visited, 3);
}

} // namespace
