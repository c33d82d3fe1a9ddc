#pragma once

#include <QDialog>

class DocumentHost;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The "Fonts" palette: two font set buttons, a drop-down choosing what the list shows (installed
// fonts, HTML 3.2 sizes, HTML 4.0 percentages) and the list, whose clicked entry goes into the
// active document and closes the palette. Modeless; its lists are filled at each showing.
class TFontStyleDialog final : public QDialog {
    Q_OBJECT
public:
    TFontStyleDialog(DocumentHost& host, QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr; // "Set HTML3.2"
    QToolButton* SpeedButton1 = nullptr; // "Set HTML4.0"
    QComboBox* ComBoFont = nullptr;
    QListWidget* ListBoxFonts = nullptr;
    QToolButton* SpeedButton3 = nullptr; // "Cancel"

    void ComBoFontChange();
    void ListBoxFontsClick(QListWidgetItem* item);

signals:
    // The font set buttons; the main window inserts the sets.
    void PnlFontSetHtml32Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void done(int result) override;

private:
    DocumentHost& host_;
    bool picked_ = false;
};
