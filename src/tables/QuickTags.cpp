#include "tables/QuickTags.h"

#include "documents/TagAttributes.h"
#include "platform/AsciiCase.h"

using documents::EditedAttribute;

namespace tables {

namespace {

QString read(QStringView tagText, const char* name) {
    return documents::attributeValue(tagText, QString::fromLatin1(name)).value_or(QString());
}

QString cased(const char* lower, bool upper) {
    const QString text = QString::fromLatin1(lower);
    return upper ? upperAscii(text) : text;
}

EditedAttribute edited(const char* name, const QString& value, bool upper) {
    return {cased(name, upper), value};
}

} // namespace

const AlignmentList& tableAlignments() {
    static const AlignmentList list{{"Default", "Left", "Center", "Right"},
                                    {"left", "center", "right"}};
    return list;
}

const AlignmentList& horzAlignments() {
    static const AlignmentList list{{"none", "Left", "Center", "Right"},
                                    {"left", "center", "right"}};
    return list;
}

const AlignmentList& vertAlignments() {
    static const AlignmentList list{{"none", "Top", "Middle", "Bottom", "Baseline"},
                                    {"top", "middle", "bottom", "baseline"}};
    return list;
}

int alignmentIndex(const AlignmentList& list, const QString& value) {
    if (value.isEmpty())
        return 0;
    for (qsizetype i = 0; i < list.words.size(); ++i)
        if (equalsIgnoringAsciiCase(value, list.words[i]))
            return int(i + 1);
    return -1;
}

QString alignmentText(const AlignmentList& list, const QString& value, bool upper) {
    if (alignmentIndex(list, value) <= 0)
        return value;
    return upper ? upperAscii(value) : lowerAscii(value);
}

const QStringList& widthUnits() {
    static const QStringList units{QStringLiteral("Pixel"), QStringLiteral("Percent")};
    return units;
}

WidthFields widthFields(const QString& value) {
    const bool percent = value.contains(u'%');
    return {QString(value).remove(u'%'), widthUnits()[percent ? 1 : 0]};
}

QString widthText(const WidthFields& fields) {
    if (fields.width.isEmpty())
        return {};
    if (fields.unit == widthUnits()[0])
        return fields.width;
    if (fields.unit == widthUnits()[1])
        return fields.width + u'%';
    return fields.width + fields.unit;
}

TableTagFields readTableTag(QStringView tagText) {
    TableTagFields fields;
    fields.width = widthFields(read(tagText, "width"));
    fields.border = read(tagText, "border");
    fields.spacing = read(tagText, "cellspacing");
    fields.padding = read(tagText, "cellpadding");
    fields.align = read(tagText, "align");
    fields.cls = read(tagText, "class");
    return fields;
}

QString tableTagText(QStringView tagText, const TableTagFields& fields, bool upper) {
    return documents::rebuiltTag(
        tagText, cased("table", upper),
        {edited("width", widthText(fields.width), upper), edited("border", fields.border, upper),
         edited("cellspacing", fields.spacing, upper), edited("cellpadding", fields.padding, upper),
         edited("align", alignmentText(tableAlignments(), fields.align, upper), upper),
         edited("class", fields.cls, upper)});
}

RowTagFields readRowTag(QStringView tagText) {
    return {read(tagText, "align"), read(tagText, "valign")};
}

QString rowTagText(QStringView tagText, const RowTagFields& fields, bool upper) {
    return documents::rebuiltTag(
        tagText, cased("tr", upper),
        {edited("align", alignmentText(horzAlignments(), fields.align, upper), upper),
         edited("valign", alignmentText(vertAlignments(), fields.valign, upper), upper)});
}

CellTagFields readCellTag(QStringView tagText) {
    CellTagFields fields;
    fields.width = widthFields(read(tagText, "width"));
    fields.height = read(tagText, "height");
    fields.colspan = read(tagText, "colspan");
    fields.rowspan = read(tagText, "rowspan");
    fields.cls = read(tagText, "class");
    fields.align = read(tagText, "align");
    fields.valign = read(tagText, "valign");
    return fields;
}

QString cellTagText(QStringView tagText, const CellTagFields& fields, bool upper) {
    return documents::rebuiltTag(
        tagText, cased("td", upper),
        {edited("width", widthText(fields.width), upper), edited("height", fields.height, upper),
         edited("colspan", fields.colspan, upper), edited("rowspan", fields.rowspan, upper),
         edited("class", fields.cls, upper),
         edited("align", alignmentText(horzAlignments(), fields.align, upper), upper),
         edited("valign", alignmentText(vertAlignments(), fields.valign, upper), upper)});
}

} // namespace tables
