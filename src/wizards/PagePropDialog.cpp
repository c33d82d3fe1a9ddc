/*
 * Runs the page properties dialog over the active document's first BODY tag. Execute first
 * refuses, with a warning, a tag that cannot be rewritten safely. FormShow then fills the ten
 * fields and the character set list from the document, the host runs the dialog, and FormClose
 * empties the fields. Insert writes the changed fields back and, when another code page was
 * chosen, re-reads the text in it within the same undo step. The swatches and the picture button
 * only fill fields.
 */
#include "wizards/PagePropDialog.h"

#include "documents/TagAtCaret.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"
#include "wizards/CharacterSets.h"
#include "wizards/PictureRoute.h"
#include "wizards/WizardControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace wizards;

TPagePropDialog::TPagePropDialog(DocumentHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("PagePropDialog"));
    setWindowTitle(QStringLiteral("<body>"));

    auto* title = new QLabel(tr(" Page Properties"), this);
    title->setFrameShape(QFrame::StyledPanel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* grid = new QGridLayout;
    // Appends a caption, an edit and an optional extra widget as a new row below those already in
    // the grid. The caption is made the edit's buddy.
    auto row = [&](const QString& caption, QLineEdit*& edit, const char* editName, QWidget* extra) {
        edit = named(new QLineEdit(this), editName);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        const int at = grid->rowCount();
        grid->addWidget(label, at, 0);
        grid->addWidget(edit, at, 1);
        if (extra)
            grid->addWidget(extra, at, 2);
    };
    auto swatch = [this](TColorSwatch*& panel, const char* name) {
        panel = named(new TColorSwatch(this), name);
        return panel;
    };
    BtnBgImage = named(new QPushButton(QStringLiteral("..."), this), "BtnBgImage");
    BtnBgImage->setAccessibleName(tr("Choose a picture"));
    BtnBgImage->setAutoDefault(false);
    row(tr("Bg Image:"), EditBgImage, "EditBgImage", BtnBgImage);
    // Tab moves from the picture field straight to its browse button.
    setTabOrder(EditBgImage, BtnBgImage);
    row(tr("Bg Color:"), EditBgColor, "EditBgColor", swatch(PnlBgColor, "PnlBgColor"));
    row(tr("Text Color:"), EditTextColor, "EditTextColor", swatch(PnlTextColor, "PnlTextColor"));
    row(tr("Links:"), EditLinks, "EditLinks", swatch(PnlLinks, "PnlLinks"));
    row(tr("Visited Links:"), EditVLinks, "EditVLinks", swatch(PnlVLinks, "PnlVLinks"));
    row(tr("Active Links:"), EditALinks, "EditALinks", swatch(PnlALinks, "PnlALinks"));

    auto* margins = new QGroupBox(tr("Margin Spacing"), this);
    auto* marginGrid = new QGridLayout(margins);
    // Places a caption and its edit in columns column and column + 1, so the calls below set two
    // pairs per row using columns 0 and 2.
    auto margin = [&](const QString& caption, QLineEdit*& edit, const char* name, int at,
                      int column) {
        edit = named(new QLineEdit(margins), name);
        edit->setMaximumWidth(64);
        auto* label = new QLabel(caption, margins);
        label->setBuddy(edit);
        marginGrid->addWidget(label, at, column);
        marginGrid->addWidget(edit, at, column + 1);
    };
    margin(tr("Left Margin:"), EditLeftMarg, "EditLeftMarg", 0, 0);
    margin(tr("Top Margin:"), EditTopMarg, "EditTopMarg", 0, 2);
    margin(tr("Margin Width:"), EditMargWidth, "EditMargWidth", 1, 0);
    margin(tr("Margin Height:"), EditMargHeigth, "EditMargHeigth", 1, 2);

    CBDocEncode = named(new QComboBox(this), "CBDocEncode");
    CBDocEncode->setEditable(true);
    // Typed text is never added to the list. Insert acts only on text that exactly matches an
    // entry.
    CBDocEncode->setInsertPolicy(QComboBox::NoInsert);
    auto* encoding = new QHBoxLayout;
    auto* encodingLabel = new QLabel(tr("Document Encoding:"), this);
    encodingLabel->setBuddy(CBDocEncode);
    encoding->addWidget(encodingLabel);
    encoding->addWidget(CBDocEncode, 1);

    BtnInsert = named(new QPushButton(tr("Insert"), this), "BtnInsert");
    Button1 = named(new QPushButton(tr("Reset"), this), "Button1");
    BtnClose = named(new QPushButton(tr("Close!"), this), "BtnClose");
    BtnHelp = named(new QPushButton(tr("Help!"), this), "BtnHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {BtnInsert, Button1, BtnClose, BtnHelp}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // Only Insert is the default button, so Enter in any field inserts.
    BtnInsert->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(margins);
    layout->addLayout(encoding);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnInsert, &QPushButton::clicked, this, &TPagePropDialog::BtnInsertClick);
    connect(Button1, &QPushButton::clicked, this, &TPagePropDialog::Button1Click);
    connect(BtnClose, &QPushButton::clicked, this, &TPagePropDialog::BtnCloseClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TPagePropDialog::BtnHelpClick);
    connect(BtnBgImage, &QPushButton::clicked, this, &TPagePropDialog::BtnBgImageClick);
    // The swatches are buttons, and a click on one opens the colour picker for its field.
    connect(PnlBgColor, &QPushButton::clicked, this, &TPagePropDialog::PnlBgColorClick);
    connect(PnlTextColor, &QPushButton::clicked, this, &TPagePropDialog::PnlTextColorClick);
    connect(PnlLinks, &QPushButton::clicked, this, &TPagePropDialog::PnlLinksClick);
    connect(PnlVLinks, &QPushButton::clicked, this, &TPagePropDialog::PnlVLinksClick);
    connect(PnlALinks, &QPushButton::clicked, this, &TPagePropDialog::PnlALinksClick);
}

