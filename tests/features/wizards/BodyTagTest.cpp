/*
 * Tests the body-tag reader and writer, the picture route builder and the character-set table. The
 * body tests first read values from the first real body tag and then write a BodyValues map back
 * into a page. Those cases pin down how the writer keeps quoting, unmanaged attributes and the
 * rest of the page, and how it refuses tags it cannot parse. The last tests check path forms for
 * pictures and re-reading text under another code page.
 */
#include "wizards/BodyTag.h"
#include "wizards/CharacterSets.h"
#include "wizards/PictureRoute.h"

#include <gtest/gtest.h>

using namespace wizards;

namespace {

// Builds a BodyValues with one attribute set; every other attribute stays empty, and writing an
// empty field removes that attribute.
BodyValues only(BodyAttribute attribute, const QString& value) {
    BodyValues values;
    values[attribute] = value;
    return values;
}

} // namespace

// The values come in double quotes, single quotes and bare, with names in either case. The ">"
// inside onload's quotes does not end the tag, so leftmargin after it is still read. The link="no"
// after the tag is page text, so link keeps "blue". topmargin is absent and reads as empty.
TEST(BodyTagRead, ValuesInAnyQuotingAndNameCase) {
    const BodyValues values = readBodyValues(
        "<html><BODY BGCOLOR=\"#FF8000\" text='#000000' link=blue alink=\"red\" vlink=\"x\""
        " onload=\"a>b\" leftmargin=\"0\">link=\"no\"");
    EXPECT_EQ(values[baBgColor], "#FF8000");
    EXPECT_EQ(values[baText], "#000000");
    EXPECT_EQ(values[baLink], "blue");
    EXPECT_EQ(values[baALink], "red");
    EXPECT_EQ(values[baVLink], "x");
    EXPECT_EQ(values[baLeftMargin], "0");
    EXPECT_EQ(values[baTopMargin], "");
}

// "<bodyguard" does not count as a body tag, and the second real body tag is ignored. An attribute
// named text on another tag is not read.
TEST(BodyTagRead, OnlyTheFirstBodyTagByItsWholeName) {
    EXPECT_EQ(readBodyValues("<bodyguard text=\"a\"><body text=\"b\"><body text=\"c\">")[baText],
              "b");
    EXPECT_EQ(readBodyValues("<p text=\"a\">")[baText], "");
}

// TEXT is dropped because its field is empty, and LINK keeps its place with the new value and a
// lowercase name. The three attributes not yet present are appended in the order link, bgcolor,
// background, marginheight, not the order in which they were set.
TEST(BodyTagWrite, NewAttributesFollowInTheirFixedOrderInLowerCase) {
    BodyValues values;
    values[baMarginHeight] = "4";
    values[baLink] = "#0000FF";
    values[baBackground] = "/img/sky.png";
    values[baBgColor] = "#FFFFFF";
    EXPECT_EQ(writeBodyValues("<BODY TEXT=\"red\" LINK=\"old\">x", values),
              "<BODY link=\"#0000FF\" bgcolor=\"#FFFFFF\" background=\"/img/sky.png\" "
              "marginheight=\"4\">x");
}

// The lowercase tag name appears only when the tag had no attributes. The test below shows "<Body"
// with attributes keeping its case even after they are all removed.
TEST(BodyTagWrite, AttributeLessTagGetsItsNameInLowerCase) {
    EXPECT_EQ(writeBodyValues("<HTML><BODY>\r\n</BODY>", only(baBgColor, "#FF0000")),
              "<HTML><body bgcolor=\"#FF0000\">\r\n</BODY>");
    EXPECT_EQ(writeBodyValues("<BODY>", BodyValues{}), "<body>");
}

// The changed text attribute keeps its single quotes. onload, with its ">" inside quotes, and
// class stay as they were. The bare bgcolor value gains double quotes although it did not change.
TEST(BodyTagWrite, AChangedFieldChangesOnlyItsOwnAttribute) {
    const QString page = "<body onload=\"go(1>0)\" bgcolor=#fff class='main' text='x'>";
    BodyValues values = readBodyValues(page);
    values[baText] = "#000000";
    EXPECT_EQ(writeBodyValues(page, values),
              "<body onload=\"go(1>0)\" bgcolor=\"#fff\" class='main' text='#000000'>");
}

