#include "platform/HtmlPage.h"

#include "platform/HtmlDefaultStyle.h"

namespace {

// The default style sheet is parsed once and shared, read only, by every page.
litehtml::context& sharedContext() {
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(htmlDefaultStyleSheet());
        return c;
    }();
    return *context;
}

} // namespace

void maskServerBlocks(QByteArray& source) {
    // Inside "<?" ... "?>" every ">" but the last becomes "_", so the parser reads the whole block
    // as one comment; lengths stay, so offsets still point into the editor's text.
    char* s = source.data();
    const qsizetype n = source.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (s[i] != '<' || s[i + 1] != '?')
            continue;
        qsizetype j = i + 2;
        for (; j < n; ++j) {
            if (s[j] == '>' && s[j - 1] == '?' && j > i + 2)
                break;
            if (s[j] == '>')
                s[j] = '_';
        }
        i = j;
    }
}

void HtmlPage::layout(int width, int height) {
    container->setViewport(width, height);
    if (!document || width == layoutWidth)
        return;
    layoutWidth = width;
    document->render(width);
    map.updateGeometry();
}

int HtmlPage::width() const {
    return document ? document->width() : 0;
}

int HtmlPage::height() const {
    return document ? document->height() : 0;
}

std::unique_ptr<HtmlPage> buildHtmlPage(QByteArray source, const QString& base, int width,
                                        int height) {
    auto page = std::make_unique<HtmlPage>();
    page->source = std::move(source);
    maskServerBlocks(page->source);
    page->container = std::make_unique<HtmlContainer>(base);
    page->container->setViewport(width, height);
    page->document = litehtml::document::createFromUTF8(page->source.constData(),
                                                        page->container.get(), &sharedContext());
    page->layoutWidth = width;
    page->document->render(width);
    page->map.build(page->source, *page->document);
    return page;
}
