#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;

// One page of the library pane: an optional combo box choosing the library file, a filter box and
// the list of the file's entries. Double-clicking the list (or Enter on an entry) asks for the
// selected entry to be inserted.
class TLibraryPage final : public QWidget {
    Q_OBJECT
public:
    // Without `comboName` the page has no combo box. `tabColumns` draws tab-separated columns in
    // entry names.
    TLibraryPage(const char* comboName, const char* listName, bool tabColumns,
                 QWidget* parent = nullptr);

    // Fills the combo box and shows its first entry, without a change signal.
    void SetComboEntries(const QStringList& entries);
    // The index of the combo box entry its text names; -1 for a typed text that is no entry.
    int ComboIndex() const;
    // Replaces the list's entries; the filter stays applied.
    void SetEntries(const QStringList& names);
    QStringList Entries() const;
    // The selected entry shown by the filter; empty when none.
    QString SelectedEntry() const;

    QComboBox* Combo = nullptr;
    QLineEdit* Filter = nullptr;
    QListWidget* List = nullptr;

signals:
    void ComboChanged();
    void EntryChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
};
