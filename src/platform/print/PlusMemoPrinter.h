#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class TPlusMemo;

// Prints an editor's text on paged devices (a printer, a PDF file): a header on every page, line
// numbers, wrapped lines, and the highlighter's colours and styles unless plain text is asked for.
class TPlusMemoPrinter final {
public:
    bool LineNumbers = true;
    bool PlainText = true;
    bool WordWrap = true;
    // The distance between lines in inches; zero or less is the font's own line height.
    double LineSpacing = -1.0;
    double MarginLeft = 0.75;
    double MarginRight = 0.75;
    double MarginTop = 0.75;
    double MarginBottom = 0.75;
    // Printed at HeaderTop on every page; "{p}" becomes the page number, "\n\r" breaks the line.
    QString Header;
    QString HeaderFont = QStringLiteral("MS Sans Serif");
    double HeaderTop = 0.4;
    TPlusMemo* PlusMemo = nullptr;
    // Called before each page is drawn (page from 1, of pages); returning false stops the print.
    std::function<bool(int page, int pages)> OnNewPage;

    // Prints the whole text, or only the editor's selection; returns the pages printed. The
    // device's page margins are set to none: the margins above place the text.
    int Print(QPagedPaintDevice& device);
    int PrintSelection(QPagedPaintDevice& device);
    // The pages of the last print.
    int PageCount() const { return pageCount_; }
    bool Cancelled() const { return cancelled_; }

private:
    int printRange(QPagedPaintDevice& device, int from, int to);

    int pageCount_ = 0;
    bool cancelled_ = false;
};
