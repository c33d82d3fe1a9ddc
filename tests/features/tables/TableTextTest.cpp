/*
 * Tests tableText, which turns a TableSpec of text-valued fields into table markup. The markup is
 * a sequence of CRLF-ended lines: an empty line, the opening tag, one "<tr>" block per row with a
 * tab-indented "<td>" per column, then "</table>". Any selected text goes into the first cell.
 * Upper case capitalises the tag names and the cell body, but not values typed into the spec. The
 * same file covers the helpers that refuse oversized tables, parse counts, and turn a background
 * path into a route.
 */
#include "tables/TableText.h"

#include <QStringList>

#include <gtest/gtest.h>

using tables::TableSpec;
using tables::tableText;

namespace {

// Ends every line with CRLF. The leading "" in each call therefore makes the text start with a
// bare CRLF, matching what tableText emits.
QString lines(std::initializer_list<const char*> texts) {
    QString result;
    for (const char* text : texts)
        result += QString::fromUtf8(text) + QStringLiteral("\r\n");
    return result;
}

TEST(TableTextTest, TwoByTwoInPercentWithTheSelectionInTheFirstCell) {
    TableSpec spec;
    // Counts are kept as text, just as they come from the dialog's boxes.
    spec.rows = spec.cols = QStringLiteral("2");
    spec.unit = QStringLiteral("Percent");
    spec.border = QStringLiteral("1");
    EXPECT_EQ(tableText(spec, QStringLiteral("Hi"), false),
              lines({"", "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\">",
                     "<tr>", "\t<td>Hi</td>", "\t<td></td>", "</tr>", "<tr>", "\t<td></td>",
                     "\t<td></td>", "</tr>", "</table>"}));

    spec.align = QStringLiteral("Center");
    // After the split, [0] is the empty first line, [1] the opening tag and [3] the first cell.
    // For 2 by 2, [10] is "</table>", and the CRLF ending that line leaves one more, empty
    // element.
    const QStringList upper = tableText(spec, QStringLiteral("Hi"), true).split("\r\n");
    EXPECT_EQ(upper[1], "<TABLE WIDTH=\"100%\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" "
                        "ALIGN=\"center\">");
    // The selection is capitalised too: "Hi" becomes "HI".
    EXPECT_EQ(upper[3], "\t<TD>HI</TD>");
    EXPECT_EQ(upper[10], "</TABLE>");
}

TEST(TableTextTest, InitialValuesWithNothingSelected) {
    // A default spec gives width 100 with no unit suffix, border, spacing and padding 0, and one
    // row of one cell.
    EXPECT_EQ(tableText(TableSpec(), QString(), false),
              lines({"", "<table width=\"100\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
                     "<tr>", "\t<td></td>", "</tr>", "</table>"}));
}

TEST(TableTextTest, UpperCaseTurnsTheBodyToCapitalsButNotTypedValues) {
    TableSpec spec;
    // A width that is not a number is written as typed even with upper case on. The empty unit
    // adds no suffix.
    spec.width = QStringLiteral("auto");
    spec.unit = QStringLiteral("");
    const QStringList text = tableText(spec, QStringLiteral("ab<i>c</i>"), true).split("\r\n");
    EXPECT_TRUE(text[1].startsWith("<TABLE WIDTH=\"auto\" BORDER=\"0\"")) << text[1].toStdString();
    // The selected text's own markup is capitalised along with its letters.
    EXPECT_EQ(text[3], "\t<TD>AB<I>C</I></TD>");
}

TEST(TableTextTest, NoRowsOrNoColumns) {
    const QString open =
        QStringLiteral("<table width=\"100\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    // Zero, non-numeric and negative row counts all give no rows. The selection then has no cell
    // to go in and is dropped.
    for (const char* rows : {"0", "many", "-3"}) {
        TableSpec spec;
        spec.rows = QString::fromLatin1(rows);
        EXPECT_EQ(tableText(spec, QStringLiteral("lost"), false),
                  lines({"", open.toUtf8().constData(), "</table>"}))
            << rows;
    }
    TableSpec spec;
    spec.rows = QStringLiteral("2");
    spec.cols = QStringLiteral("0");
    // With rows but zero columns, each row is an empty "<tr>" and "</tr>" pair.
    EXPECT_EQ(tableText(spec, QString(), false),
              lines({"", open.toUtf8().constData(), "<tr>", "</tr>", "<tr>", "</tr>", "</table>"}));
}

struct OpenTagCase {
    const char* what;
    TableSpec spec;
    const char* openTag;
};

class OpenTagTest : public testing::TestWithParam<OpenTagCase> {};

TEST_P(OpenTagTest, BuildsTheOpeningTag) {
    EXPECT_EQ(tableText(GetParam().spec, QString(), false).split("\r\n")[1],
              QString::fromUtf8(GetParam().openTag))
        << GetParam().what;
}

// Clears border, spacing and padding so that only the default width is left in the opening tag
// before `change` adds the field under test.
TableSpec with(void (*change)(TableSpec&)) {
    TableSpec spec;
    spec.border = spec.spacing = spec.padding = QString();
    change(spec);
    return spec;
}

// Align is written as align= unless its text already holds "=", in which case it goes in verbatim.
// Chosen list values are written in small letters, as "Right" becomes "right". Bordercolor is
// trimmed. The optional attributes always follow width in the order align, background, bgcolor,
// bordercolor.
const OpenTagCase kOpenTagCases[] = {
    {"empty boxes give no attribute", with([](TableSpec& s) { s.width.clear(); }), "<table>"},
    {"a typed word is the alignment", with([](TableSpec& s) { s.align = "justify"; }),
     "<table width=\"100\" align=\"justify\">"},
    {"typed attributes go in as typed", with([](TableSpec& s) { s.align = "summary=\"x\""; }),
     "<table width=\"100\" summary=\"x\">"},
    {"a typed unit follows the width", with([](TableSpec& s) { s.unit = "em"; }),
     "<table width=\"100em\">"},
    {"optionals in their order", with([](TableSpec& s) {
         s.align = "Right";
         s.bgImage = "file:///C|/a.gif";
         s.bgColor = "#FF0000";
         s.borderColor = " #00FF00 ";
     }),
     "<table width=\"100\" align=\"right\" background=\"file:///C|/a.gif\" bgcolor=\"#FF0000\" "
     "bordercolor=\"#00FF00\">"},
    {"a quote in a value cannot end the tag", with([](TableSpec& s) { s.width = "1\""; }),
     "<table width='1\"'>"},
};
INSTANTIATE_TEST_SUITE_P(Fields, OpenTagTest, testing::ValuesIn(kOpenTagCases));

TEST(TableTextTest, RefusesTablesTooLargeForTheEditor) {
    // An empty result means the size is accepted. Any text returned is the reason for refusing.
    EXPECT_TRUE(tables::tableSizeProblem(1, 1).isEmpty());
    EXPECT_TRUE(tables::tableSizeProblem(0, 0).isEmpty());
    // Negative rows make nothing, so even a huge column count passes.
    EXPECT_TRUE(tables::tableSizeProblem(-5, 2000000).isEmpty()); // no rows, nothing to make
    EXPECT_TRUE(tables::tableSizeProblem(1000, 100).isEmpty());
    // 1000 by 100 passes but 1000 by 1000 is refused.
    EXPECT_FALSE(tables::tableSizeProblem(1000, 1000).isEmpty());
    // Rows alone can be too many, even with no columns.
    EXPECT_FALSE(tables::tableSizeProblem(200000, 0).isEmpty());
    // These counts would overflow an int if multiplied, yet the result is still a refusal.
    EXPECT_FALSE(tables::tableSizeProblem(2000000000, 2000000000).isEmpty());
}

TEST(TableTextTest, CountsAreIntegersOrZero) {
    // Whitespace around the number is trimmed. A fraction and an empty box both read as 0.
    EXPECT_EQ(tables::countFromText(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(tables::countFromText(QStringLiteral("2.5")), 0);
    EXPECT_EQ(tables::countFromText(QStringLiteral("")), 0);
}

TEST(TableTextTest, BackgroundRouteMapsDriveCOnly) {
    using tables::backgroundRoute;
    EXPECT_EQ(backgroundRoute("C:\\Web\\img\\back.gif"), "file:///C|/Web/img/back.gif");
    EXPECT_EQ(backgroundRoute("c:\\back.gif"), "file:///C|/back.gif");
    EXPECT_EQ(backgroundRoute("D:\\Web\\img\\back.gif"), "D:/Web/img/back.gif");
    EXPECT_EQ(backgroundRoute("/home/ann/abc:/back.gif"), "/home/ann/abc:/back.gif");
}

} // namespace
