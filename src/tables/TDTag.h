/*
 * Declares the Quick TD Edit dialog: inline handlers hand showing, updating, help and closing to
 * the base dialog's helpers, public pointers name the form's widgets, and three overrides map
 * between tag text and fields.
 */
#pragma once

#include "tables/QuickTagDialog.h"

class QComboBox;
class QLineEdit;

// "Quick TD Edit": the size, spans, class and alignment of the TD tag at the caret.
class TTDTag final : public TQuickTagDialog {
    Q_OBJECT
public:
    explicit TTDTag(DocumentHost& host, QWidget* parent = nullptr);

    void FormShow() { captureAndRead(); }
    void BtnUpdateClick() { updateTag(); }
    void BtnResetClick();
    void BtnHelpClick() { showHelp(); }
    void FormClose() { closeFields(); }

    // Each pointer is null until the constructor creates its widget.
    QLineEdit* EditTDWidth = nullptr;
    QComboBox* CBEditPixel = nullptr;
    QLineEdit* EditTDHeight = nullptr;
    QLineEdit* EditTDColSpan = nullptr;
    QLineEdit* EditTDRowSpan = nullptr;
    QLineEdit* EditClass = nullptr;
    QComboBox* CBTDHorzAlign = nullptr;
    QComboBox* CBTDVertAlign = nullptr;
    QPushButton* BtnUpdate = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* BtnHelp = nullptr;

protected:
    void readFields(QStringView tagText) override;
    QString newTagText(QStringView tagText, bool upper) const override;
    void emptyFields() override;
};
