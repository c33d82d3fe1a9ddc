/*
 * Builds the labelled rows of the quick tag editors' grids and moves values between their
 * drop-downs and tag attributes. Each row puts a label in column 0 and its field in column 1. The
 * alignment helpers map list positions onto an AlignmentList: the first entry stands for no
 * attribute, and each later entry matches a word by position.
 */
#include "tables/DialogFields.h"

#include "tables/QuickTags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tables {

namespace {

template <typename Field>
Field* addRow(QGridLayout* grid, int row, const QString& label, const char* name, Field* field) {
    auto* caption = new QLabel(label);
    // The buddy lets the label's shortcut move focus to the field. The trimmed label becomes the
    // accessible name, so a caption's trailing spaces do not reach screen readers.
    caption->setBuddy(field);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(label.trimmed());
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

} // namespace

QLineEdit* addEditRow(QGridLayout* grid, int row, const QString& label, const char* name) {
    return addRow(grid, row, label, name, new QLineEdit);
}

QComboBox* addListRow(QGridLayout* grid, int row, const QString& label, const char* name,
                      bool editable) {
    auto* list = new QComboBox;
    list->setEditable(editable);
    // NoInsert keeps typed text out of the entries, so the list holds only what the fill functions
    // put there.
    list->setInsertPolicy(QComboBox::NoInsert);
    return addRow(grid, row, label, name, list);
}

QComboBox* addUnitList(QGridLayout* grid, int row, int column) {
    auto* list = new QComboBox;
    list->setObjectName(QStringLiteral("CBEditPixel"));
    list->setAccessibleName(QStringLiteral("Width unit"));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(list, row, column);
    return list;
}

void selectUnit(QComboBox* list, const QString& unit) {
    fillList(list, widthUnits());
    list->setCurrentIndex(int(widthUnits().indexOf(unit)));
}

void fillList(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(0);
}

void fillAlignments(QComboBox* list, const AlignmentList& alignments) {
    fillList(list, alignments.entries);
}

void selectAlignment(QComboBox* list, const AlignmentList& alignments, const QString& value) {
    fillAlignments(list, alignments);
    const int index = alignmentIndex(alignments, value);
    if (index >= 0) {
        list->setCurrentIndex(index);
        return;
    }
    // A value outside the words, such as "justify" in horzAlignments, gets index -1. It is
    // appended after the last entry and selected, so the tag's value stays visible and unchanged.
    list->addItem(value);
    list->setCurrentIndex(list->count() - 1);
}

QString alignmentValue(const QComboBox* list, const AlignmentList& alignments) {
    const int index = list->currentIndex();
    // Index 0 (the no-attribute entry) and -1 (nothing selected) both give empty. Entry i from 1
    // to words.size() writes words[i-1]; in tableAlignments, entry 2 "Center" writes "center". An
    // entry appended by selectAlignment writes its shown text.
    if (index <= 0)
        return {};
    if (index <= alignments.words.size())
        return alignments.words[index - 1];
    return list->currentText();
}

void emptyList(QComboBox* list) {
    list->clear();
    list->setEditText(QString());
}

} // namespace tables
