/*
 * Replaces the engine's elements for a set of tags with subclasses that turn presentational
 * attributes (bgcolor, border, cellpadding, FONT size, cols and rows) into style properties. Other
 * subclasses correct break and picture sizes after the engine lays them out, and paint missing
 * pictures and form controls with Qt. createHtmlElement picks the class by tag. The engine then
 * calls parse_attributes while parsing, render during layout and draw while painting. The classes
 * share the HtmlContainer: BODY leaves its link colour there for anchors, tables and cells consult
 * its build guard on every render, and pictures and controls get fonts and images from it.
 */
#include "platform/view/HtmlElements.h"

#include "platform/view/HtmlContainer.h"

#include <el_anchor.h>
#include <el_body.h>
#include <el_break.h>
#include <el_font.h>
#include <el_image.h>
#include <el_table.h>
#include <el_td.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Compares case-insensitively; a null on either side never matches.
bool same(const char* a, const char* b) {
    return a && b && litehtml::t_strcasecmp(a, b) == 0;
}

// An absent attribute and an empty one both come back as an empty string.
std::string attr(const litehtml::element& el, const char* name) {
    const char* v = el.get_attr(name);
    return v ? std::string(v) : std::string();
}

// A length attribute ("5", "5px", "50%") as CSS; empty when it is none.
std::string cssLength(std::string value) {
    // Only trailing spaces are dropped; a leading space fails the digit test below. Examples: "5 "
    // becomes "5px", "50%" stays as it is, and "auto" or "" give an empty result.
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    if (value.empty() || !(value[0] >= '0' && value[0] <= '9'))
        return {};
    // Plain digits get a pixel unit; any other suffix after a leading digit is passed through as
    // written.
    if (value.find_first_not_of("0123456789") == std::string::npos)
        value += "px";
    return value;
}

// Returns the nearest TABLE above the element, so a cell in a nested table reads the inner table's
// attributes; null when there is none.
litehtml::element::ptr ancestorTable(const litehtml::element& el) {
    for (litehtml::element::ptr p = el.parent(); p; p = p->parent())
        if (same(p->get_tagName(), "table"))
            return p;
    return nullptr;
}

// The presentational attributes of BODY: colours and the background picture. Its link colour
// reaches the links through the container (they are parsed after it).
class HtmlBody final : public litehtml::el_body {
public:
    HtmlBody(const std::shared_ptr<litehtml::document>& doc, HtmlContainer& container)
        : el_body(doc), container_(container) {}
    void parse_attributes() override {
        // Stored as an empty string when the attribute is absent, which HtmlAnchor reads as no
        // colour.
        container_.linkColor = attr(*this, "link");
        // Each presentational attribute becomes the matching CSS property on the element's own
        // style, added before the base class parses its attributes.
        if (const char* v = get_attr("bgcolor"))
            m_style.add_property("background-color", v, nullptr, false, this);
        if (const char* v = get_attr("text"))
            m_style.add_property("color", v, nullptr, false, this);
        if (const char* v = get_attr("background"))
            m_style.add_property("background-image", ("url(" + std::string(v) + ")").c_str(),
                                 nullptr, false, this);
        el_body::parse_attributes();
    }

private:
    HtmlContainer& container_;
};

class HtmlAnchor final : public litehtml::el_anchor {
public:
    HtmlAnchor(const std::shared_ptr<litehtml::document>& doc, HtmlContainer& container)
        : el_anchor(doc), container_(container) {}
    void parse_attributes() override {
        // Only links with href take BODY's colour, like the a[href] rule in the default sheet.
        // When the container's colour is empty, the link keeps that rule's colour.
        if (get_attr("href") && !container_.linkColor.empty())
            m_style.add_property("color", container_.linkColor.c_str(), nullptr, false, this);
        el_anchor::parse_attributes();
    }

private:
    HtmlContainer& container_;
};

