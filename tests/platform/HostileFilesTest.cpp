// Every reader of the program's own files (pages, the settings file, library files, the help
// file) given what a hostile or careless world puts at a path: it answers at once, says what is
// wrong, and never writes over what it could not read.
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/help/ChmFile.h"

#include "../support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString kHelpFile = QStringLiteral(KV_BIN_DIR "/kestrovan.chm");
const QByteArray kSettings = "[Options]\r\niFontSize=12\r\n";

enum class Made { Ok, Skipped };

struct HostileCase {
    const char* name;
    Made (*make)(const QString& path);
    // What the page reader says, or empty when the file reads (its bytes then come back whole).
    const char* pageError;
};

Made missing(const QString&) {
    return Made::Ok;
}

Made folder(const QString& path) {
    return QDir().mkdir(path) ? Made::Ok : Made::Skipped;
}

Made fifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? Made::Ok : Made::Skipped;
}

Made device(const QString& path) {
    return QFile::link(QStringLiteral("/dev/zero"), path) ? Made::Ok : Made::Skipped;
}

// Larger than any file the program reads, without taking the disk.
Made huge(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, kMaxFileBytes + 1) == 0;
    if (fd >= 0)
        ::close(fd);
    return made ? Made::Ok : Made::Skipped;
}

Made noPermission(const QString& path) {
    if (::geteuid() == 0)
        return Made::Skipped; // permissions do not bind the superuser
    writeBytes(path, kSettings);
    return ::chmod(QFile::encodeName(path).constData(), 0) == 0 ? Made::Ok : Made::Skipped;
}

Made binary(const QString& path) {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919 + (i >> 3)) & 0xFF);
    writeBytes(path, bytes);
    return Made::Ok;
}

// Cut off inside a character and inside a section head.
Made truncatedText(const QString& path) {
    writeBytes(path, "[Options]\r\niFontSize=12\r\n[Fo\xC3");
    return Made::Ok;
}

// The real help file, half of it.
Made truncatedHelp(const QString& path) {
    const QByteArray whole = readBytes(kHelpFile);
    if (whole.isEmpty())
        return Made::Skipped;
    writeBytes(path, whole.left(whole.size() / 2));
    return Made::Ok;
}

class HostileFiles : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("hostile"));
        if (GetParam().make(file) == Made::Skipped)
            GTEST_SKIP() << "cannot make the file here (or permissions do not bind the superuser)";
    }
    void TearDown() override { ::chmod(QFile::encodeName(file).constData(), 0600); }

    QTemporaryDir dir;
    QString file;
};

TEST_P(HostileFiles, PageReaderSaysWhatIsWrongOrKeepsEveryByte) {
    LoadedText loaded;
    const IoResult read = loadTextFile(file, loaded);
    const QString expected = QString::fromUtf8(GetParam().pageError);
    if (expected.isEmpty()) {
        ASSERT_TRUE(read) << read.message().toStdString();
        EXPECT_EQ(encodeText(loaded.utf8Crlf, loaded.format, nullptr, loaded.otherBreaks),
                  readBytes(file));
        return;
    }
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.message().contains(expected)) << read.message().toStdString();
    EXPECT_TRUE(read.message().contains(file)) << read.message().toStdString();
}

TEST_P(HostileFiles, SettingsFileReadsItsDefaultsAndIsNotWrittenOver) {
    TIniFile ini(file);
    const bool readable = GetParam().pageError[0] == '\0';
    const QString size =
        ini.ReadString(QStringLiteral("Options"), QStringLiteral("iFontSize"), QStringLiteral("x"));
    if (!readable) {
        EXPECT_EQ(size, QStringLiteral("x"));
    }
    QFileInfo before(file);
    const bool existed = before.exists() || before.isSymLink();
    const IoResult written =
        ini.WriteString(QStringLiteral("Options"), QStringLiteral("iTest"), QStringLiteral("1"));
    if (!readable && existed) {
        // What could not be read is not replaced by a file holding one key.
        EXPECT_FALSE(written);
        QFileInfo after(file);
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST_P(HostileFiles, LibraryFileHasNoEntriesUnlessItReads) {
    QStringList sections;
    TIniFile(file).ReadSections(sections);
    if (GetParam().pageError[0] != '\0') {
        EXPECT_TRUE(sections.isEmpty());
    }
}

TEST_P(HostileFiles, HelpFileDoesNotOpenAndNothingHangs) {
    const ChmFile help(file);
    if (QString::fromLatin1(GetParam().name) != QLatin1String("TruncatedHelp")) {
        EXPECT_FALSE(help.IsOpen());
        return;
    }
    // Half a help file may open; whatever it still holds is read without harm.
    for (const QString& name : help.Files())
        help.Read(name);
    help.Read(QStringLiteral("/home.htm"));
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileFiles,
                         ::testing::Values(HostileCase{"Missing", missing, "does not exist"},
                                           HostileCase{"Folder", folder, "is not a regular file"},
                                           HostileCase{"Fifo", fifo, "is not a regular file"},
                                           HostileCase{"Device", device, "is not a regular file"},
                                           HostileCase{"Huge", huge, "is too large"},
                                           HostileCase{"NoPermission", noPermission,
                                                       "Permission denied"},
                                           HostileCase{"Binary", binary, ""},
                                           HostileCase{"TruncatedText", truncatedText, ""},
                                           HostileCase{"TruncatedHelp", truncatedHelp, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileBytes, HonoursACallersSmallerBound) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    writeBytes(path, QByteArray(2048, 'a'));
    QByteArray bytes = "kept";
    const IoResult refused = readFileBytes(path, bytes, nullptr, 1024);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("is too large")))
        << refused.message().toStdString();
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(readFileBytes(path, bytes, nullptr, 2048));
    EXPECT_EQ(bytes.size(), 2048);
}

} // namespace
