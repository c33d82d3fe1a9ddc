#pragma once

#include <QString>

namespace tables {

// What the table wizard's fields hold, as typed.
struct TableSpec {
    QString rows = QStringLiteral("1");
    QString cols = QStringLiteral("1");
    QString padding = QStringLiteral("0");
    QString spacing = QStringLiteral("0");
    QString border = QStringLiteral("0");
    QString width = QStringLiteral("100");
    QString unit = QStringLiteral("Pixel");
    QString align = QStringLiteral("Default");
    QString bgImage;     // the route, as the image box shows it
    QString bgColor;     // the background colour box
    QString borderColor; // the border colour box
};

// A row or column count as typed: text that is no integer counts as 0.
int countFromText(const QString& text);

// The largest table the wizard makes; beyond it the editor would choke on the text.
inline constexpr int kMaxTableCells = 100000;
// Why a table of this size is refused; empty when it may be made.
QString tableSizeProblem(int rows, int cols);

// The whole table put in place of the selection: a line break, the opening tag, one line per row
// start and end and one per cell (the selected text in the first cell), and the closing tag.
// `upper`: tag and attribute names in capitals; the body and closing tag are upper-cased as a
// whole, the selected text included, while values typed into the opening tag keep their case.
// Boxes left empty give no attribute.
QString tableText(const TableSpec& spec, const QString& selected, bool upper);

// The route of a picked background image: "\" becomes "/" and a leading drive C: becomes
// "file:///C|"; other paths keep their form.
QString backgroundRoute(const QString& path);

} // namespace tables
