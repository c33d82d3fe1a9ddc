/*
 * Builds the Quick TD Edit form and converts between a TD tag and its boxes. readFields takes the
 * fields that readCellTag parses from the tag text and puts each in its box or list. newTagText
 * gathers the boxes back into a CellTagFields for cellTagText to turn into the new tag. The width
 * box and the unit list beside it hold one width value, split on reading and paired on writing.
 * Reset empties everything through emptyFields and then refills the three lists.
 */
#include "tables/TDTag.h"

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

// The base receives the cell kind, the object name, the title and the help page td.htm.
TTDTag::TTDTag(DocumentHost& host, QWidget* parent)
    : TQuickTagDialog(host, parent, documents::qekCell, "TDTag", QStringLiteral("Quick TD Edit"),
                      "td.htm") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    EditTDWidth = addEditRow(grid, 0, QStringLiteral("Width: "), "EditTDWidth");
    // The unit list sits in row 0, column 2, beside the width box.
    CBEditPixel = addUnitList(grid, 0, 2);
    EditTDHeight = addEditRow(grid, 1, QStringLiteral("Height:"), "EditTDHeight");
    EditTDColSpan = addEditRow(grid, 2, QStringLiteral("Col Span:"), "EditTDColSpan");
    EditTDRowSpan = addEditRow(grid, 3, QStringLiteral("Row Span:"), "EditTDRowSpan");
    EditClass = addEditRow(grid, 4, QStringLiteral("Class:"), "EditClass");
    layout->addLayout(grid);

    auto* group = new QGroupBox(QStringLiteral(" TD Alignment "), this);
    auto* alignGrid = new QGridLayout(group);
    CBTDHorzAlign =
        addListRow(alignGrid, 0, QStringLiteral("Horz. Align:"), "CBTDHorzAlign", false);
    CBTDVertAlign =
        addListRow(alignGrid, 1, QStringLiteral("Vert. Align:"), "CBTDVertAlign", false);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    BtnUpdate = addButton(buttons, QStringLiteral("Update"), "BtnUpdate");
    BtnUpdate->setDefault(true);
    BtnReset = addButton(buttons, QStringLiteral("Reset"), "BtnReset");
    BtnHelp = addButton(buttons, QStringLiteral("Help!"), "BtnHelp");
    layout->addLayout(buttons);

    connect(BtnUpdate, &QPushButton::clicked, this, &TTDTag::BtnUpdateClick);
    connect(BtnReset, &QPushButton::clicked, this, &TTDTag::BtnResetClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TTDTag::BtnHelpClick);
}

void TTDTag::readFields(QStringView tagText) {
    const CellTagFields fields = readCellTag(tagText);
    EditTDHeight->setText(fields.height);
    selectUnit(CBEditPixel, fields.width.unit);
    EditTDWidth->setText(fields.width.width);
    EditTDColSpan->setText(fields.colspan);
    EditTDRowSpan->setText(fields.rowspan);
    EditClass->setText(fields.cls);
    selectAlignment(CBTDHorzAlign, horzAlignments(), fields.align);
    selectAlignment(CBTDVertAlign, vertAlignments(), fields.valign);
}

QString TTDTag::newTagText(QStringView tagText, bool upper) const {
    CellTagFields fields;
    // Width and unit travel together: the typed number and the unit list's current text.
    fields.width = {EditTDWidth->text(), CBEditPixel->currentText()};
    fields.height = EditTDHeight->text();
    fields.colspan = EditTDColSpan->text();
    fields.rowspan = EditTDRowSpan->text();
    fields.cls = EditClass->text();
    fields.align = alignmentValue(CBTDHorzAlign, horzAlignments());
    fields.valign = alignmentValue(CBTDVertAlign, vertAlignments());
    // The tag as read is handed on together with the new fields and the `upper` flag.
    return cellTagText(tagText, fields, upper);
}

// Unlike emptyFields alone, Reset leaves every text box blank and the unit and alignment lists
// filled again with their full entries.
void TTDTag::BtnResetClick() {
    emptyFields();
    fillList(CBEditPixel, widthUnits());
    fillAlignments(CBTDHorzAlign, horzAlignments());
    fillAlignments(CBTDVertAlign, vertAlignments());
}

// Clears all five text boxes and empties all three lists, so the lists hold no entries until
// something refills them.
void TTDTag::emptyFields() {
    for (QLineEdit* box : {EditTDWidth, EditTDHeight, EditTDColSpan, EditTDRowSpan, EditClass})
        box->clear();
    emptyList(CBEditPixel);
    emptyList(CBTDHorzAlign);
    emptyList(CBTDVertAlign);
}
