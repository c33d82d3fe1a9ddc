/*
 * Offers back, at start, the unsaved changes of runs that ended without closing their documents.
 * Unreadable journals are reported in one message. Readable ones fill a dialog with one row each,
 * and each row's choice either opens the recovered text through the caller's callback (maybe
 * beside a copy of the file on disk), drops the journal, or keeps it. The OrphanJournals object
 * lives until every choice is carried out, so those runs stay locked meanwhile.
 */
#include "journal/RecoveryCommands.h"

#include "journal/JournalKeeper.h"
#include "journal/Orphans.h"
#include "journal/RecoveryDialog.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace journal {

namespace {

// Silent when every journal was readable.
void tellBadJournals(DocumentHost& host, const OrphanJournals& orphans) {
    if (orphans.bad.empty())
        return;
    QString text = QStringLiteral("Unsaved changes could not be recovered from these journals, "
                                  "which were set aside in \"%1\":")
                       .arg(QDir::toNativeSeparators(orphans.setAsideFolder()));
    for (const BadJournal& bad : orphans.bad)
        text += QStringLiteral("\n\"%1\": %2").arg(bad.name, describe(bad.error));
    host.ui().MessageBox(host.Window(), kMessageTitle, text, MsgIcon::Warning, mbOK, mbOK);
}

// Decides both whether a row offers Compare and whether a copy is opened: the document came from a
// file that still exists as a regular file.
bool hasFile(const Identity& identity) {
    return identity.origin == doFile && QFileInfo(identity.path).isFile();
}

// The file as it is on disk, opened as a new document beside the recovered one.
void openFileCopy(DocumentHost& host, const Identity& identity) {
    if (!host.OpenDocument(identity.path, onDiskCaption(identity.caption)))
        return;
    // A copy to look at: saving it asks for a name rather than writing over the file.
    if (TPlusMemo* memo = host.ActiveMemo())
        memo->SetTag(doTemplate);
}

} // namespace

// "page.html" gives "page (on disk).html", "a.tar.gz" gives "a.tar (on disk).gz", and "README"
// gives "README (on disk)".
QString onDiskCaption(const QString& caption) {
    const QFileInfo info(caption);
    const QString suffix = info.suffix();
    return info.completeBaseName() + QStringLiteral(" (on disk)") +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

void offerRecovery(DocumentHost& host, const Keeper& keeper, const OpenRecovered& open) {
    if (!keeper.active())
        return;
    OrphanJournals orphans(keeper.folder(), keeper.runFolder());
    tellBadJournals(host, orphans);
    if (orphans.found.empty())
        return;
    std::vector<RecoveryRow> rows;
    for (const Orphan& orphan : orphans.found)
        rows.push_back({orphan.identity.caption, orphan.identity.path, orphan.lastChange,
                        orphan.text.size(), hasFile(orphan.identity)});
    TRecoveryDialog dialog(rows, host.Window());
    if (host.ui().ExecDialog(dialog) != QDialog::Accepted)
        return; // nothing is discarded without being asked
    // Rows were built in the order of orphans.found, so row n is orphan n. Compare opens the disk
    // copy and then falls into Open, and a journal is dropped there only if its text opened.
    for (int row = 0; row < dialog.rowCount(); ++row) {
        const Orphan& orphan = orphans.found[std::size_t(row)];
        switch (dialog.choice(row)) {
        case Choice::Compare:
            if (hasFile(orphan.identity))
                openFileCopy(host, orphan.identity);
            [[fallthrough]];
        case Choice::Open:
            if (open(orphan.identity, orphan.text))
                OrphanJournals::drop(orphan);
            break;
        case Choice::Discard:
            OrphanJournals::drop(orphan);
            break;
        case Choice::Later:
            break;
        }
    }
}

} // namespace journal
