/*
 * Checks the fold levels the highlighters give each line, first by calling StylePart and FoldLevel
 * line by line over small HTML and PHP pages, then inside a TPlusMemo that asks for them while it
 * styles. Each parameterized case holds a page and its expected levels as a string of depths, with
 * "+" on lines that head a fold; foldLevels turns the highlighter's output into that form. A
 * bounds test nests thousands of unclosed elements to check that the depth stays capped. The
 * FoldingEditor fixture drives ToggleFold, FoldAll and UnfoldAll and reads back which lines are
 * visible. It also checks that folding leaves the text, the modified flag and the undo history
 * alone, and that find, scrolling to the caret and edits show hidden lines again.
 */
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

// Each line's fold level as the editor gets it: its depth, with "+" when it heads a fold.
std::string foldLevels(const THighlighter& highlighter, const std::vector<std::string>& lines) {
    std::string result;
    // Each line starts from the state the previous line ended in, so comments, tags and script
    // blocks that span lines carry on; the first line starts from 0.
    int state = 0;
    for (const std::string& line : lines) {
        std::string styles(line.size(), '\0');
        // Passing the line length as the stride lets StylePart take the whole line in one call.
        // The value it writes to lowest goes to FoldLevel together with the end state; stopped is
        // not read here.
        int stopped = 0;
        int lowest = 0;
        state = highlighter.StylePart(line.data(), int(line.size()), state, int(line.size()),
                                      styles.data(), stopped, lowest);
        const int level = THighlighter::FoldLevel(lowest, state);
        if (!result.empty())
            result += ' ';
        // Masking keeps only the level number, and subtracting SC_FOLDLEVELBASE makes the
        // outermost depth 0: a level of SC_FOLDLEVELBASE + 2 with the header flag prints as "2+".
        result += std::to_string((level & Sci::SC_FOLDLEVELNUMBERMASK) - Sci::SC_FOLDLEVELBASE);
        if (level & Sci::SC_FOLDLEVELHEADERFLAG)
            result += '+';
    }
    return result;
}

// One page to fold. name becomes the test's name, php picks the PHP highlighter over the HTML one,
// lines are styled in order from state 0, and levels is the string foldLevels must return.
struct FoldCase {
    const char* name;
    bool php;
    std::vector<std::string> lines;
    const char* levels;
};

class FoldLevels : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldLevels, OfASmallPage) {
    const FoldCase& c = GetParam();
    const THtmlHighlighter html;
    const TPhpHighlighter php;
    // The cast gives both branches of the conditional the type const THighlighter&, so either
    // highlighter can be passed to foldLevels.
    EXPECT_EQ(foldLevels(c.php ? static_cast<const THighlighter&>(php) : html, c.lines), c.levels);
}

// Reading the first case: "<html>", "<body>" and "<div class=a>" each head a fold at depths 0, 1
// and 2, "text" sits at 3, each end tag takes one level off, and "after" is back at 0.
const FoldCase FoldCases[] = {
    {"NestedElements",
     false,
     {"<html>", "<body>", "<div class=a>", "text", "</div>", "</body>", "</html>", "after"},
     "0+ 1+ 2+ 3 2 1 0 0"},
    {"ElementsOnOneLineDoNotFold", false, {"<p>a</p><b>x</b>", "<i>y</i>"}, "0 0"},
    {"StartTagOverTwoLines",
     false,
     {"<table", " border=1>", "<tr><td>x</td></tr>", "</table>"},
     "0+ 1 1 0"},
    {"VoidElementsOpenNothing",
     false,
     {"<div>", "<br><img src=x><input type=text><META charset=utf-8>", "<hr/>", "</div>", "x"},
     "0+ 1 1 0 0"},
    {"SelfClosedElements", false, {"<div/>", "<x a='1'/>", "<!DOCTYPE html>", "y"}, "0 0 0 0"},
    {"UnclosedListItems",
     false,
     {"<ul>", "<li>one", "<li>two", "  <ul>", "  <li>inner", "  </ul>", "</ul>", "after"},
     "0+ 1+ 1+ 2+ 3+ 2 0 0"},
    {"UnclosedCellsAndRows",
     false,
     {"<table>", "<tr><td>a", "<td>b", "<tr><td>c", "</table>", "after"},
     "0+ 1+ 2+ 1+ 0 0"},
    {"ParagraphEndedByBlock",
     false,
     {"<div>", "<p>one", "<p>two", "<div>x</div>", "</div>", "z"},
     "0+ 1+ 1+ 1 0 0"},
    {"StrayEndTagsNeverGoBelowNothing",
     false,
     {"</p></li>", "</div></div>", "<div>", "</div>"},
     "0 0 0+ 0"},
    {"CommentOverLines", false, {"<!-- a", "<div> b", "-->", "<!-- one line -->"}, "0+ 1 0 0"},
    {"ServerBlockInPage", false, {"<?php", "echo '<div>';", "?>", "x"}, "0+ 1 0 0"},
    {"StyleRulesFold",
     false,
     {"<style>", "p {", "  color: red; content: '{';", "}", "/* a", "} */", "</style>", "z"},
     "0+ 1+ 2 1 1+ 1 0 0"},
    {"ScriptBracesFold",
     false,
     {"<script>", "function f() {", "  var s = \"}\"; // }", "  if (a < b) { x(); }", "}",
      "</script>", "z"},
     "0+ 1+ 2 2 1 0 0"},
    {"UnclosedScriptBraceEndsWithScript",
     false,
     {"<div><script>", "if (a) {", "</script>", "</div>", "z"},
     "0+ 2+ 1 0 0"},
    {"PhpBlockAndBraces",
     true,
     {"<?php", "function f($a) {", "  return '}';", "}", "/* note", "*/", "?>", "html"},
     "0+ 1+ 2 1 1+ 1 0 0"},
    {"PhpBraceAcrossHtml",
     true,
     {"<?php if ($x) { ?>", "<b>shown</b>", "<?php } ?>", "after"},
     "0+ 1 0 0"},
    {"PhpStringsAndCommentsHoldNoBraces",
     true,
     {"<?php $a = \"{\"; // {", "# {", "$b = '}';", "?>"},
     "0+ 1 1 0"},
};

