/*
 * Tests styleRule, which turns a StyleRuleInput into one CSS rule. It also tests cssUrl's
 * escaping, and the helpers that put a rule into an HTML page's style blocks or onto a style sheet
 * and tell the two kinds of tab apart by caption. The piece table sets one field group at a time
 * on an otherwise empty input. Because the selector is then empty, each case's expected output is
 * just "{ " plus its declarations plus "}". Further tests show the fixed order in which
 * declarations are emitted.
 */
#include "wizards/StyleRule.h"
#include "wizards/StyleDestinations.h"

#include <gtest/gtest.h>

#include <functional>

using wizards::StyleRuleInput;

// A class name gets a leading dot, while a tag and a linking selector are joined by a space. Font
// declarations run family, then the "; " that fontSet adds, then the size in px. An empty input
// still yields "{ }".
TEST(StyleRule, WorkedExamples) {
    StyleRuleInput in;
    in.className = "NewClass";
    EXPECT_EQ(wizards::styleRule(in), ".NewClass { }");

    in.fontSet = true;
    in.fontFirst = "Arial";
    in.sizeLength = "8";
    EXPECT_EQ(wizards::styleRule(in), ".NewClass { font-family: Arial; font-size:8px; }");

    StyleRuleInput tag;
    tag.htmlTag = "BODY";
    tag.linking = "A:hover";
    tag.foreground = "#FF8000";
    EXPECT_EQ(wizards::styleRule(tag), "BODY A:hover { color: #FF8000; }");

    EXPECT_EQ(wizards::styleRule(StyleRuleInput{}), "{ }");
}

