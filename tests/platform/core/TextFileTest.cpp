/*
 * Tests the text-file layer. decodeText turns file bytes into CR LF UTF-8 for the editor and
 * records the format: UTF-8 or a code page, a byte order mark, the first line break, and each line
 * whose break differs from it. encodeText uses that record to give back the same bytes.
 * Parameterized tables cover break kinds, encodings and mixed breaks, and further tests cover
 * canEncode and the reporting of characters a code page cannot hold. The disk tests run
 * loadTextFile, saveTextFile and writeFileAtomically in a temporary folder, covering permissions,
 * links, in-place writes, restoring old content after a failure and extended attributes.
 */
#include "platform/core/TextFile.h"

#include "../../support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Returns all 256 byte values in order, so every byte can be round-tripped through an eight-bit
// code page.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

// One table row: the file bytes, the editor text decodeText must produce, and the format it must
// detect.
struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QByteArray editorText; // what the editor holds
    bool utf8;
    bool bom;
    LineBreak lineBreak;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Decoding must give the row's text and format. Encoding with the recorded other breaks must
// reproduce the bytes exactly, with nothing reported as unencodable.
TEST_P(DecodeTest, ReadsIntoCrLfUtf8AndWritesTheSameBytesBack) {
    const DecodeCase& c = GetParam();
    const LoadedText loaded = decodeText(c.bytes);
    EXPECT_EQ(loaded.utf8Crlf, c.editorText);
    EXPECT_EQ(loaded.format.utf8, c.utf8);
    EXPECT_EQ(loaded.format.bom, c.bom);
    EXPECT_EQ(loaded.format.lineBreak, c.lineBreak);
    QString unencodable;
    EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format, &unencodable, loaded.otherBreaks),
              c.bytes);
    EXPECT_TRUE(unencodable.isEmpty());
}

// LF and lone CR become CR LF in the editor, and a file with no break, or no bytes, gets CR LF as
// its kind. UTF-8 is chosen for well-formed UTF-8 or after a byte order mark, and the mark is not
// part of the editor text. Other bytes, including overlong sequences and bytes the Windows1252
// row's code page leaves undefined, are read one byte per character and come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeTest,
    ::testing::Values(
        DecodeCase{"CrLf", "a\r\nb\r\n", "a\r\nb\r\n", false, false, LineBreak::CrLf},
        DecodeCase{"Lf", "a\nb\n\n", "a\r\nb\r\n\r\n", false, false, LineBreak::Lf},
        DecodeCase{"Cr", "a\rb\r", "a\r\nb\r\n", false, false, LineBreak::Cr},
        DecodeCase{"NoBreak", "abc", "abc", false, false, LineBreak::CrLf},
        DecodeCase{"Empty", "", "", false, false, LineBreak::CrLf},
        DecodeCase{"Utf8", "caf\xC3\xA9\n", "caf\xC3\xA9\r\n", true, false, LineBreak::Lf},
        DecodeCase{"Utf8Bom", "\xEF\xBB\xBFok\r\n", "ok\r\n", true, true, LineBreak::CrLf},
        DecodeCase{"BomAsciiOnly", "\xEF\xBB\xBF", "", true, true, LineBreak::CrLf},
        // Found by fuzzing: after a byte order mark even malformed bytes are kept for the save.
        DecodeCase{"BomThenMalformed", "\xEF\xBB\xBFM\nM\x96M", "M\r\nM\x96M", true, true,
                   LineBreak::Lf},
        DecodeCase{"Windows1252", "caf\xE9 \x80\r\n", "caf\xC3\xA9 \xE2\x82\xAC\r\n", false, false,
                   LineBreak::CrLf},
        DecodeCase{"UndefinedBytes", "\x81\x8D\x8F\x90\x9D",
                   "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", false, false, LineBreak::CrLf},
        DecodeCase{"OverlongIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF", false, false,
                   LineBreak::CrLf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, EveryByteOfAnEightBitFileSurvives) {
    // Lone CR and LF bytes would be line breaks; the file's first break (CR LF) is restored.
    QByteArray bytes = allBytes();
    // CR and LF are removed from the table, so no byte in the middle is taken as a break.
    bytes.replace('\r', "").replace('\n', "");
    bytes = "\r\n" + bytes + "\r\n";
    // decodeText takes the code page it is given instead of choosing UTF-8, and encodeText must
    // map every remaining byte back to itself.
    for (const char* codePage : {"windows-1252", "windows-1251", "ISO-8859-7"}) {
        const LoadedText loaded = decodeText(bytes, codePage);
        EXPECT_FALSE(loaded.format.utf8) << codePage;
        EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format), bytes) << codePage;
    }
}

struct MixedBreaksCase {
    const char* name;
    QByteArray bytes;
    LineBreak kind; // the document's: its first break's
    // Pairs of line index, counted from zero, and break, for each line whose break differs from
    // the first one.
    OtherLineBreaks others;
};

class MixedBreaksTest : public ::testing::TestWithParam<MixedBreaksCase> {};

