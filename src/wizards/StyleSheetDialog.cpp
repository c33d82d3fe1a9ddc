/*
 * A non-modal wizard that builds one CSS rule from the controls on its tabs, shows the rule and a
 * styled sample as the user edits, and on Insert sends the rule to one of three places. The rule
 * can be added to the active HTML page's style block, appended to the active CSS file, or
 * collected in the Style tab's memo to be saved as a new sheet. Most options are check-box groups
 * kept in groups_, and switchGroup enables, fills, presets or clears their controls as one unit.
 * RuleInput reads every control into a StyleRuleInput for styleRule. programTurn_ separates tab
 * changes made by the code from those made by the user, and only a user's change locks the chosen
 * destination.
 */
#include "wizards/StyleSheetDialog.h"

#include "documents/TagAtCaret.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"
#include "wizards/StyleDestinations.h"
#include "wizards/StyleSheetLists.h"
#include "wizards/WizardControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace wizards;

namespace {

// Panel2 shows this header in black during normal use. promptAgain replaces it with kAgainHeader
// in red after a rule went into a page, and ResetWizard puts this one back.
const QString kAppHeader =
    QStringLiteral(" Select Style or Tag, Link Option and Font Structure...");
const QString kAgainHeader =
    QStringLiteral(" Create another Style string or select \"Close\" to exit");

// The label gets a parent so the page owns it. Each page's first row is one of these bold, framed
// headings.
QLabel* stepHeader(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumHeight(24);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Qt treats all auto-exclusive radio buttons that share a parent widget as one set, and every
// radio on a page ends up parented to that page. Without a QButtonGroup, for example, the
// Length/Percentage pairs of different margin rows would clear each other. The group is owned by
// owner, so it lives as long as the dialog.
void exclusive(QObject* owner, std::initializer_list<QRadioButton*> radios) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* radio : radios)
        group->addButton(radio);
}

// A row "caption control" in a grid.
void addRow(QGridLayout* grid, const QString& caption, QWidget* control, QWidget* extra = nullptr) {
    // Each call appends one row below those already in the grid, with the caption in column 0, the
    // control in 1 and the optional extra in 2.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    // The buddy makes the caption's keyboard mnemonic move focus to the control.
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (extra)
        grid->addWidget(extra, row, 2);
}

} // namespace

// Fields in order: the check box that switches the group, every control it enables, the lists with
// their values, list presets, number fields with the text they get when on, line edits cleared
// when off, and radios re-checked on reset.
TStyleSheetDialog::Group::Group(QCheckBox* box, std::vector<QWidget*> controls, Lists lists,
                                Presets listPresets, Numbers numbers,
                                std::vector<QLineEdit*> fields,
                                std::vector<QRadioButton*> lengthRadios)
    : box(box), controls(std::move(controls)), lists(std::move(lists)),
      listPresets(std::move(listPresets)), numbers(std::move(numbers)), fields(std::move(fields)),
      lengthRadios(std::move(lengthRadios)) {}

TStyleSheetDialog::TStyleSheetDialog(DocumentHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("StyleSheetDialog"));
    setWindowTitle(tr("Style Sheet"));
    // The dialog is modeless so the editor stays usable beside it; Execute shows and raises it
    // instead of running a modal loop.
    setModal(false);

    PageControl = named(new QTabWidget(this), "PageControl");
    // Every page's tab stays in sight: the dialog is as wide as they need.
    PageControl->setUsesScrollButtons(false);
    PageControl->setElideMode(Qt::ElideNone);
    // The build order sets the tab order. It also matters because buildMarginPage's loop connects
    // the shared group handler only to groups registered before it runs.
    buildActionPage();
    buildApplicationPage();
    buildAlignmentPage();
    buildTablePage();
    buildMarginPage();
    buildStylePage();

    BtnInsert = named(new QPushButton(tr("Insert"), this), "BtnInsert");
    BtnClear = named(new QPushButton(tr("Clear"), this), "BtnClear");
    BtnClose = named(new QPushButton(tr("Close"), this), "BtnClose");
    BtnHelp = named(new QPushButton(tr("Help!"), this), "BtnHelp");
    auto* buttons = new QVBoxLayout;
    // Auto-default is off for every button, so Enter always triggers Insert, the one default
    // button, whichever button had focus last.
    for (QPushButton* button : {BtnInsert, BtnClear, BtnClose, BtnHelp}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    BtnInsert->setDefault(true);

    // The preview shows the escaped rule as code plus a sample paragraph that carries the rule's
    // declarations as an inline style.
    RulePreview = named(new QLabel(this), "RulePreview");
    RulePreview->setTextFormat(Qt::RichText);
    RulePreview->setWordWrap(true);
    RulePreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    RulePreview->setMinimumHeight(56);
    RulePreview->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* top = new QHBoxLayout;
    top->addWidget(PageControl, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RulePreview);
    // The window's size follows the layout's size hint and cannot be changed by the user. Together
    // with the unscrolled tabs this makes it wide enough for every tab caption.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(PageControl, &QTabWidget::currentChanged, this, &TStyleSheetDialog::PageControlChange);
    connect(BtnInsert, &QPushButton::clicked, this, &TStyleSheetDialog::BtnInsertClick);
    connect(BtnClear, &QPushButton::clicked, this, &TStyleSheetDialog::BtnClearClick);
    connect(BtnClose, &QPushButton::clicked, this, &TStyleSheetDialog::BtnCloseClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TStyleSheetDialog::BtnHelpClick);

    // This runs only after every page is built, so findChildren reaches every combo box. With
    // NoInsert, typed text stays as edit text instead of becoming a list item, and currentText
    // still carries it into the rule.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
    }
    // The reset runs before the preview is connected, so its many control changes do not each
    // rebuild the preview; a single updatePreview follows. Editable combo boxes already own their
    // line edits by then, so connectPreview can reach them.
    ResetWizard();
    // The Style tab stays hidden until a rule is collected in the memo or the user leaves the
    // Action tab with option 2 chosen.
    setStylePageVisible(false);
    connectPreview();
    updatePreview();
}

TStyleSheetDialog::~TStyleSheetDialog() = default;

