/*
 * Pairs a line edit with an always-visible list, keeping the list's current row on the entry that
 * matches the typed text, case-insensitively, as Qt::MatchFixedString does. An event filter on the
 * edit turns Up and Down into choosing the neighbouring entry. Changed is emitted for typing,
 * SetText and Choose but not for SetItems. The list's own signals are blocked while the code moves
 * its current row.
 */
#include "preferences/OpenListBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

TOpenListBox::TOpenListBox(QWidget* parent) : QWidget(parent) {
    Edit = new QLineEdit(this);
    List = new QListWidget(this);
    List->setFocusPolicy(Qt::NoFocus); // the box leads; Up and Down move through the list
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Edit);
    layout->addWidget(List, 1);
    // Focus given to the whole widget, for example through a label's buddy, goes to the edit.
    setFocusProxy(Edit);
    Edit->installEventFilter(this);

    // textEdited fires only for the user's edits, not for setText, so SetText and Choose emit
    // Changed themselves.
    connect(Edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        selectEntryOf(text);
        emit Changed();
    });
    connect(List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(item->text()); });
}

QString TOpenListBox::Text() const {
    return Edit->text();
}

void TOpenListBox::SetText(const QString& text) {
    // Setting the same text again emits no Changed.
    if (text == Edit->text())
        return;
    Edit->setText(text);
    selectEntryOf(text);
    emit Changed();
}

QStringList TOpenListBox::Items() const {
    QStringList items;
    for (int i = 0; i < List->count(); ++i)
        items << List->item(i)->text();
    return items;
}

void TOpenListBox::SetItems(const QStringList& items) {
    const QSignalBlocker quiet(List);
    List->clear();
    List->addItems(items);
    // The new list is searched for the text already typed, so the matching entry becomes current
    // again.
    selectEntryOf(Edit->text());
}

void TOpenListBox::Choose(const QString& entry) {
    Edit->setText(entry);
    selectEntryOf(entry);
    emit Changed();
}

bool TOpenListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit && event->type() == QEvent::KeyPress && List->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // With no current row, Up or Down chooses the first entry. Otherwise the row moves by
            // one and is clamped to the list. For example, with three entries and row 2, Down
            // chooses row 2 again and still emits Changed.
            const int row = List->currentRow() < 0 ? 0
                            : key == Qt::Key_Up
                                ? std::max(0, List->currentRow() - 1)
                                : std::min(List->count() - 1, List->currentRow() + 1);
            Choose(List->item(row)->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TOpenListBox::selectEntryOf(const QString& text) {
    // Only the first match is used; with no match the list is left without a current row.
    const QList<QListWidgetItem*> found = List->findItems(text, Qt::MatchFixedString);
    const QSignalBlocker quiet(List);
    if (found.isEmpty()) {
        List->setCurrentRow(-1);
        return;
    }
    List->setCurrentItem(found.first());
    List->scrollToItem(found.first());
}
