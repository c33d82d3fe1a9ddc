/*
 * Turns a library entry's two texts into the editor edit for its kind, and gives the message shown
 * when a page's list is used with no document open.
 */
#include "libraries/LibraryInsertion.h"

namespace libraries {

markup::TagEdit htmlEntryEdit(const LibraryEntry& entry, const QString& selected, bool upperCase) {
    markup::TagEdit edit = markup::pairOrWrap(entry.start, entry.end, selected, upperCase);
    // Sets focus only for a selection wrapped in lower-case mode; otherwise focus stays as
    // pairOrWrap gave it.
    if (!selected.isEmpty() && !upperCase)
        edit.focus = true;
    return edit;
}

markup::TagEdit phpEntryEdit(const LibraryEntry& entry) {
    // The two texts are joined by CRLF, with no caret offset, and focus is asked.
    return {entry.start + QStringLiteral("\r\n") + entry.end, std::nullopt, true};
}

markup::TagEdit cssEntryEdit(const LibraryEntry& entry) {
    return {entry.start, std::nullopt, true};
}

QString noDocumentMessage(LibraryKind kind) {
    switch (kind) {
    case LibraryKind::Html:
        return QStringLiteral("Inserting HTML tags requires an open HTML or PHP file! (.htm or "
                              ".html .php .php3 .php4 .phtml).");
    case LibraryKind::Php:
        return QStringLiteral("Inserting PHP functions requires an open PHP or HTML file! (.php "
                              ".php3 .php4 .phtml .html .htm).");
    case LibraryKind::Css:
        break;
    }
    return QStringLiteral(
        "Inserting CSS properties requires an open HTML or CSS file! (.html .htm .css).");
}

} // namespace libraries
