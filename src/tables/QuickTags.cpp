/*
 * Maps the attributes of TABLE, TR and TD tags to editor fields and back. Reading parses the tag
 * and copies the named attributes. Writing parses the original text again, compares each field
 * with what was read, and passes rewrittenTag one ManagedAttribute per editor attribute, with
 * nullopt for an unchanged field. Alignment lists share one index scheme: 0 for no value, 1 to
 * words.size() for a word in any letter case, and -1 for anything else.
 */
#include "tables/QuickTags.h"

#include "documents/TagAttributes.h"
#include "platform/core/AsciiCase.h"

using documents::ManagedAttribute;

namespace tables {

namespace {

QString read(const documents::ParsedTag& tag, const char* name) {
    const documents::TagAttribute* attribute =
        documents::findAttribute(tag, QString::fromLatin1(name));
    // A missing attribute reads as empty, the same as an empty value, so the editor cannot tell
    // the two apart.
    return attribute ? attribute->value : QString();
}

QString cased(const char* lower, bool upper) {
    const QString text = QString::fromLatin1(lower);
    return upper ? upperAscii(text) : text;
}

// A box: its value is written only when the user changed it.
ManagedAttribute box(const char* name, const QString& read, const QString& value, bool upper) {
    // Comparing against the value read means an untouched field yields nullopt for its attribute.
    return {cased(name, upper), read == value ? std::nullopt : std::optional(value)};
}

ManagedAttribute width(const WidthFields& read, const WidthFields& fields, bool upper) {
    // The box and unit are compared together. Changing only "Pixel" to "Percent" beside 90 writes
    // "90%".
    return {cased("width", upper),
            read == fields ? std::nullopt : std::optional(widthText(fields))};
}

// A list: a word in another letter case is the same choice, so it is left as written.
ManagedAttribute alignment(const char* name, const AlignmentList& list, const QString& read,
                           const QString& value, bool upper) {
    const int index = alignmentIndex(list, value);
    // Reading "LEFT" and choosing "Left" gives index 1 for both, so nothing is written. An unknown
    // value kept as read is caught by the direct comparison instead.
    const bool same = read == value || (index > 0 && index == alignmentIndex(list, read));
    return {cased(name, upper),
            same ? std::nullopt : std::optional(alignmentText(list, value, upper))};
}

} // namespace

// The first entry differs between lists ("Default" here, "none" in the others) but stands for no
// attribute in every list. The words line up with the entries from the second entry on.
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
    // An empty value selects the first entry, so it is written as no attribute.
    if (value.isEmpty())
        return 0;
    for (qsizetype i = 0; i < list.words.size(); ++i)
        if (equalsIgnoringAsciiCase(value, list.words[i]))
            return int(i + 1);
    return -1;
}

QString alignmentText(const AlignmentList& list, const QString& value, bool upper) {
    // Only recognised words are recased: "Center" gives "CENTER" when upper is set and "center"
    // otherwise. An unknown value such as "justify" is returned untouched, and empty stays empty.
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
    // Every '%' is removed, not only a trailing one. A value without '%' counts as Pixel: "5em"
    // shows as "5em" in Pixel, and widthText gives "5em" back.
    return {QString(value).remove(u'%'), widthUnits()[percent ? 1 : 0]};
}

QString widthText(const WidthFields& fields) {
    // An empty box gives empty whatever unit is selected.
    if (fields.width.isEmpty())
        return {};
    if (fields.unit == widthUnits()[0])
        return fields.width;
    if (fields.unit == widthUnits()[1])
        return fields.width + u'%';
    // A typed unit is appended as typed, so 2 with "em" gives "2em".
    return fields.width + fields.unit;
}

TableTagFields readTableTag(QStringView tagText) {
    const documents::ParsedTag tag = documents::parseTag(tagText);
    TableTagFields fields;
    fields.width = widthFields(read(tag, "width"));
    fields.border = read(tag, "border");
    fields.spacing = read(tag, "cellspacing");
    fields.padding = read(tag, "cellpadding");
    fields.align = read(tag, "align");
    fields.cls = read(tag, "class");
    return fields;
}

QString tableTagText(QStringView tagText, const TableTagFields& fields, bool upper) {
    // The text being rewritten is parsed again, so each field is compared with exactly what this
    // text holds.
    const TableTagFields was = readTableTag(tagText);
    return documents::rewrittenTag(
        tagText, cased("table", upper),
        {width(was.width, fields.width, upper), box("border", was.border, fields.border, upper),
         box("cellspacing", was.spacing, fields.spacing, upper),
         box("cellpadding", was.padding, fields.padding, upper),
         alignment("align", tableAlignments(), was.align, fields.align, upper),
         box("class", was.cls, fields.cls, upper)});
}

RowTagFields readRowTag(QStringView tagText) {
    const documents::ParsedTag tag = documents::parseTag(tagText);
    return {read(tag, "align"), read(tag, "valign")};
}

QString rowTagText(QStringView tagText, const RowTagFields& fields, bool upper) {
    const RowTagFields was = readRowTag(tagText);
    // A row has only its two alignment attributes, each compared through its own list.
    return documents::rewrittenTag(
        tagText, cased("tr", upper),
        {alignment("align", horzAlignments(), was.align, fields.align, upper),
         alignment("valign", vertAlignments(), was.valign, fields.valign, upper)});
}

CellTagFields readCellTag(QStringView tagText) {
    const documents::ParsedTag tag = documents::parseTag(tagText);
    CellTagFields fields;
    fields.width = widthFields(read(tag, "width"));
    fields.height = read(tag, "height");
    fields.colspan = read(tag, "colspan");
    fields.rowspan = read(tag, "rowspan");
    fields.cls = read(tag, "class");
    fields.align = read(tag, "align");
    fields.valign = read(tag, "valign");
    return fields;
}

QString cellTagText(QStringView tagText, const CellTagFields& fields, bool upper) {
    // A cell combines both forms: a width with its unit, plain boxes compared as text, and
    // horizontal and vertical alignments.
    const CellTagFields was = readCellTag(tagText);
    return documents::rewrittenTag(
        tagText, cased("td", upper),
        {width(was.width, fields.width, upper), box("height", was.height, fields.height, upper),
         box("colspan", was.colspan, fields.colspan, upper),
         box("rowspan", was.rowspan, fields.rowspan, upper),
         box("class", was.cls, fields.cls, upper),
         alignment("align", horzAlignments(), was.align, fields.align, upper),
         alignment("valign", vertAlignments(), was.valign, fields.valign, upper)});
}

} // namespace tables
