/*
 * Builds the special characters panel: a title bar with a close button, above a fixed-size,
 * read-only grid filled cell by cell from specialCharacterAt. The panel handles no gesture itself;
 * it re-emits grid activation and the close click as its two signals. CurrentEntity turns the
 * current cell's character into its entity through entityFor, so read in response to
 * StringGrid1DblClick it gives the activated cell's entity.
 */
#include "insertdialogs/EntityGridPanel.h"

#include "insertdialogs/CharacterEntities.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace insertdialogs;

TSpecialCharsPanel::TSpecialCharsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpecialCharsPanel"));
    Panel14 = new QWidget(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    auto* title = new QHBoxLayout(Panel14);
    title->setContentsMargins(2, 0, 0, 0);
    title->addWidget(new QLabel(tr(" Special Characters"), Panel14), 1);
    BtnSpecialChar = new QToolButton(Panel14);
    BtnSpecialChar->setObjectName(QStringLiteral("BtnSpecialChar"));
    BtnSpecialChar->setText(QStringLiteral("X"));
    BtnSpecialChar->setAccessibleName(tr("Close the special characters"));
    BtnSpecialChar->setAutoRaise(true);
    title->addWidget(BtnSpecialChar);

    Panel13 = new QWidget(this);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    StringGrid1 = new QTableWidget(kSpecialRows, kSpecialColumns, Panel13);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(tr("Special Characters"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // The minimum first: a default below the font's minimum would be raised to it, and cells
    // wider than the grid's fixed size would be cut off.
    for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setMinimumSectionSize(20);
        header->setDefaultSectionSize(20);
    }
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setTabKeyNavigation(false);
    for (int row = 0; row < kSpecialRows; ++row)
        for (int column = 0; column < kSpecialColumns; ++column) {
            auto* cell = new QTableWidgetItem(specialCharacterAt(row, column));
            cell->setTextAlignment(Qt::AlignCenter);
            StringGrid1->setItem(row, column, cell);
        }
    // With a current cell from the start, CurrentEntity has a cell to read even before any click;
    // (0, 0) holds the first grid character.
    StringGrid1->setCurrentCell(0, 0);
    // The fixed size is the sum of the section sizes plus the frame on both sides. That is 7 × 20
    // = 140 by 10 × 20 = 200 pixels inside the frame, so every cell shows and the scroll bars
    // turned off below are never needed.
    StringGrid1->setFixedSize(
        StringGrid1->horizontalHeader()->length() + 2 * StringGrid1->frameWidth(),
        StringGrid1->verticalHeader()->length() + 2 * StringGrid1->frameWidth());
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* gridLayout = new QHBoxLayout(Panel13);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(StringGrid1);
    // The stretch keeps the fixed-size grid at the left of a wider panel.
    gridLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel14);
    layout->addWidget(Panel13);

    // Activation is a double-click or Enter, once per gesture.
    connect(StringGrid1, &QAbstractItemView::activated, this,
            &TSpecialCharsPanel::StringGrid1DblClick);
    // The close button is only forwarded; the panel does not hide itself.
    connect(BtnSpecialChar, &QToolButton::clicked, this, &TSpecialCharsPanel::BtnSpecialCharClick);
}

QString TSpecialCharsPanel::CurrentEntity() const {
    // currentItem is null when no cell is current. The empty cell has empty text, which entityFor
    // answers with an empty string.
    const QTableWidgetItem* cell = StringGrid1->currentItem();
    return cell ? entityFor(cell->text()) : QString();
}
