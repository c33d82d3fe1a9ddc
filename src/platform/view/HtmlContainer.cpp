/*
 * Serves the layout engine's callbacks for one page through Qt. It builds fonts from CSS family
 * lists, measures and draws text, borders and images with the QPainter passed as hdc, and reads
 * local pictures and style sheets under byte, count and rule budgets. Fonts, decoded images and
 * the counters stay in the container for the life of the page, so the handles and references it
 * gives out stay usable. Callbacks that can run long during a build call checkBuild(), so the
 * guard can stop the build by throwing. Free helpers resolve references to local paths, bound
 * boxes to QRect range, and split text into words and single spaces.
 */
#include "platform/view/HtmlContainer.h"

#include "platform/core/TextFile.h"
#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlElements.h"
#include "platform/view/HtmlPageLimits.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace {

// Pictures of a page, read in all (the files) and held decoded.
constexpr std::size_t kImageFileBytes = std::size_t(64) << 20;
// Caps for all pictures of one page: 64 MiB of file bytes read and 256 MiB of decoded image
// memory, both counted by image() across the page.
constexpr std::size_t kImageMemoryBytes = std::size_t(256) << 20;

QColor toQColor(const litehtml::web_color& c) {
    return QColor(c.red, c.green, c.blue, c.alpha);
}

QRect toRect(const litehtml::position& p) {
    return htmlRect(p);
}

QPainter* painterOf(litehtml::uint_ptr hdc) {
    return reinterpret_cast<QPainter*>(hdc);
}

// The families to ask for, in order. As in a browser, a named family this desktop lacks gives way
// to the next one, and at the end to the default serif face: Qt would otherwise substitute
// whatever fontconfig likes for the first one (a sans face for Georgia). The fonts authors name
// most come with the free faces made to the same measures.
QStringList fontFamilies(const char* faceName) {
    // Function-local statics, built once and shared by every call; each alias group expands to
    // three families, the named face first.
    static const QStringList serif{QStringLiteral("Times New Roman"),
                                   QStringLiteral("Liberation Serif"),
                                   QStringLiteral("DejaVu Serif")};
    static const QStringList sans{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("DejaVu Sans")};
    static const QStringList mono{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                  QStringLiteral("DejaVu Sans Mono")};
    QStringList out;
    // Split on commas, so 'Georgia, "Times New Roman", serif' gives three names; empty pieces,
    // such as after a trailing comma, are dropped.
    for (QString name : QString::fromUtf8(faceName).split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        // A quoted name loses its quotes: '"Times New Roman"' becomes Times New Roman, which then
        // matches the serif group below.
        if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\''))
            name = name.mid(1, name.size() - 2).trimmed();
        const QString lower = name.toLower();
        if (lower == u"serif" || lower == u"times new roman" || lower == u"times")
            out << serif;
        else if (lower == u"sans-serif" || lower == u"arial" || lower == u"helvetica")
            out << sans;
        else if (lower == u"monospace" || lower == u"courier new" || lower == u"courier")
            out << mono;
        else if (!name.isEmpty() && name.size() <= 64)
            out << name;
        // Gathering stops at eight entries, but an alias group adds three at once, so the list may
        // reach ten before the cut.
        if (out.size() >= 8)
            break;
    }
    // The serif group ends every list, so even an empty or all-unknown face name yields families,
    // and styleHint's front() always has an entry.
    out << serif;
    // The first occurrence is kept, so a page that names serif first keeps Times New Roman at the
    // front rather than at the end.
    out.removeDuplicates();
    return out;
}

// Tests only the first family, by substring. 'DejaVu Sans Mono' contains both 'sans' and 'mono'
// and is Monospace because that test comes first; Georgia falls through to Serif.
QFont::StyleHint styleHint(const QStringList& families) {
    const QString first = families.front().toLower();
    if (first.contains(u"courier") || first.contains(u"mono"))
        return QFont::Monospace;
    if (first.contains(u"arial") || first.contains(u"sans") || first.contains(u"helvetica") ||
        first.contains(u"verdana"))
        return QFont::SansSerif;
    return QFont::Serif;
}

