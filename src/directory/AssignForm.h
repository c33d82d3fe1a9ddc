#pragma once

#include <QDialog>

class DocumentHost;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Named project folders: adds and deletes the pairs of the settings' assignments section.
class TAssignForm final : public QDialog {
    Q_OBJECT
public:
    explicit TAssignForm(DocumentHost& host, QWidget* parent = nullptr);

    void FormShow();
    void BtnOpenAssignClick();
    void BtnAddClick();
    void BtnDeleteClick();
    void BtnOKassignClick();
    void BtnHelpClick();

    QLabel* Panel1 = nullptr;
    QLineEdit* EditName = nullptr;
    QLineEdit* EditPath = nullptr;
    QPushButton* BtnOpenAssign = nullptr;
    QListWidget* ListBoxNames = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnOKassign = nullptr;
    QPushButton* BtnHelp = nullptr;
    QLabel* Label3 = nullptr; // hidden: the name last deleted

    QString helpFilePath;

signals:
    // The section changed: the window refills its assignment lists.
    void AssignmentsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DocumentHost& host_;
};
