#pragma once

#include <QDialog>

class DocumentHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Hyperlinks": an anchor from a link text, a route, a target and a picked file, put in place of
// the selection. Modal; every showing starts from empty boxes.
class TLinkDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TLinkDialog(DocumentHost& host, QWidget* parent = nullptr);

    // sInsertHyperlinkClick: shows the dialog when a document is open.
    void Execute();

    void FormShow();
    void FormClose();
    void CbRouteChange(int index);
    void BitBtnOpenLinkClick();
    void BtnInsertClick();
    void BtnClearClick();
    void BtnHelpClick();

    QLineEdit *EditContent = nullptr, *EditLink = nullptr;
    QComboBox *CbRoute = nullptr, *CbTarget = nullptr;
    QToolButton* BitBtnOpenLink = nullptr;
    QPushButton *BtnInsert = nullptr, *BtnClear = nullptr, *BtnHelp = nullptr;

private:
    DocumentHost& host_;
};
