/*
 * Shows the preferences dialog: a tree of page names selects one of seven pages in a stacked
 * widget. Each page has its own OK button, which writes only that page's settings through
 * SettingsWriter and closes the dialog, plus Cancel and Help. Some pages also have a button that
 * applies the values to the active editor or printout without storing them. The constructor builds
 * the pages and fills them from the ini file. Execute wraps the modal run between FormShow, which
 * fills the font and tag lists and disables the Apply buttons, and FormClose, which clears the tag
 * lists again. Number boxes are checked on OK or Apply; a bad value raises a message and returns
 * focus to its box.
 */
#include "preferences/PrefDialog.h"

#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/OpenListBox.h"
#include "preferences/PrefValues.h"
#include "preferences/SettingsWriter.h"
#include "settings/Locations.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

using preferences::SettingsWriter;

namespace {

// Holds a page's tree label, the text of the band above the page, and its help topic.
struct PageInfo {
    const char* node;
    const char* header;
    const char* topic;
};

// By tree position: the nodes of the expanded tree from the top.
constexpr PageInfo kPages[] = {
    {"General", " General Options", "prefgeneral.htm"},
    {"Browsers", " Browsers Selection", "prefbrowser.htm"},
    {"Printer", " Printer Options", "prefprinter.htm"},
    {"FTP", " FTP Option", "prefftp.htm"},
    {"Editor", " Editor Options", "prefeditor.htm"},
    {"Screen Font", " Screen Font Options", "preffonts.htm"},
    {"Syntax Highlighting", " Syntax Highlighting Options", "prefsyntax.htm"},
};
// The count bounds the positions that showPage accepts.
constexpr int kPageCount = int(std::size(kPages));

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* numberBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box is capped at about eighteen digit widths.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    return box;
}

QPushButton* pushButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* pageBand(const QString& text, QWidget* parent) {
    auto* band = new QLabel(text, parent);
    band->setObjectName(QStringLiteral("Header"));
    // Without auto-fill the label would not paint its Window colour, so the band would lack its
    // highlight background.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    band->setPalette(palette);
    QFont font = band->font();
    font.setBold(true);
    band->setFont(font);
    band->setContentsMargins(4, 4, 4, 4);
    return band;
}

} // namespace

TPrefDialog::TPrefDialog(DocumentHost& host, THtmlHighlighter& html, TPhpHighlighter& php,
                         PrefWindowLinks links, const TIniFile& settings, QWidget* parent)
    : QDialog(parent), host_(host), html_(html), php_(php), links_(std::move(links)) {
    setObjectName(QStringLiteral("PrefDialog"));
    setWindowTitle(tr("Preferences"));

    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setAccessibleName(tr("Pages"));
    int position = 0;
    // Nodes 0 and 4 are top level, with three and two children: General holds Browsers, Printer
    // and FTP, and Editor holds Screen Font and Syntax Highlighting. The running position stores
    // each node's index into kPages as its UserRole. That index must match the order in which
    // pages are added to Pages below.
    for (int top : {0, 4}) {
        auto* parentNode = new QTreeWidgetItem(TreeView, {QString::fromLatin1(kPages[top].node)});
        parentNode->setData(0, Qt::UserRole, position++);
        const int children = top == 0 ? 3 : 2;
        for (int i = 1; i <= children; ++i) {
            auto* child =
                new QTreeWidgetItem(parentNode, {QString::fromLatin1(kPages[top + i].node)});
            child->setData(0, Qt::UserRole, position++);
        }
    }
    TreeView->expandAll();
    // The width fits the text of kPages[6], the longest label, plus indentation, frame and a
    // margin.
    TreeView->setFixedWidth(
        TreeView->fontMetrics().horizontalAdvance(QString::fromLatin1(kPages[6].node)) +
        2 * TreeView->indentation() + TreeView->frameWidth() * 2 + 16);
    // The first node is made current before the signals are connected, so this does not call
    // TreeViewClick.
    TreeView->setCurrentItem(TreeView->topLevelItem(0));

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The order here must follow kPages and the positions stored in the tree.
    Pages->addWidget(generalPage());
    Pages->addWidget(browsersPage());
    Pages->addWidget(printerPage());
    Pages->addWidget(ftpPage());
    Pages->addWidget(editorPage());
    Pages->addWidget(fontPage());
    Pages->addWidget(syntaxPage());

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TreeView);
    layout->addWidget(Pages, 1);

    // The keyboard moves through the tree as the mouse clicks in it.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, &TPrefDialog::TreeViewClick);
    // Clicking the node that is already current emits no currentItemChanged, so clicks are
    // connected separately.
    connect(TreeView, &QTreeWidget::itemClicked, this, &TPrefDialog::TreeViewClick);

    // Settings are loaded after every page exists, because loading fills their controls.
    // showPage(0) then makes General's OK the default button.
    loadSettings(settings);
    showPage(0);
}