void TStyleSheetDialog::buildActionPage() {
    TabSheetAction = named(new QWidget, "TabSheetAction");
    auto* layout = new QVBoxLayout(TabSheetAction);
    layout->addWidget(stepHeader(tr(" What would you like to do?"), TabSheetAction));
    RBNewAddHTML =
        named(new QRadioButton(tr("1) Add or Create Style in an open HTML page?")), "RBNewAddHTML");
    RBNewRemote = named(new QRadioButton(tr("2) Create an external Style Sheet?")), "RBNewRemote");
    RBAddRemote = named(new QRadioButton(tr("3) Add TO an external Style Sheet?")), "RBAddRemote");
    // This hidden fourth option is checked by Next Style. Sharing the group unchecks the visible
    // three, and BtnInsertClick's last branch then appends to the memo instead of replacing it.
    RBInvisAddStyle = named(new QRadioButton, "RBInvisAddStyle");
    RBInvisAddStyle->setVisible(false);
    exclusive(this, {RBNewAddHTML, RBNewRemote, RBAddRemote, RBInvisAddStyle});
    for (QRadioButton* option : {RBNewAddHTML, RBNewRemote, RBAddRemote, RBInvisAddStyle})
        layout->addWidget(option);

    auto* open = new QGroupBox(tr("Is your file/page open?"), TabSheetAction);
    auto* openRow = new QHBoxLayout(open);
    auto* note =
        new QLabel(tr("All but option 2 requires your file/page to be open for updating..."));
    note->setWordWrap(true);
    // The button only emits OpenRequested; opening a file is left to whatever is connected to that
    // signal.
    BitBtn1 = named(new QPushButton(tr("Open..."), open), "BitBtn1");
    BitBtn1->setAutoDefault(false);
    openRow->addWidget(note, 1);
    openRow->addWidget(BitBtn1);
    layout->addWidget(open);

    // These labels stay hidden until a save succeeds. They hide again when the user changes tab or
    // when the wizard is cleared.
    LabelSavedStyle = named(new QLabel(TabSheetAction), "LabelSavedStyle");
    LabelSavedStyle2 =
        named(new QLabel(tr("Select an option below to continue or click Close to exit..."),
                         TabSheetAction),
              "LabelSavedStyle2");
    for (QLabel* label : {LabelSavedStyle, LabelSavedStyle2}) {
        label->setStyleSheet(QStringLiteral("color: blue;"));
        label->setWordWrap(true);
        label->setVisible(false);
        layout->addWidget(label);
    }
    layout->addStretch();
    PageControl->addTab(TabSheetAction, tr("Action"));
    connect(BitBtn1, &QPushButton::clicked, this, &TStyleSheetDialog::BitBtn1Click);
}

void TStyleSheetDialog::buildApplicationPage() {
    TabSheetApp = named(new QWidget, "TabSheetApp");
    auto* layout = new QVBoxLayout(TabSheetApp);
    // Panel2 is kept as a member because ResetWizard and promptAgain change its text and colour.
    Panel2 = named(stepHeader(kAppHeader, TabSheetApp), "Panel2");
    layout->addWidget(Panel2);

    auto* selector = new QGridLayout;
    RBClassNewName = named(new QRadioButton(tr("New Class Name:")), "RBClassNewName");
    EditClassName = named(new QLineEdit, "EditClassName");
    RBStyleToTag = named(new QRadioButton(tr("Apply Style to HTML tag:")), "RBStyleToTag");
    CBHTMLTags = named(new QComboBox, "CBHTMLTags");
    CBLinkSet = named(new QCheckBox(tr("Link Set")), "CBLinkSet");
    CBLinking = named(new QComboBox, "CBLinking");
    exclusive(this, {RBClassNewName, RBStyleToTag});
    selector->addWidget(RBClassNewName, 0, 0);
    selector->addWidget(EditClassName, 0, 1);
    selector->addWidget(RBStyleToTag, 1, 0);
    selector->addWidget(CBHTMLTags, 1, 1);
    selector->addWidget(CBLinkSet, 2, 0);
    selector->addWidget(CBLinking, 2, 1);
    layout->addLayout(selector);

    CBActivateFonts = named(new QCheckBox(tr(" Activate Font Set...")), "CBActivateFonts");
    layout->addWidget(CBActivateFonts);
    auto* fonts = new QHBoxLayout;
    auto* families = new QGridLayout;
    CBFontFamFirst = named(new QComboBox, "CBFontFamFirst");
    CBFontFamSecond = named(new QComboBox, "CBFontFamSecond");
    CBFontFamGeneric = named(new QComboBox, "CBFontFamGeneric");
    addRow(families, tr("First:"), CBFontFamFirst);
    addRow(families, tr("Second:"), CBFontFamSecond);
    addRow(families, tr("Generic:"), CBFontFamGeneric);
    fonts->addLayout(families);

    auto* size = new QGroupBox(tr("Font Size "));
    auto* sizeGrid = new QGridLayout(size);
    RBAbsolute = named(new QRadioButton(tr("Absolute:")), "RBAbsolute");
    CBAbsolute = named(new QComboBox, "CBAbsolute");
    RBRelative = named(new QRadioButton(tr("Relative:")), "RBRelative");
    CBRelative = named(new QComboBox, "CBRelative");
    RBLength = named(new QRadioButton(tr("Length:       (px)")), "RBLength");
    EditLength = named(new TSpinEdit(0, 100), "EditLength");
    RBPercentage = named(new QRadioButton(tr("Percentage: (%)")), "RBPercentage");
    EditPercentage = named(new TSpinEdit(0, 100), "EditPercentage");
    exclusive(this, {RBAbsolute, RBRelative, RBLength, RBPercentage});
    sizeGrid->addWidget(RBAbsolute, 0, 0);
    sizeGrid->addWidget(CBAbsolute, 0, 1);
    sizeGrid->addWidget(RBRelative, 1, 0);
    sizeGrid->addWidget(CBRelative, 1, 1);
    sizeGrid->addWidget(RBLength, 2, 0);
    sizeGrid->addWidget(EditLength, 2, 1);
    sizeGrid->addWidget(RBPercentage, 3, 0);
    sizeGrid->addWidget(EditPercentage, 3, 1);
    fonts->addWidget(size);

    auto* properties = new QGroupBox(tr("Properties "));
    auto* propertyGrid = new QGridLayout(properties);
    CBFontWeight = named(new QComboBox, "CBFontWeight");
    CBFontStyle = named(new QComboBox, "CBFontStyle");
    CBFontDecor = named(new QComboBox, "CBFontDecor");
    CBFontVariant = named(new QComboBox, "CBFontVariant");
    addRow(propertyGrid, tr("Weight:"), CBFontWeight);
    addRow(propertyGrid, tr("Style:"), CBFontStyle);
    addRow(propertyGrid, tr("Decoration:"), CBFontDecor);
    addRow(propertyGrid, tr("Variant:"), CBFontVariant);
    fonts->addWidget(properties);
    layout->addLayout(fonts);

    auto* spacing = new QHBoxLayout;
    CBWordSpace = named(new QCheckBox(tr("Word Spacing:")), "CBWordSpace");
    EditWordSpace = named(new TSpinEdit(-100, 100), "EditWordSpace");
    CBLetterSpace = named(new QCheckBox(tr("Letter Spacing:")), "CBLetterSpace");
    EditLetterSpace = named(new TSpinEdit(-100, 100), "EditLetterSpace");
    for (QWidget* widget :
         {static_cast<QWidget*>(CBWordSpace), static_cast<QWidget*>(EditWordSpace),
          static_cast<QWidget*>(CBLetterSpace), static_cast<QWidget*>(EditLetterSpace)})
        spacing->addWidget(widget);
    spacing->addStretch();
    layout->addLayout(spacing);
    layout->addStretch();
    PageControl->addTab(TabSheetApp, tr("Application- Text"));

    // Ticking Link Set fills CBLinking with the link states and preselects "A:link". Unticking
    // empties it, so the selector loses its link part.
    groups_.push_back(
        {CBLinkSet, {CBLinking}, {{CBLinking, kLinkStates}}, {{CBLinking, "A:link"}}});
    // Ticked by its own handler; the group serves the untick.
    groups_.push_back({CBActivateFonts,
                       {CBFontFamFirst, CBFontFamSecond, CBFontFamGeneric, RBAbsolute, RBRelative,
                        RBLength, RBPercentage, CBAbsolute, CBRelative, EditLength, EditPercentage,
                        CBFontWeight, CBFontStyle, CBFontDecor, CBFontVariant},
                       {{CBFontFamFirst, {}},
                        {CBFontFamSecond, {}},
                        {CBFontFamGeneric, {}},
                        {CBAbsolute, {}},
                        {CBRelative, {}},
                        {CBFontWeight, {}},
                        {CBFontStyle, {}},
                        {CBFontDecor, {}},
                        {CBFontVariant, {}}},
                       {},
                       {{EditLength, {}}, {EditPercentage, {}}}});
    // A tick writes "1" into the spin field, which gives "word-spacing:1px; ". Unticking blanks
    // the field.
    groups_.push_back({CBWordSpace, {EditWordSpace}, {}, {}, {{EditWordSpace, "1"}}});
    groups_.push_back({CBLetterSpace, {EditLetterSpace}, {}, {}, {{EditLetterSpace, "1"}}});

    connect(RBClassNewName, &QRadioButton::clicked, this, &TStyleSheetDialog::RBClassNewNameClick);
    connect(RBStyleToTag, &QRadioButton::clicked, this, &TStyleSheetDialog::RBStyleToTagClick);
    connect(CBActivateFonts, &QCheckBox::clicked, this, &TStyleSheetDialog::CBActivateFontsClick);
    connect(RBAbsolute, &QRadioButton::clicked, this, &TStyleSheetDialog::RBAbsoluteClick);
    connect(RBRelative, &QRadioButton::clicked, this, &TStyleSheetDialog::RBRelativeClick);
    connect(RBLength, &QRadioButton::clicked, this, &TStyleSheetDialog::RBLengthClick);
    connect(RBPercentage, &QRadioButton::clicked, this, &TStyleSheetDialog::RBPercentageClick);
}

