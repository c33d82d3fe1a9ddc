/*
 * Turns the style wizard's control values into one CSS rule: a selector made from class, tag and
 * link state, followed by declarations appended in a fixed order. A declaration is written only
 * when its flag is set or its text is non-empty, so emptied or disabled controls simply drop out.
 * Numbers are copied as given, with px, %, or pt appended; nothing here checks or converts them.
 */
#include "wizards/StyleRule.h"

namespace wizards {
namespace {

QString unitOf(const StyleMeasure& measure) {
    // The unit text also carries the "; " that ends the declaration, so callers add nothing after
    // it.
    return measure.percent ? QStringLiteral("%; ") : QStringLiteral("px; ");
}

// Example: on, not percent, value "12", property "text-indent" gives "text-indent: 12px; ". When
// on is false nothing is added, whatever the value.
void addMeasure(QString& out, const char* property, const StyleMeasure& measure) {
    if (measure.on)
        out += QLatin1String(property) + QStringLiteral(": ") + measure.value + unitOf(measure);
}

// Example: size "2", style "solid", colour "#FF0000" gives "border: 2px solid #FF0000; ". An empty
// size drops "2px ", and an empty colour gives "border: 2px solid; ". The style is always written,
// even when empty.
void addBorder(QString& out, const char* property, const StyleBorder& border) {
    if (!border.on)
        return;
    out += QLatin1String(property) + QStringLiteral(": ");
    if (!border.size.isEmpty())
        out += border.size + QStringLiteral("px ");
    out += border.style;
    out += border.color.isEmpty() ? QStringLiteral("; ") : " " + border.color + "; ";
}

// A clip offset the user emptied stays a valid rectangle side.
QString clipOffset(const QString& value) {
    // Example: "" gives "auto" and "5" gives "5px".
    return value.isEmpty() ? QStringLiteral("auto") : value + QStringLiteral("px");
}

// "name:value; " for a list or field that shows something.
void addIfShown(QString& out, const char* prefix, const QString& value, const char* suffix) {
    if (!value.isEmpty())
        out += QLatin1String(prefix) + value + QLatin1String(suffix);
}

// The order of the calls below fixes the order of the declarations in the rule. Text from disabled
// or emptied lists comes in as "", so addIfShown leaves it out without checking any group flag.
QString declarations(const StyleRuleInput& in) {
    QString out;
    addIfShown(out, "font-family: ", in.fontFirst, "");
    addIfShown(out, ", ", in.fontSecond, "");
    addIfShown(out, ", ", in.fontGeneric, "");
    if (in.fontSet)
        out += QStringLiteral("; ");
    // The absolute and relative sizes are not gated by fontSet, while the length and percentage
    // are. Only one of the four normally holds text, because each size radio empties the other
    // three controls.
    addIfShown(out, "font-size:", in.sizeAbsolute, "; ");
    addIfShown(out, "font-size:", in.sizeRelative, "; ");
    if (in.fontSet) {
        addIfShown(out, "font-size:", in.sizeLength, "px; ");
        addIfShown(out, "font-size:", in.sizePercentage, "%; ");
    }
    addIfShown(out, "font-weight:", in.weight, "; ");
    addIfShown(out, "font-style:", in.style, "; ");
    addIfShown(out, "text-decoration:", in.decoration, "; ");
    addIfShown(out, "font-variant:", in.variant, "; ");
    if (in.wordSpacing)
        out += "word-spacing:" + in.wordSpace + "px; ";
    if (in.letterSpacing)
        out += "letter-spacing:" + in.letterSpace + "px; ";
    addMeasure(out, "text-indent", in.indent);
    addMeasure(out, "line-height", in.lineHeight);
    // Keyword and percentage exclude each other: with vertAlign set, exactly one of these two
    // lines writes.
    if (in.vertAlign && !in.vertPercent)
        out += "vertical-align: " + in.vertKeyword + "; ";
    if (in.vertAlign && in.vertPercent)
        out += "vertical-align: " + in.vertPercentValue + "%; ";
    if (in.horizAlign)
        out += "text-align: " + in.horizontal + "; ";
    addIfShown(out, "color: ", in.foreground, "; ");
    addIfShown(out, "background: ", in.background, "; ");
    if (in.backImage) {
        if (!in.image.isEmpty())
            out += "background-image: " + cssUrl(in.image) + "; ";
        addIfShown(out, "background-repeat: ", in.repeat, "; ");
        addIfShown(out, "background-attachment: ", in.attachment, "; ");
    }
    // Example of the spacing pair: spacing1 "1" and spacing2 "2" give "border-spacing: 1pt 2pt; ".
    if (in.table) {
        addIfShown(out, "border-collapse: ", in.borderModel, "; ");
        addIfShown(out, "empty-cells: ", in.cells, "; ");
        addIfShown(out, "border-spacing: ", in.spacing1, "pt ");
        addIfShown(out, "", in.spacing2, "pt; ");
        addIfShown(out, "caption-side: ", in.caption, "; ");
        addIfShown(out, "table-layout: ", in.layout, "; ");
        addIfShown(out, "overflow: ", in.overflow, "; ");
    }
    if (in.clip)
        out += "clip: rect(" + clipOffset(in.clipTop) + ", " + clipOffset(in.clipRight) + ", " +
               clipOffset(in.clipBottom) + ", " + clipOffset(in.clipLeft) + "); ";
    addBorder(out, "border", in.box);
    addBorder(out, "border-left", in.left);
    addBorder(out, "border-right", in.right);
    addBorder(out, "border-top", in.top);
    addBorder(out, "border-bottom", in.bottom);
    addMeasure(out, "margin-left", in.marginLeft);
    addMeasure(out, "margin-right", in.marginRight);
    addMeasure(out, "margin-top", in.marginTop);
    addMeasure(out, "margin-bottom", in.marginBottom);
    addMeasure(out, "padding-left", in.paddingLeft);
    addMeasure(out, "padding-right", in.paddingRight);
    addMeasure(out, "padding-top", in.paddingTop);
    addMeasure(out, "padding-bottom", in.paddingBottom);
    return out;
}

} // namespace

// Each part ends in a blank, which styleRule relies on to separate the selector from "{ ".
// Example: class "NewClass" gives ".NewClass "; tag "BODY" with link "A:link" gives "BODY A:link
// ".
QString styleSelector(const StyleRuleInput& in) {
    QString out;
    if (!in.className.isEmpty())
        out += "." + in.className + " ";
    addIfShown(out, "", in.htmlTag, " ");
    addIfShown(out, "", in.linking, " ");
    return out;
}

QString styleRule(const StyleRuleInput& input) {
    // Example: selector ".NewClass " and a single colour declaration give ".NewClass { color: red;
    // }".
    return styleSelector(input) + "{ " + declarations(input) + "}";
}

QString cssUrl(const QString& name) {
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled in turn. Example: a"b\c becomes url("a\"b\\c"). A line feed becomes the CSS escape
    // "\a " (the blank ends the escape), and carriage returns are removed.
    QString escaped = name;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    // A line break cannot stand inside a CSS string.
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\a "));
    escaped.remove(QLatin1Char('\r'));
    return "url(\"" + escaped + "\")";
}

} // namespace wizards
