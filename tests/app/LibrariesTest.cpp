/*
 * Drives the main window through its library pane and its colour, image and font inserts, and
 * checks the text each one leaves in the editor. LibrariesTest writes small library files into the
 * temporary folder before showing the window, so the combos and lists fill from them. open() then
 * loads a document whose file name decides which inserts are allowed. Entries run either by real
 * mouse and key events or by calling the window's double-click handlers directly. Dialogs answer
 * from the scripted queues in ui (colors, pictures, answers), and the tests read back the calls ui
 * records.
 */
#include "MainFormFixture.h"

#include "insertdialogs/FontStyleDialog.h"
#include "libraries/LibraryPage.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// The exact warning the HTML list gives when no HTML or PHP document is open; the PHP and CSS
// warnings are checked only by their opening words.
const char* const kNoHtmlDocument = "Inserting HTML tags requires an open HTML or PHP file! (.htm "
                                    "or .html .php .php3 .php4 .phtml).";

// start() writes the library files and then shows the window; tests that never use the library
// pane leave it out.
class LibrariesTest : public MainFormTest {
protected:
    // Starts the window as the program does, with small library files beside it.
    void start() {
        // Each section is a bracketed name that becomes the list entry, an ST= line put before the
        // caret or selection and an ET= line put after it; an entry without ET, like br, inserts
        // only its start text.
        makeFile("Libraries/html32.kvn", "[b - bold]\r\nST=<b>\r\nET=</b>\r\n"
                                         "[br - line break]\r\nST=<br>\r\n");
        // The second HTML library, loaded when the HTML combo's second item is chosen.
        makeFile("Libraries/html41.kvn", "[span]\r\nST=<span>\r\nET=</span>\r\n");
        makeFile("Libraries/php4.phpfuncAG.kvn", "[abs]\r\nST=abs($num\r\nET=);\r\n");
        // Holds no bracketed section, so the list it loads stays empty.
        makeFile("Libraries/php4.phpfuncHL.kvn", "; no entries here\r\nST=x\r\n");
        // The tabs stay in the entry's name; the CSS insert uses only ST, so this ET never reaches
        // the document.
        makeFile("Libraries/css.kvn", "[color\t<color>\tinitial]\r\nST=color: ;\r\nET=ignored\r\n");
        // Written to the settings before FormShow, so the window reads it as it starts.
        EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
        form->FormShow({"kestrovan"});
        // Key clicks go to the focus widget, which needs the window to be active; the assertion
        // waits until the window system has made it so.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The name matters: HTML and PHP inserts need a document with one of the HTML or PHP
    // extensions, and the default .html allows them.
    TPlusMemo* open(const QByteArray& text, const QString& name = "index.html") {
        form->IniMemo(makeFile(name, text));
        return form->ActiveMemo();
    }
    // Double-clicks the list's entry as the user does.
    void doubleClick(QListWidget* list, int row) {
        // Uses the item's rectangle centre in viewport coordinates, so the double-click lands on
        // that row.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Every warning the window showed through the scripted UI, in the order shown.
    QList<ScriptedUi::Call> messages() const { return ui.callsOf("MessageBox"); }
};

// The HTML combo lists two libraries and the PHP combo eight, though only some of their files
// exist; the pane starts hidden.
TEST_F(LibrariesTest, StartFillsTheCombosAndListsAndCtrlLShowsTheHtmlPage) {
    start();
    EXPECT_FALSE(Panel5()->isVisible());
    EXPECT_EQ(LibraryHTML()->Combo->count(), 2);
    EXPECT_EQ(LibraryHTML()->Combo->currentText(), "HTML 3.2");
    EXPECT_EQ(LibraryPHP()->Combo->count(), 8);
    EXPECT_EQ(LibraryPHP()->Combo->currentText(), "PHP 4 Functions A-G");
    EXPECT_EQ(LibraryHTML()->Entries(), (QStringList{"b - bold", "br - line break"}));
    EXPECT_EQ(LibraryPHP()->Entries(), QStringList{"abs"});
    EXPECT_EQ(LibraryCSS()->Entries(), QStringList{"color\t<color>\tinitial"});
    EXPECT_EQ(PageControl2()->tabText(1), "PHP");
    EXPECT_EQ(PageControl2()->tabText(2), "CSS");

    TPlusMemo* memo = open("text");
    ASSERT_EQ(QApplication::focusWidget(), memo);
    QAction* libraries = entryNamed("ViewLibraryWindow1");
    // Ctrl+L twice: the second press leaves the pane shown rather than hiding it, and each press
    // moves focus to the HTML filter.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(Panel5()->isVisible()) << "pressed " << press + 1 << " times";
        EXPECT_EQ(PageControl2()->currentWidget(), TabSheetHTML());
        EXPECT_TRUE(libraries->isChecked());
        EXPECT_FALSE(entryNamed("ViewDirectoryWindow1")->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), LibraryHTML()->Filter);
    }
    // The shortcut is taken by the window's entry, so no L was typed into the editor.
    EXPECT_EQ(memo->Lines.Text(), "text") << "the editor did not take the key";
    // The pane's close button also unchecks the menu entry, which keeps the two in step.
    form->findChild<QToolButton*>("BntCloseUtilities")->click();
    EXPECT_FALSE(Panel5()->isVisible());
    EXPECT_FALSE(libraries->isChecked());

