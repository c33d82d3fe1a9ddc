/*
 * Starts the main window on a settings file laid out as earlier versions wrote it and checks that
 * every value is read and written under the same keys. Confirming each Preferences page must write
 * the file back byte for byte, and the start must enable what the stored browser and upload keys
 * name. SetUp writes the file before the fixture's own SetUp, so it is in place when the form is
 * built. confirmPage queues a dialog handler and then triggers the Preferences entry, which runs
 * that handler.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "preferences/PrefDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// A settings file as earlier versions wrote it, every Preferences key away from its default.
const QByteArray kStoredFile = "[Form]\r\n"
                               "Top=40\r\n"
                               "Left=60\r\n"
                               "Caption=Stored Caption\r\n"
                               "InitMax=0\r\n"
                               "\r\n"
                               "[Options]\r\n"
                               "iDisplayFileManager=1\r\n"
                               "iReloadOpenDoc=1\r\n"
                               "iIntroNoShow=1\r\n"
                               "iTextMode=1\r\n"
                               "iHTMLMode=0\r\n"
                               "iEspaceMode=0\r\n"
                               "iSynchroTop=0\r\n"
                               "iSynchroLive=0\r\n"
                               "iIe=0\r\n"
                               "iNetscape=1\r\n"
                               "iFirefox=0\r\n"
                               "iOpera=1\r\n"
                               "LnNumbers=0\r\n"
                               "PrPlainText=0\r\n"
                               "PrWordWrap=0\r\n"
                               "LnSpacing=2\r\n"
                               "PrMargLeft=0.5\r\n"
                               "PrMargRight=0.25\r\n"
                               "PrMargTop=1\r\n"
                               "PrMargBottom=1.5\r\n"
                               "iFTP=/usr/bin/lftp\r\n"
                               "IndentSpacing=3\r\n"
                               "iLineNumbers=0\r\n"
                               "iWordWrap=0\r\n"
                               "iAutoIndent=0\r\n"
                               "iUpperCase=0\r\n"
                               "iFlatStyle=1\r\n"
                               "iCompletion=0\r\n"
                               "iFoldMargin=0\r\n"
                               "iFontSize=12\r\n"
                               "iBoldFont=0\r\n"
                               "iItalFont=0\r\n"
                               "iFontName=Stored Font\r\n"
                               "iXMLSyntax=0\r\n"
                               "iBoldTag=0\r\n"
                               "iBracketColor=clRed\r\n"
                               "iKeywordColor=clNavy\r\n"
                               "iAttributeColor=clTeal\r\n"
                               "iAttributeValueColor=0x00123456\r\n"
                               "iCommentColor=clGray\r\n"
                               "iFunctionsPhp=clMaroon\r\n"
                               "iKeywordsPhp=clOlive\r\n"
                               "iStringsPhp=clPurple\r\n"
                               "iVariablesPhp=0x00654321\r\n"
                               "iCommentsPhp=clSilver\r\n"
                               "\r\n"
                               "[Assignmemt]\r\n"
                               "site=/srv/site\r\n";

class StoredSettingsTest : public MainFormTest {
protected:
    void SetUp() override {
        // The temporary folder must exist before the settings file can be written into it.
        ASSERT_TRUE(dir.isValid());
        // Written before MainFormTest::SetUp so it is already present when the form is created.
        testsupport::writeBytes(settingsPath(), kStoredFile);
        MainFormTest::SetUp();
        ui.fonts = {QStringLiteral("Stored Font")};
    }
    // The path the form is expected to use; the byte comparison reads this file back.
    QString settingsPath() const { return dir.filePath(QStringLiteral("kestrovan.INI")); }

    // Shows the Preferences and clicks the OK button `ok` of a page.
    void confirmPage(QPushButton* TPrefDialog::*ok) {
        // ok points to a TPrefDialog member, so one helper can click the OK button of any page;
        // the handler returns the result the click left on the dialog.
        ui.dialogs.push_back([ok](QDialog& dialog) {
            auto& prefs = static_cast<TPrefDialog&>(dialog);
            (prefs.*ok)->click();
            return prefs.result();
        });
        entryNamed(QStringLiteral("ToolsPreferences"))->trigger();
    }
};

} // namespace

// Each page shows what the file holds, so confirming it writes back the very same values: the
// file keeps every byte. A key read or written under another name, section, type or default
// would add a line or change a value.
TEST_F(StoredSettingsTest, ConfirmingEveryPageLeavesAStoredFileByteForByte) {
    // Guards the comparison below: if the form used another file, this one would stay unchanged
    // and the test would pass for nothing.
    ASSERT_EQ(form->SettingsPath(), settingsPath());
    form->IniMemo(makeFile(QStringLiteral("page.htm"), "<b>x</b>\r\n"));
    // An HTML and a PHP document are open while the pages are confirmed.
    form->IniMemo(makeFile(QStringLiteral("page.php"), "<? $x ?>\r\n"));
    // Seven pages, each confirmed in its own run of the Preferences dialog.
    for (QPushButton* TPrefDialog::*ok :
         {&TPrefDialog::ButtonGeneral, &TPrefDialog::ButtonBrowsers, &TPrefDialog::ButtonPrinter,
          &TPrefDialog::ButtonFTP, &TPrefDialog::ButtonEditor, &TPrefDialog::ButtonFonts,
          &TPrefDialog::ButtonSyntaxHighlight})
        confirmPage(ok);
    // Every queued handler was used, so the dialog really ran once per page.
    EXPECT_TRUE(ui.dialogs.empty());
    // Compared as std::string so a mismatch is printed as text.
    EXPECT_EQ(testsupport::readBytes(settingsPath()).toStdString(), kStoredFile.toStdString());
}

// The window's start reads the browsers with a default of its own: a stored file enables what
// it names whatever that default is.
TEST_F(StoredSettingsTest, StartEnablesTheStoredBrowsersAndUpload) {
    form->FormShow({QStringLiteral("kestrovan")});
    // iIe=0 leaves the IE entry disabled, iNetscape=1 enables the Netscape one, and the stored
    // iFTP path enables the upload entry.
    EXPECT_FALSE(entryNamed(QStringLiteral("sViewIE"))->isEnabled());
    EXPECT_TRUE(entryNamed(QStringLiteral("sViewNetscape"))->isEnabled());
    EXPECT_TRUE(entryNamed(QStringLiteral("FileFTP1"))->isEnabled());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Stored Caption"));
}
