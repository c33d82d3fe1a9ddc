#pragma once

#include "settings/PrintLayout.h"

#include <QString>

class DocumentHost;
class TPlusMemo;
class TPlusMemoPrinter;

namespace preview {

// "{p}- caption" and an empty line; the printer puts the page number in place of "{p}".
QString printHeader(const QString& caption);

void applyLayout(TPlusMemoPrinter& printer, const settings::PrintLayout& layout,
                 const QString& caption, TPlusMemo& memo);

enum class PrintScope { Document, Selection };

// Prints the active document (or its selection) on the default printer; with no printer
// installed, offers to save the same pages as a PDF file. Long prints show their progress and can
// be cancelled. Returns the pages printed, 0 when nothing was.
int printActiveDocument(DocumentHost& host, const settings::PrintLayout& layout, PrintScope scope);

} // namespace preview
