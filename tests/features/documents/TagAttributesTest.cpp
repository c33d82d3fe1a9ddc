/*
 * Checks how tags are read and rewritten: looking up one attribute value, splitting a tag, finding
 * where a tag ends or why it cannot, quoting a value, and rebuilding a tag around the editor's
 * managed attributes. Each group is a table of cases run as a parameterized suite, named where the
 * name tells the case. Server blocks such as "<?php ... ?>" and "<% ... %>" are read whole
 * throughout. Quotes and brackets inside them therefore end neither a value nor the tag.
 */
#include "documents/TagAttributes.h"

#include <gtest/gtest.h>

using documents::attributeValue;
using documents::ManagedAttribute;
using documents::rewrittenTag;
using documents::TagProblem;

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
    // When a value is expected, value_or substitutes "<absent>" so a missing attribute shows up in
    // the failure as that text.
    if (!c.value)
        EXPECT_FALSE(value.has_value()) << c.tagText;
    else
        EXPECT_EQ(value.value_or(QStringLiteral("<absent>")), QString::fromUtf8(c.value))
            << c.tagText;
}

// Names match whole and ignore case, so "align" is not found inside "valign". A bare attribute
// such as nowrap, or one ending in "=", reads as an empty string, unlike an absent one, and with a
// repeated name the first wins. The tag name itself is not an attribute, as "br" in "br /" shows.
// A tag with an unclosed quote yields no values at all.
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
    {"td title=\"unclosed", "title", nullptr}, // a tag that cannot be read has no values
    {"td class=\"<?php echo $row[\"cls\"]; ?>\" width=5", "class", "<?php echo $row[\"cls\"]; ?>"},
    {"td class=\"<?php echo $row[\"cls\"]; ?>\" width=5", "width", "5"},
    {"td class='<?php echo $a['x'] ?>' id=k", "class", "<?php echo $a['x'] ?>"},
    {"body bgcolor=<?php echo $c ?> text=x", "bgcolor", "<?php echo $c ?>"},
    {"body bgcolor=<?php echo $c ?> text=x", "text", "x"},
    {"td <?php if ($on) echo 'class=\"on\"'; ?> width=3", "width", "3"},
    {"td title=\"<% =\"a>b\" %>\" align=left", "align", "left"},
    {"td title=\"<?php echo '?>' ?>\" align=left", "align", "left"},
    {"td title=\"<?php /* ?> */ echo 1 ?>\" align=left", "align", "left"},
    {"td width=<?=$w?>%", "width", "<?=$w?>%"},
    {"td\r\n  class=\"a\"\r\n  align=left", "align", "left"},
    {"td align=", "align", ""},
    {"br /", "br", nullptr},
    {"td align=left align=right", "align", "left"},
    {"", "align", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tags, AttributeValueTest, testing::ValuesIn(kValueCases));

TEST(TagAttributesTest, ParsesTheTagNameAndAClosingSlash) {
    // The trailing "/" is not counted as an attribute but sets selfClosing, and the attribute
    // keeps its raw text.
    const documents::ParsedTag tag = documents::parseTag(u"img src=a.gif /");
    EXPECT_EQ(tag.name, QStringLiteral("img"));
    ASSERT_EQ(tag.attributes.size(), 1);
    EXPECT_EQ(tag.attributes[0].text, QStringLiteral("src=a.gif"));
    EXPECT_TRUE(tag.selfClosing);
}

struct ScanCase {
    const char* name;
    const char* text; // from "<" on
    TagProblem problem;
    const char* tagText; // what lies between "<" and the ">" that ends the tag
};

class ScanTagTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTagTest, EndsAtTheRightBracketOrSaysWhy) {
    const QString text = QString::fromUtf8(GetParam().text);
    // scanTag starts at the "<" at offset 0, and on success length counts the characters between
    // "<" and the closing ">". That puts the bracket at length + 1. For "<td width=10>x", length
    // is 11 and ">" is at 12.
    const documents::ParsedTag tag = documents::scanTag(text, 0);
    EXPECT_EQ(tag.problem, GetParam().problem);
    // Failed scans are checked by their problem alone; their expected tag text is left empty.
    if (tag.problem == TagProblem::None) {
        EXPECT_EQ(text.mid(1, tag.length), QString::fromUtf8(GetParam().tagText));
        EXPECT_EQ(text[tag.length + 1], u'>');
    }
}

