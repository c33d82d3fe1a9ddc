#pragma once

#include "wizards/StyleRule.h"

#include <QDialog>
#include <QStringList>

#include <utility>
#include <vector>

class DocumentHost;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TColorSwatch;
class TPlusMemo;
class TSpinEdit;

// "Style Sheet": composes one CSS rule at a time and sends it to the open HTML page, to a style
// sheet built on its own "style.css" page, or to the end of an open CSS document. Modeless.
class TStyleSheetDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TStyleSheetDialog(DocumentHost& host, QWidget* parent = nullptr);
    ~TStyleSheetDialog() override;

    // sToolsStyleSheetClick: shows the wizard when a document is open.
    void Execute();
    void ResetWizard();
    // The rule the controls make now.
    QString Rule() const;
    wizards::StyleRuleInput RuleInput() const;

    void FormShow();
    void PageControlChange();
    void BtnInsertClick();
    void BtnClearClick();
    void BtnCloseClick();
    // Escape and the close box close as "Close" does.
    void reject() override;
    void BtnHelpClick();
    void BitBtn1Click();
    void BitBtnStyleSaveAsClick();
    void BitBtnAddMoreStyleClick();
    void BitBtnImageClick();
    void RBClassNewNameClick();
    void RBStyleToTagClick();
    void CBActivateFontsClick();
    void RBAbsoluteClick();
    void RBRelativeClick();
    void RBLengthClick();
    void RBPercentageClick();
    void CBVertAlignClick();
    void RBVertAlignKeyClick();
    void RBVertAlignPercentClick();
    void CBBoxBorderClick();
    // The side borders' and the plain groups' check boxes share one handler each.
    void CBSideBorderClick(QCheckBox* box);
    void CBGroupClick(QCheckBox* box);
    void SwatchClick(TColorSwatch* swatch, QLineEdit* field);

    // The pages.
    QTabWidget* PageControl = nullptr;
    QWidget *TabSheetAction = nullptr, *TabSheetApp = nullptr, *TabSheetAlign = nullptr,
            *TabSheetTable = nullptr, *TabSheetMarg = nullptr, *TabSheetStyle = nullptr;
    QPushButton *BtnInsert = nullptr, *BtnClear = nullptr, *BtnClose = nullptr, *BtnHelp = nullptr;

    // Action.
    QRadioButton *RBNewAddHTML = nullptr, *RBNewRemote = nullptr, *RBAddRemote = nullptr,
                 *RBInvisAddStyle = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel *LabelSavedStyle = nullptr, *LabelSavedStyle2 = nullptr;

    // Application- Text.
    QLabel* Panel2 = nullptr;
    QRadioButton *RBClassNewName = nullptr, *RBStyleToTag = nullptr;
    QLineEdit* EditClassName = nullptr;
    QComboBox* CBHTMLTags = nullptr;
    QCheckBox* CBLinkSet = nullptr;
    QComboBox* CBLinking = nullptr;
    QCheckBox* CBActivateFonts = nullptr;
    QComboBox *CBFontFamFirst = nullptr, *CBFontFamSecond = nullptr, *CBFontFamGeneric = nullptr;
    QRadioButton *RBAbsolute = nullptr, *RBRelative = nullptr, *RBLength = nullptr,
                 *RBPercentage = nullptr;
    QComboBox *CBAbsolute = nullptr, *CBRelative = nullptr;
    TSpinEdit *EditLength = nullptr, *EditPercentage = nullptr;
    QComboBox *CBFontWeight = nullptr, *CBFontStyle = nullptr, *CBFontDecor = nullptr,
              *CBFontVariant = nullptr;
    QCheckBox *CBWordSpace = nullptr, *CBLetterSpace = nullptr;
    TSpinEdit *EditWordSpace = nullptr, *EditLetterSpace = nullptr;

    // Alignment - Background.
    QCheckBox *CBIndent = nullptr, *CBLineHeight = nullptr, *CBVertAlign = nullptr,
              *CBHorizAlign = nullptr, *CBBackImage = nullptr;
    QRadioButton *RBIndentLength = nullptr, *RBIndentPercent = nullptr, *RBLineHLength = nullptr,
                 *RBLineHPercent = nullptr, *RBVertAlignKey = nullptr,
                 *RBVertAlignPercent = nullptr;
    TSpinEdit *EditIndentValue = nullptr, *EditLineHeightValue = nullptr,
              *EditVertAlignPercentVal = nullptr;
    QComboBox *ComBoVertAlignKey = nullptr, *ComBoHorizAlign = nullptr;
    QLineEdit *EditFrgrndColor = nullptr, *EditBckgrColor = nullptr, *EditBckgrImage = nullptr;
    TColorSwatch *PnlFrgrnColor = nullptr, *PnlBckgrndColor = nullptr;
    QPushButton* BitBtnImage = nullptr;
    QComboBox *CBRepeat = nullptr, *CBAttach = nullptr;

    // Tables - Borders.
    QCheckBox *CBTable = nullptr, *CBClip = nullptr, *CBBoxBorder = nullptr, *CBLeftBrdr = nullptr,
              *CBRightBrdr = nullptr, *CBTopBrdr = nullptr, *CBBottBrdr = nullptr;
    QComboBox *ComBoTblBorderModel = nullptr, *ComBoTblCells = nullptr, *ComBoTblCaption = nullptr,
              *ComBoTblLayout = nullptr, *ComBoOverflow = nullptr;
    TSpinEdit *EditTblSpaceLength1 = nullptr, *EditTblSpaceLength2 = nullptr;
    TSpinEdit *EditClipTop = nullptr, *EditClipRight = nullptr, *EditClipBottom = nullptr,
              *EditClipLeft = nullptr;
    TSpinEdit *EditFullBrdrPx = nullptr, *EditLeftBrdrPx = nullptr, *EditRightBrdrPx = nullptr,
              *EditTopBrdrPx = nullptr, *EditBottBrdrPx = nullptr;
    QComboBox *ComBoFullBrdrStyle = nullptr, *ComBoLeftBrdrStyle = nullptr,
              *ComBoRightBrdrStyle = nullptr, *ComBoTopBrdrStyle = nullptr,
              *ComBoBottBrdrStyle = nullptr;
    QLineEdit *EditFullBrdrColor = nullptr, *EditLeftBrdrColor = nullptr,
              *EditRightBrdrColor = nullptr, *EditTopBrdrColor = nullptr,
              *EditBottBrdrColor = nullptr;
    TColorSwatch *PnlFullBrdrColor = nullptr, *PnlLeftBrdrColor = nullptr,
                 *PnlRightBrdrColor = nullptr, *PnlTopBrdrColor = nullptr,
                 *PnlBottBrdrColor = nullptr;

    // Margins - Padding.
    QCheckBox *CBLeftMargin = nullptr, *CBRightMargin = nullptr, *CBTopMargin = nullptr,
              *CBBottomMargin = nullptr, *CBLeftPadding = nullptr, *CBRightPadding = nullptr,
              *CBTopPadding = nullptr, *CBBottomPadding = nullptr;
    QRadioButton *RBLeftMargLength = nullptr, *RBLeftMargPercent = nullptr,
                 *RBRightMargLength = nullptr, *RBRightMargPercent = nullptr,
                 *RBTopMargLength = nullptr, *RBTopMargPercent = nullptr,
                 *RBBottMargLength = nullptr, *RBBottMargPercent = nullptr,
                 *RBLeftPadLength = nullptr, *RBLeftPadPercent = nullptr,
                 *RBRightPadLength = nullptr, *RBRightPadPercent = nullptr,
                 *RBTopPadLength = nullptr, *RBTopPadPercent = nullptr, *RBBottPadLength = nullptr,
                 *RBBottPadPercent = nullptr;
    TSpinEdit *EditLeftMargValue = nullptr, *EditRightMargValue = nullptr,
              *EditTopMargValue = nullptr, *EditBottMargValue = nullptr,
              *EditLeftPadValue = nullptr, *EditRightPadValue = nullptr, *EditTopPadValue = nullptr,
              *EditBottPadValue = nullptr;

    // style.css.
    QPushButton *BitBtnStyleSaveAs = nullptr, *BitBtnAddMoreStyle = nullptr;
    TPlusMemo* memo = nullptr;
    // The rule being built, shown under the pages.
    QLabel* RulePreview = nullptr;

