#pragma once

#include "directory/FolderSearchJob.h"

#include <QDialog>

class DocumentHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Find in Folder": the text, its options, the folder and the file filter. It keeps the text and
// options between showings; the window gives it the directory page's folder and filter each time.
class TFindInFolderDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TFindInFolderDialog(DocumentHost& host, QWidget* parent = nullptr);

    // Before showing: the folder and the filter (an entry of the directory page's filter list);
    // the active editor's selection becomes the text when it lies within one line.
    void Prepare(const QString& folder, int filterIndex);
    // What to search, once accepted.
    directory::FolderSearchRequest Request() const;

    QLineEdit* EditFindText = nullptr;
    QCheckBox* CheckRegExp = nullptr;
    QCheckBox* CheckMatchCase = nullptr;
    QLineEdit* EditFolder = nullptr;
    QPushButton* BtnBrowseFolder = nullptr;
    QComboBox* ComboFilter = nullptr;
    QLabel* LabelProblem = nullptr; // why Find did not start
    QPushButton* BtnFind = nullptr;
    QPushButton* BtnHelp = nullptr;

public slots:
    // Starts only with a text to find, a valid expression and a folder that can be read.
    void accept() override;

private:
    void BtnBrowseFolderClick();
    void BtnHelpClick();

    DocumentHost& host_;
    QList<directory::FileFilter> filters_;
};
