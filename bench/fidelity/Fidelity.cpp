// Compares the rendered view with a browser: each page is laid out by the view and by headless
// Chromium at the same width; the tool writes the two pictures side by side and scores the page by
// where its words land.
//
//   kv_fidelity OUT_DIR PAGE...      (needs `chromium` on the PATH; see run.sh)
//
// A word is a run of characters between HTML white space. The browser's words, in document order,
// are matched in order to the view's words of the same text; a page's score is the mean overlap
// (intersection over union) of the matched boxes, unmatched words counting 0, times 100. The
// local score is the same with each view word first moved by the offset of the word before it.
#include "platform/core/TextFile.h"
#include "platform/view/HtmlPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kWidth = 1000;
constexpr int kShotHeight = 1400;

struct Word {
    QString text;
    QRect box;
};

// Appended to a copy of the page: lists every word's box into the DOM once fonts are ready.
const char* const kWordScript = R"js(
<script>
window.addEventListener('load', function () { document.fonts.ready.then(function () {
  var out = [], skip = /^(SCRIPT|STYLE|TITLE|NOSCRIPT|TEMPLATE)$/;
  var walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (var n; (n = walker.nextNode());) {
    if (!n.parentElement || skip.test(n.parentElement.tagName)) continue;
    var re = /[^ \t\n\r\f]+/g, m;
    while ((m = re.exec(n.data))) {
      var r = document.createRange();
      r.setStart(n, m.index);
      r.setEnd(n, m.index + m[0].length);
      if (!r.getClientRects().length) continue;
      var b = r.getBoundingClientRect();
      out.push([m[0], Math.round(b.left + scrollX), Math.round(b.top + scrollY),
                Math.round(b.width), Math.round(b.height)]);
    }
  }
  var pre = document.createElement('pre');
  pre.id = 'kv-words';
  pre.textContent = JSON.stringify(out);
  document.documentElement.appendChild(pre);
}); });
</script>
)js";

QStringList chromiumArguments() {
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--hide-scrollbars"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--allow-file-access-from-files"),
            QStringLiteral("--force-device-scale-factor=1"),
            QStringLiteral("--window-size=%1,%2").arg(kWidth).arg(kShotHeight)};
}

bool runChromium(const QStringList& extra, QByteArray* out) {
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"), chromiumArguments() + extra);
    if (!chromium.waitForFinished(120000) || chromium.exitCode() != 0) {
        std::fprintf(stderr, "chromium failed: %s\n", chromium.readAllStandardError().constData());
        return false;
    }
    if (out)
        *out = chromium.readAllStandardOutput();
    return true;
}

// The page is copied beside itself (relative references still resolve) with the script added.
std::vector<Word> browserWords(const QString& page) {
    const QFileInfo info(page);
    const QString copy = info.dir().filePath(QStringLiteral(".kv-fidelity-") + info.fileName());
    {
        QFile in(page), out(copy);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return {};
        out.write(in.readAll() + kWordScript);
    }
    QByteArray dom;
    const bool ran =
        runChromium({QStringLiteral("--virtual-time-budget=5000"), QStringLiteral("--dump-dom"),
                     QUrl::fromLocalFile(copy).toString()},
                    &dom);
    QFile::remove(copy);
    if (!ran)
        return {};
    static const QRegularExpression json(QStringLiteral("<pre id=\"kv-words\">(.*)</pre>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto match = json.match(QString::fromUtf8(dom));
    std::vector<Word> words;
    // The DOM dump escapes the JSON's "<", ">" and "&".
    QString text = match.captured(1);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonArray a = v.toArray();
        words.push_back(
            {a[0].toString(), QRect(a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt())});
    }
    return words;
}

std::unique_ptr<HtmlPage> viewPage(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    LoadedText text = decodeText(file.readAll());
    return buildHtmlPage(text.utf8Crlf, QFileInfo(page).absolutePath() + QLatin1Char('/'), kWidth,
                         kShotHeight);
}

// The view's runs are words and single white-space characters; a word split by tags
// ("<b>a</b>b") is several runs that touch, as the browser's one text node is several there too.
std::vector<Word> viewWords(const HtmlPage& page) {
    std::vector<Word> words;
    const QString& shown = page.map.text();
    for (const HtmlTextMap::Run& run : page.map.runs()) {
        const QString text = shown.mid(run.displayStart, run.length);
        if (!run.placed || text.trimmed().isEmpty())
            continue;
        words.push_back({text, run.rect});
    }
    return words;
}

double overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    const double inter = double(both.width()) * both.height();
    const double uni = double(a.width()) * a.height() + double(b.width()) * b.height() - inter;
    return uni > 0 ? inter / uni : 0;
}

struct Score {
    double page = 0;  // the boxes as laid out
    double local = 0; // each view box moved by its predecessor's offset from the browser's
    int matched = 0;
};

// Each browser word is looked for among the next few view words not yet matched. The local score
// leaves out a shift that earlier words already carry (one line too many near the top moves every
// word below it): it tells how each word lies beside the one before.
Score score(const std::vector<Word>& browser, const std::vector<Word>& view) {
    Score out;
    size_t next = 0;
    QPoint shift;
    for (const Word& b : browser) {
        for (size_t j = next; j < view.size() && j < next + 40; ++j) {
            if (view[j].text == b.text) {
                out.page += overlap(b.box, view[j].box);
                out.local += overlap(b.box, view[j].box.translated(shift));
                shift = b.box.topLeft() - view[j].box.topLeft();
                ++out.matched;
                next = j + 1;
                break;
            }
        }
    }
    if (!browser.empty()) {
        out.page *= 100 / double(browser.size());
        out.local *= 100 / double(browser.size());
    }
    return out;
}

QImage viewPicture(HtmlPage& page) {
    QImage image(kWidth, kShotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.draw(painter, QRect(0, 0, kWidth, kShotHeight));
    return image;
}

bool writeSideBySide(const QImage& view, const QString& browserShot, const QString& out) {
    const QImage browser(browserShot);
    QImage both(2 * kWidth + 8, kShotHeight, QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawImage(0, 0, view);
    painter.drawImage(kWidth + 8, 0, browser);
    return both.save(out);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // form controls are drawn in the desktop style
    if (argc < 3) {
        std::fprintf(stderr, "usage: kv_fidelity OUT_DIR PAGE...\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(outDir.path()))
        return 1;
    double total = 0, totalLocal = 0;
    int pages = 0;
    std::printf("%-28s %6s %6s %8s %8s\n", "page", "score", "local", "words", "matched");
    for (int i = 2; i < argc; ++i) {
        const QString path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        const QString name = QFileInfo(path).completeBaseName();
        auto page = viewPage(path);
        if (!page || !page->document) {
            std::printf("%-28s not shown by the view\n", qPrintable(name));
            continue;
        }
        const std::vector<Word> browser = browserWords(path);
        const Score s = score(browser, viewWords(*page));
        const QString shot = outDir.filePath(name + QStringLiteral("-browser.png"));
        runChromium({QStringLiteral("--screenshot=") + shot, QUrl::fromLocalFile(path).toString()},
                    nullptr);
        writeSideBySide(viewPicture(*page), shot, outDir.filePath(name + QStringLiteral(".png")));
        QFile::remove(shot);
        std::printf("%-28s %6.1f %6.1f %8zu %8d\n", qPrintable(name), s.page, s.local,
                    browser.size(), s.matched);
        total += s.page;
        totalLocal += s.local;
        ++pages;
    }
    if (pages)
        std::printf("%-28s %6.1f %6.1f\n", "mean", total / pages, totalLocal / pages);
    return 0;
}
