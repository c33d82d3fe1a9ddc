/*
 * Drives the main window through the MainFormTest fixture to check how documents become tabs.
 * IniMemo opens a path into a page that holds a gutter and an editor. The tests then read
 * captions, hints, status text, highlighters, toolbars and menu state back through form accessors
 * and the fixture's probe. The fixture's ui records every message and dialog in ui.calls, so an
 * empty list shows that nothing was asked. Settings are written before IniMemo because the editor
 * reads them when its page is made. The last test uses a real QtUi instead, so a real question box
 * has to be answered by a queued timer.
 */
#include "../support/TestSupport.h"
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "platform/core/QtUi.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "welcome/StartKestro.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

// Opening one file makes exactly one page: control 0 is the gutter and control 1 is the editor.
// The text arrives byte for byte with its CRLF and is not marked modified. The Edit and Insert
// menus then become enabled.
TEST_F(MainFormTest, OpeningAFileMakesAnActiveTabWithGutterAndEditor) {
    const QString path = makeFile("site/index.html", "<p>hi</p>\r\n");
    form->IniMemo(path);

    ASSERT_EQ(form->PageCount(), 1);
    TTabSheet* page = form->ActivePage();
    EXPECT_EQ(page->Caption(), "index.html");
    EXPECT_EQ(page->Hint(), path);
    // Image index 0 is the unmodified marker; the keystroke test shows it becoming 1 once the
    // editor is modified.
    EXPECT_EQ(page->ImageIndex(), 0);
    EXPECT_EQ(page->Control(0), page->Gutter());
    TPlusMemo* memo = form->ActiveMemo();
    ASSERT_TRUE(memo);
    EXPECT_EQ(page->Control(1), memo);
    EXPECT_EQ(form->GetPageMemo(page), memo);
    EXPECT_EQ(memo->Lines.Text(), "<p>hi</p>\r\n");
    EXPECT_EQ(memo->Tag(), doFile);
    EXPECT_FALSE(memo->Modified());
    EXPECT_EQ(form->StatusText(), path);
    EXPECT_EQ(Panel10()->text(), path);
    EXPECT_TRUE(Edit1()->isEnabled());
    EXPECT_TRUE(Insert1()->isEnabled());
}

// For a relative path with forward slashes, the caption is the text after the last slash and the
// hint is made absolute against the current folder. The status line keeps the path exactly as it
// was passed.
TEST_F(MainFormTest, ForwardSlashPathsNameTheTabAfterTheLastSlash) {
    makeFile("a/b/page.htm");
    // Makes the temporary folder current for this scope, so the relative path resolves inside it.
    const testsupport::CurrentFolder current(dir.path());
    form->IniMemo("a/b/page.htm");
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->ActivePage()->Caption(), "page.htm");
    EXPECT_EQ(form->ActivePage()->Hint(), dir.filePath("a/b/page.htm"));
    EXPECT_EQ(form->StatusText(), "a/b/page.htm"); // the path as given
}

// The extension is compared exactly as written. So "page.htm" gets the HTML highlighter but
// "page.HTM" gets none, while "s.php4" still counts as PHP.
TEST_F(MainFormTest, HighlighterFollowsTheCaptionsExtensionCaseSensitively) {
    const struct {
        const char* name;
        int kind; // 0 none, 1 html, 2 php
    } cases[] = {{"page.htm", 1},  {"page.HTM", 0},  {"a.xhtml", 1}, {"a.xul", 1},
                 {"a.inc", 1},     {"s.php", 2},     {"s.php4", 2},  {"script.phtml", 0},
                 {"style.css", 0}, {"notes.txt", 0}, {"noext", 0}};
    for (const auto& c : cases) {
        form->IniMemo(makeFile(QString::fromLatin1(c.name)));
        // Kind 1 maps to the shared HTML highlighter and kind 2 to the shared PHP one, both taken
        // from the probe. The check compares object identity, not an equal copy.
        THighlighter* expected =
            c.kind == 1   ? static_cast<THighlighter*>(probe().HtmlHighlighter1())
            : c.kind == 2 ? static_cast<THighlighter*>(probe().PhpHighlighter1())
                          : nullptr;
        EXPECT_EQ(form->ActiveMemo()->Highlighter(), expected) << c.name;
    }
}

