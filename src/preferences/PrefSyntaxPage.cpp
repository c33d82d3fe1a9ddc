// The Syntax Highlighting page of the Preferences dialog.
#include "preferences/PrefDialog.h"

#include "platform/core/IniFile.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/SettingsWriter.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using preferences::SyntaxTab;

namespace {

// Builds a read-only preview editor that shows the sample text in the colours of the highlighter
// given; the memo is owned by `parent`.
TPlusMemo* previewMemo(const char* name, const QString& text, THighlighter& highlighter,
                       QWidget* parent) {
    auto* memo = new TPlusMemo(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->Lines.SetText(text);
    memo->SetModified(false);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus); // shows the colours; nothing to type there
    memo->SetHighlighter(&highlighter);
    memo->setMinimumHeight(120);
    return memo;
}

} // namespace

// Builds the Syntax Highlighting page, with one colour tab for HTML and one for PHP; the page's
// own OK button is the only step that stores these settings.
QWidget* TPrefDialog::syntaxPage() {
    auto* body = new QWidget;
    CBXMLSyntaxOn = new QCheckBox(tr("XML Highlighting On (HTML Color Code)"), body);
    CBXMLSyntaxOn->setObjectName(QStringLiteral("CBXMLSyntaxOn"));
    CBBoldTagsOn = new QCheckBox(tr("Bold Tags On"), body);
    CBBoldTagsOn->setObjectName(QStringLiteral("CBBoldTagsOn"));
    SyntaxTabs = new QTabWidget(body);
    SyntaxTabs->setObjectName(QStringLiteral("SyntaxTabs"));
    // colorTab assigns the element list and preview memo through its reference parameters, so the
    // members for each tab are set only once this call returns.
    SyntaxTabs->addTab(colorTab(SyntaxTab::Html, ComBoHtmlTags, MemoHtml), tr("HTML"));
    SyntaxTabs->addTab(colorTab(SyntaxTab::Php, ComBoPHPTags, MemoPhp), tr("PHP"));
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(CBXMLSyntaxOn);
    layout->addWidget(CBBoldTagsOn);
    layout->addWidget(SyntaxTabs, 1);

    connect(CBBoldTagsOn, &QCheckBox::clicked, this, &TPrefDialog::CBBoldTagsOnClick);
    ButtonSyntaxHighlight = new QPushButton(tr("OK!"), body);
    ButtonSyntaxHighlight->setObjectName(QStringLiteral("ButtonSyntaxHighlight"));
    connect(ButtonSyntaxHighlight, &QPushButton::clicked, this,
            &TPrefDialog::ButtonSyntaxHighlightClick);
    // Position 6 places the page seventh in the tree.
    return page(6, body, ButtonSyntaxHighlight);
}

// Builds one colour tab: an element list, a grid of colour panels and a preview memo. The panels'
// colours and names differ between the HTML and PHP tabs.
QWidget* TPrefDialog::colorTab(SyntaxTab tab, QComboBox*& list, TPlusMemo*& memo) {
    const bool html = tab == SyntaxTab::Html;
    auto* result = new QWidget;
    list = new QComboBox(result);
    list->setObjectName(html ? QStringLiteral("ComBoHtmlTags") : QStringLiteral("ComBoPHPTags"));
    // The list is editable but never adds typed text, so a panel click colours whatever element
    // name the box shows, even one not in the list.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setAccessibleName(tr("Element"));

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    const auto& panels = preferences::colorPanels();
    for (int i = 0; i < preferences::kPanelCount; ++i) {
        const preferences::ColorPanel& panel = panels[i];
        auto* button = new QPushButton(result);
        button->setObjectName(QString::fromLatin1(html ? panel.htmlName : panel.phpName));
        button->setAccessibleName(QString::fromLatin1(panel.caption));
        button->setToolTip(QString::fromLatin1(panel.caption));
        button->setFixedSize(16, 16);
        button->setAutoDefault(false); // Enter confirms the page, Space picks the colour
        // The panel shows its colour as its background, with a thicker highlighted border when it
        // has focus so the keyboard user can see it.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; }"
                           "QPushButton:focus { border: 2px solid palette(highlight); }")
                .arg(htmlColorText(preferences::panelColor(panel, tab))));
        // Panels fill the grid row by row; with five columns, panel 7 would go to row 1, column 2.
        grid->addWidget(button, i / preferences::kPanelColumns, i % preferences::kPanelColumns);
        // `tab` and `i` are captured by value, so each button keeps its own panel index after the
        // loop ends.
        connect(button, &QPushButton::clicked, this, [this, tab, i] { PanelClick(tab, i); });
    }

    memo = previewMemo(html ? "MemoHtml" : "MemoPhp",
                       html ? preferences::htmlPreviewText() : preferences::phpPreviewText(),
                       html ? static_cast<THighlighter&>(html_) : static_cast<THighlighter&>(php_),
                       result);

    auto* top = new QHBoxLayout;
    top->addWidget(list, 1, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(grid);
    auto* layout = new QVBoxLayout(result);
    layout->addLayout(top);
    layout->addWidget(memo, 1);
    return result;
}