QWidget* TPrefDialog::page(int position, QWidget* body, QPushButton* ok, QPushButton* extra) {
    // The buttons belong to the body and come after its controls, so Tab reaches them in order.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    if (extra)
        buttons->addWidget(extra);
    auto* cancel = pushButton("ButtonCancel", tr("Cancel"), body);
    auto* help = pushButton("ButtonHelp", tr("Help!"), body);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    // The body must already have a box layout: each page builder creates one before calling page.
    static_cast<QBoxLayout*>(body->layout())->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &TPrefDialog::ButtonCancelClick);
    // The lambda captures the position, so each Help button opens its own page's topic.
    connect(help, &QPushButton::clicked, this, [this, position] { showHelp(position); });

    auto* result = new QWidget(this);
    auto* layout = new QVBoxLayout(result);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageBand(QString::fromLatin1(kPages[position].header), result));
    // Adding the body to this layout reparents it into the page, and the page itself is parented
    // to the dialog.
    layout->addWidget(body, 1);
    return result;
}

QWidget* TPrefDialog::generalPage() {
    auto* body = new QWidget;
    CBDisplayFileManager = checkBox("CBDisplayFileManager", tr("Display Directory Window"), body);
    auto* startUp = new QGroupBox(tr("Start Up"), body);
    CBReloadOpenDoc = checkBox("CBReloadOpenDoc", tr("Reload Open Documents"), startUp);
    CBWhatDoYouWant =
        checkBox("CBWhatDoYouWant", tr("Do Not Show \"What would you like to do?\" box"), startUp);
    auto* startUpLayout = new QVBoxLayout(startUp);
    startUpLayout->addWidget(CBReloadOpenDoc);
    startUpLayout->addWidget(CBWhatDoYouWant);
    auto* mode = new QGroupBox(tr("Opening Mode "), body);
    RBTextMode = new QRadioButton(tr("Text Mode "), mode);
    RBTextMode->setObjectName(QStringLiteral("RBTextMode"));
    RBHTMLMode = new QRadioButton(tr("HTML Mode"), mode);
    RBHTMLMode->setObjectName(QStringLiteral("RBHTMLMode"));
    RBEspaceMode = new QRadioButton(tr("Turf Mode"), mode);
    RBEspaceMode->setObjectName(QStringLiteral("RBEspaceMode"));
    // The three radio buttons share one parent, so they are mutually exclusive and at most one is
    // checked.
    auto* modeLayout = new QVBoxLayout(mode);
    for (QRadioButton* radio : {RBTextMode, RBHTMLMode, RBEspaceMode})
        modeLayout->addWidget(radio);
    auto* synchro = new QGroupBox(tr("Synchro View "), body);
    CBSynchroTop = checkBox("CBSynchroTop", tr("Top Display "), synchro);
    CBSynchroLive = checkBox("CBSynchroLive", tr("Refresh while typing"), synchro);
    auto* synchroLayout = new QVBoxLayout(synchro);
    synchroLayout->addWidget(CBSynchroTop);
    synchroLayout->addWidget(CBSynchroLive);
    auto* note =
        new QLabel(tr("NOTE: You must restart Kestrovan to activate the above options!"), body);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(CBDisplayFileManager);
    layout->addWidget(startUp);
    layout->addWidget(mode);
    layout->addWidget(synchro);
    layout->addWidget(note);
    layout->addStretch(1);

    ButtonGeneral = pushButton("ButtonGeneral", tr("OK!"), body);
    connect(ButtonGeneral, &QPushButton::clicked, this, &TPrefDialog::ButtonGeneralClick);
    return page(0, body, ButtonGeneral);
}

QWidget* TPrefDialog::browsersPage() {
    auto* body = new QWidget;
    auto* note =
        new QLabel(tr("NOTE:   The following browsers must be installed on your computer") +
                       QLatin1Char('\n') + tr("before selecting."),
                   body);
    auto* select = new QGroupBox(tr("Select"), body);
    CBie = checkBox("CBie", tr("Internet Explorer."), select);
    CBNetscape = checkBox("CBNetscape", tr("Mozilla"), select);
    CBFirefox = checkBox("CBFirefox", tr("Firefox"), select);
    CBOpera = checkBox("CBOpera", tr("Opera"), select);
    auto* selectLayout = new QVBoxLayout(select);
    for (QCheckBox* box : {CBie, CBNetscape, CBFirefox, CBOpera})
        selectLayout->addWidget(box);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(note);
    layout->addWidget(select);
    layout->addStretch(1);

    ButtonBrowsers = pushButton("ButtonBrowsers", tr("OK!"), body);
    connect(ButtonBrowsers, &QPushButton::clicked, this, &TPrefDialog::ButtonBrowsersClick);
    return page(1, body, ButtonBrowsers);
}

