/*
 * Drives the page-properties and style-sheet wizards through the main form, with each modal
 * answer, colour pick, picture pick and save path queued in the fixture's ui before the action
 * runs. PagePropertiesTest opens a document from text and queues a callback that fills the
 * TPagePropDialog and returns the dialog's result. It then fires the InsertPageProperties entry,
 * so the callback has to be queued before the trigger. StyleWizardTest takes the style-sheet
 * dialog from the probe in SetUp and shows it after each document is opened. Results are checked
 * on the memo text, caret, code page, undo stack and the calls ui records.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "wizards/PagePropDialog.h"
#include "wizards/StyleSheetDialog.h"
#include "wizards/WizardControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class PagePropertiesTest : public MainFormTest {
protected:
    // Writes the text to a file under the test folder, opens it through IniMemo and returns the
    // memo that became active.
    TPlusMemo* open(const QByteArray& text, const QString& name = "page.html") {
        form->IniMemo(makeFile(name, text));
        return form->ActiveMemo();
    }
    // `fill` works the dialog as the user would when it is shown.
    void answer(std::function<void(TPagePropDialog&)> fill) {
        // The callback stands in for the modal loop and returns the dialog's own result. A button
        // clicked inside fill therefore decides what the caller sees, and if fill clicks nothing,
        // the result the dialog already holds is returned.
        ui.dialogs.push_back([fill](QDialog& dialog) {
            fill(static_cast<TPagePropDialog&>(dialog));
            return int(dialog.result());
        });
    }
    // The answer is queued before the trigger because the dialog the action opens takes its
    // behaviour from that queue.
    void run(std::function<void(TPagePropDialog&)> fill) {
        answer(std::move(fill));
        entryNamed("InsertPageProperties")->trigger();
    }
};

} // namespace

// Attributes come from the first BODY tag whatever their case or quoting. The panel shows the
// TColor form of the hex text: 0x000080FF holds FF in the low byte, then 80, then 00, which
// matches #FF8000. Clearing a field drops its attribute, a new margin is appended at the end of
// the tag, and untouched attributes keep their quotes.
TEST_F(PagePropertiesTest, ShowsTheFirstBodyTagAndWritesItBackAsOneUndoStep) {
    const QByteArray page =
        "<html>\r\n<BODY BGCOLOR=\"#FF8000\" text='#000080' onload=\"go()\">\r\n"
        "<p>x</p>\r\n</BODY>";
    TPlusMemo* memo = open(page);
    run([](TPagePropDialog& d) {
        EXPECT_EQ(d.EditBgColor->text(), "#FF8000");
        EXPECT_EQ(d.EditTextColor->text(), "#000080");
        EXPECT_EQ(d.PnlBgColor->Color(), TColor(0x000080FF));
        EXPECT_EQ(d.PnlLinks->Color(), clBtnFace);
        EXPECT_EQ(d.CBDocEncode->count(), 18);
        EXPECT_EQ(d.CBDocEncode->currentText(), "DEFAULT_CHARSET");
        EXPECT_EQ(d.focusWidget(), d.EditBgImage) << "typing goes into the first field";
        d.EditTopMarg->setText("0");
        d.EditBgColor->clear();
        d.BtnInsert->click();
    });
    EXPECT_EQ(memo->Lines.Text(), "<html>\r\n<BODY text='#000080' onload=\"go()\" topmargin=\"0\">"
                                  "\r\n<p>x</p>\r\n</BODY>");
    // A single Undo restores the original text, so the whole rewrite must be recorded as one edit.
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), QString::fromLatin1(page));
    // The dialog lives on in the form after closing, so its fields can be read back through probe.
    EXPECT_TRUE(probe().PagePropDialog()->EditTextColor->text().isEmpty())
        << "fields clear on close";
    // One ExecDialog call shows that the queued answer was used exactly once.
    EXPECT_EQ(ui.callsOf("ExecDialog").size(), 1);
}

// Without a body tag the entered colour has nowhere to go. The text stays the same and Modified
// stays false, so not even an empty edit is recorded.
TEST_F(PagePropertiesTest, PageWithoutBodyIsLeftAlone) {
    TPlusMemo* memo = open("<p>no body</p>");
    run([](TPagePropDialog& d) {
        EXPECT_TRUE(d.EditBgColor->text().isEmpty());
        d.EditBgColor->setText("#FFFFFF");
        d.BtnInsert->click();
    });
    EXPECT_EQ(memo->Lines.Text(), "<p>no body</p>");
    EXPECT_FALSE(memo->Modified());
}

// With no active memo the action returns before it shows any dialog.
TEST_F(PagePropertiesTest, NothingHappensWithoutADocument) {
    entryNamed("InsertPageProperties")->trigger();
    EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty());
}

// Button1 resets the fields, and the panels go back to the button face colour. BtnClose then
// closes without writing, so the tag keeps its bgcolor.
TEST_F(PagePropertiesTest, CloseWritesNothingAndResetEmptiesTheFields) {
    TPlusMemo* memo = open("<body bgcolor=\"#FFFFFF\">");
    run([](TPagePropDialog& d) {
        d.Button1->click();
        EXPECT_TRUE(d.EditBgColor->text().isEmpty());
        EXPECT_EQ(d.PnlBgColor->Color(), clBtnFace);
        d.BtnClose->click();
    });
    EXPECT_EQ(memo->Lines.Text(), "<body bgcolor=\"#FFFFFF\">");
}

TEST_F(PagePropertiesTest, ColourAndPictureButtons) {
    const QString path = makeFile("site/page.html", "<body>");
    form->IniMemo(path);
    ui.colors.push_back(TColor(0x000080FF));
    ui.colors.push_back(std::nullopt);
    ui.pictures.push_back(dir.filePath("site/img/sky.png"));
    run([](TPagePropDialog& d) {
        d.PnlLinks->click();
        EXPECT_EQ(d.EditLinks->text(), "#FF8000");
        d.PnlLinks->click(); // cancelled
        EXPECT_EQ(d.EditLinks->text(), "#FF8000");
        EXPECT_EQ(d.PnlLinks->Color(), TColor(0x000080FF));
        d.BtnBgImage->click();
        EXPECT_EQ(d.EditBgImage->text(), "img/sky.png");
        d.BtnInsert->click();
    });
    EXPECT_EQ(form->ActiveMemo()->Lines.Text(),
              "<body background=\"img/sky.png\" link=\"#FF8000\">");
}

// An untitled document made from a template has no folder to be relative to. The picked Windows
// path therefore becomes a file URL, with the drive colon written as a bar.
TEST_F(PagePropertiesTest, NewDocumentGetsTheFullPictureRoute) {
    ASSERT_TRUE(form->OpenDocument(makeFile("t.html", "<body>"), "Untitled-1.html"));
    form->ActiveMemo()->SetTag(2); // made from a template
    ui.pictures.push_back("C:\\Pics\\a.png");
    run([](TPagePropDialog& d) {
        d.BtnBgImage->click();
        EXPECT_EQ(d.EditBgImage->text(), "file:///C|/Pics/a.png");
    });
}

// Choosing a charset re-reads the document's bytes in that code page rather than converting the
// text, and saving writes the same three bytes back. In the second run the combo is preselected
// from the memo's code page, and inserting the same charset again leaves the text unchanged.
TEST_F(PagePropertiesTest, CharacterSetReadsTheDocumentInItsCodePage) {
    TPlusMemo* memo = open("<body>\xCF\xF0\xE8");
    run([](TPagePropDialog& d) {
        d.CBDocEncode->setCurrentText("RUSSIAN_CHARSET");
        d.BtnInsert->click();
    });
    EXPECT_EQ(memo->Lines.Text(), QString::fromUtf8("<body>При"));
    EXPECT_EQ(memo->FileFormat().codePage, "windows-1251");
    run([](TPagePropDialog& d) {
        EXPECT_EQ(d.CBDocEncode->currentText(), "RUSSIAN_CHARSET");
        d.BtnInsert->click();
    });
    EXPECT_EQ(memo->Lines.Text(), QString::fromUtf8("<body>При"));
    form->FileSave1Click();
    EXPECT_EQ(testsupport::readBytes(dir.filePath("page.html")), "<body>\xCF\xF0\xE8");
}

// The text change and the code-page change sit together on the undo stack. Undo shows the bytes
// read in the earlier code page and restores that code page, and a save made in between still
// writes the original bytes. Redo then brings both changes back.
TEST_F(PagePropertiesTest, OneUndoTakesBackTheTextAndTheCodePage) {
    TPlusMemo* memo = open("<body>\xCF\xF0\xE8");
    const QByteArray codePage = memo->FileFormat().codePage;
    run([](TPagePropDialog& d) {
        d.CBDocEncode->setCurrentText("RUSSIAN_CHARSET");
        d.BtnInsert->click();
    });
    ASSERT_EQ(memo->FileFormat().codePage, "windows-1251");
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), QString::fromUtf8("<body>Ïðè"));
    EXPECT_EQ(memo->FileFormat().codePage, codePage);
    form->FileSave1Click();
    EXPECT_EQ(testsupport::readBytes(dir.filePath("page.html")), "<body>\xCF\xF0\xE8");
    memo->Redo();
    EXPECT_EQ(memo->Lines.Text(), QString::fromUtf8("<body>При"));
    EXPECT_EQ(memo->FileFormat().codePage, "windows-1251");
}

namespace {

using testsupport::withCaret;

// One row of the parameterised body-tag tests; name also becomes the test's suffix.
struct BodyPageCase {
    const char* name;
    const char* page;     // "|" marks the caret
    const char* inserted; // after "Insert" with nothing changed; "|" marks the caret
};

class PagePropertiesPages : public PagePropertiesTest,
                            public testing::WithParamInterface<BodyPageCase> {};

} // namespace

// Even with nothing changed, Insert rewrites the tag. Names, including the tag name, go to lower
// case and bare values gain double quotes. Quoted values, server code inside values and line
// breaks inside the tag all stay. The caret offset must survive the rewrite whether it lies inside
// the tag or before it.
TEST_P(PagePropertiesPages, UnchangedInsertChangesOnlyNamesAndQuoting) {
    // withCaret removes the | marker and returns the text together with the marker's offset.
    const auto [page, caret] = withCaret(GetParam().page);
    TPlusMemo* memo = open(page.toUtf8());
    memo->SetSelStart(caret);
    run([](TPagePropDialog& d) { d.BtnInsert->click(); });
    const auto [inserted, insertedCaret] = withCaret(GetParam().inserted);
    EXPECT_EQ(memo->Lines.Text(), inserted);
    EXPECT_EQ(memo->SelStart(), insertedCaret);
}

// The rows cover PHP in bare and quoted values, mixed-case names with the caret inside them, a
// caret before the tag, and a self-closing tag spread over several lines.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagePropertiesPages,
    testing::Values(BodyPageCase{"PhpAsABareValue", "<body bgcolor=<?php echo $c ?>>\r\n<p>a|b</p>",
                                 "<body bgcolor=\"<?php echo $c ?>\">\r\n<p>a|b</p>"},
                    BodyPageCase{"PhpReusingTheQuote", "<body bgcolor=\"<?= $x[\"c\"] ?>\">|",
                                 "<body bgcolor=\"<?= $x[\"c\"] ?>\">|"},
                    BodyPageCase{"CaretOnTheTag", "<BODY onload=\"init()\" BGC|OLOR='#fff'>x",
                                 "<BODY onload=\"init()\" bgc|olor='#fff'>x"},
                    BodyPageCase{"CaretBeforeTheTag", "<ti|tle>t</title><BODY>x",
                                 "<ti|tle>t</title><body>x"},
                    BodyPageCase{"XhtmlAndLines", "<body\r\n  text=red\r\n  class=\"a\" />|",
                                 "<body\r\n  text=\"red\"\r\n  class=\"a\" />|"}),
    [](const auto& info) { return std::string(info.param.name); });

// A quoted value that never closes makes the tag unreadable. The action shows one message box,
// answered by the queued mbOK, instead of the dialog, and leaves the text as it was.
TEST_F(PagePropertiesTest, ABodyTagItCannotReadIsRefusedWithTheReason) {
    const QByteArray page = "<body text=\"a>\r\n<p>x</p>";
    TPlusMemo* memo = open(page);
    ui.answers.push_back(mbOK);
    entryNamed("InsertPageProperties")->trigger();
    EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty());
    const auto messages = ui.callsOf("MessageBox");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "The document's <body> tag has a quoted value that is never "
                                "closed, so it cannot be edited here.");
    EXPECT_EQ(memo->Lines.Text(), QString::fromLatin1(page));
}

// Offset 12 lies inside the body tag that starts at offset 7. aboutToShow is emitted as if the
// menu were opening, then pQuickEdit opens the page dialog filled from that tag.
TEST_F(PagePropertiesTest, QuickEditOnABodyTagOpensTheDialog) {
    TPlusMemo* memo = open("<p></p><body text=\"a\">");
    memo->SetSelStart(12);
    PopupMenuEditor()->aboutToShow();
    answer([](TPagePropDialog& d) { EXPECT_EQ(d.EditTextColor->text(), "a"); });
    entryNamed("pQuickEdit")->trigger();
    EXPECT_EQ(ui.callsOf("ExecDialog").size(), 1);
}

namespace {

// Unlike the page dialog, this wizard stays open after Execute returns, so each test clicks its
// widgets directly between steps.
class StyleWizardTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        w = probe().StyleSheetDialog();
    }
    // Execute comes after IniMemo because the wizard does not open without a document.
    TPlusMemo* open(const QByteArray& text, const QString& name) {
        form->IniMemo(makeFile(name, text));
        w->Execute();
        return form->ActiveMemo();
    }
    // The user turns to a page.
    void turnTo(QWidget* page) { w->PageControl->setCurrentWidget(page); }
    // The style tab is hidden or shown rather than removed, so its visibility is read through its
    // index.
    bool styleTabShown() const {
        return w->PageControl->isTabVisible(w->PageControl->indexOf(w->TabSheetStyle));
    }
    TStyleSheetDialog* w = nullptr;
};

} // namespace

// Triggering the entry with no document leaves the wizard hidden. Once it opens, option one is
// preselected and the style tab stays hidden.
TEST_F(StyleWizardTest, OpensOnlyWithADocument) {
    entryNamed("sToolsStyleSheet")->trigger();
    EXPECT_FALSE(w->isVisible());
    open("", "a.css");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->RBNewAddHTML->isChecked());
    EXPECT_FALSE(styleTabShown());
}

// Option one writes a style block into the head, wrapped in a comment with the rule tab-indented.
// The caret moves with the text after it: offset 25 was at </body>, which the insert pushes along.
// Afterwards the wizard clears its choices, re-enables the option radio, stays on the same page
// and prompts for another rule.
TEST_F(StyleWizardTest, RuleGoesIntoTheHeadOfTheOpenPageAndTheWizardPromptsAgain) {
    TPlusMemo* memo = open("<html><head></head><body></body></html>", "page.html");
    memo->SetSelStart(25);
    turnTo(w->TabSheetApp);
    EXPECT_FALSE(w->RBNewAddHTML->isEnabled());
    w->CBActivateFonts->click();
    EXPECT_EQ(w->Rule(), ".NewClass { font-family: Arial; font-size:8px; }");
    w->BtnInsert->click();
    EXPECT_EQ(memo->Lines.Text(),
              "<html><head><style type=\"text/css\">\r\n<!--\r\n\t.NewClass { font-family: "
              "Arial; font-size:8px; }\r\n-->\r\n</style>\r\n</head><body></body></html>");
    EXPECT_EQ(memo->SelStart(), memo->Lines.Text().indexOf("</body>")) << "the caret stays put";
    EXPECT_TRUE(w->RBNewAddHTML->isChecked());
    EXPECT_TRUE(w->RBNewAddHTML->isEnabled());
    EXPECT_EQ(w->PageControl->currentWidget(), w->TabSheetApp);
    EXPECT_EQ(w->Panel2->text(), " Create another Style string or select \"Close\" to exit");
    EXPECT_FALSE(w->CBActivateFonts->isChecked());

    // A second insert reuses the existing style block and adds the tag rule after the earlier one,
    // inside the comment.
    w->RBStyleToTag->click();
    w->BtnInsert->click();
    EXPECT_TRUE(memo->Lines.Text().contains("\t.NewClass { font-family: Arial; font-size:8px; }"
                                            "\r\n\tBODY { }\r\n-->"));
}

// The upper-case .HTML extension is not taken as a page, so option one warns about .htm. Option
// three warns that it needs a .css file. Both warnings are answered from the queue, and nothing is
// written.
TEST_F(StyleWizardTest, OptionsNeedAPageOfTheirKind) {
    TPlusMemo* memo = open("<head></head>", "page.HTML");
    ui.answers = {mbOK, mbOK};
    w->BtnInsert->click();
    w->RBAddRemote->setChecked(true);
    w->BtnInsert->click();
    EXPECT_EQ(memo->Lines.Text(), "<head></head>");
    const auto warnings = ui.callsOf("MessageBox");
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[0].title, "KestroVan Message");
    EXPECT_EQ(warnings[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(warnings[0].text.contains(".htm"));
    EXPECT_EQ(warnings[1].text, "Option 3 requires an open CSS file! (.css extensiom).");
}

// Option three appends the rule on a new line at the end of the CSS document. The caret stays at 2
// and the option stays selected.
TEST_F(StyleWizardTest, OptionThreeAppendsToTheOpenStyleSheet) {
    TPlusMemo* memo = open("P { }", "site.css");
    memo->SetSelStart(2);
    w->RBAddRemote->setChecked(true);
    turnTo(w->TabSheetAlign);
    w->CBHorizAlign->click();
    w->BtnInsert->click();
    EXPECT_EQ(memo->Lines.Text(), "P { }\r\n.NewClass { text-align: left; }");
    EXPECT_EQ(memo->SelStart(), 2) << "the caret stays put";
    EXPECT_TRUE(w->RBAddRemote->isChecked());
}

// Option two builds a separate sheet in the wizard's own memo, and each Insert replaces it, so
// only .Two remains and the wizard turns to the style tab. BitBtnAddMoreStyle selects the hidden
// option that appends, so .Three follows on a new line. Saving adds the .css extension and a final
// line break. It then empties the sheet, hides the style tab, goes back to the first page with
// option one, and reports the path in the label and the status bar.
TEST_F(StyleWizardTest, ExternalSheetIsBuiltRuleByRuleAndSaved) {
    open("", "page.html");
    w->RBNewRemote->setChecked(true);
    turnTo(w->TabSheetApp);
    EXPECT_TRUE(styleTabShown());
    w->BtnInsert->click();
    w->EditClassName->setText("Two");
    w->BtnInsert->click();
    EXPECT_EQ(w->memo->Lines.Text(), ".Two { }") << "option 2 replaces the sheet";
    EXPECT_EQ(w->PageControl->currentWidget(), w->TabSheetStyle);

    w->BitBtnAddMoreStyle->click();
    EXPECT_TRUE(w->RBInvisAddStyle->isChecked());
    EXPECT_EQ(w->PageControl->currentWidget(), w->TabSheetApp);
    w->EditClassName->setText("Three");
    w->BtnInsert->click();
    EXPECT_EQ(w->memo->Lines.Text(), ".Two { }\r\n.Three { }");

    const QString path = dir.filePath("out");
    ui.saveFiles.push_back(path);
    w->BitBtnStyleSaveAs->click();
    EXPECT_EQ(testsupport::readBytes(path + ".css"), ".Two { }\r\n.Three { }\r\n");
    EXPECT_FALSE(styleTabShown());
    EXPECT_TRUE(w->memo->Lines.Text().isEmpty());
    EXPECT_EQ(w->PageControl->currentWidget(), w->TabSheetAction);
    EXPECT_EQ(w->LabelSavedStyle->text(), "Your Style Sheet was saved as: " + path + ".css");
    EXPECT_FALSE(w->LabelSavedStyle->isHidden());
    EXPECT_EQ(form->StatusText(), path + ".css");
    EXPECT_TRUE(w->RBNewAddHTML->isChecked());
}

// Ticking a group fills its combo and default values, and unticking empties and disables them.
// Ticking again refills the combo to four captions, not eight. The percent radio uses the default
// value 1, and the table spacing default of 1 is written in pt.
TEST_F(StyleWizardTest, GroupsFillOnceAndEmptyWhenUnticked) {
    open("", "page.html");
    w->CBTable->click();
    EXPECT_EQ(w->ComBoTblCaption->count(), 4);
    EXPECT_EQ(w->EditTblSpaceLength1->Text(), "1");
    EXPECT_TRUE(w->ComBoTblCaption->currentText().isEmpty());
    w->CBTable->click();
    EXPECT_EQ(w->ComBoTblCaption->count(), 0);
    EXPECT_TRUE(w->EditTblSpaceLength1->Text().isEmpty());
    EXPECT_FALSE(w->ComBoTblCaption->isEnabled());
    w->CBTable->click();
    EXPECT_EQ(w->ComBoTblCaption->count(), 4);

    w->CBVertAlign->click();
    EXPECT_EQ(w->ComBoVertAlignKey->currentText(), "baseline");
    w->RBVertAlignPercent->click();
    EXPECT_EQ(w->Rule(), ".NewClass { vertical-align: 1%; border-spacing: 1pt 1pt; }");
}

// Ticking the box border clears the side borders and their widths. Ticking a side border then
// clears the box border, so the rule holds only the right border with its default none style.
TEST_F(StyleWizardTest, BoxBorderAndSideBordersExcludeEachOther) {
    open("", "page.html");
    w->CBLeftBrdr->click();
    w->CBTopBrdr->click();
    w->CBBoxBorder->click();
    EXPECT_FALSE(w->CBLeftBrdr->isChecked());
    EXPECT_FALSE(w->CBTopBrdr->isChecked());
    EXPECT_TRUE(w->EditLeftBrdrPx->Text().isEmpty());
    EXPECT_EQ(w->ComBoFullBrdrStyle->currentText(), "none");
    w->CBRightBrdr->click();
    EXPECT_FALSE(w->CBBoxBorder->isChecked());
    EXPECT_TRUE(w->EditFullBrdrPx->Text().isEmpty());
    EXPECT_EQ(w->Rule(), ".NewClass { border-right: 1px none; }");
}

// Switching to a tag selector clears the class name and fills 92 tags, and with a link
// pseudo-class the rule reads tag, then pseudo-class. Going back to a class name empties the tag
// list. With no class name, the rule starts with the pseudo-class alone.
TEST_F(StyleWizardTest, ClassOrTagSelector) {
    open("", "page.html");
    w->RBStyleToTag->click();
    EXPECT_TRUE(w->EditClassName->text().isEmpty());
    EXPECT_EQ(w->CBHTMLTags->count(), 92);
    w->CBLinkSet->click();
    w->CBLinking->setCurrentText("A:hover");
    w->EditFrgrndColor->setText("#FF0000");
    EXPECT_EQ(w->Rule(), "BODY A:hover { color: #FF0000; }");
    w->RBClassNewName->click();
    EXPECT_TRUE(w->EditClassName->text().isEmpty());
    EXPECT_EQ(w->CBHTMLTags->count(), 0);
    EXPECT_TRUE(w->Rule().startsWith("A:hover { "));
}

// As in the page dialog, a nullopt colour cancels and keeps the earlier pick. A picture outside
// the document's folder is given by its file name only.
TEST_F(StyleWizardTest, SwatchAndPictureButtons) {
    open("", "page.html");
    ui.colors = {TColor(0x000080FF), std::nullopt};
    w->PnlFrgrnColor->click();
    w->PnlFrgrnColor->click();
    EXPECT_EQ(w->EditFrgrndColor->text(), "#FF8000");
    EXPECT_EQ(w->PnlFrgrnColor->Color(), TColor(0x000080FF));
    w->CBBackImage->click();
    ui.pictures.push_back("/far/away/sky.png");
    w->BitBtnImage->click();
    EXPECT_EQ(w->EditBckgrImage->text(), "sky.png");
    EXPECT_EQ(w->Rule(), ".NewClass { color: #FF8000; background-image: url(\"sky.png\"); }");
}

// Close hides the wizard and resets every choice: the option-two sheet built by the earlier
// insert, the style tab and the current page.
TEST_F(StyleWizardTest, CloseResetsEverything) {
    open("", "page.html");
    w->RBNewRemote->setChecked(true);
    turnTo(w->TabSheetMarg);
    w->CBLeftMargin->click();
    w->BtnInsert->click();
    w->BtnClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->CBLeftMargin->isChecked());
    EXPECT_TRUE(w->memo->Lines.Text().isEmpty());
    EXPECT_FALSE(styleTabShown());
    EXPECT_TRUE(w->RBNewAddHTML->isChecked());
    EXPECT_TRUE(w->RBNewRemote->isEnabled());
    EXPECT_EQ(w->PageControl->currentWidget(), w->TabSheetAction);
}

// Help asks for the wizard's topic inside the compiled help file next to the program.
TEST_F(StyleWizardTest, HelpTopic) {
    open("", "page.html");
    w->BtnHelp->click();
    ASSERT_EQ(ui.helpTopics.size(), 1);
    EXPECT_TRUE(ui.helpTopics[0].endsWith("kestrovan.chm::/csswizard.htm"));
    EXPECT_FALSE(ui.callsOf("ShowMessage").isEmpty()) << "the missing help file is told on show";
}

// When the file cannot be written, one message box is shown. The sheet, the style tab and the
// hidden label stay as they were, so another path can be tried.
TEST_F(StyleWizardTest, RefusedSaveKeepsTheSheetAndSaysWhy) {
    open("", "page.html");
    w->RBNewRemote->setChecked(true);
    w->BtnInsert->click();
    ui.saveFiles.push_back(dir.filePath("no/such/folder/style.css"));
    ui.answers.push_back(mbOK);
    w->BitBtnStyleSaveAs->click();
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_EQ(w->memo->Lines.Text(), ".NewClass { }");
    EXPECT_TRUE(styleTabShown());
    EXPECT_TRUE(w->LabelSavedStyle->isHidden());
}
