/*
 * Checks the completion engine in two stages. caretContext reads the text before the caret into a
 * place and a list of open elements. candidates then turns that context into names from a
 * vocabulary read from the data folder, in lower or upper tag case. The table of caret cases runs
 * each text through both stages in both cases. Other tests check the vocabulary loaded from files,
 * the empty vocabulary of a missing folder, and the limits on how much text and nesting the
 * context keeps.
 */
#include "completion/CaretContext.h"
#include "completion/CompletionWords.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// Loaded once on first use and shared by every test, since each case only reads it.
const completion::Vocabulary& shippedWords() {
    static const completion::Vocabulary words =
        completion::readVocabulary(QStringLiteral(KV_DATA_DIR));
    return words;
}

// The text before the caret, and the first names offered there in each tag case (none: no list).
struct CaretCase {
    const char* name;
    const char* before;
    completion::Syntax syntax;
    QStringList firstLower;
    QStringList firstUpper;
};

class CompletionListTest : public ::testing::TestWithParam<CaretCase> {};

// Only the first names are compared, so the rest of the list may change, while an empty
// expectation demands an empty list. Tag and attribute names follow the upper flag, but CSS
// properties and PHP functions stay lower case in both runs.
TEST_P(CompletionListTest, OffersTheLibraryNamesForTheCaretContext) {
    const CaretCase& c = GetParam();
    const completion::CaretContext context = completion::caretContext(c.before, c.syntax);
    for (const bool upper : {false, true}) {
        const QStringList& expected = upper ? c.firstUpper : c.firstLower;
        const QStringList offered = completion::candidates(context, shippedWords(), upper);
        SCOPED_TRACE(upper ? "upper case" : "lower case");
        // mid clips the offered list to the length of the expected prefix before comparing.
        EXPECT_EQ(offered.mid(0, expected.size()), expected) << offered.join(u' ').toStdString();
        if (expected.isEmpty()) {
            EXPECT_TRUE(offered.isEmpty()) << offered.join(u' ').toStdString();
        }
    }
}

using completion::Syntax;

