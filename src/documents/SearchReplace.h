#pragma once

#include <QString>

class TPlusMemo;

namespace documents {

inline const QString kSearchNotFound = QStringLiteral("Search string not found");
inline const QString kReplaceTitle = QStringLiteral("Replace Text");

// What the find and replace dialogs ask for.
struct SearchOptions {
    bool forward = true;
    bool wholeWord = false;
    bool matchCase = false;
};

// Searches from the caret (never from the start of the text); a match becomes the selection.
// An empty search text finds nothing.
bool findNext(TPlusMemo& memo, const QString& text, const SearchOptions& options);

// Replaces the next match after the caret, or the selection when it already is a match (as Find
// Next leaves it). The caret ends after the inserted text. True when something was replaced.
bool replaceNext(TPlusMemo& memo, const QString& find, const QString& replacement,
                 const SearchOptions& options);

// Replaces every match from the caret to the end of the text and returns how many were replaced.
// Each search starts after the text just inserted, so a replacement that contains the search text
// is never replaced again.
int replaceAll(TPlusMemo& memo, const QString& find, const QString& replacement,
               const SearchOptions& options);

// The report shown after a replace run.
QString replacementReport(int count);

} // namespace documents
