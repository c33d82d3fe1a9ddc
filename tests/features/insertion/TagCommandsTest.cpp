/*
 * Checks that every tag command produces the right edit in both tag cases, with and without a
 * selection. An edit is the inserted text, an optional caret offset and a focus flag. One table of
 * each command's lower- and upper-case opening and closing texts is the single source.
 * expectedEdit derives the expected edit from that table by the rules of the command's insert
 * mode, and the test compares it with tagEdit. Further tests pin worked examples, which commands
 * honour the tag-case setting, the handler and menu-item names that find each command, and
 * ASCII-only upper-casing.
 */
#include "insertion/TagCommands.h"
#include "platform/AsciiCase.h"

#include <gtest/gtest.h>

#include <set>

using insertion::InsertMode;
using insertion::TagCommand;
using insertion::tagEdit;

namespace {

// Each command's texts as the user sees them, in both tag cases.
struct CommandTexts {
    // The table needs one row per command; its length is checked against kTagCommandCount.
    TagCommand command;
    // The mode insertMode must report for this command; expectedEdit also uses it to choose the
    // rule that builds the expected edit.
    InsertMode mode;
    const char* lowerOpen;
    const char* lowerClose;
    const char* upperOpen;
    const char* upperClose;
    // When this is true and upper case is chosen, the selection, and an openWhenEmpty text, are
    // upper-cased as well. Only the three CasedWrap rows and the three list rows set it.
    bool upperCasesSelection = false;
    // Read only in PairOrWrap mode with an empty selection, where it replaces the normal opening.
    // ListLine uses it to start the item on a new line.
    const char* openWhenEmpty = nullptr; // lower case
};

using M = InsertMode;
using T = TagCommand;

// clang-format off
const CommandTexts kTexts[] = {
    {T::Break, M::PlainInsert, "<br>", "", "<BR>", ""},
    {T::NonBreakingSpace, M::PlainInsert, "&nbsp;", "", "&nbsp;", ""},
    {T::HorizontalRule, M::PlainInsert, "<hr>", "", "<HR>", ""},
    {T::Bold, M::Wrap, "<b>", "</b>", "<B>", "</B>"},
    {T::Italic, M::Wrap, "<i>", "</i>", "<I>", "</I>"},
    {T::Paragraph, M::Wrap, "<p>", "</p>", "<P>", "</P>"},
    {T::Comment, M::PairOrWrap, "<!-- ", " -->", "<!-- ", " -->"},
    {T::VAlignTop, M::PlainInsert, " valign=\"top\"", "", " VALIGN=\"top\"", ""},
    {T::VAlignMiddle, M::PlainInsert, " valign=\"middle\"", "", " VALIGN=\"middle\"", ""},
    {T::VAlignBottom, M::PlainInsert, " valign=\"bottom\"", "", " VALIGN=\"bottom\"", ""},
    {T::VAlignBaseline, M::PlainInsert, " valign=\"baseline\"", "", " VALIGN=\"baseline\"", ""},
    {T::AlignLeft, M::PlainInsert, " align=\"left\"", "", " ALIGN=\"left\"", ""},
    {T::AlignCenter, M::PlainInsert, " align=\"center\"", "", " ALIGN=\"center\"", ""},
    {T::AlignRight, M::PlainInsert, " align=\"right\"", "", " ALIGN=\"right\"", ""},
    {T::AlignJustify, M::PlainInsert, " align=\"justify\"", "", " ALIGN=\"justify\"", ""},
    {T::TableRow, M::CasedWrap, "<tr>", "</tr>", "<TR>", "</TR>", true},
    {T::TableData, M::CasedWrap, "<td>", "</td>", "<TD>", "</TD>", true},
    {T::TableHeader, M::CasedWrap, "<th>", "</th>", "<TH>", "</TH>", true},
    {T::FrameTag, M::Pair, "<frameset>", "</frameset>", "<FRAMESET>", "</FRAMESET>"},
    {T::NoFrames, M::Pair, "<noframes>", "</noframes>", "<NOFRAMES>", "</NOFRAMES>"},
    {T::InlineFrame, M::Pair, "<iframe>", "</iframe>", "<IFRAME>", "</IFRAME>"},
    {T::BaseTarget, M::Pair, "<base href=\"", "\" target=\"\">", "<BASE HREF=\"", "\" TARGET=\"\">"},
    {T::Form, M::Wrap, "<form method=\"post\" action=\"\">\r\n", "\r\n</form>",
     "<FORM METHOD=\"post\" ACTION=\"\">\r\n", "\r\n</FORM>"},
    {T::TextField, M::Wrap, "<input type=\"text\" name=\"", "\">",
     "<INPUT TYPE=\"text\" NAME=\"", "\">"},
    {T::TextArea, M::Wrap, "<textarea name=\"\" rows=\"\" cols=\"\">", "</textarea>",
     "<TEXTAREA NAME=\"\" ROWS=\"\" COLS=\"\">", "</TEXTAREA>"},
    {T::DropDown, M::Wrap, "<select name=\"\" size=\"1\">\r\n\t<option value=\"\">",
     "</option>\r\n</select>", "<SELECT NAME=\"\" SIZE=\"1\">\r\n\t<OPTION VALUE=\"\">",
     "</OPTION>\r\n</SELECT>"},
    {T::FieldSet, M::Wrap, "<fieldset>\r\n\t<legend>", "</legend>\r\n\r\n</fieldset>",
     "<FIELDSET>\r\n\t<LEGEND>", "</LEGEND>\r\n\r\n</FIELDSET>"},
    {T::Password, M::Wrap, "<input type=\"password\" name=\"", "\">",
     "<INPUT TYPE=\"password\" NAME=\"", "\">"},
    {T::RadioButton, M::Wrap, "<input type=\"radio\" name=\"\" value=\"", "\">",
     "<INPUT TYPE=\"radio\" NAME=\"\" VALUE=\"", "\">"},
    {T::CheckBox, M::Wrap, "<input type=\"checkbox\" name=\"", "\">",
     "<INPUT TYPE=\"checkbox\" NAME=\"", "\">"},
    {T::SubmitButton, M::Wrap, "<input type=\"submit\">", "", "<INPUT TYPE=\"submit\">", ""},
    {T::ResetButton, M::Wrap, "<input type=\"reset\">", "", "<INPUT TYPE=\"reset\">", ""},
    {T::ImageButton, M::Wrap, "<input type=\"image\" src=\"", "\">",
     "<INPUT TYPE=\"image\" SRC=\"", "\">"},
    {T::FileField, M::Wrap, "<input type=\"file\" name=\"", "\">",
     "<INPUT TYPE=\"file\" NAME=\"", "\">"},
    {T::HiddenField, M::Wrap, "<input type=\"hidden\" name=\"", "\">",
     "<INPUT TYPE=\"hidden\" NAME=\"", "\">"},
    {T::RemoteLink, M::Wrap, "<link rel=\"stylesheet\" type=\"text/css\" href=\"", "\">",
     "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"", "\">"},
    {T::ClassSelector, M::Wrap, " class=\"", "\"", " CLASS=\"", "\""},
    {T::InlineStyle, M::Wrap, " style=\"", "\"", " STYLE=\"", "\""},
    {T::UnorderedList, M::PairOrWrap, "<ul>\r\n\t<li>", "</li>\r\n</ul>",
     "<UL>\r\n\t<LI>", "</LI>\r\n</UL>", true},
    {T::OrderedList, M::PairOrWrap, "<ol>\r\n\t<li>", "</li>\r\n</ol>",
     "<OL>\r\n\t<LI>", "</LI>\r\n</OL>", true},
    {T::ListLine, M::PairOrWrap, "\t<li>", "</li>", "\t<LI>", "</LI>", true, "\r\n\t<li>"},
    {T::PhpTags, M::Wrap, "<?php\r\n", "\r\n?>", "<?php\r\n", "\r\n?>"},
    {T::PhpIf, M::Wrap, "\tif (", "){\r\n\r\n\t}", "\tif (", "){\r\n\r\n\t}"},
    {T::PhpElse, M::Wrap, "else (", "){\r\n\r\n\t}", "else (", "){\r\n\r\n\t}"},
    {T::PhpFor, M::Wrap, "\tfor (", "){\r\n\r\n\t}", "\tfor (", "){\r\n\r\n\t}"},
    {T::PhpWhile, M::Wrap, "\twhile (", "){\r\n\r\n\t}", "\twhile (", "){\r\n\r\n\t}"},
    {T::PhpSwitch, M::Wrap, "\tswitch (",
     "){\r\n\tcase \"1\":\r\n\t\tdo something;\r\n\t\tbreak;\r\n\tcase \"2\":\r\n"
     "\t\tdo something;\r\n\t\tbreak;\r\n\tcase \"3\":\r\n\t\t dosomething;\r\n\t\tbreak;\r\n\t}",
     "\tswitch (",
     "){\r\n\tcase \"1\":\r\n\t\tdo something;\r\n\t\tbreak;\r\n\tcase \"2\":\r\n"
     "\t\tdo something;\r\n\t\tbreak;\r\n\tcase \"3\":\r\n\t\t dosomething;\r\n\t\tbreak;\r\n\t}"},
    {T::PhpInclude, M::Wrap, "include \"$DOCUMENT_ROOT/include/", "\";",
     "include \"$DOCUMENT_ROOT/include/", "\";"},
};
// clang-format on

// The edit a command should make, from its texts and the rules of its mode.
insertion::TagEdit expectedEdit(const CommandTexts& c, const QString& selected, bool upper) {
    const QString open = QString::fromLatin1(upper ? c.upperOpen : c.lowerOpen);
    const QString close = QString::fromLatin1(upper ? c.upperClose : c.lowerClose);
    // Upper case alone changes only the tags. The selection is upper-cased only for rows that ask
    // for it: TableRow with Sel x shows SEL X, while Bold keeps Sel x.
    const QString shown = upper && c.upperCasesSelection ? selected.toUpper() : selected;
    switch (c.mode) {
    case M::Wrap:
    case M::CasedWrap:
        // Wrap and CasedWrap differ here only through upperCasesSelection. The caret lands right
        // after the opening text, so an empty selection leaves it between the tags, and a
        // non-empty one leaves it at the start of the selection.
        return {open + shown + close, int(open.size()), true};
    case M::Pair:
        // Pair drops any selection and puts the caret between the two texts: FrameTag with gone
        // gives <frameset></frameset> with the caret at 10.
        return {open + close, int(open.size()), true};
    case M::PairOrWrap:
        if (selected.isEmpty()) {
            const QString emptyOpen = c.openWhenEmpty ? QString::fromLatin1(c.openWhenEmpty) : open;
            // The empty-selection opening is upper-cased as a whole, because openWhenEmpty is
            // written in lower case.
            const QString cased = upper && c.upperCasesSelection ? emptyOpen.toUpper() : emptyOpen;
            return {cased + close, int(cased.size()), true};
        }
        // With a selection the text is wrapped, but the caret is not moved and focus is not
        // requested.
        return {open + shown + close, std::nullopt, false};
    case M::PlainInsert:
        break;
    }
    // PlainInsert yields the opening text alone, in place of any selection, with no caret move and
    // no focus.
    return {open, std::nullopt, false};
}

TEST(TagCommands, EveryCommandInBothCasesWithAndWithoutSelection) {
    // A command added without a row here fails at once instead of going untested.
    ASSERT_EQ(std::size(kTexts), std::size_t(insertion::kTagCommandCount));
    for (const CommandTexts& c : kTexts) {
        EXPECT_EQ(insertion::insertMode(c.command), c.mode)
            << insertion::handlerName(c.command).toStdString();
        for (bool upper : {true, false}) {
            // An empty QString, and a short text with lower-case letters, so any upper-casing of
            // the selection shows in the result.
            for (const QString& selected : {QString(), QStringLiteral("Sel x")}) {
                SCOPED_TRACE(insertion::handlerName(c.command).toStdString() +
                             (upper ? " upper" : " lower") + " selected='" +
                             selected.toStdString() + "'");
                const insertion::TagEdit expected = expectedEdit(c, selected, upper);
                const insertion::TagEdit edit = tagEdit(c.command, selected, upper);
                EXPECT_EQ(edit.text, expected.text);
                EXPECT_EQ(edit.caret, expected.caret);
                EXPECT_EQ(edit.focus, expected.focus);
            }
        }
    }
}

// Numbers to check by hand: Form's caret 32 is the 30 characters of <form method="post" action="">
// plus CR LF. ListLine's 7 is CR, LF, tab and <li>. SubmitButton is a Wrap with an empty closing
// text, so Go follows the 21-character tag and the caret sits at 21. TableRow upper-cases the
// whole selection, inner tags included.
TEST(TagCommands, WorkedExamples) {
    struct Example {
        TagCommand command;
        bool upper;
        const char* selected;
        const char* text;
        std::optional<int> caret;
    };
    const Example examples[] = {
        {T::Bold, true, "", "<B></B>", 3},
        {T::Bold, true, "abc", "<B>abc</B>", 3},
        {T::TableRow, true, "x<td>y</td>", "<TR>X<TD>Y</TD></TR>", 4},
        {T::TableRow, false, "x<td>y</td>", "<tr>x<td>y</td></tr>", 4},
        {T::UnorderedList, true, "Item", "<UL>\r\n\t<LI>ITEM</LI>\r\n</UL>", std::nullopt},
        {T::ListLine, false, "", "\r\n\t<li></li>", 7},
        {T::ListLine, true, "", "\r\n\t<LI></LI>", 7},
        {T::ListLine, false, "one", "\t<li>one</li>", std::nullopt},
        {T::Comment, true, "note", "<!-- note -->", std::nullopt},
        {T::Comment, true, "", "<!--  -->", 5},
        {T::FrameTag, false, "gone", "<frameset></frameset>", 10},
        {T::BaseTarget, true, "", "<BASE HREF=\"\" TARGET=\"\">", 12},
        {T::AlignLeft, true, "word", " ALIGN=\"left\"", std::nullopt},
        {T::Form, false, "f", "<form method=\"post\" action=\"\">\r\nf\r\n</form>", 32},
        {T::SubmitButton, true, "Go", "<INPUT TYPE=\"submit\">Go", 21},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(insertion::handlerName(e.command).toStdString() + " '" + e.selected + "'");
        const insertion::TagEdit edit =
            tagEdit(e.command, QString::fromLatin1(e.selected), e.upper);
        EXPECT_EQ(edit.text, QString::fromLatin1(e.text));
        EXPECT_EQ(edit.caret, e.caret);
    }
}

// A command honours the tag-case setting exactly when its lower and upper texts differ. So &nbsp;,
// the comment and all PHP rows must not read the setting.
TEST(TagCommands, OnlyCommandsWithCasedTextsReadTheSetting) {
    for (const CommandTexts& c : kTexts) {
        const bool sameTexts = std::string_view(c.lowerOpen) == c.upperOpen &&
                               std::string_view(c.lowerClose) == c.upperClose;
        EXPECT_EQ(insertion::honoursTagCase(c.command), !sameTexts)
            << insertion::handlerName(c.command).toStdString();
    }
}

TEST(TagCommands, HandlerAndMenuItemNamesFindTheirCommand) {
    std::set<QString> handlers;
    // Commands are numbered 0 to kTagCommandCount - 1, so TagCommand(i) visits each one once.
    for (int i = 0; i < insertion::kTagCommandCount; ++i) {
        const auto command = TagCommand(i);
        const QString handler = insertion::handlerName(command);
        EXPECT_TRUE(handler.endsWith(QLatin1String("Click")));
        // insert().second is false for a handler name already seen, which catches two commands
        // sharing one handler.
        EXPECT_TRUE(handlers.insert(handler).second) << handler.toStdString();
        EXPECT_EQ(insertion::tagCommandFor(handler), command);
        // chopped(5) strips the Click suffix; the bare menu-item name must find the same command.
        EXPECT_EQ(insertion::tagCommandFor(handler.chopped(5)), command);
    }
    // Extra names are accepted too: a numbered menu item gives Bold, sInsertUnderline1Click gives
    // Paragraph, and Justify3 gives AlignJustify. The unnumbered sInsertBold and the empty string
    // find nothing.
    EXPECT_EQ(insertion::tagCommandFor(u"sInsertBold1"), T::Bold);
    EXPECT_EQ(insertion::tagCommandFor(u"sInsertUnderline1Click"), T::Paragraph);
    EXPECT_EQ(insertion::tagCommandFor(u"Justify3"), T::AlignJustify);
    EXPECT_FALSE(insertion::tagCommandFor(u"sInsertBold"));
    EXPECT_FALSE(insertion::tagCommandFor(u""));
}

TEST(TagCommands, AsciiUpperLeavesOtherLettersAlone) {
    // Only a to z change; é, ß, spaces and punctuation stay exactly as they are.
    EXPECT_EQ(upperAscii(QStringLiteral("a-z é ß {}")), QStringLiteral("A-Z é ß {}"));
}

} // namespace