// BR is a block to the engine, which ends a line but never makes one: a break that starts a line
// (after another break, a block or nothing) is given a line's height, as browsers show it.
class HtmlBreak final : public litehtml::el_break {
public:
    using el_break::el_break;
    // The base lays the break out as the block the default sheet makes it, with no height of its
    // own. Only a break that starts a line is then given the element's line height; the returned
    // width is the base's, unchanged.
    int render(int x, int y, int max_width, bool second_pass = false) override {
        const int width = el_break::render(x, y, max_width, second_pass);
        if (startsLine())
            m_pos.height = line_height();
        return width;
    }

private:
    // Finds this break among its parent's children, then walks back over earlier siblings. It
    // skips whitespace, comments, hidden elements, floats and absolute or fixed boxes, since none
    // of them leaves a line behind. The first sibling left decides: another break or any
    // non-inline display means a new line. Example: in "text<br><br>" the first break follows
    // inline text and keeps no height; the second follows a break and gets one.
    bool startsLine() const {
        const litehtml::element::ptr parent = this->parent();
        if (!parent)
            return false;
        int i = 0;
        const int n = int(parent->get_children_count());
        while (i < n && parent->get_child(i).get() != this)
            ++i;
        while (--i >= 0) {
            const litehtml::element& before = *parent->get_child(i);
            if (before.is_white_space() || before.is_comment() ||
                before.get_display() == litehtml::display_none ||
                before.get_float() != litehtml::float_none ||
                before.get_element_position() == litehtml::element_position_absolute ||
                before.get_element_position() == litehtml::element_position_fixed)
                continue;
            const litehtml::style_display display = before.get_display();
            return before.is_break() || !(display == litehtml::display_inline ||
                                          display == litehtml::display_inline_text ||
                                          display == litehtml::display_inline_block ||
                                          display == litehtml::display_inline_table);
        }
        // Nothing that counts comes before the break, so it is the first thing in its parent and
        // starts a line.
        return true;
    }
};

// FONT's size may be relative to the base size 3 ("+1", "-2"); the engine reads those as
// absolute sizes.
class HtmlFontTag final : public litehtml::el_font {
public:
    using el_font::el_font;
    // Relative sizes are added to 3 and clamped to 1 to 7, then written back as an absolute size
    // before the base reads the attribute. Examples: "+1" becomes 4, "-2" becomes 1, and "+9" (12)
    // becomes 7. Sizes without a sign pass through unchanged.
    void parse_attributes() override {
        const char* size = get_attr("size");
        if (size && (*size == '+' || *size == '-'))
            set_attr("size", std::to_string(std::clamp(3 + std::atoi(size), 1, 7)).c_str());
        el_font::parse_attributes();
    }
};

// TABLE's border draws the table's frame (and the cells' frames, see HtmlCell). Nested tables
// take the engine time growing threefold with each level to lay out, without a word measured
// again: tables and cells look at the build's guard as they are laid out.
class HtmlTable final : public litehtml::el_table {
public:
    HtmlTable(const std::shared_ptr<litehtml::document>& doc, HtmlContainer& container)
        : el_table(doc), container_(container) {}
    // Every render pass, second passes included, consults the guard before the engine lays the
    // table out.
    int render(int x, int y, int max_width, bool second_pass = false) override {
        container_.checkBuild();
        return el_table::render(x, y, max_width, second_pass);
    }
    void parse_attributes() override {
        // A bare border attribute means 1 pixel. "0", or text that does not start with a number,
        // gives 0 and adds no frame. Example: border="3" becomes a 3px outset grey frame.
        if (const char* v = get_attr("border")) {
            const int width = *v ? std::atoi(v) : 1;
            if (width > 0) {
                const std::string w = std::to_string(width) + "px";
                m_style.add_property("border-width", w.c_str(), nullptr, false, this);
                m_style.add_property("border-style", "outset", nullptr, false, this);
                m_style.add_property("border-color", "#C0C0C0", nullptr, false, this);
            }
        }
        if (const char* v = get_attr("background"))
            m_style.add_property("background-image", ("url(" + std::string(v) + ")").c_str(),
                                 nullptr, false, this);
        el_table::parse_attributes();
    }

private:
    HtmlContainer& container_;
};

