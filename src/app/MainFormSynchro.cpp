// The Synchro view's commands, run by the view the window composes.
#include "app/MainForm.h"

#include "app/SynchroView.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "settings/Settings.h"

#include <QAction>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>

#include <vector>

// Creates the Synchro view over Splitter3 and the Synchro History menu, registers its three strip
// commands at once, and gives the view a filler that places their buttons whenever it builds its
// tool strip. The three connections send the view's history, visited-page and keyboard signals
// back into the window.
void TMainForm::buildSynchroPane() {
    using app::Cmd;
    synchro_ = new SynchroView(*this, *Splitter3, *HistoryMenuItem);
    // The strip's entries take part in the command states from the start; their buttons and
    // icons are made with the pane.
    struct StripEntry {
        QAction* action;
        QStyle::StandardPixmap icon;
    };
    // The filler lambda takes a copy of this vector, so the vector itself may end with the method.
    // The copy still holds the same QAction pointers.
    std::vector<StripEntry> entries;
    const auto strip = [&](const char* name, Cmd cmd, const char* hint,
                           QStyle::StandardPixmap icon) {
        QAction* action =
            toolEntry(this, name, QString::fromLatin1(hint), QString::fromLatin1(hint));
        bindCommand(action, cmd);
        entries.push_back({action, icon});
    };
    strip("BackButton", Cmd::SynchroBack, "Go Back", QStyle::SP_ArrowBack);
    strip("FwdButton", Cmd::SynchroForward, "Go Forward", QStyle::SP_ArrowForward);
    strip("BtnSynchroRefresh", Cmd::RefreshSynchro, "Refresh Synchro", QStyle::SP_BrowserReload);
    // Icons are set only when the filler runs. Until the view builds its strip, the three actions
    // exist and take part in command states but have no icon.
    synchro_->setStripFiller([this, entries](QToolBar& bar) {
        for (const StripEntry& entry : entries) {
            entry.action->setIcon(standardIcon(entry.icon));
            placeToolButton(&bar, entry.action);
        }
    });
    connect(synchro_, &SynchroView::HistoryChanged, this, &TMainForm::htmlLite1HistoryChange);
    // The position is captured by value, so HistoryClick gets the index the view sent even though
    // the call is wrapped in runCommand.
    connect(synchro_, &SynchroView::VisitedPageChosen, this,
            [this](int position) { runCommand([this, position] { HistoryClick(position); }); });
    connect(synchro_, &SynchroView::KeyboardToDocument, this, &TMainForm::focusActiveEditor);
}

void TMainForm::ViewDesignView1Click() {
    // The check mark says what the flag says, whatever road the command took.
    const auto checkMark =
        qScopeGuard([this] { entry(app::Cmd::SynchroView)->setChecked(synchroShown_); });
    // Without an active page, synchroShown_ is not changed. The scope guard still runs on this
    // return and puts back the check mark that the click may have flipped on the checkable action.
    if (!ActivePage()) {
        ui_.ShowMessage(this, QStringLiteral("You must have an active file to use Synchro View!"));
        return;
    }
    // The settings file is opened again on each toggle, and kSynchroTop is read from it and passed
    // to toggle. Its return value becomes the new shown flag, which the guard then mirrors onto
    // the check mark.
    synchroShown_ = synchro_->toggle(settings::kSynchroTop.read(TIniFile(settingsPath_)));
    focusActiveEditor();
}

void TMainForm::memoDblClick() {
    synchro_->refresh();
}

// The Refresh Synchro command takes the same path as a double click in the editor.
void TMainForm::RefreshSynchro1Click() {
    memoDblClick();
}

void TMainForm::memoClick() {
    synchro_->followCode();
}

void TMainForm::htmlLite1MouseUp() {
    synchro_->followView();
}

void TMainForm::htmlLite1HistoryChange() {
    updateCommandStates(); // Go Back and Go Forward
}

void TMainForm::BackButtonClick(HistoryStep step) {
    synchro_->step(step);
}

void TMainForm::HistoryClick(int position) {
    synchro_->showVisited(position);
}
