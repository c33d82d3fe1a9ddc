/*
 * Produces the text and checks behind the table wizard. It parses the typed counts, refuses sizes
 * past kMaxTableCells, writes a whole table with CRLF line ends from a TableSpec, and rewrites a
 * picked image path. tableText builds the opening tag attribute by attribute, leaving out empty
 * boxes, and then writes the rows and cells.
 */
#include "tables/TableText.h"

#include "documents/TagAttributes.h"
#include "platform/core/AsciiCase.h"
#include "tables/QuickTags.h"

namespace tables {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The wizard's own alignments write their word in small letters whatever the case setting; a
// typed word becomes the alignment, and typed attributes ("summary=...") go in as they stand.
QString alignmentPiece(const QString& align, bool upper) {
    const QString typed = align.trimmed();
    // The first entry of the alignment list stands for no alignment, so it writes nothing.
    if (typed.isEmpty() || typed == tableAlignments().entries[0])
        return {};
    const QString name = upper ? QStringLiteral("ALIGN") : QStringLiteral("align");
    if (alignmentIndex(tableAlignments(), typed) > 0)
        return documents::attributePiece(name, lowerAscii(typed));
    if (typed.contains(u'='))
        return u' ' + typed;
    return documents::attributePiece(name, typed);
}

} // namespace

int countFromText(const QString& text) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12, while "3x" or a number beyond int gives
    // 0. Negative numbers pass through, and tableText then writes no rows or cells for them.
    const int count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

QString tableSizeProblem(int rows, int cols) {
    // Negative counts are treated as 0, and the product is taken in 64 bits so it cannot overflow.
    // The row count is also checked alone, since rows still write lines when the columns are 0.
    // For example, 400 by 250 is allowed, while 400 by 251 and 200000 by 0 are refused.
    const qint64 cells = qint64(qMax(rows, 0)) * qMax(cols, 0);
    if (rows <= kMaxTableCells && cells <= kMaxTableCells)
        return {};
    return QStringLiteral("A table of %1 rows and %2 columns is too large: the wizard makes at "
                          "most %3 cells.")
        .arg(rows)
        .arg(cols)
        .arg(kMaxTableCells);
}

QString tableText(const TableSpec& spec, const QString& selected, bool upper) {
    const auto name = [upper](const char* lower) {
        const QString text = QString::fromLatin1(lower);
        return upper ? upperAscii(text) : text;
    };
    const auto piece = [&](const char* attribute, const QString& value) {
        // An empty value gives no attribute at all.
        return value.isEmpty() ? QString() : documents::attributePiece(name(attribute), value);
    };
    QString open = u'<' + name("table");
    open += piece("width", widthText({spec.width, spec.unit}));
    open += piece("border", spec.border);
    open += piece("cellspacing", spec.spacing);
    open += piece("cellpadding", spec.padding);
    open += alignmentPiece(spec.align, upper);
    // The image route is used untrimmed, while both colours are trimmed before the emptiness
    // check.
    open += piece("background", spec.bgImage);
    open += piece("bgcolor", spec.bgColor.trimmed());
    open += piece("bordercolor", spec.borderColor.trimmed());
    open += u'>';

    const int rows = countFromText(spec.rows);
    const int cols = countFromText(spec.cols);
    QString body;
    // With either count at 0 or less no cell is written, so the selected text does not appear in
    // the result.
    for (int row = 0; row < rows; ++row) {
        body += QStringLiteral("<tr>") + kLineBreak;
        for (int col = 0; col < cols; ++col) {
            body += QStringLiteral("\t<td>");
            if (row == 0 && col == 0)
                body += selected;
            body += QStringLiteral("</td>") + kLineBreak;
        }
        body += QStringLiteral("</tr>") + kLineBreak;
    }
    body += QStringLiteral("</table>") + kLineBreak;
    if (upper)
        body = upperAscii(body);
    return kLineBreak + open + kLineBreak + body;
}

QString backgroundRoute(const QString& path) {
    QString route = path;
    route.replace(u'\\', u'/');
    if (route.size() >= 2 && (route[0] == u'C' || route[0] == u'c') && route[1] == u':')
        route = QStringLiteral("file:///C|") + route.mid(2);
    return route;
}

} // namespace tables
