#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlPage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

// Qt's font database and fontconfig keep what they looked up for each new family name a page
// asks for; that is theirs, not a leak of the view.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:QArrayData::allocate\n";
}

namespace {

// The page's folder: style sheets that import themselves or each other, FIFOs where a style
// sheet or picture is expected, a picture.
const QString& folder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        const auto write = [](const char* name, const char* text) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
        };
        QImage(8, 8, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("pic.png")));
        return write("plain.css", "p { color: red; margin: 2px } td { padding: 1px }") &&
               write("self.css", "@import url(self.css); div { border: 1px solid }") &&
               write("a.css", "@import url(b.css); b { float: left }") &&
               write("b.css", "@import url(a.css); i { display: inline-block }") &&
               mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.css"))), 0600) == 0 &&
               mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.png"))), 0600) == 0;
    }();
    if (!made)
        std::abort();
    static const QString path = dir.path() + u'/';
    return path;
}

const char* const kTags[] = {"div",  "span", "table", "tr", "td",     "ul",     "li",
                             "b",    "i",    "font",  "p",  "center", "a",      "pre",
                             "form", "th",   "ol",    "em", "h1",     "select", "textarea"};
const char* const kStyles[] = {"float:left",         "display:inline-block",
                               "position:absolute",  "display:table",
                               "display:table-cell", "width:50%",
                               "white-space:pre",    "display:none",
                               "font-size:300px",    "position:relative;top:-20px"};
const char* const kFiles[] = {"plain.css", "self.css", "a.css",      "fifo.css",  "missing.css",
                              "pic.png",   "fifo.png", "/dev/stdin", "/dev/zero", "/dev/tty"};

// Reads the fuzzer's bytes as a small program that writes a page: deep and wide structures come
// from repeating what was written, so a few bytes make megabytes of markup.
class Writer {
public:
    Writer(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    std::string page() {
        while (at_ < size_ && out_.size() < kMaxBytes)
            step();
        if (out_.size() > kMaxBytes)
            out_.resize(kMaxBytes);
        return out_;
    }

private:
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024; // what the view builds at most

    unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T, size_t N> const T& pick(const T (&table)[N]) { return table[next() % N]; }

    void step() {
        const size_t start = out_.size();
        switch (next() % 12) {
        case 0: { // an element with attributes, perhaps a style
            const std::string tag = pick(kTags);
            out_ += '<' + tag;
            for (unsigned i = 0, n = next() % 8 == 0 ? next() * 16 : next() % 4; i < n; ++i)
                out_ += " a" + std::to_string(i) + "=\"" + std::to_string(next()) + '"';
            if (next() % 2)
                out_ += std::string(" style=\"") + pick(kStyles) + '"';
            if (tag == "td" && next() % 4 == 0)
                out_ += " colspan=" + std::to_string(next() % 5) +
                        " rowspan=" + std::to_string(next() % 5);
            out_ += '>';
            open_.push_back(tag);
            break;
        }
        case 1:
            if (!open_.empty()) {
                out_ += "</" + open_.back() + '>';
                open_.pop_back();
            }
            break;
        case 2: { // text: words, or one long run
            const unsigned length = next() * (next() % 4 == 0 ? 257 : 1);
            const bool words = next() % 2;
            for (unsigned i = 0; i < length; ++i)
                out_ += words && i % 6 == 5 ? ' ' : char('a' + i % 26);
            break;
        }
        case 3: { // repeat the last steps' markup
            const size_t from =
                marks_.empty() ? 0 : marks_[marks_.size() - 1 - next() % marks_.size()];
            const std::string piece = out_.substr(from);
            const unsigned times = next() * next() + 1;
            for (unsigned i = 0; i < times && out_.size() + piece.size() <= kMaxBytes; ++i)
                out_ += piece;
            break;
        }
        case 4: { // a style block
            out_ += "<style>";
            for (unsigned i = 0, n = next() * next(); i < n; ++i)
                out_ += pick(kTags) + std::string(" .c") + std::to_string(i) + " { " +
                        pick(kStyles) + " }\n";
            out_ += "</style>";
            break;
        }
        case 5:
            out_ += std::string("<link rel=\"stylesheet\" href=\"") + pick(kFiles) + "\">";
            break;
        case 6:
            out_ += std::string("<style>@import url(") + pick(kFiles) + ");</style>";
            break;
        case 7:
            out_ += std::string("<img src=\"") + pick(kFiles) +
                    "\" width=" + std::to_string(next()) + '>';
            break;
        case 8: { // a table of rows and columns
            const unsigned rows = next() % 16 + 1, cols = next() % 16 + 1;
            out_ += "<table border=1>";
            for (unsigned r = 0; r < rows; ++r) {
                out_ += "<tr>";
                for (unsigned c = 0; c < cols; ++c)
                    out_ += "<td>" + std::to_string(r * cols + c);
            }
            out_ += "</table>";
            break;
        }
        case 9:
            out_ += "&amp;&#x263A;&nbsp;&notit;\xc3\xa9";
            break;
        case 10:
            out_ += "<?php echo '<b>'; ?>";
            break;
        default:
            out_ += "<!-- x --><b><p>x</b>y</p><td>z";
            break;
        }
        marks_.push_back(start);
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    std::string out_;
    std::vector<std::string> open_;
    std::vector<size_t> marks_; // where each step's markup began
};

} // namespace

// Pages of deep and wide structures (nesting, long attribute lists, big tables, long text runs,
// many and self-importing style sheets, FIFOs and devices as style sheets and pictures) are
// built within the view's limits or refused with a reason, never crash, hang or run out of
// memory; a built page lays out again, draws and answers hit tests.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv); // fonts need it
    const std::string markup = Writer(data, size).page();
    HtmlBuildGuard guard(nullptr, std::chrono::seconds(10));
    auto page = buildHtmlPage(QByteArray::fromStdString(markup), folder(), 400, 300, &guard);
    if (!page || (page->document == nullptr) == page->refusal.isEmpty())
        std::abort();
    if (!page->document)
        return 0;
    page->layout(20 + int(size * 37 % 800), 300);
    for (int y = -10; y < page->height() + 20 && y < 20000; y += 97) {
        const int at = page->map.hitTest(QPoint((y * 13) % 450, y));
        if (at < 0 || at > page->map.length())
            std::abort();
    }
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    page->draw(painter, QRect(0, 0, 400, 300));
    return 0;
}
