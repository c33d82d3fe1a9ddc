/*
 * Prints the editor's text, or its selection, onto a paged device. printRange first cuts the
 * chosen character range into source lines. It styles every line with the highlighter in document
 * order, so states carry from line to line, and it expands tabs. It then lays the lines out as
 * wrapped or unwrapped rows, splits the rows into equal pages, and draws each page's header, line
 * numbers and runs of equally styled characters. OnNewPage can stop the print before any page, and
 * pageCount_ and cancelled_ record the outcome.
 */
#include "platform/print/PlusMemoPrinter.h"

#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The editor's text is split on CR LF, and the same two characters are counted between lines when
// tracking document positions.
const QString kLineBreak = QStringLiteral("\r\n");

// One source line to print: its number, its text from the first printed column, and one style
// number per character (empty when printed plain).
struct SourceLine {
    int number;
    QString text;
    std::vector<unsigned char> styles;
};

// A printed row: part [from, to) of a source line; only a line's first row carries its number.
struct Row {
    int line;
    int from;
    int to;
    bool first;
};

// The number of bytes a code point takes in UTF-8, used to walk the highlighter's byte-indexed
// styles in step with UTF-16 characters.
int utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// The highlighter's styles of one line, one per UTF-16 character; returns the state after it.
int styleLine(const THighlighter& highlighter, const QString& line, int state,
              std::vector<unsigned char>& styles) {
    const QByteArray bytes = line.toUtf8();
    std::vector<char> byteStyles(static_cast<size_t>(bytes.size()) + 1, 0);
    state = highlighter.StyleLine(bytes.constData(), static_cast<int>(bytes.size()), state,
                                  byteStyles.data());
    styles.assign(static_cast<size_t>(line.size()), 0);
    qsizetype byte = 0;
    // Maps byte styles back to UTF-16: each character takes the style of its first UTF-8 byte, and
    // both halves of a surrogate pair get the same style. Example: "é" is one UTF-16 unit but two
    // bytes, so the next character's style is read at byte 2.
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t code = line[i].unicode();
        // A lone high surrogate at the end of the line stays one unit and is counted as 3 bytes.
        const bool pair = line[i].isHighSurrogate() && i + 1 < line.size();
        if (pair)
            code = QChar::surrogateToUcs4(line[i], line[i + 1]);
        const auto style = static_cast<unsigned char>(byteStyles[static_cast<size_t>(byte)]);
        styles[static_cast<size_t>(i)] = style;
        if (pair)
            styles[static_cast<size_t>(++i)] = style;
        byte += utf8Length(code);
    }
    return state;
}

// Tabs become spaces up to the next stop, keeping one style per character.
void expandTabs(SourceLine& line, int startColumn, int tabStops) {
    // Lines without tabs keep their text and styles unchanged.
    if (!line.text.contains(QLatin1Char('\t')))
        return;
    const int stop = std::max(1, tabStops);
    QString text;
    std::vector<unsigned char> styles;
    // Columns count from startColumn, the line's first printed column, so a selection that starts
    // mid-line keeps the document's tab stops. Example: with stops of 4 and startColumn 2, a tab
    // becomes 2 spaces. A tab-stop setting below 1 is treated as 1.
    int column = startColumn;
    for (qsizetype i = 0; i < line.text.size(); ++i) {
        const unsigned char style = line.styles.empty() ? 0 : line.styles[static_cast<size_t>(i)];
        const int count = line.text[i] == QLatin1Char('\t') ? stop - column % stop : 1;
        for (int n = 0; n < count; ++n) {
            text += count > 1 || line.text[i] == QLatin1Char('\t') ? QChar(QLatin1Char(' '))
                                                                   : line.text[i];
            styles.push_back(style);
        }
        column += count;
    }
    line.text = text;
    // Plain lines keep an empty style vector, which the drawing code reads as unstyled.
    if (!line.styles.empty())
        line.styles = std::move(styles);
}