// The name lambda puts each case's name into the test name, so case names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Pages, FoldLevels, testing::ValuesIn(FoldCases),
                         [](const testing::TestParamInfo<FoldCase>& info) {
                             return std::string(info.param.name);
                         });

// Markup that never closes what it opens keeps the levels within what the editor can hold.
TEST(FoldLevelBounds, DeepUnclosedMarkupStaysWithinTheLevels) {
    const THtmlHighlighter html;
    std::string line;
    // 5000 nested "<div>" on one line, none of them closed.
    for (int n = 0; n < 5000; ++n)
        line += "<div>";
    std::string styles(line.size(), '\0');
    const int state = html.StyleLine(line.data(), int(line.size()), 0, styles.data());
    // FoldDepth reads the depth out of the end state, and here it also stands in for the lowest
    // depth that FoldLevel takes.
    const int level = THighlighter::FoldLevel(THighlighter::FoldDepth(state), state);
    // The level number must not spill out of the bits SC_FOLDLEVELNUMBERMASK covers.
    EXPECT_LE(level & Sci::SC_FOLDLEVELNUMBERMASK, Sci::SC_FOLDLEVELNUMBERMASK);
    // A depth from 200 to 250, far below 5000, shows that the depth stops growing at a cap.
    EXPECT_GE(THighlighter::FoldDepth(state), 200);
    EXPECT_LE(THighlighter::FoldDepth(state), 250);
}

// The editor gets the levels while it styles, edits included.
TEST(FoldLevelsInTheEditor, FollowEdits) {
    THtmlHighlighter html;
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("<div>\r\ntext\r\n</div>\r\nend"));
    memo.SetHighlighter(&html);
    // Styling from 0 to -1 covers the whole document, and the fold levels are set during that
    // styling.
    memo.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    auto level = [&memo](unsigned long line) {
        return memo.SendScintilla(Sci::SCI_GETFOLDLEVEL, line);
    };
    EXPECT_EQ(level(0), Sci::SC_FOLDLEVELBASE | Sci::SC_FOLDLEVELHEADERFLAG);
    EXPECT_EQ(level(1), Sci::SC_FOLDLEVELBASE + 1);
    EXPECT_EQ(level(3), Sci::SC_FOLDLEVELBASE);
    // Position 7 is five characters of "<div>" plus the two of CR LF, which is the start of
    // "text".
    memo.SetSelStart(7); // "text"
    memo.SetSelText(QStringLiteral("<ul>"));
    // Styling starts again at the position SCI_GETENDSTYLED reports after the edit, so only text
    // from there on is styled again.
    memo.SendScintilla(Sci::SCI_COLOURISE, memo.SendScintilla(Sci::SCI_GETENDSTYLED), -1L);
    EXPECT_EQ(level(1), (Sci::SC_FOLDLEVELBASE + 1) | Sci::SC_FOLDLEVELHEADERFLAG);
    EXPECT_EQ(level(2), Sci::SC_FOLDLEVELBASE + 1);
    // The inserted "<ul>" is never closed, so the "</div>" line stays at depth 1 instead of going
    // back to 0.
    EXPECT_EQ(level(3), Sci::SC_FOLDLEVELBASE + 1) << "the unclosed list runs on";
}

} // namespace