// Draws one side as a line from a to z along the middle of that side. lightSide is true for top
// and left and false for bottom and right; it picks the shading of the 3-D styles and the sign of
// the double line's offset.
void drawBorderSide(QPainter* p, const litehtml::border& b, QPointF a, QPointF z, bool lightSide) {
    if (b.width <= 0 || b.style == litehtml::border_style_none ||
        b.style == litehtml::border_style_hidden)
        return;
    QColor color = toQColor(b.color);
    if (b.style == litehtml::border_style_inset || b.style == litehtml::border_style_outset ||
        b.style == litehtml::border_style_groove || b.style == litehtml::border_style_ridge) {
        // Outset and ridge light the top and left sides, while inset and groove light the bottom
        // and right. For inset on the top side, false == true gives false, so that side is drawn
        // dark.
        const bool light = (b.style == litehtml::border_style_outset ||
                            b.style == litehtml::border_style_ridge) == lightSide;
        color = light ? color.lighter(160) : color.darker(160);
        // lighter() leaves pure black black, so a lit black side would match the dark one; it is
        // drawn grey instead.
        if (color == Qt::black && light)
            color = QColor(0xC0, 0xC0, 0xC0);
    }
    if (b.style == litehtml::border_style_double && b.width >= 3) {
        // Two lines of a third of the width each, the outer one on the edge.
        const qreal third = b.width / 3.0;
        // Unit normal of a→z times a third of the width; max(1, length) avoids dividing by zero on
        // an empty side. For width 9 the centre line is at 4.5 and the two lines sit 3 to either
        // side, at 1.5 and 7.5, so at width 3 each they cover the outer and inner thirds.
        const QPointF inward = QPointF(z.y() - a.y(), a.x() - z.x()) /
                               std::max<qreal>(1, QLineF(a, z).length()) * third *
                               (lightSide ? 1 : -1);
        p->setPen(QPen(color, third, Qt::SolidLine, Qt::FlatCap));
        p->drawLine(a - inward, z - inward);
        p->drawLine(a + inward, z + inward);
        return;
    }
    QPen pen(color, b.width, Qt::SolidLine, Qt::FlatCap);
    if (b.style == litehtml::border_style_dotted)
        pen.setStyle(Qt::DotLine);
    else if (b.style == litehtml::border_style_dashed)
        pen.setStyle(Qt::DashLine);
    p->setPen(pen);
    p->drawLine(a, z);
}

} // namespace

int HtmlFont::width(const char* utf8) {
    // fromRawData wraps the caller's bytes without copying, so a cache hit allocates nothing.
    const QByteArray key = QByteArray::fromRawData(utf8, int(std::strlen(utf8)));
    auto it = widths.constFind(key);
    if (it != widths.constEnd())
        return *it;
    const int w = metrics.horizontalAdvance(QString::fromUtf8(key));
    // The stored key is a deep copy, because the engine's string does not outlive this call.
    widths.insert(QByteArray(key.constData(), key.size()), w);
    return w;
}

// Position is clamped to ±2^28 and size to 0..2^28, so x plus width stays within int, and a
// negative size from the engine becomes an empty rect.
QRect htmlRect(long long x, long long y, long long width, long long height) {
    constexpr long long limit = 1LL << 28;
    return QRect(int(std::clamp(x, -limit, limit)), int(std::clamp(y, -limit, limit)),
                 int(std::clamp(width, 0LL, limit)), int(std::clamp(height, 0LL, limit)));
}

bool isHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Each run of non-space characters is one word and each space character is reported alone, so "a
// b" gives word a, space, space, word b. The strings passed are valid only during the callback.
void splitHtmlText(const char* text, const std::function<void(const char*)>& onWord,
                   const std::function<void(const char*)>& onSpace) {
    std::string piece;
    for (const char* s = text; *s; ++s) {
        if (isHtmlSpace(*s)) {
            if (!piece.empty()) {
                onWord(piece.c_str());
                piece.clear();
            }
            const char space[2] = {*s, 0};
            onSpace(space);
        } else {
            piece += *s;
        }
    }
    if (!piece.empty())
        onWord(piece.c_str());
}

