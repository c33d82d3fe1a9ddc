#include "app/TabSheet.h"

#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"

#include <QHBoxLayout>

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void TTabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    emit Changed(this);
}

void TTabSheet::SetHint(const QString& hint) {
    hint_ = hint;
    emit Changed(this);
}

void TTabSheet::SetImageIndex(int index) {
    if (imageIndex_ == index)
        return;
    imageIndex_ = index;
    emit Changed(this);
}

QWidget* TTabSheet::Control(int index) const {
    QLayoutItem* item = layout()->itemAt(index);
    return item ? item->widget() : nullptr;
}

void TTabSheet::SetEditor(TPlusGutter* gutter, TPlusMemo* memo) {
    gutter_ = gutter;
    memo_ = memo;
    layout()->addWidget(gutter);
    layout()->addWidget(memo);
    // On a page already shown the layout would show them only once events run, and the keyboard
    // cannot go to a hidden editor before that.
    gutter->show();
    memo->show();
}
