#pragma once

#include <litehtml.h>

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class HtmlBuildGuard;
class QPainter;

// A font handed to the layout engine: the font, its metrics and a cache of word widths (a page
// measures the same words over and over).
struct HtmlFont {
    QFont font;
    QFontMetrics metrics;
    QHash<QByteArray, int> widths;
    explicit HtmlFont(const QFont& f) : font(f), metrics(f) {}
    int width(const char* utf8);
};

// Splits a text into words and single white-space characters, as the layout engine's text
// elements are made; the source mapping splits the same way so that both sides line up.
void splitHtmlText(const char* text, const std::function<void(const char*)>& onWord,
                   const std::function<void(const char*)>& onSpace);
bool isHtmlSpace(char c);

// A box of the engine as a QRect. Absurd sizes in a page make the engine's numbers run far beyond
// what QRect arithmetic holds, so they are bounded.
QRect htmlRect(long long x, long long y, long long width, long long height);
inline QRect htmlRect(const litehtml::position& p) {
    return htmlRect(p.x, p.y, p.width, p.height);
}

// Resolves a reference of a page against its base; only local files come back (web addresses
// and other schemes give an empty string), so the view never fetches anything remote.
QString htmlLocalPath(const QString& reference, const QString& base);

// The layout engine's window on Qt: fonts, measuring and drawing through a QPainter (the hdc
// handed to draw), local images and style sheets. Building may run off the GUI thread; drawing
// runs on it.
class HtmlContainer final : public litehtml::document_container {
public:
    explicit HtmlContainer(QString base);
    ~HtmlContainer();

    void setViewport(int width, int height);
    QString title() const { return title_; }
    QString base() const { return base_; }
    HtmlFont* font(litehtml::uint_ptr handle) const;
    std::function<void(const QString& url)> onAnchor;
    QString cursor;
    // The page's link colour (BODY's link attribute), handed from the body to its links.
    std::string linkColor;
    // The painter the page is being drawn with (clipping needs it between draw calls).
    QPainter* painter = nullptr;
    // While the page is being built: checked from the engine's callbacks (null afterwards).
    HtmlBuildGuard* guard = nullptr;
    // Style sheets the page links or imports are read while their rules, matched against this
    // many elements, stay within what styling may cost; the rest are skipped.
    void limitStyleRules(std::size_t elements, std::size_t pageRules);
    // Throws HtmlBuildStopped when the build in progress must stop (see HtmlBuildGuard).
    void checkBuild() const;

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc,
              const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
                   const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;

    // The picture at a reference (null when it is missing or not local).
    const QImage& image(const char* src, const char* baseurl);

private:
    QString resolve(const char* src, const char* baseurl) const;

    QString base_;
    QString title_;
    int width_ = 800, height_ = 600;
    std::vector<std::unique_ptr<HtmlFont>> fonts_;
    QHash<QString, QImage> images_;               // by path
    QHash<QByteArray, QImage> imagesByReference_; // by reference and base as the page gives them
    int clipDepth_ = 0;
    int styleSheets_ = 0;              // linked or imported so far
    std::size_t styleBytes_ = 0;       // of those
    double styleRulesLeft_ = 1e18;     // rules the engine may still be given
    std::size_t imageFileBytes_ = 0;   // of the pictures read so far
    std::size_t imageMemoryBytes_ = 0; // they hold decoded
};
