#pragma once

#include "insertion/TagCommands.h"
#include "libraries/LibraryFiles.h"

#include <QString>

// How a library entry goes into the document, and what is said when no document is open.
namespace libraries {

// Opening + closing text with the caret between them when nothing is selected (focus to the
// editor), opening + selection + closing otherwise (caret and focus left alone); upper-cased as a
// whole in upper-case mode. The HTML library and the HTML 3.2 font set insert this way.
insertion::TagEdit pairOrWrap(const QString& open, const QString& close, const QString& selected,
                              bool upperCase);

// An HTML entry around the selection; a wrapped lower-case selection also focuses the editor.
insertion::TagEdit htmlEntryEdit(const LibraryEntry& entry, const QString& selected,
                                 bool upperCase);
// A PHP entry: its two texts as two lines, in place of any selection, as they stand.
insertion::TagEdit phpEntryEdit(const LibraryEntry& entry);
// A CSS entry: its start text alone.
insertion::TagEdit cssEntryEdit(const LibraryEntry& entry);

// The message of a double-click in a page's list while no document is open.
QString noDocumentMessage(LibraryKind kind);

} // namespace libraries
