#pragma once

#include <QDialog>

class DocumentHost;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The greeting shown when the program starts with no document: a new HTML page, or a new page and
// the quick start tutorial, and "Do not show at startup." kept in the settings as iIntroNoShow.
class TStartKestro final : public QDialog {
    Q_OBJECT
public:
    explicit TStartKestro(DocumentHost& host, QWidget* parent = nullptr);

    void FormShow();
    void BtnOKClick();
    void BtnCloseClick();
    void BtnRegisterClick();

    // The help file: "kestrovan.chm" in the executable's folder, as a full path.
    QString HelpFilePath() const;

    QLabel* Label2 = nullptr;
    QRadioButton* RadioOpenHtml = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* RadioQST = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CBNoShow = nullptr;
    QPushButton* BtnRegister = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnClose = nullptr;

signals:
    // Asks the application to run its hidden "IntroHtmlPage" command (a new HTML document).
    void IntroHtmlPageRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StoreNoShow();

    DocumentHost& host_;
};
