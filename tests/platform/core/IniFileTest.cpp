/*
 * Checks TIniFile and its free helpers against INI files written into a temporary folder. The
 * tests cover how integers, booleans, reals and strings are parsed from the text, and how section
 * and key names match regardless of case and encoding. They also cover how a write edits only the
 * lines it must, keeping comments, each line's break, a byte order mark and the eight-bit or UTF-8
 * encoding. Most tests write the bytes through the IniFileTest fixture and then read or write
 * through a TIniFile on that path. Write cases form a table of starting bytes, a write action and
 * the exact resulting bytes. The last tests cover refused writes and how IoFailureScope passes
 * failure messages to a reporter.
 */
#include "platform/core/IniFile.h"

#include "../../support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Each test gets a fresh temporary folder and runs in the C locale, so reals use a point as their
// decimal separator.
class IniFileTest : public ::testing::Test {
protected:
    // Reals are written in the user's locale; the cases are written for the C locale.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(saved); }

    // Every file a test touches lives in the fixture's folder; most tests use only the default
    // name.
    QString path(const QString& name = QStringLiteral("kestrovan.INI")) const {
        return dir.filePath(name);
    }
    // Writes the bytes first, so the returned TIniFile finds the file already on disk.
    TIniFile iniWith(const QByteArray& content) {
        writeBytes(path(), content);
        return TIniFile(path());
    }
    // QTemporaryDir removes the folder and its files when the fixture is destroyed, so no test
    // sees another's files.
    QTemporaryDir dir;
    // Default-constructed when the fixture is built, before SetUp changes the default, so it holds
    // the locale that TearDown puts back.
    QLocale saved;
};

// ---- Reading ---------------------------------------------------------------------------------

TEST(IniInteger, ParsesTheSettingsForms) {
    // Each case pairs input text with the expected int, or nullopt where parseIniInteger must
    // report failure. Accepted forms are an optional sign, then decimal, 0x or 0X hex, or $ hex.
    // Hex up to 32 bits wraps into int, so 0xFFFFFFFF reads as -1. Decimal beyond the int range
    // and hex beyond 32 bits are refused, as are a bare prefix, a bare sign and any stray
    // character.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"32", 32},
        {"-5", -5},
        {"+7", 7},
        {"0x20", 32},
        {"0X20", 32},
        {"$FF", 255},
        {"$ff", 255},
        {"-$10", -16},
        {"0xFFFFFFFF", -1},
        {"0x8000000F", int(0x8000000Fu)},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"yes", std::nullopt},
        {"1.5", std::nullopt},
        {"0x1G", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts from a sentinel, so a success that leaves value untouched still shows up as a
        // mismatch.
        int value = 12345;
        const bool ok = parseIniInteger(QString::fromLatin1(c.text), value);
        EXPECT_EQ(ok, c.value.has_value()) << c.text;
        // The value is compared only on success; the test makes no claim about what a failed parse
        // leaves in it.
        if (ok && c.value) {
            EXPECT_EQ(value, *c.value) << c.text;
        }
    }
}