QWidget* TPrefDialog::printerPage() {
    auto* body = new QWidget;
    CBLineNumbers = checkBox("CBLineNumbers", tr("Line Numbers"), body);
    CBPlainText = checkBox("CBPlainText", tr("Plain Text"), body);
    CBPrintWordWrap = checkBox("CBPrintWordWrap", tr("WordWrap"), body);
    auto* spacingLabel = new QLabel(tr("Line Spacing (inches):"), body);
    EditLineSpacing = numberBox("EditLineSpacing", body);
    spacingLabel->setBuddy(EditLineSpacing);
    auto* margins = new QGroupBox(tr("Margins (inches)"), body);
    EditMargLeft = numberBox("EditMargLeft", margins);
    EditMargRight = numberBox("EditMargRight", margins);
    EditMargTop = numberBox("EditMargTop", margins);
    EditMargBottom = numberBox("EditMargBottom", margins);
    auto* marginLayout = new QFormLayout(margins);
    marginLayout->addRow(tr("Left:"), EditMargLeft);
    marginLayout->addRow(tr("Right:"), EditMargRight);
    marginLayout->addRow(tr("Top:"), EditMargTop);
    marginLayout->addRow(tr("Bottom:"), EditMargBottom);

    auto* spacingRow = new QHBoxLayout;
    spacingRow->addWidget(spacingLabel);
    spacingRow->addWidget(EditLineSpacing);
    spacingRow->addStretch(1);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(CBLineNumbers);
    layout->addWidget(CBPlainText);
    layout->addWidget(CBPrintWordWrap);
    layout->addLayout(spacingRow);
    layout->addWidget(margins);
    layout->addStretch(1);

    // Any change on this page enables "Apply and print", which starts disabled. Text boxes use
    // textEdited, so the setText calls in loadSettings do not enable it; toggled does fire there,
    // which is why FormShow disables the button again.
    for (QCheckBox* box : {CBLineNumbers, CBPlainText, CBPrintWordWrap})
        connect(box, &QCheckBox::toggled, this, &TPrefDialog::CBLineNumbersClick);
    for (QLineEdit* box :
         {EditLineSpacing, EditMargLeft, EditMargRight, EditMargTop, EditMargBottom})
        connect(box, &QLineEdit::textEdited, this, &TPrefDialog::CBLineNumbersClick);

    ButtonPrinter = pushButton("ButtonPrinter", tr("OK!"), body);
    ButtonApplyPrinter =
        pushButton("ButtonApplyPrinter", tr("Apply and print selected page !"), body);
    ButtonApplyPrinter->setEnabled(false);
    connect(ButtonPrinter, &QPushButton::clicked, this, &TPrefDialog::ButtonPrinterClick);
    connect(ButtonApplyPrinter, &QPushButton::clicked, this, &TPrefDialog::ButtonApplyPrinterClick);
    return page(2, body, ButtonPrinter, ButtonApplyPrinter);
}

QWidget* TPrefDialog::ftpPage() {
    auto* body = new QWidget;
    auto* note = new QLabel(tr("Select your favorite FTP app to activate your \"Internet Bar\" FTP "
                               "button. "),
                            body);
    note->setWordWrap(true);
    auto* group = new QGroupBox(tr("Browse and Select"), body);
    EditFTPBrowse = new QLineEdit(group);
    EditFTPBrowse->setObjectName(QStringLiteral("EditFTPBrowse"));
    EditFTPBrowse->setAccessibleName(tr("FTP program"));
    BitBtnFTPBrowse = pushButton("BitBtnFTPBrowse", tr("Browse..."), group);
    // Without auto-default, Enter in the path box goes to the page's OK rather than to Browse.
    BitBtnFTPBrowse->setAutoDefault(false);
    auto* row = new QHBoxLayout(group);
    row->addWidget(EditFTPBrowse, 1);
    row->addWidget(BitBtnFTPBrowse);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(note);
    layout->addWidget(group);
    layout->addStretch(1);
    connect(BitBtnFTPBrowse, &QPushButton::clicked, this, &TPrefDialog::BitBtnFTPBrowseClick);

    ButtonFTP = pushButton("ButtonFTP", tr("OK!"), body);
    connect(ButtonFTP, &QPushButton::clicked, this, &TPrefDialog::ButtonFTPClick);
    return page(3, body, ButtonFTP);
}