// With every field empty, both managed attributes and the space before them go, and the tag name
// keeps its mixed case.
TEST(BodyTagWrite, EmptiedFieldsRemoveTheirAttributes) {
    EXPECT_EQ(writeBodyValues("<Body bgcolor=\"#fff\" topmargin=\"2\">", BodyValues{}), "<Body>");
}

// A value holding a double quote is written inside single quotes, so the quote cannot end the
// value or the tag.
TEST(BodyTagWrite, QuotesInAValueCannotEndTheTag) {
    EXPECT_EQ(writeBodyValues("<body>", only(baBackground, "a\"b.png")),
              "<body background='a\"b.png'>");
}

// Only the first body tag is touched, and a page with no body tag comes back unchanged.
TEST(BodyTagWrite, NothingOutsideTheFirstTagChanges) {
    const QString page = "<head></head>\r\n<body text=\"a\">\r\n<p>one</p>\r\n<body>";
    EXPECT_EQ(writeBodyValues(page, only(baText, "b")),
              "<head></head>\r\n<body text=\"b\">\r\n<p>one</p>\r\n<body>");
    EXPECT_EQ(writeBodyValues("<p>no body</p>", only(baText, "b")), "<p>no body</p>");
}

// A page the writer cannot parse, paired with the problem bodyTagProblem must report for it.
struct UnreadableCase {
    const char* name;
    const char* page;
    documents::TagProblem problem;
};

class BodyTagRefused : public testing::TestWithParam<UnreadableCase> {};

// Each refused page must name its problem and come back from writeBodyValues unchanged, even when
// a field was set.
TEST_P(BodyTagRefused, IsNamedAndLeftAsItWas) {
    const QString page = QString::fromUtf8(GetParam().page);
    EXPECT_EQ(bodyTagProblem(page), GetParam().problem);
    EXPECT_EQ(writeBodyValues(page, only(baText, "b")), page);
}

// In the last case "<?php" is never closed by "?>", so a lone ">" cannot end the tag.
INSTANTIATE_TEST_SUITE_P(
    Pages, BodyTagRefused,
    testing::Values(UnreadableCase{"NoClosingBracket", "<body bgcolor=\"#fff\"\r\n<p>text</p>",
                                   documents::TagProblem::Unclosed},
                    UnreadableCase{"AtTheEnd", "<body text=\"a\"", documents::TagProblem::Unclosed},
                    UnreadableCase{"QuoteNeverClosed", "<body text=\"a>\r\n<p>x</p>",
                                   documents::TagProblem::UnclosedQuote},
                    UnreadableCase{"ServerBlockNeverEnds",
                                   "<body bgcolor=<?php echo $c >\r\n<p>x</p>",
                                   documents::TagProblem::UnclosedServerBlock}),
    [](const auto& info) { return std::string(info.param.name); });

struct BodyUnchangedCase {
    const char* name;
    const char* page;
    const char* written; // after "Insert" with every field as read
};

class BodyTagUnchanged : public testing::TestWithParam<BodyUnchangedCase> {};

// Writing back exactly what was read may only lowercase managed attribute names, add quotes to
// bare managed values, and lowercase the name of an attribute-less tag.
TEST_P(BodyTagUnchanged, InsertRewritesOnlyNamesAndQuoting) {
    const QString page = QString::fromUtf8(GetParam().page);
    EXPECT_EQ(writeBodyValues(page, readBodyValues(page)), QString::fromUtf8(GetParam().written));
}