// Maps each attribute to its edit. baCount has no field and yields nullptr, so the loops stop
// below baCount.
QLineEdit* TPagePropDialog::field(BodyAttribute attribute) const {
    switch (attribute) {
    case baBgColor:
        return EditBgColor;
    case baBackground:
        return EditBgImage;
    case baText:
        return EditTextColor;
    case baLink:
        return EditLinks;
    case baVLink:
        return EditVLinks;
    case baALink:
        return EditALinks;
    case baLeftMargin:
        return EditLeftMarg;
    case baTopMargin:
        return EditTopMarg;
    case baMarginWidth:
        return EditMargWidth;
    case baMarginHeight:
        return EditMargHeigth;
    case baCount:
        break;
    }
    return nullptr;
}

BodyValues TPagePropDialog::Values() const {
    BodyValues values;
    for (int i = 0; i < baCount; ++i)
        values[i] = field(BodyAttribute(i))->text();
    return values;
}

void TPagePropDialog::showValues(const BodyValues& values) {
    for (int i = 0; i < baCount; ++i)
        field(BodyAttribute(i))->setText(values[i]);
    // A colour that is no "#RRGGBB" is shown as read, with a plain swatch.
    for (auto [swatch, attribute] : {std::pair{PnlBgColor, baBgColor},
                                     std::pair{PnlTextColor, baText}, std::pair{PnlLinks, baLink},
                                     std::pair{PnlVLinks, baVLink}, std::pair{PnlALinks, baALink}})
        swatch->SetColor(colorFromHtmlText(values[attribute]).value_or(clBtnFace));
}

