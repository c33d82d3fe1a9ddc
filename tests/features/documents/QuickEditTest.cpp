/*
 * Checks which quick-edit kind quickEditKindAt reports for the tag to the left of the caret, and
 * which edit commands editCommandState enables. The kind cases all run through one MemoHost, with
 * each case replacing the text and moving the caret. The caret-range test calls the overload that
 * takes a string and an offset directly. The command-state test switches selection, modified flag
 * and the clipboard argument together and expects all three flags to follow.
 */
#include "MemoHost.h"

#include "documents/QuickEdit.h"

#include <gtest/gtest.h>

using documents::QuickEditKind;
using documents_test::MemoHost;

namespace {

struct KindCase {
    const char* textWithCaret; // "|" marks the caret
    QuickEditKind kind;
};

// A tag name must match whole, so "<th", "<tbody", "<track" and "<tdx" give none. A caret after
// ">" is outside the tag. A meta tag counts only when its name is description or keywords, in any
// case, spacing or attribute order. A "<" inside a quoted value or a server block does not start a
// new tag.
const KindCase kKindCases[] = {
    {"<td| width=10>", documents::qekCell},
    {"<td width=1|0>", documents::qekCell},
    {"<td width=10>|", documents::qekNone}, // after the closing bracket
    {"|<td width=10>", documents::qekNone}, // the character right of the caret is not looked at
    {"<td|", documents::qekCell},
    {"<td\r\nwidth=1|0>", documents::qekCell},
    {"<TD ALIGN=LEFT|>", documents::qekCell},
    {"<th|>", documents::qekNone},
    {"<tbody|>", documents::qekNone},
    {"<TABLE border=1|>", documents::qekTable},
    {"<table|>", documents::qekTable},
    {"<tr| align=left>", documents::qekRow},
    {"<track| src=a.vtt>", documents::qekNone},
    {"<tdx|>", documents::qekNone},
    {"<body bgcolor=red|>", documents::qekBody},
    {"<title|>", documents::qekMeta},
    {"<meta name=\"description\" content=\"a page|\">", documents::qekMeta},
    {"<META NAME=\"KEYWORDS\" CONTENT=\"html, edit|or\">", documents::qekMeta},
    {"<meta name=\"author\" content=\"me|\">", documents::qekNone},
    {"<meta  name=\"keywords\" content=\"a|\">", documents::qekMeta},
    {"<meta content='x' name=Description |/>", documents::qekMeta},
    {"<meta name=\"descriptions\" content=\"a|\">", documents::qekNone},
    {"<table summary=\"a<tr|\" width=5>", documents::qekTable},
    {"<td class=\"<?php echo $r[\"c\"]; ?>\" wid|th=5>", documents::qekCell},
    {"<?php echo 1 ?>|", documents::qekNone},
    {"<p>plain text|", documents::qekNone},
    {"no tag at a|ll", documents::qekNone},
    {"|", documents::qekNone},
};

TEST(QuickEditKind, LooksLeftOfTheCaretForAKnownTag) {
    MemoHost host;
    // The same host serves every case; each SetTextWithCaret replaces the whole text and moves the
    // caret.
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.textWithCaret);
        host.SetTextWithCaret(QString::fromUtf8(c.textWithCaret));
        EXPECT_EQ(documents::quickEditKindAt(*host.memo), c.kind);
    }
}

TEST(QuickEditKind, ToleratesACaretBeyondTheText) {
    // Offset 10 lies past the three-character text and still finds the cell tag, while -1 yields
    // none.
    EXPECT_EQ(documents::quickEditKindAt(QStringLiteral("<td"), 10), documents::qekCell);
    EXPECT_EQ(documents::quickEditKindAt(QStringLiteral("<td"), -1), documents::qekNone);
}

TEST(EditCommandState, FollowsSelectionModifiedAndClipboard) {
    MemoHost host;
    host.SetTextWithCaret(QStringLiteral("ab|c"));
    host.memo->SetModified(false);
    // The second argument is the clipboard state. Here the caret sits at 2 with nothing selected,
    // the text is unmodified and the clipboard argument is false, so paste, cut/copy and undo are
    // all off.
    auto state = documents::editCommandState(*host.memo, false);
    EXPECT_FALSE(state.paste);
    EXPECT_FALSE(state.cutCopy);
    EXPECT_FALSE(state.undo);

    host.memo->SetSelStart(0);
    host.memo->SetSelLength(2);
    host.memo->SetModified(true);
    state = documents::editCommandState(*host.memo, true);
    EXPECT_TRUE(state.paste);
    EXPECT_TRUE(state.cutCopy);
    EXPECT_TRUE(state.undo);
}

} // namespace