// Only the URL's path part is used, so a query or fragment ('a.css?v=2') is dropped. Empty
// references, any scheme but file, and empty paths give an empty string.
QString htmlLocalPath(const QString& reference, const QString& base) {
    const QString ref = reference.trimmed();
    if (ref.isEmpty())
        return {};
    QUrl url(ref);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file")
        return url.toLocalFile();
    // A one-letter scheme is a drive letter of a Windows path, which is not ours to load either.
    if (!scheme.isEmpty())
        return {};
    // Percent escapes are decoded: 'my%20page.html' names the file 'my page.html'.
    QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
    if (path.isEmpty())
        return {};
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    // A relative path is joined to base and '..' steps are folded: 'img/../a.png' against '/site/'
    // gives '/site/a.png'.
    return QDir::cleanPath(QDir(base).filePath(path));
}

HtmlContainer::HtmlContainer(QString base) : base_(std::move(base)) {}
HtmlContainer::~HtmlContainer() = default;

// Outside a build, guard is null and this does nothing.
void HtmlContainer::checkBuild() const {
    if (guard)
        guard->check();
}

// Turns a budget of element-rule matches into rules: with 1,000 elements, each rule costs 1,000
// matches, and the page's own rules are spent first. Zero elements count as one.
void HtmlContainer::limitStyleRules(std::size_t elements, std::size_t pageRules) {
    styleRulesLeft_ = HtmlPageLimits::kStyleMatches / double(std::max<std::size_t>(1, elements)) -
                      double(pageRules);
}

void HtmlContainer::setViewport(int width, int height) {
    width_ = width;
    height_ = height;
}

HtmlFont* HtmlContainer::font(litehtml::uint_ptr handle) const {
    return reinterpret_cast<HtmlFont*>(handle);
}

// Every call makes a new HtmlFont that the container keeps; the handle returned is its address,
// turned back by font().
litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size,
                                              int weight, litehtml::font_style italic,
                                              unsigned int decoration, litehtml::font_metrics* fm) {
    checkBuild();
    QFont f;
    const QStringList families = fontFamilies(faceName);
    f.setFamilies(families);
    f.setStyleHint(styleHint(families));
    // Font machinery below Qt does not survive every size a page may ask for.
    size = std::clamp(size, 1, 1000);
    // Browsers set text whose only family is the generic "monospace" at 13 pixels where other
    // text takes 16, and scale its relative sizes alike.
    if (QByteArray(faceName).trimmed().toLower() == "monospace")
        size = std::max(1, (size * 13 + 8) / 16);
    f.setPixelSize(size);
    f.setWeight(QFont::Weight(qBound(1, weight, 1000)));
    f.setItalic(italic == litehtml::fontStyleItalic);
    f.setUnderline(decoration & litehtml::font_decoration_underline);
    f.setStrikeOut(decoration & litehtml::font_decoration_linethrough);
    f.setOverline(decoration & litehtml::font_decoration_overline);
    // Owned by fonts_ for the page's life, since delete_font frees nothing; the handle survives
    // the vector growing because only the unique_ptr moves.
    fonts_.push_back(std::make_unique<HtmlFont>(f));
    HtmlFont* hf = fonts_.back().get();
    if (fm) {
        fm->ascent = hf->metrics.ascent();
        fm->descent = hf->metrics.descent();
        fm->height = hf->metrics.lineSpacing(); // with the leading, as browsers space lines
        fm->x_height = hf->metrics.xHeight();
        fm->draw_spaces = f.underline() || f.strikeOut() || f.overline();
    }
    return reinterpret_cast<litehtml::uint_ptr>(hf);
}

