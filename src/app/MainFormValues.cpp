// Colour, image and font set commands, and the "Fonts" palette.
#include "app/MainForm.h"

#include "insertdialogs/FontStyleDialog.h"
#include "insertdialogs/ValueCommands.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

void TMainForm::InsertColorClick() {
    insertdialogs::insertColor(*this, lastColor_);
}

void TMainForm::InsertImageClick(insertdialogs::PictureUse use) {
    insertdialogs::insertPicture(*this, use);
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
    insertdialogs::insertFontSet32(*this);
}

void TMainForm::popFontSet4Click() {
    insertdialogs::insertFontSet40(*this);
}
