#include "../support/TestSupport.h"
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "platform/editor/PlusMemo.h"

#include <QFile>
#include <QSignalSpy>

TEST_F(MainFormTest, RefusedSettingsWritesAreToldAndNothingElseIsLost) {
    const QTemporaryDir documents;
    const QString one = documents.filePath("one.html");
    const QString two = documents.filePath("two.html");
    testsupport::writeBytes(one, "one\r\n");
    testsupport::writeBytes(two, "two\r\n");
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteBool("Options", "iReloadOpenDoc", true));
    EXPECT_TRUE(ini.WriteString("SaveOpen", "one.html", one));
    EXPECT_TRUE(ini.WriteString("SaveOpen", "two.html", two));
    const QString unableToWrite = QStringLiteral("Unable to write to ") + form->SettingsPath();
    // A settings file that is itself writable would be written in place.
    const testsupport::Unwritable lockedFile(form->SettingsPath());
    const testsupport::Unwritable lockedFolder(dir.path());
    if (QFile(dir.filePath("probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this file system cannot refuse a write";

    // The start-up reopens both and cannot delete their keys: one message says so.
    ui.answers.push_back(mbOK);
    form->FormShow({"kestrovan"});
    ASSERT_EQ(form->PageCount(), 2);
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_EQ(ui.calls.last().text, unableToWrite);

    // Closing asks about the changed document, saves it, then tells of the refused writes.
    TPlusMemo* memo = form->GetPageMemo(form->Page(1));
    memo->SetSelStart(0);
    memo->SetSelText(QStringLiteral("changed "));
    ui.answers.push_back(mbYes);
    ui.answers.push_back(mbOK);
    form->show();
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(closed.size(), 1); // the program ends all the same
    const auto messages = ui.callsOf("MessageBox");
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[1].text, "Save changes to " + two + "?");
    EXPECT_EQ(messages[2].text, unableToWrite);
    EXPECT_EQ(testsupport::readBytes(two), "changed two\r\n");
    EXPECT_EQ(testsupport::readBytes(one), "one\r\n");
}
