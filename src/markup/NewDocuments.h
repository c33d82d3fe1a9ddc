#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace markup {

// A menu item that opens a new document from a file shipped beside the executable.
struct NewDocumentItem {
    QString dataFile; // relative to the executable's folder ("Templates/temp.html")
    // The extension of an "Untitled-N" document (".html"), or the fixed name of a sample
    // ("date.php").
    QString nameOrExtension;
    bool numbered; // an "Untitled-N" document of one of the four kinds
};

// The item a menu component is ("ssInserMainPage", "PopPHPDate", "IntroHtmlPage", ...), or none.
std::optional<NewDocumentItem> newDocumentItem(QStringView componentName);
// The HTML page, the new document of File > New's first item.
NewDocumentItem htmlPage();
// Every such component name, for wiring the menus to one handler.
QStringList newDocumentComponentNames();
// The new document's name when `openDocuments` tabs are open before it.
QString newDocumentName(const NewDocumentItem& item, int openDocuments);

} // namespace markup
