/*
 * Tests how a page is prepared for and handed to a browser. previewText rewrites root-relative
 * references so that the page works from a local file, with a further rule for Opera.
 * previewFilePath puts the preview copy, under a fixed name, in the document's own folder.
 * browserLaunch gives each browser a program name and one argument naming that file.
 */
#include "preview/BrowserPreview.h"

#include <gtest/gtest.h>

using preview::Browser;

namespace {

struct BrowserRewriteCase {
    const char* name;
    Browser browser;
    const char* text;
    const char* expected;
};

class PreviewTextTest : public ::testing::TestWithParam<BrowserRewriteCase> {};

// The text is read as UTF-8 and compared as std::string, so non-ASCII characters around a match
// must survive.
TEST_P(PreviewTextTest, RewritesReferences) {
    const BrowserRewriteCase& c = GetParam();
    EXPECT_EQ(preview::previewText(QString::fromUtf8(c.text), c.browser).toStdString(), c.expected);
}

const BrowserRewriteCase kBrowserRewriteCases[] = {
    {"RootRelativeLinkLosesItsSlash", Browser::Default, "<a href=\"/a/b.html\">",
     "<a href=\"a/b.html\">"},
    {"AttributeInAnyCaseIsWrittenLowerCase", Browser::Firefox,
     "<IMG SRC=\"/i.gif\"><a HrEf=\"/x\"><BODY BACKGROUND=\"/bg.png\">",
     "<IMG src=\"i.gif\"><a href=\"x\"><BODY background=\"bg.png\">"},
    {"EveryOccurrence", Browser::IE, "src=\"/1\" src=\"/2\" src=\"/3\"",
     "src=\"1\" src=\"2\" src=\"3\""},
    {"RelativeAndAbsoluteUrlsStay", Browser::Default,
     "<a href=\"x.html\"><img src=\"http://h/i.gif\"><a href='/single'>",
     "<a href=\"x.html\"><img src=\"http://h/i.gif\"><a href='/single'>"},
    {"OperaMakesDrivePathsFileUrls", Browser::Opera,
     "<img src=\"C:/pics/a.gif\"><img src=\"f:/b\">",
     "<img src=\"file://localhost/c:/pics/a.gif\"><img src=\"file://localhost/f:/b\">"},
    {"OperaLeavesOtherDrives", Browser::Opera, "<img src=\"g:/a.gif\">", "<img src=\"g:/a.gif\">"},
    {"OtherBrowsersKeepDrivePaths", Browser::Mozilla, "<img src=\"c:/pics/a.gif\">",
     "<img src=\"c:/pics/a.gif\">"},
    // Only ASCII letters match case-insensitively: a long s is not an "s".
    {"NonAsciiLookalikeStays", Browser::Default, "<img \u017Frc=\"/a\">", "<img \u017Frc=\"/a\">"},
    {"TextAroundIsKept", Browser::Default, "caf\u00e9 <a href=\"/\">\r\nx",
     "caf\u00e9 <a href=\"\">\r\nx"},
};

// Each case is named by its name field so a failure shows which case it is.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewTextTest, ::testing::ValuesIn(kBrowserRewriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewFilePathTest, SitsBesideTheDocument) {
    // The file keeps the document's folder and takes the fixed name kestro77564536.html.
    EXPECT_EQ(preview::previewFilePath(QStringLiteral("/site/pages/index.html")),
              QStringLiteral("/site/pages/kestro77564536.html"));
}

// IE gets the plain path, and the other browsers get a file URL with a space as %20 and # as %23.
// Each of the four must use a distinct program named without spaces.
TEST(BrowserLaunchTest, EachNamedBrowserGetsThePreviewFileAsOneArgument) {
    const QString file = QStringLiteral("/my site/a#b/kestro77564536.html");
    const QString url = QStringLiteral("file:///my%20site/a%23b/kestro77564536.html");
    const struct {
        Browser browser;
        QStringList arguments;
    } cases[] = {{Browser::IE, {file}},
                 {Browser::Mozilla, {url}},
                 {Browser::Firefox, {url}},
                 {Browser::Opera, {url}}};
    QStringList programs;
    for (const auto& c : cases) {
        const preview::Launch launch = preview::browserLaunch(c.browser, file);
        EXPECT_FALSE(launch.program.isEmpty());
        EXPECT_FALSE(launch.program.contains(QLatin1Char(' ')))
            << "a program name, no command line";
        EXPECT_EQ(launch.arguments, c.arguments) << launch.program.toStdString();
        programs << launch.program;
    }
    programs.removeDuplicates();
    EXPECT_EQ(programs.size(), 4);
}

} // namespace