QWidget* TPrefDialog::editorPage() {
    auto* body = new QWidget;
    CheckEnableApplyTagsUpper =
        checkBox("CheckEnableApplyTagsUpper", tr("HTML Tags in Uppercase"), body);
    CheckBoxShowLineNumbers = checkBox("CheckBoxShowLineNumbers", tr("Show Line Numbers"), body);
    cbWordWrap = checkBox("cbWordWrap", tr("Apply WordWrap"), body);
    CBStyle = checkBox("CBStyle", tr("Editor XP (flat) Style (must restart Kestrovan)"), body);
    CheckCompletion = checkBox("CheckCompletion", tr("Complete Names While Typing"), body);
    CheckFoldMargin = checkBox("CheckFoldMargin", tr("Show Fold Margin"), body);
    auto* indent = new QGroupBox(tr("Indent"), body);
    auto* spaceLabel = new QLabel(tr("Space:"), indent);
    EditIndent = numberBox("EditIndent", indent);
    spaceLabel->setBuddy(EditIndent);
    cbEnableAutoIndent = checkBox("cbEnableAutoIndent", tr("Enable Auto Indent"), indent);
    auto* indentLayout = new QHBoxLayout(indent);
    indentLayout->addWidget(spaceLabel);
    indentLayout->addWidget(EditIndent);
    indentLayout->addSpacing(12);
    indentLayout->addWidget(cbEnableAutoIndent);
    indentLayout->addStretch(1);
    auto* layout = new QVBoxLayout(body);
    for (QCheckBox* box : {CheckEnableApplyTagsUpper, CheckBoxShowLineNumbers, cbWordWrap, CBStyle,
                           CheckCompletion, CheckFoldMargin})
        layout->addWidget(box);
    layout->addWidget(indent);
    layout->addStretch(1);

    // Only the controls that ButtonApplyEditorClick applies enable Apply. Uppercase tags, style
    // and completion are stored by OK alone, so they leave Apply as it is.
    connect(EditIndent, &QLineEdit::textEdited, this, &TPrefDialog::CheckEnableApplyTagsUpperClick);
    for (QCheckBox* box :
         {cbEnableAutoIndent, CheckBoxShowLineNumbers, cbWordWrap, CheckFoldMargin})
        connect(box, &QCheckBox::toggled, this, &TPrefDialog::CheckEnableApplyTagsUpperClick);

    ButtonEditor = pushButton("ButtonEditor", tr("OK!"), body);
    ButtonApplyEditor = pushButton("ButtonApplyEditor", tr("Apply!"), body);
    connect(ButtonEditor, &QPushButton::clicked, this, &TPrefDialog::ButtonEditorClick);
    connect(ButtonApplyEditor, &QPushButton::clicked, this, &TPrefDialog::ButtonApplyEditorClick);
    return page(4, body, ButtonEditor, ButtonApplyEditor);
}