// The new widgets are returned through the reference parameters, which sets the caller's member
// pointers. The length radio is registered as the group's length radio, so ResetWizard re-checks
// it and every measure defaults to px.
void TStyleSheetDialog::addMeasureRow(QGridLayout* grid, QCheckBox*& box, const char* boxName,
                                      const QString& caption, QRadioButton*& length,
                                      const char* lengthName, QRadioButton*& percent,
                                      const char* percentName, TSpinEdit*& value,
                                      const char* valueName, int maximum) {
    box = named(new QCheckBox(caption), boxName);
    length = named(new QRadioButton(tr("Length")), lengthName);
    percent = named(new QRadioButton(tr("Percentage")), percentName);
    value = named(new TSpinEdit(0, maximum), valueName);
    // Each row gets its own button group so that rows on the same page do not clear each other's
    // choice.
    exclusive(this, {length, percent});
    const int row = grid->rowCount();
    grid->addWidget(box, row, 0);
    grid->addWidget(length, row, 1);
    grid->addWidget(percent, row, 2);
    grid->addWidget(value, row, 3);
    groups_.push_back({box, {length, percent, value}, {}, {}, {{value, "1"}}, {}, {length}});
}

void TStyleSheetDialog::buildAlignmentPage() {
    TabSheetAlign = named(new QWidget, "TabSheetAlign");
    auto* layout = new QVBoxLayout(TabSheetAlign);
    layout->addWidget(stepHeader(tr(" Select Indentation and Spacing..."), TabSheetAlign));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    // Indentation is the only measure given a limit of 200.
    addMeasureRow(grid, CBIndent, "CBIndent", tr("Indentation"), RBIndentLength, "RBIndentLength",
                  RBIndentPercent, "RBIndentPercent", EditIndentValue, "EditIndentValue", 200);
    addMeasureRow(grid, CBLineHeight, "CBLineHeight", tr("Line Height"), RBLineHLength,
                  "RBLineHLength", RBLineHPercent, "RBLineHPercent", EditLineHeightValue,
                  "EditLineHeightValue");

    CBVertAlign = named(new QCheckBox(tr("Vertical Alignment ")), "CBVertAlign");
    RBVertAlignKey = named(new QRadioButton(tr("Keyword")), "RBVertAlignKey");
    ComBoVertAlignKey = named(new QComboBox, "ComBoVertAlignKey");
    RBVertAlignPercent = named(new QRadioButton(tr("Percentage")), "RBVertAlignPercent");
    EditVertAlignPercentVal = named(new TSpinEdit(0, 100), "EditVertAlignPercentVal");
    exclusive(this, {RBVertAlignKey, RBVertAlignPercent});
    // Vertical alignment takes two grid rows: keyword on the first, percentage on the second.
    int row = grid->rowCount();
    grid->addWidget(CBVertAlign, row, 0);
    grid->addWidget(RBVertAlignKey, row, 1);
    grid->addWidget(ComBoVertAlignKey, row, 2);
    grid->addWidget(RBVertAlignPercent, row + 1, 1);
    grid->addWidget(EditVertAlignPercentVal, row + 1, 2);
    // CBVertAlignClick handles the tick itself. This group record serves the untick and the reset,
    // and lists RBVertAlignKey so a reset returns to Keyword.
    groups_.push_back(
        {CBVertAlign,
         {RBVertAlignKey, RBVertAlignPercent, ComBoVertAlignKey, EditVertAlignPercentVal},
         {{ComBoVertAlignKey, {}}},
         {},
         {{EditVertAlignPercentVal, {}}},
         {},
         {RBVertAlignKey}});

    CBHorizAlign = named(new QCheckBox(tr("Horizontal Alignment ")), "CBHorizAlign");
    ComBoHorizAlign = named(new QComboBox, "ComBoHorizAlign");
    row = grid->rowCount();
    grid->addWidget(CBHorizAlign, row, 0);
    grid->addWidget(new QLabel(tr("Select: ")), row, 1);
    grid->addWidget(ComBoHorizAlign, row, 2);
    groups_.push_back({CBHorizAlign,
                       {ComBoHorizAlign},
                       {{ComBoHorizAlign, kHorizontalAlignments}},
                       {{ComBoHorizAlign, "left"}}});

    auto* colors = new QGroupBox(tr("Color   "));
    auto* colorGrid = new QGridLayout(colors);
    EditFrgrndColor = named(new QLineEdit, "EditFrgrndColor");
    PnlFrgrnColor = named(new TColorSwatch, "PnlFrgrnColor");
    EditBckgrColor = named(new QLineEdit, "EditBckgrColor");
    PnlBckgrndColor = named(new TColorSwatch, "PnlBckgrndColor");
    // The two colour fields belong to no group: they are always enabled, and each writes its
    // declaration whenever it holds text. Only ResetWizard clears them.
    addRow(colorGrid, tr("Foreground:"), EditFrgrndColor, PnlFrgrnColor);
    addRow(colorGrid, tr("Background:"), EditBckgrColor, PnlBckgrndColor);
    layout->addWidget(colors);

    CBBackImage = named(new QCheckBox(tr("Background Image")), "CBBackImage");
    auto* image = new QGroupBox;
    auto* imageGrid = new QGridLayout(image);
    EditBckgrImage = named(new QLineEdit, "EditBckgrImage");
    BitBtnImage = named(new QPushButton(tr("...")), "BitBtnImage");
    BitBtnImage->setAutoDefault(false);
    BitBtnImage->setAccessibleName(tr("Choose a picture"));
    CBRepeat = named(new QComboBox, "CBRepeat");
    CBAttach = named(new QComboBox, "CBAttach");
    addRow(imageGrid, tr("Image:"), EditBckgrImage, BitBtnImage);
    addRow(imageGrid, tr("Repeat:"), CBRepeat);
    addRow(imageGrid, tr("Attachment:"), CBAttach);
    layout->addWidget(CBBackImage);
    layout->addWidget(image);
    layout->addStretch();
    // The image name is in the group's fields, so unticking clears it; without that, a stale name
    // could come back on the next tick.
    groups_.push_back({CBBackImage,
                       {EditBckgrImage, BitBtnImage, CBRepeat, CBAttach},
                       {{CBRepeat, kRepeats}, {CBAttach, kAttachments}},
                       {},
                       {},
                       {EditBckgrImage}});
    PageControl->addTab(TabSheetAlign, tr("Alignment - Background"));

    connect(CBVertAlign, &QCheckBox::clicked, this, &TStyleSheetDialog::CBVertAlignClick);
    connect(RBVertAlignKey, &QRadioButton::clicked, this, &TStyleSheetDialog::RBVertAlignKeyClick);
    connect(RBVertAlignPercent, &QRadioButton::clicked, this,
            &TStyleSheetDialog::RBVertAlignPercentClick);
    // Each swatch is tied to the line edit that receives the picked colour's text.
    connect(PnlFrgrnColor, &QPushButton::clicked, this,
            [this] { SwatchClick(PnlFrgrnColor, EditFrgrndColor); });
    connect(PnlBckgrndColor, &QPushButton::clicked, this,
            [this] { SwatchClick(PnlBckgrndColor, EditBckgrColor); });
    connect(BitBtnImage, &QPushButton::clicked, this, &TStyleSheetDialog::BitBtnImageClick);
}

