/*
 * Tests matchingTag, which finds the HTML tag holding the caret and the tag that pairs with it.
 * Each case writes a page with markers, and readPage strips them out into plain text, a caret
 * offset and the expected tag ranges. The parameterized test reads the expected kind from the
 * number of marked ranges. Its read callback records whether any requested slice straddles the
 * caret. The edge tests cover carets outside the text and constructs that the document never
 * closes.
 */
#include "documents/MatchingTag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace documents;

namespace {

// A page written with "^" for the caret and "«" "»" around each tag expected to be marked; "@"
// stands for `filler`.
struct MatchCase {
    const char* name;
    const char* page;
    std::string filler = {};
};

struct Page {
    std::string text;
    // Stays -1 unless the page holds "^", and the test asserts that it was found.
    qsizetype caret = -1;
    std::vector<TagRange> marked;
};

Page readPage(const MatchCase& c) {
    Page page;
    // Each mark is two bytes in UTF-8, so removing open.size() bytes below serves for either one.
    const std::string_view open = "\u00ab", close = "\u00bb";
    for (std::string_view p = c.page; !p.empty();) {
        const auto at = qsizetype(page.text.size());
        if (p.starts_with(open) || p.starts_with(close)) {
            if (p.starts_with(open))
                page.marked.push_back({at, -1});
            else
                page.marked.back().end = at;
            p.remove_prefix(open.size());
            continue;
        }
        // Markers add nothing to the text, so every offset counts only the page's own bytes, and
        // "@" adds the whole filler.
        if (p.front() == '^')
            page.caret = at;
        else if (p.front() == '@')
            page.text += c.filler;
        else
            page.text += p.front();
        p.remove_prefix(1);
    }
    return page;
}

class MatchingTagTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchingTagTest, MarksTheTagAndItsPartner) {
    const Page page = readPage(GetParam());
    ASSERT_GE(page.caret, 0);
    // Every read stays on one side of the caret, where the editor's gap stands while typing, so
    // no read makes the editor move its text.
    bool crossed = false;
    const std::string_view text = page.text;
    const TagMatch match =
        matchingTag(qsizetype(text.size()), page.caret, [&](qsizetype from, qsizetype length) {
            // A slice that ends exactly at the caret, or starts there, does not cross it.
            crossed |= from < page.caret && page.caret < from + length;
            return text.substr(std::size_t(from), std::size_t(length));
        });
    EXPECT_FALSE(crossed);

    // No marked range means NoTag, one means Unmatched, and two means Matched.
    switch (page.marked.size()) {
    case 0:
        EXPECT_EQ(match.kind, TagMatch::NoTag);
        break;
    case 1:
        EXPECT_EQ(match.kind, TagMatch::Unmatched);
        EXPECT_EQ(match.tag, page.marked[0]);
        break;
    default: {
        ASSERT_EQ(match.kind, TagMatch::Matched);
        // The tag holding the caret is the one; the other is its partner.
        const bool firstHoldsCaret =
            page.marked[0].start < page.caret && page.caret < page.marked[0].end;
        EXPECT_EQ(match.tag, page.marked[firstHoldsCaret ? 0 : 1]);
        EXPECT_EQ(match.partner, page.marked[firstHoldsCaret ? 1 : 0]);
    }
    }
}

// A 40 KiB filler inside a comment or server block, which the search must step over as one
// construct.
const std::string kLongComment = std::string(40 * 1024, 'x');
// Exactly kPartnerReach bytes of filler, which puts the partner past the reach. With 64 bytes
// taken off, the whole rest of the page is within reach, so "no partner" can be stated.
const std::string kBeyondReach = std::string(std::size_t(kPartnerReach), 'x');

