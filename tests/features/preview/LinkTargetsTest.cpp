/*
 * Tests which link targets the preview opens without asking the user first. onlyShownWhenOpened
 * judges by name alone: kinds that are only displayed pass, and anything that may run or hold code
 * does not. opensWithoutAsking also looks at the file on disk, its executable bit and where a link
 * points. openLinkQuestion is the prompt shown for the rest.
 */
#include "preview/LinkTargets.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* fileName;
    bool shown;
};

class LinkTarget : public ::testing::TestWithParam<NameCase> {};

// The last extension decides in any letter case: photo.png.exe fails. A name with no extension, or
// a hidden file such as ".png" whose whole name is the dot part, fails too, as do scripts,
// launchers, macro documents, SVG and jar files.
TEST_P(LinkTarget, OnlyKindsThatAreShownOpenWithoutAsking) {
    EXPECT_EQ(preview::onlyShownWhenOpened(QString::fromUtf8(GetParam().fileName)),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, LinkTarget,
                         ::testing::Values(NameCase{"Picture", "/site/photo.png", true},
                                           NameCase{"PictureInCapitals", "PHOTO.JPEG", true},
                                           NameCase{"Document", "report.pdf", true},
                                           NameCase{"Film", "clip.webm", true},
                                           NameCase{"ShellScript", "install.sh", false},
                                           NameCase{"Launcher", "app.desktop", false},
                                           NameCase{"NoExtension", "/usr/bin/tool", false},
                                           NameCase{"TwoExtensions", "photo.png.exe", false},
                                           NameCase{"MacroDocument", "sheet.xlsm", false},
                                           NameCase{"ScalableGraphics", "drawing.svg", false},
                                           NameCase{"HiddenFileNamedLikeAType", ".png", false},
                                           NameCase{"Jar", "game.jar", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkTargetFile, MarkedExecutableOrLinkedToAProgramIsAskedAbout) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("photo.png");
    testsupport::writeBytes(picture, "png");
    // A plain picture and a folder open straight away.
    EXPECT_TRUE(preview::opensWithoutAsking(picture));
    EXPECT_TRUE(preview::opensWithoutAsking(dir.path())); // a folder shows its files

    const QString runnable = dir.filePath("runs.png");
    testsupport::writeBytes(runnable, "#!/bin/sh\n");
    QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The executable bit fails a file even though its name looks like a picture.
    EXPECT_FALSE(preview::opensWithoutAsking(runnable));

    const QString script = dir.filePath("tool.sh");
    testsupport::writeBytes(script, "#!/bin/sh\n");
    const QString disguised = dir.filePath("looks.png");
    ASSERT_TRUE(QFile::link(script, disguised));
    // A .png link to a script is judged by its target, not by the link's own name.
    EXPECT_FALSE(preview::opensWithoutAsking(disguised));

    // The prompt names the file with the platform's path separators.
    EXPECT_TRUE(preview::openLinkQuestion(script).contains(QDir::toNativeSeparators(script)));
}

} // namespace