void TStyleSheetDialog::buildTablePage() {
    TabSheetTable = named(new QWidget, "TabSheetTable");
    auto* layout = new QVBoxLayout(TabSheetTable);
    layout->addWidget(stepHeader(tr(" Select Tables and or Borders..."), TabSheetTable));

    auto* tableRow = new QHBoxLayout;
    CBTable = named(new QCheckBox(tr("Table")), "CBTable");
    auto* table = new QGridLayout;
    ComBoTblBorderModel = named(new QComboBox, "ComBoTblBorderModel");
    ComBoTblCells = named(new QComboBox, "ComBoTblCells");
    EditTblSpaceLength1 = named(new TSpinEdit(0, 100), "EditTblSpaceLength1");
    EditTblSpaceLength2 = named(new TSpinEdit(0, 100), "EditTblSpaceLength2");
    ComBoTblCaption = named(new QComboBox, "ComBoTblCaption");
    ComBoTblLayout = named(new QComboBox, "ComBoTblLayout");
    ComBoOverflow = named(new QComboBox, "ComBoOverflow");
    addRow(table, tr("Border Model:"), ComBoTblBorderModel);
    addRow(table, tr("Cells:"), ComBoTblCells);
    addRow(table, tr("Spacing:"), EditTblSpaceLength1, EditTblSpaceLength2);
    addRow(table, tr("Caption:"), ComBoTblCaption);
    addRow(table, tr("Layout:"), ComBoTblLayout);
    addRow(table, tr("Overflow:"), ComBoOverflow);
    tableRow->addWidget(CBTable, 0, Qt::AlignTop);
    tableRow->addLayout(table);
    // Ticking Table fills the five lists without a preset and sets both spacings to "1", so the
    // first rule written reads "border-spacing: 1pt 1pt; ".
    groups_.push_back({CBTable,
                       {ComBoTblBorderModel, ComBoTblCells, EditTblSpaceLength1,
                        EditTblSpaceLength2, ComBoTblCaption, ComBoTblLayout, ComBoOverflow},
                       {{ComBoTblBorderModel, kBorderModels},
                        {ComBoTblCells, kEmptyCells},
                        {ComBoTblCaption, kCaptionSides},
                        {ComBoTblLayout, kTableLayouts},
                        {ComBoOverflow, kOverflows}},
                       {},
                       {{EditTblSpaceLength1, "1"}, {EditTblSpaceLength2, "1"}}});

    CBClip = named(new QCheckBox(tr("Clip (px)")), "CBClip");
    auto* clip = new QGridLayout;
    EditClipTop = named(new TSpinEdit(-100, 100), "EditClipTop");
    EditClipRight = named(new TSpinEdit(-100, 100), "EditClipRight");
    EditClipBottom = named(new TSpinEdit(-100, 100), "EditClipBottom");
    EditClipLeft = named(new TSpinEdit(-100, 100), "EditClipLeft");
    addRow(clip, tr("Top:"), EditClipTop);
    addRow(clip, tr("Right:"), EditClipRight);
    addRow(clip, tr("Bottom:"), EditClipBottom);
    addRow(clip, tr("Left:"), EditClipLeft);
    tableRow->addWidget(CBClip, 0, Qt::AlignTop);
    tableRow->addLayout(clip);
    layout->addLayout(tableRow);
    // The four offsets start at "2" when Clip is ticked, giving "clip: rect(2px, 2px, 2px, 2px);
    // ".
    groups_.push_back(
        {CBClip,
         {EditClipTop, EditClipRight, EditClipBottom, EditClipLeft},
         {},
         {},
         {{EditClipTop, "2"}, {EditClipRight, "2"}, {EditClipBottom, "2"}, {EditClipLeft, "2"}}});

    auto* borders = new QGridLayout;
    borders->addWidget(new QLabel(tr("Size: (px)")), 0, 1);
    borders->addWidget(new QLabel(tr("Style:")), 0, 2);
    borders->addWidget(new QLabel(tr("Color:")), 0, 3);
    // The lambda captures borders by reference and is used only within this function, so it never
    // outlives the layout pointer.
    auto borderRow = [&](QCheckBox*& box, const char* boxName, const QString& caption,
                         TSpinEdit*& size, const char* sizeName, QComboBox*& style,
                         const char* styleName, QLineEdit*& color, const char* colorName,
                         TColorSwatch*& swatch, const char* swatchName) {
        box = named(new QCheckBox(caption), boxName);
        size = named(new TSpinEdit(0, 100), sizeName);
        style = named(new QComboBox, styleName);
        color = named(new QLineEdit, colorName);
        swatch = named(new TColorSwatch, swatchName);
        const int row = borders->rowCount();
        borders->addWidget(box, row, 0);
        borders->addWidget(size, row, 1);
        borders->addWidget(style, row, 2);
        borders->addWidget(color, row, 3);
        borders->addWidget(swatch, row, 4);
        // Each border row's style list starts at "none" and its size at "1". Unticking clears the
        // colour field.
        groups_.push_back({box,
                           {size, style, color, swatch},
                           {{style, kBorderStyles}},
                           {{style, "none"}},
                           {{size, "1"}},
                           {color}});
        QLineEdit* field = color;
        TColorSwatch* panel = swatch;
        connect(swatch, &QPushButton::clicked, this,
                [this, panel, field] { SwatchClick(panel, field); });
    };
    borderRow(CBBoxBorder, "CBBoxBorder", tr("Box Border"), EditFullBrdrPx, "EditFullBrdrPx",
              ComBoFullBrdrStyle, "ComBoFullBrdrStyle", EditFullBrdrColor, "EditFullBrdrColor",
              PnlFullBrdrColor, "PnlFullBrdrColor");
    borderRow(CBLeftBrdr, "CBLeftBrdr", tr("Left Border"), EditLeftBrdrPx, "EditLeftBrdrPx",
              ComBoLeftBrdrStyle, "ComBoLeftBrdrStyle", EditLeftBrdrColor, "EditLeftBrdrColor",
              PnlLeftBrdrColor, "PnlLeftBrdrColor");
    borderRow(CBRightBrdr, "CBRightBrdr", tr("Right Border"), EditRightBrdrPx, "EditRightBrdrPx",
              ComBoRightBrdrStyle, "ComBoRightBrdrStyle", EditRightBrdrColor, "EditRightBrdrColor",
              PnlRightBrdrColor, "PnlRightBrdrColor");
    borderRow(CBTopBrdr, "CBTopBrdr", tr("Top Border"), EditTopBrdrPx, "EditTopBrdrPx",
              ComBoTopBrdrStyle, "ComBoTopBrdrStyle", EditTopBrdrColor, "EditTopBrdrColor",
              PnlTopBrdrColor, "PnlTopBrdrColor");
    borderRow(CBBottBrdr, "CBBottBrdr", tr("Bottom Border"), EditBottBrdrPx, "EditBottBrdrPx",
              ComBoBottBrdrStyle, "ComBoBottBrdrStyle", EditBottBrdrColor, "EditBottBrdrColor",
              PnlBottBrdrColor, "PnlBottBrdrColor");
    layout->addLayout(borders);
    layout->addStretch();
    PageControl->addTab(TabSheetTable, tr("Tables - Borders"));

    connect(CBBoxBorder, &QCheckBox::clicked, this, &TStyleSheetDialog::CBBoxBorderClick);
    // Side borders go through CBSideBorderClick, which also unticks the box border. The side boxes
    // are therefore excluded from the shared handler below.
    for (QCheckBox* side : {CBLeftBrdr, CBRightBrdr, CBTopBrdr, CBBottBrdr})
        connect(side, &QCheckBox::clicked, this, [this, side] { CBSideBorderClick(side); });
}

