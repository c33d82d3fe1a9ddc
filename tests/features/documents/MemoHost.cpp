/*
 * Creates the host's editor inside its window and loads test text whose "|" marks the caret, which
 * then lands there.
 */
#include "MemoHost.h"

namespace documents_test {

MemoHost::MemoHost() : memo(new TPlusMemo(&window)) {}

void MemoHost::SetTextWithCaret(const QString& textWithCaret) {
    // Only the first "|" is taken as the caret mark; with no mark the caret goes to offset 0.
    const qsizetype caret = textWithCaret.indexOf(u'|');
    QString text = textWithCaret;
    if (caret >= 0)
        text.remove(caret, 1);
    memo->Lines.SetText(text);
    memo->SetSelStart(caret >= 0 ? int(caret) : 0);
}

} // namespace documents_test