// TD and TH take their padding and frame from the table's cellpadding and border.
class HtmlCell final : public litehtml::el_td {
public:
    HtmlCell(const std::shared_ptr<litehtml::document>& doc, HtmlContainer& container)
        : el_td(doc), container_(container) {}
    int render(int x, int y, int max_width, bool second_pass = false) override {
        container_.checkBuild();
        return el_td::render(x, y, max_width, second_pass);
    }
    void parse_attributes() override {
        // Padding and frame come from the nearest enclosing table's attributes; a cell outside any
        // table takes neither.
        if (litehtml::element::ptr table = ancestorTable(*this)) {
            const std::string padding = cssLength(attr(*table, "cellpadding"));
            if (!padding.empty())
                m_style.add_property("padding", padding.c_str(), nullptr, false, this);
            // Uses the same test as HtmlTable's border: an empty value or a positive number frames
            // every cell. The cell frame is always 1px inset, whatever the table's width, so
            // border="4" still gives 1px cell frames.
            const char* border = table->get_attr("border");
            if (border && (!*border || std::atoi(border) > 0))
                m_style.add_property("border", "1px inset #C0C0C0", nullptr, false, this);
        }
        // A height like "40" becomes "40px"; a height that does not start with a digit is dropped.
        const std::string height = cssLength(attr(*this, "height"));
        if (!height.empty())
            m_style.add_property("height", height.c_str(), nullptr, false, this);
        // nowrap acts by its presence alone, whatever its value.
        if (get_attr("nowrap"))
            m_style.add_property("white-space", "nowrap", nullptr, false, this);
        if (const char* v = get_attr("background"))
            m_style.add_property("background-image", ("url(" + std::string(v) + ")").c_str(),
                                 nullptr, false, this);
        el_td::parse_attributes();
    }

private:
    HtmlContainer& container_;
};

// TEXTAREA's cols and rows give its size in characters of its monospaced font.
class HtmlTextArea final : public litehtml::html_tag {
public:
    using html_tag::html_tag;
    // atoi gives 0 for a missing or non-numeric value; those values, and any of 1000 or more, keep
    // the default sheet's 12em by 3.6em. Otherwise the width is 0.6em per column and the height
    // 1.2em per row plus 1em, both in whole ems after integer division. Example: cols="40"
    // rows="5" gives 24em by 7em (60 / 10 + 1).
    void parse_attributes() override {
        const int cols = std::atoi(attr(*this, "cols").c_str());
        const int rows = std::atoi(attr(*this, "rows").c_str());
        if (cols > 0 && cols < 1000)
            m_style.add_property("width", (std::to_string(cols * 6 / 10) + "em").c_str(), nullptr,
                                 false, this);
        if (rows > 0 && rows < 1000)
            m_style.add_property("height", (std::to_string(rows * 12 / 10 + 1) + "em").c_str(),
                                 nullptr, false, this);
        html_tag::parse_attributes();
    }
};

// Looks the engine's font handle up in the container and returns its Qt font, or a default QFont
// when the container knows none.
QFont elementFont(litehtml::element& el, const HtmlContainer& container) {
    if (HtmlFont* f = container.font(el.get_font()))
        return f->font;
    return QFont();
}

// A picture; a missing one keeps its box and shows its alternative text in a frame.
class HtmlImage : public litehtml::el_image {
public:
    HtmlImage(const std::shared_ptr<litehtml::document>& doc, HtmlContainer& container)
        : el_image(doc), container_(container) {}

    // The base lays the picture out first. Where the CSS width or height is left to the engine,
    // the natural size, when valid, replaces that dimension. The returned width adds the left and
    // right content margins to the box width.
    int render(int x, int y, int max_width, bool second_pass) override {
        el_image::render(x, y, max_width, second_pass);
        const QSize natural = naturalSize();
        if (natural.isValid()) {
            if (get_css_width().is_predefined())
                m_pos.width = natural.width();
            if (get_css_height().is_predefined())
                m_pos.height = natural.height();
        }
        return m_pos.width + content_margins_left() + content_margins_right();
    }

    // The base draws first. The box is then moved by the offset the engine passes, and nothing
    // more is painted when it misses the clip. hdc carries the QPainter that HtmlPage::draw hands
    // to document->draw.
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        el_image::draw(hdc, x, y, clip);
        litehtml::position pos = m_pos;
        pos.x += x;
        pos.y += y;
        if (clip && !pos.does_intersect(clip))
            return;
        drawContent(*reinterpret_cast<QPainter*>(hdc), htmlRect(pos));
    }

