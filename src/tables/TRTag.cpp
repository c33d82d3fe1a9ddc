/*
 * Builds the Quick TR Edit form, which holds only the horizontal and vertical alignment lists of a
 * TR tag, and converts between those lists and the tag text through readRowTag and rowTagText. It
 * has no Reset button, and emptyFields only empties the two lists.
 */
#include "tables/TRTag.h"

#include "documents/QuickEdit.h"
#include "tables/DialogFields.h"
#include "tables/QuickTags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tables;

// The base receives the row kind, the object name, the title and the help page tr.htm.
TTRTag::TTRTag(DocumentHost& host, QWidget* parent)
    : TQuickTagDialog(host, parent, documents::qekRow, "TRTag", QStringLiteral("Quick TR Edit"),
                      "tr.htm") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    CBTRHorzAlign = addListRow(grid, 0, QStringLiteral("Horiz. Align:"), "CBTRHorzAlign", false);
    CBTRVertAlign = addListRow(grid, 1, QStringLiteral("Vert. Align:"), "CBTRVertAlign", false);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    BtnUpdate = addButton(buttons, QStringLiteral("Update"), "BtnUpdate");
    BtnUpdate->setDefault(true);
    Button2 = addButton(buttons, QStringLiteral("Help!"), "Button2");
    layout->addLayout(buttons);

    connect(BtnUpdate, &QPushButton::clicked, this, &TTRTag::BtnUpdateClick);
    connect(Button2, &QPushButton::clicked, this, &TTRTag::Button2Click);
}

void TTRTag::readFields(QStringView tagText) {
    const RowTagFields fields = readRowTag(tagText);
    selectAlignment(CBTRHorzAlign, horzAlignments(), fields.align);
    selectAlignment(CBTRVertAlign, vertAlignments(), fields.valign);
}

QString TTRTag::newTagText(QStringView tagText, bool upper) const {
    // The braced pair fills the row fields in order, horizontal alignment first, matching
    // fields.align and fields.valign as read above.
    return rowTagText(tagText,
                      {alignmentValue(CBTRHorzAlign, horzAlignments()),
                       alignmentValue(CBTRVertAlign, vertAlignments())},
                      upper);
}

void TTRTag::emptyFields() {
    emptyList(CBTRHorzAlign);
    emptyList(CBTRVertAlign);
}
