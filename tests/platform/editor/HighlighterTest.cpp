/*
 * Tests the styles THtmlHighlighter and TPhpHighlighter give text, both when called directly and
 * when they drive a TPlusMemo. The direct tests turn each style byte into a digit and compare
 * per-line strings; the legend above each test names the digits. Other tests check that styling a
 * line in parts, stopping at any byte, gives the same styles and end state as styling it whole.
 * The editor tests check that restyling a long line after edits matches styling the edited text
 * fresh, and that a colour change reaches every editor sharing a highlighter. They also check that
 * rule changes and edits restyle the text, and that a large document is styled only near the view.
 */
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

// Styles consecutive lines as an editor does, carrying the state; each style as a digit.
std::vector<std::string> styleLines(const THighlighter& highlighter,
                                    const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    // The state each line ends in is passed in for the next line, as the editor does between
    // lines.
    int state = 0;
    for (const std::string& line : lines) {
        std::string styles(line.size(), '\0');
        state =
            highlighter.StyleLine(line.data(), static_cast<int>(line.size()), state, styles.data());
        // Adding '0' turns style 5 into '5'; this assumes every style number is below 10.
        for (char& s : styles)
            s = static_cast<char>('0' + s);
        result.push_back(styles);
    }
    return result;
}

struct StyleCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> styles;
};

// 1 bracket, 2 tag name, 3 attribute, 4 value, 5 comment.
TEST(HtmlHighlighter, StylesTagsAttributesValuesAndComments) {
    // Worked case: "<td width=10>" gives 1 for "<", 22 for "td", 0 for the blank, 33333 for
    // "width", 0 for "=", 44 for "10" and 1 for ">".
    const StyleCase cases[] = {
        {"bare value", {"<td width=10>"}, {"1220333330441"}},
        {"quoted value and closing tag", {"<a href=\"x y\">t</a>"}, {"1203333044444101121"}},
        {"empty element", {"<br/>"}, {"12211"}},
        {"lone bracket in text", {"a < b"}, {"00000"}},
        {"comment over two lines", {"a <!-- b", "c --> <p>"}, {"00555555", "555550121"}},
        {"quoted value over two lines",
         {"<img alt=\"two", "lines\" src=x>"},
         {"1222033304444", "4444440333041"}},
        {"tag over two lines", {"<table", "  border=1>"}, {"122222", "00333333041"}},
        {"script content is no markup",
         {"<script>if (a<b) x();", "</script><b>"},
         {"12222221" + std::string(13, '0'), "112222221121"}},
        {"unknown element in XML mode", {"<foo bar=1><b>"}, {"12220333041121"}},
    };
    THtmlHighlighter html;
    for (const StyleCase& c : cases)
        EXPECT_EQ(styleLines(html, c.lines), c.styles) << c.what;
}

TEST(HtmlHighlighter, HtmlModeColoursOnlyHtmlElementNames) {
    THtmlHighlighter html;
    // The spy counts StyleChanged emissions; switching modes must emit exactly once, with -1 as
    // the argument.
    QSignalSpy changes(&html, &THighlighter::StyleChanged);
    html.SetXmlMode(false);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), -1);
    // In HTML mode "foo" keeps style 0 although its brackets and attribute are still styled, while
    // "b" and the upper-case "TABLE" get 2.
    EXPECT_EQ(styleLines(html, {"<foo bar=1><b><TABLE>"}),
              std::vector<std::string>{"100003330411211222221"});
}

TEST(HtmlHighlighter, DefaultColours) {
    THtmlHighlighter html;
    EXPECT_EQ(html.Bracket.Foreground(), clBlack);
    EXPECT_EQ(html.HtmlKeyword.Foreground(), 0x004080FF);
    EXPECT_EQ(html.HtmlAttribute.Foreground(), clBlack);
    EXPECT_EQ(html.HtmlAttributeValue.Foreground(), 0x00FF8000);
    EXPECT_EQ(html.HtmlComment.Foreground(), clGray);
    // XML mode is on by default, which is why an unknown element such as "foo" is coloured in the
    // first test.
    EXPECT_TRUE(html.XmlMode());
    TPhpHighlighter php;
    EXPECT_EQ(php.PhpFunctions.Foreground(), clFuchsia);
    EXPECT_EQ(php.PhpKeywords.Foreground(), clRed);
    EXPECT_EQ(php.PhpStrings.Foreground(), clBlue);
    EXPECT_EQ(php.PhpVariables.Foreground(), clPurple);
    EXPECT_EQ(php.PhpComments.Foreground(), clGray);
}