protected:
    // The size the element takes when no width or height is given; invalid to keep the engine's.
    virtual QSize naturalSize() {
        // A picture that loads keeps the engine's size. A missing one is as wide as its alt text
        // plus 8 pixels and one line plus 6 pixels high. Example: alt text 40 pixels wide with a
        // font 16 pixels high gives 48 by 22.
        if (!missing())
            return {};
        const QString alt = QString::fromUtf8(attr(*this, "alt").c_str());
        const QFontMetrics fm(elementFont(*this, container_));
        return QSize(fm.horizontalAdvance(alt) + 8, fm.height() + 6);
    }
    virtual void drawContent(QPainter& p, const QRect& box) {
        // Only a missing picture is painted here, clipped to its box: a grey frame along the box's
        // edges and the alt text wrapped inside a 4-pixel left and 3-pixel top inset.
        if (!missing() || box.isEmpty())
            return;
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(elementFont(*this, container_));
        p.drawText(box.adjusted(4, 3, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8(attr(*this, "alt").c_str()));
        p.restore();
    }
    // A picture counts as missing whenever the container's image for its src is null; this is
    // asked again on every layout and draw.
    bool missing() { return container_.image(attr(*this, "src").c_str(), nullptr).isNull(); }

    HtmlContainer& container_;
};

// A form control (INPUT, SELECT) drawn as the desktop draws one; it runs nothing.
class HtmlControl final : public HtmlImage {
public:
    using HtmlImage::HtmlImage;

protected:
    // SELECT is its own type. An INPUT's type is trimmed and lowercased, and falls back to text
    // when it is empty or absent.
    QString type() const {
        if (same(get_tagName(), "select"))
            return QStringLiteral("select");
        const QString t = QString::fromUtf8(attr(*this, "type").c_str()).trimmed().toLower();
        return t.isEmpty() ? QStringLiteral("text") : t;
    }
    // The chosen option for SELECT; a default caption for submit and reset without a value; a
    // fixed caption for file; for password, one mask character per character of the value. Every
    // other type shows its value as is.
    QString label() const {
        const QString t = type();
        const QString value = QString::fromUtf8(attr(*this, "value").c_str());
        if (t == u"select")
            return selectedOption();
        if (t == u"submit")
            return value.isEmpty() ? QStringLiteral("Submit") : value;
        if (t == u"reset")
            return value.isEmpty() ? QStringLiteral("Reset") : value;
        if (t == u"file")
            return QStringLiteral("Browse...");
        if (t == u"password")
            return QString(value.size(), QChar(0x2022));
        return value;
    }
    // Only direct OPTION children are read. The first one with a selected attribute wins.
    // Otherwise the result is the first option whose whitespace-collapsed text is not empty, or an
    // empty string when there is none.
    QString selectedOption() const {
        QString first;
        for (size_t i = 0, n = get_children_count(); i < n; ++i) {
            litehtml::element::ptr option = get_child(int(i));
            if (!same(option->get_tagName(), "option"))
                continue;
            litehtml::tstring text;
            option->get_text(text);
            const QString shown = QString::fromUtf8(text.c_str()).simplified();
            if (option->get_attr("selected"))
                return shown;
            if (first.isEmpty())
                first = shown;
        }
        return first;
    }
    bool isButton() const {
        const QString t = type();
        return t == u"submit" || t == u"reset" || t == u"button" || t == u"file";
    }
    bool isCheck() const { return type() == u"checkbox" || type() == u"radio"; }

    // Checkboxes and radios are 13 by 13. Buttons and selects are their label's width plus 16 or
    // 28 pixels, and one line plus 6 high. A text field is its size in average character widths
    // plus 8: 20 characters without a size attribute, one character when the attribute is zero or
    // not a number. Example: an average width of 7 and no size gives 148 pixels. Image inputs
    // measure as pictures.
    QSize naturalSize() override {
        if (type() == u"image")
            return HtmlImage::naturalSize();
        const QFontMetrics fm(elementFont(*this, container_));
        if (isCheck())
            return QSize(13, 13);
        if (isButton())
            return QSize(fm.horizontalAdvance(label()) + 16, fm.height() + 6);
        if (type() == u"select")
            return QSize(fm.horizontalAdvance(label()) + 28, fm.height() + 6);
        const int chars = std::max(1, std::atoi(attr(*this, "size").c_str()));
        const int size = get_attr("size") ? chars : 20;
        return QSize(fm.averageCharWidth() * size + 8, fm.height() + 6);
    }

