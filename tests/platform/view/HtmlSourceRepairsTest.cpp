#include "platform/view/HtmlSourceRepairs.h"
#include "platform/view/HtmlPage.h"

#include <gtest/gtest.h>

namespace {

struct SpanCase {
    const char* name;
    const char* source;
    const char* repaired; // equal to source when nothing needs renaming
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.name;
}

const SpanCase kSpanCases[] = {
    {"WholeNumbersStay", R"(<td rowspan="2" COLSPAN=3 colspan = ' 4 '>)",
     R"(<td rowspan="2" COLSPAN=3 colspan = ' 4 '>)"},
    {"ZeroAndNegative", R"(<td rowspan="0" colspan=-2>)", R"(<td xowspan="0" xolspan=-2>)"},
    {"NotANumber", R"(<td rowspan="alue=" colspan="x">)", R"(<td xowspan="alue=" xolspan="x">)"},
    {"NoValue", "<td ROWSPAN colspan=\"\">", "<td xOWSPAN xolspan=\"\">"},
    {"BeyondAnInt", R"(<td colspan="99999999999">)", R"(<td xolspan="99999999999">)"},
    {"OnlyTheFirstOfTwoIsRead", R"(<td rowspan="2" rowspan="0">)",
     R"(<td rowspan="2" rowspan="0">)"},
    {"TheWordInTextStays", "<td>rowspan=0 is shown</td><td rowspan=0>",
     "<td>rowspan=0 is shown</td><td xowspan=0>"},
    {"ACellTagTheParserDropsStays", "</tr></table><td rowspan=0>", "</tr></table><td rowspan=0>"},
    {"EntityInTheValue", R"(<td rowspan="&#48;">)", R"(<td xowspan="&#48;">)"},
};

class SpanRepair : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanRepair, RenamesOnlySpansTheTableGridCannotTake) {
    // A cell tag outside a table is dropped by the parser, so the cases sit in one.
    const QByteArray table("<table><tr>");
    QByteArray source = table + GetParam().source;
    disarmBadSpans(source);
    EXPECT_EQ(source, table + GetParam().repaired);
}

INSTANTIATE_TEST_SUITE_P(Attributes, SpanRepair, ::testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Under the address checker this failed at once, and in a plain build the corrupted heap
// crashed a later allocation now and then.
TEST(SpanRepair, TablesWithCellsSpanningNothingLayOutAtEveryWidth) {
    const char* pages[] = {
        "<table><tr><td rowspan=\"0\">a</td></tr></table>",
        "<table><tr><td colspan=\"0\">a</td><td>b</td></tr><tr><td>c</td></tr></table>",
        "<table border=1><x colspan=\"2\">H</th><td rowspan=\"2\" valign=\"b>v</th>"
        "<td rowspan=\"alue=\"text\"> <input type=\"checkbox\"></table>",
    };
    for (const char* html : pages)
        for (int width = 40; width < 900; width += 37) {
            const auto page = buildHtmlPage(html, QStringLiteral("/nonexistent/"), width, 300);
            EXPECT_GT(page->map.length(), 0) << html << " at " << width;
        }
}

} // namespace