void TStyleSheetDialog::buildMarginPage() {
    TabSheetMarg = named(new QWidget, "TabSheetMarg");
    auto* layout = new QVBoxLayout(TabSheetMarg);
    layout->addWidget(stepHeader(tr(" Select Margins and/or Padding..."), TabSheetMarg));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    layout->addStretch();
    addMeasureRow(grid, CBLeftMargin, "CBLeftMargin", tr("Left margin"), RBLeftMargLength,
                  "RBLeftMargLength", RBLeftMargPercent, "RBLeftMargPercent", EditLeftMargValue,
                  "EditLeftMargValue");
    addMeasureRow(grid, CBRightMargin, "CBRightMargin", tr("Right Margin"), RBRightMargLength,
                  "RBRightMargLength", RBRightMargPercent, "RBRightMargPercent", EditRightMargValue,
                  "EditRightMargValue");
    addMeasureRow(grid, CBTopMargin, "CBTopMargin", tr("Top Margin"), RBTopMargLength,
                  "RBTopMargLength", RBTopMargPercent, "RBTopMargPercent", EditTopMargValue,
                  "EditTopMargValue");
    addMeasureRow(grid, CBBottomMargin, "CBBottomMargin", tr("Bottom Margin"), RBBottMargLength,
                  "RBBottMargLength", RBBottMargPercent, "RBBottMargPercent", EditBottMargValue,
                  "EditBottMargValue");
    addMeasureRow(grid, CBLeftPadding, "CBLeftPadding", tr("Left Padding"), RBLeftPadLength,
                  "RBLeftPadLength", RBLeftPadPercent, "RBLeftPadPercent", EditLeftPadValue,
                  "EditLeftPadValue");
    addMeasureRow(grid, CBRightPadding, "CBRightPadding", tr("Right Padding"), RBRightPadLength,
                  "RBRightPadLength", RBRightPadPercent, "RBRightPadPercent", EditRightPadValue,
                  "EditRightPadValue");
    addMeasureRow(grid, CBTopPadding, "CBTopPadding", tr("Top Padding"), RBTopPadLength,
                  "RBTopPadLength", RBTopPadPercent, "RBTopPadPercent", EditTopPadValue,
                  "EditTopPadValue");
    addMeasureRow(grid, CBBottomPadding, "CBBottomPadding", tr("Bottom Padding"), RBBottPadLength,
                  "RBBottPadLength", RBBottPadPercent, "RBBottPadPercent", EditBottPadValue,
                  "EditBottPadValue");
    PageControl->addTab(TabSheetMarg, tr("Margins - Padding"));

    // Every group without a handler of its own switches by the shared one.
    for (Group& g : groups_) {
        QCheckBox* box = g.box;
        // A box added to this list must be connected to its own handler elsewhere, or it would not
        // react to clicks at all. Groups registered after this loop, for example on a later page,
        // get no shared handler.
        if (box != CBActivateFonts && box != CBVertAlign && box != CBBoxBorder &&
            box != CBLeftBrdr && box != CBRightBrdr && box != CBTopBrdr && box != CBBottBrdr)
            connect(box, &QCheckBox::clicked, this, [this, box] { CBGroupClick(box); });
    }
}

void TStyleSheetDialog::buildStylePage() {
    TabSheetStyle = named(new QWidget, "TabSheetStyle");
    auto* layout = new QVBoxLayout(TabSheetStyle);
    auto* bar = new QHBoxLayout;
    BitBtnStyleSaveAs = named(new QPushButton(tr("Save As...")), "BitBtnStyleSaveAs");
    BitBtnStyleSaveAs->setToolTip(tr("Save As..."));
    BitBtnAddMoreStyle = named(new QPushButton(tr("Next Style...")), "BitBtnAddMoreStyle");
    BitBtnAddMoreStyle->setToolTip(tr("Insert another Style string..."));
    for (QPushButton* button : {BitBtnStyleSaveAs, BitBtnAddMoreStyle}) {
        button->setAutoDefault(false);
        bar->addWidget(button);
    }
    bar->addStretch();
    layout->addLayout(bar);
    memo = named(new TPlusMemo(TabSheetStyle), "memo");
    memo->setFont(QFont(QStringLiteral("Arial")));
    memo->SetScrollBars(TScrollStyle::ssVertical);
    layout->addWidget(memo);
    PageControl->addTab(TabSheetStyle, tr("style.css"));
    connect(BitBtnStyleSaveAs, &QPushButton::clicked, this,
            &TStyleSheetDialog::BitBtnStyleSaveAsClick);
    connect(BitBtnAddMoreStyle, &QPushButton::clicked, this,
            &TStyleSheetDialog::BitBtnAddMoreStyleClick);
}

// --- switching ------------------------------------------------------------------------------

TStyleSheetDialog::Group& TStyleSheetDialog::group(QCheckBox* box) {
    // A linear search over the few groups. Every box passed here must have been registered in
    // groups_; otherwise control reaches Q_UNREACHABLE.
    for (Group& g : groups_)
        if (g.box == box)
            return g;
    Q_UNREACHABLE();
}

void TStyleSheetDialog::fillList(QComboBox* list, const QStringList& values,
                                 const QString& preset) {
    // Example: fillList(CBHTMLTags, kHtmlTagNames, "BODY") lists the tags with BODY current when
    // it is among them. An empty preset leaves no current item and blank edit text, so the rule
    // omits the property until the user picks a value.
    list->clear();
    list->addItems(values);
    list->setCurrentIndex(preset.isEmpty() ? -1 : list->findText(preset));
    if (preset.isEmpty())
        list->setEditText(QString());
    list->setEnabled(true);
}