namespace {

// A page whose second line heads a fold of three lines.
class FoldingEditor : public testing::Test {
protected:
    void SetUp() override {
        memo.Lines.SetText(QStringLiteral(
            "<html>\r\n<div>\r\n<p>one</p>\r\n<p>two</p>\r\n</div>\r\n<p>after</p>\r\n</html>"));
        memo.SetModified(false);
        memo.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        memo.SetHighlighter(&html);
        memo.SetFoldMargin(true);
    }
    bool shown(unsigned long line) {
        return memo.SendScintilla(Sci::SCI_GETLINEVISIBLE, line) != 0;
    }
    std::string shownLines() {
        std::string result;
        for (int line = 0; line < memo.Lines.Count(); ++line)
            result += shown(static_cast<unsigned long>(line)) ? '1' : '0';
        return result;
    }

    THtmlHighlighter html;
    TPlusMemo memo;
};

TEST_F(FoldingEditor, FoldingHidesLinesOnlyAndTogglesBack) {
    const QString text = memo.Lines.Text();
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("two")));
    memo.ToggleFold(); // inside the div: folds the div
    EXPECT_EQ(shownLines(), "1100111");
    EXPECT_EQ(memo.SelLine(), 1) << "the caret leaves the lines folded away";
    EXPECT_TRUE(memo.HasFolds());
    // Folding only hides lines: the text, the modified flag and the undo history stay as they
    // were.
    EXPECT_EQ(memo.Lines.Text(), text);
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(memo.CanUndo()) << "folding is no edit";
    memo.ToggleFold();
    EXPECT_EQ(shownLines(), "1111111");
    EXPECT_FALSE(memo.HasFolds());
}

TEST_F(FoldingEditor, FoldAllKeepsTheOutermostLinesAndUnfoldAllShowsEverything) {
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("after")));
    memo.FoldAll();
    EXPECT_EQ(shownLines(), "1000001");
    EXPECT_EQ(memo.SelLine(), 0);
    memo.SetSelStart(0);
    memo.ToggleFold(); // the html element opens on its children, still folded
    EXPECT_EQ(shownLines(), "1100111");
    memo.UnfoldAll();
    EXPECT_EQ(shownLines(), "1111111");
}

TEST_F(FoldingEditor, FindAndScrollingToTheCaretShowTheirLines) {
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("<div>")));
    memo.ToggleFold();
    ASSERT_FALSE(shown(3));
    memo.SetSelStart(0);
    ASSERT_TRUE(memo.FindTxt(QStringLiteral("two"), true, false, false));
    EXPECT_EQ(shownLines(), "1111111");
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("<div>")));
    memo.ToggleFold();
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("one")));
    memo.ScrollInView();
    EXPECT_TRUE(shown(2));
}

// An edit that takes away what heads a folded fold leaves no line hidden out of reach, and undo
// brings the text back as it was.
TEST_F(FoldingEditor, EditingAFoldedHeadShowsItsLines) {
    const QString text = memo.Lines.Text();
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("<div>")));
    memo.ToggleFold();
    ASSERT_FALSE(shown(2));
    // The caret is at the start of "<div>", and five characters select exactly that tag, which
    // heads the folded fold.
    memo.SetSelLength(5);
    memo.SetSelText(QString());
    // Styling must run after the deletion before the fold levels change; only then do the hidden
    // lines become visible.
    memo.SendScintilla(Sci::SCI_COLOURISE, memo.SendScintilla(Sci::SCI_GETENDSTYLED), -1L);
    EXPECT_EQ(shownLines(), "1111111");
    memo.Undo();
    EXPECT_EQ(memo.Lines.Text(), text);
    // An edit inside folded lines shows them.
    memo.SetSelStart(memo.Lines.Text().indexOf(QStringLiteral("<div>")));
    memo.ToggleFold();
    ASSERT_FALSE(shown(3));
    memo.Lines.Set(3, QStringLiteral("<p>2</p>"));
    EXPECT_TRUE(shown(3));
    memo.SetFoldMargin(false);
    // With the fold margin turned off, margin 2 has width 0.
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL), 0);
}

} // namespace
