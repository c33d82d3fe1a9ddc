/*
 * Helpers shared by the tests: caret-marked strings, waiting for a THTMLViewer load, reading and
 * writing files with gtest failures on error, and scoped changes of a file's writability or of the
 * current folder. The PDF helpers run the pdfinfo, pdftotext and pdftoppm command-line tools
 * through runTool. A failed or timed-out run yields empty output, which becomes -1 pages, empty
 * text, no words or a null image.
 */
#include "TestSupport.h"

#include "platform/view/HtmlViewer.h"

#include <QProcess>
#include <QRegularExpression>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace testsupport {

// For example, "ab|c" gives "abc" and 2: the first "|" marks the caret and is removed.
std::pair<QString, int> withCaret(const char* marked) {
    QString text = QString::fromUtf8(marked);
    const int caret = int(text.indexOf(u'|'));
    text.remove(caret, 1);
    return {text, caret};
}

void waitForLoad(THTMLViewer& view) {
    QDeadlineTimer deadline(60'000);
    // Each pass runs a nested event loop until Loaded arrives or 50 ms pass, whichever is first.
    // It then checks LoadPending again, until the one-minute deadline.
    while (view.LoadPending()) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "the view's page was not shown within a minute";
            return;
        }
        // Loaded ends a load; a layout for a new size follows a short timer.
        QEventLoop loop;
        QObject::connect(&view, &THTMLViewer::Loaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened is reported as a failure but still returns empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing ASSERT returns only from this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QString fixturePath(const QString& name) {
    // KV_FIXTURES_DIR is a string literal joined to "/" at compile time.
    return QStringLiteral(KV_FIXTURES_DIR "/") + name;
}

Unwritable::Unwritable(QString path) : path_(std::move(path)) {
    set(true);
}

Unwritable::~Unwritable() {
    set(false);
}

void Unwritable::set(bool locked) {
    // Permission bits do not stop root from writing, so as root the file's immutable flag is set
    // or cleared with chattr instead.
    if (geteuid() == 0) {
        QProcess::execute(QStringLiteral("chattr"),
                          {locked ? QStringLiteral("+i") : QStringLiteral("-i"), path_});
        return;
    }
    const QFileDevice::Permissions now = QFile::permissions(path_);
    // Only the owner's write bit is changed; the destructor adds it back, leaving the other bits
    // as they were.
    QFile::setPermissions(path_,
                          locked ? now & ~QFileDevice::WriteOwner : now | QFileDevice::WriteOwner);
}

CurrentFolder::CurrentFolder(const QString& folder) : before_(QDir::currentPath()) {
    QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder() {
    QDir::setCurrent(before_);
}

namespace {

QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A run longer than 60 seconds or one exiting with a non-zero code gives empty output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A page above 0 limits the tool to that page, as both first and last; 0 or less means every page.
QStringList pageRange(int page) {
    return page > 0 ? QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page)}
                    : QStringList{};
}

} // namespace

int pdfPageCount(const QString& pdf) {
    // Reads the number from pdfinfo's "Pages:" line, anywhere in the output.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const auto match = pages.match(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, int page) {
    return QString::fromUtf8(runTool(
        QStringLiteral("pdftotext"),
        pageRange(page) + QStringList{QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// pdftotext -bbox writes an XHTML page with one word element per word. The four captures are the
// box's corners and the fifth its text, passed to PdfWord in that order after the text.
std::vector<PdfWord> pdfWords(const QString& pdf, int page) {
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString xhtml = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                pageRange(page) + QStringList{QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

QImage pdfPageImage(const QString& pdf, int page, int dpi) {
    QImage image;
    // pdftoppm is given no output name, so its PNG is read from standard output; a failed run
    // leaves the image null.
    image.loadFromData(
        runTool(QStringLiteral("pdftoppm"),
                pageRange(page) + QStringList{QStringLiteral("-r"), QString::number(dpi),
                                              QStringLiteral("-png"), pdf}),
        "PNG");
    return image;
}

} // namespace testsupport
