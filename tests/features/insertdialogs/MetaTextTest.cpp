/*
 * Checks reading and writing a document's title and its description and keywords meta tags.
 * readMetaText returns the first matching section or nothing. writeMetaText returns the new
 * document together with a problem message, which is empty when the write went through. metaLength
 * counts typed text as it is stored, with CR LF line ends. Cases are named parameterized tables.
 */
#include "insertdialogs/MetaText.h"

#include <gtest/gtest.h>

using namespace insertdialogs;

namespace {

struct ReadCase {
    const char* name;
    const char* document;
    MetaSection section;
    // std::nullopt stands for a section that is missing or cannot be read.
    std::optional<const char*> text;
};

class MetaRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MetaRead, FindsTheFirstSection) {
    const ReadCase& c = GetParam();
    const std::optional<QString> text = readMetaText(c.document, c.section);
    // Presence is asserted first so the values are compared only when both sides have one.
    ASSERT_EQ(text.has_value(), c.text.has_value());
    if (text) {
        EXPECT_EQ(*text, QString::fromUtf8(*c.text));
    }
}

// An unclosed title ends at its line end or at the next tag on its line. A meta tag matches on its
// name in any case, quoting or attribute order, and a meta tag without content reads as an empty
// string. One whose quoted value never closes gives nothing, like a missing section.
INSTANTIATE_TEST_SUITE_P(
    Examples, MetaRead,
    ::testing::Values(
        ReadCase{"UpperCaseTitle", "<HEAD><TITLE>Old</TITLE>", msTitle, "Old"},
        ReadCase{"FirstOfTwo", "<title>a</title><title>b</title>", msTitle, "a"},
        ReadCase{"UnclosedTitleStopsAtItsLineEnd", "<title>Old\r\n</head><body>x</body>", msTitle,
                 "Old"},
        ReadCase{"UnclosedAtTheEnd", "<title>Old", msTitle, "Old"},
        ReadCase{"Description", "<META NAME=\"Description\" CONTENT=\"A page\">", msDescription,
                 "A page"},
        ReadCase{"Keywords", "<meta name=\"keywords\" content=\"a, b\">", msKeywords, "a, b"},
        ReadCase{"SingleQuotes", "<meta name='description' content='x'>", msDescription, "x"},
        ReadCase{"AnyAttributeOrder", "<meta content=\"x\" name=\"keywords\">", msKeywords, "x"},
        ReadCase{"XhtmlSlashEndsTheValue",
                 "<meta name=\"description\" content=\"Old\" />\r\n<link rel=\"a\" href=\"b\">",
                 msDescription, "Old"},
        ReadCase{"OtherMetaFirst", "<meta name=author content=me><meta name=keywords content=k>",
                 msKeywords, "k"},
        ReadCase{"WithoutContent", "<meta name=\"keywords\">", msKeywords, ""},
        ReadCase{"UnreadableTag", "<meta name=\"description\" content=\"abc", msDescription,
                 std::nullopt},
        ReadCase{"UnclosedTitleOnOneLine", "<head><title>Old<meta charset=utf-8></head>", msTitle,
                 "Old"},
        ReadCase{"Missing", "<html></html>", msTitle, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    const char* document;
    MetaSection section;
    const char* text;
    const char* result;
    // Left empty, it is the value expected whenever the write succeeds.
    const char* problem = ""; // what the user is told when nothing is written
};

class MetaWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(MetaWrite, ReplacesOrCreatesTheSection) {
    const WriteCase& c = GetParam();
    const MetaWritten written = writeMetaText(c.document, c.section, c.text);
    EXPECT_EQ(written.document, QString::fromUtf8(c.result));
    EXPECT_EQ(written.problem, QString::fromUtf8(c.problem));
}

// An existing section changes in place, keeping tag case, quoting and attribute order. A missing
// section goes on a new line after each head start tag; a "<HEAD>" without attributes is rewritten
// as "<head>", while one with attributes stays as written. Content holding double quotes is
// single-quoted so it cannot end the tag. An unclosed title gets its "</title>" and keeps what
// followed on its line. Without a head, or with an unreadable tag, the document comes back
// unchanged with a message.
INSTANTIATE_TEST_SUITE_P(
    Examples, MetaWrite,
    ::testing::Values(
        WriteCase{"TagsKeepTheirCase", "<TITLE>Old</TITLE>", msTitle, "New", "<TITLE>New</TITLE>"},
        WriteCase{"EmptyText", "<title>Old</title>", msTitle, "", "<title></title>"},
        WriteCase{"MissingTitleGoesAfterHead", "<HEAD>\r\n</HEAD>", msTitle, "Home",
                  "<head>\r\n<title>Home</title>\r\n</HEAD>"},
        WriteCase{"EveryHeadGetsTheTag", "<head></head><HEAD></HEAD>", msDescription, "d",
                  "<head>\r\n<meta name=\"description\" content=\"d\"></head>"
                  "<head>\r\n<meta name=\"description\" content=\"d\"></HEAD>"},
        WriteCase{"HeadWithAttributesKeptAsWritten", "<head lang=en></head>", msTitle, "t",
                  "<head lang=en>\r\n<title>t</title></head>"},
        WriteCase{"SingleQuotedTagUpdatedInPlace", "<head><meta name='keywords' content='x'>",
                  msKeywords, "k", "<head><meta name='keywords' content='k'>"},
        WriteCase{"AnyOrderUpdatedInPlace", "<head><meta content=old name=KEYWORDS></head>",
                  msKeywords, "k", "<head><meta content=\"k\" name=KEYWORDS></head>"},
        WriteCase{"XhtmlTagKeepsWhatFollows",
                  "<meta name=\"description\" content=\"Old\" />\r\n<link rel=\"a\" href=\"b\">",
                  msDescription, "New",
                  "<meta name=\"description\" content=\"New\" />\r\n<link rel=\"a\" href=\"b\">"},
        WriteCase{"TypedQuoteCannotEndTheTag", "<meta name=\"description\" content=\"a\">",
                  msDescription, "say \"hi\"", "<meta name=\"description\" content='say \"hi\"'>"},
        WriteCase{"ContentAddedWhenMissing", "<meta name=description>", msDescription, "d",
                  "<meta name=description content=\"d\">"},
        WriteCase{"NoHeadIsTold", "<body></body>", msTitle, "x", "<body></body>",
                  "This page has no <head> tag, so the title cannot be added."},
        WriteCase{"LineBreaksWrittenAsTyped", "<title>a</title>", msTitle, "b\r\nc",
                  "<title>b\r\nc</title>"},
        WriteCase{"UnclosedTitleKeepsTheRestOfTheDocument",
                  "<head><title>Old text\r\n</head>\r\n<body>x</body>", msTitle, "New",
                  "<head><title>New</title>\r\n</head>\r\n<body>x</body>"},
        WriteCase{"UnclosedTitleKeepsTheRestOfItsLine",
                  "<html><head><title>Old<meta charset=utf-8></head><body>x</body></html>", msTitle,
                  "New",
                  "<html><head><title>New</title><meta charset=utf-8></head><body>x</body></html>"},
        WriteCase{"UnreadableTagIsRefused", "<meta name=\"description\" content=\"abc",
                  msDescription, "d", "<meta name=\"description\" content=\"abc",
                  "The description meta tag has a quoted value that is never closed, so it "
                  "cannot be edited here."}),
    [](const auto& info) { return std::string(info.param.name); });

// Both "\n" and "\r\n" count as two, so "ab\ncd" and "ab\r\ncd" each give 6.
TEST(MetaLength, ALineBreakCountsTwo) {
    EXPECT_EQ(metaLength(""), 0);
    EXPECT_EQ(metaLength(QString(81, u'x')), 81);
    EXPECT_EQ(metaLength("ab\ncd"), 6);
    EXPECT_EQ(metaLength("ab\r\ncd"), 6);
}

} // namespace
