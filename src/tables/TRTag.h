#pragma once

#include "tables/QuickTagDialog.h"

class QComboBox;

// "Quick TR Edit": the horizontal and vertical alignment of the TR tag at the caret.
class TTRTag final : public TQuickTagDialog {
    Q_OBJECT
public:
    explicit TTRTag(DocumentHost& host, QWidget* parent = nullptr);

    void FormShow() { captureAndRead(); }
    void BtnUpdateClick() { updateTag(); }
    void Button2Click() { showHelp(); }
    void FormClose() { closeFields(); }

    QComboBox* CBTRHorzAlign = nullptr;
    QComboBox* CBTRVertAlign = nullptr;
    QPushButton* BtnUpdate = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void readFields(QStringView tagText) override;
    QString newTagText(QStringView tagText, bool upper) const override;
    void emptyFields() override;
};
