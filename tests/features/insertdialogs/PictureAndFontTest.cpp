/*
 * Checks the text builders behind the picture and font insert dialogs. pictureRoute turns a
 * picture's absolute path into the src value for a document. imageElement and backgroundAttribute
 * put that route into markup. The font-set and font-list functions produce the tags, caret
 * positions and list entries the dialogs offer. Each parameterised case carries the name of the
 * rule it pins, so a failure reports that rule.
 */
#include "insertdialogs/FontSets.h"
#include "insertdialogs/PictureText.h"
#include "platform/editor/DocumentHost.h"

#include <gtest/gtest.h>

using namespace insertdialogs;

namespace {

// One row: the picture's absolute path, the origin passed straight to pictureRoute, the document's
// path, and the expected route exactly as it must appear inside the attribute.
struct PictureRouteCase {
    const char* name;
    const char* picture;
    int origin;
    const char* document;
    const char* route;
};

class ImageRoute : public ::testing::TestWithParam<PictureRouteCase> {};

// A route becomes relative only with origin doFile and a picture below the document's folder. The
// prefix is compared folder by folder and case-sensitively, so /site2 and /Site are not under
// /site. Only the leading folder is removed, so /site/x/site/a.gif gives x/site/a.gif. With
// doTemplate the full path is kept. A double quote becomes &quot; so the src attribute is not cut
// short.
TEST_P(ImageRoute, IsRelativeOnlyInsideTheDocumentsFolder) {
    const PictureRouteCase& c = GetParam();
    EXPECT_EQ(pictureRoute(c.picture, c.origin, c.document), c.route);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ImageRoute,
    ::testing::Values(
        PictureRouteCase{"BelowTheDocument", "/site/img/logo.gif", doFile, "/site/index.html",
                         "img/logo.gif"},
        PictureRouteCase{"BesideTheDocument", "/site/a.gif", doFile, "/site/index.html", "a.gif"},
        PictureRouteCase{"NewDocumentKeepsTheFullPath", "/site/img/logo.gif", doTemplate,
                         "/home/me/Untitled-1.html", "/site/img/logo.gif"},
        PictureRouteCase{"ElsewhereKeepsItsLeadingSlash", "/pics/a.gif", doFile, "/site/index.html",
                         "/pics/a.gif"},
        PictureRouteCase{"SiblingFolderSharingTheNamesStart", "/site2/a.gif", doFile,
                         "/site/index.html", "/site2/a.gif"},
        PictureRouteCase{"OnlyTheLeadingFolderIsTakenOff", "/site/x/site/a.gif", doFile,
                         "/site/index.html", "x/site/a.gif"},
        PictureRouteCase{"DocumentInTheRoot", "/img/a.gif", doFile, "/index.html", "img/a.gif"},
        PictureRouteCase{"FolderCaseMatters", "/Site/a.gif", doFile, "/site/index.html",
                         "/Site/a.gif"},
        PictureRouteCase{"QuoteKeepsTheAttributeWhole", "/site/a\"b.gif", doFile,
                         "/site/index.html", "a&quot;b.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureText, ImageElementAndBackgroundAttribute) {
    EXPECT_EQ(imageElement("img/logo.gif", QSize(120, 40)),
              "<img src=\"img/logo.gif\" width=\"120\" height=\"40\" border=\"0\" alt=\"\">");
    // The route is placed literally: %1 and %2 in a file name come out unchanged in the element.
    EXPECT_EQ(imageElement("%1 %2.gif", QSize(1, 2)),
              "<img src=\"%1 %2.gif\" width=\"1\" height=\"2\" border=\"0\" alt=\"\">");
    EXPECT_EQ(backgroundAttribute("img/logo.gif"), "background=\"img/logo.gif\"");
}

struct FontSetCase {
    const char* name;
    const char* selected;
    bool upperCase;
    const char* text;
    int caret; // -1: not moved
    bool focus;
};

class FontSet32 : public ::testing::TestWithParam<FontSetCase> {};

TEST_P(FontSet32, WrapsOrPairs) {
    const FontSetCase& c = GetParam();
    const markup::TagEdit edit = fontSet32Edit(c.selected, c.upperCase);
    EXPECT_EQ(edit.text, c.text);
    EXPECT_EQ(edit.caret.value_or(-1), c.caret);
    EXPECT_EQ(edit.focus, c.focus);
}

// With a selection the tag wraps it, and upper case also upper-cases the selected text (Hello
// gives HELLO), with no caret move. With none, an empty pair is inserted with focus, and the caret
// goes to 31. That is the length of the opening tag <font face="" size="" color="">, which puts
// the caret between the two tags.
INSTANTIATE_TEST_SUITE_P(
    Examples, FontSet32,
    ::testing::Values(FontSetCase{"WrapUpper", "Hello", true,
                                  "<FONT FACE=\"\" SIZE=\"\" COLOR=\"\">HELLO</FONT>", -1, false},
                      FontSetCase{"WrapLower", "Hello", false,
                                  "<font face=\"\" size=\"\" color=\"\">Hello</font>", -1, false},
                      FontSetCase{"PairLower", "", false,
                                  "<font face=\"\" size=\"\" color=\"\"></font>", 31, true},
                      FontSetCase{"PairUpper", "", true,
                                  "<FONT FACE=\"\" SIZE=\"\" COLOR=\"\"></FONT>", 31, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontSet40, StyleAttributeWithTheCaretReadyForTheFamily) {
    const markup::TagEdit edit = fontSet40Edit();
    EXPECT_EQ(edit.text, " style=\"font-family:;font-size:;color:;\"");
    ASSERT_TRUE(edit.caret);
    // Only the character at the caret is checked, and it must be a semicolon; for the family value
    // that is index 20, just after font-family:.
    EXPECT_EQ(edit.text.mid(*edit.caret, 1), ";");
    EXPECT_TRUE(edit.focus);
}

// Kind 0 passes the given system fonts through in their own order. Kind 1 ignores them and gives
// four fixed sizes. Kind 2 gives 15 percentages from 60% to 200%, with 100% preselected. Kind 0
// preselects nothing (-1), and an unknown kind such as -1 gives an empty list.
TEST(FontLists, EachKindFillsTheList) {
    EXPECT_EQ(fontListKinds(), (QStringList{"Font Family", "Font Size 3.2", "Font Size 4.0"}));
    EXPECT_EQ(fontListEntries(0, {"B", "A"}), (QStringList{"B", "A"})) << "the system's order";
    EXPECT_EQ(fontListEntries(1, {"A"}), (QStringList{"2", "4", "5", "6"}));
    const QStringList percentages = fontListEntries(2, {});
    ASSERT_EQ(percentages.size(), 15);
    EXPECT_EQ(percentages.first(), "60%");
    EXPECT_EQ(percentages.last(), "200%");
    EXPECT_EQ(percentages.at(fontListSelection(2)), "100%");
    EXPECT_EQ(fontListSelection(0), -1);
    EXPECT_TRUE(fontListEntries(-1, {"A"}).isEmpty());
}

} // namespace
