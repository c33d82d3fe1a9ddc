/*
 * Tests the hyperlink dialog, the meta-tag optimizer and the special-character grid as driven from
 * the main window. Modal dialogs are answered by callbacks queued in ui.dialogs. Each callback
 * works the dialog and returns the code that exec would. The optimizer, when shown without a modal
 * run, is reached through probe() and worked directly. A parameterised suite feeds the optimizer
 * pages marked with a caret and checks the written text, the caret and any message.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "insertdialogs/EntityGridPanel.h"
#include "insertdialogs/LinkDialog.h"
#include "insertdialogs/MetaDialog.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class InsertsTest : public MainFormTest {
protected:
    TPlusMemo* open(const QByteArray& text, const QString& name = "page.html") {
        form->IniMemo(makeFile(name, text));
        return form->ActiveMemo();
    }
    // Queues the hyperlink dialog's answer: `fill` works it as the user would.
    void answerLink(std::function<void(TLinkDialog&)> fill) {
        // The queued callback casts whatever dialog runs next to TLinkDialog, so it must be queued
        // only for the hyperlink command. It returns dialog.result(), so the fill's Insert or
        // reject decides the answer.
        ui.dialogs.push_back([fill](QDialog& dialog) {
            fill(static_cast<TLinkDialog&>(dialog));
            return int(dialog.result());
        });
    }
};

// Selects "Home" (offset 3, length 4). The dialog opens with the selection as content, the direct
// route, no target and an empty link.
TEST_F(InsertsTest, HyperlinkTurnsTheSelectionIntoALinkAsOneUndoStep) {
    TPlusMemo* memo = open("<p>Home</p>");
    memo->SetSelStart(3);
    memo->SetSelLength(4);
    answerLink([](TLinkDialog& d) {
        EXPECT_EQ(d.EditContent->text(), "Home");
        EXPECT_EQ(d.focusWidget(), d.EditContent) << "typing goes into the first field";
        EXPECT_EQ(d.CbRoute->currentText(), "Direct");
        EXPECT_EQ(d.CbTarget->currentText(), "None");
        EXPECT_EQ(d.EditLink->text(), "");
        EXPECT_TRUE(d.BtnInsert->isDefault());
        d.EditLink->setText("page.html");
        d.BtnInsert->click();
    });
    entryNamed("sInsertHyperlink")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<p><a href=\"page.html\">Home</a></p>");
    EXPECT_EQ(ui.callsOf("ShowMessage").size(), 1) << "the missing help file is told";
    // One Undo restores the whole original, so the insert counts as a single undo step.
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), "<p>Home</p>");
    // After it closes, the dialog has no route entries and no content, so nothing carries over to
    // the next showing.
    EXPECT_EQ(probe().LinkDialog()->CbRoute->count(), 0) << "each showing starts afresh";
    EXPECT_EQ(probe().LinkDialog()->EditContent->text(), "");
}

TEST_F(InsertsTest, HyperlinkRouteAndTargetAndClosingWithoutInsert) {
    TPlusMemo* memo = open("x");
    answerLink([](TLinkDialog& d) {
        d.EditLink->setText("typed");
        // Activating the third route replaces the typed link with "mailto:". The cursor goes to
        // its end, position 7, and focus moves to the link field.
        emit d.CbRoute->activated(2);
        EXPECT_EQ(d.EditLink->text(), "mailto:");
        EXPECT_EQ(d.EditLink->cursorPosition(), 7);
        EXPECT_EQ(d.focusWidget(), d.EditLink);
        d.EditLink->insert("me@example.org");
        d.CbTarget->setCurrentText("_blank");
        d.EditContent->setText("Mail");
        d.BtnInsert->click();
    });
    entryNamed("sInsertHyperlink")->trigger();
    // href comes before target, and the link goes in at the caret, offset 0.
    EXPECT_EQ(memo->Lines.Text(), "<a href=\"mailto:me@example.org\" target=\"_blank\">Mail</a>x");

    answerLink([](TLinkDialog& d) {
        d.EditLink->setText("y.html");
        // Rejecting leaves the memo unchanged, even though a link was typed.
        d.reject(); // Escape
    });
    entryNamed("sInsertHyperlink")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<a href=\"mailto:me@example.org\" target=\"_blank\">Mail</a>x");
}

TEST_F(InsertsTest, DialogsAnswerEnterAndEscape) {
    TPlusMemo* memo = open("<head></head>");
    answerLink([](TLinkDialog& d) {
        // The dialog is shown so that the keys go through it as they would in a visible window.
        // Return presses the default Insert button, and the empty link gives href="".
        d.show();
        QTest::keyClicks(d.EditContent, "Go");
        QTest::keyClick(d.EditContent, Qt::Key_Return); // the default button, Insert
        d.hide();
    });
    entryNamed("sInsertHyperlink")->trigger();
    EXPECT_EQ(memo->Lines.Text(), "<a href=\"\">Go</a><head></head>");

    // The optimizer is shown without a modal run, so it is driven directly. Escape hides it and
    // empties the title box.
    entryNamed("InserrtMetaTags")->trigger();
    TMetaDialog& meta = *probe().MetaDialog();
    ASSERT_TRUE(meta.isVisible());
    QTest::keyClicks(meta.Title, "T");
    QTest::keyClick(meta.Title, Qt::Key_Escape);
    EXPECT_FALSE(meta.isVisible());
    EXPECT_EQ(meta.Title->toPlainText(), "");
}

TEST_F(InsertsTest, HyperlinkFileRouteFollowsTheDocument) {
    TPlusMemo* memo = open("x", "site/index.html");
    // The scripted file chooser returns this path. For a document saved in site/, the chosen file
    // becomes "/pages/a.html", rooted at the document's folder.
    ui.openFiles.push_back({dir.filePath("site/pages/a.html")});
    answerLink([](TLinkDialog& d) {
        d.BitBtnOpenLink->click();
        EXPECT_EQ(d.EditLink->text(), "/pages/a.html");
    });
    entryNamed("sInsertHyperlink")->trigger();

    // Once the document is tagged doTemplate, a file beside it comes back as the bare "a.html".
    memo->SetTag(doTemplate); // as a new document without a file of its own
    ui.openFiles.push_back({dir.filePath("site/a.html")});
    answerLink([](TLinkDialog& d) {
        d.BitBtnOpenLink->click();
        EXPECT_EQ(d.EditLink->text(), "a.html");
    });
    entryNamed("sInsertHyperlink")->trigger();
    // The file chooser's filter list must begin with the HTML entry.
    EXPECT_TRUE(ui.callsOf("OpenFiles").first().text.contains("HTML (*.html;"));
}

// The optimizer opens without blocking the window and reads the page's title into its box. The
// length label counts characters: 81 shows red and 80 shows dark green, so the limit is 80.
TEST_F(InsertsTest, OptimizerReadsCountsAndWritesWithoutBlockingTheWindow) {
    TPlusMemo* memo = open("<HEAD><TITLE>Old</TITLE></HEAD>");
    entryNamed("InserrtMetaTags")->trigger();
    TMetaDialog& d = *probe().MetaDialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.Title->toPlainText(), "Old");
    EXPECT_EQ(d.TitleLength->text(), "3");
    EXPECT_EQ(d.Description->toPlainText(), "");

    d.Title->setPlainText(QString(81, u'x'));
    EXPECT_EQ(d.TitleLength->text(), "81");
    EXPECT_EQ(d.TitleLength->palette().color(QPalette::Text), QColor(Qt::red));
    d.Title->setPlainText(QString(80, u'x'));
    EXPECT_EQ(d.TitleLength->palette().color(QPalette::Text), QColor(Qt::darkGreen));
    d.Title->setPlainText("New\nline");
    // "New\nline" counts 9, so the newline counts as one character. It is written to the memo as
    // CRLF.
    EXPECT_EQ(d.TitleLength->text(), "9");

    d.BtnTitle->click();
    EXPECT_EQ(memo->Lines.Text(), "<HEAD><TITLE>New\r\nline</TITLE></HEAD>");
    d.Keywords->setPlainText("a, b");
    d.BtnKey->click();
    // The page has no keywords meta tag, so one is added: the "<HEAD>" tag is rewritten as
    // "<head>\r\n" followed by the new meta tag. A single Undo takes the whole change back.
    EXPECT_EQ(memo->Lines.Text(), "<head>\r\n<meta name=\"keywords\" content=\"a, b\">"
                                  "<TITLE>New\r\nline</TITLE></HEAD>");
    memo->Undo();
    EXPECT_EQ(memo->Lines.Text(), "<HEAD><TITLE>New\r\nline</TITLE></HEAD>");

    // Clearing the title empties only the box and its count. The memo keeps its title.
    d.BitBtnClrTitle->click();
    EXPECT_EQ(d.TitleLength->text(), "0");
    EXPECT_EQ(memo->Lines.Text(), "<HEAD><TITLE>New\r\nline</TITLE></HEAD>");
    d.BtnClose->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Keywords->toPlainText(), "") << "closing empties the boxes";
}

namespace {

using testsupport::withCaret;

// One optimizer scenario. typed == nullptr keeps the text the dialog read from the page. message
// is the expected MessageBox text, and "" means no box was shown.
struct OptimizerCase {
    const char* name;
    const char* page; // "|" marks the caret
    insertdialogs::MetaSection section;
    const char* typed;   // nullptr: the box as read
    const char* written; // "|" marks the caret
    const char* message = "";
};

// Combines the fixture's helpers with GetParam() for each case.
class OptimizerPages : public InsertsTest, public testing::WithParamInterface<OptimizerCase> {};

} // namespace

// The dialog stays open after each Insert; the caret stays where it was.
TEST_P(OptimizerPages, InsertWritesOnlyTheSectionsText) {
    const OptimizerCase& c = GetParam();
    // withCaret removes the "|" marker and returns the text together with the marker's offset.
    const auto [page, caret] = withCaret(c.page);
    TPlusMemo* memo = open(page.toUtf8());
    memo->SetSelStart(caret);
    entryNamed("InserrtMetaTags")->trigger();
    TMetaDialog& d = *probe().MetaDialog();
    QPlainTextEdit* box = c.section == insertdialogs::msTitle         ? d.Title
                          : c.section == insertdialogs::msDescription ? d.Description
                                                                      : d.Keywords;
    QPushButton* insert = c.section == insertdialogs::msTitle         ? d.BtnTitle
                          : c.section == insertdialogs::msDescription ? d.BtnDesc
                                                                      : d.BtnKey;
    if (c.typed)
        box->setPlainText(QString::fromUtf8(c.typed));
    // Answers a message box only if one appears. Cases with no message leave this answer unused.
    ui.answers.push_back(mbOK);
    insert->click();
    const auto [written, writtenCaret] = withCaret(c.written);
    EXPECT_EQ(memo->Lines.Text(), written);
    EXPECT_EQ(memo->SelStart(), writtenCaret);
    const auto messages = ui.callsOf("MessageBox");
    // An empty QString stands for "no box", so every case can be compared the same way.
    EXPECT_EQ(messages.isEmpty() ? QString() : messages[0].text, QString::fromUtf8(c.message));
    EXPECT_TRUE(d.isVisible());
    d.BtnClose->click();
}

// Each case is named by its name field. The cases cover an unchanged XHTML description keeping "
// />", an update in place whatever the attribute order, a typed double quote switching the
// attribute to single quotes, an unclosed title closed before the next tag, and a page without a
// head, which shows a message and is left unchanged.
INSTANTIATE_TEST_SUITE_P(
    Pages, OptimizerPages,
    testing::Values(
        OptimizerCase{"XhtmlDescriptionUnchanged",
                      "<head><meta name=\"description\" content=\"Old\" />\r\n"
                      "<link rel=\"stylesheet\" href=\"a.css\">\r\n</head><p>|x",
                      insertdialogs::msDescription, nullptr,
                      "<head><meta name=\"description\" content=\"Old\" />\r\n"
                      "<link rel=\"stylesheet\" href=\"a.css\">\r\n</head><p>|x"},
        OptimizerCase{"XhtmlDescriptionKeepsTheNextTag",
                      "<head><meta name=\"description\" content=\"Old\" />\r\n"
                      "<link rel=\"stylesheet\" href=\"a.css\">\r\n</head><p>|x",
                      insertdialogs::msDescription, "Newer",
                      "<head><meta name=\"description\" content=\"Newer\" />\r\n"
                      "<link rel=\"stylesheet\" href=\"a.css\">\r\n</head><p>|x"},
        OptimizerCase{"AnyOrderUpdatedInPlace", "<head><meta content='a' name='keywords'>|</head>",
                      insertdialogs::msKeywords, "b, c",
                      "<head><meta content='b, c' name='keywords'>|</head>"},
        OptimizerCase{"TypedQuoteCannotEndTheTag", "<head><meta name=description content=\"x\">|",
                      insertdialogs::msDescription, "say \"hi\"",
                      "<head><meta name=description content='say \"hi\"'>|"},
        OptimizerCase{"UnclosedTitleOnOneLine",
                      "<html><head><title>Old<meta charset=utf-8></head><body>|x</body></html>",
                      insertdialogs::msTitle, "New",
                      "<html><head><title>New</title><meta charset=utf-8></head><body>|x</body>"
                      "</html>"},
        OptimizerCase{"PageWithoutHeadIsTold", "<body>|x</body>", insertdialogs::msTitle, "T",
                      "<body>|x</body>",
                      "This page has no <head> tag, so the title cannot be added."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertsTest, QuickEditOnATitleOpensTheOptimizerModally) {
    TPlusMemo* memo = open("<head><title>Home</title></head>");
    // Offset 8 lies within the title tag. Building the context menu enables Quick Edit for that
    // spot.
    memo->SetSelStart(8);
    form->PopupMenuEditorPopup();
    ASSERT_TRUE(entryNamed("pQuickEdit")->isEnabled());
    QString shown;
    ui.dialogs.push_back([&shown](QDialog& dialog) {
        auto& d = static_cast<TMetaDialog&>(dialog);
        shown = d.Title->toPlainText();
        EXPECT_EQ(d.focusWidget(), d.Title);
        d.Title->setPlainText("Start");
        d.BtnTitle->click();
        // The title is written as soon as BtnTitle is clicked, so returning Rejected does not undo
        // it. The dialog ends hidden.
        return int(QDialog::Rejected);
    });
    entryNamed("pQuickEdit")->trigger();
    EXPECT_EQ(shown, "Home");
    EXPECT_EQ(memo->Lines.Text(), "<head><title>Start</title></head>");
    EXPECT_FALSE(probe().MetaDialog()->isVisible());
}

TEST_F(InsertsTest, SpecialCharacterEntitiesReplaceTheSelection) {
    TSpecialCharsPanel& panel = *SpecialChars();
    QTableWidget& grid = *panel.StringGrid1;
    auto activate = [&grid](int row, int column) {
        grid.setCurrentCell(row, column);
        emit grid.activated(grid.currentIndex());
    };
    // With no document, activating a cell warns instead of inserting. ui.calls is cleared so the
    // later check sees only new calls.
    activate(6, 6);
    const QList<ScriptedUi::Call> warnings = ui.callsOf("MessageBox");
    ASSERT_EQ(warnings.size(), 1) << "no document is open";
    EXPECT_EQ(warnings[0].text,
              "You must have an open document in order to insert special characters!");
    EXPECT_EQ(warnings[0].icon, MsgIcon::Warning);
    ui.calls.clear();

    TPlusMemo* memo = open("a word");
    memo->SetSelStart(2);
    memo->SetSelLength(4);
    // The command shows the side pane on the HTML tab, with the library window checked and the
    // directory window unchecked.
    entryNamed("InsertSpecialCharacters")->trigger();
    EXPECT_TRUE(Panel5()->isVisibleTo(form.get()));
    EXPECT_EQ(PageControl2()->currentWidget(), TabSheetHTML());
    EXPECT_TRUE(entryNamed("ViewLibraryWindow1")->isChecked());
    EXPECT_FALSE(entryNamed("ViewDirectoryWindow1")->isChecked());
    activate(3, 5); // é
    // The entity replaces the selected "word" (offset 2, length 4).
    EXPECT_EQ(memo->Lines.Text(), "a &eacute;");
    activate(7, 6); // the second ô
    // An empty cell inserts nothing and warns about nothing.
    activate(9, 6); // the empty cell
    EXPECT_EQ(memo->Lines.Text(), "a &eacute;&ocirc;");
    EXPECT_TRUE(ui.callsOf("MessageBox").isEmpty());

    // This button hides only the grid panel. Triggering the command again shows it.
    panel.BtnSpecialChar->click();
    EXPECT_FALSE(panel.isVisibleTo(form.get()));
    EXPECT_TRUE(Panel5()->isVisibleTo(form.get())) << "the rest of the pane stays";
    entryNamed("InsertSpecialCharacters")->trigger();
    EXPECT_TRUE(panel.isVisibleTo(form.get()));
}

TEST_F(InsertsTest, EveryCellOfTheSpecialCharactersGridIsWhollyShown) {
    const QTableWidget& grid = *SpecialChars()->StringGrid1;
    // The area inside the frame is the widget size minus the frame width on each side. The last
    // column's and last row's far edges must fall within it.
    const QSize inside = grid.size() - 2 * QSize(grid.frameWidth(), grid.frameWidth());
    const int lastColumn = grid.columnCount() - 1, lastRow = grid.rowCount() - 1;
    EXPECT_LE(grid.columnViewportPosition(lastColumn) + grid.columnWidth(lastColumn),
              inside.width());
    EXPECT_LE(grid.rowViewportPosition(lastRow) + grid.rowHeight(lastRow), inside.height());
}

} // namespace
