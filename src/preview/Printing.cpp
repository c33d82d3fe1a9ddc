/*
 * Prints the active document or its selection through the memo printer. The layout settings and a
 * page-number header are copied onto the printer. Output goes to the default printer or, when none
 * is installed and the user agrees, to a PDF file. A window-modal progress dialog follows each new
 * page and lets the user cancel, and the returned page count tells the caller whether anything was
 * printed.
 */
#include "preview/Printing.h"

#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "platform/print/PlusMemoPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <memory>

namespace preview {

namespace {

// With no printer to print on, the same pages may go to a PDF file the user names.
std::unique_ptr<QPrinter> pdfInstead(DocumentHost& host) {
    // A null result means the user declined or cancelled the file dialog, and the caller then
    // prints nothing.
    Ui& ui = host.ui();
    if (ui.MessageBox(host.Window(), kMessageTitle,
                      QStringLiteral("No printer is installed.\n"
                                     "Do you want to save the pages as a PDF file instead?"),
                      MsgIcon::Warning, mbYes | mbNo, mbYes) != mbYes)
        return nullptr;
    const QFileInfo document(host.ActivePath());
    int filterIndex = 1;
    // The proposed name is the document's folder and base name with .pdf, so /a/report.html gives
    // /a/report.pdf.
    QString path =
        ui.SaveFile(host.Window(), QStringLiteral("Save as PDF"),
                    document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf")),
                    QStringLiteral("PDF files (*.pdf)|*.pdf"), filterIndex);
    if (path.isEmpty())
        return nullptr;
    // A name without a suffix gets .pdf, so "report" becomes "report.pdf", while "report.txt" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

} // namespace

QString printHeader(const QString& caption) {
    return QStringLiteral("{p}- ") + caption + QStringLiteral("\n\r\n\r");
}

void applyLayout(TPlusMemoPrinter& printer, const settings::PrintLayout& layout,
                 const QString& caption, TPlusMemo& memo) {
    printer.Header = printHeader(caption);
    printer.LineNumbers = layout.lineNumbers;
    printer.WordWrap = layout.wordWrap;
    printer.PlainText = layout.plainText;
    printer.LineSpacing = layout.lineSpacing;
    printer.MarginLeft = layout.marginLeft;
    printer.MarginRight = layout.marginRight;
    printer.MarginTop = layout.marginTop;
    printer.MarginBottom = layout.marginBottom;
    printer.PlusMemo = &memo;
}

int printActiveDocument(DocumentHost& host, const settings::PrintLayout& layout, PrintScope scope) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return 0;
    if (scope == PrintScope::Selection && memo->SelLength() == 0) {
        host.SetStatusText(QStringLiteral("Nothing is selected to print"));
        return 0;
    }
    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> device =
        installed.isNull() ? pdfInstead(host)
                           : std::make_unique<QPrinter>(installed, QPrinter::HighResolution);
    if (!device)
        return 0;
    const QString caption = host.ActiveCaption();
    device->setDocName(caption);

    TPlusMemoPrinter printer;
    applyLayout(printer, layout, caption, *memo);
    // The range stays 0 to 1 until the first page reports the real page count.
    QProgressDialog progress(QStringLiteral("Printing ") + caption, QStringLiteral("Cancel"), 0, 1,
                             host.Window());
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when printing lasts longer than half a second.
    progress.setMinimumDuration(500);
    printer.OnNewPage = [&progress](int page, int pages) {
        progress.setMaximum(pages);
        // page counts from 1, so the value is the number of pages already done: page 3 of 10 shows
        // 2 of 10.
        progress.setValue(page - 1);
        progress.setLabelText(QStringLiteral("Printing page %1 of %2").arg(page).arg(pages));
        // The return value tells the printer whether to go on, and it is false once Cancel has
        // been pressed.
        return !progress.wasCanceled();
    };
    const int pages =
        scope == PrintScope::Selection ? printer.PrintSelection(*device) : printer.Print(*device);
    progress.reset();
    // Only the PDF route sets an output file name, so an empty name means a real printer was used.
    const QString pdf = device->outputFileName();
    if (printer.Cancelled()) {
        // abort() drops the unfinished job.
        device->abort();
        if (!pdf.isEmpty())
            QFile::remove(pdf); // a cut-off file is no copy of the document
        host.SetStatusText(QStringLiteral("Printing cancelled"));
        return 0;
    }
    // Zero pages without a cancel is a failure, and the message names either the printer or the
    // PDF path.
    if (pages == 0) {
        host.ui().MessageBox(
            host.Window(), kMessageTitle,
            QStringLiteral("The document could not be printed on %1.")
                .arg(pdf.isEmpty() ? installed.printerName() : QDir::toNativeSeparators(pdf)),
            MsgIcon::Warning, mbOK, mbOK);
        return 0;
    }
    return pages;
}

} // namespace preview
