/*
 * Finds journals left by runs that are gone and loads them for recovery. For each run folder other
 * than our own, it tries to take the run's lock; a lock held elsewhere means the run is alive and
 * is skipped. Otherwise the descriptor is kept in runs_ for this object's lifetime. Readable
 * journals go into `found`, sorted by run folder name and then file number; unreadable ones are
 * moved to a set-aside folder and listed in `bad`. The destructor removes each run's folder once
 * no journal is left in it, then releases the lock.
 */
#include "journal/Orphans.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace journal {

namespace {

const QString kRunLockName = QStringLiteral("lock");

// The lock of a run that is gone, now held by us; -1 while its run is alive.
int lockIfGone(const QString& runFolder) {
    const QByteArray lock = QFile::encodeName(QDir(runFolder).filePath(kRunLockName));
    // O_CREAT makes a lock file again when a run folder has none.
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

OrphanJournals::OrphanJournals(const QString& sessionFolder, const QString& ownRunFolder)
    : sessionFolder_(sessionFolder) {
    const QDir session(sessionFolder);
    const QString own = QFileInfo(ownRunFolder).fileName();
    for (const QString& name :
         session.entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name == own)
            continue;
        const QString run = session.filePath(name);
        const int lock = lockIfGone(run);
        if (lock < 0)
            continue;
        runs_.emplace_back(run, lock);
        readRun(run);
    }
    // In the order the documents were opened in their run, as its tabs stood.
    const auto order = [](const Orphan& orphan) {
        const QFileInfo info(orphan.file);
        return std::make_pair(info.dir().dirName(), info.completeBaseName().toInt());
    };
    std::sort(found.begin(), found.end(),
              [&order](const Orphan& a, const Orphan& b) { return order(a) < order(b); });
}

OrphanJournals::~OrphanJournals() {
    for (const auto& [run, lock] : runs_) {
        const QDir folder(run);
        if (folder.entryList({QStringLiteral("*.kvj")}, QDir::Files).isEmpty()) {
            QFile::remove(folder.filePath(kRunLockName));
            QDir().rmdir(run);
        }
        ::close(lock);
    }
}

QString OrphanJournals::setAsideFolder() const {
    return QDir(sessionFolder_).filePath(QStringLiteral("set-aside"));
}

void OrphanJournals::readRun(const QString& runFolder) {
    const QDir run(runFolder);
    // A snapshot cut short by the crash; the journal it was to replace is still whole.
    for (const QString& name : run.entryList({QStringLiteral("*.kvj.new")}, QDir::Files))
        QFile::remove(run.filePath(name));
    for (const QFileInfo& info : run.entryInfoList({QStringLiteral("*.kvj")}, QDir::Files)) {
        QByteArray bytes;
        ReadJournal read;
        // A file that cannot be read is reported like a damaged one.
        if (const IoResult loaded = readFileBytes(info.filePath(), bytes); !loaded)
            read.error = ReadError::Corrupted;
        else
            read = readJournal(bytes);
        if (read.error == ReadError::None) {
            found.push_back({info.filePath(), info.lastModified(), std::move(read.identity),
                             std::move(read.text)});
            continue;
        }
        // The identity's caption is used when the journal was read that far; otherwise the file
        // name is used.
        BadJournal bad{read.identity.caption.isEmpty() ? info.fileName() : read.identity.caption,
                       read.error, QString()};
        QDir().mkpath(setAsideFolder());
        // The run's folder name is put in front so that files with the same number from different
        // runs do not collide, for example run-12-34 and 3.kvj give run-12-34-3.kvj. If the rename
        // fails, keptAs is the original path.
        const QString keptAs =
            QDir(setAsideFolder())
                .filePath(QFileInfo(runFolder).fileName() + QLatin1Char('-') + info.fileName());
        bad.keptAs = QFile::rename(info.filePath(), keptAs) ? keptAs : info.filePath();
        this->bad.push_back(std::move(bad));
    }
}

// Only the file goes; the run's folder is removed by the destructor once it is empty.
void OrphanJournals::drop(const Orphan& orphan) {
    QFile::remove(orphan.file);
}

} // namespace journal
