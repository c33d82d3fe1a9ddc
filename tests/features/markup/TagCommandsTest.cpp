/*
 * Tests the tag commands, each of which turns the current selection and a letter-case setting into
 * a TagEdit: the text to insert, an optional caret offset into it, and whether the editor takes
 * focus. The insertMode of a command decides how the selection is used: wrapped, replaced by an
 * empty pair, wrapped only when present, or ignored. Commands are found from handler or menu-item
 * names through tagCommandFor, and honoursTagCase says which commands change with the case
 * setting.
 */
#include "markup/TagCommands.h"
#include "platform/core/AsciiCase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using markup::InsertMode;
using markup::TagCommand;
using markup::tagEdit;

namespace {

using M = InsertMode;
using T = TagCommand;

// Holds lower-case letters and a space, so a command that upper-cases the selection shows it.
constexpr auto kSelected = "Sel x";

QString name(TagCommand command) {
    return markup::handlerName(command);
}

TEST(TagCommands, EveryCommandFollowsTheRulesOfItsMode) {
    // TagCommand(i) relies on the commands running from 0 to kTagCommandCount minus one.
    for (int i = 0; i < markup::kTagCommandCount; ++i) {
        const auto command = TagCommand(i);
        for (bool upper : {true, false}) {
            SCOPED_TRACE(name(command).toStdString() + (upper ? " upper" : " lower"));
            const markup::TagEdit empty = tagEdit(command, QString(), upper);
            const markup::TagEdit selected = tagEdit(command, kSelected, upper);
            EXPECT_FALSE(empty.text.isEmpty());
            switch (markup::insertMode(command)) {
            case M::Wrap:
            case M::CasedWrap: {
                // The selection goes between the two texts, the caret after the first.
                ASSERT_TRUE(empty.caret);
                // The caret of the empty edit marks where the selection goes. For Bold in upper
                // case, "<B></B>" has caret 3, and "Sel x" gives "<B>Sel x</B>".
                const int open = *empty.caret;
                const QString shown = selected.text.mid(open, qsizetype(std::strlen(kSelected)));
                // A cased wrap may upper-case the selection when upper is set, as TableRow does.
                EXPECT_TRUE(shown == kSelected || (upper && shown == upperAscii(kSelected)));
                EXPECT_EQ(selected.text, empty.text.left(open) + shown + empty.text.mid(open));
                EXPECT_EQ(selected.caret, open);
                EXPECT_TRUE(empty.focus && selected.focus);
                break;
            }
            case M::Pair:
                // The selection is replaced by the empty pair.
                EXPECT_EQ(selected.text, empty.text);
                EXPECT_EQ(selected.caret, empty.caret);
                EXPECT_TRUE(empty.caret && empty.focus);
                break;
            case M::PairOrWrap:
                // Empty: a pair with the caret inside; selected: wrapped, the caret left alone.
                EXPECT_TRUE(empty.caret && empty.focus);
                EXPECT_FALSE(selected.caret || selected.focus);
                // The match ignores case because the wrapped selection may have been upper-cased.
                EXPECT_TRUE(selected.text.contains(kSelected, Qt::CaseInsensitive));
                break;
            case M::PlainInsert:
                // A plain insert ignores the selection and sets neither caret nor focus.
                EXPECT_EQ(selected.text, empty.text);
                EXPECT_FALSE(empty.caret || empty.focus);
                break;
            }
        }
    }
}

// The two cases may differ only in ASCII letter case and never in the caret, and honoursTagCase
// must be true exactly when the texts differ.
TEST(TagCommands, TagCaseChangesLettersOnlyAndOnlyWhereTheSettingCounts) {
    for (int i = 0; i < markup::kTagCommandCount; ++i) {
        const auto command = TagCommand(i);
        SCOPED_TRACE(name(command).toStdString());
        const markup::TagEdit upper = tagEdit(command, QString(), true);
        const markup::TagEdit lower = tagEdit(command, QString(), false);
        EXPECT_EQ(lowerAscii(upper.text), lowerAscii(lower.text));
        EXPECT_EQ(upper.caret, lower.caret);
        EXPECT_EQ(markup::honoursTagCase(command), upper.text != lower.text);
    }
}

// Caret is an offset into the inserted text. For Form, `<form method="post" action="">` is 30
// characters, and the CRLF after it brings the caret to 32. For ListLine, "\r\n\t<li>" is 7, and
// for BaseTarget, `<BASE HREF="` puts it at 12, inside the quotes.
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
        {T::Break, false, "gone", "<br>", std::nullopt},
        {T::NonBreakingSpace, true, "", "&nbsp;", std::nullopt},
        {T::AlignRight, false, "", " align=\"right\"", std::nullopt},
        {T::TextField, false, "n", "<input type=\"text\" name=\"n\">", 25},
        {T::RemoteLink, true, "", "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"\">", 45},
        {T::PhpIf, true, "$a", "\tif ($a){\r\n\r\n\t}", 5},
        {T::PhpInclude, false, "", "include \"$DOCUMENT_ROOT/include/\";", 32},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(markup::handlerName(e.command).toStdString() + " '" + e.selected + "'");
        const markup::TagEdit edit = tagEdit(e.command, QString::fromLatin1(e.selected), e.upper);
        EXPECT_EQ(edit.text, QString::fromLatin1(e.text));
        EXPECT_EQ(edit.caret, e.caret);
    }
}

TEST(TagCommands, HandlerAndMenuItemNamesFindTheirCommand) {
    std::set<QString> handlers;
    for (int i = 0; i < markup::kTagCommandCount; ++i) {
        const auto command = TagCommand(i);
        const QString handler = markup::handlerName(command);
        // Handler names end in "Click" and are unique, and the lookup finds them with or without
        // that suffix.
        EXPECT_TRUE(handler.endsWith(QLatin1String("Click")));
        EXPECT_TRUE(handlers.insert(handler).second) << handler.toStdString();
        EXPECT_EQ(markup::tagCommandFor(handler), command);
        EXPECT_EQ(markup::tagCommandFor(handler.chopped(5)), command);
    }
    // Menu-item names are a separate mapping, so the word in a name does not decide its command:
    // "sInsertUnderline1Click" gives Paragraph, and "sInsertBold" without its digit gives nothing.
    EXPECT_EQ(markup::tagCommandFor(u"sInsertBold1"), T::Bold);
    EXPECT_EQ(markup::tagCommandFor(u"sInsertUnderline1Click"), T::Paragraph);
    EXPECT_EQ(markup::tagCommandFor(u"Justify3"), T::AlignJustify);
    EXPECT_FALSE(markup::tagCommandFor(u"sInsertBold"));
    EXPECT_FALSE(markup::tagCommandFor(u""));
}

// Only a to z change, while é, ß and punctuation stay as they are.
TEST(TagCommands, AsciiUpperLeavesOtherLettersAlone) {
    EXPECT_EQ(upperAscii(QStringLiteral("a-z é ß {}")), QStringLiteral("A-Z é ß {}"));
}

} // namespace
