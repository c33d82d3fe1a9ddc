#include "documents/TagAttributes.h"

#include <gtest/gtest.h>

using documents::attributeValue;
using documents::EditedAttribute;
using documents::rebuiltTag;

namespace {

struct ValueCase {
    const char* tagText;
    const char* name;
    const char* value; // nullptr: the attribute is absent
};

class AttributeValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(AttributeValueTest, ReadsTheWholeNameInAnyQuoting) {
    const ValueCase& c = GetParam();
    const std::optional<QString> value =
        attributeValue(QString::fromUtf8(c.tagText), QString::fromUtf8(c.name));
    if (!c.value)
        EXPECT_FALSE(value.has_value()) << c.tagText;
    else
        EXPECT_EQ(value.value_or(QStringLiteral("<absent>")), QString::fromUtf8(c.value))
            << c.tagText;
}

const ValueCase kValueCases[] = {
    {"table width=\"90%\" border=1", "width", "90%"},
    {"table width=\"90%\" border=1", "border", "1"},
    {"TABLE WIDTH=\"100%\"", "width", "100%"},
    {"td class='a b' id=x", "class", "a b"},
    {"td title=\"it's\"", "title", "it's"},
    {"td title='say \"hi\"'", "title", "say \"hi\""},
    {"td valign=top", "align", nullptr},
    {"td valign=\"top\" align=\"center\"", "align", "center"},
    {"td align = left", "align", "left"},
    {"td\r\n  align=left\tvalign=top", "valign", "top"},
    {"td nowrap", "nowrap", ""},
    {"td nowrap align=left", "align", "left"},
    {"td onclick=\"a=1\" b=2", "b", "2"},
    {"td title=\"unclosed", "title", "unclosed"},
    {"td align=", "align", ""},
    {"br /", "br", nullptr},
    {"td align=left align=right", "align", "left"},
    {"", "align", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tags, AttributeValueTest, testing::ValuesIn(kValueCases));

TEST(TagAttributesTest, ParsesTheTagNameAndAClosingSlash) {
    const documents::ParsedTag tag = documents::parseTag(u"img src=a.gif /");
    EXPECT_EQ(tag.name, QStringLiteral("img"));
    ASSERT_EQ(tag.attributes.size(), 1);
    EXPECT_EQ(tag.attributes[0].text, QStringLiteral("src=a.gif"));
    EXPECT_TRUE(tag.selfClosing);
}

TEST(TagAttributesTest, PieceQuotesSoTheValueSurvives) {
    using documents::attributePiece;
    EXPECT_EQ(attributePiece(QStringLiteral("WIDTH"), QStringLiteral("90%")),
              QStringLiteral(" WIDTH=\"90%\""));
    EXPECT_EQ(attributePiece(QStringLiteral("title"), QStringLiteral("say \"hi\"")),
              QStringLiteral(" title='say \"hi\"'"));
    EXPECT_EQ(attributePiece(QStringLiteral("title"), QStringLiteral("it's \"x\"")),
              QStringLiteral(" title=\"it's &quot;x&quot;\""));
}

struct RebuildCase {
    const char* tagText;
    const char* expected;
};

class RebuiltTagTest : public testing::TestWithParam<RebuildCase> {};

// The editor writes WIDTH and ALIGN (empty align: left out); everything else stays as written.
TEST_P(RebuiltTagTest, KeepsWhatTheEditorDoesNotWrite) {
    const QList<EditedAttribute> edited{{QStringLiteral("WIDTH"), QStringLiteral("50%")},
                                        {QStringLiteral("ALIGN"), QString()}};
    EXPECT_EQ(rebuiltTag(QString::fromUtf8(GetParam().tagText), QStringLiteral("TD"), edited),
              QString::fromUtf8(GetParam().expected));
}

const RebuildCase kRebuildCases[] = {
    {"td", "TD WIDTH=\"50%\""},
    {"td width=10 align=left", "TD WIDTH=\"50%\""},
    {"td bgcolor='#fff' width=10 nowrap", "TD WIDTH=\"50%\" bgcolor='#fff' nowrap"},
    {"td valign=top data-x=\"a b\" onclick=\"go(1)\"",
     "TD WIDTH=\"50%\" valign=top data-x=\"a b\" onclick=\"go(1)\""},
    {"TD Width=\"1\" ID=k /", "TD WIDTH=\"50%\" ID=k /"},
};
INSTANTIATE_TEST_SUITE_P(Tags, RebuiltTagTest, testing::ValuesIn(kRebuildCases));

} // namespace
