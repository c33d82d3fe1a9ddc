#pragma once

#include "insertdialogs/MetaText.h"

#include <QDialog>

class DocumentHost;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "<head></head>": the title, description and keywords of the active document, counted against
// their recommended lengths and written back one at a time. Modeless from the menu, modal from
// Quick Edit; the boxes are read at every showing and emptied at closing.
class TMetaDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TMetaDialog(DocumentHost& host, QWidget* parent = nullptr);

    // InserrtMetaTagsClick: shows the dialog without blocking the window (a document must be open).
    void ExecuteModeless();
    // Quick Edit: the same, modally.
    void Execute();

    void FormShow();
    void FormClose();
    void TitleChange();
    void DescriptionChange();
    void KeywordsChange();
    void BtnTitleClick();
    void BtnDescClick();
    void BtnKeyClick();
    void BitBtnClrTitleClick();
    void BitBtnClrDescClick();
    void BitBtnClrKeysClick();
    void BtnClearAllClick();
    void BtnCloseClick();
    void BtnHelpClick();

    void done(int result) override;

    QPlainTextEdit *Title = nullptr, *Description = nullptr, *Keywords = nullptr;
    QLineEdit *TitleLength = nullptr, *DescLength = nullptr, *KeyLength = nullptr;
    QPushButton *BtnTitle = nullptr, *BtnDesc = nullptr, *BtnKey = nullptr,
                *BitBtnClrTitle = nullptr, *BitBtnClrDesc = nullptr, *BitBtnClrKeys = nullptr,
                *BtnClearAll = nullptr, *BtnHelp = nullptr, *BtnClose = nullptr;

private:
    QPlainTextEdit* box(insertdialogs::MetaSection section) const;
    QLineEdit* counter(insertdialogs::MetaSection section) const;
    void recount(insertdialogs::MetaSection section);
    void write(insertdialogs::MetaSection section);

    DocumentHost& host_;
};