QWidget* TPrefDialog::fontPage() {
    auto* body = new QWidget;
    auto* fontLabel = new QLabel(tr("Font"), body);
    CBFont = new TOpenListBox(body);
    CBFont->setObjectName(QStringLiteral("CBFont"));
    // The buddy is the inner edit, so the label's shortcut puts the caret in the text box.
    fontLabel->setBuddy(CBFont->Edit);
    auto* sizeLabel = new QLabel(tr("Size"), body);
    CBFontSize = new TOpenListBox(body);
    CBFontSize->setObjectName(QStringLiteral("CBFontSize"));
    sizeLabel->setBuddy(CBFontSize->Edit);
    auto* style = new QGroupBox(tr("Style - Text Only"), body);
    ChBoxBold = checkBox("ChBoxBold", tr("Bold"), style);
    ChBoxItal = checkBox("ChBoxItal", tr("Italic"), style);
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(ChBoxBold);
    styleLayout->addWidget(ChBoxItal);
    styleLayout->addStretch(1);
    auto* displayLabel = new QLabel(tr("Editor Display"), body);
    MemoFont = new TPlusMemo(body);
    MemoFont->setObjectName(QStringLiteral("MemoFont"));
    MemoFont->Lines.SetText(
        QStringLiteral("<p>Did you know <b>KestroVan</b> can cook an egg?... Not really, but that "
                       "would be nice wouldn't it?</p>"));
    MemoFont->SetWordWrap(true);
    MemoFont->setReadOnly(true);
    MemoFont->setFocusPolicy(Qt::NoFocus);
    // The sample is coloured by the HTML highlighter, so the preview shows the font as tagged text
    // would look.
    MemoFont->SetHighlighter(&html_);
    // Room for the sample at the larger sizes; the lists take the rest.
    MemoFont->setFixedHeight(MemoFont->fontMetrics().height() * 5);

    auto* lists = new QGridLayout;
    lists->addWidget(fontLabel, 0, 0);
    lists->addWidget(sizeLabel, 0, 1);
    lists->addWidget(CBFont, 1, 0);
    lists->addWidget(CBFontSize, 1, 1);
    lists->addWidget(style, 1, 2);
    // The font list gets three parts of the width, and the size list and style box one each.
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 1);
    lists->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(lists, 1);
    layout->addWidget(displayLabel);
    layout->addWidget(MemoFont);

    // Font and size changes update the preview and enable Apply; bold and italic only update the
    // preview.
    connect(CBFont, &TOpenListBox::Changed, this, &TPrefDialog::CBFontChange);
    connect(CBFontSize, &TOpenListBox::Changed, this, &TPrefDialog::CBFontSizeChange);
    connect(ChBoxBold, &QCheckBox::toggled, this, &TPrefDialog::ChBoxBoldClick);
    connect(ChBoxItal, &QCheckBox::toggled, this, &TPrefDialog::ChBoxItalClick);

    ButtonFonts = pushButton("ButtonFonts", tr("OK!"), body);
    ButtonApplyFonts = pushButton("ButtonApplyFonts", tr("Apply!"), body);
    connect(ButtonFonts, &QPushButton::clicked, this, &TPrefDialog::ButtonFontsClick);
    connect(ButtonApplyFonts, &QPushButton::clicked, this, &TPrefDialog::ButtonApplyFontsClick);
    return page(5, body, ButtonFonts, ButtonApplyFonts);
}

void TPrefDialog::loadSettings(const TIniFile& ini) {
    using namespace settings;
    CBDisplayFileManager->setChecked(kDisplayFileManager.read(ini));
    CBReloadOpenDoc->setChecked(kReloadOpenDoc.read(ini));
    CBWhatDoYouWant->setChecked(kIntroNoShow.read(ini));
    // The radios are checked in order Text, HTML, Espace, Text, so when several flags are stored
    // true, the last true one wins. For example, HTML and Text both true leaves Text checked; HTML
    // alone leaves HTML checked.
    RBTextMode->setChecked(true); // when the file names no mode
    if (kHTMLMode.read(ini))
        RBHTMLMode->setChecked(true);
    if (kEspaceMode.read(ini))
        RBEspaceMode->setChecked(true);
    if (kTextMode.read(ini))
        RBTextMode->setChecked(true);
    CBSynchroTop->setChecked(kSynchroTop.read(ini));
    CBSynchroLive->setChecked(kSynchroLive.read(ini));

    CBie->setChecked(kIe.read(ini));
    CBNetscape->setChecked(kNetscape.read(ini));
    CBFirefox->setChecked(kFirefox.read(ini));
    CBOpera->setChecked(kOpera.read(ini));

    const PrintLayout layout = PrintLayout::read(ini);
    CBLineNumbers->setChecked(layout.lineNumbers);
    CBPlainText->setChecked(layout.plainText);
    CBPrintWordWrap->setChecked(layout.wordWrap);
    EditLineSpacing->setText(formatIniFloat(layout.lineSpacing));
    EditMargLeft->setText(formatIniFloat(layout.marginLeft));
    EditMargRight->setText(formatIniFloat(layout.marginRight));
    EditMargTop->setText(formatIniFloat(layout.marginTop));
    EditMargBottom->setText(formatIniFloat(layout.marginBottom));

    EditFTPBrowse->setText(kFTP.read(ini));

    CheckEnableApplyTagsUpper->setChecked(kUpperCase.read(ini));
    CheckBoxShowLineNumbers->setChecked(kLineNumbers.read(ini));
    cbWordWrap->setChecked(kWordWrap.read(ini));
    CBStyle->setChecked(kFlatStyle.read(ini));
    CheckCompletion->setChecked(kCompletion.read(ini));
    CheckFoldMargin->setChecked(kFoldMargin.read(ini));
    EditIndent->setText(QString::number(kIndentSpacing.read(ini)));
    cbEnableAutoIndent->setChecked(kAutoIndent.read(ini));

    {
        // SetText and setChecked would emit Changed and toggled, running the change handlers and
        // enabling Apply for stored values. With them blocked, the preview is updated once after
        // the block.
        const QSignalBlocker quietFont(CBFont);
        const QSignalBlocker quietSize(CBFontSize);
        const QSignalBlocker quietBold(ChBoxBold);
        const QSignalBlocker quietItalic(ChBoxItal);
        CBFont->SetText(kFontName.read(ini));
        CBFontSize->SetText(QString::number(kFontSize.read(ini)));
        ChBoxBold->setChecked(kBoldFont.read(ini));
        ChBoxItal->setChecked(kItalFont.read(ini));
    }
    applyPreviewFont();

    loadSyntaxSettings(ini);
}