void TPagePropDialog::Execute() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    // The check runs before the dialog opens, so no values are edited that Insert could not write
    // back.
    const documents::TagProblem problem = bodyTagProblem(memo->Lines.Text());
    if (problem != documents::TagProblem::None) {
        host_.ui().MessageBox(
            host_.Window(), kMessageTitle,
            documents::tagProblemText(problem, QStringLiteral("The document's <body> tag")),
            MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    FormShow();
    host_.ui().ExecDialog(*this);
    // Clearing the fields afterwards leaves nothing from this document for the next showing.
    FormClose();
}

void TPagePropDialog::FormShow() {
    settings::checkedHelpFilePath(host_, this);
    CBDocEncode->clear();
    for (const CharacterSet& set : kCharacterSets)
        CBDocEncode->addItem(QLatin1String(set.name));
    TPlusMemo* memo = host_.ActiveMemo();
    // The list is refilled in kCharacterSets order each time, so characterSetOf's index selects
    // the matching entry. Without a document, DEFAULT_CHARSET is shown.
    CBDocEncode->setCurrentIndex(memo ? characterSetOf(memo->FileFormat().codePage)
                                      : kDefaultCharacterSet);
    showValues(memo ? readBodyValues(memo->Lines.Text()) : BodyValues{});
    EditBgImage->setFocus();
}

void TPagePropDialog::FormClose() {
    Button1Click();
}

void TPagePropDialog::Button1Click() {
    // Reset empties the fields rather than restoring the document's values. Because an emptied
    // field removes its attribute, Insert after Reset removes every managed attribute the tag
    // held.
    showValues(BodyValues{});
}

void TPagePropDialog::BtnCloseClick() {
    reject();
}

void TPagePropDialog::BtnInsertClick() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (memo) {
        QString text = writeBodyValues(memo->Lines.Text(), Values());
        // The chosen character set: the document's bytes are read in its code page from now on.
        const int index = CBDocEncode->findText(CBDocEncode->currentText(), Qt::MatchExactly);
        TextFormat format = memo->FileFormat();
        // ANSI, DEFAULT and SYMBOL all use windows-1252, so picking any of them for a windows-1252
        // document changes only the BODY text. Picking GREEK_CHARSET switches the page to
        // windows-1253.
        if (index >= 0 && format.codePage != kCharacterSets[index].codePage) {
            const QByteArray codePage = kCharacterSets[index].codePage;
            if (!format.utf8)
                text = reinterpretText(text, format.codePage, codePage).value_or(text);
            format.codePage = codePage;
            // One undo step takes back both the text and the code page.
            memo->EditWithFileFormat(format, [&] { documents::writeChangedText(*memo, text); });
        } else {
            documents::writeChangedText(*memo, text); // one undo step, the caret kept
        }
    }
    // The dialog closes after Insert even when there is no active document.
    accept();
}

void TPagePropDialog::BtnHelpClick() {
    host_.ui().ShowHelpTopic(this,
                             settings::helpFilePath(host_) + QStringLiteral("::/properties.htm"));
}

void TPagePropDialog::BtnBgImageClick() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    const QString picture = host_.ui().OpenPicture(this, tr("Open"), QString());
    // An empty name from the picture dialog leaves the field unchanged.
    if (picture.isEmpty())
        return;
    // The path is turned into a route using the memo's Tag and the active path. When no route
    // results, the field keeps its text.
    if (const std::optional<QString> route =
            wizards::pictureRoute(picture, memo->Tag(), host_.ActivePath()))
        EditBgImage->setText(*route);
}

void TPagePropDialog::pickColor(TColorSwatch* swatch, QLineEdit* edit) {
    const std::optional<TColor> color = host_.ui().PickColor(this, swatch->Color());
    // With no colour from the picker, the swatch and field stay unchanged. Otherwise both take the
    // new colour, the field as HTML colour text.
    if (!color)
        return;
    swatch->SetColor(*color);
    edit->setText(htmlColorText(*color));
}

void TPagePropDialog::PnlBgColorClick() {
    pickColor(PnlBgColor, EditBgColor);
}
void TPagePropDialog::PnlTextColorClick() {
    pickColor(PnlTextColor, EditTextColor);
}
void TPagePropDialog::PnlLinksClick() {
    pickColor(PnlLinks, EditLinks);
}
void TPagePropDialog::PnlVLinksClick() {
    pickColor(PnlVLinks, EditVLinks);
}
void TPagePropDialog::PnlALinksClick() {
    pickColor(PnlALinks, EditALinks);
}