// A blank, disabled list yields currentText "", which addIfShown skips. This is how an option that
// is switched off drops out of the rule.
void TStyleSheetDialog::emptyList(QComboBox* list) {
    list->clear();
    list->setEditText(QString());
    list->setEnabled(false);
}

// An emptied number field is also disabled, so it cannot be typed into until its radio chooses it
// again.
void TStyleSheetDialog::setNumber(TSpinEdit* number, const QString& text) {
    number->SetText(text);
    number->setEnabled(!text.isEmpty());
}

void TStyleSheetDialog::switchGroup(Group& g, bool on) {
    // setChecked emits toggled, which refreshes the preview, but not clicked, so switching a group
    // from code never re-enters the click handlers.
    g.box->setChecked(on);
    for (QWidget* control : g.controls)
        control->setEnabled(on);
    for (auto& [list, values] : g.lists) {
        if (!on) {
            emptyList(list);
            continue;
        }
        QString preset;
        // The last preset registered for a list wins. A list without a preset is filled with
        // nothing selected.
        for (auto& [presetList, text] : g.listPresets)
            if (presetList == list)
                preset = text;
        fillList(list, values, preset);
    }
    for (auto& [number, preset] : g.numbers) {
        number->SetText(on ? preset : QString());
        number->setEnabled(on);
    }
    if (!on)
        for (QLineEdit* field : g.fields)
            field->clear();
}

void TStyleSheetDialog::untick(QCheckBox* box) {
    switchGroup(group(box), false);
}

// clicked is emitted after the box has changed state, so isChecked already reports the new state.
void TStyleSheetDialog::CBGroupClick(QCheckBox* box) {
    switchGroup(group(box), box->isChecked());
}

void TStyleSheetDialog::RBClassNewNameClick() {
    // Class name and HTML tag exclude each other: choosing the class empties the tag list, so the
    // selector holds only ".name ".
    EditClassName->setEnabled(true);
    emptyList(CBHTMLTags);
}

void TStyleSheetDialog::RBStyleToTagClick() {
    // Choosing a tag clears and disables the class name, so a selector such as "BODY " carries no
    // class.
    fillList(CBHTMLTags, kHtmlTagNames, QStringLiteral("BODY"));
    EditClassName->clear();
    EditClassName->setEnabled(false);
}

// The fonts group is switched on here rather than by switchGroup, because its lists are filled
// with values from this handler. Example: if the first screen family is F, the rule gains
// "font-family: F; font-size:8px; ".
void TStyleSheetDialog::CBActivateFontsClick() {
    if (!CBActivateFonts->isChecked()) {
        untick(CBActivateFonts);
        return;
    }
    // The host's font families are fetched on every tick. With none, value(0) is empty and the
    // first list gets no preset.
    screenFonts_ = host_.ui().FontFamilies();
    fillList(CBFontFamFirst, screenFonts_, screenFonts_.value(0));
    fillList(CBFontFamSecond, screenFonts_);
    fillList(CBFontFamGeneric, kGenericFamilies);
    fillList(CBFontWeight, kFontWeights);
    fillList(CBFontStyle, kFontStyles);
    fillList(CBFontDecor, kFontDecorations);
    fillList(CBFontVariant, kFontVariants);
    for (QRadioButton* radio : {RBAbsolute, RBRelative, RBLength, RBPercentage})
        radio->setEnabled(true);
    RBLength->setChecked(true);
    setNumber(EditLength, QStringLiteral("8"));
    setNumber(EditPercentage, {});
    emptyList(CBAbsolute);
    emptyList(CBRelative);
}

// Each size radio fills its own control and empties the other three, so at most one font-size
// declaration is written. Example: Absolute gives "font-size:medium; ".
void TStyleSheetDialog::RBAbsoluteClick() {
    fillList(CBAbsolute, kAbsoluteSizes, QStringLiteral("medium"));
    emptyList(CBRelative);
    setNumber(EditLength, {});
    setNumber(EditPercentage, {});
}

void TStyleSheetDialog::RBRelativeClick() {
    fillList(CBRelative, kRelativeSizes, QStringLiteral("medium"));
    emptyList(CBAbsolute);
    setNumber(EditLength, {});
    setNumber(EditPercentage, {});
}

void TStyleSheetDialog::RBLengthClick() {
    setNumber(EditLength, QStringLiteral("1"));
    emptyList(CBAbsolute);
    emptyList(CBRelative);
    setNumber(EditPercentage, {});
}

void TStyleSheetDialog::RBPercentageClick() {
    setNumber(EditPercentage, QStringLiteral("1"));
    emptyList(CBAbsolute);
    emptyList(CBRelative);
    setNumber(EditLength, {});
}

// Unticking re-checks Keyword, so the next tick starts from the keyword list again.
void TStyleSheetDialog::CBVertAlignClick() {
    if (!CBVertAlign->isChecked()) {
        untick(CBVertAlign);
        RBVertAlignKey->setChecked(true);
        return;
    }
    RBVertAlignKey->setEnabled(true);
    RBVertAlignPercent->setEnabled(true);
    // A tick starts on the keyword list with "baseline", giving "vertical-align: baseline; ".
    RBVertAlignKeyClick();
    RBVertAlignKey->setChecked(true);
}

void TStyleSheetDialog::RBVertAlignKeyClick() {
    fillList(ComBoVertAlignKey, kVerticalAlignments, QStringLiteral("baseline"));
    setNumber(EditVertAlignPercentVal, {});
}

void TStyleSheetDialog::RBVertAlignPercentClick() {
    // A percentage starts at "1", giving "vertical-align: 1%; ", and the keyword list is emptied.
    setNumber(EditVertAlignPercentVal, QStringLiteral("1"));
    emptyList(ComBoVertAlignKey);
}

// The box border and the side borders exclude each other. Ticking the box unticks every side and
// resets its swatch colour; ticking a side does the reverse.
void TStyleSheetDialog::CBBoxBorderClick() {
    if (!CBBoxBorder->isChecked()) {
        untick(CBBoxBorder);
        return;
    }
    for (auto [side, swatch] :
         {std::pair{CBLeftBrdr, PnlLeftBrdrColor}, std::pair{CBRightBrdr, PnlRightBrdrColor},
          std::pair{CBTopBrdr, PnlTopBrdrColor}, std::pair{CBBottBrdr, PnlBottBrdrColor}}) {
        untick(side);
        swatch->SetColor(clBtnFace);
    }
    // The box group is switched on only after the sides are off, so the box stays the single
    // border group that is ticked.
    switchGroup(group(CBBoxBorder), true);
}

void TStyleSheetDialog::CBSideBorderClick(QCheckBox* box) {
    if (box->isChecked()) {
        untick(CBBoxBorder);
        PnlFullBrdrColor->SetColor(clBtnFace);
    }
    switchGroup(group(box), box->isChecked());
}

void TStyleSheetDialog::SwatchClick(TColorSwatch* swatch, QLineEdit* field) {
    // A cancelled picker returns nothing, and both the swatch and the field keep their values.
    const std::optional<TColor> color = host_.ui().PickColor(this, swatch->Color());
    if (!color)
        return;
    swatch->SetColor(*color);
    field->setText(htmlColorText(*color));
}