// A ">" inside a quoted value or a server block does not end the tag, and a "<" inside a quoted
// value does not start one. A bare "<" that opens another tag first, as in "<td width=10 <p>",
// counts as never closed. A quote still open at the end is UnclosedQuote. A server block whose end
// appears only inside its own string is UnclosedServerBlock.
const ScanCase kScanCases[] = {
    {"Plain", "<td width=10>x", TagProblem::None, "td width=10"},
    {"BracketInAQuotedValue", "<td onclick=\"if (a > b) go()\">x", TagProblem::None,
     "td onclick=\"if (a > b) go()\""},
    {"PhpReusingTheQuote", "<td class=\"<?php echo $row[\"cls\"]; ?>\">x", TagProblem::None,
     "td class=\"<?php echo $row[\"cls\"]; ?>\""},
    {"PhpAsABareValue", "<body bgcolor=<?php echo $c ?>>x", TagProblem::None,
     "body bgcolor=<?php echo $c ?>"},
    {"PhpBetweenAttributes", "<td <?php echo $on ? 'a=\"1\">' : '' ?> b=2>", TagProblem::None,
     "td <?php echo $on ? 'a=\"1\">' : '' ?> b=2"},
    {"AspBlock", "<td class=\"<%= c(\"x\") %>\">", TagProblem::None,
     "td class=\"<%= c(\"x\") %>\""},
    {"XhtmlSlash", "<br />", TagProblem::None, "br /"},
    {"MultiLine", "<td\r\n  align=left\r\n>", TagProblem::None, "td\r\n  align=left\r\n"},
    {"LessThanInAValue", "<table summary=\"a<tr\" width=5>", TagProblem::None,
     "table summary=\"a<tr\" width=5"},
    {"NeverClosed", "<td width=10", TagProblem::Unclosed, ""},
    {"NextTagFirst", "<td width=10 <p>", TagProblem::Unclosed, ""},
    {"QuoteNeverClosed", "<td title=\"abc>def", TagProblem::UnclosedQuote, ""},
    {"ServerBlockNeverEnds", "<td class=\"<?php echo $c \">x", TagProblem::UnclosedServerBlock, ""},
    {"PhpStringHoldingTheEnd", "<td class=\"<?php echo \"?>\"", TagProblem::UnclosedServerBlock,
     ""},
    // Removing "border" would make "=x" its neighbour's value.
    {"StrayEquals", "<td nowrap border=1 =x>", TagProblem::StrayEquals, ""},
};
INSTANTIATE_TEST_SUITE_P(Tags, ScanTagTest, testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TagAttributesTest, QuotedValueSurvives) {
    using documents::attributePiece;
    using documents::quotedValue;
    // attributePiece adds a leading space, keeps the name's case and double-quotes the value. A
    // value with double quotes but no single ones takes single quotes, and one holding both turns
    // its double quotes into &quot;. quotedValue takes an optional quote character, "'" in the
    // last check.
    EXPECT_EQ(attributePiece(QStringLiteral("WIDTH"), QStringLiteral("90%")),
              QStringLiteral(" WIDTH=\"90%\""));
    EXPECT_EQ(attributePiece(QStringLiteral("title"), QStringLiteral("say \"hi\"")),
              QStringLiteral(" title='say \"hi\"'"));
    EXPECT_EQ(attributePiece(QStringLiteral("title"), QStringLiteral("it's \"x\"")),
              QStringLiteral(" title=\"it's &quot;x&quot;\""));
    // A server block's own quotes need nothing: the block is read whole.
    EXPECT_EQ(quotedValue(QStringLiteral("<?= $a[\"b\"] ?>")),
              QStringLiteral("\"<?= $a[\"b\"] ?>\""));
    EXPECT_EQ(quotedValue(QStringLiteral("<?= $a['b'] ?>"), u'\''),
              QStringLiteral("'<?= $a['b'] ?>'"));
}

