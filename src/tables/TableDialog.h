#pragma once

#include "platform/core/Colors.h"

#include <QDialog>

class DocumentHost;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tables {
struct TableSpec;
}

// "Tables": the table wizard. Builds a whole table from its fields and puts it in place of the
// selection of the active document, the selected text in the first cell.
class TTableDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TTableDialog(DocumentHost& host, QWidget* parent = nullptr);

    // Shows the wizard modally when a document is open.
    void Execute();

    void FormShow();
    void InsertTableClick();
    void ButtonResetClick();
    void PnlBgHexValueClick();
    void PnlBorderColorClick();
    void BtnBgImage2Click();
    void ButtonHelpClick();
    void FormClose();

    // The fields as they stand.
    tables::TableSpec Spec() const;
    // The colour a panel shows; the neutral face colour means none was chosen.
    TColor PanelColor(const QPushButton* panel) const;

    QLineEdit* Rows = nullptr;
    QLineEdit* Cols = nullptr;
    QLineEdit* CPadding = nullptr;
    QLineEdit* CSpacing = nullptr;
    QLineEdit* Border = nullptr;
    QLineEdit* TableWidth = nullptr;
    QComboBox* PixelCombo = nullptr;
    QComboBox* AlignCombo = nullptr;
    QLineEdit* EditBgImage = nullptr;
    QPushButton* BtnBgImage2 = nullptr;
    QPushButton* PnlBgHexValue = nullptr;
    QLineEdit* EditBgHexValue = nullptr;
    QPushButton* PnlBorderColor = nullptr;
    QLineEdit* EditBorderColor = nullptr;
    QPushButton* InsertTable = nullptr;
    QPushButton* ButtonReset = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void resetBoxes();
    void chooseColor(QPushButton* panel, QLineEdit* box);
    void setPanelColor(QPushButton* panel, TColor color);

    DocumentHost& host_;
    TColor lastColor_ = clBlack; // the colour dialog opens on the colour last chosen in it
    TColor bgPanel_ = clBtnFace;
    TColor borderPanel_ = clBtnFace;
    QString helpPath_;
};
