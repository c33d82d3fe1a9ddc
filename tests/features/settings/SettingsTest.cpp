/*
 * Tests the typed Setting descriptor and the PrintLayout record against an INI file in a temporary
 * folder. A Setting names a section, a key and a default, and reads either that default or a
 * caller's default when the key is absent. PrintLayout reads and writes its fields under Options,
 * with a default for each missing key. Writes return an IoResult that gives a message on failure.
 */
#include "TestSupport.h"
#include "platform/core/IniFile.h"
#include "settings/PrintLayout.h"
#include "settings/Setting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using settings::PrintLayout;
using settings::Setting;

// Each test gets a fresh, empty folder for kestrovan.INI.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("kestrovan.INI")); }

    QTemporaryDir dir;
};

// A value of each kind away from its descriptor's default, and another reader's default.
template <typename T> struct Probe;
template <> struct Probe<bool> {
    static constexpr Setting<bool> setting{"Probe", "flag", true};
    static bool stored() { return false; }
    static bool other() { return false; }
};
template <> struct Probe<int> {
    static constexpr Setting<int> setting{"Probe", "count", 8};
    static int stored() { return -12; }
    static int other() { return 3; }
};
template <> struct Probe<double> {
    static constexpr Setting<double> setting{"Probe", "inches", 0.75};
    static double stored() { return 1.5; }
    static double other() { return -1; }
};
template <> struct Probe<QString> {
    static constexpr Setting<QString> setting{"Probe", "name", "Default Caption"};
    static QString stored() { return QStringLiteral("Ünïcode caption"); }
    static QString other() { return QString(); }
};

// The same checks run once each for bool, int, double and QString.
template <typename T> class SettingTest : public SettingsFileTest {};
using Kinds = ::testing::Types<bool, int, double, QString>;
TYPED_TEST_SUITE(SettingTest, Kinds);

} // namespace

TYPED_TEST(SettingTest, AbsentReadsTheDefaultAndAWrittenValueReadsBack) {
    const auto& setting = Probe<TypeParam>::setting;
    TIniFile ini(this->path());
    // With no file yet, read gives the descriptor's default, or the caller's default when one is
    // passed.
    EXPECT_EQ(setting.read(ini), setting.defaultValue());
    EXPECT_EQ(setting.read(ini, Probe<TypeParam>::other()), Probe<TypeParam>::other());

    ASSERT_TRUE(setting.write(ini, Probe<TypeParam>::stored()));
    EXPECT_EQ(setting.read(ini), Probe<TypeParam>::stored());
    // Once the key is written, the stored value beats both defaults.
    EXPECT_EQ(setting.read(ini, Probe<TypeParam>::other()), Probe<TypeParam>::stored());
    // Under its own section and key, so that other readers of the file find it.
    QStringList keys;
    ini.ReadSection(QStringLiteral("Probe"), keys);
    // The write must add exactly one key, named as in the descriptor, under the Probe section.
    EXPECT_EQ(keys, QStringList{QString::fromLatin1(setting.key)});
}

TEST_F(SettingsFileTest, APrintLayoutWrittenReadsBackWhole) {
    TIniFile ini(path());
    // An empty file reads as a default-built layout, and all eight written fields read back as
    // they were.
    EXPECT_EQ(PrintLayout::read(ini), PrintLayout{});
    const PrintLayout layout{false, false, false, 2.0, 0.5, 0.25, 1.0, 1.5};
    ASSERT_TRUE(layout.write(ini));
    EXPECT_EQ(PrintLayout::read(ini), layout);
}

TEST_F(SettingsFileTest, AKeyMissingFromAStoredLayoutTakesItsDefault) {
    // Only PrMargTop and LnNumbers are stored, so marginTop is 2, lineNumbers is false and every
    // other field keeps its default.
    testsupport::writeBytes(path(), "[Options]\r\nPrMargTop=2\r\nLnNumbers=0\r\n");
    PrintLayout expected;
    expected.marginTop = 2;
    expected.lineNumbers = false;
    EXPECT_EQ(PrintLayout::read(TIniFile(path())), expected);
}

TEST_F(SettingsFileTest, ARefusedPrintLayoutSaysWhyAndLeavesTheFile) {
    testsupport::writeBytes(path(), "[Options]\r\nLnNumbers=1\r\n");
    TIniFile ini(path());
    // The lock is released when the lambda returns, so the file can be read back afterwards.
    const IoResult result = [&] {
        const testsupport::Unwritable locked(path());
        return PrintLayout{false}.write(ini);
    }();
    EXPECT_FALSE(result);
    // The message is "Unable to write to " followed by the path, and the file keeps its old bytes.
    EXPECT_EQ(result.message(), QStringLiteral("Unable to write to ") + path());
    EXPECT_EQ(testsupport::readBytes(path()), "[Options]\r\nLnNumbers=1\r\n");
}
