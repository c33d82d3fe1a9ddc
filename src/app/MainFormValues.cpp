// Colour, image and font set commands, and the "Fonts" palette.
#include "app/MainForm.h"

#include "inserts/FontStyleDialog.h"
#include "inserts/ValueCommands.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

void TMainForm::InsertColorClick() {
    inserts::insertColor(*this, lastColor_);
}

void TMainForm::InsertImageClick(inserts::PictureUse use) {
    inserts::insertPicture(*this, use);
}

// The palette opens below the "Font" tool button, or near the window's corner when the button is
// not shown.
void TMainForm::ToolButton64Click() {
    if (!ActiveMemo())
        return;
    QPoint place = pos() + QPoint(287, 90);
    for (QObject* shown : fontButton_->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(shown); button && button->isVisible())
            place = button->mapToGlobal(QPoint(0, button->height()));
    FontStyleDialog->move(place);
    FontStyleDialog->show();
    FontStyleDialog->raise();
}

void TMainForm::popCodeFontHTML32Click() {
    if (!ActiveMemo())
        return;
    FontStyleDialog->move(pos() + QPoint(147, 30));
    FontStyleDialog->show();
    FontStyleDialog->raise();
}

void TMainForm::ssInsertFontSetClick() {
    inserts::insertFontSet32(*this);
}

void TMainForm::popFontSet4Click() {
    inserts::insertFontSet40(*this);
}