void TPrefDialog::Execute() {
    // FormShow must run before the modal loop and FormClose after it, since the tag lists are
    // filled and cleared in those steps.
    FormShow();
    host_.ui().ExecDialog(*this);
    FormClose();
}

void TPrefDialog::FormShow() {
    // The help file path is worked out again on each show.
    helpFile_ = settings::checkedHelpFilePath(host_, this);
    ButtonApplyEditor->setEnabled(false);
    ButtonApplyFonts->setEnabled(false);
    {
        const QSignalBlocker quiet(CBFont);
        CBFont->SetItems(host_.ui().FontFamilies());
        CBFontSize->SetItems(preferences::fontSizes());
    }
    // The tag lists are refilled on each show; FormClose clears them, so entries do not pile up
    // across runs.
    ComBoHtmlTags->addItems(preferences::elementEntries(preferences::SyntaxTab::Html));
    ComBoHtmlTags->setCurrentIndex(0);
    ComBoPHPTags->addItems(preferences::elementEntries(preferences::SyntaxTab::Php));
    ComBoPHPTags->setCurrentIndex(0);
    preferences::refreshEditor(*MemoHtml, &html_);
    // Loading the stored values is no change of the user's.
    ButtonApplyPrinter->setEnabled(false);
    // Pages keeps its index between runs, so this sets the default button again for the page left
    // shown last time.
    showPage(PageIndex());
}

void TPrefDialog::FormClose() {
    ButtonApplyPrinter->setEnabled(false);
    ButtonApplyEditor->setEnabled(false);
    ButtonApplyFonts->setEnabled(false);
    for (QComboBox* list : {ComBoHtmlTags, ComBoPHPTags}) {
        list->clear();
        list->clearEditText();
    }
}

int TPrefDialog::PageIndex() const {
    return Pages->currentIndex();
}

void TPrefDialog::TreeViewClick() {
    // The node's UserRole is its page's index in Pages.
    if (const QTreeWidgetItem* node = TreeView->currentItem())
        showPage(node->data(0, Qt::UserRole).toInt());
}

void TPrefDialog::showPage(int position) {
    // Positions outside the page table are ignored.
    if (position < 0 || position >= kPageCount)
        return;
    Pages->setCurrentIndex(position);
    // Enter confirms the page shown.
    QPushButton* oks[] = {ButtonGeneral, ButtonBrowsers, ButtonPrinter,        ButtonFTP,
                          ButtonEditor,  ButtonFonts,    ButtonSyntaxHighlight};
    // The array follows page order, so the index also picks that page's OK button.
    oks[position]->setDefault(true);
}

void TPrefDialog::showHelp(int position) {
    // The topic is joined to the help file with "::/". For position 4 this gives the help file
    // path followed by "::/prefeditor.htm".
    host_.ui().ShowHelpTopic(this, helpFile_ + QStringLiteral("::/") +
                                       QString::fromLatin1(kPages[position].topic));
}

// On a bad value this shows the error, focuses the box with its text selected, and returns
// nullopt. The caller then returns, so the dialog stays open for a correction.
std::optional<int> TPrefDialog::integerOf(QLineEdit* box, const QString& label) {
    const std::optional<int> value = preferences::integerFromBox(box->text());
    if (!value) {
        host_.ui().MessageBox(this, kMessageTitle,
                              preferences::notAnIntegerMessage(box->text(), label), MsgIcon::Error,
                              mbOK, mbOK);
        box->setFocus();
        box->selectAll();
    }
    return value;
}

std::optional<double> TPrefDialog::realOf(QLineEdit* box, const QString& label) {
    const std::optional<double> value = preferences::realFromBox(box->text());
    if (!value) {
        host_.ui().MessageBox(this, kMessageTitle, preferences::notARealMessage(box->text(), label),
                              MsgIcon::Error, mbOK, mbOK);
        box->setFocus();
        box->selectAll();
    }
    return value;
}