// Rows of one line no wider than `width`: breaks after the last blank that fits, or inside a word
// too long for a row; every row holds at least one character.
void wrapLine(const SourceLine& line, int index, const QFontMetricsF& metrics, double width,
              std::vector<Row>& rows) {
    // Example: for text "ab cd" where only "ab c" fits, the row breaks after the blank, giving
    // rows [0,3) and [3,5). An empty line still produces one empty row because of the do-while.
    const int length = static_cast<int>(line.text.size());
    int from = 0;
    bool first = true;
    do {
        double used = 0;
        int to = from;
        int lastBlank = -1;
        while (to < length) {
            const double advance = metrics.horizontalAdvance(line.text[to]);
            // The first character of a row is always taken, even when it is wider than the row, so
            // the loop always advances.
            if (to > from && used + advance > width)
                break;
            used += advance;
            if (line.text[to] == QLatin1Char(' '))
                lastBlank = to;
            ++to;
        }
        // Breaks back at the blank only when the blank lies inside this row and is not its last
        // character. Otherwise the row is cut mid-word at what fits.
        if (to < length && lastBlank >= from && lastBlank + 1 < to)
            to = lastBlank + 1;
        rows.push_back({index, from, to, first});
        first = false;
        from = to;
    } while (from < length);
}

// Highlighter styles can only add bold, italic, underline or strike-out; they never remove what
// the editor's font already has.
QFont styledFont(const QFont& base, TFontStyles style) {
    QFont font = base;
    font.setBold(base.bold() || (style & fsBold));
    font.setItalic(base.italic() || (style & fsItalic));
    font.setUnderline(base.underline() || (style & fsUnderline));
    font.setStrikeOut(base.strikeOut() || (style & fsStrikeOut));
    return font;
}

} // namespace

int TPlusMemoPrinter::Print(QPagedPaintDevice& device) {
    // Prints the characters [0, text length).
    return printRange(device, 0, PlusMemo ? PlusMemo->GetTextLen() : 0);
}

int TPlusMemoPrinter::PrintSelection(QPagedPaintDevice& device) {
    if (!PlusMemo)
        return printRange(device, 0, 0);
    const int from = PlusMemo->SelStart();
    return printRange(device, from, from + PlusMemo->SelLength());
}