// Neither a missing file nor a folder makes a page or records any dialog. The Edit menu stays
// disabled because there is still no document.
TEST_F(MainFormTest, MissingPathOpensNothingAndSaysNothing) {
    form->IniMemo(dir.filePath("absent.html"));
    form->IniMemo(dir.path()); // a folder
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_FALSE(Edit1()->isEnabled());
}

// For a file that exists but cannot be read, IniMemo returns null, no page stays, and exactly one
// message box names the path.
TEST_F(MainFormTest, UnreadableFileIsReportedAndLeavesNoTab) {
    // /proc/self/mem is a file that exists but fails to read, even for root.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(path))
        GTEST_SKIP() << "no /proc here";
    EXPECT_EQ(form->IniMemo(path), nullptr);
    EXPECT_EQ(form->PageCount(), 0);
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_TRUE(ui.calls[0].text.contains(path));
    EXPECT_EQ(ui.calls[0].title, "KestroVan Message");
}

// The window must be shown for the key click to reach the editor; one typed letter sets Modified
// and turns the tab image from 0 to 1.
TEST_F(MainFormTest, ModifiedMarkerFollowsTheFirstKeystroke) {
    form->IniMemo(makeFile("page.html"));
    form->show();
    TPlusMemo* memo = form->ActiveMemo();
    EXPECT_EQ(form->ActivePage()->ImageIndex(), 0);
    QTest::keyClick(memo, Qt::Key_X);
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(form->ActivePage()->ImageIndex(), 1);
}

// With three tabs and the third active (index 2), SwitchWindow wraps to index 0, and that
// document's path reaches the status line. Tab1Click then steps on to index 1.
TEST_F(MainFormTest, SwitchWindowWrapsFromTheLastTabToTheFirst) {
    const QString first = makeFile("one.html");
    form->IniMemo(first);
    form->IniMemo(makeFile("two.html"));
    form->IniMemo(makeFile("three.html"));
    ASSERT_EQ(PageControl1()->currentIndex(), 2);

    entryNamed("SwitchWindow")->trigger();
    EXPECT_EQ(PageControl1()->currentIndex(), 0);
    EXPECT_EQ(form->StatusText(), first);
    form->Tab1Click();
    EXPECT_EQ(PageControl1()->currentIndex(), 1);
    EXPECT_EQ(entryNamed("SwitchWindow")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Tab));
}

// The status is set to "unchanged" after both opens. So the first file's path seen afterwards can
// only come from the user's change to the first tab.
TEST_F(MainFormTest, OpeningActivatesATabWithoutATabChange) {
    const QString first = makeFile("one.html");
    form->IniMemo(first);
    form->IniMemo(makeFile("two.txt"));
    form->SetStatusText("unchanged");
    PageControl1()->setCurrentIndex(0); // the user picks the first tab
    EXPECT_EQ(form->StatusText(), first);
}

// Which toolbar shows follows how the document was opened. A .txt file opened by path shows Panel2
// and checks ViewHTMLToolbar1. A template opened under a .txt caption shows ControlBar1 and checks
// ViewTextToolbar1.
TEST_F(MainFormTest, NewPlainTextDocumentShowsTheTextToolbar) {
    form->show();
    form->IniMemo(makeFile("notes.txt"));
    EXPECT_TRUE(Panel2()->isVisible());
    EXPECT_FALSE(ControlBar1()->isVisible());
    EXPECT_TRUE(entryNamed("ViewHTMLToolbar1")->isChecked());

    // OpenDocument loads the template's text but names the tab by the caption given. Its path is
    // that caption joined to the current folder, not the template's path.
    ASSERT_TRUE(form->OpenDocument(makeFile("Templates/temp.txt"), "Untitled-2.txt"));
    EXPECT_EQ(form->ActiveCaption(), "Untitled-2.txt");
    EXPECT_EQ(form->ActivePath(), QDir::currentPath() + "/Untitled-2.txt");
    EXPECT_TRUE(ControlBar1()->isVisible());
    EXPECT_FALSE(Panel2()->isVisible());
    EXPECT_TRUE(entryNamed("ViewTextToolbar1")->isChecked());
    // A later IniMemo captions its tab from its own file name, so the untitled caption does not
    // carry over.
    ASSERT_TRUE(form->IniMemo(makeFile("next.html"))); // named after its own file again
    EXPECT_EQ(form->ActiveCaption(), "next.html");
}