void TStyleSheetDialog::BitBtnImageClick() {
    // Only the file name is kept, without its folder, so the picture is referred to relative to
    // the sheet or page that uses the rule.
    const QString path = host_.ui().OpenPicture(this, tr("Open"), QString());
    if (!path.isEmpty())
        EditBckgrImage->setText(QFileInfo(path).fileName());
}

// --- destination and pages ------------------------------------------------------------------

void TStyleSheetDialog::showPage(QWidget* page) {
    // The flag is set around the turn so PageControlChange does not treat it as the user's and
    // lock the options.
    programTurn_ = true;
    PageControl->setCurrentWidget(page);
    programTurn_ = false;
}

void TStyleSheetDialog::setStylePageVisible(bool visible) {
    // Hiding the page shown turns to another one; that is no turn by the user.
    const bool turning = programTurn_;
    programTurn_ = true;
    PageControl->setTabVisible(PageControl->indexOf(TabSheetStyle), visible);
    programTurn_ = turning;
}

void TStyleSheetDialog::setOptionsEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{RBNewAddHTML, RBNewRemote, RBAddRemote, BitBtn1})
        control->setEnabled(enabled);
}

void TStyleSheetDialog::PageControlChange() {
    // The preview is refreshed on every tab change, before programmatic turns are filtered out.
    updatePreview();
    if (programTurn_)
        return;
    // A user turn away from the Action tab fixes the destination: option 2 reveals the Style tab,
    // and the options stay disabled until ResetWizard enables them.
    if (RBNewRemote->isChecked())
        setStylePageVisible(true);
    setOptionsEnabled(false);
    LabelSavedStyle->setVisible(false);
    LabelSavedStyle2->setVisible(false);
}

// The reset leaves the memo and the Style tab as they are, so a sheet being collected survives
// Next Style; clearAll handles those as well.
void TStyleSheetDialog::ResetWizard() {
    setOptionsEnabled(true);
    RBNewAddHTML->setChecked(true);
    Panel2->setStyleSheet(QStringLiteral("color: black;"));
    Panel2->setText(kAppHeader);
    EditClassName->setText(QStringLiteral("NewClass"));
    EditClassName->setEnabled(true);
    RBClassNewName->setChecked(true);
    emptyList(CBHTMLTags);
    for (Group& g : groups_) {
        switchGroup(g, false);
        // Length radios are re-checked only after the group is switched off, so every measure
        // returns to px and vertical alignment to Keyword.
        for (QRadioButton* radio : g.lengthRadios)
            radio->setChecked(true);
    }
    EditFrgrndColor->clear();
    EditBckgrColor->clear();
    for (TColorSwatch* swatch : {PnlFrgrnColor, PnlBckgrndColor, PnlFullBrdrColor, PnlLeftBrdrColor,
                                 PnlRightBrdrColor, PnlTopBrdrColor, PnlBottBrdrColor})
        swatch->SetColor(clBtnFace);
}

// The return to the Action tab goes through showPage, so the options just enabled by ResetWizard
// stay enabled.
void TStyleSheetDialog::clearAll() {
    ResetWizard();
    memo->Clear();
    setStylePageVisible(false);
    LabelSavedStyle->setVisible(false);
    LabelSavedStyle2->setVisible(false);
    showPage(TabSheetAction);
}

// After a rule went into an open page, the chosen destination stays checked and the controls are
// reset. The red prompt is shown on the Application tab for the next rule.
void TStyleSheetDialog::promptAgain(QRadioButton* option) {
    ResetWizard();
    option->setChecked(true);
    Panel2->setStyleSheet(QStringLiteral("color: red;"));
    Panel2->setText(kAgainHeader);
    showPage(TabSheetApp);
}

// --- rule and commands ----------------------------------------------------------------------

StyleRuleInput TStyleSheetDialog::RuleInput() const {
    // Percent is read as "Length not checked", so a measure uses px only while its Length radio is
    // checked.
    auto measure = [](const QCheckBox* box, const QRadioButton* length, const TSpinEdit* value) {
        return StyleMeasure{box->isChecked(), !length->isChecked(), value->Text()};
    };
    auto border = [](const QCheckBox* box, const TSpinEdit* size, const QComboBox* style,
                     const QLineEdit* color) {
        return StyleBorder{box->isChecked(), size->Text(), style->currentText(), color->text()};
    };
    // Every control is read whatever its group's state. Gating comes from the flags passed along
    // and from the blank text that switched-off controls carry.
    StyleRuleInput in;
    in.className = EditClassName->text();
    in.htmlTag = CBHTMLTags->currentText();
    in.linking = CBLinking->currentText();
    in.fontSet = CBActivateFonts->isChecked();
    in.fontFirst = CBFontFamFirst->currentText();
    in.fontSecond = CBFontFamSecond->currentText();
    in.fontGeneric = CBFontFamGeneric->currentText();
    in.sizeAbsolute = CBAbsolute->currentText();
    in.sizeRelative = CBRelative->currentText();
    in.sizeLength = EditLength->Text();
    in.sizePercentage = EditPercentage->Text();
    in.weight = CBFontWeight->currentText();
    in.style = CBFontStyle->currentText();
    in.decoration = CBFontDecor->currentText();
    in.variant = CBFontVariant->currentText();
    in.wordSpacing = CBWordSpace->isChecked();
    in.wordSpace = EditWordSpace->Text();
    in.letterSpacing = CBLetterSpace->isChecked();
    in.letterSpace = EditLetterSpace->Text();
    in.indent = measure(CBIndent, RBIndentLength, EditIndentValue);
    in.lineHeight = measure(CBLineHeight, RBLineHLength, EditLineHeightValue);
    in.vertAlign = CBVertAlign->isChecked();
    in.vertPercent = RBVertAlignPercent->isChecked();
    in.vertKeyword = ComBoVertAlignKey->currentText();
    in.vertPercentValue = EditVertAlignPercentVal->Text();
    in.horizAlign = CBHorizAlign->isChecked();
    in.horizontal = ComBoHorizAlign->currentText();
    in.foreground = EditFrgrndColor->text();
    in.background = EditBckgrColor->text();
    in.backImage = CBBackImage->isChecked();
    in.image = EditBckgrImage->text();
    in.repeat = CBRepeat->currentText();
    in.attachment = CBAttach->currentText();
    in.table = CBTable->isChecked();
    in.borderModel = ComBoTblBorderModel->currentText();
    in.cells = ComBoTblCells->currentText();
    in.spacing1 = EditTblSpaceLength1->Text();
    in.spacing2 = EditTblSpaceLength2->Text();
    in.caption = ComBoTblCaption->currentText();
    in.layout = ComBoTblLayout->currentText();
    in.overflow = ComBoOverflow->currentText();
    in.clip = CBClip->isChecked();
    in.clipTop = EditClipTop->Text();
    in.clipRight = EditClipRight->Text();
    in.clipBottom = EditClipBottom->Text();
    in.clipLeft = EditClipLeft->Text();
    in.box = border(CBBoxBorder, EditFullBrdrPx, ComBoFullBrdrStyle, EditFullBrdrColor);
    in.left = border(CBLeftBrdr, EditLeftBrdrPx, ComBoLeftBrdrStyle, EditLeftBrdrColor);
    in.right = border(CBRightBrdr, EditRightBrdrPx, ComBoRightBrdrStyle, EditRightBrdrColor);
    in.top = border(CBTopBrdr, EditTopBrdrPx, ComBoTopBrdrStyle, EditTopBrdrColor);
    in.bottom = border(CBBottBrdr, EditBottBrdrPx, ComBoBottBrdrStyle, EditBottBrdrColor);
    in.marginLeft = measure(CBLeftMargin, RBLeftMargLength, EditLeftMargValue);
    in.marginRight = measure(CBRightMargin, RBRightMargLength, EditRightMargValue);
    in.marginTop = measure(CBTopMargin, RBTopMargLength, EditTopMargValue);
    in.marginBottom = measure(CBBottomMargin, RBBottMargLength, EditBottMargValue);
    in.paddingLeft = measure(CBLeftPadding, RBLeftPadLength, EditLeftPadValue);
    in.paddingRight = measure(CBRightPadding, RBRightPadLength, EditRightPadValue);
    in.paddingTop = measure(CBTopPadding, RBTopPadLength, EditTopPadValue);
    in.paddingBottom = measure(CBBottomPadding, RBBottPadLength, EditBottPadValue);
    return in;
}