signals:
    // BitBtn1: the main window's Open command.
    void OpenRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A check box and what it switches: ticking enables the controls, fills the lists and sets
    // the presets; unticking empties and disables them.
    struct Group {
        using Lists = std::vector<std::pair<QComboBox*, QStringList>>;
        using Presets = std::vector<std::pair<QComboBox*, QString>>;
        using Numbers = std::vector<std::pair<TSpinEdit*, QString>>;
        Group(QCheckBox* box, std::vector<QWidget*> controls, Lists lists = {},
              Presets listPresets = {}, Numbers numbers = {}, std::vector<QLineEdit*> fields = {},
              std::vector<QRadioButton*> lengthRadios = {});

        QCheckBox* box;
        std::vector<QWidget*> controls;          // enabled with the box
        Lists lists;                             // filled when ticked
        Presets listPresets;                     // entry selected when filled
        Numbers numbers;                         // preset when ticked
        std::vector<QLineEdit*> fields;          // emptied when unticked
        std::vector<QRadioButton*> lengthRadios; // selected by a reset
    };

    void buildActionPage();
    void buildApplicationPage();
    void buildAlignmentPage();
    void buildTablePage();
    void buildMarginPage();
    // A grid row of a check box, "Length" / "Percentage" and a number from 0 to `maximum`; its
    // group starts at Length and 1. The alignment page's two rows and the margin page's eight.
    void addMeasureRow(QGridLayout* grid, QCheckBox*& box, const char* boxName,
                       const QString& caption, QRadioButton*& length, const char* lengthName,
                       QRadioButton*& percent, const char* percentName, TSpinEdit*& value,
                       const char* valueName, int maximum = 100);
    void buildStylePage();
    Group& group(QCheckBox* box);
    void switchGroup(Group& group, bool on);
    void untick(QCheckBox* box);
    void fillList(QComboBox* list, const QStringList& values, const QString& preset = {});
    void emptyList(QComboBox* list);
    void setNumber(TSpinEdit* number, const QString& text);
    void showPage(QWidget* page);
    void setStylePageVisible(bool visible);
    void setOptionsEnabled(bool enabled);
    // The wizard ready for another rule into the same destination.
    void promptAgain(QRadioButton* option);
    void clearAll();
    void updatePreview();
    void connectPreview();

    DocumentHost& host_;
    std::vector<Group> groups_;
    QStringList screenFonts_;
    bool programTurn_ = false; // the program, not the user, turns the page
};
