/*
 * Checks reading, writing and measuring the title, description and keywords of an HTML document.
 * readMetaText finds the first matching section. writeMetaText replaces that section, or inserts
 * it after every head opening tag when it is missing. metaLength counts characters with a line
 * break counted as two. Each parameterised case carries the name of the rule it pins.
 */
#include "inserts/MetaText.h"

#include <gtest/gtest.h>

using namespace inserts;

namespace {

struct ReadCase {
    const char* name;
    const char* document;
    MetaSection section;
    // std::nullopt means the section must not be found.
    std::optional<const char*> text;
};

class MetaRead : public ::testing::TestWithParam<ReadCase> {};

// Tag names match in any case. A meta tag is found only with double quotes and with name before
// content. An unclosed title ends at its line end, or at the end of the document.
TEST_P(MetaRead, FindsTheFirstSection) {
    const ReadCase& c = GetParam();
    const std::optional<QString> text = readMetaText(c.document, c.section);
    ASSERT_EQ(text.has_value(), c.text.has_value());
    if (text) {
        EXPECT_EQ(*text, QString::fromUtf8(*c.text));
    }
}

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
        ReadCase{"SingleQuotesAreNotRecognised", "<meta name='description' content='x'>",
                 msDescription, std::nullopt},
        ReadCase{"OtherAttributeOrderIsNotRecognised", "<meta content=\"x\" name=\"keywords\">",
                 msKeywords, std::nullopt},
        ReadCase{"Missing", "<html></html>", msTitle, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    const char* document;
    MetaSection section;
    const char* text;
    const char* result;
};

class MetaWrite : public ::testing::TestWithParam<WriteCase> {};

// An existing section keeps its tag case, and only its text changes. A missing one goes in after
// each head tag, which is rewritten as <head> plus CR LF while closing tags keep their case. A
// single-quoted meta is not recognised, so a second tag is added beside it. A document with no
// head is left unchanged. An unclosed title is replaced up to its line end and then closed. An
// unclosed description at the end is closed with a quote and >.
TEST_P(MetaWrite, ReplacesOrCreatesTheSection) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(writeMetaText(c.document, c.section, c.text), QString::fromUtf8(c.result));
}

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
        WriteCase{"SingleQuotedTagGetsASecond", "<head><meta name='keywords' content='x'>",
                  msKeywords, "k",
                  "<head>\r\n<meta name=\"keywords\" content=\"k\"><meta name='keywords' "
                  "content='x'>"},
        WriteCase{"NoHeadNoChange", "<body></body>", msTitle, "x", "<body></body>"},
        WriteCase{"LineBreaksWrittenAsTyped", "<title>a</title>", msTitle, "b\r\nc",
                  "<title>b\r\nc</title>"},
        WriteCase{"UnclosedTitleKeepsTheRestOfTheDocument",
                  "<head><title>Old text\r\n</head>\r\n<body>x</body>", msTitle, "New",
                  "<head><title>New</title>\r\n</head>\r\n<body>x</body>"},
        WriteCase{"UnclosedDescriptionAtTheEnd", "<meta name=\"description\" content=\"abc",
                  msDescription, "d", "<meta name=\"description\" content=\"d\">"}),
    [](const auto& info) { return std::string(info.param.name); });

// ab\ncd counts 2 + 2 + 2 = 6, the same as with CR LF, so a bare LF also counts two. Other
// characters count one each: 81 x's give 81.
TEST(MetaLength, ALineBreakCountsTwo) {
    EXPECT_EQ(metaLength(""), 0);
    EXPECT_EQ(metaLength(QString(81, u'x')), 81);
    EXPECT_EQ(metaLength("ab\ncd"), 6);
    EXPECT_EQ(metaLength("ab\r\ncd"), 6);
}

} // namespace