TEST_F(IniFileTest, ReadsValuesAsTheSettingsFileEncodesThem) {
    const TIniFile ini = iniWith("; written by hand\r\n"
                                 "[Form]\r\n"
                                 "Top=0x20\r\n"
                                 "left=-5\r\n"
                                 "Width=$FF\r\n"
                                 "Height=tall\r\n"
                                 " Spaced = 9 \r\n"
                                 "Caption=a=b\r\n"
                                 "Empty=\r\n"
                                 "\r\n"
                                 "[options]\r\n"
                                 "iUpperCase=yes\r\n"
                                 "iWordWrap=0\r\n"
                                 "iFlatStyle=2\r\n"
                                 "LnSpacing=-1\r\n"
                                 "PrMargLeft=0.75\r\n"
                                 "PrMargTop=wide\r\n"
                                 "PrMargRight=\r\n");
    // Section and key names match in any case, so FORM and LEFT find Form and left.
    EXPECT_EQ(ini.ReadInteger("Form", "Top", 100), 32);
    EXPECT_EQ(ini.ReadInteger("FORM", "LEFT", 100), -5);
    EXPECT_EQ(ini.ReadInteger("Form", "Width", 0), 255);
    // Text that does not parse as an integer gives the caller's default.
    EXPECT_EQ(ini.ReadInteger("Form", "Height", 7), 7);
    // The line " Spaced = 9 " is found by the key with or without its surrounding spaces.
    // ReadString returns the value with its spaces kept, while ReadInteger still parses it to 9.
    EXPECT_EQ(ini.ReadInteger("Form", "Spaced", 0), 9);
    EXPECT_EQ(ini.ReadString("Form", " spaced ", ""), " 9 ");
    // Only the first '=' splits key from value, so the rest of the line, here a=b, is the value.
    EXPECT_EQ(ini.ReadString("Form", "Caption", ""), "a=b");
    // A key that is present with an empty value returns the empty string, not the default.
    EXPECT_EQ(ini.ReadString("Form", "Empty", "def"), "");
    EXPECT_EQ(ini.ReadString("Form", "Missing", "Default Caption"), "Default Caption");
    EXPECT_EQ(ini.ReadString("Nowhere", "Top", "x"), "x");
    EXPECT_EQ(ini.ReadInteger("Options", "Top", 1), 1); // keys belong to their own section

    // A value that is not a number, like yes, gives whichever default is passed. 0 reads false,
    // and a nonzero integer such as 2 reads true.
    EXPECT_TRUE(ini.ReadBool("Options", "iUpperCase", true));
    EXPECT_FALSE(ini.ReadBool("Options", "iUpperCase", false));
    EXPECT_FALSE(ini.ReadBool("Options", "iWordWrap", true));
    EXPECT_TRUE(ini.ReadBool("Options", "iFlatStyle", false));

    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options", "LnSpacing", 0), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options", "PrMargLeft", 0), 0.75);
    // An unparsable real and an empty one both give the default.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options", "PrMargTop", 0.5), 0.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options", "PrMargRight", 0.5), 0.5);

    EXPECT_TRUE(ini.SectionExists("OPTIONS"));
    EXPECT_FALSE(ini.SectionExists("SaveOpen"));
    // ValueExists is true for a key with an empty value. It is false for a key that exists only in
    // another section.
    EXPECT_TRUE(ini.ValueExists("form", "empty"));
    EXPECT_FALSE(ini.ValueExists("Form", "iUpperCase"));
}

// The same names are stored once as UTF-8 behind a byte order mark and once as one byte per
// letter. Each copy is found by names written in a different letter case, so matching compares the
// decoded text, ignoring case beyond ASCII.
TEST_F(IniFileTest, NamesMatchInAnyCaseAndEitherEncoding) {
    const TIniFile utf8 =
        iniWith("\xEF\xBB\xBF[\xC3\x84rger]\r\nSchl\xC3\xBCssel=w\xC3\xA4hlen\r\n");
    EXPECT_EQ(utf8.ReadString(QString::fromUtf8("\xC3\xA4RGER"),
                              QString::fromUtf8("schl\xC3\x9CSSEL"), ""),
              QString::fromUtf8("w\xC3\xA4hlen"));
    // Windows-1252: the same names, one byte per letter; lines end in CR alone.
    writeBytes(path("cp.INI"), "[\xC4rger]\rSchl\xFCssel=w\xE4hlen\r");
    const TIniFile cp(path("cp.INI"));
    EXPECT_EQ(
        cp.ReadString(QString::fromUtf8("\xC3\xA4rger"), QString::fromUtf8("SCHL\xC3\x9CSSEL"), ""),
        QString::fromUtf8("w\xC3\xA4hlen"));
    QStringList names;
    cp.ReadSections(names);
    // ReadSections returns the name decoded from the file in its original case, not the case the
    // caller used.
    EXPECT_EQ(names, QStringList{QString::fromUtf8("\xC3\x84rger")});
    // A name with letters beyond ASCII never matches a plain one, nor the reverse.
    EXPECT_EQ(cp.ReadString("Arger", "Schlussel", "none"), "none");
}

