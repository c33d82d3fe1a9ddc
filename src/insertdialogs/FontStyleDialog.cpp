/*
 * Runs the modeless Fonts palette over a DocumentHost. Each showing refills the drop-down and then
 * calls ComBoFontChange to fill the list for the chosen kind; each hiding empties both. A clicked
 * or activated list entry goes into the active document through SetSelText, at most once per
 * showing, and then closes the palette. Closing reaches done, which hands over to
 * ReturnToDocument. The two font set buttons are only re-emitted as signals.
 */
#include "insertdialogs/FontStyleDialog.h"

#include "insertdialogs/FontSets.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFontStyleDialog::TFontStyleDialog(DocumentHost& host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), host_(host) {
    setObjectName(QStringLiteral("FontStyleDialog"));
    setWindowTitle(QStringLiteral("Fonts"));
    setModal(false);
    const auto flatButton = [this](const char* name, const QString& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return button;
    };
    SpeedButton2 = flatButton("SpeedButton2", QStringLiteral("Set HTML3.2"));
    SpeedButton1 = flatButton("SpeedButton1", QStringLiteral("Set HTML4.0"));
    ComBoFont = new QComboBox(this);
    ComBoFont->setObjectName(QStringLiteral("ComBoFont"));
    ComBoFont->setAccessibleName(QStringLiteral("List shows"));
    ListBoxFonts = new QListWidget(this);
    ListBoxFonts->setObjectName(QStringLiteral("ListBoxFonts"));
    ListBoxFonts->setAccessibleName(QStringLiteral("Fonts and sizes"));
    SpeedButton3 = flatButton("SpeedButton3", QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(SpeedButton2);
    layout->addWidget(SpeedButton1);
    layout->addWidget(ComBoFont);
    layout->addWidget(ListBoxFonts, 1);
    layout->addWidget(SpeedButton3);
    setFixedSize(170, 260);

    connect(SpeedButton2, &QToolButton::clicked, this, &TFontStyleDialog::PnlFontSetHtml32Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFontStyleDialog::SpeedButton1Click);
    // Emptying the drop-down before closing fires its index change with -1, so ComBoFontChange
    // empties the list too.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        ComBoFont->clear();
        close();
    });
    connect(ComBoFont, &QComboBox::currentIndexChanged, this, &TFontStyleDialog::ComBoFontChange);
    connect(ListBoxFonts, &QListWidget::itemClicked, this, &TFontStyleDialog::ListBoxFontsClick);
    // The keyboard picks an entry with Enter, as a click does.
    connect(ListBoxFonts, &QListWidget::itemActivated, this, &TFontStyleDialog::ListBoxFontsClick);
}

void TFontStyleDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A new showing allows a new pick.
    picked_ = false;
    {
        // Signals stay blocked while the drop-down is refilled. The list is then filled once, by
        // the explicit call below, rather than at each intermediate index.
        const QSignalBlocker quiet(ComBoFont);
        ComBoFont->clear();
        ComBoFont->addItems(insertdialogs::fontListKinds());
        ComBoFont->setCurrentIndex(0);
    }
    ComBoFontChange();
}

void TFontStyleDialog::hideEvent(QHideEvent* event) {
    // Signals are blocked so that clearing does not run ComBoFontChange and refill the list that
    // is being emptied.
    const QSignalBlocker quiet(ComBoFont);
    ComBoFont->clear();
    ListBoxFonts->clear();
    QDialog::hideEvent(event);
}

void TFontStyleDialog::done(int result) {
    QDialog::done(result);
    ReturnToDocument(host_);
}

void TFontStyleDialog::ComBoFontChange() {
    const int kind = ComBoFont->currentIndex();
    ListBoxFonts->clear();
    ListBoxFonts->addItems(insertdialogs::fontListEntries(
        kind, kind == 0 ? host_.ui().FontFamilies() : QStringList()));
    // A selection of -1 leaves no row current.
    ListBoxFonts->setCurrentRow(insertdialogs::fontListSelection(kind));
}

void TFontStyleDialog::ListBoxFontsClick(QListWidgetItem* item) {
    TPlusMemo* memo = host_.ActiveMemo();
    // A click may also activate the entry; one pick per showing.
    if (!item || !memo || picked_)
        return;
    picked_ = true;
    memo->SetSelText(item->text());
    // Closing empties the list, which must not happen while it reports the click.
    QTimer::singleShot(0, this, &QWidget::close);
}