// from and to are character offsets into the editor text, with CR LF counted as two characters
// between lines.
int TPlusMemoPrinter::printRange(QPagedPaintDevice& device, int from, int to) {
    pageCount_ = 0;
    cancelled_ = false;
    if (!PlusMemo)
        return 0;

    // The source lines of [from, to), numbered as in the document.
    const QString text = PlusMemo->Lines.Text();
    const QStringList all = text.split(kLineBreak);
    const THighlighter* highlighter = PlainText ? nullptr : PlusMemo->Highlighter();
    std::vector<SourceLine> lines;
    // Every line from the first is highlighted, even lines before from, because each line's start
    // state comes from the line before it. The loop stops once a line starts at or past to.
    int state = 0;
    int start = 0; // position of line i in the text
    for (int i = 0; i < all.size() && start < to; ++i) {
        const QString& line = all[i];
        const int end = start + static_cast<int>(line.size());
        std::vector<unsigned char> styles;
        if (highlighter)
            state = styleLine(*highlighter, line, state, styles);
        // A selection that ends with a line break does not print the empty line after it.
        if (start < to && end >= from) {
            // a and b are the range's bounds within this line. Example: for a line that starts at
            // 10 with length 8 and the range [12, 30), a is 2 and b is 8.
            const int a = std::max(from, start) - start;
            const int b = std::min(to, end) - start;
            SourceLine printed{i + 1, line.mid(a, b - a), {}};
            if (!styles.empty())
                printed.styles.assign(styles.begin() + a, styles.begin() + b);
            expandTabs(printed, a, PlusMemo->TabStops());
            lines.push_back(std::move(printed));
        }
        start = end + static_cast<int>(kLineBreak.size());
    }

    // Paper coordinates: the whole sheet, our margins place the text.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Margins are in inches and are converted with the device's logical DPI; e.g. 0.75 inch at 600
    // dpi is 450 device units.
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const double left = MarginLeft * dpiX;
    const double right = device.width() - MarginRight * dpiX;
    const double top = MarginTop * dpiY;
    const double bottom = device.height() - MarginBottom * dpiY;

    const QFont font(PlusMemo->font(), &device);
    const QFontMetricsF metrics(font, &device);
    // A positive LineSpacing sets the row pitch explicitly, at least one unit; otherwise the
    // font's own spacing is used.
    const double lineHeight =
        LineSpacing > 0 ? std::max(1.0, LineSpacing * dpiY) : metrics.lineSpacing();
    const int lastNumber = lines.empty() ? 1 : lines.back().number;
    const double numberWidth =
        LineNumbers ? metrics.horizontalAdvance(
                          QString(QString::number(lastNumber).size(), QLatin1Char('9'))) +
                          metrics.horizontalAdvance(QStringLiteral("  "))
                    : 0.0;
    const double textLeft = left + numberWidth;
    const double textWidth = std::max(1.0, right - textLeft);

    std::vector<Row> rows;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (WordWrap)
            wrapLine(lines[static_cast<size_t>(i)], i, metrics, textWidth, rows);
        else
            rows.push_back(
                {i, 0, static_cast<int>(lines[static_cast<size_t>(i)].text.size()), true});
    }
    // Example: 700 units of printable height with 14-unit rows give 50 rows per page, and 120 rows
    // then need 3 pages. At least one page is produced even when there is nothing to print, so the
    // header still appears.
    const int rowsPerPage = std::max(1, static_cast<int>(std::floor((bottom - top) / lineHeight)));
    const int pages = std::max(1, static_cast<int>((rows.size() + rowsPerPage - 1) / rowsPerPage));

    QFont headerFont(HeaderFont, 10);
    headerFont.setStyleHint(QFont::SansSerif);
    headerFont = QFont(headerFont, &device);
    const QFontMetricsF headerMetrics(headerFont, &device);
    // Splits on LF followed by CR. A blank header line is not drawn but still moves y down.
    const QStringList headerLines = Header.split(QStringLiteral("\n\r"));

    for (int page = 1; page <= pages; ++page) {
        // OnNewPage runs before a page is started. Refusing marks the print cancelled and leaves
        // pageCount_ at the pages already drawn.
        if (OnNewPage && !OnNewPage(page, pages)) {
            cancelled_ = true;
            break;
        }
        // A failed new page ends the print without marking it cancelled.
        if (page > 1 && !device.newPage())
            break;
        painter.setClipping(false);
        painter.setPen(Qt::black);
        painter.setFont(headerFont);
        double y = HeaderTop * dpiY;
        for (QString line : headerLines) {
            if (!line.isEmpty())
                painter.drawText(QPointF(left, y + headerMetrics.ascent()),
                                 line.replace(QStringLiteral("{p}"), QString::number(page)));
            y += headerMetrics.lineSpacing();
        }

        // Lines too long for the page end at the right margin.
        painter.setClipRect(QRectF(left, top, right - left, bottom - top + lineHeight));
        // Each page takes a fixed slice of rows. The clip reaches one row height past bottom.
        const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(rowsPerPage);
        const size_t last = std::min(rows.size(), first + static_cast<size_t>(rowsPerPage));
        for (size_t r = first; r < last; ++r) {
            const Row& row = rows[r];
            const SourceLine& line = lines[static_cast<size_t>(row.line)];
            const double baseline =
                top + static_cast<double>(r - first) * lineHeight + metrics.ascent();
            painter.setFont(font);
            painter.setPen(Qt::black);
            if (LineNumbers && row.first) {
                const QString number = QString::number(line.number);
                painter.drawText(QPointF(textLeft - metrics.horizontalAdvance(number) -
                                             metrics.horizontalAdvance(QStringLiteral("  ")),
                                         baseline),
                                 number);
            }
            double x = textLeft;
            // Draws the row as runs of equal style and advances x by each run's measured width.
            // With no styles, the whole row is one run.
            int run = row.from;
            while (run < row.to) {
                const unsigned char style =
                    line.styles.empty() ? 0 : line.styles[static_cast<size_t>(run)];
                int end = run + 1;
                while (end < row.to && !line.styles.empty() &&
                       line.styles[static_cast<size_t>(end)] == style)
                    ++end;
                if (line.styles.empty())
                    end = row.to;
                const QString piece = line.text.mid(run, end - run);
                // Style 0, and numbers beyond the highlighter's count, print in the plain font in
                // black. Non-zero styles only appear when a highlighter was used, because
                // otherwise the style vectors stay empty.
                if (style > 0 && style <= highlighter->StyleCount()) {
                    const THighlightInfo& item = highlighter->Item(style);
                    const QFont styled = styledFont(font, item.Style());
                    painter.setFont(styled);
                    painter.setPen(toQColor(item.Foreground()));
                    painter.drawText(QPointF(x, baseline), piece);
                    x += QFontMetricsF(styled, &device).horizontalAdvance(piece);
                } else {
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    painter.drawText(QPointF(x, baseline), piece);
                    x += metrics.horizontalAdvance(piece);
                }
                run = end;
            }
        }
        // Set after each drawn page, so a stop partway through reports the pages already done.
        pageCount_ = page;
    }
    painter.end();
    return pageCount_;
}
