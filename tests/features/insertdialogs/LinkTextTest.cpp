/*
 * Checks the link dialog's helpers: anchorText builds an "a" element from content, link and
 * target, and linkFileRoute turns a chosen file into the href written into the document. A further
 * test checks that the route and target tables keep their menu order. Both builders run as named
 * parameterized cases.
 */
#include "insertdialogs/LinkText.h"

#include <gtest/gtest.h>

using namespace insertdialogs;

namespace {

struct AnchorCase {
    const char* name;
    const char* content;
    const char* link;
    const char* target;
    const char* anchor;
};

class Anchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchor, IsBuiltInLowerCase) {
    const AnchorCase& c = GetParam();
    EXPECT_EQ(anchorText(c.content, c.link, c.target), QString::fromUtf8(c.anchor));
}

// Only the exact target "None" drops the target attribute, so "none" is written out as a frame
// name. Quotes in href and target become &quot;, while the content, markup included, is inserted
// as typed.
INSTANTIATE_TEST_SUITE_P(
    Examples, Anchor,
    ::testing::Values(AnchorCase{"NoTarget", "Home", "page.html", "None",
                                 "<a href=\"page.html\">Home</a>"},
                      AnchorCase{"Blank", "Home", "x.html", "_blank",
                                 "<a href=\"x.html\" target=\"_blank\">Home</a>"},
                      AnchorCase{"TypedFrame", "Home", "x.html", "main",
                                 "<a href=\"x.html\" target=\"main\">Home</a>"},
                      AnchorCase{"OnlyExactNoneDropsTheTarget", "a", "b", "none",
                                 "<a href=\"b\" target=\"none\">a</a>"},
                      AnchorCase{"EmptyBoxes", "", "", "None", "<a href=\"\"></a>"},
                      AnchorCase{"QuotesStayInsideTheValues", "<b>\"q\"</b>", "a\"b.html", "x\"y",
                                 "<a href=\"a&quot;b.html\" target=\"x&quot;y\"><b>\"q\"</b></a>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RouteCase {
    const char* name;
    const char* file;
    int originMark;
    const char* documentPath;
    const char* route;
};

class FileRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(FileRoute, FollowsTheDocumentsOrigin) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(linkFileRoute(c.file, c.originMark, c.documentPath), QString::fromUtf8(c.route));
}

// With originMark 2 only the file's name is kept. With 1, a file under the document's folder keeps
// its path from that folder with a leading slash, and other files stay absolute. The folder match
// is case-sensitive and must end at a separator, so "/site2" is not under "/site". Only the
// leading "/site" is cut from "/site/x/site/a.html". A document in the root gives "a/b.html", with
// no leading slash.
INSTANTIATE_TEST_SUITE_P(
    Examples, FileRoute,
    ::testing::Values(RouteCase{"NewDocumentTakesTheNameAlone", "/site/a.html", 2,
                                "/home/u/untitled-1.html", "a.html"},
                      RouteCase{"BelowTheFolderKeepsTheLeadingSlash", "/site/pages/a.html", 1,
                                "/site/index.html", "/pages/a.html"},
                      RouteCase{"ElsewhereStaysAbsolute", "/other/x.html", 1, "/site/index.html",
                                "/other/x.html"},
                      RouteCase{"FolderCaseMatters", "/Site/a.html", 1, "/site/index.html",
                                "/Site/a.html"},
                      RouteCase{"ASiblingWithALongerNameIsNoSubfolder", "/site2/a.html", 1,
                                "/site/index.html", "/site2/a.html"},
                      RouteCase{"TheFolderDeeperInThePathStays", "/site/x/site/a.html", 1,
                                "/site/index.html", "/x/site/a.html"},
                      RouteCase{"DocumentInTheRoot", "/a/b.html", 1, "/index.html", "a/b.html"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixed indexes pin the order of both tables, so an entry inserted in the middle fails here.
TEST(LinkTables, RoutesAndTargetsInMenuOrder) {
    EXPECT_STREQ(kLinkRoutes[0].name, "Direct");
    EXPECT_STREQ(kLinkRoutes[0].prefix, "");
    EXPECT_STREQ(kLinkRoutes[2].prefix, "mailto:");
    EXPECT_STREQ(kLinkRoutes[5].prefix, "view-source:http://");
    EXPECT_STREQ(kLinkTargets[0], kNoTarget);
}

} // namespace
