#pragma once

#include "documents/SearchReplace.h"

#include <QDialog>

class DocumentHost;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// What the find and the replace dialog share: the text to find, whole word, match case, and a
// "Find Next" button that Enter presses. Both are modeless and keep texts and options between uses.
class TSearchDialog : public QDialog {
    Q_OBJECT
public:
    QString FindText() const;
    void SetFindText(const QString& text);
    bool WholeWord() const;
    bool MatchCase() const;

    QLineEdit* EditFind = nullptr;
    QCheckBox* CBWholeWord = nullptr;
    QCheckBox* CBMatchCase = nullptr;
    QPushButton* BtnFindNext = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    TSearchDialog(DocumentHost& host, QWidget* parent);
    // Takes the active editor's selection as the text to find and shows the dialog; with no
    // document open it does nothing and returns nullptr.
    TPlusMemo* Present();
    // Searches the active editor; a match is scrolled into view and focused, none is reported.
    void SearchActiveEditor(const documents::SearchOptions& options);
    void done(int result) override;

    DocumentHost& host_;
    QGridLayout* fields_ = nullptr;  // label and box rows
    QVBoxLayout* options_ = nullptr; // check boxes and groups under the rows
    QVBoxLayout* buttons_ = nullptr; // the button column

private:
    void EnableButtons();
};

// Edit > "Find Next...": direction, whole word, match case.
class TFindDialog final : public TSearchDialog {
    Q_OBJECT
public:
    TFindDialog(DocumentHost& host, QWidget* parent = nullptr);

    // EditFind1Click: the selection becomes the text to find; the dialog shows.
    void Execute();
    // Find Next: from the caret in the chosen direction.
    void FindDialogFind();

    bool Down() const;
    void SetDown(bool down);

    QRadioButton* RadioUp = nullptr;
    QRadioButton* RadioDown = nullptr;
};

// Edit > "Find and Replace...": always searches down; Replace and Replace All report what they did
// and close the dialog.
class TReplaceDialog final : public TSearchDialog {
    Q_OBJECT
public:
    TReplaceDialog(DocumentHost& host, QWidget* parent = nullptr);

    // EditReplace1Click: the selection becomes the text to find, the caret goes to the start of the
    // document, and the dialog shows.
    void Execute();
    void FindDialogFind();
    // Replace (all = false) or Replace All.
    void ReplaceDialogReplace(bool all);

    QString ReplaceText() const;
    void SetReplaceText(const QString& text);

    QLineEdit* EditReplace = nullptr;
    QPushButton* BtnReplace = nullptr;
    QPushButton* BtnReplaceAll = nullptr;

private:
    documents::SearchOptions Options() const;
};