    // Image inputs are painted as pictures, with the alt-text frame when their src is missing.
    void drawContent(QPainter& p, const QRect& box) override {
        if (type() == u"image") {
            HtmlImage::drawContent(p, box);
            return;
        }
        // Without a widget application (a tool drawing pages) there is no desktop style.
        QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance())
                            ? QApplication::style()
                            : nullptr;
        // With no desktop style the control is only a grey frame.
        if (!style) {
            p.save();
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.restore();
            return;
        }
        // Every branch below uses the element's font and the application palette between save and
        // restore, so the painter's state comes back unchanged.
        p.save();
        p.setFont(elementFont(*this, container_));
        if (isCheck()) {
            QStyleOptionButton option;
            option.rect = box;
            option.palette = QApplication::palette();
            // The checked state comes from the attribute's presence and never changes.
            option.state = QStyle::State_Enabled |
                           (get_attr("checked") ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(type() == u"radio" ? QStyle::PE_IndicatorRadioButton
                                                    : QStyle::PE_IndicatorCheckBox,
                                 &option, &p);
        } else if (isButton()) {
            QStyleOptionButton option;
            option.rect = box;
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled | QStyle::State_Raised;
            option.text = label();
            option.fontMetrics = QFontMetrics(p.font());
            style->drawControl(QStyle::CE_PushButton, &option, &p);
        } else if (type() == u"select") {
            QStyleOptionComboBox option;
            option.rect = box;
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled;
            option.currentText = label();
            option.fontMetrics = QFontMetrics(p.font());
            // The complex control draws the box and arrow; the separate label call draws the
            // current text.
            style->drawComplexControl(QStyle::CC_ComboBox, &option, &p);
            style->drawControl(QStyle::CE_ComboBoxLabel, &option, &p);
        } else {
            QStyleOptionFrame option;
            option.rect = box;
            option.state = QStyle::State_Enabled | QStyle::State_Sunken;
            option.lineWidth = 1;
            // A text field is filled white under a sunken frame. Its text is clipped 3 pixels
            // inside the sides, so a long value is cut off before it reaches the frame.
            p.fillRect(box, Qt::white);
            style->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &p);
            p.setPen(Qt::black);
            p.setClipRect(box.adjusted(3, 1, -3, -1), Qt::IntersectClip);
            p.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, label());
        }
        p.restore();
    }
};

} // namespace

// Tags are compared case-insensitively. Null hands the tag back to the engine, which also happens
// for every hidden INPUT so that the engine makes it and the default sheet hides it. SELECT and
// every other INPUT become HtmlControl.
std::shared_ptr<litehtml::element> createHtmlElement(const char* tag,
                                                     const litehtml::string_map& attributes,
                                                     const std::shared_ptr<litehtml::document>& doc,
                                                     HtmlContainer& container) {
    if (same(tag, "body"))
        return std::make_shared<HtmlBody>(doc, container);
    if (same(tag, "a"))
        return std::make_shared<HtmlAnchor>(doc, container);
    if (same(tag, "br"))
        return std::make_shared<HtmlBreak>(doc);
    if (same(tag, "font"))
        return std::make_shared<HtmlFontTag>(doc);
    if (same(tag, "table"))
        return std::make_shared<HtmlTable>(doc, container);
    if (same(tag, "td") || same(tag, "th"))
        return std::make_shared<HtmlCell>(doc, container);
    if (same(tag, "img"))
        return std::make_shared<HtmlImage>(doc, container);
    if (same(tag, "select"))
        return std::make_shared<HtmlControl>(doc, container);
    if (same(tag, "textarea"))
        return std::make_shared<HtmlTextArea>(doc);
    if (same(tag, "input")) {
        auto type = attributes.find("type");
        if (type != attributes.end() && same(type->second.c_str(), "hidden"))
            return nullptr;
        return std::make_shared<HtmlControl>(doc, container);
    }
    return nullptr;
}
