/*
 * Checks that TPlusGutter takes no width itself and instead sets up the attached TPlusMemo's
 * margins: margin 0 shows the line numbers, margin 1 is the right border, and the line-number
 * style takes the gutter's colours. The tests cover settings made before attaching, the number
 * margin widening as the line count grows, margins switched off and on by settings and by the
 * gutter's visibility, and a gutter that outlives its editor and drops the pointer to it.
 */
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

long marginWidth(const TPlusMemo& memo, unsigned long margin) {
    return memo.SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin);
}

TEST(PlusGutter, DrivesTheEditorsNumberMargin) {
    QWidget page;
    auto* gutter = new TPlusGutter(&page);
    auto* memo = new TPlusMemo(&page);
    // The editor starts without a number margin; only an attached gutter gives it one.
    EXPECT_EQ(marginWidth(*memo, 0), 0) << "no numbers before a gutter is attached";
    gutter->SetParNumbers(true);
    gutter->SetColor(0xF7F7F7);
    gutter->SetFontColor(clGray);
    // The settings made before attaching take effect when the editor is attached.
    gutter->SetPlusMemo(memo);
    EXPECT_EQ(gutter->width(), 0);

    const long narrow = marginWidth(*memo, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_EQ(marginWidth(*memo, 1), 1) << "right border";
    EXPECT_EQ(memo->SendScintilla(Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xF7F7F7);
    EXPECT_EQ(memo->SendScintilla(Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER), clGray);

    // 12345 line feeds make 12346 lines, whose five-digit numbers need a wider margin.
    memo->Lines.SetText(QString(12345, QLatin1Char('\n')));
    EXPECT_GT(marginWidth(*memo, 0), narrow) << "five digits need more room";

    gutter->SetRightBorder(false);
    EXPECT_EQ(marginWidth(*memo, 1), 0);
    gutter->SetLineNumbers(false);
    EXPECT_EQ(marginWidth(*memo, 0), 0);
    gutter->SetLineNumbers(true);
    EXPECT_GT(marginWidth(*memo, 0), 0);
    gutter->setVisible(false);
    // Hiding the gutter widget hides the number margin as well, and showing the gutter brings it
    // back.
    EXPECT_EQ(marginWidth(*memo, 0), 0);
    gutter->setVisible(true);
    EXPECT_GT(marginWidth(*memo, 0), 0);
}

TEST(PlusGutter, OutlivesItsEditor) {
    TPlusGutter gutter;
    auto* memo = new TPlusMemo;
    gutter.SetPlusMemo(memo);
    delete memo;
    // Deleting the editor clears the gutter's pointer, and the setting after it has no editor left
    // to reach.
    EXPECT_EQ(gutter.PlusMemo(), nullptr);
    gutter.SetLineNumbers(false);
}

} // namespace
