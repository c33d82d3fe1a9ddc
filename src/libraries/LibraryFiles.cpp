/*
 * Maps each page's combo box index to a library file through fixed tables, and reads those INI
 * files: section names become entry names, and keys ST and ET become an entry's texts. The CSS
 * page has no table and just one file.
 */
#include "libraries/LibraryFiles.h"

#include "platform/core/IniFile.h"

namespace libraries {
namespace {

// One combo box entry: the text shown, and the file name under Libraries/.
struct LibraryChoice {
    const char* entry;
    const char* file;
};

constexpr LibraryChoice kHtml[] = {
    {"HTML 3.2", "html32.kvn"},
    {"HTML 4.1", "html41.kvn"},
};
constexpr LibraryChoice kPhp[] = {
    {"PHP 4 Functions A-G", "php4.phpfuncAG.kvn"}, {"PHP 4 Functions H-L", "php4.phpfuncHL.kvn"},
    {"PHP 4 Functions M-P", "php4.phpfuncMP.kvn"}, {"PHP 4 Functions Q-Z", "php4.phpfuncQZ.kvn"},
    {"PHP 5 Functions A-G", "php5.phpfuncAG.kvn"}, {"PHP 5 Functions H-L", "php5.phpfuncHL.kvn"},
    {"PHP 5 Functions M-P", "php5.phpfuncMP.kvn"}, {"PHP 5 Functions Q-Z", "php5.phpfuncQZ.kvn"},
};
constexpr const char* kCssFile = "css.kvn";

// Lists the shown texts in table order, which is also the index order fileOf expects.
template <std::size_t N> QStringList entriesOf(const LibraryChoice (&choices)[N]) {
    QStringList entries;
    for (const LibraryChoice& choice : choices)
        entries << QString::fromLatin1(choice.entry);
    return entries;
}

template <std::size_t N> QString fileOf(const LibraryChoice (&choices)[N], int index) {
    // An index out of range gives an empty name, which callers treat as no entry; examples are -1
    // for a typed text, or 2 when there are two HTML entries.
    if (index < 0 || index >= int(N))
        return {};
    return QStringLiteral("Libraries/") + QString::fromLatin1(choices[index].file);
}

} // namespace

QStringList comboEntries(LibraryKind kind) {
    switch (kind) {
    case LibraryKind::Html:
        return entriesOf(kHtml);
    case LibraryKind::Php:
        return entriesOf(kPhp);
    case LibraryKind::Css:
        break;
    }
    return {};
}

QString libraryFile(LibraryKind kind, int comboIndex) {
    switch (kind) {
    case LibraryKind::Html:
        return fileOf(kHtml, comboIndex);
    case LibraryKind::Php:
        return fileOf(kPhp, comboIndex);
    case LibraryKind::Css:
        break;
    }
    // Reached for CSS whatever the index, even -1.
    return QStringLiteral("Libraries/") + QString::fromLatin1(kCssFile);
}

QStringList readEntryNames(const QString& path) {
    QStringList names;
    TIniFile(path).ReadSections(names);
    return names;
}

namespace {

// Shared by readEntry and readEntries, so both read the same two keys from whichever TIniFile they
// hold.
LibraryEntry entryIn(const TIniFile& file, const QString& name) {
    return {file.ReadString(name, QStringLiteral("ST"), QString()),
            file.ReadString(name, QStringLiteral("ET"), QString())};
}

} // namespace

LibraryEntry readEntry(const QString& path, const QString& name) {
    return entryIn(TIniFile(path), name);
}

std::vector<std::pair<QString, LibraryEntry>> readEntries(const QString& path) {
    // One snapshot serves every section read below, where readEntry makes a fresh TIniFile for
    // each entry.
    const TIniFile file = TIniFile::Snapshot(path);
    QStringList names;
    file.ReadSections(names);
    std::vector<std::pair<QString, LibraryEntry>> entries;
    entries.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        entries.emplace_back(name, entryIn(file, name));
    return entries;
}

} // namespace libraries