// 1 function, 2 keyword, 3 string, 4 variable, 5 comment.
TEST(PhpHighlighter, StylesInsidePhpBlocksOnly) {
    // Worked case: "<?php" and the blank are 0, "echo" is 2222, "strlen" is 111111, "$a" is 44,
    // the punctuation is 0 and "// hi" is 55555. The open tag itself keeps style 0.
    const StyleCase cases[] = {
        {"keyword, function, variable, line comment",
         {"<?php echo strlen($a); // hi"},
         {"0000002222011111104400055555"}},
        {"outside a block", {"<b>$x</b>"}, {"000000000"}},
        {"string over two lines", {"<? $s = \"ab", "cd\"; ?> $y"}, {"00044000333", "3330000000"}},
        {"block comment over two lines", {"<?php /* a", "b */ if("}, {"0000005555", "55550220"}},
        {"keywords in any case, a function before a blank",
         {"<? IF foo ($x) ?>"},
         {"00022011100440000"}},
        {"a line comment ends with the block", {"<? # c ?>x"}, {"0005555000"}},
        {"escaped quote", {"<? 'it\\'s' $v"}, {"0003333333044"}},
        {"an XML declaration is no PHP", {"<?xml $a ?>"}, {"00000000000"}},
    };
    TPhpHighlighter php;
    for (const StyleCase& c : cases)
        EXPECT_EQ(styleLines(php, c.lines), c.styles) << c.what;
}

// Lines whose tokens run over any place a part may stop at.
const std::vector<std::string> HtmlPartLines = {
    "<td width=10 class='a b'>x &amp; y</td><!-- note -- <b> --><?php $a ?>",
    "<script type=text/javascript>if (a<b && c</scri) x();</SCRIPT ><style>p{}</style><br/>",
    "text < more <!x> <!-- open comment",
    "<img alt=\"an \' odd\" src=\"pic.gif\"/><a\thref = bare>link</a><",
};
const std::vector<std::string> PhpPartLines = {
    "<?php echo strlen ($a) ; // note ?> <b>$x</b> <?= foo  (1) ?>",
    "<?xml v?><? if ($s == 'it\\'s' || \"a\\\"b\") { /* c */ bar\t(0x1F, 1e5); } # c ?>x",
    "<?php $v = `ls`; /* open comment",
};

// Styles a line in parts stopping every `stride` bytes or more, each resuming where the last one
// stopped.
std::pair<std::string, int> styleInParts(const THighlighter& highlighter, const std::string& line,
                                         int state, int stride) {
    std::string styles(line.size(), '\0');
    int at = 0;
    // The do-while styles at least once, and each pass moves at on by stopped.
    do {
        int stopped = 0;
        state = highlighter.StylePart(line.data() + at, int(line.size()) - at, state, stride,
                                      styles.data() + at, stopped);
        // A part that stopped at 0 would leave at unchanged, and the loop would never end.
        EXPECT_GT(stopped, 0) << "every part makes progress";
        at += stopped;
    } while (at < int(line.size()));
    return {styles, state};
}

TEST(HighlighterParts, StylingInPartsIsStylingWhole) {
    const THtmlHighlighter html;
    const TPhpHighlighter php;
    // Each highlighter is paired with the lines written to break its tokens.
    const std::pair<const THighlighter*, const std::vector<std::string>*> cases[] = {
        {&html, &HtmlPartLines}, {&php, &PhpPartLines}};
    for (const auto& [highlighter, lines] : cases) {
        int state = 0;
        for (const std::string& line : *lines) {
            std::string whole(line.size(), '\0');
            // Styling the whole line gives the reference styles and end state that every split
            // must reproduce.
            const int end =
                highlighter->StyleLine(line.data(), int(line.size()), state, whole.data());
            // Every stride from 1 byte to the line's full length is tried, so parts stop at every
            // byte.
            for (int stride = 1; stride <= int(line.size()); ++stride) {
                const auto [styles, partsEnd] = styleInParts(*highlighter, line, state, stride);
                EXPECT_EQ(styles, whole) << line << " in parts of " << stride;
                EXPECT_EQ(partsEnd, end) << line << " in parts of " << stride;
            }
            // The next line starts from this line's end state, so splits are also tested inside
            // open comments.
            state = end;
        }
    }
}

// Styles the whole document, from 0 to the end (-1).
void colourise(TPlusMemo& memo) {
    memo.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
}

