/*
 * Drives the print commands of the main window on a machine with no printer, where each print
 * first asks whether to write a PDF instead. The tests answer that question through the stubbed
 * ui, then read the PDF back to check page count, page headers, margins and text. SetUp skips
 * every test when a default printer exists. openLines loads a numbered document, and answerWithPdf
 * must be called before the menu entry is triggered, because the stub hands out queued answers in
 * order.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/PrefDialog.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>

using namespace testsupport;

namespace {

// These tests print through the "no printer installed" path, answering with a PDF file.
class PrintCommandsTest : public MainFormTest {
protected:
    // Skips before pdf is set, so a skipped test never touches the PDF path.
    void SetUp() override {
        MainFormTest::SetUp();
        // A real default printer would take the job instead of the no-printer path, so the test is
        // skipped rather than sending pages to it.
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is installed; these tests would print on it";
        // The PDF goes into the fixture's temporary folder, so each test starts with no such file;
        // DecliningThePdfPrintsNothing relies on that to show nothing was written.
        pdf = dir.filePath(QStringLiteral("pages.pdf"));
    }

    TPlusMemo* openLines(int count) {
        QByteArray text;
        for (int i = 1; i <= count; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        form->IniMemo(makeFile(QStringLiteral("index.html"), text));
        return form->ActiveMemo();
    }

    // Queues a yes to the no-printer question and the PDF path for the save dialog; one print
    // consumes both, so each print needs its own call.
    void answerWithPdf() {
        ui.answers.push_back(mbYes);
        ui.saveFiles.push_back(pdf);
    }

    // Target of every PDF print in this fixture; pdfPageCount, pdfText and pdfWords read it back.
    QString pdf;
};

TEST_F(PrintCommandsTest, WithoutAPrinterTheSamePagesGoToAPdfAndTheStatusCountsThem) {
    // The test expects 150 lines to fill at least two pages, which the header check on page 2
    // needs.
    TPlusMemo* memo = openLines(150);
    // Cleared first so the last check shows that printing does not mark the document modified.
    memo->SetModified(false);
    answerWithPdf();
    entryNamed(QStringLiteral("FilePrint1"))->trigger();

    const auto asked = ui.callsOf(QStringLiteral("MessageBox"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("No printer is installed")));
    EXPECT_EQ(asked[0].title, kMessageTitle);
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    // The status names the last page printed: with 3 pages it reads "Printing page 3".
    EXPECT_EQ(form->StatusText(), QStringLiteral("Printing page %1").arg(pages));
    // The first line of page 2 is its header: the page number, a dash and the file name.
    EXPECT_EQ(pdfText(pdf, 2).trimmed().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("2- index.html"));
    // With no settings: line numbers and 0.75-inch margins.
    EXPECT_TRUE(
        pdfText(pdf, 1).contains(QRegularExpression(QStringLiteral("(?m)^\\s*1\\s+line 1$"))));
    // 0.75 inch at 72 points per inch puts the leftmost word at 54 points, within 1.5 points.
    EXPECT_NEAR(pdfWords(pdf, 1).front().xMin, 0.75 * 72, 1.5);
    EXPECT_FALSE(memo->Modified());
    EXPECT_EQ(ui.unexpected, 0);
}

TEST_F(PrintCommandsTest, DecliningThePdfPrintsNothing) {
    openLines(3);
    // Only a no is queued and no save path: the save dialog must never be asked for, no PDF may
    // appear, and the status must not claim printing.
    ui.answers.push_back(mbNo);
    entryNamed(QStringLiteral("FilePrint1"))->trigger();
    EXPECT_TRUE(ui.callsOf(QStringLiteral("SaveFile")).isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(form->StatusText().startsWith(QStringLiteral("Printing")));
}

TEST_F(PrintCommandsTest, ThePrinterSettingsShapeThePages) {
    openLines(3);
    TIniFile ini = settings();
    // With line numbers off, the test expects the document's first word at index 2 of page 1,
    // after the two words before it, and at the 1.5-inch margin (108 points).
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Options"), QStringLiteral("LnNumbers"), false).ok());
    ASSERT_TRUE(ini.WriteFloat(QStringLiteral("Options"), QStringLiteral("PrMargLeft"), 1.5).ok());
    answerWithPdf();
    entryNamed(QStringLiteral("FilePrint1"))->trigger();
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[2].text, QStringLiteral("line"));
    EXPECT_NEAR(words[2].xMin, 1.5 * 72, 1.5);
}

TEST_F(PrintCommandsTest, PrintSelectedPrintsTheSelectionOnly) {
    TPlusMemo* memo = openLines(5);
    memo->SetSelStart(memo->Lines.Text().indexOf(QStringLiteral("line 2")));
    memo->SetSelLength(QStringLiteral("line 2\r\nline 3").size());
    // Set beforehand to show that printing a selection leaves the status as it was, unlike a full
    // print.
    form->SetStatusText(QStringLiteral("before"));
    answerWithPdf();
    entryNamed(QStringLiteral("FilePrintSelected"))->trigger();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("line 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("line 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("line 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("line 4")));
    EXPECT_EQ(form->StatusText(), QStringLiteral("before"));
}

TEST_F(PrintCommandsTest, PrintSelectedWithNothingSelectedSaysSoInsteadOfAnEmptyPage) {
    openLines(2);
    entryNamed(QStringLiteral("FilePrintSelected"))->trigger();
    // Nothing is queued: with an empty selection no dialog or message is raised, only the status
    // text changes.
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_EQ(form->StatusText(), QStringLiteral("Nothing is selected to print"));
}

TEST_F(PrintCommandsTest, PreferencesPrintWithThePageValuesWithoutStoringThem) {
    openLines(3);
    answerWithPdf();
    // Runs when Preferences executes: editing the left margin enables the printer Apply button,
    // clicking it prints with the 2-inch margin, and the dialog is then rejected.
    ui.dialogs.push_back([](QDialog& dialog) {
        auto& prefs = static_cast<TPrefDialog&>(dialog);
        EXPECT_FALSE(prefs.ButtonApplyPrinter->isEnabled());
        prefs.EditMargLeft->setText(QStringLiteral("2"));
        // setText does not emit textEdited, and the Apply button reacts to that signal, so it is
        // emitted by hand.
        emit prefs.EditMargLeft->textEdited(prefs.EditMargLeft->text());
        EXPECT_TRUE(prefs.ButtonApplyPrinter->isEnabled());
        prefs.ButtonApplyPrinter->click();
        // Rejecting the dialog is what keeps the edited margin out of the settings file.
        return int(QDialog::Rejected);
    });
    entryNamed(QStringLiteral("ToolsPreferences"))->trigger();
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    // 2 inches at 72 points per inch is 144 points.
    EXPECT_NEAR(words.front().xMin, 2 * 72, 1.5);
    // The printed margin came from the dialog only: no PrMargLeft key was written.
    EXPECT_FALSE(settings().ValueExists(QStringLiteral("Options"), QStringLiteral("PrMargLeft")));
}

} // namespace