// Every break is CR LF in the editor, so two CRs in a row never appear there. The original bytes
// come back only when the other breaks are passed to encodeText.
TEST_P(MixedBreaksTest, EachLineKeepsItsOwnBreak) {
    const MixedBreaksCase& c = GetParam();
    const LoadedText loaded = decodeText(c.bytes);
    EXPECT_EQ(loaded.format.lineBreak, c.kind);
    EXPECT_EQ(loaded.otherBreaks, c.others);
    EXPECT_FALSE(loaded.utf8Crlf.contains("\r\r")) << "every break is CR LF in the editor";
    EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format, nullptr, loaded.otherBreaks), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MixedBreaksTest,
    ::testing::Values(
        MixedBreaksCase{"CrThenLf",
                        "<p>a\r</p>\n<p>b</p>\n",
                        LineBreak::Cr,
                        {{1, LineBreak::Lf}, {2, LineBreak::Lf}}},
        MixedBreaksCase{"CrLfWithSomeLf",
                        "a\r\nb\nc\r\nd\n",
                        LineBreak::CrLf,
                        {{1, LineBreak::Lf}, {3, LineBreak::Lf}}},
        MixedBreaksCase{
            "LfWithACrLfAtTheEnd", "a\nb\nc\r\n", LineBreak::Lf, {{2, LineBreak::CrLf}}},
        MixedBreaksCase{
            "CrBeforeCrLf", "\r\r\n\n", LineBreak::Cr, {{1, LineBreak::CrLf}, {2, LineBreak::Lf}}},
        MixedBreaksCase{"EightBit", "caf\xE9\n\x80\r\n", LineBreak::Lf, {{1, LineBreak::CrLf}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, ANewLineTakesTheFirstKind) {
    // Lines the list does not name (a line the user added) get the document's kind.
    EXPECT_EQ(convertLineBreaks("a\r\nnew\r\nb\r\nc", LineBreak::Lf, {{2, LineBreak::Cr}}),
              "a\nnew\nb\rc");
    // An entry for a line past the end changes nothing.
    EXPECT_EQ(convertLineBreaks("a\r\nb", LineBreak::CrLf, {{5, LineBreak::Cr}}), "a\r\nb");
}

// Without otherBreaks, encodeText writes every break as the document's kind, here LF from the
// first break, and the final line stays without one.
TEST(TextFile, MixedBreaksFollowTheFirstOne) {
    const LoadedText loaded = decodeText("a\nb\r\nc\rd");
    EXPECT_EQ(loaded.utf8Crlf, "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(loaded.format.lineBreak, LineBreak::Lf);
    EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format), "a\nb\nc\nd");
}

// With a multi-byte code page each two-byte character decodes to one character, and encoding
// writes the same bytes back.
TEST(TextFile, MultiByteCodePageRoundTrips) {
    const QByteArray shiftJis = "\x93\xFA\x96\x7B\r\n"; // two kanji
    const LoadedText loaded = decodeText(shiftJis, "SHIFT_JIS");
    EXPECT_EQ(QString::fromUtf8(loaded.utf8Crlf),
              QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\r\n"));
    EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format), shiftJis);
}

// A default-constructed TextFormat holds the first string but not the Cyrillic character, which
// TextFormat{true} accepts. A lone surrogate is refused even by TextFormat{true}.
TEST(TextFile, UnencodableCharactersAreReportedNotDropped) {
    const TextFormat latin;
    const QString cyrillic = QString::fromUtf8("\xD0\x96");
    EXPECT_TRUE(canEncode(QString::fromUtf8("\xE2\x82\xAC caf\xC3\xA9"), latin));
    EXPECT_FALSE(canEncode(cyrillic, latin));
    EXPECT_TRUE(canEncode(cyrillic, TextFormat{true}));
    EXPECT_FALSE(canEncode(QString(QChar(0xD800)), TextFormat{true}));

    QString unencodable;
    // The character the format cannot hold is written as '?' and is handed back through the
    // out-string.
    EXPECT_EQ(encodeText("a" + cyrillic.toUtf8() + "b", latin, &unencodable), "a?b");
    EXPECT_EQ(unencodable, cyrillic);
}

// Each test gets its own temporary folder, removed with its files afterwards.
class TextFileOnDisk : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// An eight-bit page with LF breaks is loaded and saved through the file functions, and its bytes
// on disk must not change.
TEST_F(TextFileOnDisk, LoadAndSaveKeepTheBytes) {
    const QByteArray bytes = "<p>\xE9t\xE9</p>\n<br>\n";
    writeBytes(path("page.html"), bytes);
    LoadedText loaded;
    const IoResult load = loadTextFile(path("page.html"), loaded);
    ASSERT_TRUE(load) << load.message().toStdString();
    const IoResult save = saveTextFile(path("page.html"), loaded.utf8Crlf, loaded.format);
    ASSERT_TRUE(save) << save.message().toStdString();
    EXPECT_EQ(readBytes(path("page.html")), bytes);
}