// The style bytes of the whole text.
std::string stylesOf(TPlusMemo& memo) {
    // SCI_GETLENGTH counts bytes, so the result has one style byte per UTF-8 byte, read with
    // SCI_GETSTYLEAT.
    const long length = memo.SendScintilla(Sci::SCI_GETLENGTH);
    std::string styles(size_t(length), '\0');
    for (long pos = 0; pos < length; ++pos)
        styles[size_t(pos)] =
            char(memo.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
    return styles;
}

// A long line of markup without a line break, with short lines around it.
QString longLinePage() {
    QString line;
    // Cells are appended until the line holds at least 60000 characters; the "é" in each cell
    // makes its byte count differ from its character count.
    for (int n = 0; line.size() < 60000; ++n)
        line += QStringLiteral("<tr class=\"r%1\"><td valign=top>cell %1 &amp; caf\u00e9</td>"
                               "<!-- c --><td><a href='p%1.html'>link</a></td></tr>")
                    .arg(n);
    // The page is "<table>", the long line, "</table>", then the same long line again as the last
    // line, with no break after it.
    return QStringLiteral("<table>\r\n") + line + QStringLiteral("\r\n</table>\r\n") + line;
}

// One edit to repeat. at is a fraction of the text's length, remove is how many characters from
// there are replaced, and insert is the text put in their place.
struct LongLineEdit {
    const char* what;
    double at; // where in the text, as a fraction of its length
    int remove;
    const char* insert;
};

class LongLineStyling : public testing::TestWithParam<LongLineEdit> {};

// Styling that follows edits of a long line, resuming inside it, gives the styles of styling the
// edited text anew from its start.
TEST_P(LongLineStyling, MatchesStylingTheTextWhole) {
    const LongLineEdit& edit = GetParam();
    THtmlHighlighter html;
    TPlusMemo memo;
    memo.Lines.SetText(longLinePage());
    memo.SetHighlighter(&html);
    colourise(memo);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The position is recomputed on the text as edited so far and moves 7 characters further
        // on each repeat, so the three edits land at different places.
        const int at = int(edit.at * memo.GetTextLen()) + repeat * 7;
        memo.SetSelStart(at);
        memo.SetSelLength(edit.remove);
        memo.SetSelText(QString::fromUtf8(edit.insert));
        // Styled as far as a screen would ask, then to the end.
        memo.SendScintilla(Sci::SCI_COLOURISE, 0UL,
                           memo.SendScintilla(Sci::SCI_GETENDSTYLED) + 5000);
        colourise(memo);
        // A second editor styles the edited text from its start, giving the reference styles.
        TPlusMemo fresh;
        fresh.Lines.SetText(memo.Lines.Text());
        fresh.SetHighlighter(&html);
        colourise(fresh);
        ASSERT_EQ(stylesOf(memo), stylesOf(fresh)) << edit.what << ", edit " << repeat;
        // The per-line states must match too, since the styling of the following lines starts from
        // them.
        for (int line = 0; line < memo.Lines.Count(); ++line)
            EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line)),
                      fresh.SendScintilla(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line)))
                << edit.what << ", line " << line;
    }
    // One undo per edit brings back the original page, which must then style like the page loaded
    // fresh.
    for (int step = 0; step < 3; ++step) {
        memo.Undo();
        colourise(memo);
    }
    TPlusMemo fresh;
    fresh.Lines.SetText(longLinePage());
    fresh.SetHighlighter(&html);
    colourise(fresh);
    EXPECT_EQ(stylesOf(memo), stylesOf(fresh)) << edit.what << ", undone";
}

