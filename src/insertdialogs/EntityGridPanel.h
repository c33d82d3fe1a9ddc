#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

// The special characters grid with its title bar " Special Characters" and close button, at the
// foot of the library pane's HTML page. Activating a cell (double-click or Enter) asks for its
// character's entity to be inserted.
class TSpecialCharsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit TSpecialCharsPanel(QWidget* parent = nullptr);

    // The entity of the current cell; empty for the empty cell.
    QString CurrentEntity() const;

    QWidget *Panel14 = nullptr, *Panel13 = nullptr;
    QToolButton* BtnSpecialChar = nullptr;
    QTableWidget* StringGrid1 = nullptr;

signals:
    void StringGrid1DblClick();
    void BtnSpecialCharClick();
};