TEST_F(TextFileOnDisk, MissingFileGivesAReason) {
    LoadedText loaded;
    const IoResult result = loadTextFile(path("none.html"), loaded);
    const QString& error = result.message();
    EXPECT_FALSE(result);
    // The message names the path and the reason.
    EXPECT_TRUE(error.contains(path("none.html"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();

    bool missing = false;
    QByteArray bytes;
    // Reading a folder fails, but missing stays false, so a folder counts as unreadable rather
    // than absent.
    EXPECT_FALSE(readFileBytes(dir.path(), bytes, &missing));
    EXPECT_FALSE(missing);
}

// Writing through a symbolic link writes its target, keeps the link a link and keeps the target's
// 0640 mode.
TEST_F(TextFileOnDisk, SaveKeepsPermissionsAndFollowsLinks) {
    writeBytes(path("a.txt"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path("a.txt")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(path("a.txt"), path("link.txt")));
    const IoResult written = writeFileAtomically(path("link.txt"), "new");
    ASSERT_TRUE(written) << written.message().toStdString();
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(readBytes(path("a.txt")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("a.txt")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no leftovers
}

TEST_F(TextFileOnDisk, FailedSaveLeavesTheOldFileWhole) {
    writeBytes(path("a.txt"), "old");
    // Text the code page cannot hold is refused, not saved with characters lost.
    const IoResult unencodable = saveTextFile(path("a.txt"), "\xD0\x96", TextFormat{});
    EXPECT_FALSE(unencodable);
    EXPECT_FALSE(unencodable.message().isEmpty());
    EXPECT_EQ(readBytes(path("a.txt")), "old");

    // A folder that is a file.
    const IoResult notAFolder = writeFileAtomically(path("a.txt/b.txt"), "new");
    EXPECT_FALSE(notAFolder);
    EXPECT_TRUE(notAFolder.message().contains(QStringLiteral("Not a directory")))
        << notAFolder.message().toStdString();
    // The refused path runs through the old file, which must still hold its bytes.
    EXPECT_EQ(readBytes(path("a.txt")), "old");
}

// The read-only folder admits no new entry beside the target, yet the writable file must still
// receive the new text.
TEST_F(TextFileOnDisk, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    writeBytes(path("a.txt"), "old");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const IoResult written = writeFileAtomically(path("a.txt"), "new");
    // Permissions are restored before any check, so the temporary folder can be removed even if an
    // expectation fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(written) << written.message().toStdString();
    EXPECT_EQ(readBytes(path("a.txt")), "new");
}

// Returns the path's stat record; if stat fails, the test records a failure and the fields stay
// zero.
struct stat statOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

// Replacing a.txt with a new file would split it from b.txt. Keeping the inode and the link count
// of 2 means b.txt sees the new text.
TEST_F(TextFileOnDisk, AHardLinkedFileIsWrittenInPlace) {
    writeBytes(path("a.txt"), "old text");
    ASSERT_EQ(::link(QFile::encodeName(path("a.txt")).constData(),
                     QFile::encodeName(path("b.txt")).constData()),
              0);
    const ino_t inode = statOf(path("a.txt")).st_ino;
    const IoResult written = writeFileAtomically(path("a.txt"), "new");
    ASSERT_TRUE(written) << written.message().toStdString();
    EXPECT_EQ(readBytes(path("b.txt")), "new");
    EXPECT_EQ(statOf(path("a.txt")).st_ino, inode);
    EXPECT_EQ(statOf(path("a.txt")).st_nlink, 2u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no copy left
}

// A write that fails half way (here: past the largest file the process may write) puts the old
// content back.
TEST_F(TextFileOnDisk, AFailedWriteInPlacePutsTheOldContentBack) {
    writeBytes(path("a.txt"), "old text");
    ASSERT_EQ(::link(QFile::encodeName(path("a.txt")).constData(),
                     QFile::encodeName(path("b.txt")).constData()),
              0);
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ makes the over-limit write fail with an error instead of ending the
    // process; the old limit and handler are restored right after the write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 4096 is half of the 8192 bytes written, so the in-place write fails part way through.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const IoResult written = writeFileAtomically(path("a.txt"), QByteArray(8192, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(written.message().contains("old content was put back"))
        << written.message().toStdString();
    // b.txt shares the inode with a.txt, so its bytes show that a.txt itself holds the old text
    // again.
    EXPECT_EQ(readBytes(path("b.txt")), "old text");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// With no hard link the file is replaced by a new one, as the changed inode shows, and the user
// attribute set on the old file must be present on the new one.
TEST_F(TextFileOnDisk, AReplacedFileKeepsItsExtendedAttributes) {
    writeBytes(path("a.txt"), "old");
    const QByteArray name = QFile::encodeName(path("a.txt"));
    // Skipped where the file system refuses user attributes.
    if (::setxattr(name.constData(), "user.kestrovan.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system takes no extended attributes";
    const ino_t inode = statOf(path("a.txt")).st_ino;
    ASSERT_TRUE(writeFileAtomically(path("a.txt"), "new"));
    EXPECT_NE(statOf(path("a.txt")).st_ino, inode); // replaced, not written over
    char value[16] = {};
    EXPECT_EQ(::getxattr(name.constData(), "user.kestrovan.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}

} // namespace