// The rows cover element names, end tags, attributes, style attributes and blocks, CSS documents
// and PHP blocks. They also cover places where nothing is offered: values, comments, scripts,
// strings, variables and plain text. End tags offer the innermost still-open element first,
// skipping closed and void ones, even an element the library lacks, such as nav. Capitals in the
// typed prefix do not change the match.
INSTANTIATE_TEST_SUITE_P(
    Contexts, CompletionListTest,
    ::testing::Values(
        CaretCase{"AfterLessThan", "<p>x <", Syntax::Markup, {"a", "abbr"}, {"A", "ABBR"}},
        CaretCase{"ElementTyped", "<ta", Syntax::Markup, {"table"}, {"TABLE"}},
        CaretCase{"ElementTypedInCapitals", "<TA", Syntax::Markup, {"table"}, {"TABLE"}},
        CaretCase{"NoSuchElement", "<zq", Syntax::Markup, {}, {}},
        CaretCase{"EndTagOffersInnermostOpenFirst",
                  "<table><tr><td>x</",
                  Syntax::Markup,
                  {"td", "a"},
                  {"TD", "A"}},
        CaretCase{"EndTagAfterClosedChild",
                  "<div><table><tr><td>x</td></tr></",
                  Syntax::Markup,
                  {"table", "a"},
                  {"TABLE", "A"}},
        CaretCase{"EndTagSkipsVoidElements",
                  "<ul><li>a<br><img src=x></",
                  Syntax::Markup,
                  {"li", "a"},
                  {"LI", "A"}},
        CaretCase{
            "EndTagFilteredByTyped", "<div><p>x</d", Syntax::Markup, {"div", "dd"}, {"DIV", "DD"}},
        CaretCase{"EndTagOfAnElementNotInTheLibrary",
                  "<nav><p>a</p></",
                  Syntax::Markup,
                  {"nav", "a"},
                  {"NAV", "A"}},
        CaretCase{
            "ElementAttributesFirst", "<img s", Syntax::Markup, {"src", "shape"}, {"SRC", "SHAPE"}},
        CaretCase{
            "AnyAttributeAfterOwn", "<img a", Syntax::Markup, {"alt", "action"}, {"ALT", "ACTION"}},
        CaretCase{"AttributeAfterAValue",
                  "<a href=\"x\" t",
                  Syntax::Markup,
                  {"title", "type"},
                  {"TITLE", "TYPE"}},
        CaretCase{"InAnAttributeValue", "<a href=\"t", Syntax::Markup, {}, {}},
        CaretCase{"InAnUnquotedValue", "<a href=t", Syntax::Markup, {}, {}},
        CaretCase{"StyleAttribute", "<p style=\"col", Syntax::Markup, {"color"}, {"color"}},
        CaretCase{"StyleAttributeSecondDeclaration",
                  "<p style='color: red; back",
                  Syntax::Markup,
                  {"background", "background-attachment"},
                  {"background", "background-attachment"}},
        CaretCase{"StyleAttributeValue", "<p style=\"color: re", Syntax::Markup, {}, {}},
        CaretCase{"StyleBlock",
                  "<style>\r\np { marg",
                  Syntax::Markup,
                  {"margin", "margin-bottom"},
                  {"margin", "margin-bottom"}},
        CaretCase{"StyleBlockSelector", "<style>\r\np", Syntax::Markup, {}, {}},
        CaretCase{"StyleBlockComment", "<style>p { /* marg", Syntax::Markup, {}, {}},
        CaretCase{"StyleBlockClosedThenTag",
                  "<style>p{}</style><ta",
                  Syntax::Markup,
                  {"table"},
                  {"TABLE"}},
        CaretCase{"CssDocument",
                  "body {\r\n  color: red;\r\n  fo",
                  Syntax::Css,
                  {"font", "font-family"},
                  {"font", "font-family"}},
        CaretCase{"CssDocumentOutsideRules", "bo", Syntax::Css, {}, {}},
        CaretCase{"PhpBlock", "<p><?php\r\n$n = strl", Syntax::Markup, {"strlen"}, {"strlen"}},
        CaretCase{"PhpEchoBlock",
                  "<?= str_rep",
                  Syntax::Markup,
                  {"str_repeat", "str_replace"},
                  {"str_repeat", "str_replace"}},
        CaretCase{"PhpVariable", "<?php $strl", Syntax::Markup, {}, {}},
        CaretCase{"PhpMember", "<?php $a->strl", Syntax::Markup, {}, {}},
        CaretCase{"PhpString", "<?php echo 'strl", Syntax::Markup, {}, {}},
        CaretCase{"PhpLineComment", "<?php // strl", Syntax::Markup, {}, {}},
        CaretCase{"PhpOpener", "<?ph", Syntax::Markup, {}, {}},
        CaretCase{"PhpInsideAValue",
                  "<a href=\"<?php echo urlen",
                  Syntax::Markup,
                  {"urlencode"},
                  {"urlencode"}},
        CaretCase{"AfterAServerBlock", "<?php echo 1; ?><ta", Syntax::Markup, {"table"}, {"TABLE"}},
        CaretCase{"ServerBlockHoldsNoTags", "<?php echo '<ta", Syntax::Markup, {}, {}},
        CaretCase{"InAComment", "<!-- <ta", Syntax::Markup, {}, {}},
        CaretCase{"AfterAComment", "<!-- <b> --></", Syntax::Markup, {"a", "abbr"}, {"A", "ABBR"}},
        CaretCase{"InScript", "<script>if (a <ta", Syntax::Markup, {}, {}},
        CaretCase{"Text", "<p>ta", Syntax::Markup, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// phpFunctions must come sorted, and is_sorted checks that.
TEST(CompletionWords, AreReadFromTheLibraryFiles) {
    const completion::Vocabulary& words = shippedWords();
    EXPECT_TRUE(words.elements.contains("table"));
    EXPECT_TRUE(words.voidElements.contains("br"));
    EXPECT_FALSE(words.voidElements.contains("p"));
    EXPECT_TRUE(words.attributesOf.value("img").contains("alt"));
    EXPECT_TRUE(words.cssProperties.contains("background-color"));
    EXPECT_TRUE(words.phpFunctions.contains("strlen"));
    EXPECT_TRUE(std::is_sorted(words.phpFunctions.begin(), words.phpFunctions.end()));
}

// A folder with no library files gives an empty vocabulary rather than an error, so nothing is
// offered even right after <.
TEST(CompletionWords, MissingLibrariesOfferNothing) {
    QTemporaryDir empty;
    const completion::Vocabulary words = completion::readVocabulary(empty.path());
    EXPECT_TRUE(words.elements.isEmpty());
    EXPECT_TRUE(completion::candidates(completion::caretContext("<", Syntax::Markup), words, true)
                    .isEmpty());
}

TEST(CaretContextReach, ReadsOnlyTheLastStretchOfAHugePage) {
    // A comment opened before the reach is not seen; what lies within it decides.
    std::string page = "<!-- ";
    // The filler alone is kLookBack characters long, which pushes the opener out of reach, so the
    // final <ta reads as an element name.
    page.append(completion::kLookBack, 'x');
    page += " <ta";
    EXPECT_EQ(completion::caretContext(page, Syntax::Markup).place, completion::Place::ElementName);
    // Deep nesting keeps only the innermost open elements.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<div>";
    deep += "<p></";
    const completion::CaretContext context = completion::caretContext(deep, Syntax::Markup);
    // The list is capped at kOpenElementsKept and ordered innermost first, so p heads it even
    // though all 20000 divs are still open.
    ASSERT_EQ(context.openElements.size(), completion::kOpenElementsKept);
    EXPECT_EQ(context.openElements.front(), "p");
}

} // namespace