const MatchCase kMatchCases[] = {
    {"StartTagFindsItsEndTag", "<html>«<bo^dy>»<p>x</p>«</body>»</html>"},
    {"EndTagFindsItsStartTag", "<html>«<body>»<p>x</p>«</bo^dy>»</html>"},
    {"NestedSameNamesPairByDepth", "«<di^v>»<div><div></div></div>«</div>»<div></div>"},
    {"InnerEndTagFindsInnerStart", "<div>«<div class=a>»x<div></div>«</d^iv>»</div>"},
    {"NamesMatchInAnyCase", "«<TABLE border=1>»<tr><td>1</td></tr>«</ta^ble>»"},
    {"CaretRightAfterTheLessThan", "«<^p>»x«</p>»"},
    {"CaretRightBeforeTheGreaterThan", "«<p^>»x«</p>»"},
    {"CaretBeforeTheTagIsOutside", "^<p>x</p>"},
    {"CaretAfterTheTagIsOutside", "<p>^x</p>"},
    {"CaretInTextMarksNothing", "<p>te^xt</p>"},
    {"StartTagWithoutEndTag", "<body>«<p^ class=x>»text</body>"},
    {"SameNameOpenedInsideLeavesItUnclosed", "«<p^>»one<p>two</p>"},
    {"EndTagWithoutStartTag", "<div>x</div>«</di^v>»"},
    {"VoidElementHasNoPartner", "<p>a<b^r>b</p>"},
    {"VoidElementWithAttributes", "<p><img src=\"a.gif\" a^lt=x></p></img>"},
    {"EndTagOfAVoidElement", "<br></b^r>"},
    {"SelfClosingTagHasNoPartner", "<div><div^ /></div>"},
    {"SelfClosingTagOfTheNameIsNoDepth", "«<di^v>»<div/>«</div>»"},
    {"DeclarationIsNoTag", "<!DOCT^YPE html><html></html>"},
    {"UnclosedTagWhileTypingIsNoTag", "<div^ <p>x</p></div>"},
    {"UnclosedTagOfTheNameIsNoDepth", "«<d^iv>»<div <p>x«</div>»"},
    {"EndTagInACommentIsSkipped", "«<di^v>»<!-- </div> -->«</div>»</div>"},
    {"StartTagInACommentIsSkipped", "«<div>»<!-- <div> -->«</di^v>»"},
    {"TagInsideACommentIsNoTag", "<div><!-- <di^v> --></div>"},
    {"EndTagInAServerBlockIsSkipped", "«<d^iv>»<?php echo \"</div>\"; ?>«</div>»"},
    {"ServerBlockEndInAStringEndsNothing", "«<p^>»<?php $s = \"?></p>\"; ?>«</p>»"},
    {"AspBlockIsSkipped", "«<ul^>»<% Response.Write(\"</ul>\") %>«</ul>»"},
    {"TagInsideAServerBlockIsNoTag", "<div><?php echo '<di^v>'; ?></div>"},
    {"ServerBlockInsideTheTag", "«<a href=\"<?= $u ?>\" ti^tle='x'>»link«</a>»"},
    {"ServerBlockInsidePartnersAttribute",
     "«<td>»<td class=\"<?php echo $r[\"c\"] ?>\">x</td>«</t^d>»"},
    {"GreaterThanInAQuotedValue", "«<di^v title=\"a>b\">»<div title=\"</div>\">x</div>«</div>»"},
    {"LessThanInAQuotedValue", "«<a title=\"1 < 2\" hr^ef=x>»x«</a>»"},
    {"ScriptTextHoldsNoTags", "«<d^iv>»<script>var s = \"</div>\";</script>«</div>»"},
    {"ScriptFindsItsEndTag", "«<scr^ipt>»if (a<b) document.write(\"<p>\");«</script>»"},
    {"StyleEndTagFindsItsStart", "«<style>»p > a { color: red }«</sty^le>»"},
    {"PositionsCountBytes", "<p>caf\xc3\xa9 \xe2\x82\xac «<e^m>»\xc3\xa9«</em>»</p>"},
    {"StartTagFarBeforeACommentSpanningTheStretch", "«<div>»<!-- <div> @ -->«</d^iv>»",
     kLongComment},
    {"StartTagFarBeforeAServerBlockSpanningTheStretch", "«<div>»<?php /* <div> @ */ ?>«</d^iv>»",
     kLongComment},
    // Beyond the reach nothing is known: no mark rather than a false "no partner".
    {"PartnerBeyondTheReachIsNotMarked", "<d^iv>@</div>", kBeyondReach},
    {"StartTagBeyondTheReachIsNotMarked", "<div>@</d^iv>", kBeyondReach},
    {"NoPartnerWithinTheWholeReach", "«<d^iv>»@", kBeyondReach.substr(64)},
};

INSTANTIATE_TEST_SUITE_P(Pages, MatchingTagTest, testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchingTagEdges, CaretOutsideTheTextOrAnEmptyTextMarksNothing) {
    // A caret past the end and a negative caret are both outside the text.
    EXPECT_EQ(matchingTag(std::string_view("<p></p>"), 99).kind, TagMatch::NoTag);
    EXPECT_EQ(matchingTag(std::string_view("<p></p>"), -1).kind, TagMatch::NoTag);
    EXPECT_EQ(matchingTag(std::string_view(), 0).kind, TagMatch::NoTag);
}

TEST(MatchingTagEdges, TheDocumentEndsInsideConstructs) {
    // A comment, server block or quoted value that never ends leaves the partner unfound.
    for (const char* text :
         {"<div><!-- </div>", "<div><?php </div>", "<div><a title=\"</div>", "<div><script></div>"})
        EXPECT_EQ(matchingTag(std::string_view(text), 2).kind, TagMatch::Unmatched) << text;
}

} // namespace