void HtmlContainer::delete_font(litehtml::uint_ptr) {
    // Fonts live as long as the page: the map's glyph rectangles measure with them.
}

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    // Checked on every measure so a long layout can be stopped; the per-font width cache keeps
    // repeated words cheap.
    checkBuild();
    return font(hFont)->width(text);
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text,
                              litehtml::uint_ptr hFont, litehtml::web_color color,
                              const litehtml::position& pos) {
    QPainter* p = painterOf(hdc);
    HtmlFont* f = font(hFont);
    p->setFont(f->font);
    p->setPen(toQColor(color));
    // The engine gives the top of the text box and Qt draws from the baseline, so the ascent is
    // added.
    p->drawText(QPointF(pos.x, pos.y + f->metrics.ascent()), QString::fromUtf8(text));
}

int HtmlContainer::pt_to_px(int pt) const {
    // 96 pixels per inch over 72 points per inch: 12 pt gives 16 px, and 10 pt gives 13 because
    // integer division truncates.
    return pt * 96 / 72;
}

int HtmlContainer::get_default_font_size() const {
    return 16;
}

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const {
    return "Times New Roman";
}

// A marker image that loads is drawn at its own size at the box's corner. Otherwise circle, disc
// and square are drawn in the marker colour; other types draw nothing here.
void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    QPainter* p = painterOf(hdc);
    const QRect r = toRect(marker.pos);
    const QColor c = toQColor(marker.color);
    if (!marker.image.empty()) {
        const QImage& img = image(marker.image.c_str(), marker.baseurl);
        if (!img.isNull()) {
            p->drawImage(r.topLeft(), img);
            return;
        }
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    switch (marker.marker_type) {
    case litehtml::list_style_type_circle:
        p->setPen(QPen(c, 1));
        p->setBrush(Qt::NoBrush);
        // Inset by half a pixel so the one-pixel pen stays inside the marker box.
        p->drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case litehtml::list_style_type_disc:
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawEllipse(r);
        break;
    case litehtml::list_style_type_square:
        p->fillRect(r, c);
        break;
    default:
        break;
    }
    p->restore();
}

QString HtmlContainer::resolve(const char* src, const char* baseurl) const {
    QString base = baseurl && *baseurl ? QString::fromUtf8(baseurl) : base_;
    // A base that names a page (a linked style sheet's own address) resolves beside it.
    if (!base.isEmpty() && !base.endsWith(u'/') && QFileInfo(base).isFile())
        base = QFileInfo(base).absolutePath();
    return htmlLocalPath(QString::fromUtf8(src), base);
}