// Only the two check boxes are loaded from the settings here; the panels already take their
// colours from the panel table when the tab is built.
void TPrefDialog::loadSyntaxSettings(const TIniFile& ini) {
    CBXMLSyntaxOn->setChecked(settings::kXMLSyntax.read(ini));
    CBBoldTagsOn->setChecked(settings::kBoldTag.read(ini));
}

// Applies the panel's colour for this tab to the element named in the tab's list, then recolours
// only that tab's preview.
void TPrefDialog::PanelClick(SyntaxTab tab, int panel) {
    const bool html = tab == SyntaxTab::Html;
    preferences::colorElement(html_, php_, tab,
                              (html ? ComBoHtmlTags : ComBoPHPTags)->currentText(),
                              preferences::panelColor(preferences::colorPanels()[panel], tab));
    preferences::refreshEditor(html ? *MemoHtml : *MemoPhp,
                               html ? static_cast<THighlighter*>(&html_) : &php_);
}

// Changes both highlighters at once, before OK, so both previews show bold tags as soon as the box
// is clicked.
void TPrefDialog::CBBoldTagsOnClick() {
    preferences::applyBoldTags(html_, php_, CBBoldTagsOn->isChecked());
    preferences::refreshEditor(*MemoHtml, &html_);
    preferences::refreshEditor(*MemoPhp, &php_);
}

void TPrefDialog::ButtonSyntaxHighlightClick() {
    // With no active editor nothing is applied or stored, and the dialog stays open.
    if (!host_.ActiveMemo())
        return;
    // The highlighters are changed before the open documents are recoloured, so the refresh uses
    // the new settings.
    html_.SetXmlMode(CBXMLSyntaxOn->isChecked());
    preferences::applyBoldTags(html_, php_, CBBoldTagsOn->isChecked());
    if (links_.refreshDocuments)
        links_.refreshDocuments();

    preferences::SettingsWriter out(host_.SettingsPath());
    // The XML mode is read back from the highlighter rather than from the check box.
    out.Put(settings::kXMLSyntax, html_.XmlMode());
    out.Put(settings::kBoldTag, CBBoldTagsOn->isChecked());
    // Each element's stored colour is the foreground its highlighter holds now, so panel clicks
    // made earlier in this session are saved as well.
    for (int i = 0; i < preferences::kElementCount; ++i)
        out.Put(*preferences::syntaxElements(SyntaxTab::Html)[i].color,
                ColorToString(preferences::htmlStyleItem(html_, i).Foreground()));
    for (int i = 0; i < preferences::kElementCount; ++i)
        out.Put(*preferences::syntaxElements(SyntaxTab::Php)[i].color,
                ColorToString(preferences::phpStyleItem(php_, i).Foreground()));
    finish(out.ok());
}
