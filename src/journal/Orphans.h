#pragma once

#include "journal/JournalFormat.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace journal {

// A journal left by a run that ended without closing its documents, read whole.
struct Orphan {
    QString file;
    QDateTime lastChange;
    Identity identity;
    QByteArray text;
};

// A journal that could not be read; it was moved aside, never loaded.
struct BadJournal {
    QString name; // the document's caption, or the file's name when even that is unreadable
    ReadError error = ReadError::None;
    QString keptAs;
};

// The journals of the session's runs that are gone (their lock is free). Live runs, this one
// included, are left alone. The runs found stay locked while this object lives, so another start
// cannot take the same journals; afterwards a run folder left without journals is removed.
class OrphanJournals final {
public:
    OrphanJournals(const QString& sessionFolder, const QString& ownRunFolder);
    ~OrphanJournals();
    OrphanJournals(const OrphanJournals&) = delete;
    OrphanJournals& operator=(const OrphanJournals&) = delete;

    std::vector<Orphan> found;
    std::vector<BadJournal> bad;
    // Where bad journals are kept.
    QString setAsideFolder() const;

    // The journal is no longer needed (recovered elsewhere, or the user discarded it).
    static void drop(const Orphan& orphan);

private:
    void readRun(const QString& runFolder);

    QString sessionFolder_;
    std::vector<std::pair<QString, int>> runs_; // folder, its lock
};

} // namespace journal
