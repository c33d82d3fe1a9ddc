/*
 * Builds a small tool dialog with two buttons that move the active editor's tab stops one step
 * narrower or wider, showing the width between them. Each click asks the host for its active
 * editor anew, so the dialog follows whichever document is active and does nothing when none is.
 */
#include "documents/IndentDialog.h"

#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace documents {

int resizedTabStops(int tabStops, int step) {
    // The width never goes below 1: a width of 1 narrowed stays 1, and a width of 4 widened
    // becomes 5.
    return std::max(1, tabStops + step);
}

} // namespace documents

TIndentDialog::TIndentDialog(DocumentHost& host, QWidget* parent)
    : QDialog(parent, Qt::Tool), host_(host) {
    setObjectName(QStringLiteral("IndentDialog"));
    setWindowTitle(tr("Resize "));
    setModal(false);

    BtMinus = new QPushButton(QStringLiteral("<"), this);
    BtMinus->setObjectName(QStringLiteral("BtMinus"));
    BtMinus->setAccessibleName(tr("Narrower indent"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(32);
    BtPlus = new QPushButton(QStringLiteral(">"), this);
    BtPlus->setObjectName(QStringLiteral("BtPlus"));
    BtPlus->setAccessibleName(tr("Wider indent"));
    for (QPushButton* button : {BtMinus, BtPlus}) {
        button->setAutoDefault(false);
        button->setFixedWidth(32);
    }

    auto* group = new QGroupBox(tr("Indent + -  "), this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(BtMinus);
    row->addWidget(Label1);
    row->addWidget(BtPlus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // With a fixed size constraint the dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtMinus, &QPushButton::clicked, this, &TIndentDialog::BtMinusClick);
    connect(BtPlus, &QPushButton::clicked, this, &TIndentDialog::BtPlusClick);
}

void TIndentDialog::Execute() {
    if (!host_.ActiveMemo())
        return;
    const bool wasVisible = isVisible();
    show();
    // The dialog is centred over the main window only when it is first shown; a dialog that is
    // already visible stays where the user left it.
    if (!wasVisible && parentWidget()) {
        adjustSize();
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    }
    raise();
    activateWindow();
}

void TIndentDialog::BtMinusClick() {
    Resize(-1);
}

void TIndentDialog::BtPlusClick() {
    Resize(+1);
}

void TIndentDialog::Resize(int step) {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    memo->SetTabStops(documents::resizedTabStops(memo->TabStops(), step));
    // The label shows the editor's width as read back after setting it, and it stays empty until
    // the first click.
    Label1->setText(QString::number(memo->TabStops()));
}