const QImage& HtmlContainer::image(const char* src, const char* baseurl) {
    // A page names the same pictures many times: resolve each reference once.
    QByteArray key(src ? src : "");
    // A NUL separates src from baseurl, so 'ab' with 'c' and 'a' with 'bc' make different keys.
    key += '\0';
    key += baseurl ? baseurl : "";
    auto known = imagesByReference_.find(key);
    if (known != imagesByReference_.end())
        return *known;
    const QString path = resolve(src ? src : "", baseurl);
    // Different references that resolve to one path share a single read and decode.
    auto it = images_.find(path);
    if (it == images_.end()) {
        QImage img;
        QByteArray bytes;
        // Nothing more is read once 64 MiB of files have been taken, and the read is given only
        // what is left of that budget; a failed read leaves img null.
        if (!path.isEmpty() && imageFileBytes_ < kImageFileBytes &&
            readFileBytes(path, bytes, nullptr, qint64(kImageFileBytes - imageFileBytes_))) {
            imageFileBytes_ += std::size_t(bytes.size());
            img.loadFromData(bytes);
            // Held decoded for as long as the page: beyond this, pictures show as missing.
            if (std::size_t(img.sizeInBytes()) > kImageMemoryBytes - imageMemoryBytes_)
                img = QImage();
            else
                imageMemoryBytes_ += std::size_t(img.sizeInBytes());
        }
        // Null images are cached too, so a missing or refused picture is not read again.
        it = images_.insert(path, img);
    }
    // Returns a reference into imagesByReference_, which a later insert may move, so the callers
    // here use it at once.
    return *imagesByReference_.insert(key, *it);
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                               bool) {
    image(src, baseurl);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                   litehtml::size& sz) {
    const QImage& img = image(src, baseurl);
    sz.width = img.width();
    sz.height = img.height();
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    QPainter* p = painterOf(hdc);
    const QRect clip = toRect(bg.clip_box);
    if (bg.color.alpha > 0)
        p->fillRect(clip, toQColor(bg.color));
    if (bg.image.empty())
        return;
    const QImage& img = image(bg.image.c_str(), bg.baseurl.c_str());
    if (img.isNull())
        return;
    // QImage copies share their data, so the unscaled case copies no pixels.
    QImage scaled = img;
    if (bg.image_size.width > 0 && bg.image_size.height > 0 &&
        (bg.image_size.width != img.width() || bg.image_size.height != img.height()))
        scaled = img.scaled(bg.image_size.width, bg.image_size.height);
    p->save();
    p->setClipRect(clip, Qt::IntersectClip);
    const QPoint origin(bg.position_x, bg.position_y);
    switch (bg.repeat) {
    case litehtml::background_repeat_no_repeat:
        p->drawImage(origin, scaled);
        break;
    case litehtml::background_repeat_repeat_x:
        // Tiles a band one picture high along x. The offset lines the tiles up with the origin:
        // with clip.left 100 and origin.x 130, a tile begins at x 130.
        p->drawTiledPixmap(QRect(clip.left(), origin.y(), clip.width(), scaled.height()),
                           QPixmap::fromImage(scaled), QPoint(clip.left() - origin.x(), 0));
        break;
    case litehtml::background_repeat_repeat_y:
        p->drawTiledPixmap(QRect(origin.x(), clip.top(), scaled.width(), clip.height()),
                           QPixmap::fromImage(scaled), QPoint(0, clip.top() - origin.y()));
        break;
    default:
        // Repeat on both axes tiles the whole clip, aligned to the origin the same way.
        p->drawTiledPixmap(clip, QPixmap::fromImage(scaled),
                           QPoint(clip.left() - origin.x(), clip.top() - origin.y()));
        break;
    }
    p->restore();
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    QPainter* p = painterOf(hdc);
    p->save();
    const QRectF r = toRect(draw_pos);
    const auto half = [](const litehtml::border& b) { return b.width / 2.0; };
    // Each line runs half its width inside the box edge, so the wide pen stays within draw_pos.
    // Top and left pass lightSide true.
    drawBorderSide(p, borders.top, {r.left(), r.top() + half(borders.top)},
                   {r.right(), r.top() + half(borders.top)}, true);
    drawBorderSide(p, borders.left, {r.left() + half(borders.left), r.top()},
                   {r.left() + half(borders.left), r.bottom()}, true);
    drawBorderSide(p, borders.bottom, {r.left(), r.bottom() - half(borders.bottom)},
                   {r.right(), r.bottom() - half(borders.bottom)}, false);
    drawBorderSide(p, borders.right, {r.right() - half(borders.right), r.top()},
                   {r.right() - half(borders.right), r.bottom()}, false);
    p->restore();
}

void HtmlContainer::set_caption(const litehtml::tchar_t* caption) {
    // Runs of white space collapse to single spaces, and the ends are trimmed.
    title_ = QString::fromUtf8(caption).simplified();
}

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    const QString path = htmlLocalPath(QString::fromUtf8(base_url), base_);
    if (path.isEmpty())
        return;
    // A directory gets a trailing slash, and anything else becomes its directory, so
    // '/site/doc/page.html' gives '/site/doc/'. Non-local bases were ignored above.
    base_ = QFileInfo(path).isDir() ? path + u'/' : QFileInfo(path).absolutePath() + u'/';
}

