/*
 * Runs the modal Hyperlinks dialog over a DocumentHost. Execute shows it only while a document is
 * active, between FormShow and FormClose. FormShow fills the route and target lists and takes the
 * selection as the link text; FormClose empties every box. Picking a route writes its prefix into
 * the link box, and the file button inserts a route computed by linkFileRoute. Insert replaces the
 * selection with anchorText's anchor and accepts the dialog.
 */
#include "insertdialogs/LinkDialog.h"

#include "insertdialogs/LinkText.h"
#include "platform/core/Ui.h"
#include "platform/core/WidgetNames.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace insertdialogs;

namespace {

// The filter is made of pairs, a description followed by its patterns, with every part separated
// by '|'.
const QString kLinkFilter = QStringLiteral(
    "HTML (*.html;*.htm;*.shtml;*.stm)|*.html;*.htm;*.shtml;*.stm|Text (*.txt)|*.txt|"
    "XHTML (*.xhtml;*.xml)|*.xhtml;*.xml|Perl (*.cgi;*.pl;*.pm)|*.cgi;*.pl;*.pm|"
    "PHP (*.php;*.php3;*.php4;*.phtml)|*.php;*.php3;*.php4;*.phtml|CSS (*.css)|*.css|"
    "Javascript (*.js)|*.js|inc (*.inc)|*.inc|All files (*.*)|*.*");

} // namespace

TLinkDialog::TLinkDialog(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("LinkDialog"));
    setWindowTitle(tr("Hyperlinks"));

    EditContent = named(new QLineEdit(this), "EditContent");
    CbRoute = named(new QComboBox(this), "CbRoute");
    CbTarget = named(new QComboBox(this), "CbTarget");
    for (QComboBox* box : {CbRoute, CbTarget}) {
        box->setEditable(true);
        // The boxes are editable so that any route or target can be typed, and NoInsert keeps
        // typed text out of the lists.
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    EditLink = named(new QLineEdit(this), "EditLink");
    BitBtnOpenLink = named(new QToolButton(this), "BitBtnOpenLink");
    BitBtnOpenLink->setText(QStringLiteral("..."));
    BitBtnOpenLink->setToolTip(tr("Open File.."));
    BitBtnOpenLink->setAccessibleName(tr("Open File.."));

    auto* link = new QHBoxLayout;
    link->addWidget(EditLink, 1);
    link->addWidget(BitBtnOpenLink);
    auto* form = new QFormLayout;
    form->addRow(tr("&Content:"), EditContent);
    form->addRow(tr("&Route:"), CbRoute);
    form->addRow(tr("&Target:"), CbTarget);
    form->addRow(tr("&Link:"), link);
    EditLink->setMinimumWidth(260);

    BtnInsert = named(new QPushButton(tr("Insert"), this), "BtnInsert");
    BtnClear = named(new QPushButton(tr("Clear"), this), "BtnClear");
    BtnHelp = named(new QPushButton(tr("Help!"), this), "BtnHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {BtnInsert, BtnClear, BtnHelp}) {
        // Because no button is auto-default, Enter in any box presses Insert, the default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    BtnInsert->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab moves down the form in reading order and ends on the file button.
    setTabOrder(EditContent, CbRoute);
    setTabOrder(CbRoute, CbTarget);
    setTabOrder(CbTarget, EditLink);
    setTabOrder(EditLink, BitBtnOpenLink);

    // activated fires only when the user picks an entry, so the setCurrentIndex(0) in
    // BtnClearClick leaves the link box alone.
    connect(CbRoute, &QComboBox::activated, this, &TLinkDialog::CbRouteChange);
    connect(BitBtnOpenLink, &QToolButton::clicked, this, &TLinkDialog::BitBtnOpenLinkClick);
    connect(BtnInsert, &QPushButton::clicked, this, &TLinkDialog::BtnInsertClick);
    connect(BtnClear, &QPushButton::clicked, this, &TLinkDialog::BtnClearClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TLinkDialog::BtnHelpClick);
}

void TLinkDialog::Execute() {
    if (!host_.ActiveMemo())
        return;
    FormShow();
    host_.ui().ExecDialog(*this);
    FormClose();
}

void TLinkDialog::FormShow() {
    settings::checkedHelpFilePath(host_, this);
    CbRoute->clear();
    for (const LinkRoute& route : kLinkRoutes)
        CbRoute->addItem(QLatin1String(route.name));
    CbTarget->clear();
    for (const char* target : kLinkTargets)
        CbTarget->addItem(QLatin1String(target));
    // Resetting after the lists are refilled selects Direct and None, so an insert that never
    // touches the lists writes no target attribute.
    BtnClearClick();
    if (TPlusMemo* memo = host_.ActiveMemo())
        EditContent->setText(memo->SelText());
    EditContent->setFocus();
}

void TLinkDialog::FormClose() {
    EditContent->clear();
    EditLink->clear();
    CbRoute->clear();
    CbRoute->clearEditText();
    CbTarget->clear();
    CbTarget->clearEditText();
}

void TLinkDialog::CbRouteChange(int index) {
    if (index >= 0 && index < int(kLinkRoutes.size()))
        EditLink->setText(QLatin1String(kLinkRoutes[size_t(index)].prefix));
    EditLink->end(false);
    EditLink->setFocus();
}

void TLinkDialog::BitBtnOpenLinkClick() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    int filterIndex = 1;
    const QStringList chosen =
        host_.ui().OpenFiles(this, tr("Open"), QString(), kLinkFilter, filterIndex);
    if (chosen.isEmpty())
        return;
    // insert places the route at the caret, so it follows a chosen prefix. For example, document
    // /site/index.html and file /site/img/a.html give /img/a.html, while a document with origin
    // mark 2 gives just a.html.
    EditLink->insert(linkFileRoute(chosen.first(), memo->Tag(), host_.ActivePath()));
    EditLink->setFocus();
}

void TLinkDialog::BtnInsertClick() {
    if (TPlusMemo* memo = host_.ActiveMemo())
        memo->SetSelText(
            anchorText(EditContent->text(), EditLink->text(), CbTarget->currentText()));
    // The dialog is accepted even with no active document; in that case only the insertion is
    // skipped.
    accept();
}

void TLinkDialog::BtnClearClick() {
    EditContent->clear();
    EditLink->clear();
    CbRoute->setCurrentIndex(0);
    CbTarget->setCurrentIndex(0);
}

void TLinkDialog::BtnHelpClick() {
    host_.ui().ShowHelpTopic(this, settings::helpFilePath(host_) + QStringLiteral("::/anchor.htm"));
}
