#pragma once

#include "insertion/TagCommands.h"
#include "libraries/LibraryFiles.h"

#include <QString>

// How a library entry goes into the document, and what is said when no document is open.
namespace libraries {

// An HTML entry around the selection (insertion::pairOrWrap); a wrapped lower-case selection also
// focuses the editor.
insertion::TagEdit htmlEntryEdit(const LibraryEntry& entry, const QString& selected,
                                 bool upperCase);
// A PHP entry: its two texts as two lines, in place of any selection, as they stand.
insertion::TagEdit phpEntryEdit(const LibraryEntry& entry);
// A CSS entry: its start text alone.
insertion::TagEdit cssEntryEdit(const LibraryEntry& entry);

// The message of a double-click in a page's list while no document is open.
QString noDocumentMessage(LibraryKind kind);

} // namespace libraries
