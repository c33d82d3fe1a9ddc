#pragma once

#include "preferences/SyntaxColors.h"
#include "settings/PrintLayout.h"

#include <QDialog>

#include <functional>
#include <optional>

class DocumentHost;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class THtmlHighlighter;
class TIniFile;
class TOpenListBox;
class TPhpHighlighter;
class TPlusGutter;
class TPlusMemo;

// What the dialog changes in the window beyond the active editor.
struct PrefWindowLinks {
    std::function<TPlusGutter*()> activeGutter;
    // IE, Mozilla, Firefox, Opera.
    std::function<void(bool, bool, bool, bool)> enableBrowsers;
    std::function<void(bool)> enableUpload;
    // Colours every open document anew, each keeping its modified marker.
    std::function<void()> refreshDocuments;
    // Prints the active document with the layout given.
    std::function<void(const settings::PrintLayout&)> printActiveDocument;
};

// "Preferences": a tree of seven pages, each writing its own settings with its "OK!". Its controls
// start from `settings` (the window's settings as they were at start, however late the dialog is
// made); afterwards they keep what the user left in them.
class TPrefDialog final : public QDialog {
    Q_OBJECT
public:
    TPrefDialog(DocumentHost& host, THtmlHighlighter& html, TPhpHighlighter& php,
                PrefWindowLinks links, const TIniFile& settings, QWidget* parent = nullptr);

    // Shows the dialog modally, with the steps of showing and closing around it.
    void Execute();

    void FormShow();
    void FormClose();
    void TreeViewClick();
    void ButtonGeneralClick();
    void ButtonBrowsersClick();
    void ButtonPrinterClick();
    void ButtonApplyPrinterClick();
    void ButtonFTPClick();
    void ButtonEditorClick();
    void ButtonFontsClick();
    void ButtonApplyEditorClick();
    void ButtonApplyFontsClick();
    void CBLineNumbersClick();
    void CheckEnableApplyTagsUpperClick();
    void CBFontChange();
    void CBFontSizeChange();
    void ChBoxBoldClick();
    void ChBoxItalClick();
    void BitBtnFTPBrowseClick();
    void ButtonCancelClick();
    // A colour panel of the Syntax Highlighting page (the grid's place, 0..14).
    void PanelClick(preferences::SyntaxTab tab, int panel);
    void CBBoldTagsOnClick();
    void ButtonSyntaxHighlightClick();

    // The page shown, by tree position.
    int PageIndex() const;

    QTreeWidget* TreeView = nullptr;
    QStackedWidget* Pages = nullptr;
    // General
    QCheckBox* CBDisplayFileManager = nullptr;
    QCheckBox* CBReloadOpenDoc = nullptr;
    QCheckBox* CBWhatDoYouWant = nullptr;
    QRadioButton* RBTextMode = nullptr;
    QRadioButton* RBHTMLMode = nullptr;
    QRadioButton* RBEspaceMode = nullptr;
    QCheckBox* CBSynchroTop = nullptr;
    QCheckBox* CBSynchroLive = nullptr;
    QPushButton* ButtonGeneral = nullptr;
    // Browsers
    QCheckBox* CBie = nullptr;
    QCheckBox* CBNetscape = nullptr;
    QCheckBox* CBFirefox = nullptr;
    QCheckBox* CBOpera = nullptr;
    QPushButton* ButtonBrowsers = nullptr;
    // Printer
    QCheckBox* CBLineNumbers = nullptr;
    QCheckBox* CBPlainText = nullptr;
    QCheckBox* CBPrintWordWrap = nullptr;
    QLineEdit* EditLineSpacing = nullptr;
    QLineEdit* EditMargLeft = nullptr;
    QLineEdit* EditMargRight = nullptr;
    QLineEdit* EditMargTop = nullptr;
    QLineEdit* EditMargBottom = nullptr;
    QPushButton* ButtonPrinter = nullptr;
    QPushButton* ButtonApplyPrinter = nullptr;
    // FTP
    QLineEdit* EditFTPBrowse = nullptr;
    QPushButton* BitBtnFTPBrowse = nullptr;
    QPushButton* ButtonFTP = nullptr;
    // Editor
    QCheckBox* CheckEnableApplyTagsUpper = nullptr;
    QCheckBox* CheckBoxShowLineNumbers = nullptr;
    QCheckBox* cbWordWrap = nullptr;
    QCheckBox* CBStyle = nullptr;
    QLineEdit* EditIndent = nullptr;
    QCheckBox* cbEnableAutoIndent = nullptr;
    QCheckBox* CheckCompletion = nullptr;
    QCheckBox* CheckFoldMargin = nullptr;
    QPushButton* ButtonEditor = nullptr;
    QPushButton* ButtonApplyEditor = nullptr;
    // Screen Font
    TOpenListBox* CBFont = nullptr;
    TOpenListBox* CBFontSize = nullptr;
    QCheckBox* ChBoxBold = nullptr;
    QCheckBox* ChBoxItal = nullptr;
    TPlusMemo* MemoFont = nullptr;
    QPushButton* ButtonFonts = nullptr;
    QPushButton* ButtonApplyFonts = nullptr;
    // Syntax Highlighting
    QCheckBox* CBXMLSyntaxOn = nullptr;
    QCheckBox* CBBoldTagsOn = nullptr;
    QTabWidget* SyntaxTabs = nullptr;
    QComboBox* ComBoHtmlTags = nullptr;
    QComboBox* ComBoPHPTags = nullptr;
    TPlusMemo* MemoHtml = nullptr;
    TPlusMemo* MemoPhp = nullptr;
    QPushButton* ButtonSyntaxHighlight = nullptr;

private:
    QWidget* page(int position, QWidget* body, QPushButton* ok, QPushButton* extra = nullptr);
    QWidget* generalPage();
    QWidget* browsersPage();
    QWidget* printerPage();
    // The Printer page's values; nullopt (after telling) when a number box holds no number.
    std::optional<settings::PrintLayout> printerLayout();
    QWidget* ftpPage();
    QWidget* editorPage();
    QWidget* fontPage();
    QWidget* syntaxPage();
    QWidget* colorTab(preferences::SyntaxTab tab, QComboBox*& list, TPlusMemo*& preview);
    void loadSettings(const TIniFile& ini);
    void loadSyntaxSettings(const TIniFile& ini);
    void showPage(int position);
    void showHelp(int position);
    // Reads a number box; on failure says why naming the box, puts the caret in it, and gives
    // nullopt.
    std::optional<int> integerOf(QLineEdit* box, const QString& label);
    std::optional<double> realOf(QLineEdit* box, const QString& label);
    // Closes after a page stored its keys; a refused write closes too, so that the command tells
    // it, and the controls keep the user's choices for the next showing.
    void finish(bool stored);
    void applyPreviewFont();
    QFont editorFont(QFont font) const;

    DocumentHost& host_;
    THtmlHighlighter& html_;
    TPhpHighlighter& php_;
    PrefWindowLinks links_;
    QString helpFile_;
};
