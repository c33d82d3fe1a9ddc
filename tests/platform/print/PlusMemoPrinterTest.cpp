/*
 * Tests for TPlusMemoPrinter that print a TPlusMemo to Letter-sized PDFs in a temporary directory,
 * then read each file back as text, word boxes or a page image to check it. SetUp gives the memo a
 * fixed font, connects the printer to it and sets a header in which "{p}" becomes the page number.
 * Each call to print() writes a fresh file and checks that the page count it returns equals
 * PageCount(). The tests cover line order across pages, margins, line spacing, line numbers,
 * wrapping, highlighter colours, printing a selection, and stopping early from OnNewPage.
 */
#include "platform/print/PlusMemoPrinter.h"
#include "TestSupport.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace testsupport;

namespace {

// The word boxes are measured in PDF points, so the printer's inch settings are scaled by this
// factor; for example MarginLeft 1.5 in becomes 108 pt.
constexpr double kPointsPerInch = 72.0;

class PlusMemoPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed font keeps line heights and wrap points the same from one run to the next.
        memo.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
        printer.PlusMemo = &memo;
        // The header test below expects the first text line of page n to read "n- index.html", so
        // "{p}" is replaced by the page number.
        printer.Header = QStringLiteral("{p}- index.html\n\r\n\r");
    }

    // Prints onto a Letter-sized PDF and returns its path.
    QString print(bool selectionOnly = false) {
        // The pre-increment names the files out1.pdf, out2.pdf and so on, so a test that prints
        // twice keeps both files.
        const QString path = dir.filePath(QStringLiteral("out%1.pdf").arg(++prints));
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        // Both PrintSelection and Print return a page count, and it must match what the printer
        // reports afterwards.
        const int pages = selectionOnly ? printer.PrintSelection(pdf) : printer.Print(pdf);
        EXPECT_EQ(pages, printer.PageCount());
        return path;
    }

    // numberedLines(3) gives "text001\r\ntext002\r\ntext003". The padding to three digits makes
    // every line match the \btext\d{3}\b pattern used below.
    static QString numberedLines(int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("text%1").arg(i, 3, 10, QLatin1Char('0'));
        return lines.join(QStringLiteral("\r\n"));
    }

    QTemporaryDir dir;
    TPlusMemo memo;
    TPlusMemoPrinter printer;
    int prints = 0;
};

TEST_F(PlusMemoPrinterTest, EveryLinePrintsOnceInOrderUnderAPageHeader) {
    memo.Lines.SetText(numberedLines(150));
    const QString pdf = print();
    const int pages = pdfPageCount(pdf);
    // 150 lines must fill at least three pages, so at least two page breaks are tested.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(printer.PageCount(), pages);

    QStringList printed;
    // Only body words match this pattern, so the header and the line numbers drop out of the
    // collected list.
    static const QRegularExpression body(QStringLiteral("\\btext\\d{3}\\b"));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        // The first non-blank line of each page must be that page's own header.
        EXPECT_EQ(text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(),
                  QStringLiteral("%1- index.html").arg(page));
        for (auto it = body.globalMatch(text); it.hasNext();)
            printed << it.next().captured();
    }
    // Joining the matches with CRLF must rebuild the input exactly. A line lost, repeated or moved
    // at a page break would show up here.
    EXPECT_EQ(printed.join(QStringLiteral("\r\n")), numberedLines(150));
}

TEST_F(PlusMemoPrinterTest, MarginsPlaceTheTextAndTheHeaderStandsAtItsOwnPlace) {
    memo.Lines.SetText(numberedLines(200));
    // With line numbers off, the first word of a body line is its text, so its x can be compared
    // with the left margin.
    printer.LineNumbers = false;
    printer.MarginLeft = 1.5;
    printer.MarginTop = 2.0;
    printer.MarginBottom = 3.0;
    const QString pdf = print();
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    // The first word on page 1 is the "1-" of the header.
    EXPECT_EQ(words[0].text, QStringLiteral("1-"));
    EXPECT_NEAR(words[0].xMin, 1.5 * kPointsPerInch, 1.5);
    // The header sits 0.4 in (28.8 pt) from the top edge, above the 2 in top margin, within 4 pt.
    EXPECT_NEAR(words[0].yMin, 0.4 * kPointsPerInch, 4);
    const auto first = std::find_if(words.begin(), words.end(),
                                    [](const PdfWord& w) { return w.text == "text001"; });
    ASSERT_NE(first, words.end());
    EXPECT_NEAR(first->xMin, 1.5 * kPointsPerInch, 1.5);
    // The first body line starts at the top margin: 2.0 in × 72 = 144 pt.
    EXPECT_NEAR(first->yMin, 2.0 * kPointsPerInch, 4);
    const double lowest =
        std::max_element(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.yMax < b.yMax;
        })->yMax;
    // Letter is 11 in tall, so the 3 in bottom margin sets the limit at 8 in = 576 pt. The lowest
    // word must end at or above it, and within 20 pt of it, which shows the page was filled.
    EXPECT_LE(lowest, (11.0 - 3.0) * kPointsPerInch + 1);
    EXPECT_GT(lowest, (11.0 - 3.0) * kPointsPerInch - 20);
}

TEST_F(PlusMemoPrinterTest, LineSpacingInInchesSetsTheDistanceBetweenLines) {
    memo.Lines.SetText(numberedLines(3));
    // 0.5 in means 36 pt between the tops of consecutive lines.
    printer.LineSpacing = 0.5;
    std::vector<double> tops;
    for (const PdfWord& word : pdfWords(print(), 1))
        if (word.text.startsWith(QLatin1String("text")))
            tops.push_back(word.yMin);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[1] - tops[0], 0.5 * kPointsPerInch, 0.5);
    EXPECT_NEAR(tops[2] - tops[1], 0.5 * kPointsPerInch, 0.5);
}