void HtmlContainer::link(const std::shared_ptr<litehtml::document>&,
                         const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (onAnchor)
        onAnchor(QString::fromUtf8(url));
}

void HtmlContainer::set_cursor(const litehtml::tchar_t* c) {
    cursor = QString::fromUtf8(c);
}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    QString s = QString::fromUtf8(text.c_str());
    switch (tt) {
    case litehtml::text_transform_uppercase:
        s = s.toUpper();
        break;
    case litehtml::text_transform_lowercase:
        s = s.toLower();
        break;
    case litehtml::text_transform_capitalize:
        // Only the first character of the whole string is raised: 'hello world' gives 'Hello
        // world'.
        if (!s.isEmpty())
            s[0] = s[0].toUpper();
        break;
    default:
        // Other transforms leave the text as it is, without a round trip through QString.
        return;
    }
    text = s.toStdString();
}

void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& baseurl) {
    checkBuild();
    const QString path = resolve(url.c_str(), baseurl.c_str());
    // A sheet that imports itself would be read for ever: a page has so many sheets in all.
    if (path.isEmpty() || styleSheets_ >= HtmlPageLimits::kStyleSheets ||
        styleBytes_ >= HtmlPageLimits::kStyleSheetBytes)
        return;
    // Counted before the read, so a sheet that cannot be read still uses up one of the allowed
    // sheets.
    ++styleSheets_;
    QByteArray bytes;
    if (!readFileBytes(path, bytes, nullptr,
                       qint64(HtmlPageLimits::kStyleSheetBytes - styleBytes_)))
        return;
    styleBytes_ += std::size_t(bytes.size());
    // Each '{' is taken as one rule; this also counts the braces of nested blocks.
    const auto rules = double(std::count(bytes.cbegin(), bytes.cend(), '{'));
    // A sheet over the remaining rule budget is skipped whole, though its bytes stay counted.
    if (rules > styleRulesLeft_)
        return;
    styleRulesLeft_ -= rules;
    text = bytes.toStdString();
    // The sheet's own path becomes its base, so references inside it resolve beside it through
    // resolve().
    baseurl = path.toStdString();
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&,
                             bool valid_x, bool valid_y) {
    // The engine pairs every set_clip with a del_clip while it draws with `painter`.
    if (!painter)
        return;
    painter->save();
    QRect r = toRect(pos);
    // An axis that is not valid is opened to ±2^24, so only the other axis clips.
    if (!valid_x)
        r.setLeft(-(1 << 24)), r.setRight(1 << 24);
    if (!valid_y)
        r.setTop(-(1 << 24)), r.setBottom(1 << 24);
    painter->setClipRect(r, Qt::IntersectClip);
    // clipDepth_ counts the saves, so del_clip never restores more than set_clip saved.
    ++clipDepth_;
}

void HtmlContainer::del_clip() {
    if (!painter || clipDepth_ == 0)
        return;
    painter->restore();
    --clipDepth_;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
    client.x = 0;
    client.y = 0;
    client.width = width_;
    client.height = height_;
}

std::shared_ptr<litehtml::element>
HtmlContainer::create_element(const litehtml::tchar_t* tag_name,
                              const litehtml::string_map& attributes,
                              const std::shared_ptr<litehtml::document>& doc) {
    return createHtmlElement(tag_name, attributes, doc, *this);
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    checkBuild(); // called as the engine starts styling, and again as it lays out
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = height_;
    media.device_width = width_;
    media.device_height = height_;
    // Reports 8 bits per colour component, a 256-entry palette and 96 dpi, the same density
    // pt_to_px assumes.
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture = "";
}

// Uses the same splitter as the source mapping, so the engine's words and the mapped words line up
// one for one.
void HtmlContainer::split_text(const char* text,
                               const std::function<void(const litehtml::tchar_t*)>& on_word,
                               const std::function<void(const litehtml::tchar_t*)>& on_space) {
    splitHtmlText(text, on_word, on_space);
}
