/*
 * Builds one library pane page and routes its input. The filter hides entries that don't match,
 * Enter or Down moves from the filter to the first entry shown, and Enter or a double-click in the
 * list emits EntryChosen, after which the owner reads SelectedEntry. Event filters carry the key
 * and mouse handling, and an optional delegate draws tab-separated names in aligned columns.
 */
#include "libraries/LibraryPage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Entry names whose columns are separated by tabs, drawn at tab stops of fifteen average character
// widths (sixty dialog units).
class TabColumnsDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws the background and selection from a copy whose text is cleared, so only
        // the columns drawn below show any text.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        const QStringList columns = background.text.split(QLatin1Char('\t'));
        background.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        // At an average width of 7 pixels, stops fall every 105. A 40-pixel column then takes 105
        // and a 105-pixel one takes 210, so a text that ends exactly on a stop still gets a gap.
        const int stop = option.fontMetrics.averageCharWidth() * 15;
        painter->save();
        painter->setPen(option.palette.color(
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        QRect cell = option.rect.adjusted(3, 0, 0, 0);
        for (const QString& column : columns) {
            const int width = option.fontMetrics.horizontalAdvance(column);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, column);
            // The next column starts at the next tab stop after this one's text.
            const int used = (width / stop + 1) * stop;
            cell.setLeft(cell.left() + used);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QStringList columns = index.data().toString().split(QLatin1Char('\t'));
        const int stop = option.fontMetrics.averageCharWidth() * 15;
        // Mirrors paint: 6 pixels plus each column rounded up to its stop. Columns of 40 and 150
        // pixels with stops of 105 give 6 + 105 + 210 = 321.
        int width = 6;
        for (const QString& column : columns)
            width += (option.fontMetrics.horizontalAdvance(column) / stop + 1) * stop;
        size.setWidth(width);
        return size;
    }
};

} // namespace

TLibraryPage::TLibraryPage(const char* comboName, const char* listName, bool tabColumns,
                           QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (comboName) {
        Combo = new QComboBox(this);
        Combo->setObjectName(QString::fromLatin1(comboName));
        // NoInsert means typed text never adds an item. Each change of the edit text, typed or
        // chosen, is passed on as ComboChanged.
        Combo->setEditable(true);
        Combo->setInsertPolicy(QComboBox::NoInsert);
        Combo->setAccessibleName(QStringLiteral("Library"));
        layout->addWidget(Combo);
        connect(Combo, &QComboBox::editTextChanged, this, &TLibraryPage::ComboChanged);
    }
    Filter = new QLineEdit(this);
    Filter->setObjectName(QString::fromLatin1(listName) + QStringLiteral("Filter"));
    Filter->setPlaceholderText(QStringLiteral("Filter (Esc clears)"));
    Filter->setAccessibleName(QStringLiteral("Filter the entries"));
    layout->addWidget(Filter);
    List = new QListWidget(this);
    List->setObjectName(QString::fromLatin1(listName));
    if (tabColumns)
        List->setItemDelegate(new TabColumnsDelegate(List));
    layout->addWidget(List, 1);

    connect(Filter, &QLineEdit::textChanged, this, &TLibraryPage::applyFilter);
    // Enter or Down in the filter box goes on to the first entry it shows.
    connect(Filter, &QLineEdit::returnPressed, this, [this] {
        // When the filter shows nothing, no row becomes current, but focus still moves to the
        // list.
        for (int i = 0; i < List->count(); ++i)
            if (!List->item(i)->isHidden()) {
                List->setCurrentRow(i);
                break;
            }
        List->setFocus();
    });
    // Double-clicks arrive at the viewport, and keys at the list and the filter box themselves.
    Filter->installEventFilter(this);
    List->installEventFilter(this);
    List->viewport()->installEventFilter(this);
}

bool TLibraryPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The entry under the pointer is the one chosen, whatever the first click did.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (QListWidgetItem* item = List->itemAt(at))
            List->setCurrentItem(item);
        emit EntryChosen();
        // Emitted even when the pointer is off the items; returning false lets the list handle the
        // double-click too.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == List && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            emit EntryChosen();
            return true;
        }
        if (watched == Filter && key == Qt::Key_Down) {
            emit Filter->returnPressed();
            return true;
        }
        // Escape is consumed only while there is text to clear; with an empty filter it is left to
        // the usual handling.
        if (watched == Filter && key == Qt::Key_Escape && !Filter->text().isEmpty()) {
            Filter->clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TLibraryPage::SetComboEntries(const QStringList& entries) {
    if (!Combo)
        return;
    // The blocker silences editTextChanged during the clear and fill, so no ComboChanged fires for
    // them.
    const QSignalBlocker quiet(Combo);
    Combo->clear();
    Combo->addItems(entries);
    Combo->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

int TLibraryPage::ComboIndex() const {
    if (!Combo)
        return 0;
    const int index = Combo->currentIndex();
    // Typing changes the edit text but not currentIndex, so the current item counts only while its
    // text still matches. With "HTML 3.2" current and "HTML 4.1" typed, the exact search finds
    // index 1.
    if (index >= 0 && Combo->itemText(index) == Combo->currentText())
        return index;
    return Combo->findText(Combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TLibraryPage::SetEntries(const QStringList& names) {
    List->clear();
    List->addItems(names);
    // Reapplied so the new entries are hidden by whatever filter text is already typed.
    applyFilter();
}

QStringList TLibraryPage::Entries() const {
    QStringList names;
    for (int i = 0; i < List->count(); ++i)
        names << List->item(i)->text();
    return names;
}

QString TLibraryPage::SelectedEntry() const {
    const QListWidgetItem* item = List->currentItem();
    // An item can stay current after the filter hides it or while it is unselected; either case
    // gives an empty name.
    if (!item || !item->isSelected() || item->isHidden())
        return {};
    return item->text();
}

void TLibraryPage::applyFilter() {
    // The match is trimmed, case-insensitive and by substring: a filter of " Tab " shows "table"
    // but not "TBODY", and an empty or blank filter shows every entry.
    const QString text = Filter->text().trimmed();
    for (int i = 0; i < List->count(); ++i) {
        QListWidgetItem* item = List->item(i);
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}