    // The PHP library entry shows the pane on its PHP page; the HTML entry switches back.
    entryNamed("ssInsertPHPLibrary")->trigger();
    EXPECT_TRUE(Panel5()->isVisible());
    EXPECT_EQ(PageControl2()->currentWidget(), LibraryPHP());
    entryNamed("HTMLLibrary1")->trigger();
    EXPECT_EQ(PageControl2()->currentWidget(), TabSheetHTML());
}

// With no document open, each list's double-click warns instead of inserting, so three lists give
// three warnings, each a one-button warning box.
TEST_F(LibrariesTest, WithoutADocumentEachListSaysWhatItNeeds) {
    start();
    entryNamed("ViewLibraryWindow1")->trigger();
    doubleClick(LibraryHTML()->List, 0);
    PageControl2()->setCurrentWidget(LibraryPHP());
    doubleClick(LibraryPHP()->List, 0);
    PageControl2()->setCurrentWidget(LibraryCSS());
    doubleClick(LibraryCSS()->List, 0);
    const QList<ScriptedUi::Call> told = messages();
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[0].text, kNoHtmlDocument);
    EXPECT_TRUE(told[1].text.startsWith("Inserting PHP functions requires"));
    EXPECT_TRUE(told[2].text.startsWith("Inserting CSS properties requires"));
    for (const ScriptedUi::Call& call : told) {
        EXPECT_EQ(call.title, "KestroVan Message");
        EXPECT_EQ(call.icon, MsgIcon::Warning);
        EXPECT_EQ(call.buttons, mbOK);
    }
}

