#include "MainFormProbe.h"
#include "ScriptedUi.h"
#include "TestSupport.h"

#include "app/MainForm.h"
#include "libraries/LibraryPage.h"
#include "platform/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    testsupport::writeBytes(path, bytes);
}

} // namespace

// Installed, the program is bin/kestrovan with its data in share/kestrovan/: it starts from there
// and keeps its settings in the user's configuration folder, never in the installed folders.
TEST(InstalledProgramTest, StartsWithTheDataOfShareAndTheSettingsOfTheUsersFolder) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString data = prefix.filePath(QStringLiteral("share/kestrovan/"));
    writeFile(data + "Libraries/html32.kvn", "[b - bold]\r\nST=<b>\r\nET=</b>\r\n");
    writeFile(data + "kestrovan.chm", "");
    const QString exe = prefix.filePath(QStringLiteral("bin/kestrovan"));
    writeFile(exe, "");

    ScriptedUi ui;
    auto form = std::make_unique<TMainForm>(ui, exe);
    const QString settingsPath = form->SettingsPath();
    const auto removeSettings = qScopeGuard([&] { QFile::remove(settingsPath); });
    QFile::remove(settingsPath); // left by an earlier run
    EXPECT_EQ(QFileInfo(settingsPath).absolutePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    EXPECT_EQ(form->ExeDir(), data);
    EXPECT_TRUE(TIniFile(settingsPath).WriteBool("Options", "iIntroNoShow", true));

    // A missing help file or library would be told: nothing is.
    form->FormShow({"kestrovan"});
    MainFormProbe(*form).makeLibraryPages();
    EXPECT_EQ(form->findChild<TLibraryPage*>("LibraryHTML")->Entries(), QStringList{"b - bold"});
    form->close();
    form.reset();
    EXPECT_EQ(ui.unexpected, 0) << "a question was asked that the test did not answer";
    EXPECT_TRUE(QFileInfo::exists(settingsPath)); // the window state written at close
    EXPECT_FALSE(QFileInfo::exists(prefix.filePath(QStringLiteral("bin/kestrovan.INI"))));
    EXPECT_FALSE(QFileInfo::exists(data + "kestrovan.INI"));
}