INSTANTIATE_TEST_SUITE_P(Edits, LongLineStyling,
                         testing::Values(LongLineEdit{"a letter at the start", 0.0, 0, "x"},
                                         LongLineEdit{"a letter in the middle", 0.3, 0, "x"},
                                         LongLineEdit{"a letter near the end", 0.99, 0, "x"},
                                         LongLineEdit{"a quote opening a value", 0.3, 0, "\""},
                                         LongLineEdit{"a comment opening", 0.25, 0, "<!--"},
                                         LongLineEdit{"a tag opening", 0.7, 0, "<b"},
                                         LongLineEdit{"letters deleted", 0.3, 5, ""},
                                         LongLineEdit{"a line break", 0.3, 0, "\r\n"},
                                         LongLineEdit{"a line break deleted", 0.5, 2, ""},
                                         LongLineEdit{"a paste over text", 0.4, 300,
                                                      "<i>pasted\r\ntext</i>"}),
                         [](const testing::TestParamInfo<LongLineEdit>& info) {
                             // Test names allow only letters, digits and '_', so "a letter at the
                             // start" becomes "a_letter_at_the_start".
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(HighlighterSharing, AColourChangeReachesEveryEditorWithoutRestyling) {
    THtmlHighlighter html;
    TPlusMemo first;
    TPlusMemo second;
    for (TPlusMemo* memo : {&first, &second}) {
        memo->Lines.SetText(QStringLiteral("<p class=x>text</p>"));
        memo->SetHighlighter(&html);
        colourise(*memo);
        // Position 1 is the "p" of "<p", a tag name, which gets style 2.
        EXPECT_EQ(memo->SendScintilla(Sci::SCI_GETSTYLEAT, 1UL), 2);
    }
    // Only the style properties of HtmlKeyword change here; the text itself is not touched.
    html.HtmlKeyword.SetForeground(clRed);
    html.HtmlKeyword.SetStyle(fsBold);
    for (TPlusMemo* memo : {&first, &second}) {
        // In both editors, style 2 now reads back the new foreground and the bold flag.
        EXPECT_EQ(memo->SendScintilla(Sci::SCI_STYLEGETFORE, 2UL), 0x0000FF);
        EXPECT_EQ(memo->SendScintilla(Sci::SCI_STYLEGETBOLD, 2UL), 1);
        // The end-styled position is still the text's length, so no restyling was started.
        EXPECT_EQ(memo->SendScintilla(Sci::SCI_GETENDSTYLED), memo->GetTextLen())
            << "the styled text stays";
    }
    // After the second editor drops the highlighter, the first one still receives later colour
    // changes, here on style 5.
    second.SetHighlighter(nullptr);
    html.HtmlComment.SetForeground(clLime);
    EXPECT_EQ(first.SendScintilla(Sci::SCI_STYLEGETFORE, 5UL), 0x00FF00);
}

TEST(HighlighterSharing, ChangedRulesRestyleTheText) {
    THtmlHighlighter html;
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("<foo>"));
    memo.SetHighlighter(&html);
    colourise(memo);
    ASSERT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, 1UL), 2);
    // Turning XML mode off changes the rules, so after styling again "foo" loses its tag-name
    // style.
    html.SetXmlMode(false);
    colourise(memo);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, 1UL), 0);
}

TEST(HighlighterSharing, AnEditRestylesFromTheChangedLine) {
    TPhpHighlighter php;
    TPlusMemo memo;
    memo.Lines.SetText(QStringLiteral("<?php\r\n$a = 1;\r\n$b = 2;"));
    memo.SetHighlighter(&php);
    colourise(memo);
    // "<?php" plus CR LF, then "$a = 1;" plus CR LF, puts "$b" at position 16.
    const unsigned long b = 16; // "$b"
    ASSERT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, b), 4);
    memo.SetSelStart(7);
    memo.SetSelText(QStringLiteral("/* "));
    colourise(memo);
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, b + 3), 5) << "the comment runs on";
}

TEST(HighlighterLaziness, ALargeDocumentIsStyledOnlyWhereShown) {
    QByteArray page;
    // Rows are appended until the page passes 4 MiB, all of them in one file with CR LF breaks.
    for (int row = 0; page.size() < 4 * 1024 * 1024; ++row)
        page += "<tr><td class=\"c\">cell " + QByteArray::number(row) +
                " &amp; text</td><!-- row --></tr>\r\n";
    THtmlHighlighter html;
    TPlusMemo memo;
    memo.SetHighlighter(&html);
    memo.resize(400, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(page);
    file.close();
    ASSERT_TRUE(memo.Lines.LoadFromFile(file.fileName()));
    // Waits until some styling has happened; a few more event rounds give any further styling the
    // chance to run.
    QTRY_VERIFY(memo.SendScintilla(Sci::SCI_GETENDSTYLED) > 0);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Styling must stop below 64 KiB, far short of the 4 MiB page, so only the shown part is
    // styled.
    EXPECT_LT(memo.SendScintilla(Sci::SCI_GETENDSTYLED), 64 * 1024);
    // Position 1 is the "tr" of the first row, styled as a tag name.
    EXPECT_EQ(memo.SendScintilla(Sci::SCI_GETSTYLEAT, 1UL), 2);
}

} // namespace
