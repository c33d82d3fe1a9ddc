/*
 * Declares the TABLE tag dialog: inline handlers hand showing, updating, help and closing to the
 * base dialog's helpers, public pointers name its widgets, and three overrides map between tag
 * text and fields.
 */
#pragma once

#include "tables/QuickTagDialog.h"

class QComboBox;
class QLineEdit;

// "TableTag": the width, border, cell spacing and padding, alignment and class of the TABLE tag
// at the caret.
class TTableTag final : public TQuickTagDialog {
    Q_OBJECT
public:
    explicit TTableTag(DocumentHost& host, QWidget* parent = nullptr);

    void FormShow() { captureAndRead(); }
    void BtnUpdateTableClick() { updateTag(); }
    void BtnResetClick();
    void Button3Click() { showHelp(); }
    void FormClose() { closeFields(); }

    // Each pointer is null until the constructor creates its widget.
    QLineEdit* EditSpacing = nullptr;
    QLineEdit* EditBorder = nullptr;
    QLineEdit* EditPadding = nullptr;
    QLineEdit* EditClass = nullptr;
    QLineEdit* EditTableWidth = nullptr;
    QComboBox* CBEditPixel = nullptr;
    QComboBox* CBEditAlign = nullptr;
    QPushButton* BtnUpdateTable = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void readFields(QStringView tagText) override;
    QString newTagText(QStringView tagText, bool upper) const override;
    void emptyFields() override;
};