// With no file on disk, readers give their defaults and ReadSection and ReadSections clear their
// list. ReadSectionValues leaves its list as it was, and no read creates the file.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndEmptyLists) {
    const TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("Form", "Top", 100), 100);
    EXPECT_EQ(ini.ReadString("Form", "Caption", "Default Caption"), "Default Caption");
    QStringList list{"stale"};
    ini.ReadSection("Assignmemt", list);
    EXPECT_TRUE(list.isEmpty());
    list = {"stale"};
    ini.ReadSections(list);
    EXPECT_TRUE(list.isEmpty());
    list = {"kept=1"};
    ini.ReadSectionValues("Assignmemt", list);
    EXPECT_EQ(list, QStringList{"kept=1"});
    EXPECT_FALSE(QFile::exists(path()));
}

// formatIniFloat and parseIniFloat use the default QLocale's decimal separator and write no group
// separators. A German group separator, as in 1.234,5, makes the parse fail. Values are written
// with at most 15 significant digits and no trailing zeros, so 0.1 + 0.2 prints as 0.3 and 1/3 as
// fifteen threes.
TEST_F(IniFileTest, RealsFollowTheUsersLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatIniFloat(0.75), "0,75");
    EXPECT_EQ(formatIniFloat(-1), "-1");
    EXPECT_EQ(formatIniFloat(1234567.5), "1234567,5");
    double value = 0;
    EXPECT_TRUE(parseIniFloat("0,75", value));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_FALSE(parseIniFloat("1.234,5", value));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(formatIniFloat(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatIniFloat(1.0 / 3), "0.333333333333333");
}

// Snapshot reads the file once, when taken. A snapshot of a missing file keeps giving defaults
// after the file appears, and a later write through another TIniFile does not change what an older
// snapshot reads.
TEST_F(IniFileTest, ASnapshotReadsTheFileAsItWasWhenTaken) {
    const TIniFile missing = TIniFile::Snapshot(path());
    writeBytes(path(), "[Options]\r\niOpera=1\r\n");
    TIniFile snapshot = TIniFile::Snapshot(path());
    EXPECT_TRUE(
        TIniFile(path()).WriteBool(QStringLiteral("Options"), QStringLiteral("iOpera"), false));
    EXPECT_TRUE(snapshot.ReadBool(QStringLiteral("Options"), QStringLiteral("iOpera"), false));
    EXPECT_EQ(missing.ReadString(QStringLiteral("Options"), QStringLiteral("iOpera"), "none"),
              "none");
    // Its writes still reach the file.
    ASSERT_TRUE(snapshot.WriteString(QStringLiteral("Options"), QStringLiteral("iFTP"), "x").ok());
    // The snapshot's write applies to the file as it now is, so the other writer's iOpera=0 stays
    // and iFTP is appended after it.
    EXPECT_EQ(readBytes(path()), "[Options]\r\niOpera=0\r\niFTP=x\r\n");
}

TEST_F(IniFileTest, ListsAreReturnedWholeInFileOrder) {
    // 3000 keys make a ReadSection result far longer than any fixed buffer; the keys must come
    // back complete, in file order and with their case.
    QByteArray content = "[Libraries]\r\n";
    QStringList keys;
    for (int i = 0; i < 3000; ++i) { // far beyond 16384 bytes of names
        keys << QStringLiteral("Entry number %1").arg(i);
        content += keys.last().toUtf8() + "=<b>" + QByteArray::number(i) + "</b>\r\n";
    }
    content += "[Zeta]\r\n[alpha]\r\n[ZETA]\r\nx=1\r\n";
    const TIniFile ini = iniWith(content);

    QStringList list;
    ini.ReadSection("libraries", list);
    EXPECT_EQ(list, keys);
    ini.ReadSections(list);
    // Zeta and ZETA name one section, so only the first is listed, and alpha keeps its place after
    // it.
    EXPECT_EQ(list, (QStringList{"Libraries", "Zeta", "alpha"}));
    EXPECT_EQ(ini.ReadString("ZETA", "x", "none"), "none"); // only the first section of a name
    // A fresh reader finds the last key of the long section and returns its whole value.
    EXPECT_EQ(TIniFile(path()).ReadString("Libraries", "Entry number 2999", ""), "<b>2999</b>");
}

