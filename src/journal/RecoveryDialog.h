#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QTableWidget;

namespace journal {

// What to do with one recovered document.
enum class Choice { Open, Compare, Discard, Later };

struct RecoveryRow {
    QString name;
    QString path;
    QDateTime lastChange;
    qint64 size = 0;
    bool onDisk = false; // there is a file to compare with
};

// "Recover Unsaved Changes": one line per document (name, time of the last change, size) and what
// to do with it. Every line starts at Open; Cancel leaves every journal for the next start.
class TRecoveryDialog final : public QDialog {
    Q_OBJECT
public:
    TRecoveryDialog(const std::vector<RecoveryRow>& rows, QWidget* parent = nullptr);

    int rowCount() const;
    Choice choice(int row) const;
    void setChoice(int row, Choice choice);

private:
    QTableWidget* table_ = nullptr;
    std::vector<QComboBox*> choices_;
};

} // namespace journal