// Caret at 3 in "one word": "<B></B>" goes in after "one", and the caret lands at 3 + 3 = 6,
// between the two tags; upper case is the default spelling.
TEST_F(LibrariesTest, HtmlEntryPairsWithTheCaretBetweenOrWrapsTheSelection) {
    start();
    TPlusMemo* memo = open("one word");
    memo->SetSelStart(3);
    entryNamed("ViewLibraryWindow1")->trigger();
    doubleClick(LibraryHTML()->List, 0);
    EXPECT_EQ(memo->Lines.Text(), "one<B></B> word");
    EXPECT_EQ(memo->SelStart(), 6);
    EXPECT_EQ(QApplication::focusWidget(), memo);

    // Positions 11 to 15 now hold "word"; wrapping it also turns the selected text to upper case.
    memo->SetSelStart(11);
    memo->SetSelLength(4);
    LibraryHTML()->List->setFocus();
    doubleClick(LibraryHTML()->List, 0);
    EXPECT_EQ(memo->Lines.Text(), "one<B></B> <B>WORD</B>");
    EXPECT_EQ(QApplication::focusWidget(), LibraryHTML()->List) << "upper case keeps it";

    // With upper case off, the tags keep the library's own spelling and focus goes back to the
    // editor.
    EXPECT_TRUE(settings().WriteBool("Options", "iUpperCase", false));
    memo->SetSelStart(0);
    memo->SetSelLength(3);
    doubleClick(LibraryHTML()->List, 0);
    EXPECT_EQ(memo->Lines.Text().left(10), "<b>one</b>");
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

// The PHP entry replaces the selected "x" with ST, a CRLF and ET, so the result is two lines.
TEST_F(LibrariesTest, PhpEntryIsTwoLinesAndCssEntryItsStartTextInPlaceOfTheSelection) {
    start();
    TPlusMemo* memo = open("x");
    memo->SetSelStart(0);
    memo->SetSelLength(1);
    LibraryPHP()->List->setCurrentRow(0);
    form->ListBoxLibPHPDblClick();
    EXPECT_EQ(memo->Lines.Text(), "abs($num\r\n);");
    EXPECT_EQ(QApplication::focusWidget(), memo);

    // Selecting "abs" (0 to 3) and inserting the CSS entry puts ST alone in its place, leaving
    // "color: ;" followed by the untouched "($num\r\n);".
    memo->SetSelStart(0);
    memo->SetSelLength(3);
    LibraryCSS()->List->setCurrentRow(0);
    form->ListBoxCSSDblClick();
    EXPECT_EQ(memo->Lines.Text(), "color: ;($num\r\n);");
}

// Only choosing a combo item loads a library. Typed text leaves the list as it was, and a
// double-click then inserts nothing because the typed name is no library.
TEST_F(LibrariesTest, ComboChoiceReloadsButTypedTextLeavesTheList) {
    start();
    TPlusMemo* memo = open("");
    QComboBox* combo = LibraryHTML()->Combo;
    combo->setCurrentIndex(1);
    EXPECT_EQ(LibraryHTML()->Entries(), QStringList{"span"});
    combo->setEditText("HTML 9");
    EXPECT_EQ(LibraryHTML()->Entries(), QStringList{"span"});
    LibraryHTML()->List->setCurrentRow(0);
    form->ListBoxLibHTMLDblClick();
    EXPECT_EQ(memo->Lines.Text(), "") << "no library is chosen";

    LibraryPHP()->Combo->setCurrentIndex(1); // a file without sections
    EXPECT_TRUE(LibraryPHP()->Entries().isEmpty());
    form->ListBoxLibPHPDblClick();
    LibraryPHP()->Combo->setCurrentIndex(6); // no such file beside the program
    EXPECT_TRUE(LibraryPHP()->Entries().isEmpty());
    EXPECT_EQ(memo->Lines.Text(), "");
    // Empty or missing library files produce no warning.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LibrariesTest, EntryIsReadAfreshAtEachDoubleClick) {
    start();
    TPlusMemo* memo = open("");
    probe().makeLibraryPages(); // the lists load when the pane is first needed
    // Rewriting the file after the list has loaded leaves the list as it was, yet the double-click
    // reads the new ST and ET.
    makeFile("Libraries/html32.kvn", "[b - bold]\r\nST=<strong>\r\nET=</strong>\r\n");
    EXPECT_EQ(LibraryHTML()->Entries().size(), 2) << "the list shows the last load";
    LibraryHTML()->List->setCurrentRow(0);
    form->ListBoxLibHTMLDblClick();
    EXPECT_EQ(memo->Lines.Text(), "<STRONG></STRONG>");
}

TEST_F(LibrariesTest, FilterShowsMatchingEntriesAndEnterInsertsTheFirst) {
    start();
    TPlusMemo* memo = open("");
    entryNamed("ViewLibraryWindow1")->trigger();
    TLibraryPage* page = LibraryHTML();
    // The filter ignores case: "BREAK" hides "b - bold" and keeps "br - line break".
    QTest::keyClicks(page->Filter, "BREAK");
    EXPECT_TRUE(page->List->item(0)->isHidden());
    EXPECT_FALSE(page->List->item(1)->isHidden());
    // Return in the filter hands focus to the list; Return there inserts the first visible entry,
    // which has no end text.
    QTest::keyClick(page->Filter, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), page->List);
    QTest::keyClick(page->List, Qt::Key_Return);
    EXPECT_EQ(memo->Lines.Text(), "<BR>");
    // Escape clears the filter and shows every entry again.
    QTest::keyClick(page->Filter, Qt::Key_Escape);
    EXPECT_FALSE(page->List->item(0)->isHidden());
}

TEST_F(LibrariesTest, ColourIsWrittenAsHtmlTextAndTheDialogReopensWithIt) {
    TPlusMemo* memo = open("a");
    memo->SetSelStart(1);
    // 0xFF0000 is written as #0000FF because the value's low byte comes out first; likewise
    // 0x0C0B0A below becomes #0A0B0C.
    ui.colors.push_back(TColor(0xFF0000)); // pure blue
    entryNamed("InsertColor")->trigger();
    ui.colors.push_back(TColor(0x0C0B0A));
    entryNamed("TBColor")->trigger();
    // A cancelled pick inserts nothing, so only two colours reach the text.
    ui.colors.push_back(std::nullopt);
    entryNamed("InsertColor")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "a#0000FF#0A0B0C");
    // Each dialog opens with the last colour picked; the first one starts from 0x0000FF.
    const QList<ScriptedUi::Call> asked = ui.callsOf("PickColor");
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].text, QString::number(0x0000FF)) << "red the first time";
    EXPECT_EQ(asked[1].text, QString::number(0xFF0000));
    EXPECT_EQ(asked[2].text, QString::number(0x0C0B0A));
}

