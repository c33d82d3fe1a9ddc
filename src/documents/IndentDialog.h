#pragma once

#include <QDialog>

class DocumentHost;
class QLabel;
class QPushButton;

namespace documents {

// The tab width one step narrower (never below one column) or wider.
int resizedTabStops(int tabStops, int step);

} // namespace documents

// "Resize ": a small modeless dialog over the main window that narrows or widens the active
// editor's tab stops. The width is the editor's own and is not stored in the settings.
class TIndentDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TIndentDialog(DocumentHost& host, QWidget* parent = nullptr);

    // sEditIncreaseIndent1Click: shows the dialog when a document is open.
    void Execute();
    void BtMinusClick();
    void BtPlusClick();

    QPushButton* BtMinus = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BtPlus = nullptr;

private:
    void Resize(int step);

    DocumentHost& host_;
};
