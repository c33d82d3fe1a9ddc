#include "documents/SearchReplace.h"

#include "platform/core/AsciiCase.h"
#include "platform/editor/PlusMemo.h"

namespace documents {

namespace {

// FindTxt must never come back round from the other end of the text: a match that does not lie
// beyond the old selection in the search direction counts as none, and the selection is restored.
bool findBeyondSelection(TPlusMemo& memo, const QString& text, const SearchOptions& options) {
    if (text.isEmpty())
        return false;
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    if (!memo.FindTxt(text, options.forward, options.matchCase, options.wholeWord))
        return false;
    const int found = memo.SelStart();
    const bool advanced =
        options.forward ? (found > start || (found == start && length == 0)) : found < start;
    if (advanced)
        return true;
    memo.SetSelStart(start);
    memo.SetSelLength(length);
    return false;
}

bool selectionMatches(const TPlusMemo& memo, const QString& find, const SearchOptions& options) {
    if (memo.SelLength() == 0)
        return false;
    const QString selected = memo.SelText();
    return options.matchCase ? selected == find : equalsIgnoringAsciiCase(selected, find);
}

} // namespace

bool findNext(TPlusMemo& memo, const QString& text, const SearchOptions& options) {
    return findBeyondSelection(memo, text, options);
}

bool replaceNext(TPlusMemo& memo, const QString& find, const QString& replacement,
                 const SearchOptions& options) {
    if (find.isEmpty())
        return false;
    SearchOptions forward = options;
    forward.forward = true;
    if (!selectionMatches(memo, find, forward) && !findBeyondSelection(memo, find, forward))
        return false;
    memo.SetSelText(replacement);
    return true;
}

int replaceAll(TPlusMemo& memo, const QString& find, const QString& replacement,
               const SearchOptions& options) {
    int count = 0;
    // One undo step takes the whole run back.
    memo.beginUndoAction();
    while (replaceNext(memo, find, replacement, options))
        ++count;
    memo.endUndoAction();
    return count;
}

QString replacementReport(int count) {
    return QStringLiteral("Finished searching text.\r\n%1 replacements made.").arg(count);
}

} // namespace documents
