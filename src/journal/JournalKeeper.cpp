/*
 * Creates this run's journal folder and routes editor notices to one DocumentJournal per document.
 * The constructor makes a uniquely named run folder under the session folder, limits its
 * permissions to the owner and takes an exclusive flock on a lock file there. The keeper is active
 * only if that lock is held, and only then are crash handlers installed. Edits restart two
 * single-shot timers; when either fires, every pending journal is flushed and copies of
 * descriptors go to the thread pool for fdatasync. The destructor flushes everything and removes
 * the run folder only when no journal file is left in it.
 */
#include "journal/JournalKeeper.h"

#include "journal/CrashWrite.h"
#include "journal/DocumentJournal.h"
#include "platform/editor/PlusMemo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace journal {

namespace {

const QString kLockName = QStringLiteral("lock");
const QString kJournalSuffix = QStringLiteral(".kvj");

// A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require.
QString stateHome() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// Syncs a descriptor (a copy, closed afterwards) off the GUI thread.
void syncInBackground(int fd) {
    // Syncing and closing the copy on a pool thread leaves the journal's own descriptor open and
    // the GUI thread free.
    if (fd < 0)
        return;
    QThreadPool::globalInstance()->start([fd] {
        ::fdatasync(fd);
        ::close(fd);
    });
}

} // namespace

// Only the key's last path component is used, so a key such as "a/b" gives the folder "b" inside
// kestrovan.
QString sessionFolder(const QString& sessionKey) {
    return QDir(stateHome())
        .filePath(QStringLiteral("kestrovan/") + QFileInfo(sessionKey).fileName());
}

Keeper::Keeper(QString sessionFolder, QObject* parent)
    : QObject(parent), sessionFolder_(std::move(sessionFolder)) {
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    latest_.setSingleShot(true);
    latest_.setInterval(kLatestMs);
    connect(&idle_, &QTimer::timeout, this, &Keeper::flushAll);
    connect(&latest_, &QTimer::timeout, this, &Keeper::flushAll);

    // A folder of its own, made here: two keepers of one process started within a millisecond
    // (as in tests) must not share one, since a keeper that fails removes its folder.
    const QString run = QDir(sessionFolder_)
                            .filePath(QStringLiteral("run-%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QDateTime::currentMSecsSinceEpoch()));
    runFolder_ = run;
    bool made = QDir().mkpath(sessionFolder_);
    // Tries the base name, then the suffixes -1 up to -99. Nothing is tried when the session
    // folder itself could not be made.
    for (int n = 1; made && !QDir().mkdir(runFolder_); ++n) {
        made = n < 100;
        runFolder_ = run + u'-' + QString::number(n);
    }
    if (!made) {
        problem_ = QStringLiteral("Cannot make the folder \"%1\"").arg(runFolder_);
        return;
    }
    // What the user typed is theirs alone.
    for (const QString& folder :
         {QFileInfo(sessionFolder_).absolutePath(), sessionFolder_, runFolder_})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    // Held while the program runs (and freed by the system however it ends), so a later start
    // tells a live run's journals from those of a run that is gone.
    const QByteArray lock = QFile::encodeName(QDir(runFolder_).filePath(kLockName));
    // O_NOFOLLOW refuses a symbolic link named lock. LOCK_NB makes a lock held elsewhere fail at
    // once instead of waiting. On failure the folder is removed, since nothing will be written
    // into it.
    lockFd_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
    if (lockFd_ < 0) {
        problem_ = QStringLiteral("Cannot lock \"%1\": %2")
                       .arg(QFile::decodeName(lock), QString::fromLocal8Bit(strerror(errno)));
        QDir(runFolder_).removeRecursively();
        return;
    }
    installCrashHandlers();
}

// Flushing comes before the journals are deleted, so buffered edits reach their files. Leftover
// journal files keep the folder, and a later start finds them once this lock is released.
Keeper::~Keeper() {
    flushAll();
    for (auto& [memo, journal] : journals_)
        delete journal;
    journals_.clear();
    if (lockFd_ < 0)
        return;
    const QDir run(runFolder_);
    if (run.entryList({QStringLiteral("*") + kJournalSuffix}, QDir::Files).isEmpty()) {
        QFile::remove(run.filePath(kLockName));
        QDir().rmdir(runFolder_);
    }
    ::close(lockFd_);
}

void Keeper::watch(TPlusMemo& memo, std::function<Identity()> identity) {
    // An inactive keeper, or a memo already watched, is left alone.
    if (!active() || journals_.count(&memo))
        return;
    // Numbers rise per keeper and are never reused; Orphans sorts by them to restore the tab
    // order.
    const QString file = QDir(runFolder_).filePath(QString::number(nextNumber_++) + kJournalSuffix);
    auto* journal = new DocumentJournal(file, memo, std::move(identity), this);
    journals_[&memo] = journal;
    connect(&memo, &QsciScintillaBase::SCN_MODIFIED, journal,
            [this, journal](int position, int type, const char*, int length, int, int, int, int,
                            int, int) {
                // Any other kind of modification returns before edited(), so only insertions and
                // deletions restart the timers.
                if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
                    journal->inserting(position, length);
                else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                    journal->deleting(position, length);
                else
                    return;
                edited();
            });
    connect(&memo, &TPlusMemo::OnChange, journal, &DocumentJournal::editDone);
    // A document that goes without being closed (the window torn down) keeps its journal.
    connect(&memo, &QObject::destroyed, this, [this, memo = &memo] {
        if (DocumentJournal* journal = this->journal(memo)) {
            journals_.erase(memo);
            delete journal;
        }
    });
}

DocumentJournal* Keeper::journal(TPlusMemo* memo) const {
    const auto found = journals_.find(memo);
    return found == journals_.end() ? nullptr : found->second;
}

// idle_ restarts on every edit, but latest_ is started only when it is not already running. Steady
// typing therefore still flushes within kLatestMs of the first unflushed edit.
void Keeper::edited() {
    idle_.start();
    if (!latest_.isActive())
        latest_.start();
}

void Keeper::saved(TPlusMemo* memo) {
    if (DocumentJournal* journal = this->journal(memo))
        journal->remove();
}

void Keeper::closed(TPlusMemo* memo) {
    if (DocumentJournal* journal = this->journal(memo)) {
        journal->remove();
        journals_.erase(memo);
        delete journal;
    }
}

bool Keeper::keepNow(TPlusMemo* memo) {
    DocumentJournal* journal = this->journal(memo);
    if (!journal)
        return false;
    // changed() makes flush write even when no edit has been recorded, and the sync starts at
    // once.
    journal->changed();
    const bool kept = journal->flush();
    syncInBackground(journal->takeUnsynced());
    return kept;
}

QString Keeper::journalOf(TPlusMemo* memo) const {
    const DocumentJournal* journal = this->journal(memo);
    return journal && journal->exists() ? journal->file() : QString();
}

void Keeper::flushAll() {
    idle_.stop();
    latest_.stop();
    bool written = true;
    // Only pending journals flush, but every journal hands over its unsynced descriptor.
    for (auto& [memo, journal] : journals_) {
        if (journal->pending())
            written = journal->flush() && written;
        syncInBackground(journal->takeUnsynced());
    }
    // writeFailed is emitted only when flushing starts to fail; failing_ clears at the next flush
    // in which every write succeeds.
    if (!written && !failing_)
        emit writeFailed(runFolder_);
    failing_ = !written;
}

} // namespace journal
