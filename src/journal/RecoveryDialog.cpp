/*
 * Builds the recovery dialog: a read-only table with one row per document, whose last column holds
 * a combo box of what to do with it. The boxes are kept in row order in choices_. Each item stores
 * its Choice as data, so choice() and setChoice() work by data rather than by position.
 */
#include "journal/RecoveryDialog.h"

#include "platform/core/WidgetNames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace journal {

namespace {

// In the order of the Choice enum: item i is added with data i, so a text's position here is its
// Choice value.
const char* const kChoiceTexts[] = {"Open with the unsaved changes",
                                    "Compare with the file on disk", "Discard the changes",
                                    "Decide at the next start"};

} // namespace

TRecoveryDialog::TRecoveryDialog(const std::vector<RecoveryRow>& rows, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(QStringLiteral("Recover Unsaved Changes"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("KestroVan did not end properly, and these documents had changes that were "
                       "not saved. Choose what to do with each one. Files on disk stay as they "
                       "are until you save; Cancel asks again at the next start."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    table_ = named(new QTableWidget(this), "RecoveryList");
    table_->setColumnCount(4);
    table_->setHorizontalHeaderLabels({QStringLiteral("Document"), QStringLiteral("Last change"),
                                       QStringLiteral("Size"), QStringLiteral("What to do")});
    table_->setRowCount(int(rows.size()));
    table_->verticalHeader()->hide();
    // No selection and no editing, so the combo boxes are the only controls a row offers.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale;
    for (int row = 0; row < int(rows.size()); ++row) {
        const RecoveryRow& document = rows[std::size_t(row)];
        auto* name = new QTableWidgetItem(document.name);
        name->setToolTip(QDir::toNativeSeparators(document.path));
        table_->setItem(row, 0, name);
        table_->setItem(
            row, 1,
            new QTableWidgetItem(locale.toString(document.lastChange, QLocale::ShortFormat)));
        table_->setItem(row, 2, new QTableWidgetItem(locale.formattedDataSize(document.size)));
        auto* choice = new QComboBox(table_);
        choice->setObjectName(QStringLiteral("Choice%1").arg(row));
        choice->setAccessibleName(QStringLiteral("What to do with ") + document.name);
        // Before any removal, index equals data, so removing index int(Choice::Compare) takes out
        // Compare. Afterwards Discard sits at index 1 but still carries data 2.
        for (int i = 0; i < 4; ++i)
            choice->addItem(QString::fromLatin1(kChoiceTexts[i]), i);
        // Nothing to compare with when the document has no file (yet, or any more).
        if (!document.onDisk)
            choice->removeItem(int(Choice::Compare));
        table_->setCellWidget(row, 3, choice);
        choices_.push_back(choice);
    }
    // Columns are first sized to their texts; the last one then takes whatever width is left over.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 320);
}

int TRecoveryDialog::rowCount() const {
    return int(choices_.size());
}

// Reads the item data, not the index, so a row without Compare still maps correctly; a row out of
// range throws from at().
Choice TRecoveryDialog::choice(int row) const {
    return Choice(choices_.at(std::size_t(row))->currentData().toInt());
}

void TRecoveryDialog::setChoice(int row, Choice choice) {
    QComboBox* box = choices_.at(std::size_t(row));
    // A choice the row does not offer, such as Compare on a document with no file, is not found,
    // and the box keeps its current item.
    const int index = box->findData(int(choice));
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace journal