// A 5000-character value written and read back by the same TIniFile comes back unchanged.
TEST_F(IniFileTest, LongValuesAreReadWhole) {
    const QString value(5000, u'x');
    TIniFile ini(path());
    EXPECT_TRUE(ini.WriteString("Form", "Caption", value));
    EXPECT_EQ(ini.ReadString("Form", "Caption", ""), value);
}

// ReadSectionValues merges the section into the list by key, ignoring case. A list entry whose key
// is in the file is replaced in place by the file's first line for that key, and a key with an
// empty value in the file is removed. Entries the file does not mention, and lines with no '=',
// stay. New keys are appended, and the duplicate A=second is ignored.
TEST_F(IniFileTest, ReadSectionValuesMergesIntoTheList) {
    const TIniFile ini = iniWith("[Assignmemt]\r\nA=new\r\nb=\r\nd=4\r\nA=second\r\n");
    QStringList list{"Keep=1", "a=old", "B=old", "c=x", "no equals sign"};
    ini.ReadSectionValues("assignmemt", list);
    EXPECT_EQ(list, (QStringList{"Keep=1", "A=new", "c=x", "no equals sign", "d=4"}));
}

// ---- Writing ---------------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    std::optional<QByteArray> before; // nullopt: no file yet
    // Runs the writes on a TIniFile opened on the case's path and checks each call's result
    // itself.
    std::function<void(TIniFile&)> write;
    // The exact bytes expected on disk after the writes.
    QByteArray after;
};

// Each table row reuses the fixture's temporary folder and C locale.
class IniWriteTest : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

// Has a leading comment, a comment between keys and a blank line closing a section, so the rows
// can show that a write touches only the lines it must.
const QByteArray kSample = "; my settings\r\n"
                           "[Form]\r\n"
                           "Top=1\r\n"
                           "; between\r\n"
                           "Left=2\r\n"
                           "\r\n"
                           "[Options]\r\n"
                           "iUpperCase=1\r\n";

// Writes the starting bytes if the row has any, runs its writes and compares the whole file byte
// for byte.
TEST_P(IniWriteTest, WritesTheFileAsExpected) {
    const WriteCase& c = GetParam();
    if (c.before)
        writeBytes(path(), *c.before);
    TIniFile ini(path());
    c.write(ini);
    EXPECT_EQ(readBytes(path()), c.after);
}