struct RewriteCase {
    const char* name;
    const char* tagText;
    const char* expected;
};

class RewrittenTagTest : public testing::TestWithParam<RewriteCase> {};

// The editor manages WIDTH (changed to 50%), ALIGN (left as read) and CLASS (emptied).
TEST_P(RewrittenTagTest, ChangesOnlyWhatTheEditorManages) {
    // The tag name is written as "TD". Managed attributes that are present are rewritten in place
    // with the managed spelling. A missing one that has a value is added, and the empty CLASS is
    // removed rather than written as an empty value.
    const QList<ManagedAttribute> managed{{QStringLiteral("WIDTH"), QStringLiteral("50%")},
                                          {QStringLiteral("ALIGN"), std::nullopt},
                                          {QStringLiteral("CLASS"), QString()}};
    EXPECT_EQ(rewrittenTag(QString::fromUtf8(GetParam().tagText), QStringLiteral("TD"), managed),
              QString::fromUtf8(GetParam().expected));
}

// A rewritten value keeps single quotes when the original used them and otherwise takes double
// quotes. Unmanaged attributes, spacing and server blocks stay as written, but a CLASS holding a
// server block is still removed. Removing CLASS also takes the blank before it. An added attribute
// goes before a closing "/" and before a trailing unmanaged "x=", whose bare "=" would otherwise
// take it as its value. Only the first ALIGN is managed.
const RewriteCase kRewriteCases[] = {
    {"AddsWhatIsMissing", "td", "TD WIDTH=\"50%\""},
    {"InPlace", "td align=left width=10", "TD ALIGN=\"left\" WIDTH=\"50%\""},
    {"UnmanagedKeptAsWritten", "td bgcolor='#fff' width=10 nowrap",
     "TD bgcolor='#fff' WIDTH=\"50%\" nowrap"},
    {"QuoteKept", "td width='1' Align='x'", "TD WIDTH='50%' ALIGN='x'"},
    {"BareManagedKept", "td align nowrap", "TD ALIGN nowrap WIDTH=\"50%\""},
    {"BareChangedGetsAValue", "td width nowrap", "TD WIDTH=\"50%\" nowrap"},
    {"EmptiedRemovedWithItsBlanks", "td class=\"a\"\r\n  width=1", "TD\r\n  WIDTH=\"50%\""},
    // An attribute written right after the emptied one keeps a blank before it.
    {"EmptiedBeforeAGluedAttribute", "td class=\"a\"id=k", "TD id=k WIDTH=\"50%\""},
    // Quoted, the value would need an entity and read otherwise.
    {"UnquotableValueKeptAsWritten", "td align=a\"b'c", "TD ALIGN=a\"b'c WIDTH=\"50%\""},
    {"SlashStaysLast", "TD Width=\"1\" ID=k /", "TD WIDTH=\"50%\" ID=k /"},
    {"AddedBeforeTheSlash", "td id=k /", "TD id=k WIDTH=\"50%\" /"},
    {"SpacingKept", "td  id = k\talign = \"c\"", "TD  id = k\tALIGN = \"c\" WIDTH=\"50%\""},
    {"ServerBlocksKept", "td <?php if ($x) echo 'id=\"a\"'; ?> class=\"<?= $c[\"k\"] ?>\"",
     "TD <?php if ($x) echo 'id=\"a\"'; ?> WIDTH=\"50%\""},
    {"OnlyTheFirstOfAName", "td align=a align=b", "TD ALIGN=\"a\" align=b WIDTH=\"50%\""},
    // A bare "=" at the end would take an attribute added after it for its value.
    {"DanglingEqualsStaysLast", "td x=", "TD WIDTH=\"50%\" x="},
    {"DanglingEqualsRemoved", "td class=", "TD WIDTH=\"50%\""},
    // Given its value, a bare "=" is no longer last to be kept last.
    {"DanglingEqualsGivenAValue", "td align=", "TD ALIGN=\"\" WIDTH=\"50%\""},
};
INSTANTIATE_TEST_SUITE_P(Tags, RewrittenTagTest, testing::ValuesIn(kRewriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