QString TStyleSheetDialog::Rule() const {
    return styleRule(RuleInput());
}

void TStyleSheetDialog::BtnInsertClick() {
    const QString rule = Rule();
    Ui& ui = host_.ui();
    TPlusMemo* page = host_.ActiveMemo();
    if (RBNewAddHTML->isChecked()) {
        // The extension check is case-sensitive: a tab named "index.HTML" is refused just as a
        // missing page is.
        if (!page || !isHtmlPageCaption(host_.ActiveCaption())) {
            ui.MessageBox(this, kMessageTitle,
                          tr("Option 1 requires an open HTML file! (.htm or .html extension)."),
                          MsgIcon::Warning, mbOK, mbOK);
            return;
        }
        // The page's whole text, with the rule added, is handed to writeChangedText. The wizard
        // then resets for another rule aimed at the same page.
        documents::writeChangedText(*page, addRuleToHtmlPage(page->Lines.Text(), rule));
        promptAgain(RBNewAddHTML);
    } else if (RBAddRemote->isChecked()) {
        if (!page || !isStyleSheetCaption(host_.ActiveCaption())) {
            ui.MessageBox(this, kMessageTitle,
                          tr("Option 3 requires an open CSS file! (.css extensiom)."),
                          MsgIcon::Warning, mbOK, mbOK);
            return;
        }
        documents::writeChangedText(*page, appendRule(page->Lines.Text(), rule));
        promptAgain(RBAddRemote);
    } else {
        // Option 2 replaces the memo's text, so each Insert starts a new sheet. After Next Style
        // the hidden option is checked and the rule is appended after a line break instead.
        memo->Lines.SetText(RBNewRemote->isChecked() ? rule : appendRule(memo->Lines.Text(), rule));
        setStylePageVisible(true);
        showPage(TabSheetStyle);
    }
}

void TStyleSheetDialog::BtnClearClick() {
    clearAll();
}

// Close and reject, which also covers Escape and the title bar, both clear the wizard first, so
// the next showing starts from the Action tab with an empty memo.
void TStyleSheetDialog::BtnCloseClick() {
    clearAll();
    hide();
}

void TStyleSheetDialog::reject() {
    clearAll();
    QDialog::reject();
}

void TStyleSheetDialog::BitBtnStyleSaveAsClick() {
    // The filter index is passed by reference to the file dialog; its value is not used
    // afterwards.
    int filterIndex = 1;
    QString path = host_.ui().SaveFile(this, tr("Save As"), QStringLiteral("style.css"),
                                       QStringLiteral("CSS (*.css)|*.css"), filterIndex);
    if (path.isEmpty())
        return;
    // Example: "sheet" becomes "sheet.css", while "sheet.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".css");
    path = QFileInfo(path).absoluteFilePath();
    QString text = memo->Lines.Text();
    // The saved text ends in CRLF unless it is empty, in which case an empty file is written.
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        text += QStringLiteral("\r\n");
    TextFormat format;
    // The utf8 flag is set when canEncode reports that the text does not fit the format as it
    // stands.
    format.utf8 = !canEncode(text, format);
    // On failure the message is shown and the memo is kept, so the user can save again.
    if (const IoResult saved = saveTextFile(path, text.toUtf8(), format); !saved) {
        host_.ui().MessageBox(this, kMessageTitle, saved.message(), MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    // After a successful save the wizard starts over on the Action tab, and the saved path is
    // shown in the labels and the status bar.
    memo->Clear();
    ResetWizard();
    setStylePageVisible(false);
    showPage(TabSheetAction);
    LabelSavedStyle->setText(tr("Your Style Sheet was saved as: ") + path);
    LabelSavedStyle->setVisible(true);
    LabelSavedStyle2->setVisible(true);
    host_.SetStatusText(path);
}

void TStyleSheetDialog::BitBtnAddMoreStyleClick() {
    // The reset keeps the memo, and the hidden option makes the next Insert append to it.
    ResetWizard();
    RBInvisAddStyle->setChecked(true);
    showPage(TabSheetApp);
}

void TStyleSheetDialog::BitBtn1Click() {
    emit OpenRequested();
}

void TStyleSheetDialog::BtnHelpClick() {
    host_.ui().ShowHelpTopic(this,
                             settings::helpFilePath(host_) + QStringLiteral("::/csswizard.htm"));
}

void TStyleSheetDialog::FormShow() {
    settings::checkedHelpFilePath(host_, this);
}

void TStyleSheetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows caused by the program run FormShow; a show coming from the window system, such as
    // restoring a minimized window, does not.
    if (!event->spontaneous())
        FormShow();
}

void TStyleSheetDialog::Execute() {
    // Nothing happens while no document is open.
    if (!host_.ActiveMemo())
        return;
    // The dialog is centred on its owner's window only when it was hidden. adjustSize runs first
    // so rect() matches the fixed size. Example: owner centre (800, 450) and rect centre (200,
    // 150) move the dialog to (600, 300).
    if (!isVisible()) {
        show();
        if (QWidget* owner = parentWidget()) {
            adjustSize();
            move(owner->window()->frameGeometry().center() - rect().center());
        }
    }
    raise();
    activateWindow();
}

// --- live preview ---------------------------------------------------------------------------

void TStyleSheetDialog::connectPreview() {
    // Editable combo boxes own a line edit, so their text changes reach the preview through this
    // loop as well. Check boxes and radios are covered by toggled.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &TStyleSheetDialog::updatePreview);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &TStyleSheetDialog::updatePreview);
}

void TStyleSheetDialog::updatePreview() {
    // This returns early while the preview label has not been created yet.
    if (!RulePreview)
        return;
    const StyleRuleInput input = RuleInput();
    const QString rule = styleRule(input);
    const qsizetype open = rule.indexOf(QLatin1String("{ "));
    // The declarations lie between "{ " and the closing "}". Example: "p { color: red; }" has "{ "
    // at 2, so mid(4, 12) gives "color: red; ".
    const QString declarations = rule.mid(open + 2, rule.size() - open - 3);
    RulePreview->setText(QStringLiteral("<code>%1</code><p style=\"%2\">%3</p>")
                             .arg(rule.toHtmlEscaped(), declarations.toHtmlEscaped(),
                                  tr("Sample paragraph in this style.")));
}
