#pragma once

#include <QString>

class DocumentHost;
class TIniFile;
class TPlusMemo;
class TPlusMemoPrinter;

namespace preview {

// How pages are laid out, as the Printer page of the Preferences keeps it.
struct PrintLayout {
    bool lineNumbers = true;
    bool plainText = true;
    bool wordWrap = true;
    double lineSpacing = -1.0;
    double marginLeft = 0.75;
    double marginRight = 0.75;
    double marginTop = 0.75;
    double marginBottom = 0.75;
};

PrintLayout readPrintLayout(const TIniFile& settings);

// "{p}- caption" and an empty line; the printer puts the page number in place of "{p}".
QString printHeader(const QString& caption);

void applyLayout(TPlusMemoPrinter& printer, const PrintLayout& layout, const QString& caption,
                 TPlusMemo& memo);

enum class PrintScope { Document, Selection };

// Prints the active document (or its selection) on the default printer; with no printer
// installed, offers to save the same pages as a PDF file. Long prints show their progress and can
// be cancelled. Returns the pages printed, 0 when nothing was.
int printActiveDocument(DocumentHost& host, const PrintLayout& layout, PrintScope scope);

} // namespace preview