TEST_F(PlusMemoPrinterTest, LineNumbersStandBeforeTheirLinesOnlyWhenAskedFor) {
    // The third line is empty but still counts, so gamma is numbered 4.
    memo.Lines.SetText(QStringLiteral("alpha\r\nbeta\r\n\r\ngamma"));
    const QString numbered = pdfText(print());
    EXPECT_TRUE(numbered.contains(QRegularExpression(QStringLiteral("(?m)^\\s*1\\s+alpha$"))))
        << qPrintable(numbered);
    EXPECT_TRUE(numbered.contains(QRegularExpression(QStringLiteral("(?m)^\\s*4\\s+gamma$"))));
    printer.LineNumbers = false;
    const QString plain = pdfText(print());
    EXPECT_TRUE(plain.contains(QRegularExpression(QStringLiteral("(?m)^\\s*alpha$"))));
    // Without line numbers, no digit stands before alpha.
    EXPECT_FALSE(plain.contains(QRegularExpression(QStringLiteral("\\d\\s+alpha"))));
}

TEST_F(PlusMemoPrinterTest, LongLinesWrapInsideTheMarginsOrStayOnOneRow) {
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    // The memo has two lines: "short", then one line of 60 words "w001 … w060".
    memo.Lines.SetText(QStringLiteral("short\r\n") + words.join(QLatin1Char(' ')));
    // The right margin is not set here and is taken as 0.75 in, so the edge is 7.75 in = 558 pt.
    const double rightEdge = (8.5 - 0.75) * kPointsPerInch;

    std::set<double> rows;
    QStringList wrapped;
    for (const PdfWord& word : pdfWords(print(), 1))
        if (word.text.startsWith(QLatin1Char('w'))) {
            wrapped << word.text;
            // Each distinct top y counts as one printed row.
            rows.insert(word.yMin);
            EXPECT_LE(word.xMax, rightEdge + 1) << qPrintable(word.text);
        }
    // Comparing the whole list checks the order and shows that no word was split across two rows.
    EXPECT_EQ(wrapped, words); // whole words, none lost or split
    EXPECT_GE(rows.size(), 2u);
    // Only the first row of a line carries its number.
    EXPECT_EQ(pdfText(print()).count(QRegularExpression(QStringLiteral("(?m)^[ \\t]*\\d+[ \\t]"))),
              2);

    // With wrapping off, the test only checks that every w-word found stands on a single row.
    printer.WordWrap = false;
    rows.clear();
    for (const PdfWord& word : pdfWords(print(), 1))
        if (word.text.startsWith(QLatin1Char('w')))
            rows.insert(word.yMin);
    EXPECT_EQ(rows.size(), 1u);
}

// Pixels clearly coloured (not black, grey or white).
int colouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Saturation and value use Qt's 0–255 scale. Black, grey and white all have low
            // saturation, so antialiased black text does not count.
            if (c.hsvSaturation() > 80 && c.value() > 60)
                ++count;
        }
    return count;
}

TEST_F(PlusMemoPrinterTest, PlainTextIsBlackColoursComeFromTheHighlighter) {
    // The highlighter lives on the stack, so it is detached at the end before the memo, a fixture
    // member that outlives it, could use it.
    THtmlHighlighter html;
    memo.SetHighlighter(&html);
    memo.Lines.SetText(QStringLiteral("<html>\r\n<body bgcolor=\"#FFFFFF\">\r\n<!-- note -->\r\n"
                                      "<p>Text</p>\r\n</body>\r\n</html>"));
    const QImage plain = pdfPageImage(print(), 1, 60);
    ASSERT_FALSE(plain.isNull());
    // Without any setting changed, the page has no coloured pixels, so plain text is the default.
    EXPECT_EQ(colouredPixels(plain), 0);
    printer.PlainText = false;
    const QString coloured = print();
    EXPECT_GT(colouredPixels(pdfPageImage(coloured, 1, 60)), 20);
    // Colouring changes only how the text looks: the attribute text still prints word for word.
    EXPECT_TRUE(pdfText(coloured).contains(QStringLiteral("<body bgcolor=\"#FFFFFF\">")));
    memo.SetHighlighter(nullptr);
}

TEST_F(PlusMemoPrinterTest, ASelectionPrintsAloneWithItsDocumentLineNumbers) {
    memo.Lines.SetText(QStringLiteral("alpha\r\nbeta\r\ngamma\r\ndelta"));
    // "alpha\r\n" is 7 characters and "be" is 2 more, so offset 9 starts at "ta".
    memo.SetSelStart(9);   // "ta" of beta
    // 2 + 2 + 5 + 2 = 11, so the selection ends just before "delta".
    memo.SetSelLength(11); // "ta\r\ngamma\r\n"
    const QString text = pdfText(print(true));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(?m)^\\s*2\\s+ta$"))))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(?m)^\\s*3\\s+gamma$"))));
    for (const char* outside : {"alpha", "be", "delta", "4"})
        EXPECT_FALSE(text.contains(QLatin1String(outside))) << outside;
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(PlusMemoPrinterTest, StoppingBeforeAPageEndsThePrintThere) {
    memo.Lines.SetText(numberedLines(400));
    // The callback gets the page number about to start; returning false for page 3 stops the
    // print, so only two pages come out.
    printer.OnNewPage = [](int page, int) { return page < 3; };
    print();
    EXPECT_TRUE(printer.Cancelled());
    EXPECT_EQ(printer.PageCount(), 2);
}

} // namespace