// Options written before opening are read when the page is created. The indent of 3 becomes the
// tab stops, the four false switches turn off wrap, line numbers, bold and italic, and size 14
// becomes the point size.
TEST_F(MainFormTest, EditorIsSetUpFromTheSettings) {
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteInteger("Options", "IndentSpacing", 3));
    EXPECT_TRUE(ini.WriteBool("Options", "iWordWrap", false));
    EXPECT_TRUE(ini.WriteBool("Options", "iLineNumbers", false));
    EXPECT_TRUE(ini.WriteBool("Options", "iBoldFont", false));
    EXPECT_TRUE(ini.WriteBool("Options", "iItalFont", false));
    EXPECT_TRUE(ini.WriteInteger("Options", "iFontSize", 14));
    TTabSheet* page = form->IniMemo(makeFile("a.html"));
    TPlusMemo* memo = form->ActiveMemo();
    EXPECT_EQ(page->Memo(), memo);
    EXPECT_EQ(memo->TabStops(), 3);
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_FALSE(page->Gutter()->LineNumbers());
    EXPECT_FALSE(memo->font().bold());
    EXPECT_FALSE(memo->font().italic());
    EXPECT_EQ(memo->font().pointSize(), 14);
    // Masking to the three flags keeps other options out of the comparison; all three must be set.
    EXPECT_EQ(memo->Options() & (pmoAutoIndent | pmoAutoLineBreak | pmoNoDefaultPopup),
              pmoAutoIndent | pmoAutoLineBreak | pmoNoDefaultPopup);
}

// CheckCaption compares the full path case-sensitively: "Page.html" matches, but "page.html" in
// the same folder does not.
TEST_F(MainFormTest, CheckCaptionComparesPathsExactly) {
    const QString path = makeFile("Page.html");
    form->IniMemo(path);
    EXPECT_TRUE(form->CheckCaption(path));
    EXPECT_FALSE(form->CheckCaption(dir.filePath("page.html")));
}

// The HTML highlighter is shared by every HTML page, so the colour read while opening the second
// page also restyles the first editor. "clred" parses by name to clRed. "0x00FF0000" is read as
// 0x00BBGGRR, so its FF byte is blue and it gives clBlue.
TEST_F(MainFormTest, SharedHighlighterColourChangeReachesOpenEditors) {
    TIniFile ini = settings();
    EXPECT_TRUE(ini.WriteString("Options", "iKeywordColor", "clred"));
    form->IniMemo(makeFile("a.html"));
    TPlusMemo* first = form->ActiveMemo();
    EXPECT_EQ(probe().HtmlHighlighter1()->HtmlKeyword.Foreground(), clRed);

    EXPECT_TRUE(ini.WriteString("Options", "iKeywordColor", "0x00FF0000"));
    form->IniMemo(makeFile("b.html"));
    EXPECT_EQ(probe().HtmlHighlighter1()->HtmlKeyword.Foreground(), clBlue);
    // Scintilla colours are 0x00BBGGRR as well.
    const long keywordStyle = 2;
    // Asks the first editor's Scintilla for the style's foreground directly, so the check sees the
    // colour it draws with, not only the highlighter's setting.
    EXPECT_EQ(first->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, keywordStyle), clBlue);
}

// A colour string that cannot be parsed leaves the comment colour as it was before the page was
// opened.
TEST_F(MainFormTest, UnreadableColourKeepsTheHighlightersColour) {
    EXPECT_TRUE(settings().WriteString("Options", "iCommentColor", "not a colour"));
    const TColor before = probe().HtmlHighlighter1()->HtmlComment.Foreground();
    form->IniMemo(makeFile("a.html"));
    EXPECT_EQ(probe().HtmlHighlighter1()->HtmlComment.Foreground(), before);
}

// Opening a PHP file leaves the shared PHP highlighter with bold functions and variables but
// non-bold strings.
TEST_F(MainFormTest, PhpDocumentsGetBoldFunctionsWhenBoldTagIsOn) {
    form->IniMemo(makeFile("a.php"));
    EXPECT_TRUE(probe().PhpHighlighter1()->PhpFunctions.Style() & fsBold);
    EXPECT_TRUE(probe().PhpHighlighter1()->PhpVariables.Style() & fsBold);
    EXPECT_FALSE(probe().PhpHighlighter1()->PhpStrings.Style() & fsBold);
}