// A new key goes after its section's last key line, before the blank line that follows. A new
// section is appended after a blank line, and a missing final break is supplied before anything is
// added. Each line keeps its own break, and new lines take the file's first break. An eight-bit
// file stays eight-bit unless a character needs UTF-8; then the whole file becomes UTF-8. A byte
// order mark is kept, and each CR or LF inside a value becomes a space, so CR LF becomes two.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        WriteCase{"FirstWriteCreatesTheFile", std::nullopt,
                  [](TIniFile& ini) {
                      EXPECT_TRUE(ini.WriteInteger("Form", "Top", 100));
                      EXPECT_TRUE(ini.WriteBool("Form", "InitMax", false));
                      // In the C locale 0.75 is written as 0.75, and a blank line separates the
                      // new Options section from Form.
                      EXPECT_TRUE(ini.WriteFloat("Options", "PrMargLeft", 0.75));
                  },
                  "[Form]\r\nTop=100\r\nInitMax=0\r\n\r\n[Options]\r\nPrMargLeft=0.75\r\n"},
        WriteCase{"ReplacesInPlaceKeepingOrderAndComments", kSample,
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteInteger("FORM", " top ", -5)); },
                  "; my settings\r\n[Form]\r\nTop=-5\r\n; between\r\nLeft=2\r\n\r\n"
                  "[Options]\r\niUpperCase=1\r\n"},
        WriteCase{"AddsAKeyAfterTheLastKeyOfItsSection", kSample,
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("Form", "Caption", "a=b")); },
                  "; my settings\r\n[Form]\r\nTop=1\r\n; between\r\nLeft=2\r\nCaption=a=b\r\n"
                  "\r\n[Options]\r\niUpperCase=1\r\n"},
        WriteCase{"AddsANewSectionAtTheEnd", kSample,
                  [](TIniFile& ini) {
                      EXPECT_TRUE(ini.WriteString("SaveOpen", "index.html", "/w/index.html"));
                  },
                  kSample + "\r\n[SaveOpen]\r\nindex.html=/w/index.html\r\n"},
        WriteCase{"KeyMatchingIgnoresCase", "[SaveOpen]\r\nindex.html=/a/index.html\r\n",
                  [](TIniFile& ini) {
                      // The key line keeps the spelling already in the file; only the value is
                      // replaced.
                      EXPECT_TRUE(ini.WriteString("SaveOpen", "Index.html", "/b/Index.html"));
                  },
                  "[SaveOpen]\r\nindex.html=/b/Index.html\r\n"},
        WriteCase{"AddsIntoAnEmptySection", "[Empty]\r\n[Next]\r\n",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("empty", "k", "v")); },
                  "[Empty]\r\nk=v\r\n[Next]\r\n"},
        WriteCase{"DeleteKeyRemovesItsLine", kSample,
                  [](TIniFile& ini) { EXPECT_TRUE(ini.DeleteKey("form", "LEFT")); },
                  "; my settings\r\n[Form]\r\nTop=1\r\n; between\r\n\r\n"
                  "[Options]\r\niUpperCase=1\r\n"},
        WriteCase{"DeleteOfAMissingKeyChangesNothing", "[A]\nx=1",
                  [](TIniFile& ini) {
                      // Deleting an absent key, or a key in an absent section, still succeeds and
                      // leaves the bytes untouched, including the missing final break.
                      EXPECT_TRUE(ini.DeleteKey("A", "y"));
                      EXPECT_TRUE(ini.DeleteKey("B", "x"));
                  },
                  "[A]\nx=1"},
        WriteCase{"KeepsTheFilesLineBreaks", "[A]\nx=1\n",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "y", "2")); },
                  "[A]\nx=1\ny=2\n"},
        WriteCase{
            "KeepsAnEightBitFileEightBit", "[A]\r\nname=caf\xE9\r\n",
            [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "more", "\xC3\xA9t\xC3\xA9")); },
            "[A]\r\nname=caf\xE9\r\nmore=\xE9t\xE9\r\n"},
        WriteCase{"KeepsAUtf8FileUtf8", "[A]\r\nname=caf\xC3\xA9\r\n",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "more", "\xC3\xA9")); },
                  "[A]\r\nname=caf\xC3\xA9\r\nmore=\xC3\xA9\r\n"},
        WriteCase{
            "MovesToUtf8RatherThanLosingCharacters", "[A]\r\nname=caf\xE9\r\n",
            [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "path", "/home/\xD0\x96")); },
            "[A]\r\nname=caf\xC3\xA9\r\npath=/home/\xD0\x96\r\n"},
        WriteCase{"KeepsEachLinesOwnBreak", "[A]\r\nx=1\ny=2\rz=3\r\n",
                  [](TIniFile& ini) {
                      // y keeps its LF, while w goes after z and takes CR LF, the file's first
                      // break.
                      EXPECT_TRUE(ini.WriteString("A", "y", "4"));
                      EXPECT_TRUE(ini.WriteString("A", "w", "5"));
                  },
                  "[A]\r\nx=1\ny=4\rz=3\r\nw=5\r\n"},
        WriteCase{"AddsAfterALastLineWithoutABreak", "[A]\nx=1",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "y", "2")); },
                  "[A]\nx=1\ny=2\n"},
        WriteCase{"ReplacesALastLineWithoutABreak", "[A]\nx=1",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "x", "2")); }, "[A]\nx=2"},
        WriteCase{"AddsASectionAfterALastLineWithoutABreak", "[A]\nx=1",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("B", "y", "2")); },
                  "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"DeletesTheLastLineWithoutABreak", "[A]\r\nx=1\r\ny=2",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.DeleteKey("A", "y")); }, "[A]\r\nx=1\r\n"},
        WriteCase{"KeepsTheByteOrderMark", "\xEF\xBB\xBF[A]\r\nx=1\r\n",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("a", "X", "\xC3\xA9")); },
                  "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\n"},
        WriteCase{"MovingToUtf8KeepsEachLinesOwnBreak", "[A]\nname=caf\xE9\r\n",
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "k", "\xD0\x96")); },
                  "[A]\nname=caf\xC3\xA9\r\nk=\xD0\x96\n"},
        WriteCase{"AValueNeverBreaksTheLine", std::nullopt,
                  [](TIniFile& ini) { EXPECT_TRUE(ini.WriteString("A", "k", "one\ntwo\r\n[B]")); },
                  "[A]\r\nk=one two  [B]\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A second TIniFile reads each typed value back. A new file is written in Windows-1252 when every
// character fits, so the non-ASCII character in iFTP takes one byte on disk.
TEST_F(IniFileTest, ValuesRoundTripThroughTheirEncodings) {
    TIniFile ini(path());
    EXPECT_TRUE(ini.WriteBool("Options", "iIe", true));
    EXPECT_TRUE(ini.WriteInteger("Form", "Top", -20));
    EXPECT_TRUE(ini.WriteFloat("Options", "LnSpacing", -1));
    EXPECT_TRUE(ini.WriteString("Options", "iFTP", QString::fromUtf8("/opt/\xE2\x82\xAC ftp")));
    const TIniFile reader(path());
    EXPECT_TRUE(reader.ReadBool("Options", "iIe", false));
    EXPECT_EQ(reader.ReadInteger("Form", "Top", 0), -20);
    EXPECT_DOUBLE_EQ(reader.ReadFloat("Options", "LnSpacing", 0), -1);
    EXPECT_EQ(reader.ReadString("Options", "iFTP", ""), QString::fromUtf8("/opt/\xE2\x82\xAC ftp"));
    EXPECT_EQ(readBytes(path()).count('\x80'), 1); // the euro sign as one Windows-1252 byte
}

TEST_F(IniFileTest, RefusedWriteFailsWithUnableToWriteAndTellsTheReporterOnce) {
    writeBytes(path("file"), "x");
    // An ordinary file stands where the folder should be, so every write through this TIniFile is
    // refused.
    TIniFile ini(path("file") + "/kestrovan.INI");
    const QString message = "Unable to write to " + ini.FileName();
    const IoResult result = ini.WriteString("Form", "Top", "1");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message(), message);

    QStringList told;
    // Records each message the reporter is handed, so the test can count when each refusal is
    // told.
    IoFailureScope::SetReporter([&told](const QString& text) { told << text; });
    EXPECT_EQ(ini.DeleteKey("Form", "Top").message(), message); // outside a scope: at once
    // A caller that hands on a refusal the file has told already does not tell it again.
    IoFailureScope::Tell(ini.DeleteKey("Form", "Top"));
    // One from each DeleteKey; the Tell around the second added none, because that refusal had
    // been told already.
    EXPECT_EQ(told.size(), 2);
    {
        IoFailureScope scope;
        IoFailureScope::Tell(ini.WriteInteger("Form", "Left", 1));
        IoFailureScope::Tell(ini.WriteBool("Form", "InitMax", true));
        EXPECT_EQ(told.size(), 2); // inside: when the scope ends, once
    }
    // A failure nobody has told yet is told by the hand-on.
    IoFailureScope::Tell(IoResult::Failure(QStringLiteral("Cannot read x")));
    // Cleared before told goes out of scope, because the reporter's lambda holds a reference to
    // it.
    IoFailureScope::SetReporter({});
    // Three copies of the refusal: two from the deletes and one for both writes made inside the
    // scope, then the failure that was not yet told.
    EXPECT_EQ(told, QStringList({message, message, message, "Cannot read x"}));
    // A write at the default path beside the blocking file succeeds and leaves that file's single
    // byte alone.
    EXPECT_TRUE(TIniFile(path()).WriteString("Form", "Top", "1"));
    EXPECT_EQ(readBytes(path("file")), "x");
}

TEST_F(IniFileTest, RefusedWriteLeavesTheFileUnchanged) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    // Both refusals below must leave kSample on disk, first with the folder read-only and then
    // with the file itself unreadable.
    TIniFile ini = iniWith(kSample);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
    QFile::setPermissions(path(), QFile::WriteOwner); // readable by nobody: not written over
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An unreadable file reads as absent, so the default comes back.
    EXPECT_EQ(ini.ReadInteger("Form", "Top", 100), 100);
    EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
    // Read access is restored before the check, so readBytes can see the untouched sample.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readBytes(path()), kSample);
}

} // namespace
