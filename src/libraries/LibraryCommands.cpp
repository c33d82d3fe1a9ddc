/*
 * Connects a library page's list to the library files and the editor. Names come from the file
 * chosen by the page's combo box, and an entry is read afresh and turned into an edit according to
 * its kind.
 */
#include "libraries/LibraryCommands.h"

#include "libraries/LibraryInsertion.h"
#include "markup/InsertionCommands.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QDir>

namespace libraries {

std::optional<QStringList> entryNamesFor(const DocumentHost& host, LibraryKind kind,
                                         int comboIndex) {
    const QString file = libraryFile(kind, comboIndex);
    if (file.isEmpty())
        return std::nullopt;
    // Library file names are relative to the executable's folder, so "Libraries/html32.kvn" is
    // looked up beside it.
    return readEntryNames(QDir(host.ExeDir()).filePath(file));
}

void insertEntry(DocumentHost& host, LibraryKind kind, int comboIndex, const QString& entryName) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo) {
        host.ui().MessageBox(host.Window(), kMessageTitle, noDocumentMessage(kind),
                             MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    // Only HTML entries follow the upper-case setting. The check for a document comes before the
    // name checks, so the message shows even for an empty name.
    const bool upperCase = kind == LibraryKind::Html && markup::upperCaseMode(host);
    const QString file = libraryFile(kind, comboIndex);
    if (file.isEmpty() || entryName.isEmpty())
        return;
    const LibraryEntry entry = readEntry(QDir(host.ExeDir()).filePath(file), entryName);
    switch (kind) {
    case LibraryKind::Html:
        markup::applyEdit(*memo, htmlEntryEdit(entry, memo->SelText(), upperCase));
        break;
    case LibraryKind::Php:
        markup::applyEdit(*memo, phpEntryEdit(entry));
        break;
    case LibraryKind::Css:
        markup::applyEdit(*memo, cssEntryEdit(entry));
        break;
    }
}

} // namespace libraries
