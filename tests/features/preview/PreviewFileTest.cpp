/*
 * Tests writePreviewFile, which puts the page text at a given path and returns an IoResult that
 * tests false with a message on failure. Each test checks that it replaces rather than follows
 * what is already there, refuses a folder at that name and leaves no other files behind. When
 * given the document's path, it copies that file's permission bits, and without such a file it
 * uses the umask.
 */
#include "preview/PreviewFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Each test gets a fresh temporary folder, and the preview always uses the fixed name in it.
class PreviewFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("kestro77564536.html")); }
    // Nothing but the preview file is left behind.
    void expectOnlyPreviewFile() const {
        // Hidden and system entries are listed too, so a leftover temporary file would show up.
        const QStringList left =
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_EQ(left, QStringList{QStringLiteral("kestro77564536.html")});
    }
};

TEST_F(PreviewFileTest, ReplacesAnEarlierFile) {
    // The old text is longer, so a write that did not truncate would leave its tail.
    testsupport::writeBytes(path(), "old, longer text\r\n");
    ASSERT_TRUE(preview::writePreviewFile(path(), "new\r\n"));
    EXPECT_EQ(testsupport::readBytes(path()), QByteArray("new\r\n"));
    expectOnlyPreviewFile();
}

// The link must be swapped for a regular file while the file it pointed at keeps its bytes.
TEST_F(PreviewFileTest, APlantedLinkIsReplacedNotFollowed) {
    const QString target = dir.filePath(QStringLiteral("victim/precious.txt"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    testsupport::writeBytes(target, "keep me");
    ASSERT_TRUE(QFile::link(target, path()));

    ASSERT_TRUE(preview::writePreviewFile(path(), "<p>page</p>"));
    EXPECT_EQ(testsupport::readBytes(target), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(testsupport::readBytes(path()), QByteArray("<p>page</p>"));
}

TEST_F(PreviewFileTest, AFolderThatCannotBeWrittenSaysWhy) {
    const IoResult result =
        preview::writePreviewFile(dir.filePath(QStringLiteral("gone/kestro77564536.html")), "x");
    // The folder "gone" does not exist, so the write fails and must give a reason.
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message().isEmpty());
}

TEST_F(PreviewFileTest, ANameHeldByAFolderIsLeftAlone) {
    // mkpath makes a folder at the preview's own name, which the write must fail on and keep.
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_FALSE(preview::writePreviewFile(path(), "x"));
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Only the permission, set-id and sticky bits are kept from st_mode, so the file-type bits do
    // not spoil the comparison.
    return info.st_mode & 07777;
}

TEST_F(PreviewFileTest, TakesTheDocumentsPermissions) {
    const QString document = dir.filePath(QStringLiteral("page.html"));
    // The preview must take each of the document's modes, 0600, 0640 and 0666.
    for (const mode_t mode : {0600, 0640, 0666}) {
        testsupport::writeBytes(document, "<p>");
        ASSERT_EQ(::chmod(QFile::encodeName(document).constData(), mode), 0);
        ASSERT_TRUE(preview::writePreviewFile(path(), "<p>", document));
        EXPECT_EQ(modeOf(path()), mode);
    }
}

TEST_F(PreviewFileTest, AnUntitledDocumentsPreviewFollowsTheUmask) {
    // The document is never created, so no mode can be copied, and 0666 masked by 027 gives 0640.
    // The umask is restored before any ASSERT, so a failure cannot leave it changed for later
    // tests.
    const mode_t before = ::umask(027);
    const IoResult written =
        preview::writePreviewFile(path(), "<p>", dir.filePath(QStringLiteral("Untitled-1.html")));
    ::umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(modeOf(path()), 0640u);
    expectOnlyPreviewFile();
}

} // namespace
