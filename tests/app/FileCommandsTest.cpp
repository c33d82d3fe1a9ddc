/*
 * Tests the main window's file commands against real files in the fixture's temporary folder. They
 * cover saving, Save As filters, Save All, closing with questions, Open, Exit, keeping line
 * breaks, the UTF-8 fallback, and detecting changes made by other programs. The commands consume
 * scripted answers in order from ui.saveFiles, ui.answers and ui.openFiles. Recorded calls then
 * let a test check texts, buttons and how many questions were asked. readBytes compares the bytes
 * on disk exactly, so line breaks and encodings are part of every expectation. The POSIX headers
 * serve the hard-link and extended-attribute tests.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "app/TabSheet.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using testsupport::readBytes;

namespace {

class FileCommandsTest : public MainFormTest {
protected:
    // A new document as the New command makes it: origin mark 2.
    TPlusMemo* newDocument(const QString& caption) {
        // The template's bytes become the text while the caption names the tab. Tag 2 marks the
        // document as new, unlike the doFile tag that IniMemo gives.
        EXPECT_TRUE(form->OpenDocument(makeFile("Templates/temp.html", "<html>\r\n"), caption));
        form->ActiveMemo()->SetTag(2);
        return form->ActiveMemo();
    }
    TPlusMemo* openFile(const QString& name, const QByteArray& bytes = "old\r\n") {
        form->IniMemo(makeFile(name, bytes));
        return form->ActiveMemo();
    }
    // SetSelText inserts at the caret, which sits at the start after opening, so typed text is
    // prefixed: "A" comes before "<html>\r\n".
    static void type(TPlusMemo* memo, const QString& text) { memo->SetSelText(text); }
    // Only MessageBox calls count as questions; ShowMessage and SaveFile calls are left out.
    QStringList questions() const {
        QStringList texts;
        for (const auto& call : ui.callsOf("MessageBox"))
            texts << call.text;
        return texts;
    }
};

} // namespace

// Saving a new document runs Save As once with filter 3 preselected. The chosen path becomes
// caption, hint and doFile tag. A second save writes there without a dialog, so the SaveFile count
// stays at 1.
TEST_F(FileCommandsTest, SaveOnAnUntitledDocumentAsksForAFileAndKeepsIt) {
    TPlusMemo* memo = newDocument("Untitled-1.html");
    type(memo, "A");
    const QString target = dir.filePath("site/a.html");
    // The site folder is made first so the chosen path has a folder to be written into.
    QDir().mkpath(dir.filePath("site"));
    ui.saveFiles.push_back(target);
    form->FileSave1Click();

    EXPECT_EQ(readBytes(target), "A<html>\r\n");
    EXPECT_EQ(form->ActiveCaption(), "a.html");
    EXPECT_EQ(form->ActivePath(), target);
    EXPECT_EQ(memo->Tag(), doFile);
    EXPECT_FALSE(memo->Modified());
    EXPECT_EQ(form->ActivePage()->ImageIndex(), 0);
    ASSERT_EQ(ui.callsOf("SaveFile").size(), 1);
    EXPECT_EQ(ui.callsOf("SaveFile")[0].title, "Save As");
    EXPECT_EQ(ui.callsOf("SaveFile")[0].filterIndex, 3);

    type(memo, "B");
    form->FileSave1Click(); // now without asking
    EXPECT_EQ(readBytes(target), "AB<html>\r\n");
    EXPECT_EQ(ui.callsOf("SaveFile").size(), 1);
}

TEST_F(FileCommandsTest, SaveOfANewDocumentWhoseDialogWasCancelledWritesNothing) {
    const testsupport::CurrentFolder current(dir.path());
    TPlusMemo* memo = newDocument("Untitled-1.html");
    type(memo, "keep");
    // An empty queued path stands for a cancelled dialog. Nothing is written into the current
    // folder, and the document stays modified under its untitled caption.
    ui.saveFiles.push_back(QString());
    form->FileSave1Click();
    EXPECT_FALSE(QFile::exists(dir.filePath("Untitled-1.html")));
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(form->ActiveCaption(), "Untitled-1.html");
}

// The filter index follows the extension as written, and the dialog's first text line is the file
// name. For example, "a.HTML" has no entry of its own, so it keeps index 6 from "a.php" before it.
TEST_F(FileCommandsTest, SaveAsPreselectsTheFilterByTheExactExtension) {
    const struct {
        const char* name;
        int index;
    } cases[] = {{"a.htm", 3}, {"a.txt", 2}, {"a.xml", 4}, {"a.php", 6}, {"a.HTML", 6},
                 {"a.css", 7}, {"a.js", 8},  {"a.inc", 9}, {"a.pm", 5}};
    // Each case keeps the entry of the one before when its extension has none of its own.
    for (const auto& c : cases) {
        openFile(QString::fromLatin1(c.name));
        // Cancelling each Save As keeps the name, so every case opens and checks a file of its
        // own.
        ui.saveFiles.push_back(QString());
        form->FileSaveAs1Click();
        EXPECT_EQ(ui.calls.last().filterIndex, c.index) << c.name;
        EXPECT_EQ(ui.calls.last().text.section('\n', 0, 0), QString::fromLatin1(c.name));
    }
}

// A file with LF breaks is saved with LF. The inserted "0" appears, no break becomes CRLF, and no
// dialog is shown.
TEST_F(FileCommandsTest, SaveWritesBytesAndLineBreaksOfTheFileBack) {
    TPlusMemo* memo = openFile("unix.html", "one\ntwo\n");
    memo->SetSelStart(0);
    type(memo, "0");
    form->FileSave1Click();
    EXPECT_EQ(readBytes(dir.filePath("unix.html")), "0one\ntwo\n");
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(FileCommandsTest, AFailedSaveSaysWhyAndKeepsTheDocumentModified) {
    TPlusMemo* memo = openFile("page.html", "old\r\n");
    type(memo, "new");
    // Make the folder unwritable for anyone, root included: put a file where the folder was.
    const QString path = form->ActivePath();
    // Pointing the hint below a regular file makes the write fail. One message names inner.html,
    // and the document stays modified with image 1.
    form->ActivePage()->SetHint(dir.filePath("page.html/inner.html"));
    form->FileSave1Click();
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(form->ActivePage()->ImageIndex(), 1);
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_TRUE(ui.calls[0].text.contains("inner.html"));
    EXPECT_EQ(readBytes(path), "old\r\n");
}

// Save All runs Save As for the untitled document and adopts the chosen file. A later Save All
// writes the new edit there with no second dialog.
TEST_F(FileCommandsTest, SaveAllGivesAnUntitledDocumentTheChosenFile) {
    TPlusMemo* memo = newDocument("Untitled-1.html");
    const QString target = dir.filePath("chosen.html");
    ui.saveFiles.push_back(target);
    form->FileSaveAll1Click();
    EXPECT_EQ(readBytes(target), "<html>\r\n");
    EXPECT_EQ(form->ActiveCaption(), "chosen.html");
    EXPECT_EQ(form->ActivePath(), target);
    EXPECT_EQ(memo->Tag(), doFile);

    type(memo, "x");
    form->FileSaveAll1Click(); // later edits reach the same file without a dialog
    EXPECT_EQ(readBytes(target), "x<html>\r\n");
    EXPECT_EQ(ui.callsOf("SaveFile").size(), 1);
}

TEST_F(FileCommandsTest, SaveAllStopsAtACancelledQuestion) {
    TPlusMemo* left = openFile("left.html");
    type(left, "L");
    TPlusMemo* untitled = newDocument("Untitled-2.html");
    type(untitled, "U");
    TPlusMemo* right = openFile("right.html");
    type(right, "R");

    ui.saveFiles.push_back(QString()); // the untitled document's dialog is cancelled
    ui.answers.push_back(mbCancel);    // then "Save Untitled-2.html?"
    // Here right.html is saved, and the untitled document's cancelled dialog leads to the one
    // question. Cancel on that question stops the command before left.html, which stays modified
    // and unchanged on disk.
    form->FileSaveAll1Click();

    EXPECT_EQ(readBytes(dir.filePath("right.html")), "Rold\r\n");
    EXPECT_EQ(questions(), QStringList{"Save Untitled-2.html?"});
    EXPECT_TRUE(left->Modified()); // not visited
    EXPECT_EQ(readBytes(dir.filePath("left.html")), "old\r\n");
}

// The close question names the full path and offers Yes, No and Cancel with a warning icon. Yes
// writes "X" in and closes, No closes without writing, and Cancel keeps the tab.
TEST_F(FileCommandsTest, ClosingAModifiedFileAsksWithItsPath) {
    const struct {
        MsgButton answer;
        bool closed;
        QByteArray onDisk;
    } cases[] = {{mbYes, true, "Xold\r\n"}, {mbNo, true, "old\r\n"}, {mbCancel, false, "old\r\n"}};
    for (const auto& c : cases) {
        TPlusMemo* memo = openFile("page.html");
        type(memo, "X");
        const QString path = form->ActivePath();
        ui.answers.push_back(c.answer);
        form->FileClose1Click();
        EXPECT_EQ(ui.calls.last().text, "Save changes to " + path + "?");
        EXPECT_EQ(ui.calls.last().buttons, mbYes | mbNo | mbCancel);
        EXPECT_EQ(ui.calls.last().icon, MsgIcon::Warning);
        EXPECT_EQ(form->PageCount(), c.closed ? 0 : 1) << c.answer;
        EXPECT_EQ(readBytes(path), c.onDisk) << c.answer;
        // Pages left by a case are removed without questions so every case starts with one tab.
        while (form->PageCount() > 0)
            form->RemovePage(form->Page(0));
    }
}

// Yes to "Save Untitled-2.html?" leads to a Save As that is cancelled, and this stops Close All
// with both tabs open and the text kept. Only one question is recorded, so other.html was never
// asked about.
TEST_F(FileCommandsTest, CancellingTheFileDialogOfANewDocumentKeepsItOpen) {
    TPlusMemo* other = openFile("other.html");
    type(other, "O");
    TPlusMemo* memo = newDocument("Untitled-2.html");
    type(memo, "precious");
    ui.answers.push_back(mbYes);
    ui.saveFiles.push_back(QString());
    form->FileCloseAll1Click();

    EXPECT_EQ(questions(), QStringList{"Save Untitled-2.html?"});
    ASSERT_EQ(form->PageCount(), 2); // Close All stopped at the new document
    EXPECT_TRUE(memo->Modified());
    EXPECT_TRUE(memo->Lines.Text().startsWith("precious"));
    EXPECT_TRUE(Edit1()->isEnabled());
}

TEST_F(FileCommandsTest, CloseAllStopsAtTheFirstCancelledTab) {
    for (const char* name : {"one.html", "two.html", "three.html"})
        type(openFile(QString::fromLatin1(name)), "X");
    ui.answers = {mbNo, mbCancel};
    // The pages left, one and two, show that three.html took No and closed unsaved; Cancel on the
    // next question stopped the rest.
    form->FileCloseAll1Click();
    ASSERT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->Page(0)->Caption(), "one.html");
    EXPECT_EQ(form->Page(1)->Caption(), "two.html");
    EXPECT_TRUE(Edit1()->isEnabled());
}

// Closing saved tabs asks nothing and enters the no-document state: the Edit and Insert menus are
// disabled and the status is cleared.
TEST_F(FileCommandsTest, CloseAllOfSavedTabsEntersTheNoDocumentState) {
    openFile("one.html");
    openFile("two.html");
    form->FileCloseAll1Click();
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(Edit1()->isEnabled());
    EXPECT_FALSE(Insert1()->isEnabled());
    EXPECT_EQ(form->StatusText(), "");
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(FileCommandsTest, ClosingATabDeletesThePreviewFileBesideItOnly) {
    openFile("site/page.html");
    // Only the file of this name beside the closed document is deleted; the same name in the
    // parent folder stays.
    const QString beside = makeFile("site/kestro77564536.html");
    const QString elsewhere = makeFile("kestro77564536.html");
    form->FileClose1Click();
    EXPECT_FALSE(QFile::exists(beside));
    EXPECT_TRUE(QFile::exists(elsewhere));
}

// Closing index 1 of one, two, three activates three.html, which slides into that index. Closing
// three.html then leaves one.html active.
TEST_F(FileCommandsTest, ClosingActivatesTheTabThatTakesItsPlace) {
    openFile("one.html");
    openFile("two.html");
    openFile("three.html");
    PageControl1()->setCurrentIndex(1);
    form->FileClose1Click();
    EXPECT_EQ(form->ActiveCaption(), "three.html");
    form->FileClose1Click();
    EXPECT_EQ(form->ActiveCaption(), "one.html");
}

TEST_F(FileCommandsTest, OpenRefusesAFileThatIsAlreadyOpenAndOpensTheOthers) {
    // Open makes the chosen files' folder current, so the current folder is restored when the test
    // ends.
    const testsupport::CurrentFolder restored(QDir::currentPath()); // Open makes dir current
    const QString open = makeFile("a.html");
    form->IniMemo(open);
    const QString other = makeFile("b.html");
    // One Open result with two files: the one already open is refused with a message, and the
    // other opens and becomes active.
    ui.openFiles.push_back({open, other});
    form->FileOpen1Click();
    ASSERT_EQ(ui.callsOf("ShowMessage").size(), 1);
    EXPECT_EQ(ui.callsOf("ShowMessage")[0].text, open + " is already open!");
    EXPECT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->ActivePath(), other);
    EXPECT_EQ(QDir::currentPath(), dir.path());
}

// With reloading on, Exit with only saved tabs closes every page and hides the window. It writes
// nothing into SaveOpen and asks nothing.
TEST_F(FileCommandsTest, ExitWithSavedTabsClosesWithoutQuestionsOrReopenList) {
    EXPECT_TRUE(settings().WriteBool("Options", "iReloadOpenDoc", true));
    openFile("one.html");
    form->show();
    form->FIleExit1Click();
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(form->isVisible());
    QStringList keys;
    settings().ReadSection("SaveOpen", keys);
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

// Closing the window with reloading on records the file tabs in SaveOpen as caption=path, last
// opened first, and the untitled document is left out. The window caption is saved under Form.
TEST_F(FileCommandsTest, CloseRequestRecordsOpenDocumentsWhileReloadingIsOn) {
    EXPECT_TRUE(settings().WriteBool("Options", "iReloadOpenDoc", true));
    openFile("one.html");
    openFile("two.html");
    newDocument("Untitled-3.html");
    form->show();
    EXPECT_TRUE(form->close());
    QStringList lines;
    settings().ReadSectionValues("SaveOpen", lines);
    EXPECT_EQ(lines, (QStringList{"two.html=" + dir.filePath("two.html"),
                                  "one.html=" + dir.filePath("one.html")}));
    EXPECT_EQ(settings().ReadString("Form", "Caption", ""), form->windowTitle());
}

// Cancel on the modified tab's question refuses the close: close() returns false, the page stays
// and the window stays visible.
TEST_F(FileCommandsTest, CloseRequestStopsAtACancelledQuestion) {
    type(openFile("one.html"), "X");
    form->show();
    ui.answers.push_back(mbCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(form->PageCount(), 1);
    EXPECT_TRUE(form->isVisible());
}

// The file holds "café" as the single byte E9, and an omega it cannot hold is typed in front. No
// writes nothing and keeps the document modified. Yes writes UTF-8, where é becomes the two bytes
// C3 A9.
TEST_F(FileCommandsTest, CharactersTheCodePageCannotHoldAreSavedAsUtf8OnlyWhenTheUserAgrees) {
    for (const MsgButton answer : {mbNo, mbYes}) {
        TPlusMemo* memo = openFile("latin.html", "caf\xe9\r\n");
        memo->SetSelStart(0);
        type(memo, QString::fromUtf8("\xce\xa9")); // a Greek capital omega
        ui.answers.push_back(answer);
        form->FileSave1Click();
        EXPECT_TRUE(ui.calls.last().text.contains("Save it as UTF-8?"));
        EXPECT_EQ(readBytes(dir.filePath("latin.html")), answer == mbYes
                                                             ? QByteArray("\xce\xa9"
                                                                          "caf\xc3\xa9\r\n")
                                                             : QByteArray("caf\xe9\r\n"));
        EXPECT_EQ(memo->Modified(), answer == mbNo);
        // The page is removed so that the next answer starts from a freshly written file.
        form->RemovePage(form->ActivePage());
    }
}

namespace {

// Edits on a file whose lines end in different breaks, then Save: the bytes on disk.
struct LineBreakEdit {
    // Names the generated test; file is the starting bytes, edit acts on the open editor, and
    // saved is the exact bytes expected after Save.
    const char* name;
    QByteArray file;
    void (*edit)(TPlusMemo* memo);
    QByteArray saved;
};

class LineBreakEditTest : public MainFormTest,
                          public ::testing::WithParamInterface<LineBreakEdit> {};

// kCrThenLf ends its first line with a lone CR and the rest with LF; kCrLfWithSomeLf mixes CRLF
// and LF and begins with CRLF.
const QByteArray kCrThenLf = "<p>a\r</p>\n<p>b</p>\n";
const QByteArray kCrLfWithSomeLf = "a\r\nb\nc\r\nd\n";

void key(TPlusMemo* memo, Qt::Key k) {
    QTest::keyClick(memo, k);
}

} // namespace

TEST_P(LineBreakEditTest, EachLineKeepsItsBreakUnlessItIsEdited) {
    const LineBreakEdit& c = GetParam();
    const QString path = makeFile("mixed.html", c.file);
    form->IniMemo(path);
    form->show();
    QApplication::setActiveWindow(form.get());
    // The window must be active for key clicks to reach the editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TPlusMemo* memo = form->ActiveMemo();
    ASSERT_NE(memo, nullptr);
    c.edit(memo);
    form->FileSave1Click();
    EXPECT_EQ(readBytes(path), c.saved);
    // No message box means the save needed no question, such as the UTF-8 one.
    EXPECT_TRUE(ui.callsOf("MessageBox").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LineBreakEditTest,
    ::testing::Values(
        LineBreakEdit{"TypedAndDeleted", kCrThenLf,
                      [](TPlusMemo* memo) {
                          // Position 4 is after "<p>a", just before the lone CR; typing and
                          // deleting "x" must leave that line and its CR as they were.
                          memo->SetSelStart(4);
                          QTest::keyClicks(memo, "x");
                          key(memo, Qt::Key_Backspace);
                      },
                      kCrThenLf},
        LineBreakEdit{"NewLineUndone", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          memo->SetSelStart(4); // after "b"
                          key(memo, Qt::Key_Return);
                          memo->Undo();
                      },
                      kCrLfWithSomeLf},
        // The new break is the document's kind; "b"'s own break goes on ending what follows.
        LineBreakEdit{"NewLineTakesTheFirstKind", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          memo->SetSelStart(4);
                          key(memo, Qt::Key_Return);
                          QTest::keyClicks(memo, "x");
                      },
                      "a\r\nb\r\nx\nc\r\nd\n"},
        LineBreakEdit{"NewLineAtALineStart", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          memo->SetSelStart(3); // before "b"
                          key(memo, Qt::Key_Return);
                      },
                      "a\r\n\r\nb\nc\r\nd\n"},
        // Joining two lines leaves the second one's break; undo and redo give back each one's.
        LineBreakEdit{"JoinedUndoneRedoneUndone", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          memo->SetSelStart(1); // after "a"
                          key(memo, Qt::Key_Delete);
                          memo->Undo();
                          memo->Redo();
                          memo->Undo();
                      },
                      kCrLfWithSomeLf},
        LineBreakEdit{"Joined", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          // Deleting the CRLF after "a" joins the lines into "ab", which keeps b's
                          // LF.
                          memo->SetSelStart(1);
                          key(memo, Qt::Key_Delete);
                      },
                      "ab\nc\r\nd\n"},
        LineBreakEdit{"LinesDeletedAndUndone", kCrThenLf,
                      [](TPlusMemo* memo) {
                          // Undoing a delete of the whole text gives back both the CR and the LF
                          // breaks.
                          memo->SelectAll();
                          key(memo, Qt::Key_Delete);
                          memo->Undo();
                      },
                      kCrThenLf},
        // A rewrite of the whole text (tag case) keeps every line's break.
        LineBreakEdit{"WholeTextRewritten", kCrThenLf,
                      [](TPlusMemo* memo) { memo->Lines.SetText(memo->Lines.Text().toUpper()); },
                      "<P>A\r</P>\n<P>B</P>\n"},
        LineBreakEdit{"WholeTextRewrittenWithALineMore", kCrLfWithSomeLf,
                      [](TPlusMemo* memo) {
                          // The text is set with only CRLF breaks and then undone and redone. The
                          // save still gives b and d their LF, and only the added line takes CRLF.
                          memo->Lines.SetText("a\r\nb\r\nnew\r\nc\r\nd\r\n");
                          memo->Undo();
                          memo->Redo();
                      },
                      "a\r\nb\nnew\r\nc\r\nd\n"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Another program writes the file the way most do: a new file renamed over the name.
void rewriteElsewhere(const QString& path, const QByteArray& bytes) {
    // Writes a new file beside the path and renames it over the name. Where a plain rename fails,
    // the old file is removed first. Either way the name ends up on a different file instead of
    // being written in place.
    const QString fresh = path + ".new";
    testsupport::writeBytes(fresh, bytes);
    ASSERT_TRUE(QFile::rename(fresh, path) || (QFile::remove(path) && QFile::rename(fresh, path)));
}

class ChangedElsewhereTest : public FileCommandsTest {};

} // namespace

// An unmodified document is reloaded without a question, keeps caret 6, and the status says it was
// reloaded. The new contents are now the known version, so the second check and the save ask
// nothing.
TEST_F(ChangedElsewhereTest, AnUnchangedDocumentIsReloadedKeepingTheCaret) {
    TPlusMemo* memo = openFile("page.html", "one\r\ntwo\r\n");
    memo->SetSelStart(6);
    rewriteElsewhere(dir.filePath("page.html"), "ONE\r\nTWO\r\nthree\r\n");
    form->CheckFilesChangedElsewhere();

    EXPECT_EQ(memo->Lines.Text(), "ONE\r\nTWO\r\nthree\r\n");
    EXPECT_EQ(memo->SelStart(), 6);
    EXPECT_FALSE(memo->Modified());
    EXPECT_TRUE(form->StatusText().contains("has been reloaded"))
        << form->StatusText().toStdString();
    EXPECT_TRUE(questions().isEmpty());

    // Read once: nothing more happens until it changes again.
    form->CheckFilesChangedElsewhere();
    form->FileSave1Click();
    EXPECT_TRUE(questions().isEmpty());
}

// For a modified document the question names the path. Yes reloads "theirs" and clears Modified,
// while No keeps "Xmine" and leaves it modified. Either way, later checks and the save ask no
// more, and the save writes whichever text was kept.
TEST_F(ChangedElsewhereTest, EditsAreLostOnlyWhenTheUserSaysSo) {
    for (const MsgButton answer : {mbNo, mbYes}) {
        TPlusMemo* memo = openFile("page.html", "mine\r\n");
        type(memo, "X");
        rewriteElsewhere(dir.filePath("page.html"), "theirs\r\n");
        ui.answers.push_back(answer);
        form->CheckFilesChangedElsewhere();
        ASSERT_EQ(questions().size(), 1);
        EXPECT_TRUE(questions()[0].contains("has been changed by another program"));
        EXPECT_TRUE(questions()[0].contains(dir.filePath("page.html")));
        EXPECT_EQ(memo->Lines.Text(), answer == mbYes ? "theirs\r\n" : "Xmine\r\n");
        EXPECT_EQ(memo->Modified(), answer == mbNo);

        // Kept knowingly: neither looking again nor saving asks any more.
        form->CheckFilesChangedElsewhere();
        form->FileSave1Click();
        EXPECT_EQ(questions().size(), 1);
        EXPECT_EQ(readBytes(dir.filePath("page.html")),
                  answer == mbYes ? "theirs\r\n" : "Xmine\r\n");
        form->RemovePage(form->ActivePage());
        ui.calls.clear();
    }
}

// Saving over a change made elsewhere asks before overwriting. Yes writes "Xmine", while No leaves
// "theirs" on disk and the document modified. A check afterwards raises no second question either
// way.
TEST_F(ChangedElsewhereTest, SaveAsksBeforeOverwritingAnotherProgramsChange) {
    for (const MsgButton answer : {mbNo, mbYes}) {
        TPlusMemo* memo = openFile("page.html", "mine\r\n");
        type(memo, "X");
        rewriteElsewhere(dir.filePath("page.html"), "theirs\r\n");
        ui.answers.push_back(answer);
        form->FileSave1Click();
        ASSERT_EQ(questions().size(), 1);
        EXPECT_TRUE(questions()[0].contains("Overwrite it")) << questions()[0].toStdString();
        EXPECT_EQ(readBytes(dir.filePath("page.html")),
                  answer == mbYes ? "Xmine\r\n" : "theirs\r\n");
        EXPECT_EQ(memo->Modified(), answer == mbNo);
        // Refused: coming back to the program does not put the same change again.
        form->CheckFilesChangedElsewhere();
        EXPECT_EQ(questions().size(), 1);
        form->RemovePage(form->ActivePage());
        ui.calls.clear();
    }
}

// A deleted file keeps its text, is marked modified with image 1, and the status reports the
// deletion without a question. Saving then recreates the file.
TEST_F(ChangedElsewhereTest, ADeletedFileKeepsItsTextMarkedUnsaved) {
    TPlusMemo* memo = openFile("page.html", "mine\r\n");
    ASSERT_TRUE(QFile::remove(dir.filePath("page.html")));
    form->CheckFilesChangedElsewhere();
    EXPECT_EQ(memo->Lines.Text(), "mine\r\n");
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(form->ActivePage()->ImageIndex(), 1);
    EXPECT_TRUE(form->StatusText().contains("was deleted")) << form->StatusText().toStdString();
    EXPECT_TRUE(questions().isEmpty());

    form->FileSave1Click(); // written anew, nothing to ask about
    EXPECT_EQ(readBytes(dir.filePath("page.html")), "mine\r\n");
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(ChangedElsewhereTest, ComingBackToTheProgramLooks) {
    TPlusMemo* memo = openFile("page.html", "one\r\n");
    rewriteElsewhere(dir.filePath("page.html"), "two\r\n");
    // Emitting the active application state, as when the user returns, makes the window check. The
    // reload is awaited for up to 5000 ms because the check need not run at once.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->Lines.Text() == "two\r\n"; }, 5000));
}

TEST_F(FileCommandsTest, SavingAHardLinkedFileWritesItInPlace) {
    TPlusMemo* memo = openFile("page.html", "old\r\n");
    const QString other = dir.filePath("other.html");
    // A second hard link to the same file: link returns 0 on success.
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("page.html")).constData(),
                     QFile::encodeName(other).constData()),
              0);
    type(memo, "new ");
    form->FileSave1Click();
    EXPECT_EQ(readBytes(other), "new old\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &info), 0);
    // The other name sees the new bytes and the link count is still 2, so the save wrote into the
    // same file rather than replacing it under the name.
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(FileCommandsTest, SavingKeepsExtendedAttributes) {
    TPlusMemo* memo = openFile("page.html", "old\r\n");
    const QByteArray name = QFile::encodeName(dir.filePath("page.html"));
    // A four-byte user attribute is set on the file; file systems without such attributes skip the
    // test.
    if (::setxattr(name.constData(), "user.kestrovan.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system takes no extended attributes";
    type(memo, "new ");
    form->FileSave1Click();
    EXPECT_EQ(readBytes(dir.filePath("page.html")), "new old\r\n");
    char value[16] = {};
    // After the save the attribute is still there with its four bytes, so the save kept the file's
    // extended attributes.
    EXPECT_EQ(::getxattr(name.constData(), "user.kestrovan.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}
