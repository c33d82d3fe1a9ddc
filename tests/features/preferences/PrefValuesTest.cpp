/*
 * Tests the helpers behind the preferences dialog: single-precision reals and their INI text,
 * number boxes that may hold nothing, the upload program path and the font size list. It also
 * tests the syntax colour panels, which colour highlighter items in one THtmlHighlighter and one
 * TPhpHighlighter by exact element name and tab, and set bold on a fixed group of items.
 */
#include "preferences/PrefValues.h"
#include "platform/core/IniFile.h"
#include "platform/editor/Highlighters.h"
#include "preferences/SyntaxColors.h"

#include <gtest/gtest.h>

using namespace preferences;

// singlePrecision rounds to float, and formatIniFloat writes that float's value rather than the
// decimal typed. So 0.7 comes out as 0.699999988079071, while 0.75 and 0.5, exact in binary, stay
// short.
TEST(PrefValuesTest, RealsAreHeldAtSinglePrecisionAndWrittenShortest) {
    EXPECT_EQ(formatIniFloat(singlePrecision(0.7)), "0.699999988079071");
    EXPECT_EQ(formatIniFloat(singlePrecision(0.75)), "0.75");
    EXPECT_EQ(formatIniFloat(singlePrecision(0.5)), "0.5");
    EXPECT_EQ(formatIniFloat(singlePrecision(-1)), "-1");
    // What is written reads back as the same single-precision value.
    double read = 0;
    ASSERT_TRUE(parseIniFloat(formatIniFloat(singlePrecision(0.7)), read));
    // Converting the parsed double back to float must give 0.7f again, so a save and load cycle
    // keeps the setting.
    EXPECT_EQ(static_cast<float>(read), 0.7f);
}

TEST(PrefValuesTest, NumberBoxesHoldNumbersOrNothing) {
    // Surrounding spaces are allowed, but empty text, letters, a fractional integer, a comma
    // decimal and trailing letters all give nullopt.
    EXPECT_EQ(integerFromBox(" 12 "), 12);
    EXPECT_EQ(integerFromBox("-3"), -3);
    EXPECT_EQ(integerFromBox("abc"), std::nullopt);
    EXPECT_EQ(integerFromBox(""), std::nullopt);
    EXPECT_EQ(integerFromBox("1.5"), std::nullopt);
    EXPECT_EQ(realFromBox("0.7"), 0.7);
    EXPECT_EQ(realFromBox("0,7x"), std::nullopt);
    EXPECT_EQ(realFromBox(""), std::nullopt);
}

TEST(PrefValuesTest, UploadProgramPathTurnsEveryBackslashIntoASlash) {
    // Backslashes become slashes, and a path that already uses slashes is unchanged.
    EXPECT_EQ(uploadProgramPath("C:\\Program Files\\Ftp\\ftp.exe"), "C:/Program Files/Ftp/ftp.exe");
    EXPECT_EQ(uploadProgramPath("/usr/bin/filezilla"), "/usr/bin/filezilla");
}

TEST(PrefValuesTest, SizeListHoldsEachSizeOnceInOrder) {
    // The list is in rising order with no repeats.
    EXPECT_EQ(fontSizes(), QStringList({"8", "9", "10", "11", "12", "14", "16"}));
}

// The name must match exactly: "keyword" and "Keywords" give false and leave the keyword colour as
// it was. The tab picks which highlighter's list is searched.
TEST(SyntaxColorsTest, APanelColoursOnlyTheElementNamedExactly) {
    THtmlHighlighter html;
    TPhpHighlighter php;
    EXPECT_TRUE(colorElement(html, php, SyntaxTab::Html, "Value", clLime));
    EXPECT_EQ(html.HtmlAttributeValue.Foreground(), clLime);
    const TColor keyword = html.HtmlKeyword.Foreground();
    EXPECT_FALSE(colorElement(html, php, SyntaxTab::Html, "keyword", clLime));
    EXPECT_FALSE(colorElement(html, php, SyntaxTab::Html, "Keywords", clLime));
    EXPECT_EQ(html.HtmlKeyword.Foreground(), keyword);
    // The PHP list has its own entries, and "Comment" on one tab leaves the other alone.
    const TColor htmlComment = html.HtmlComment.Foreground();
    EXPECT_TRUE(colorElement(html, php, SyntaxTab::Php, "Comment", clTeal));
    EXPECT_EQ(php.PhpComments.Foreground(), clTeal);
    EXPECT_EQ(html.HtmlComment.Foreground(), htmlComment);
}

// Only the bold bit of Bracket, HtmlKeyword, PhpKeywords, PhpFunctions and PhpVariables is set or
// cleared, so Bracket keeps its italic and PhpStrings, outside the group, stays 0.
TEST(SyntaxColorsTest, BoldTagsChangeOnlyBoldOfTheirFiveItems) {
    THtmlHighlighter html;
    TPhpHighlighter php;
    html.Bracket.SetStyle(fsItalic);
    php.PhpStrings.SetStyle(0);
    applyBoldTags(html, php, true);
    EXPECT_EQ(html.Bracket.Style(), fsBold | fsItalic);
    for (const THighlightInfo* item :
         {&html.HtmlKeyword, &php.PhpKeywords, &php.PhpFunctions, &php.PhpVariables})
        EXPECT_TRUE(item->Style() & fsBold);
    EXPECT_EQ(php.PhpStrings.Style(), 0);
    applyBoldTags(html, php, false);
    EXPECT_EQ(html.Bracket.Style(), fsItalic);
    EXPECT_FALSE(php.PhpVariables.Style() & fsBold);
}

// Only panel index 3 has a different HTML and PHP colour, and panelColor picks by tab, giving a
// hex value for HTML and a named colour for PHP.
TEST(SyntaxColorsTest, TheTwoGridsDifferOnlyInTheFourthPanel) {
    const auto& panels = colorPanels();
    for (int i = 0; i < kPanelCount; ++i)
        EXPECT_EQ(panels[i].htmlColor == panels[i].phpColor, i != 3) << panels[i].htmlName;
    EXPECT_EQ(ColorToString(panelColor(panels[3], SyntaxTab::Html)), "0x000080FF");
    EXPECT_EQ(ColorToString(panelColor(panels[3], SyntaxTab::Php)), "clYellow");
}
