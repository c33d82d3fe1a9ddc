#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The code library files (".kvn", INI syntax: one section per entry, keys ST and ET) and the
// combo box entries of the library pane that choose them.
namespace libraries {

enum class LibraryKind { Html, Php, Css };

// The combo box entries of a page, in order (none for the CSS page).
QStringList comboEntries(LibraryKind kind);
// The file of a combo box index, relative to the executable's folder ("Libraries/html32.kvn");
// empty when the index is no entry. The CSS page has one file whatever the index.
QString libraryFile(LibraryKind kind, int comboIndex);

// The entry names of a library file: its section names in file order. A missing file has none.
QStringList readEntryNames(const QString& path);

struct LibraryEntry {
    QString start; // ST
    QString end;   // ET
};
// An entry's texts, read afresh; a missing key (or file) gives an empty text.
LibraryEntry readEntry(const QString& path, const QString& name);
// Every entry of a library file with its texts, in file order, the file read once.
std::vector<std::pair<QString, LibraryEntry>> readEntries(const QString& path);

} // namespace libraries
