/*
 * Builds the form that edits a TABLE tag and converts between the tag and its boxes. readFields
 * spreads what readTableTag parses over the text boxes, the unit list and the alignment list.
 * newTagText gathers them into a TableTagFields, which tableTagText turns into the new tag given
 * the tag as read and the `upper` flag. Width and unit are split on reading and paired on writing.
 * Reset empties every field before refilling the two lists.
 */
#include "tables/TableTag.h"

#include "documents/QuickEdit.h"
#include "tables/DialogFields.h"
#include "tables/QuickTags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tables;

// The table kind goes to the base, along with the help page tablewizard.htm that the table wizard
// also opens.
TTableTag::TTableTag(DocumentHost& host, QWidget* parent)
    : TQuickTagDialog(host, parent, documents::qekTable, "TableTag", QStringLiteral("TableTag"),
                      "tablewizard.htm") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    EditSpacing = addEditRow(grid, 0, QStringLiteral("Cell Spacing:"), "EditSpacing");
    EditBorder = addEditRow(grid, 1, QStringLiteral("Border:"), "EditBorder");
    EditPadding = addEditRow(grid, 2, QStringLiteral("Cell Padding:"), "EditPadding");
    EditClass = addEditRow(grid, 3, QStringLiteral("Class:"), "EditClass");
    layout->addLayout(grid);

    auto* group = new QGroupBox(QStringLiteral(" Size and Align "), this);
    auto* sizeGrid = new QGridLayout(group);
    EditTableWidth = addEditRow(sizeGrid, 0, QStringLiteral("Width:"), "EditTableWidth");
    CBEditPixel = addUnitList(sizeGrid, 0, 2);
    // Alignment uses the wizard's tableAlignments entries here and in reading, writing and
    // resetting.
    CBEditAlign = addListRow(sizeGrid, 1, QStringLiteral("Align:"), "CBEditAlign", false);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    BtnUpdateTable = addButton(buttons, QStringLiteral("Update"), "BtnUpdateTable");
    BtnUpdateTable->setDefault(true);
    BtnReset = addButton(buttons, QStringLiteral("Reset"), "BtnReset");
    Button3 = addButton(buttons, QStringLiteral("Help!"), "Button3");
    layout->addLayout(buttons);

    connect(BtnUpdateTable, &QPushButton::clicked, this, &TTableTag::BtnUpdateTableClick);
    connect(BtnReset, &QPushButton::clicked, this, &TTableTag::BtnResetClick);
    connect(Button3, &QPushButton::clicked, this, &TTableTag::Button3Click);
}

void TTableTag::readFields(QStringView tagText) {
    const TableTagFields fields = readTableTag(tagText);
    EditSpacing->setText(fields.spacing);
    EditBorder->setText(fields.border);
    EditPadding->setText(fields.padding);
    EditClass->setText(fields.cls);
    selectUnit(CBEditPixel, fields.width.unit);
    EditTableWidth->setText(fields.width.width);
    selectAlignment(CBEditAlign, tableAlignments(), fields.align);
}

QString TTableTag::newTagText(QStringView tagText, bool upper) const {
    TableTagFields fields;
    fields.width = {EditTableWidth->text(), CBEditPixel->currentText()};
    fields.border = EditBorder->text();
    fields.spacing = EditSpacing->text();
    fields.padding = EditPadding->text();
    fields.align = alignmentValue(CBEditAlign, tableAlignments());
    fields.cls = EditClass->text();
    return tableTagText(tagText, fields, upper);
}

// Afterwards the text boxes are blank and both lists hold their full entries again.
void TTableTag::BtnResetClick() {
    emptyFields();
    fillList(CBEditPixel, widthUnits());
    fillAlignments(CBEditAlign, tableAlignments());
}

// Empties the two lists as well as the five boxes, leaving the lists without entries.
void TTableTag::emptyFields() {
    for (QLineEdit* box : {EditSpacing, EditBorder, EditPadding, EditClass, EditTableWidth})
        box->clear();
    emptyList(CBEditPixel);
    emptyList(CBEditAlign);
}