namespace {

// set changes a default-built input; declarations is the text expected between "{ " and the
// closing "}".
struct PieceCase {
    const char* name;
    std::function<void(StyleRuleInput&)> set;
    const char* declarations;
};

// googletest finds this overload by argument lookup, so failures and listings show the case name
// instead of the struct's raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

// As the pieces show, the first flag switches a measure on and the second picks "%" over "px".
// MeasureNeedsTick shows an unticked measure writes nothing.
const wizards::StyleMeasure kPx{true, false, "3"};
const wizards::StyleMeasure kPercent{true, true, "4"};

// Each piece alone, under its condition; the empty selector leaves "{ " + piece + "}".
const PieceCase kPieces[] = {
    {"FamilyFirst", [](auto& in) { in.fontFirst = "Arial"; }, "font-family: Arial"},
    {"FamilySecond", [](auto& in) { in.fontSecond = "Serif X"; }, ", Serif X"},
    {"FamilyGeneric", [](auto& in) { in.fontGeneric = "Cursive"; }, ", Cursive"},
    {"FontSetEndsFamilies", [](auto& in) { in.fontSet = true; }, "; "},
    {"Absolute", [](auto& in) { in.sizeAbsolute = "small"; }, "font-size:small; "},
    {"Relative", [](auto& in) { in.sizeRelative = "larger"; }, "font-size:larger; "},
    {"Length", [](auto& in) { in.fontSet = true, in.sizeLength = "9"; }, "; font-size:9px; "},
    {"LengthNeedsFontSet", [](auto& in) { in.sizeLength = "9"; }, ""},
    {"Percentage", [](auto& in) { in.fontSet = true, in.sizePercentage = "50"; },
     "; font-size:50%; "},
    {"Weight", [](auto& in) { in.weight = "bold"; }, "font-weight:bold; "},
    {"Style", [](auto& in) { in.style = "italic"; }, "font-style:italic; "},
    {"Decoration", [](auto& in) { in.decoration = "none"; }, "text-decoration:none; "},
    {"Variant", [](auto& in) { in.variant = "small-caps"; }, "font-variant:small-caps; "},
    {"WordSpacing", [](auto& in) { in.wordSpacing = true, in.wordSpace = "-2"; },
     "word-spacing:-2px; "},
    {"LetterSpacing", [](auto& in) { in.letterSpacing = true, in.letterSpace = "1"; },
     "letter-spacing:1px; "},
    {"IndentLength", [](auto& in) { in.indent = kPx; }, "text-indent: 3px; "},
    {"IndentPercent", [](auto& in) { in.indent = kPercent; }, "text-indent: 4%; "},
    {"LineHeight", [](auto& in) { in.lineHeight = kPercent; }, "line-height: 4%; "},
    {"VerticalKeyword", [](auto& in) { in.vertAlign = true, in.vertKeyword = "sub"; },
     "vertical-align: sub; "},
    {"VerticalPercent",
     [](auto& in) { in.vertAlign = true, in.vertPercent = true, in.vertPercentValue = "7"; },
     "vertical-align: 7%; "},
    {"VerticalNeedsTick", [](auto& in) { in.vertKeyword = "sub"; }, ""},
    {"Horizontal", [](auto& in) { in.horizAlign = true, in.horizontal = "center"; },
     "text-align: center; "},
    {"Foreground", [](auto& in) { in.foreground = "#000000"; }, "color: #000000; "},
    {"Background", [](auto& in) { in.background = "red"; }, "background: red; "},
    {"Image", [](auto& in) { in.backImage = true, in.image = "sky.png"; },
     "background-image: url(\"sky.png\"); "},
    {"ImageNeedsTick", [](auto& in) { in.image = "sky.png"; }, ""},
    {"Repeat", [](auto& in) { in.backImage = true, in.repeat = "repeat-x"; },
     "background-repeat: repeat-x; "},
    {"Attachment", [](auto& in) { in.backImage = true, in.attachment = "fixed"; },
     "background-attachment: fixed; "},
    {"BorderModel", [](auto& in) { in.table = true, in.borderModel = "collapse"; },
     "border-collapse: collapse; "},
    {"Cells", [](auto& in) { in.table = true, in.cells = "hide"; }, "empty-cells: hide; "},
    {"SpacingBoth", [](auto& in) { in.table = true, in.spacing1 = "1", in.spacing2 = "2"; },
     "border-spacing: 1pt 2pt; "},
    {"CaptionSide", [](auto& in) { in.table = true, in.caption = "top"; }, "caption-side: top; "},
    {"Layout", [](auto& in) { in.table = true, in.layout = "fixed"; }, "table-layout: fixed; "},
    {"Overflow", [](auto& in) { in.table = true, in.overflow = "auto"; }, "overflow: auto; "},
    {"TableNeedsTick", [](auto& in) { in.overflow = "auto"; }, ""},
    {"Clip",
     [](auto& in) {
         // Clip offsets appear in top, right, bottom, left order, each with px, and the minus sign
         // is kept. The next case shows an empty left offset written as auto.
         in.clip = true, in.clipTop = "1", in.clipRight = "2", in.clipBottom = "3",
         in.clipLeft = "-4";
     },
     "clip: rect(1px, 2px, 3px, -4px); "},
    {"ClipEmptiedOffsetIsAuto",
     [](auto& in) { in.clip = true, in.clipTop = "1", in.clipRight = "2", in.clipBottom = "3"; },
     "clip: rect(1px, 2px, 3px, auto); "},
    {"BoxBorder",
     [](auto& in) {
         // A border is tick, width, style and colour. The width gets px, and the colour follows
         // the style only when it is not empty, as the next case shows.
         in.box = {true, "1", "solid", "#FF0000"};
     },
     "border: 1px solid #FF0000; "},
    {"BoxBorderWithoutColour",
     [](auto& in) {
         in.box = {true, "2", "none", ""};
     },
     "border: 2px none; "},
    {"LeftBorder",
     [](auto& in) {
         // Side borders use the same form under border-left, border-right, border-top or
         // border-bottom.
         in.left = {true, "1", "dotted", ""};
     },
     "border-left: 1px dotted; "},
    {"RightBorderStyleOnly",
     [](auto& in) {
         // An empty width drops both the number and "px", leaving only the style.
         in.right = {true, "", "double", ""};
     },
     "border-right: double; "},
    {"TopBorder",
     [](auto& in) {
         in.top = {true, "3", "inset", "blue"};
     },
     "border-top: 3px inset blue; "},
    {"BottomBorder",
     [](auto& in) {
         in.bottom = {true, "1", "none", ""};
     },
     "border-bottom: 1px none; "},
    {"MarginLeft", [](auto& in) { in.marginLeft = kPx; }, "margin-left: 3px; "},
    {"MarginRight", [](auto& in) { in.marginRight = kPercent; }, "margin-right: 4%; "},
    {"MarginTop", [](auto& in) { in.marginTop = kPx; }, "margin-top: 3px; "},
    {"MarginBottom", [](auto& in) { in.marginBottom = kPx; }, "margin-bottom: 3px; "},
    {"PaddingLeft", [](auto& in) { in.paddingLeft = kPx; }, "padding-left: 3px; "},
    {"PaddingRight", [](auto& in) { in.paddingRight = kPx; }, "padding-right: 3px; "},
    {"PaddingTop", [](auto& in) { in.paddingTop = kPercent; }, "padding-top: 4%; "},
    {"PaddingBottom", [](auto& in) { in.paddingBottom = kPx; }, "padding-bottom: 3px; "},
    {"MeasureNeedsTick",
     [](auto& in) {
         // The value is set but the tick is not, so padding-bottom is not written.
         in.paddingBottom = {false, false, "3"};
     },
     ""},
};

class StylePiece : public ::testing::TestWithParam<PieceCase> {};

} // namespace

// Each piece is applied to a fresh default input, so no other field adds text to the result.
TEST_P(StylePiece, StandsAloneUnderItsCondition) {
    StyleRuleInput in;
    GetParam().set(in);
    EXPECT_EQ(wizards::styleRule(in), QStringLiteral("{ ") + GetParam().declarations + "}");
}

