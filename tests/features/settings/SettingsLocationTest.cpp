/*
 * Tests where the program looks for its data folder and settings file, given the path of its
 * executable. dataFolderFor picks a folder from what lies around the executable. settingsPathFor
 * picks kestrovan.INI beside the executable, or in the user's config folder for an installed copy
 * or an unwritable folder. Each layout is built in a temporary folder, so the tests touch no real
 * install.
 */
#include "settings/SettingsLocation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// This is the user's own settings folder, expected for installed or locked-down copies.
QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

struct LayoutCase {
    const char* name;
    const char* executable;    // relative to the temporary folder
    const char* otherFolder;   // made too, or empty
    const char* dataFolder;    // expected, relative to the temporary folder
    bool settingsInUserFolder; // else beside the executable
};

class SettingsLocationTest : public ::testing::TestWithParam<LayoutCase> {};

// Only the folders are made: the executable file itself is never created.
TEST_P(SettingsLocationTest, DataAndSettingsFolders) {
    const LayoutCase& layout = GetParam();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exe = dir.filePath(QString::fromLatin1(layout.executable));
    QDir().mkpath(QFileInfo(exe).absolutePath());
    if (*layout.otherFolder)
        QDir().mkpath(dir.filePath(QString::fromLatin1(layout.otherFolder)));

    EXPECT_EQ(settings::dataFolderFor(exe), dir.filePath(QString::fromLatin1(layout.dataFolder)));
    const QString expectedSettings =
        layout.settingsInUserFolder
            ? QDir(configFolder()).filePath(QStringLiteral("kestrovan.INI"))
            : QFileInfo(exe).absolutePath() + QStringLiteral("/kestrovan.INI");
    EXPECT_EQ(settings::settingsPathFor(exe), expectedSettings);
}

// A Libraries folder, or nothing at all, beside the executable keeps data and settings there. A
// share folder named after the program is taken as an install, which moves settings to the user's
// folder, while a share folder of another name is ignored.
const LayoutCase kLayouts[] = {
    {"BuildTree", "build/bin/kestrovan", "build/bin/Libraries", "build/bin/", false},
    {"PortableCopy", "app/kestrovan", "", "app/", false},
    // Root can write the installed folder, yet it is the package manager's, not the user's.
    {"Installed", "usr/bin/kestrovan", "usr/share/kestrovan", "usr/share/kestrovan/", true},
    {"ShareOfAnotherProgram", "usr/bin/kestrovan", "usr/share/other", "usr/bin/", false},
};
INSTANTIATE_TEST_SUITE_P(Layouts, SettingsLocationTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLocationUnwritableTest, AnUnwritableFolderKeepsTheSettingsInTheUsersFolder) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder stays unwritable while locked is alive.
    const testsupport::Unwritable locked(dir.path());
    // Some file systems, or root, let the write through anyway, so the test is skipped when the
    // probe file opens.
    if (QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this file system cannot refuse a write";
    EXPECT_EQ(settings::settingsPathFor(dir.filePath(QStringLiteral("kestrovan"))),
              QDir(configFolder()).filePath(QStringLiteral("kestrovan.INI")));
}

} // namespace
