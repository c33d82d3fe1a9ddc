#pragma once

#include "libraries/LibraryFiles.h"
#include "markup/TagCommands.h"

#include <QString>

// How a library entry goes into the document, and what is said when no document is open.
namespace libraries {

// An HTML entry around the selection (markup::pairOrWrap); a wrapped lower-case selection also
// focuses the editor.
markup::TagEdit htmlEntryEdit(const LibraryEntry& entry, const QString& selected, bool upperCase);
// A PHP entry: its two texts as two lines, in place of any selection, as they stand.
markup::TagEdit phpEntryEdit(const LibraryEntry& entry);
// A CSS entry: its start text alone.
markup::TagEdit cssEntryEdit(const LibraryEntry& entry);

// The message of a double-click in a page's list while no document is open.
QString noDocumentMessage(LibraryKind kind);

} // namespace libraries
