/*
 * Checks how THTMLViewer renders pages and styles them, and how htmlLocalPath resolves references.
 * Each page is written as page.html in a temporary folder and loaded from that file, so relative
 * references such as "site.css" resolve against the same folder. Layout is judged by the
 * coordinates DisplayPosToXy gives for a piece of rendered text, and colours by a grab of the
 * viewport.
 */
#include "platform/view/HtmlContainer.h"
#include "platform/view/HtmlViewer.h"

#include "TestSupport.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class HtmlViewerRendering : public ::testing::Test {
protected:
    QTemporaryDir dir;
    THTMLViewer view;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        view.resize(600, 400);
    }
    // Every load overwrites the same file, so a fixture can load several pages in turn.
    void load(const QString& html) {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        testsupport::writeBytes(path, html.toUtf8());
        view.LoadFromFile(path);
        testsupport::waitForLoad(view);
    }
    // Text that is not rendered gives index -1, which fails the expectation and returns -1, -1.
    QPoint at(const QString& text) {
        int x = -1, y = -1;
        EXPECT_TRUE(view.DisplayPosToXy(int(view.DocumentText().indexOf(text)), x, y))
            << text.toStdString();
        return {x, y};
    }
};

TEST_F(HtmlViewerRendering, StyleSheetsStyleBlocksAndStyleAttributesApply) {
    testsupport::writeBytes(dir.filePath(QStringLiteral("site.css")),
                            "p.a { margin-left: 100px; }");
    load(QStringLiteral("<link rel=\"stylesheet\" href=\"site.css\">"
                        "<style>p.b { margin-left: 200px; }</style>"
                        "<p class=\"a\">Linked</p><p class=\"b\">Block</p>"
                        "<p style=\"margin-left: 300px\">Attribute</p><p>Plain</p>"));
    // Unstyled text sits at the body's default margin, below 20, so each larger x shows its own
    // rule took effect.
    EXPECT_LT(at(QStringLiteral("Plain")).x(), 20);
    EXPECT_GE(at(QStringLiteral("Linked")).x(), 100);
    EXPECT_GE(at(QStringLiteral("Block")).x(), 200);
    EXPECT_GE(at(QStringLiteral("Attribute")).x(), 300);
}

TEST_F(HtmlViewerRendering, PresentationalAttributesOfBodyTablesAndPictures) {
    load(QStringLiteral("<body bgcolor=\"#00FF00\">"
                        "<table border=\"4\" cellpadding=\"20\"><tr><td>cell</td></tr></table>"
                        "<p><img src=\"missing.png\" width=\"120\" height=\"60\" alt=\"gone\">"
                        "after</p></body>"));
    view.show();
    const QImage shot = view.viewport()->grab().toImage();
    // A point 5 pixels in from the bottom-right corner lies outside all content, so it shows the
    // body's background.
    EXPECT_EQ(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(0, 255, 0));
    const QPoint cell = at(QStringLiteral("cell"));
    // That is 8 + 4 + 1 + 20 = 33 pixels at least.
    EXPECT_GE(cell.x(), 8 + 4 + 1 + 20) << "body margin, table border, cell border, padding";
    // The table's frame is drawn left of the cell.
    const QColor frame = shot.pixelColor(10, cell.y() - view.GetScrollPos() + 5);
    EXPECT_NE(frame, QColor(0, 255, 0));
    // A missing picture keeps the box its attributes give.
    EXPECT_GE(at(QStringLiteral("after")).x(), 8 + 120);
}

TEST_F(HtmlViewerRendering, BreaksThatStartALineLeaveAnEmptyLineAsInABrowser) {
    load(QStringLiteral("<p>one<br>two<br><br>three<br>\r\n<br>\r\n<br>four<br></p><p>five</p>"));
    const int line = at(QStringLiteral("two")).y() - at(QStringLiteral("one")).y();
    EXPECT_GT(line, 10);
    // Two breaks in a row after "two" leave one empty line, so "three" is two lines lower.
    EXPECT_EQ(at(QStringLiteral("three")).y() - at(QStringLiteral("two")).y(), 2 * line);
    // The "\r\n" between breaks is white space and adds no line: three breaks give three lines.
    EXPECT_EQ(at(QStringLiteral("four")).y() - at(QStringLiteral("three")).y(), 3 * line);
    // A break that ends a line adds nothing: only the paragraphs' margin follows "four".
    const int gap = at(QStringLiteral("five")).y() - at(QStringLiteral("four")).y();
    EXPECT_LT(gap, 2 * line);
    EXPECT_GT(gap, line);
}

TEST_F(HtmlViewerRendering, WithoutADocumentTypeTheFirstBlockLosesItsDefaultTopMargin) {
    const QString paragraphs = QStringLiteral("<p>first</p><p>second</p>");
    load(QStringLiteral("<!DOCTYPE html>") + paragraphs);
    const int standardsTop = at(QStringLiteral("first")).y();
    const int standardsGap = at(QStringLiteral("second")).y() - standardsTop;
    load(paragraphs);
    const int quirksTop = at(QStringLiteral("first")).y();
    // With a document type, the first text lies 16 - 8 = 8 pixels lower than without one.
    EXPECT_EQ(standardsTop - quirksTop, 16 - 8) << "the paragraph's margin, not the body's";
    EXPECT_EQ(at(QStringLiteral("second")).y() - quirksTop, standardsGap);
    // A margin the page gives itself stays.
    load(QStringLiteral("<p style=\"margin-top: 40px\">first</p>"));
    // The page's own 40-pixel margin is kept, so the text lies 40 - 8 = 32 pixels below the
    // margin-less quirks position.
    EXPECT_EQ(at(QStringLiteral("first")).y() - quirksTop, 40 - 8);
}

TEST_F(HtmlViewerRendering, ScriptsAreNotRunAndServerBlocksNotShown) {
    load(QStringLiteral("<p>before<script>document.write('written');</script>"
                        "<?php echo 'echoed'; ?>after</p>"));
    // Neither the script's output nor the PHP block's text appears, and no space is put in their
    // place.
    EXPECT_EQ(view.DocumentText(), QStringLiteral("beforeafter"));
}

TEST(HtmlLocalPath, OnlyLocalFilesLoad) {
    const QString base = QStringLiteral("/site/pages/");
    EXPECT_EQ(htmlLocalPath(QStringLiteral("pic.png"), base),
              QStringLiteral("/site/pages/pic.png"));
    EXPECT_EQ(htmlLocalPath(QStringLiteral("../img/a%20b.png"), base),
              QStringLiteral("/site/img/a b.png"));
    EXPECT_EQ(htmlLocalPath(QStringLiteral("/abs/x.css"), base), QStringLiteral("/abs/x.css"));
    EXPECT_EQ(htmlLocalPath(QStringLiteral("file:///abs/y.css"), base),
              QStringLiteral("/abs/y.css"));
    for (const char* remote :
         {"http://example.org/a.png", "https://example.org/s.css", "ftp://example.org/b.gif",
          "data:image/png;base64,AAAA", "javascript:alert(1)"})
        EXPECT_TRUE(htmlLocalPath(QString::fromLatin1(remote), base).isEmpty()) << remote;
}

} // namespace
