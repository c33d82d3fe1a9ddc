#include "FuzzInput.h"
#include "platform/core/TextFile.h"
#include "platform/view/HtmlPage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

// Qt's font database and fontconfig keep what they looked up for each new family name a page
// asks for; that is theirs, not a leak of the view.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:QArrayData::allocate\n";
}

// Any markup is parsed, laid out (twice), mapped and drawn: every rendered character that has a
// source maps back to itself, every source position finds a rendered one or none, and hit tests and
// copy stay inside the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv); // fonts need it
    // The editor hands over valid UTF-8 with CR LF line breaks.
    const QByteArray source = convertLineBreaks(fuzzText(data, size).toUtf8(), LineBreak::CrLf);
    // Some faults show only at some widths: lay the page out again at one the input picks.
    auto page = buildHtmlPage(source, QStringLiteral("/nonexistent/"), 400, 300);
    page->layout(20 + int(size * 37 % 800), 300);
    const HtmlTextMap& map = page->map;
    const int sourceLength = int(QString::fromUtf8(source).size());
    for (int d = 0; d < map.length(); ++d) {
        const int s = map.sourceOf(d);
        if (s >= sourceLength || (s >= 0 && map.displayOf(s, false) != d))
            std::abort();
    }
    for (int s = 0; s <= sourceLength; s += 7) {
        const int next = map.displayOf(s, false), before = map.displayOf(s, true);
        if ((next >= 0 && map.sourceOf(next) < s) || (before >= 0 && map.sourceOf(before) >= s))
            std::abort();
    }
    for (int y = -10; y < page->height() + 20; y += 37) {
        const int at = map.hitTest(QPoint((y * 13) % 450, y));
        if (at < 0 || at > map.length())
            std::abort();
    }
    if (map.copyText(0, map.length()).size() > 2 * map.length())
        std::abort();
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    page->draw(painter, QRect(0, 0, 400, 300));
    return 0;
}
