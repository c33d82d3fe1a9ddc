#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tables {

// An alignment list of a quick tag editor: its entries (the first stands for no attribute) and
// the word each further entry writes.
struct AlignmentList {
    QStringList entries;
    QStringList words;
};
const AlignmentList& tableAlignments(); // "Default", "Left", "Center", "Right"
const AlignmentList& horzAlignments();  // "none", "Left", "Center", "Right"
const AlignmentList& vertAlignments();  // "none", "Top", "Middle", "Bottom", "Baseline"

// The entry an attribute value selects: a word in any letter case selects its entry, no value
// the first; -1 for another value, which the editor keeps as it was written.
int alignmentIndex(const AlignmentList& list, const QString& value);
// The value written: a word in the case of the setting, any other value as it stands.
QString alignmentText(const AlignmentList& list, const QString& value, bool upper);

// The width units of the quick editors.
const QStringList& widthUnits(); // "Pixel", "Percent"
// A width value as its box and unit show it: "90%" is 90 in "Percent".
struct WidthFields {
    QString width;
    QString unit;
    bool operator==(const WidthFields&) const = default;
};
WidthFields widthFields(const QString& value);
// The width written: the box followed by the unit ("%" for "Percent", a typed unit as it
// stands); empty when the box is.
QString widthText(const WidthFields& fields);

// Fields of the TABLE editor; empty means no attribute (alignments hold the value as written).
// Writing a tag rewrites it in place: its name and the editor's attribute names in the case of
// the setting, unquoted values quoted; a value is written only when its field differs from what
// the tag held, and every other character stays as written.
struct TableTagFields {
    WidthFields width{QString(), QStringLiteral("Pixel")};
    QString border, spacing, padding, align, cls;
};
TableTagFields readTableTag(QStringView tagText);
QString tableTagText(QStringView tagText, const TableTagFields& fields, bool upper);

struct RowTagFields {
    QString align, valign;
};
RowTagFields readRowTag(QStringView tagText);
QString rowTagText(QStringView tagText, const RowTagFields& fields, bool upper);

struct CellTagFields {
    WidthFields width{QString(), QStringLiteral("Pixel")};
    QString height, colspan, rowspan, cls, align, valign;
};
CellTagFields readCellTag(QStringView tagText);
QString cellTagText(QStringView tagText, const CellTagFields& fields, bool upper);

} // namespace tables
