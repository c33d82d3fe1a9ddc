#pragma once

#include "wizards/BodyTag.h"

#include <QDialog>

class DocumentHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class TColorSwatch;

// "<body>": the first BODY tag's background picture, five colours and four margins, and the
// code page of the document. Modal; reads the tag on every showing.
class TPagePropDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TPagePropDialog(DocumentHost& host, QWidget* parent = nullptr);

    // InsertPagePropertiesClick: shows the dialog when a document is open.
    void Execute();

    void FormShow();
    void FormClose();
    void BtnInsertClick();
    void Button1Click();
    void BtnCloseClick();
    void BtnHelpClick();
    void BtnBgImageClick();
    void PnlBgColorClick();
    void PnlTextColorClick();
    void PnlLinksClick();
    void PnlVLinksClick();
    void PnlALinksClick();

    // The fields in the order of wizards::BodyAttribute.
    wizards::BodyValues Values() const;

    QLineEdit *EditBgImage = nullptr, *EditBgColor = nullptr, *EditTextColor = nullptr,
              *EditLinks = nullptr, *EditVLinks = nullptr, *EditALinks = nullptr,
              *EditLeftMarg = nullptr, *EditTopMarg = nullptr, *EditMargWidth = nullptr,
              *EditMargHeigth = nullptr;
    TColorSwatch *PnlBgColor = nullptr, *PnlTextColor = nullptr, *PnlLinks = nullptr,
                 *PnlVLinks = nullptr, *PnlALinks = nullptr;
    QPushButton *BtnBgImage = nullptr, *BtnInsert = nullptr, *Button1 = nullptr,
                *BtnClose = nullptr, *BtnHelp = nullptr;
    QComboBox* CBDocEncode = nullptr;

private:
    QLineEdit* field(wizards::BodyAttribute attribute) const;
    void pickColor(TColorSwatch* swatch, QLineEdit* field);
    void showValues(const wizards::BodyValues& values);

    DocumentHost& host_;
};
