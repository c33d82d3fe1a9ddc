/*
 * Shows the start-up greeting as a frameless, fixed-size window centred on its owner, offering a
 * new HTML page or a new page plus the quick start tutorial. Each showing clears both choices. OK
 * and Close store the "Do not show" box before ending the dialog. No page is made here: OK emits
 * IntroHtmlPageRequested for whatever is connected.
 */
#include "welcome/StartKestro.h"

#include "settings/Locations.h"

#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "settings/Settings.h"
#include "welcome/AboutInfo.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The page inside the help file that the tutorial choice opens, joined to the file path with
// "::/".
const QString kQuickStartTopic = QStringLiteral("tutorQSbuild.htm");

} // namespace

TStartKestro::TStartKestro(DocumentHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), host_(host) {
    setObjectName(QStringLiteral("StartKestro"));
    setWindowTitle(tr("What would you like to do?"));
    // The gradient below runs from 0 to 196, the same height as this fixed size, so it spans the
    // window exactly once from top to bottom.
    setFixedSize(337, 196);

    // The window has no title bar; a soft background stands in for the frame.
    QLinearGradient background(0, 0, 0, 196);
    background.setColorAt(0, QColor(0xF7, 0xF7, 0xF7));
    background.setColorAt(1, QColor(0xD6, 0xE2, 0xF0));
    QPalette look = palette();
    look.setBrush(QPalette::Window, background);
    setPalette(look);
    setAutoFillBackground(true);

    Label2 = new QLabel(tr("What would you like to do?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    RadioOpenHtml = new QRadioButton(this);
    RadioOpenHtml->setObjectName(QStringLiteral("RadioOpenHtml"));
    Label3 = new QLabel(tr("Create a new HTML document?"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    RadioQST = new QRadioButton(this);
    RadioQST->setObjectName(QStringLiteral("RadioQST"));
    Label4 = new QLabel(tr("Create your first Web page with \"Quick Start Tutorial?"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // The captions wrap in the small window; a click on one chooses its button.
    for (auto [choice, caption] : {std::pair{RadioOpenHtml, Label3}, std::pair{RadioQST, Label4}}) {
        caption->setWordWrap(true);
        caption->setBuddy(choice);
        // The radio buttons carry no text. A click on a caption reaches eventFilter, which checks
        // its buddy, and the caption text also serves as the button's accessible name.
        caption->installEventFilter(this);
        choice->setAccessibleName(caption->text());
    }
    CBNoShow = new QCheckBox(tr("Do not show at startup."), this);
    CBNoShow->setObjectName(QStringLiteral("CBNoShow"));
    BtnRegister = new QPushButton(tr("Make a Donation"), this);
    BtnRegister->setObjectName(QStringLiteral("BtnRegister"));
    BtnRegister->setAutoDefault(false);
    BtnOK = new QPushButton(tr("OK!"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // Only OK can be the default, because the other two buttons never become default on focus, so
    // Enter chooses OK.
    BtnOK->setDefault(true);
    BtnClose = new QPushButton(tr("Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnRegister);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    auto* choices = new QGridLayout;
    choices->addWidget(RadioOpenHtml, 0, 0, Qt::AlignTop);
    choices->addWidget(Label3, 0, 1);
    choices->addWidget(RadioQST, 1, 0, Qt::AlignTop);
    choices->addWidget(Label4, 1, 1);
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addWidget(CBNoShow);
    layout->addLayout(buttons);

    connect(BtnOK, &QPushButton::clicked, this, &TStartKestro::BtnOKClick);
    connect(BtnClose, &QPushButton::clicked, this, &TStartKestro::BtnCloseClick);
    connect(BtnRegister, &QPushButton::clicked, this, &TStartKestro::BtnRegisterClick);
}

void TStartKestro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    FormShow();
}

bool TStartKestro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* caption = qobject_cast<QLabel*>(watched); caption && caption->buddy())
            static_cast<QRadioButton*>(caption->buddy())->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void TStartKestro::FormShow() {
    // Neither choice is made when the dialog opens.
    for (QRadioButton* choice : {RadioOpenHtml, RadioQST}) {
        // A checked auto-exclusive radio button refuses to be unchecked, so exclusivity is
        // switched off around setChecked(false) and then restored.
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
    }
    settings::checkedHelpFilePath(host_, this);
}

QString TStartKestro::HelpFilePath() const {
    return settings::helpFilePath(host_);
}

void TStartKestro::BtnOKClick() {
    StoreNoShow();
    // Both choices ask for a new HTML page, and the tutorial choice also opens the quick start
    // topic. With neither chosen, OK only stores the box and closes.
    if (RadioOpenHtml->isChecked()) {
        emit IntroHtmlPageRequested();
    } else if (RadioQST->isChecked()) {
        emit IntroHtmlPageRequested();
        host_.ui().ShowHelpTopic(this, HelpFilePath() + QStringLiteral("::/") + kQuickStartTopic);
    }
    accept();
}

void TStartKestro::BtnCloseClick() {
    // Close also stores the box, so the tick is saved whichever of OK and Close ends the dialog.
    StoreNoShow();
    reject();
}

void TStartKestro::BtnRegisterClick() {
    host_.ui().OpenWithDesktop(about::kDonationUrl);
}

// A settings file that refuses the write is told to the user; the dialog still does what was asked
// rather than holding the user at start-up.
void TStartKestro::StoreNoShow() {
    TIniFile ini(host_.SettingsPath());
    IoFailureScope::Tell(settings::kIntroNoShow.write(ini, CBNoShow->isChecked()));
}
