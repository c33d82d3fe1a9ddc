/*
 * Holds one row per TagCommand giving its handler name, insert mode, case rule and texts, and
 * turns a row plus the current selection into a TagEdit. A compile-time check keeps the rows in
 * the enum's order, so entryOf indexes the table directly. tagEdit first picks the lower- or
 * upper-case texts according to TagCase. It then combines them with the selection according to
 * InsertMode and sends PairOrWrap rows through pairOrWrap, which other callers can also use with
 * their own texts. tagCommandFor maps a handler name, or the menu item name inside it, back to its
 * command by a linear search.
 */
#include "markup/TagCommands.h"
#include "platform/core/AsciiCase.h"

#include <QLatin1String>

#include <array>

namespace markup {
namespace {

// Which texts a command writes in upper-case mode.
enum class TagCase {
    None,   // the same texts in both modes
    Choose, // a pair of its own per mode (attribute values keep their case)
    // The selection is upper-cased along with the tags, so a table cell wrapping "abc" becomes
    // "<TD>ABC</TD>".
    Whole   // the lower-case result upper-cased as a whole
};

// One command's row; its handler name is also what tagCommandFor matches against, with or without
// its last five characters.
struct CommandEntry {
    TagCommand command;
    const char* handler;
    InsertMode mode;
    TagCase tagCase;
    const char* open; // lower case, or the only text
    const char* close;
    // Every Choose row in kCommands sets both upper texts, and the rows of the other modes leave
    // them null.
    const char* upperOpen = nullptr; // TagCase::Choose only
    const char* upperClose = nullptr;
    // Only ListLine sets this, so an empty selection starts a new line ("\r\n\t<li>") rather than
    // "\t<li>".
    const char* openWhenEmpty = nullptr; // an opening text of its own for an empty selection
};

using M = InsertMode;
using C = TagCase;
using T = TagCommand;

// This is the closing text shared by the if, else, for and while rows: it ends the condition and
// opens a brace block holding one blank line.
constexpr const char* kPhpBlockEnd = "){\r\n\r\n\t}";

// clang-format off
constexpr std::array<CommandEntry, kTagCommandCount> kCommands{{
    {T::Break, "sInsertBreak1Click", M::PlainInsert, C::Whole, "<br>", ""},
    {T::NonBreakingSpace, "sInsertNonBreakingSpace1Click", M::PlainInsert, C::None, "&nbsp;", ""},
    {T::HorizontalRule, "sInsertHR1Click", M::PlainInsert, C::Whole, "<hr>", ""},
    {T::Bold, "sInsertBold1Click", M::Wrap, C::Choose, "<b>", "</b>", "<B>", "</B>"},
    {T::Italic, "sInsertItalic1Click", M::Wrap, C::Choose, "<i>", "</i>", "<I>", "</I>"},
    {T::Paragraph, "sInsertUnderline1Click", M::Wrap, C::Choose, "<p>", "</p>", "<P>", "</P>"},
    {T::Comment, "sInsertComment1Click", M::PairOrWrap, C::None, "<!-- ", " -->"},

    {T::VAlignTop, "ssInsertTopClick", M::PlainInsert, C::Choose,
     " valign=\"top\"", "", " VALIGN=\"top\"", ""},
    {T::VAlignMiddle, "ssInsertMiddleClick", M::PlainInsert, C::Choose,
     " valign=\"middle\"", "", " VALIGN=\"middle\"", ""},
    {T::VAlignBottom, "ssInsertBottomClick", M::PlainInsert, C::Choose,
     " valign=\"bottom\"", "", " VALIGN=\"bottom\"", ""},
    {T::VAlignBaseline, "ssInsertBaselineClick", M::PlainInsert, C::Choose,
     " valign=\"baseline\"", "", " VALIGN=\"baseline\"", ""},
    {T::AlignLeft, "ssInsertLeftClick", M::PlainInsert, C::Choose,
     " align=\"left\"", "", " ALIGN=\"left\"", ""},
    {T::AlignCenter, "ssInsertCenterClick", M::PlainInsert, C::Choose,
     " align=\"center\"", "", " ALIGN=\"center\"", ""},
    {T::AlignRight, "ssInsertRightClick", M::PlainInsert, C::Choose,
     " align=\"right\"", "", " ALIGN=\"right\"", ""},
    {T::AlignJustify, "Justify3Click", M::PlainInsert, C::Choose,
     " align=\"justify\"", "", " ALIGN=\"justify\"", ""},

    {T::TableRow, "sInsertTRClick", M::CasedWrap, C::Whole, "<tr>", "</tr>"},
    {T::TableData, "sInsertTDClick", M::CasedWrap, C::Whole, "<td>", "</td>"},
    {T::TableHeader, "sInsertTHClick", M::CasedWrap, C::Whole, "<th>", "</th>"},

    {T::FrameTag, "sInsertFrameTagClick", M::Pair, C::Whole, "<frameset>", "</frameset>"},
    {T::NoFrames, "sInsertNoFramesClick", M::Pair, C::Whole, "<noframes>", "</noframes>"},
    {T::InlineFrame, "sInsertiFrameClick", M::Pair, C::Whole, "<iframe>", "</iframe>"},
    {T::BaseTarget, "sInsertBaseTargetClick", M::Pair, C::Whole, "<base href=\"", "\" target=\"\">"},

    {T::Form, "sInsertFormAction1Click", M::Wrap, C::Choose,
     "<form method=\"post\" action=\"\">\r\n", "\r\n</form>",
     "<FORM METHOD=\"post\" ACTION=\"\">\r\n", "\r\n</FORM>"},
    {T::TextField, "sInsertTextField1Click", M::Wrap, C::Choose,
     "<input type=\"text\" name=\"", "\">", "<INPUT TYPE=\"text\" NAME=\"", "\">"},
    {T::TextArea, "sInsertTextArea1Click", M::Wrap, C::Choose,
     "<textarea name=\"\" rows=\"\" cols=\"\">", "</textarea>",
     "<TEXTAREA NAME=\"\" ROWS=\"\" COLS=\"\">", "</TEXTAREA>"},
    {T::DropDown, "sInsertListMenu1Click", M::Wrap, C::Choose,
     "<select name=\"\" size=\"1\">\r\n\t<option value=\"\">", "</option>\r\n</select>",
     "<SELECT NAME=\"\" SIZE=\"1\">\r\n\t<OPTION VALUE=\"\">", "</OPTION>\r\n</SELECT>"},
    {T::FieldSet, "sInsertFieldsetClick", M::Wrap, C::Choose,
     "<fieldset>\r\n\t<legend>", "</legend>\r\n\r\n</fieldset>",
     "<FIELDSET>\r\n\t<LEGEND>", "</LEGEND>\r\n\r\n</FIELDSET>"},
    {T::Password, "sInsertPasswordField1Click", M::Wrap, C::Choose,
     "<input type=\"password\" name=\"", "\">", "<INPUT TYPE=\"password\" NAME=\"", "\">"},
    {T::RadioButton, "sInsertRadioButton1Click", M::Wrap, C::Choose,
     "<input type=\"radio\" name=\"\" value=\"", "\">",
     "<INPUT TYPE=\"radio\" NAME=\"\" VALUE=\"", "\">"},
    {T::CheckBox, "sInsertCheckBox1Click", M::Wrap, C::Choose,
     "<input type=\"checkbox\" name=\"", "\">", "<INPUT TYPE=\"checkbox\" NAME=\"", "\">"},
    {T::SubmitButton, "sInsertSubmitButton1Click", M::Wrap, C::Choose,
     "<input type=\"submit\">", "", "<INPUT TYPE=\"submit\">", ""},
    {T::ResetButton, "sInsertResetButton1Click", M::Wrap, C::Choose,
     "<input type=\"reset\">", "", "<INPUT TYPE=\"reset\">", ""},
    {T::ImageButton, "sInsertImageClick", M::Wrap, C::Choose,
     "<input type=\"image\" src=\"", "\">", "<INPUT TYPE=\"image\" SRC=\"", "\">"},
    {T::FileField, "sInsertBrowseButtonClick", M::Wrap, C::Choose,
     "<input type=\"file\" name=\"", "\">", "<INPUT TYPE=\"file\" NAME=\"", "\">"},
    {T::HiddenField, "sInsertHiddenField1Click", M::Wrap, C::Choose,
     "<input type=\"hidden\" name=\"", "\">", "<INPUT TYPE=\"hidden\" NAME=\"", "\">"},

    {T::RemoteLink, "ssInsertRemoteLinkClick", M::Wrap, C::Choose,
     "<link rel=\"stylesheet\" type=\"text/css\" href=\"", "\">",
     "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"", "\">"},
    {T::ClassSelector, "ssInsertClassTagClick", M::Wrap, C::Choose,
     " class=\"", "\"", " CLASS=\"", "\""},
    {T::InlineStyle, "ssInsertInlineStyleClick", M::Wrap, C::Choose,
     " style=\"", "\"", " STYLE=\"", "\""},

    {T::UnorderedList, "sInsertUnorderedListClick", M::PairOrWrap, C::Whole,
     "<ul>\r\n\t<li>", "</li>\r\n</ul>"},
    {T::OrderedList, "sInsertOrderedListClick", M::PairOrWrap, C::Whole,
     "<ol>\r\n\t<li>", "</li>\r\n</ol>"},
    {T::ListLine, "sInsertAddLineClick", M::PairOrWrap, C::Whole,
     "\t<li>", "</li>", nullptr, nullptr, "\r\n\t<li>"},

    {T::PhpTags, "ssInsertPHPTagsClick", M::Wrap, C::None, "<?php\r\n", "\r\n?>"},
    {T::PhpIf, "ssInsertPHPIfClick", M::Wrap, C::None, "\tif (", kPhpBlockEnd},
    {T::PhpElse, "ssInsertPHPelseClick", M::Wrap, C::None, "else (", kPhpBlockEnd},
    {T::PhpFor, "ssInsertPHPforClick", M::Wrap, C::None, "\tfor (", kPhpBlockEnd},
    {T::PhpWhile, "ssInsertPHPwhileClick", M::Wrap, C::None, "\twhile (", kPhpBlockEnd},
    {T::PhpSwitch, "ssInsertPHPswitchClick", M::Wrap, C::None, "\tswitch (",
     "){\r\n\tcase \"1\":\r\n\t\tdo something;\r\n\t\tbreak;\r\n\tcase \"2\":\r\n\t\tdo something;"
     "\r\n\t\tbreak;\r\n\tcase \"3\":\r\n\t\t dosomething;\r\n\t\tbreak;\r\n\t}"},
    {T::PhpInclude, "ssInsertPHPIncludeClick", M::Wrap, C::None,
     "include \"$DOCUMENT_ROOT/include/", "\";"},
}};
// clang-format on

constexpr bool tableInCommandOrder() {
    // static_assert evaluates this at compile time. A row that is out of place, or missing and so
    // left zero-initialised as Break, fails the build.
    for (int i = 0; i < kTagCommandCount; ++i)
        if (kCommands[i].command != TagCommand(i))
            return false;
    return true;
}
static_assert(tableInCommandOrder(), "one row per command, in the enum's order");

// The command must be one of the enumerators, because the table is indexed without a bounds test.
const CommandEntry& entryOf(TagCommand command) {
    return kCommands[std::size_t(command)];
}

QString text(const char* latin1) {
    // A null pointer gives a null QString, which joins as empty text.
    return latin1 ? QString::fromLatin1(latin1) : QString();
}

} // namespace

TagEdit pairOrWrap(const QString& open, const QString& close, const QString& selected,
                   bool upperCase) {
    const auto cased = [upperCase](const QString& text) {
        return upperCase ? upperAscii(text) : text;
    };
    // With an empty selection the caret goes after the opening text; a comment gives "<!--  -->"
    // with caret 5 and focus.
    if (selected.isEmpty())
        return {cased(open + close), int(open.size()), true};
    // With a selection there is no caret and no focus, so the caret stays after the inserted text.
    return {cased(open + selected + close), std::nullopt, false};
}

InsertMode insertMode(TagCommand command) {
    return entryOf(command).mode;
}

bool honoursTagCase(TagCommand command) {
    // This is false for the non-breaking space, the comment and the PHP rows.
    return entryOf(command).tagCase != TagCase::None;
}

TagEdit tagEdit(TagCommand command, const QString& selected, bool upperCase) {
    const CommandEntry& s = entryOf(command);
    // TagCase holds one value, so at most one of these flags is set: Choose swaps in the upper
    // texts, and Whole upper-cases the final text.
    const bool chooseUpper = upperCase && s.tagCase == TagCase::Choose;
    const bool upperWhole = upperCase && s.tagCase == TagCase::Whole;
    // This is not const because PairOrWrap may replace it with openWhenEmpty.
    QString open = text(chooseUpper ? s.upperOpen : s.open);
    const QString close = text(chooseUpper ? s.upperClose : s.close);

    const auto cased = [upperWhole](QString result) {
        return upperWhole ? upperAscii(std::move(result)) : result;
    };
    switch (s.mode) {
    case InsertMode::Wrap:
    case InsertMode::CasedWrap:
        // The caret is measured from the selection start, so bold around "x" gives "<b>x</b>" with
        // caret 3, before the "x".
        return {cased(open + selected + close), int(open.size()), true};
    case InsertMode::Pair:
        // The selection is dropped; BaseTarget gives '<base href="" target="">' with caret 12,
        // inside the quotes.
        return {cased(open + close), int(open.size()), true};
    case InsertMode::PairOrWrap:
        // The replacement applies only to an empty selection; ListLine then yields
        // "\r\n\t<li></li>" with caret 7.
        if (selected.isEmpty() && s.openWhenEmpty)
            open = text(s.openWhenEmpty);
        // Passing upperWhole rather than upperCase keeps rows with TagCase::None, such as the
        // comment, in lower case.
        return pairOrWrap(open, close, selected, upperWhole);
    case InsertMode::PlainInsert:
        break;
    }
    // PlainInsert uses only the opening text, so its close is ignored; align left in upper-case
    // mode gives ' ALIGN="left"' with no caret or focus.
    return {cased(open), std::nullopt, false};
}

QString handlerName(TagCommand command) {
    return text(entryOf(command).handler);
}

std::optional<TagCommand> tagCommandFor(QStringView handlerOrItemName) {
    for (const CommandEntry& s : kCommands) {
        const QLatin1String handler(s.handler);
        // Every handler ends in "Click", so "sInsertBold1" and "sInsertBold1Click" both find Bold.
        // The search is case-sensitive, returns the first row that matches, and never matches an
        // empty name.
        if (handlerOrItemName == handler ||
            handlerOrItemName == handler.left(handler.size() - 5)) // without "Click"
            return s.command;
    }
    return std::nullopt;
}

} // namespace markup
