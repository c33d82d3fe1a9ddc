/*
 * Builds the about box: the application icon beside a framed panel that shows the version, the
 * maker line and two links, with a Close button below. The texts come from the build settings in
 * AboutInfo. A link's href is only "#", so activating it just runs a slot, and the slot hands the
 * real address to the host's desktop opener. The dialog holds a reference to the host, so the host
 * must outlive it.
 */
#include "welcome/AboutDialog.h"

#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "welcome/AboutInfo.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A blue link that opens through the program's own handler, by mouse or keyboard.
QLabel* linkLabel(const QString& shown, QWidget* parent) {
    // The shown text is HTML-escaped, so characters such as & or < in an address appear literally.
    // The href is a dummy; the address to open comes from the slot that linkActivated reaches.
    auto* label = new QLabel(
        QStringLiteral("<a href=\"#\" style=\"color:#0000FF\">%1</a>").arg(shown.toHtmlEscaped()),
        parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TAboutDialog::TAboutDialog(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Kestrovan"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // With no application icon set, the image label stays empty instead of holding a null pixmap.
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        Image1->setPixmap(icon.pixmap(64, 64));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    LblVersion = boldLabel(QStringLiteral("Version: ") + about::kVersion, panel);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblMaker = new QLabel(about::kMakerLine, panel);
    LblMaker->setObjectName(QStringLiteral("LblMaker"));
    Label3 = boldLabel(tr("Home:"), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = linkLabel(about::kHomeUrl, panel);
    Label4->setObjectName(QStringLiteral("Label4"));
    LblSupport = linkLabel(about::kSupportEmail, panel);
    LblSupport->setObjectName(QStringLiteral("LblSupport"));

    // Version and maker span both columns. Column 1 takes all spare width, so the home link sits
    // right beside its caption.
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->addWidget(LblVersion, 0, 0, 1, 2);
    panelLayout->addWidget(LblMaker, 1, 0, 1, 2);
    panelLayout->addWidget(Label3, 2, 0);
    panelLayout->addWidget(Label4, 2, 1);
    panelLayout->addWidget(LblSupport, 3, 0, 1, 2);
    panelLayout->setColumnStretch(1, 1);

    SpeedBClose = new QPushButton(tr("Close"), this);
    SpeedBClose->setObjectName(QStringLiteral("SpeedBClose"));
    SpeedBClose->setFlat(true);
    SpeedBClose->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(panel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SpeedBClose, 0, Qt::AlignRight);
    // The dialog's size is fixed to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(SpeedBClose, &QPushButton::clicked, this, &TAboutDialog::SpeedBCloseClick);
    // linkActivated passes the href "#". The slots take no argument and ignore it.
    connect(Label4, &QLabel::linkActivated, this, &TAboutDialog::Label4Click);
    connect(LblSupport, &QLabel::linkActivated, this, &TAboutDialog::LblSupportClick);
}

void TAboutDialog::SpeedBCloseClick() {
    accept();
}

void TAboutDialog::Label4Click() {
    host_.ui().OpenWithDesktop(about::kHomeUrl);
}

void TAboutDialog::LblSupportClick() {
    // The mailto: prefix makes the desktop start a new mail to the support address rather than
    // treat it as a web address.
    host_.ui().OpenWithDesktop(QStringLiteral("mailto:") + about::kSupportEmail);
}
