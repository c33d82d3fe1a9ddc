#pragma once

#include <QString>

namespace wizards {

// A length or percentage given by a check box, a "Length"/"Percentage" choice and a number.
struct StyleMeasure {
    bool on = false;
    bool percent = false; // "%" instead of "px"
    QString value;
};

// One border group: "border[-side]: size style colour".
struct StyleBorder {
    bool on = false;
    QString size;
    QString style;
    QString color;
};

// What the style sheet wizard's controls show when the rule is made; texts are taken as shown.
struct StyleRuleInput {
    QString className; // without the leading "."
    QString htmlTag;
    QString linking;

    bool fontSet = false;
    QString fontFirst, fontSecond, fontGeneric;
    QString sizeAbsolute, sizeRelative, sizeLength, sizePercentage;
    QString weight, style, decoration, variant;
    bool wordSpacing = false;
    QString wordSpace;
    bool letterSpacing = false;
    QString letterSpace;

    StyleMeasure indent, lineHeight;
    bool vertAlign = false;
    bool vertPercent = false; // "Percentage" rather than "Keyword"
    QString vertKeyword, vertPercentValue;
    bool horizAlign = false;
    QString horizontal;

    QString foreground, background;
    bool backImage = false;
    QString image, repeat, attachment;

    bool table = false;
    QString borderModel, cells, spacing1, spacing2, caption, layout, overflow;
    bool clip = false;
    QString clipTop, clipRight, clipBottom, clipLeft;

    StyleBorder box, left, right, top, bottom;
    StyleMeasure marginLeft, marginRight, marginTop, marginBottom;
    StyleMeasure paddingLeft, paddingRight, paddingTop, paddingBottom;
};

// The rule on one line: selector, "{ ", the declarations in their fixed order, "}".
QString styleRule(const StyleRuleInput& input);
// The selector part alone (class, tag, link, each followed by a blank).
QString styleSelector(const StyleRuleInput& input);
// A picture name as a CSS string reference: url("name") with quotes and backslashes escaped.
QString cssUrl(const QString& name);

} // namespace wizards