INSTANTIATE_TEST_SUITE_P(Pieces, StylePiece, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields set in reverse still come out as font-family, weight, color, border, padding. The generic
// family joins the first family with ", ", and the box border without a colour ends at its style.
TEST(StyleRule, PiecesKeepTheirOrderWhateverWasSetFirst) {
    StyleRuleInput in;
    in.paddingBottom = kPx;
    in.foreground = "red";
    in.weight = "bold";
    in.fontSet = true;
    in.fontFirst = "Arial";
    in.fontGeneric = "Serif";
    in.box = {true, "1", "solid", ""};
    EXPECT_EQ(wizards::styleRule(in),
              "{ font-family: Arial, Serif; font-weight:bold; color: red; border: 1px solid; "
              "padding-bottom: 3px; }");
}

// Double quotes and backslashes in the name get a backslash each, so a"b\c stays one quoted CSS
// string inside url().
TEST(StyleRule, PictureNameCannotEndItsString) {
    EXPECT_EQ(wizards::cssUrl("a \"b\"\\c.png"), "url(\"a \\\"b\\\"\\\\c.png\")");
}

namespace {
const QString kRule = QStringLiteral(".A { }");
}

// With no style block, a new one is inserted just before "</head>": the style tag, a comment
// opener, the tab-indented rule, the comment closer and the end tag, joined by CRLF.
TEST(StyleDestination, NewBlockStandsBeforeTheEndOfTheHead) {
    EXPECT_EQ(wizards::addRuleToHtmlPage("<head><title>t</title></head>\r\n<body>", kRule),
              "<head><title>t</title><style type=\"text/css\">\r\n<!--\r\n\t.A { }\r\n-->\r\n"
              "</style>\r\n</head>\r\n<body>");
}

// Every text/css block gets the rule, matched in any case. It goes after the block's existing
// rules and before "-->", even in an empty block.
TEST(StyleDestination, RuleJoinsEveryBlockOfAnOpenerInAnyCase) {
    const QString page =
        "<HEAD>\r\n<STYLE TYPE=\"TEXT/CSS\">\r\n<!--\r\n\tP { }\r\n-->\r\n</STYLE>\r\n"
        "<style type=\"text/css\">\r\n<!--\r\n-->\r\n</style>\r\n</HEAD>";
    EXPECT_EQ(wizards::addRuleToHtmlPage(page, kRule),
              "<HEAD>\r\n<STYLE TYPE=\"TEXT/CSS\">\r\n<!--\r\n\tP { }\r\n\t.A { }\r\n-->\r\n"
              "</STYLE>\r\n<style type=\"text/css\">\r\n<!--\r\n\t.A { }\r\n-->\r\n</style>\r\n"
              "</HEAD>");
}

// A style tag without the text/css type is not joined, so a new block built from kStyleOpener and
// kStyleCloser is added before "</head>".
TEST(StyleDestination, BareStyleTagGetsASecondBlock) {
    const QString page = "<head>\r\n<style>\r\n<!--\r\n-->\r\n</style>\r\n</head>";
    EXPECT_EQ(wizards::addRuleToHtmlPage(page, kRule),
              "<head>\r\n<style>\r\n<!--\r\n-->\r\n</style>\r\n" + wizards::kStyleOpener +
                  "\t.A { }" + wizards::kStyleCloser + "\r\n</head>");
}

// Without a head there is nowhere to put a block, so the page is returned as it was.
TEST(StyleDestination, PageWithoutHeadIsUnchanged) {
    EXPECT_EQ(wizards::addRuleToHtmlPage("<p>x</p>", kRule), "<p>x</p>");
}

// A style sheet gets CRLF and then the rule, with no indent.
TEST(StyleDestination, StyleSheetGetsTheRuleAfterALineBreak) {
    EXPECT_EQ(wizards::appendRule("P { }", kRule), "P { }\r\n.A { }");
}

// Captions must end in lowercase ".html" or ".htm" for pages and ".css" for sheets. "html" with no
// dot and a suffix followed by more text both fail.
TEST(StyleDestination, TabNamesAreComparedExactly) {
    EXPECT_TRUE(wizards::isHtmlPageCaption("page.html"));
    EXPECT_TRUE(wizards::isHtmlPageCaption("Untitled-1.htm"));
    EXPECT_FALSE(wizards::isHtmlPageCaption("page.HTML"));
    EXPECT_FALSE(wizards::isHtmlPageCaption("page.html.bak"));
    EXPECT_FALSE(wizards::isHtmlPageCaption("html"));
    EXPECT_TRUE(wizards::isStyleSheetCaption("a.b.css"));
    EXPECT_FALSE(wizards::isStyleSheetCaption("a.CSS"));
}
