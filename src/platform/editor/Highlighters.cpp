/*
 * Implements the style items of a highlighter, its fold arithmetic and the item lists of the HTML
 * and PHP highlighters. A setter on a style item emits its owner's StyleChanged only when the
 * value really changes. A state keeps its fold depth in the bits above FoldShift; foldOpened and
 * foldClosed rebuild the state from the new depth and the unchanged low OwnBits.
 */
#include "platform/editor/Highlighters.h"

#include <Qsci/qsciscintillabase.h>

void THighlightInfo::SetForeground(TColor color) {
    if (foreground_ == color)
        return;
    foreground_ = color;
    emit owner_->StyleChanged(styleNumber_);
}

void THighlightInfo::SetStyle(TFontStyles style) {
    if (style_ == style)
        return;
    style_ = style;
    emit owner_->StyleChanged(styleNumber_);
}

THighlighter::THighlighter(QObject* parent) : QObject(parent) {}

THighlighter::~THighlighter() {
    for (THighlightInfo* item : items_)
        delete item;
}

int THighlighter::FoldLevel(int lowest, int endState) {
    // With lowest 1: an end depth of 2 gives SC_FOLDLEVELBASE + 1 with the header flag, while an
    // end depth of 1 gives no flag.
    const int header = FoldDepth(endState) > lowest ? QsciScintillaBase::SC_FOLDLEVELHEADERFLAG : 0;
    return (QsciScintillaBase::SC_FOLDLEVELBASE + lowest) | header;
}

int THighlighter::foldOpened(int state) {
    const int depth = FoldDepth(state);
    // At the maximum, the state is returned unchanged, so the depth never outgrows its eight bits.
    if (depth >= MaxFoldDepth)
        return state;
    return static_cast<int>((static_cast<unsigned>(depth + 1) << FoldShift) |
                            static_cast<unsigned>(state & OwnBits));
}

int THighlighter::foldClosed(int state) {
    const int depth = FoldDepth(state);
    if (depth == 0)
        return state;
    return static_cast<int>((static_cast<unsigned>(depth - 1) << FoldShift) |
                            static_cast<unsigned>(state & OwnBits));
}

THighlightInfo* THighlighter::addItem(TColor foreground) {
    // The style number is the count before the push plus one, so the first item gets 1 and 0 stays
    // plain text.
    items_.push_back(new THighlightInfo(this, StyleCount() + 1, foreground));
    return items_.back();
}

// The order of the items fixes their style numbers; it follows the order of the members.
THtmlHighlighter::THtmlHighlighter(QObject* parent)
    : THighlighter(parent), Bracket(*addItem(clBlack)), HtmlKeyword(*addItem(0x004080FF)),
      HtmlAttribute(*addItem(clBlack)), HtmlAttributeValue(*addItem(0x00FF8000)),
      HtmlComment(*addItem(clGray)) {}

void THtmlHighlighter::SetXmlMode(bool on) {
    if (xmlMode_ == on)
        return;
    xmlMode_ = on;
    // Emits -1, which tells editors that the way text splits into styles changed.
    rulesChanged();
}

TPhpHighlighter::TPhpHighlighter(QObject* parent)
    : THighlighter(parent), PhpFunctions(*addItem(clFuchsia)), PhpKeywords(*addItem(clRed)),
      PhpStrings(*addItem(clBlue)), PhpVariables(*addItem(clPurple)),
      PhpComments(*addItem(clGray)) {}