// The PHP cases show a server block standing as a whole value, even one reusing the enclosing
// quote. Line breaks inside the tag, unmanaged attributes and a managed attribute with no value,
// including " />", all survive.
INSTANTIATE_TEST_SUITE_P(
    Pages, BodyTagUnchanged,
    testing::Values(
        BodyUnchangedCase{"PhpAsABareValue", "<body bgcolor=<?php echo $c ?>>x",
                          "<body bgcolor=\"<?php echo $c ?>\">x"},
        BodyUnchangedCase{"PhpReusingTheQuote", "<body bgcolor=\"<?= $x[\"c\"] ?>\" text=red>",
                          "<body bgcolor=\"<?= $x[\"c\"] ?>\" text=\"red\">"},
        BodyUnchangedCase{"UnmanagedKeptInPlace",
                          "<BODY onload=\"init()\" BGCOLOR='#fff' class=main>",
                          "<BODY onload=\"init()\" bgcolor='#fff' class=main>"},
        BodyUnchangedCase{"MultiLine", "<body\r\n  leftmargin=0\r\n  onload=\"a<b\">",
                          "<body\r\n  leftmargin=\"0\"\r\n  onload=\"a<b\">"},
        BodyUnchangedCase{"BareManagedAttributeKept", "<body topmargin />", "<body topmargin />"},
        BodyUnchangedCase{"NoAttributes", "<BODY>", "<body>"}),
    [](const auto& info) { return std::string(info.param.name); });

// With 2 as the second argument, a drive-C path becomes a file URL with "C|" and forward slashes,
// and a lowercase "c:" is raised to "C". Other drives only get forward slashes, and a POSIX path
// comes back unchanged. The document path plays no part here.
TEST(PictureRoute, NewDocumentGetsAFileUrlForDriveC) {
    EXPECT_EQ(wizards::pictureRoute("C:\\Pics\\a.png", 2, "/x/Untitled-1.html"),
              "file:///C|/Pics/a.png");
    EXPECT_EQ(wizards::pictureRoute("c:\\a.png", 2, {}), "file:///C|/a.png");
    EXPECT_EQ(wizards::pictureRoute("D:\\a.png", 2, {}), "D:/a.png");
    EXPECT_EQ(wizards::pictureRoute("/home/u/a.png", 2, {}), "/home/u/a.png");
}

// With 1, a picture inside the document's folder gets a route relative to it, and "/SITE" matches
// "/site", so folders are compared without case. A picture outside that folder keeps its absolute
// path. With 0 there is no route at all.
TEST(PictureRoute, SavedDocumentGetsARouteRelativeToItsFolder) {
    EXPECT_EQ(wizards::pictureRoute("/site/img/a.png", 1, "/site/page.html"), "img/a.png");
    EXPECT_EQ(wizards::pictureRoute("/SITE/a.png", 1, "/site/page.html"), "a.png");
    EXPECT_EQ(wizards::pictureRoute("/other/site/a.png", 1, "/site/page.html"),
              "/other/site/a.png");
    EXPECT_EQ(wizards::pictureRoute("/img/a.png", 1, "/page.html"), "img/a.png");
    EXPECT_EQ(wizards::pictureRoute("/site/a.png", 0, "/site/page.html"), std::nullopt);
}

// The table holds 18 sets, and the default entry has number 1. windows-1252 and any unknown code
// page both map to the default index.
TEST(CharacterSets, ListAndTheCodePageOfADocument) {
    ASSERT_EQ(kCharacterSets.size(), 18u);
    EXPECT_STREQ(kCharacterSets[kDefaultCharacterSet].name, "DEFAULT_CHARSET");
    EXPECT_EQ(kCharacterSets[kDefaultCharacterSet].number, 1);
    EXPECT_EQ(characterSetOf("windows-1252"), kDefaultCharacterSet);
    EXPECT_STREQ(kCharacterSets[characterSetOf("windows-1251")].name, "RUSSIAN_CHARSET");
    EXPECT_EQ(characterSetOf("no-such-page"), kDefaultCharacterSet);
}

TEST(CharacterSets, TextReadAgainInAnotherCodePage) {
    // The bytes CF F0 E8 read as windows-1252, then as windows-1251.
    EXPECT_EQ(reinterpretText(QString::fromUtf8("Ïðè"), "windows-1252", "windows-1251"),
              QString::fromUtf8("При"));
    // Text already in Cyrillic letters gives nullopt, not a second reinterpretation.
    EXPECT_EQ(reinterpretText(QString::fromUtf8("При"), "windows-1252", "windows-1251"),
              std::nullopt);
}