// On this first start the script rejects the start dialog, and exactly two calls are recorded. The
// first is the missing-help message naming kestrovan.chm beside the executable path in the
// temporary folder. The second is the start dialog, identified by its object name.
TEST_F(MainFormTest, FirstStartShowsTheDefaultPlacementCaptionAndStartDialog) {
    // Queues a handler for the next modal dialog; returning Rejected dismisses the start dialog
    // without choosing anything.
    ui.dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
    form->FormShow({"kestrovan"});
    ASSERT_EQ(ui.calls.size(), 2);
    EXPECT_EQ(ui.calls[0].kind, "ShowMessage"); // no help file beside this executable
    EXPECT_EQ(ui.calls[0].text, "Help file not found\n" + dir.filePath("kestrovan.chm"));
    EXPECT_EQ(ui.calls[1].kind, "ExecDialog");
    EXPECT_EQ(ui.calls[1].title, probe().StartKestro()->objectName());
    EXPECT_EQ(form->windowTitle(), "Default Caption");
    // With no saved placement, the window sits at (100, 100), is not maximized and is titled
    // "Default Caption".
    EXPECT_EQ(form->pos(), QPoint(100, 100));
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(Edit1()->isEnabled());
    EXPECT_FALSE(Insert1()->isEnabled());
    EXPECT_FALSE(HistoryMenuItem()->menuAction()->isVisible());
}

// Only the first argument after the program name is opened; the third entry makes no page.
TEST_F(MainFormTest, CommandLineArgumentOneIsOpenedAtStart) {
    const QString path = makeFile("start.html");
    form->FormShow({"kestrovan", path, makeFile("ignored.html")});
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->ActivePath(), path);
}

TEST_F(MainFormTest, DroppedFilesOpenInOrderAndFoldersAreIgnored) {
    QList<QUrl> urls;
    for (const char* name : {"b.html", "a.txt"})
        urls << QUrl::fromLocalFile(makeFile(QString::fromLatin1(name)));
    // The folder inserted at index 1 is skipped, and the three files open in drop order, so the
    // captions run b, a, c.
    urls.insert(1, QUrl::fromLocalFile(dir.path()));
    urls << QUrl::fromLocalFile(makeFile("c.php"));
    form->OpenDroppedFiles(urls);
    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(0)->Caption(), "b.html");
    EXPECT_EQ(form->Page(1)->Caption(), "a.txt");
    EXPECT_EQ(form->Page(2)->Caption(), "c.php");

    // Dropped on an editor, files are left to the window rather than inserted as text.
    TPlusMemo* memo = form->ActiveMemo();
    const QString before = memo->Lines.Text();
    QMimeData data;
    data.setUrls(urls);
    // Because the window refuses drops here, a drag enter sent to the editor is judged by the
    // editor alone. The editor rejects the URL drag, and its text stays unchanged.
    form->setAcceptDrops(false); // so that only the editor could take it
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(memo->Lines.Text(), before);
}

// Where no window manager hands the keyboard back, a closed question left the window inactive,
// so Alt+F4 and every other shortcut did nothing until a click. With the desktop's own questions
// (not the scripted ones), closing a modified tab answered Yes leaves the window active.
TEST(DesktopQuestions, ClosingAModifiedTabGivesTheKeyboardBackToTheWindow) {
    QTemporaryDir dir;
    // QtUi shows the desktop's real message boxes instead of recording scripted answers.
    QtUi desktop;
    TMainForm window(desktop, dir.filePath("kestrovan"));
    const QString path = dir.filePath("page.html");
    testsupport::writeBytes(path, "<p>x</p>\r\n");
    window.IniMemo(path);
    window.show();
    // The window must be active before the shortcut so the key goes to the focus widget inside it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Inserting "a" at the start modifies the document, so closing it must ask a question.
    window.ActiveMemo()->SetSelText("a");

    // The zero-delay timer runs inside the question's own modal loop, which blocks the key click,
    // and presses Yes on the active message box.
    QTimer::singleShot(0, &window, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    // Ctrl+F4 closes the tab; Yes saves it first, so the file gains the leading "a".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(window.PageCount(), 0);
    EXPECT_EQ(testsupport::readBytes(path), "a<p>x</p>\r\n");
    // Waits up to 2000 ms for the window to become the active window again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000));
}
