/*
 * Tests the caret tag capture that the quick-tag dialogs rely on. tagAt scans plain text around a
 * caret offset and returns a CapturedTag: a status, and when Found, the tag's inner text and its
 * start offset. captureTag and writeBackTag do the same on a live memo. writeBackTag replaces the
 * captured text as one undo step and keeps the caret inside the tag, and it refuses when the text
 * no longer matches what was captured.
 */
#include "../documents/MemoHost.h"

#include "documents/TagAtCaret.h"

#include <gtest/gtest.h>

using documents::CapturedTag;
using documents::tagAt;

namespace {

struct CaptureCase {
    // Exactly one "|" is expected. It is removed before the scan, so offsets refer to the clean
    // text.
    const char* textWithCaret; // "|" marks the caret
    CapturedTag::Status status;
    const char* tagText;
};

class TagAtTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(TagAtTest, CapturesTheWholeTagOrSaysWhyNot) {
    QString text = QString::fromUtf8(GetParam().textWithCaret);
    // The caret offset is where the marker stood. Removing the marker puts the caret between the
    // characters on either side of it.
    const int caret = int(text.indexOf(u'|'));
    text.remove(caret, 1);
    const CapturedTag tag = tagAt(text, caret);
    EXPECT_EQ(tag.status, GetParam().status) << GetParam().textWithCaret;
    if (tag.status == CapturedTag::Found) {
        EXPECT_EQ(tag.text, QString::fromUtf8(GetParam().tagText));
        // Checks that `start` points at the first character after "<" and that the text there is
        // exactly what was returned.
        EXPECT_EQ(text.mid(tag.start, tag.text.size()), tag.text);
    }
}

// A ">" or "<" inside a quoted value, and a "?>" inside a server block, do not end the tag. A
// caret just after ">" is outside the tag and gives NoTag. A tag that reaches the end of text or
// another "<" before any ">" is Unclosed. An "=" with no name before it is StrayEquals.
const CaptureCase kCaptureCases[] = {
    {"x<td| width=10>y", CapturedTag::Found, "td width=10"},
    {"<table border=1><table bord|er=1>", CapturedTag::Found, "table border=1"},
    {"<td\r\n  align=le|ft>", CapturedTag::Found, "td\r\n  align=left"},
    {"<td title=\"it's\" cl|ass=a>", CapturedTag::Found, "td title=\"it's\" class=a"},
    {"<td| title='a \"b\"'>", CapturedTag::Found, "td title='a \"b\"'"},
    {"<td width=10>|", CapturedTag::NoTag, ""},
    {"<t|d onclick=\"if (a > b) go()\">", CapturedTag::Found, "td onclick=\"if (a > b) go()\""},
    {"<td| class=\"<?php echo $c ?>\">", CapturedTag::Found, "td class=\"<?php echo $c ?>\""},
    {"<td class=\"<?php echo $row[\"cls\"]; ?>\" wi|dth=5>x", CapturedTag::Found,
     "td class=\"<?php echo $row[\"cls\"]; ?>\" width=5"},
    {"<td class=\"<?php echo $|c ?>\">", CapturedTag::Found, "td class=\"<?php echo $c ?>\""},
    {"<body bgcolor=<?php echo $c ?>|>", CapturedTag::Found, "body bgcolor=<?php echo $c ?>"},
    // A "<" inside a quoted value belongs to the tag around it.
    {"<table summary=\"a<tr|\" width=5>", CapturedTag::Found, "table summary=\"a<tr\" width=5"},
    {"<td| width=10", CapturedTag::Unclosed, ""},
    {"<td| width=10 <p>", CapturedTag::Unclosed, ""},
    {"<td| title=\"abc", CapturedTag::UnclosedQuote, ""},
    {"<td| class=\"<?php echo $c \">", CapturedTag::UnclosedServerBlock, ""},
    {"<td| nowrap=1 =x>", CapturedTag::StrayEquals, ""},
};
INSTANTIATE_TEST_SUITE_P(Texts, TagAtTest, testing::ValuesIn(kCaptureCases));

TEST(TagAtCaretTest, WriteBackIsOneUndoStepAndKeepsTheCaretInTheTag) {
    documents_test::MemoHost host;
    host.SetTextWithCaret(QStringLiteral("<td>a</td><td wid|th=1>b</td>"));
    const CapturedTag tag = documents::captureTag(*host.memo);
    ASSERT_EQ(tag.status, CapturedTag::Found);
    ASSERT_TRUE(documents::writeBackTag(*host.memo, tag, QStringLiteral("TD WIDTH=\"1\"")));
    EXPECT_EQ(host.memo->Lines.Text(), "<td>a</td><TD WIDTH=\"1\">b</td>");
    // The caret stood at 17, that is 10 characters for "<td>a</td>" plus 7 for "<td wid". It stays
    // at 17, which is still inside the longer rewritten tag.
    EXPECT_EQ(host.memo->SelStart(), 17);
    host.memo->Undo();
    EXPECT_EQ(host.memo->Lines.Text(), "<td>a</td><td width=1>b</td>");
}

TEST(TagAtCaretTest, WriteBackRefusesATextThatMoved) {
    documents_test::MemoHost host;
    host.SetTextWithCaret(QStringLiteral("<td wid|th=1>"));
    const CapturedTag tag = documents::captureTag(*host.memo);
    // The text shifts by two characters after capture, so the captured start no longer lines up.
    // The write-back fails and leaves the text as it is.
    host.memo->Lines.SetText(QStringLiteral("xx<td width=1>"));
    EXPECT_FALSE(documents::writeBackTag(*host.memo, tag, QStringLiteral("TD")));
    EXPECT_EQ(host.memo->Lines.Text(), "xx<td width=1>");
}

} // namespace
