/*
 * Tests the Find in Folder command through the main window. The fixture writes a small site to
 * disk and points the directory page at it with the HTML filter. Each test queues a scripted
 * answer for the dialog with answerFind, then triggers the command from the menu entry or the
 * shortcut. It then checks the results pane that the window creates: its rows, its status line,
 * and where opening a row leaves the editor. The answer must be queued before the command fires,
 * because the dialog is answered from ui.dialogs when it runs.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "directory/DirectoryPage.h"
#include "directory/FindInFolderDialog.h"
#include "directory/FindResultsPane.h"
#include "platform/editor/PlusMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

// A window whose directory page shows a small site, filtered to HTML files: a page, a Latin-1
// page in a subfolder, a binary file and a FIFO that the filter takes, and a style sheet it does
// not.
class FindInFolderWindow : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        site = dir.filePath("site");
        index = makeFile("site/index.htm", "<html>\r\n<p>needle one</p>\r\n</html>\r\n");
        latin = makeFile("site/sub/latin.htm", "caf\xE9 needle\nend\n");
        // Thirteen bytes with a NUL in the middle, so the search counts this page as the one
        // binary file skipped rather than listing its two needles.
        makeFile("site/broken.htm", QByteArray("needle\0needle", 13));
        makeFile("site/style.css", "needle {}\r\n");
        // A FIFO named to pass the HTML filter: reading it would wait for a writer, so findAll
        // returning shows that the search does not block on it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("site/pipe.htm")).constData(), 0600), 0);
        TDirectoryPage* page = libTabManager();
        ASSERT_TRUE(page->SetDirectory(site));
        // Index 1 is the HTML entry that answerFind expects to see in the dialog, which keeps
        // style.css out of every search.
        page->FilterComboBox1->setCurrentIndex(1); // HTML
    }
    void TearDown() override {
        MainFormTest::TearDown();
        // Restores the current folder captured in previous when the fixture was built, after the
        // base teardown has run.
        QDir::setCurrent(previous);
    }

    // Answers the next Find in Folder dialog with `text`, checking it shows the page's folder and
    // filter.
    void answerFind(const QString& text, bool regularExpression = false) {
        ui.dialogs.push_back([this, text, regularExpression](QDialog& dialog) {
            auto& find = static_cast<TFindInFolderDialog&>(dialog);
            EXPECT_EQ(find.EditFolder->text(), QDir::toNativeSeparators(site));
            EXPECT_EQ(find.ComboFilter->currentText(), "HTML (*.htm;*.shtml;*.stm)");
            find.EditFindText->setText(text);
            find.CheckRegExp->setChecked(regularExpression);
            // Rejected is set before the click so that find.result() shows whether Find accepted:
            // a faulty expression leaves it Rejected and the dialog open.
            find.setResult(QDialog::Rejected);
            find.BtnFind->click();
            // isVisibleTo is used because the dialog itself need not be shown on screen; an empty
            // problem means the label stayed hidden.
            problem = find.LabelProblem->isVisibleTo(&find) ? find.LabelProblem->text() : QString();
            return find.result();
        });
    }
    // Null until a search has created the pane, which the faulty-expression test relies on.
    TFindResultsPane* pane() const { return form->findChild<TFindResultsPane*>("FindResultsPane"); }
    // Runs Find in Folder and waits for the whole search.
    TFindResultsPane* findAll(const QString& text) {
        answerFind(text);
        entryNamed("FindInFolder")->trigger();
        TFindResultsPane* results = pane();
        EXPECT_TRUE(results);
        if (results)
            results->WaitForSearch();
        return results;
    }
    static QStringList rows(const TFindResultsPane& results) {
        QStringList shown;
        for (int i = 0; i < results.ListFindResults->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = results.ListFindResults->topLevelItem(i);
            shown << item->text(0) + " | " + item->text(1) + " | " + item->text(2);
        }
        return shown;
    }
    QTreeWidgetItem* rowOf(const TFindResultsPane& results, const QString& file) {
        const auto found = results.ListFindResults->findItems(file, Qt::MatchExactly, 0);
        EXPECT_EQ(found.size(), 1) << file.toStdString();
        // value(0) gives null when no row matches, after the expectation above has already failed.
        return found.value(0);
    }
    void showActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString previous = QDir::currentPath();
    QString site;
    QString index;
    QString latin;
    QString problem;
};

TEST_F(FindInFolderWindow, ListsMatchingLinesOfTheFilteredFilesSkippingBinaryOnes) {
    // Upper-case text still finds the lower-case needles, the Latin-1 page is shown decoded as
    // "café", and style.css never appears.
    TFindResultsPane* results = findAll("NEEDLE");
    ASSERT_TRUE(results);
    EXPECT_FALSE(results->Running());
    EXPECT_TRUE(results->isVisibleTo(form.get()));
    EXPECT_EQ(rows(*results), (QStringList{"index.htm | 2 | <p>needle one</p>",
                                           "sub/latin.htm | 1 | café needle"}));
    const QString status = results->LabelFindStatus->text();
    EXPECT_TRUE(status.startsWith("Search done: 2 matching lines in 3 files searched; "
                                  "1 binary file skipped"))
        << status.toStdString();
}

TEST_F(FindInFolderWindow, AFaultyExpressionIsToldInTheDialogAndSearchesNothing) {
    answerFind("needle(", true);
    entryNamed("FindInFolder")->trigger();
    EXPECT_TRUE(problem.startsWith("The regular expression is not valid")) << problem.toStdString();
    EXPECT_FALSE(pane());
}

TEST_F(FindInFolderWindow, TheShortcutReachesTheCommandFromTheEditor) {
    form->IniMemo(index);
    showActive();
    answerFind("needle");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // Exactly one dialog was executed, so the key press reached the command from the focused
    // editor.
    ASSERT_EQ(ui.callsOf("ExecDialog").size(), 1);
    ASSERT_TRUE(pane());
    pane()->WaitForSearch();
    EXPECT_EQ(pane()->ListFindResults->topLevelItemCount(), 2);
}

TEST_F(FindInFolderWindow, ASelectionWithinALineIsTheTextToFind) {
    form->IniMemo(index);
    TPlusMemo* memo = form->ActiveMemo();
    ASSERT_TRUE(memo);
    const auto shownText = [this] {
        QString shown;
        ui.dialogs.push_back([&shown](QDialog& dialog) {
            shown = static_cast<TFindInFolderDialog&>(dialog).EditFindText->text();
            return int(QDialog::Rejected);
        });
        entryNamed("FindInFolder")->trigger();
        return shown;
    };
    const int start = int(memo->Lines.Text().indexOf("needle one"));
    memo->SetSelStart(start);
    // Ten characters from the start of "needle one" select exactly that text.
    memo->SetSelLength(10);
    EXPECT_EQ(shownText(), "needle one");
    // Across a line break, or nothing selected: the last text stays.
    memo->SetSelStart(0);
    // From offset 0 the selection spans the CR LF after "<html>", so the dialog keeps the text it
    // showed last.
    memo->SetSelLength(start + 6);
    EXPECT_EQ(shownText(), "needle one");
    // Moving the start with no length set leaves nothing selected, and the last text stays again.
    memo->SetSelStart(start + 7);
    EXPECT_EQ(shownText(), "needle one");
    memo->SetSelLength(3);
    EXPECT_EQ(shownText(), "one");
}

TEST_F(FindInFolderWindow, EachFieldHasItsAccessKey) {
    // The dialog is built but never run; only its labels and their buddies are read.
    TFindInFolderDialog dialog(*form);
    QStringList labelled;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            labelled << label->text() + " -> " + label->buddy()->metaObject()->className();
    labelled.sort();
    EXPECT_EQ(labelled, (QStringList{"F&iles: -> QComboBox", "Fi&nd what: -> QLineEdit",
                                     "In &folder: -> QLineEdit"}));
}

TEST_F(FindInFolderWindow, OpeningAResultPutsTheCaretOnItsLineAndReusesAnOpenDocument) {
    form->IniMemo(index);
    showActive();
    TFindResultsPane* results = findAll("needle");
    ASSERT_TRUE(results);
    // Enter on a file not open: opened, caret at the start of the line, the editor focused.
    results->ListFindResults->setFocus();
    results->ListFindResults->setCurrentItem(rowOf(*results, "sub/latin.htm"));
    QTest::keyClick(results->ListFindResults, Qt::Key_Return);
    ASSERT_EQ(form->DocumentCount(), 2);
    TPlusMemo* memo = form->ActiveMemo();
    EXPECT_EQ(form->ActivePath(), QFileInfo(latin).absoluteFilePath());
    EXPECT_EQ(memo->SelLine(), 0);
    EXPECT_EQ(QApplication::focusWidget(), memo);

    // A double click on the open page's result brings it forward: no second tab, no question.
    QTreeWidgetItem* item = rowOf(*results, "index.htm");
    QTreeWidget* list = results->ListFindResults;
    const QPoint at = list->visualItemRect(item).center();
    // The single click selects the row first, so that the double click acts on it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->DocumentCount(), 2);
    EXPECT_EQ(form->ActivePath(), QFileInfo(index).absoluteFilePath());
    EXPECT_EQ(form->ActiveMemo()->SelLine(), 1);
    EXPECT_EQ(form->ActiveMemo()->SelStart(), QStringLiteral("<html>\r\n").size());
    EXPECT_EQ(QApplication::focusWidget(), form->ActiveMemo());
    // No message means the open document was reused without asking to reload it.
    EXPECT_TRUE(ui.callsOf("ShowMessage").isEmpty());
}

TEST_F(FindInFolderWindow, EscapeCancelsTheSearch) {
    for (int i = 0; i < 300; ++i)
        makeFile(QStringLiteral("site/many/p%1.htm").arg(i), "needle\r\n");
    showActive();
    answerFind("needle");
    entryNamed("FindInFolder")->trigger();
    TFindResultsPane* results = pane();
    ASSERT_TRUE(results);
    ASSERT_TRUE(results->Running());
    EXPECT_TRUE(results->BtnCancelFind->isEnabled());
    // Escape is sent to the list, not to the Cancel button.
    QTest::keyClick(results->ListFindResults, Qt::Key_Escape);
    EXPECT_FALSE(results->Running());
    EXPECT_FALSE(results->BtnCancelFind->isEnabled());
    EXPECT_TRUE(results->LabelFindStatus->text().startsWith("Search cancelled"))
        << results->LabelFindStatus->text().toStdString();
    // A new search after it starts afresh and completes.
    results = findAll("needle one");
    // Only index.htm holds "needle one"; the 300 pages hold just "needle", so a single row shows
    // that the cancelled search left nothing behind.
    EXPECT_EQ(rows(*results), QStringList{"index.htm | 2 | <p>needle one</p>"});
}

} // namespace