// Both accept and reject close the dialog; the result tells whether the settings were written.
void TPrefDialog::finish(bool stored) {
    if (stored)
        accept();
    else
        reject();
}

void TPrefDialog::ButtonCancelClick() {
    reject();
}

void TPrefDialog::ButtonGeneralClick() {
    SettingsWriter out(host_.SettingsPath());
    out.Put(settings::kDisplayFileManager, CBDisplayFileManager->isChecked());
    out.Put(settings::kReloadOpenDoc, CBReloadOpenDoc->isChecked());
    out.Put(settings::kIntroNoShow, CBWhatDoYouWant->isChecked());
    // All three mode flags are written, and at most one is true because the radios are exclusive.
    out.Put(settings::kTextMode, RBTextMode->isChecked());
    out.Put(settings::kHTMLMode, RBHTMLMode->isChecked());
    out.Put(settings::kEspaceMode, RBEspaceMode->isChecked());
    out.Put(settings::kSynchroTop, CBSynchroTop->isChecked());
    out.Put(settings::kSynchroLive, CBSynchroLive->isChecked());
    finish(out.ok());
}

void TPrefDialog::ButtonBrowsersClick() {
    SettingsWriter out(host_.SettingsPath());
    out.Put(settings::kIe, CBie->isChecked());
    out.Put(settings::kNetscape, CBNetscape->isChecked());
    out.Put(settings::kFirefox, CBFirefox->isChecked());
    out.Put(settings::kOpera, CBOpera->isChecked());
    // The browser link is called only when the values were stored and a handler was given.
    if (out.ok() && links_.enableBrowsers)
        links_.enableBrowsers(CBie->isChecked(), CBNetscape->isChecked(), CBFirefox->isChecked(),
                              CBOpera->isChecked());
    finish(out.ok());
}

std::optional<settings::PrintLayout> TPrefDialog::printerLayout() {
    settings::PrintLayout layout;
    // The boxes are checked in this order, and the first bad one stops the loop with its own
    // message, so nothing is stored or printed. Each value passes through singlePrecision before
    // it is kept.
    const struct {
        QLineEdit* box;
        double* value;
        QString label;
    } reals[] = {{EditLineSpacing, &layout.lineSpacing, tr("Line Spacing (inches):")},
                 {EditMargLeft, &layout.marginLeft, tr("Left:")},
                 {EditMargRight, &layout.marginRight, tr("Right:")},
                 {EditMargTop, &layout.marginTop, tr("Top:")},
                 {EditMargBottom, &layout.marginBottom, tr("Bottom:")}};
    for (const auto& real : reals) {
        const std::optional<double> value = realOf(real.box, real.label);
        if (!value)
            return std::nullopt;
        *real.value = preferences::singlePrecision(*value);
    }
    layout.lineNumbers = CBLineNumbers->isChecked();
    layout.plainText = CBPlainText->isChecked();
    layout.wordWrap = CBPrintWordWrap->isChecked();
    return layout;
}

void TPrefDialog::ButtonPrinterClick() {
    const std::optional<settings::PrintLayout> layout = printerLayout();
    if (!layout)
        return;
    SettingsWriter out(host_.SettingsPath());
    out.Put(*layout);
    finish(out.ok());
}

// Prints the active document with the page's values, which are not stored.
void TPrefDialog::ButtonApplyPrinterClick() {
    const std::optional<settings::PrintLayout> layout = printerLayout();
    // Printing needs a valid layout, an active document and a print handler. After printing the
    // dialog closes through reject, as nothing is stored.
    if (!layout || !host_.ActiveMemo() || !links_.printActiveDocument)
        return;
    links_.printActiveDocument(*layout);
    reject();
}

void TPrefDialog::CBLineNumbersClick() {
    ButtonApplyPrinter->setEnabled(true);
}

void TPrefDialog::BitBtnFTPBrowseClick() {
    int filterIndex = 1;
    // The filter string pairs each description with its pattern, separated by "|". The chosen file
    // goes through uploadProgramPath before it fills the box.
    const QStringList chosen = host_.ui().OpenFiles(
        this, tr("Open"), QString(),
        QStringLiteral("Executable Files (.exe)|*.exe|All Files (*)|*"), filterIndex);
    if (!chosen.isEmpty())
        EditFTPBrowse->setText(preferences::uploadProgramPath(chosen.first()));
}

void TPrefDialog::ButtonFTPClick() {
    const QString program = EditFTPBrowse->text();
    SettingsWriter out(host_.SettingsPath());
    out.Put(settings::kFTP, program);
    if (out.ok() && links_.enableUpload)
        links_.enableUpload(!program.isEmpty());
    finish(out.ok());
}

