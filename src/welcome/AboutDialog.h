#pragma once

#include <QDialog>

class DocumentHost;
class QLabel;
class QPushButton;

// "About Kestrovan": the version, the maker, and links to the home page and the support address.
class TAboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDialog(DocumentHost& host, QWidget* parent = nullptr);

    void SpeedBCloseClick();
    void Label4Click();     // the home page link
    void LblSupportClick(); // the support address link

    QLabel* Image1 = nullptr;
    QLabel* LblVersion = nullptr;
    QLabel* LblMaker = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LblSupport = nullptr;
    QPushButton* SpeedBClose = nullptr;

private:
    DocumentHost& host_;
};
