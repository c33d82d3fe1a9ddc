#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace tables {

struct AlignmentList;

// A labelled box in row `row` of a dialog's grid, named for tests and screen readers.
QLineEdit* addEditRow(QGridLayout* grid, int row, const QString& label, const char* name);
// A labelled drop-down; `editable` lets the user type a value of their own.
QComboBox* addListRow(QGridLayout* grid, int row, const QString& label, const char* name,
                      bool editable);

// The width unit drop-down ("Pixel", "Percent", or a unit typed) beside a width box.
QComboBox* addUnitList(QGridLayout* grid, int row, int column);
// Fills the unit list afresh and selects `unit`.
void selectUnit(QComboBox* list, const QString& unit);

// Fills a list with its entries afresh, the first selected.
void fillList(QComboBox* list, const QStringList& entries);
void fillAlignments(QComboBox* list, const AlignmentList& alignments);
// Selects the entry an attribute value stands for; a value that is none of the list's words is
// added as an entry of its own, so that it is kept unless the user picks another.
void selectAlignment(QComboBox* list, const AlignmentList& alignments, const QString& value);
// The attribute value the list shows: empty for its first entry.
QString alignmentValue(const QComboBox* list, const AlignmentList& alignments);
// Empties a list: its text and its entries.
void emptyList(QComboBox* list);

} // namespace tables
