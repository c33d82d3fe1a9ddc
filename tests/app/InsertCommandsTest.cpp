#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "platform/PlusMemo.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

class InsertCommandsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // The data folders of the build, as they lie beside the executable.
        for (const char* folder : {"Templates", "Php", "Forms"}) {
            QDir source(QStringLiteral(KV_DATA_DIR "/") + folder);
            QDir().mkpath(dir.filePath(folder));
            for (const QString& name : source.entryList(QDir::Files))
                QFile::copy(source.filePath(name), dir.filePath(QString(folder) + "/" + name));
        }
    }
    TPlusMemo* open(const QByteArray& text) {
        form->IniMemo(makeFile("page.html", text));
        return form->ActiveMemo();
    }
};

} // namespace

TEST_F(InsertCommandsTest, MenuItemAndToolButtonShareTheCommandAndItsTagCase) {
    TPlusMemo* memo = open("word");
    memo->SelectAll();
    form->Action("sInsertBold1")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<B>word</B>");

    settings().WriteBool("Options", "iUpperCase", false);
    memo->SetSelStart(0);
    form->Action("TBItalic")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<i></i><B>word</B>");
    EXPECT_EQ(memo->SelStart(), 3);
}

TEST_F(InsertCommandsTest, BreakHasItsShortcut) {
    EXPECT_EQ(form->Action("sInsertBreak1")->shortcut(), QKeySequence("Ctrl+Return"));
    EXPECT_EQ(form->Action("sInsertBold1")->shortcut(), QKeySequence("Ctrl+B"));
}

TEST_F(InsertCommandsTest, NewDocumentsAreNumberedByTheOpenTabs) {
    form->Action("ssInserMainPage")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "Untitled-1.html");
    EXPECT_EQ(form->ActiveMemo()->Tag(), doTemplate);
    form->Action("PopStyleSheet")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "Untitled-2.css");
    form->Action("sssInsertPHPDate")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "date.php");
    form->Action("PopPHPLength")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "length.php");
    EXPECT_EQ(form->PageCount(), 4);
}

TEST_F(InsertCommandsTest, FrameSetFromItsMenuClosesNoFramesBeforeTheEndTag) {
    settings().WriteBool("Options", "iUpperCase", false);
    TPlusMemo* memo = open("<html>\r\n</html>");
    memo->SetSelStart(8);
    form->Action("sInsertFrameV2Left")->trigger();
    EXPECT_TRUE(memo->Lines.Text().endsWith("</noframes>\r\n</html>"));
    EXPECT_TRUE(memo->Lines.Text().contains("<frameset cols=\"80,*\""));
}