void TPrefDialog::CheckEnableApplyTagsUpperClick() {
    ButtonApplyEditor->setEnabled(true);
}

void TPrefDialog::ButtonEditorClick() {
    // The indent is checked before the writer opens, so a bad value stores none of this page's
    // settings.
    const std::optional<int> indent = integerOf(EditIndent, tr("Space:"));
    if (!indent)
        return;
    SettingsWriter out(host_.SettingsPath());
    out.Put(settings::kIndentSpacing, *indent);
    out.Put(settings::kLineNumbers, CheckBoxShowLineNumbers->isChecked());
    out.Put(settings::kWordWrap, cbWordWrap->isChecked());
    out.Put(settings::kAutoIndent, cbEnableAutoIndent->isChecked());
    out.Put(settings::kUpperCase, CheckEnableApplyTagsUpper->isChecked());
    out.Put(settings::kFlatStyle, CBStyle->isChecked());
    out.Put(settings::kCompletion, CheckCompletion->isChecked());
    out.Put(settings::kFoldMargin, CheckFoldMargin->isChecked());
    finish(out.ok());
}

void TPrefDialog::ButtonApplyEditorClick() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    const std::optional<int> indent = integerOf(EditIndent, tr("Space:"));
    if (!indent)
        return;
    const bool numbers = CheckBoxShowLineNumbers->isChecked();
    // The gutter is reached only through the optional link. Without a link or a gutter, the other
    // settings still apply.
    if (TPlusGutter* gutter = links_.activeGutter ? links_.activeGutter() : nullptr) {
        gutter->SetLineNumbers(numbers);
        gutter->setVisible(numbers);
    }
    memo->SetWordWrap(cbWordWrap->isChecked());
    memo->SetFoldMargin(CheckFoldMargin->isChecked());
    memo->SetTabStops(*indent);
    // The editor follows the box both ways, so that "Apply!" can also switch auto-indent off.
    memo->SetOptions(cbEnableAutoIndent->isChecked() ? memo->Options() | pmoAutoIndent
                                                     : memo->Options() & ~pmoAutoIndent);
}

// The given font is kept where a box gives no value: an empty family leaves the family unchanged.
// A size that is not an integer is passed to shownFontSize as 0, and the point size changes only
// when that returns nonzero.
QFont TPrefDialog::editorFont(QFont font) const {
    if (!CBFont->Text().isEmpty())
        font.setFamily(CBFont->Text());
    if (const int size =
            settings::shownFontSize(preferences::integerFromBox(CBFontSize->Text()).value_or(0)))
        font.setPointSize(size);
    font.setBold(ChBoxBold->isChecked());
    font.setItalic(ChBoxItal->isChecked());
    return font;
}

void TPrefDialog::applyPreviewFont() {
    MemoFont->setFont(editorFont(MemoFont->font()));
}

void TPrefDialog::CBFontChange() {
    applyPreviewFont();
    ButtonApplyFonts->setEnabled(true);
}

void TPrefDialog::CBFontSizeChange() {
    const QString text = CBFontSize->Text();
    // An emptied box is a size being typed, not a wrong one.
    if (!text.trimmed().isEmpty() && !preferences::integerFromBox(text)) {
        host_.ui().MessageBox(this, kMessageTitle,
                              preferences::notAnIntegerMessage(text, tr("Size")), MsgIcon::Error,
                              mbOK, mbOK);
        return;
    }
    applyPreviewFont();
    ButtonApplyFonts->setEnabled(true);
}

void TPrefDialog::ChBoxBoldClick() {
    applyPreviewFont();
}

void TPrefDialog::ChBoxItalClick() {
    applyPreviewFont();
}

void TPrefDialog::ButtonFontsClick() {
    // The size is checked in the list box's edit, so a bad value puts focus back there.
    const std::optional<int> size = integerOf(CBFontSize->Edit, tr("Size"));
    if (!size)
        return;
    SettingsWriter out(host_.SettingsPath());
    out.Put(settings::kFontSize, *size);
    out.Put(settings::kBoldFont, ChBoxBold->isChecked());
    out.Put(settings::kItalFont, ChBoxItal->isChecked());
    out.Put(settings::kFontName, CBFont->Text());
    finish(out.ok());
}

void TPrefDialog::ButtonApplyFontsClick() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    // The size is only checked here; editorFont reads it again from the box.
    if (!integerOf(CBFontSize->Edit, tr("Size")))
        return;
    memo->setFont(editorFont(memo->font()));
}
