/*
 * Shows line numbers for a TPlusMemo by setting up the editor's own margins through Scintilla
 * messages, so the widget paints nothing itself: margin 0 holds the numbers and margin 1 a
 * one-pixel border. Each setter stores its value and calls apply(), which either zeroes both
 * margins or styles STYLE_LINENUMBER and sizes them. fitWidth is connected to the memo's OnChange,
 * so the number margin widens as the line count gains digits.
 */
#include "platform/editor/PlusGutter.h"

#include "platform/editor/PlusMemo.h"

#include <algorithm>
#include <cmath>

namespace {

using Sci = QsciScintillaBase;

// Margin indices in the memo; its fold margin follows at index 2.
constexpr unsigned long NumberMargin = 0;
constexpr unsigned long BorderMargin = 1;
constexpr int MinimumDigits = 3;

} // namespace

TPlusGutter::TPlusGutter(QWidget* parent) : QWidget(parent) {
    setFixedWidth(0);
    font_.setFamily(QStringLiteral("Tahoma"));
}

void TPlusGutter::SetPlusMemo(TPlusMemo* memo) {
    // Drops every connection from the previous memo, so a memo no longer attached cannot resize
    // this gutter.
    if (memo_)
        disconnect(memo_, nullptr, this, nullptr);
    memo_ = memo;
    if (memo_)
        connect(memo_, &TPlusMemo::OnChange, this, &TPlusGutter::fitWidth);
    apply();
}

void TPlusGutter::SetLineNumbers(bool on) {
    lineNumbers_ = on;
    apply();
}

void TPlusGutter::SetParNumbers(bool on) {
    // Scintilla numbers the lines of the text, not the rows a wrapped line takes: the numbers are
    // paragraph numbers either way.
    parNumbers_ = on;
}

void TPlusGutter::SetRightBorder(bool on) {
    rightBorder_ = on;
    apply();
}

void TPlusGutter::SetGutterFont(const QFont& font) {
    font_ = font;
    apply();
}

void TPlusGutter::SetFontColor(TColor color) {
    fontColor_ = color;
    apply();
}

void TPlusGutter::SetColor(TColor color) {
    color_ = color;
    apply();
}

void TPlusGutter::setVisible(bool visible) {
    shown_ = visible;
    QWidget::setVisible(visible);
    apply();
}

void TPlusGutter::apply() {
    if (!memo_)
        return;
    TPlusMemo& memo = *memo_;
    const bool numbers = shown_ && lineNumbers_;
    if (!numbers) {
        memo.SendScintilla(Sci::SCI_SETMARGINWIDTHN, NumberMargin, 0L);
        memo.SendScintilla(Sci::SCI_SETMARGINWIDTHN, BorderMargin, 0L);
        return;
    }
    const QByteArray family = font_.family().toUtf8();
    // A font set in pixels reports a point size of -1, so 9 points is used then.
    const double points = font_.pointSizeF() > 0 ? font_.pointSizeF() : 9.0;
    const auto style = static_cast<unsigned long>(Sci::STYLE_LINENUMBER);
    memo.SendScintilla(Sci::SCI_STYLESETFONT, style, family.constData());
    // Sizes go in hundredths of a point: 9.0 points is sent as 900.
    memo.SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, style,
                       std::lround(points * double(Sci::SC_FONT_SIZE_MULTIPLIER)));
    memo.SendScintilla(Sci::SCI_STYLESETBOLD, style, static_cast<long>(font_.bold()));
    memo.SendScintilla(Sci::SCI_STYLESETITALIC, style, static_cast<long>(font_.italic()));
    memo.SendScintilla(Sci::SCI_STYLESETFORE, style, toQColor(fontColor_));
    memo.SendScintilla(Sci::SCI_STYLESETBACK, style, toQColor(color_));
    memo.SendScintilla(Sci::SCI_SETMARGINTYPEN, NumberMargin,
                       static_cast<long>(Sci::SC_MARGIN_NUMBER));
    // Runs after the style's font is set, since it measures text in that style.
    fitWidth();

    // The border is a one pixel margin of a plain colour beside the numbers.
    memo.SendScintilla(Sci::SCI_SETMARGINTYPEN, BorderMargin,
                       static_cast<long>(Sci::SC_MARGIN_COLOUR));
    memo.SendScintilla(Sci::SCI_SETMARGINBACKN, BorderMargin, toQColor(clGray));
    // A zero mask keeps all markers out of the border margin.
    memo.SendScintilla(Sci::SCI_SETMARGINMASKN, BorderMargin, 0L);
    memo.SendScintilla(Sci::SCI_SETMARGINWIDTHN, BorderMargin, rightBorder_ ? 1L : 0L);
}

void TPlusGutter::fitWidth() {
    if (!memo_ || !shown_ || !lineNumbers_)
        return;
    TPlusMemo& memo = *memo_;
    // Wide enough for the largest number, with a little room on both sides.
    const auto style = static_cast<unsigned long>(Sci::STYLE_LINENUMBER);
    const long lines = memo.SendScintilla(Sci::SCI_GETLINECOUNT);
    // At least three digits: 42 lines measure "999", 12345 lines measure "99999".
    const auto digits = std::max<qsizetype>(MinimumDigits, QByteArray::number(lines).size());
    const QByteArray sample(digits, '9');
    // Adds half a digit and 4 pixels of room: with "999" at 21 px and "9" at 7 px the width is 21
    // + 3 + 4 = 28.
    const long width = memo.SendScintilla(Sci::SCI_TEXTWIDTH, style, sample.constData()) +
                       memo.SendScintilla(Sci::SCI_TEXTWIDTH, style, "9") / 2 + 4;
    // Only sets the width when it differs, since this runs after every change.
    if (memo.SendScintilla(Sci::SCI_GETMARGINWIDTHN, NumberMargin) != width)
        memo.SendScintilla(Sci::SCI_SETMARGINWIDTHN, NumberMargin, width);
}
