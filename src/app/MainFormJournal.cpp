// The journal of changed documents: what the window tells it, and recovery at start.
#include "app/MainForm.h"

#include "app/DocumentTabs.h"

#include "app/TabSheet.h"
#include "journal/JournalKeeper.h"
#include "journal/RecoveryCommands.h"
#include "platform/core/IoResult.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>

void TMainForm::StartJournal(const QString& sessionFolder) {
    journal_ = new journal::Keeper(sessionFolder, this);
    if (!journal_->active())
        SetStatusText(QStringLiteral("Unsaved changes are not journalled: ") + journal_->problem());
    connect(journal_, &journal::Keeper::writeFailed, this, [this](const QString& folder) {
        SetStatusText(QStringLiteral("Unsaved changes cannot be journalled in \"%1\"; save them "
                                     "to keep them safe.")
                          .arg(QDir::toNativeSeparators(folder)));
    });
    for (int i = 0; i < PageCount(); ++i)
        watchForJournal(GetPageMemo(Page(i)));
}

void TMainForm::watchForJournal(TPlusMemo* memo) {
    if (!journal_ || !memo)
        return;
    journal_->watch(*memo, [this, memo] {
        const TTabSheet* page = tabs_->pageOf(memo);
        return journal::Identity{page ? page->Caption() : QString(),
                                 page ? page->Hint() : QString(), memo->Tag(), memo->FileFormat()};
    });
}

void TMainForm::recoverJournals() {
    if (journal_)
        journal::offerRecovery(*this, *journal_,
                               [this](const journal::Identity& identity, const QByteArray& text) {
                                   return openRecovered(identity, text);
                               });
}

bool TMainForm::openRecovered(const journal::Identity& identity, const QByteArray& text) {
    // The file reopened at start without the changes gives way to the recovered document.
    for (int i = PageCount() - 1; i >= 0; --i)
        if (Page(i)->Hint() == identity.path && !Page(i)->Memo()->Modified())
            RemovePage(Page(i));
    TTabSheet* page = openTab(identity.path, identity.caption, [&](TPlusLines& lines) {
        lines.Load(LoadedText{text, identity.format, {}});
        return IoResult();
    });
    if (!page)
        return false;
    page->SetHint(identity.path);
    // The user chose these changes over the file as it stands now: only a later change of the
    // file by another program is one to ask about.
    if (identity.origin == doFile)
        page->SetStamp(fileStamp(identity.path));
    showPath(identity.path);
    TPlusMemo* memo = page->Memo();
    memo->SetTag(identity.origin);
    // Changed and not saved: the file on disk is as it was until the user saves.
    memo->SetModified(true);
    page->SetImageIndex(1);
    // The recovered text has its journal in this run before the old one goes.
    return journal_->keepNow(memo);
}
