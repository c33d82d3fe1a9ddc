#pragma once

#include "libraries/LibraryFiles.h"
#include "markup/TagCommands.h"

#include <QString>

class DocumentHost;
class TPlusMemo;

namespace libraries {

// The entry names of a page's library file for a combo box index, read from the executable's
// folder; nullopt when the index is no entry (the list then stays as it is).
std::optional<QStringList> entryNamesFor(const DocumentHost& host, LibraryKind kind,
                                         int comboIndex);

// A double-click on `entryName` in a page's list: with no document open, the page's message;
// otherwise the entry, read afresh from its file, goes into the active document. Nothing for an
// empty name or a combo box index that is no entry.
void insertEntry(DocumentHost& host, LibraryKind kind, int comboIndex, const QString& entryName);

} // namespace libraries
