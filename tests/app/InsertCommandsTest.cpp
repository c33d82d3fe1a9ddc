/*
 * Tests that insert commands and new-document commands, triggered by component name, edit the
 * active memo or open numbered tabs. SetUp copies the build's Templates, Php and Forms data
 * folders into the fixture folder, where the form looks for them. Tag case follows the
 * Options/iUpperCase setting, which must be written before the command runs.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "markup/NewDocuments.h"
#include "platform/editor/PlusMemo.h"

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
            // KV_DATA_DIR is a string literal joined at compile time with "/". Each folder's plain
            // files are copied flat into a folder of the same name.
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

// Both the menu item and the toolbar button go through one command. Upper-case tags are the
// default. After iUpperCase is set to false, the next insert uses lower case, so the setting is
// read on each command.
TEST_F(InsertCommandsTest, MenuItemAndToolButtonShareTheCommandAndItsTagCase) {
    TPlusMemo* memo = open("word");
    memo->SelectAll();
    entryNamed("sInsertBold1")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<B>word</B>");

    EXPECT_TRUE(settings().WriteBool("Options", "iUpperCase", false));
    memo->SetSelStart(0);
    entryNamed("TBItalic")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<i></i><B>word</B>");
    // The caret ends inside the empty pair, after the 3 characters of "<i>".
    EXPECT_EQ(memo->SelStart(), 3);
}

TEST_F(InsertCommandsTest, BreakHasItsShortcut) {
    EXPECT_EQ(entryNamed("sInsertBreak1")->shortcut(), QKeySequence("Ctrl+Return"));
    EXPECT_EQ(entryNamed("sInsertBold1")->shortcut(), QKeySequence("Ctrl+B"));
}

// Numbered templates take the next "Untitled-N" from the tabs already open: 0 tabs give
// Untitled-1, 1 tab gives Untitled-2. PHP samples keep fixed names. All four open as new tabs, and
// the main page is tagged doTemplate, meaning it has no file of its own.
TEST_F(InsertCommandsTest, NewDocumentsAreNumberedByTheOpenTabs) {
    entryNamed("ssInserMainPage")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "Untitled-1.html");
    EXPECT_EQ(form->ActiveMemo()->Tag(), doTemplate);
    entryNamed("PopStyleSheet")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "Untitled-2.css");
    entryNamed("sssInsertPHPDate")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "date.php");
    entryNamed("PopPHPLength")->trigger();
    EXPECT_EQ(form->ActiveCaption(), "length.php");
    EXPECT_EQ(form->PageCount(), 4);
}

// Each entry opens the document of its own component name, whichever menu or drop-down holds it.
TEST_F(InsertCommandsTest, EveryNewDocumentEntryOpensItsOwnDocument) {
    int entries = 0;
    for (const QString& name : markup::newDocumentComponentNames()) {
        QAction* entry = entryNamed(name);
        if (!entry)
            continue; // an entry of a menu not built yet
        ++entries;
        // The expected caption depends on the number of tabs open before the trigger, so it is
        // read first.
        const int before = form->PageCount();
        const auto item = markup::newDocumentItem(name);
        entry->trigger();
        ASSERT_EQ(form->PageCount(), before + 1) << name.toStdString();
        EXPECT_EQ(form->ActiveCaption(), markup::newDocumentName(*item, before))
            << name.toStdString();
        EXPECT_EQ(form->ActiveMemo()->Tag(), doTemplate);
    }
    // Requiring a minimum keeps the loop from passing vacuously when few entries are found by
    // name.
    EXPECT_GE(entries, 4 + 4 + 1 + 15 + 15); // File > New, its drop-down, the hidden item, samples
}

TEST_F(InsertCommandsTest, FrameSetFromItsMenuClosesNoFramesBeforeTheEndTag) {
    EXPECT_TRUE(settings().WriteBool("Options", "iUpperCase", false));
    TPlusMemo* memo = open("<html>\r\n</html>");
    // Offset 8 is just after "<html>\r\n" (6 + 2 characters), at the start of the end tag. The
    // frameset and its noframes block go there, ending right before "\r\n</html>".
    memo->SetSelStart(8);
    entryNamed("sInsertFrameV2Left")->trigger();
    EXPECT_TRUE(memo->Lines.Text().endsWith("</noframes>\r\n</html>"));
    EXPECT_TRUE(memo->Lines.Text().contains("<frameset cols=\"80,*\""));
}
