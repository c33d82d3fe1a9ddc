#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <utility>
#include <vector>

class THTMLViewer;

// Small helpers shared by the test programs.
namespace testsupport {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
QString fixturePath(const QString& name);
// A page with "|" where the caret stands: the text and the caret position.
std::pair<QString, int> withCaret(const char* marked);

// Waits until the view's latest load is shown whole and laid out for its size; the test fails
// when that takes over a minute.
void waitForLoad(THTMLViewer& view);

// Makes `folder` the current folder until the end of the scope, so no test leaks it to the next.
class CurrentFolder final {
public:
    explicit CurrentFolder(const QString& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString before_;
};

// Makes a file or folder that nothing can write, not even root (whom permissions do not stop),
// until the end of the scope.
class Unwritable final {
public:
    explicit Unwritable(QString path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    void set(bool locked);
    QString path_;
};

// Printed pages read back with poppler's tools.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax; // points from the page's top left corner
};
int pdfPageCount(const QString& pdf);
// The text of one page (from 1), laid out in lines as printed; every page when 0.
QString pdfText(const QString& pdf, int page = 0);
std::vector<PdfWord> pdfWords(const QString& pdf, int page);
QImage pdfPageImage(const QString& pdf, int page, int dpi);

} // namespace testsupport