TEST_F(LibrariesTest, ImageHasThePicturesSizeAndARouteFromTheDocument) {
    TPlusMemo* memo = open("");
    // A real 120 by 40 image, so the tag's width and height come from the picture itself.
    ASSERT_TRUE(QImage(120, 40, QImage::Format_RGB32).save(makeFile("img/logo.png", "")));
    ui.pictures.push_back(dir.filePath("img/logo.png"));
    // The document lies in the temporary folder, so the picture's path is written relative to it.
    entryNamed("PopImageDefault")->trigger();
    EXPECT_EQ(memo->Lines.Text(),
              "<img src=\"img/logo.png\" width=\"120\" height=\"40\" border=\"0\" alt=\"\">");
    memo->Lines.SetText("");
    ui.pictures.push_back(dir.filePath("img/logo.png"));
    entryNamed("InsertImageBackground")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "background=\"img/logo.png\"");

    memo->Lines.SetText("");
    // With the doTemplate tag, the full path is written instead of the relative one.
    memo->SetTag(doTemplate);
    ui.pictures.push_back(dir.filePath("img/logo.png"));
    entryNamed("InsertImageDefault")->trigger();
    EXPECT_TRUE(memo->Lines.Text().startsWith("<img src=\"" + dir.filePath("img/logo.png") + "\""));

    memo->Lines.SetText("");
    // A file that is not an image gets a warning naming it, answered by the queued OK; the
    // cancelled pick that follows (an empty path) does nothing and asks nothing.
    ui.pictures.push_back(makeFile("broken.png", "not a picture"));
    ui.answers.push_back(mbOK);
    entryNamed("PopImageBackground")->trigger();
    ui.pictures.push_back(QString()); // cancelled
    entryNamed("InsertImageDefault")->trigger();
    // A FIFO picked as the picture is refused at once, never waited on.
    const QString fifo = dir.filePath("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ui.pictures.push_back(fifo);
    ui.answers.push_back(mbOK);
    entryNamed("InsertImageDefault")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "");
    // Only the broken file and the FIFO warned, and nothing was inserted.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].text.contains("broken.png"));
    EXPECT_TRUE(messages()[1].text.contains("is not a regular file"))
        << messages()[1].text.toStdString();
}

TEST_F(LibrariesTest, FontsPaletteFillsItsListsAndInsertsAPick) {
    form->show();
    // Without a document, the toolbar button leaves the palette hidden.
    entryNamed("ToolButton64")->trigger();
    TFontStyleDialog* palette = probe().FontStyleDialog();
    EXPECT_FALSE(palette->isVisible()) << "no document, no palette";
    TPlusMemo* memo = open("Hello");
    entryNamed("sInsertFontSets1")->trigger();
    ASSERT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->windowTitle(), "Fonts");
    EXPECT_EQ(palette->ComBoFont->count(), 3);
    EXPECT_EQ(palette->ComBoFont->currentText(), "Font Family");
    // The font list is filled from the scripted UI's fonts.
    EXPECT_EQ(palette->ListBoxFonts->count(), ui.fonts.size());

    memo->SelectAll();
    EXPECT_TRUE(settings().WriteBool("Options", "iUpperCase", false));
    // SpeedButton2 wraps the selection in a font tag whose attributes are empty.
    palette->SpeedButton2->click();
    EXPECT_EQ(memo->Lines.Text(), "<font face=\"\" size=\"\" color=\"\">Hello</font>");
    memo->Lines.SetText("<p>");
    // Inside "<p>" at 2, SpeedButton1 adds a style attribute and leaves the caret 20 characters
    // on, after ' style="font-family:' (1 + 5 + 1 + 1 + 12), which is where the next pick goes.
    memo->SetSelStart(2);
    palette->SpeedButton1->click();
    EXPECT_EQ(memo->Lines.Text(), "<p style=\"font-family:;font-size:;color:;\">");
    EXPECT_EQ(memo->SelStart(), 2 + 20);

    // The third group lists 15 sizes with 100% current; a single click on an item inserts it at
    // the caret and closes the palette.
    palette->ComBoFont->setCurrentIndex(2);
    ASSERT_EQ(palette->ListBoxFonts->count(), 15);
    EXPECT_EQ(palette->ListBoxFonts->currentItem()->text(), "100%");
    QListWidgetItem* item = palette->ListBoxFonts->item(6);
    ASSERT_EQ(item->text(), "120%");
    QTest::mouseClick(palette->ListBoxFonts->viewport(), Qt::LeftButton, {},
                      palette->ListBoxFonts->visualItemRect(item).center());
    EXPECT_EQ(memo->Lines.Text(), "<p style=\"font-family:120%;font-size:;color:;\">");
    // The palette hides only after the click is handled, so the check waits for it.
    QTRY_VERIFY(!palette->isVisible());
    EXPECT_EQ(palette->ComBoFont->count(), 0) << "closing empties the palette";
    EXPECT_EQ(palette->ListBoxFonts->count(), 0);

    // Reopening resets the combo to its first group; SpeedButton3 closes the palette and empties
    // it.
    entryNamed("ToolButton64")->trigger();
    EXPECT_EQ(palette->ComBoFont->currentText(), "Font Family") << "each showing starts afresh";
    palette->SpeedButton3->click();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(palette->ComBoFont->count(), 0);
}

} // namespace
