/*
 * Keeps a journal file of one editor's edits, a snapshot of the whole text followed by insert and
 * delete records. The editor reports each change through inserting and deleting. Records are
 * encoded into a fixed buffer registered as a crash slot, written out by writeBuffer or flush, and
 * replaced by a fresh snapshot when the journal has grown too large or a write has failed. Every
 * change to the buffered count or the descriptor happens under a CrashGuard, so a fatal-signal
 * handler sees only whole records.
 */
#include "journal/DocumentJournal.h"

#include "journal/CrashWrite.h"
#include "platform/editor/PlusMemo.h"

#include <QFile>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace journal {

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes) {
    return writeAll(fd, bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

DocumentJournal::DocumentJournal(QString file, TPlusMemo& memo, std::function<Identity()> identity,
                                 QObject* parent)
    : QObject(parent), file_(std::move(file)), memo_(memo), identity_(std::move(identity)),
      buffer_(new char[kBufferSize]) {
    // With every shared slot taken, a private slot keeps `slot_` non-null for the rest of the
    // code, though no signal handler ever sees it.
    slot_ = takeCrashSlot(buffer_.get());
    if (!slot_) {
        ownSlot_ = std::make_unique<CrashSlot>();
        ownSlot_->buffer = buffer_.get();
        slot_ = ownSlot_.get();
    }
}

DocumentJournal::~DocumentJournal() {
    // The buffer is written before the file closes, since closeFile drops whatever is still
    // buffered.
    writeBuffer();
    closeFile();
    if (!ownSlot_)
        releaseCrashSlot(slot_);
}

bool DocumentJournal::pending() const {
    return needsBase_ || inserting_ > 0 || slot_->used.load() > 0;
}

char* DocumentJournal::room(std::size_t size) {
    if (kBufferSize - slot_->used.load() < size)
        writeBuffer();
    // A record larger than the whole buffer gets nullptr, and the buffer has by then been written,
    // so older records still go out first.
    return size <= kBufferSize ? buffer_.get() + slot_->used.load() : nullptr;
}

void DocumentJournal::commit(std::size_t size) {
    // Counted only once whole, so a fatal signal never writes half a record.
    slot_->used.store(slot_->used.load() + size);
    editBytes_ += size;
}

void DocumentJournal::inserting(long position, long length) {
    editDone();
    // With no journal file yet, or one already out of step, the edit is not recorded; the next
    // flush writes a full snapshot instead.
    if (fd_ < 0 || needsBase_) {
        needsBase_ = true; // the snapshot that starts the journal will hold this edit
        return;
    }
    insertAt_ = position;
    // Only the place is kept here; editDone reads the inserted bytes from the editor when the next
    // edit arrives or flush runs.
    inserting_ = length;
}

void DocumentJournal::editDone() {
    if (inserting_ <= 0)
        return;
    const long position = insertAt_;
    // Cleared first, so the insert is recorded at most once even when this returns early.
    const long length = std::exchange(inserting_, 0);
    // Just inserted, so before the editor's gap: no bytes move.
    const std::string_view inserted = memo_.bytesAt(position, length);
    if (inserted.empty())
        return;
    const char* text = inserted.data();
    const std::size_t size = kInsertOverhead + std::size_t(length);
    const CrashGuard guard(slot_);
    if (char* out = room(size)) {
        commit(encodeInsert(out, ++sequence_, std::uint64_t(position), text, std::size_t(length)));
        return;
    }
    // Larger than the buffer (a big paste): written at once, after what waits before it.
    std::vector<char> record(size);
    encodeInsert(record.data(), ++sequence_, std::uint64_t(position), text, std::size_t(length));
    // `failed_` stays set after a failed write until a snapshot succeeds.
    failed_ = !writeAll(fd_, record.data(), size) || failed_;
    editBytes_ += size;
    unsynced_ = true;
}

void DocumentJournal::deleting(long position, long length) {
    editDone();
    if (fd_ < 0 || needsBase_) {
        needsBase_ = true;
        return;
    }
    const CrashGuard guard(slot_);
    char* out = room(kDeleteSize);
    commit(encodeDelete(out, ++sequence_, std::uint64_t(position), std::uint64_t(length)));
}

bool DocumentJournal::writeBuffer() {
    const CrashGuard guard(slot_);
    const std::size_t used = slot_->used.load();
    if (used == 0)
        return true;
    if (fd_ >= 0) {
        failed_ = !writeAll(fd_, buffer_.get(), used) || failed_;
        unsynced_ = true;
    }
    // Emptied even when no file is open, so those bytes are dropped rather than kept.
    slot_->used.store(0);
    return !failed_;
}

bool DocumentJournal::flush() {
    editDone();
    // Example: with `textBytes_` at 1000, a snapshot replaces the journal once more than 1000 +
    // kCompactSlack bytes of records were written since the last one.
    if (needsBase_ || failed_ || editBytes_ > textBytes_ + kCompactSlack)
        return writeSnapshot();
    return writeBuffer();
}

bool DocumentJournal::writeSnapshot() {
    inserting_ = 0; // part of the snapshot
    const auto* text = static_cast<const char*>(
        memo_.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const auto size = std::size_t(memo_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    const QByteArray name = QFile::encodeName(file_);
    const QByteArray fresh = name + ".new";
    const int fd = ::open(fresh.constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Written whole and on disk before it takes the old journal's place, so a crash meanwhile
    // leaves the old one.
    const bool written =
        writeAll(fd, encodeHeader()) && writeAll(fd, encodeIdentity(identity_())) &&
        writeAll(fd, encodeSnapshotHead(sequence_, size)) && writeAll(fd, text, size) &&
        writeAll(fd, encodeSnapshotTail(sequence_, text, size)) && ::fdatasync(fd) == 0 &&
        ::rename(fresh.constData(), name.constData()) == 0;
    // The old journal and its descriptor are kept; with `failed_` set, the next flush tries a
    // snapshot again.
    if (!written) {
        ::close(fd);
        ::unlink(fresh.constData());
        failed_ = true;
        return false;
    }
    {
        const CrashGuard guard(slot_);
        // Buffered edits are part of the snapshot.
        slot_->used.store(0);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
        // The handler's descriptor changes together with the emptied buffer, inside the guard, so
        // it never writes old records into the new file.
        slot_->fd.store(fd);
    }
    needsBase_ = false;
    failed_ = false;
    unsynced_ = true;
    editBytes_ = 0;
    textBytes_ = size;
    return true;
}

int DocumentJournal::takeUnsynced() {
    if (fd_ < 0 || !std::exchange(unsynced_, false))
        return -1;
    // Returns a duplicate the caller owns and may sync apart from this object; -1 when no file is
    // open, nothing was written since the last call, or duplicating fails.
    return ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
}

void DocumentJournal::closeFile() {
    const CrashGuard guard(slot_);
    slot_->used.store(0);
    // The handler's descriptor is cleared before the file closes, so the handler never writes to a
    // closed or reused descriptor number.
    slot_->fd.store(-1);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void DocumentJournal::remove() {
    const bool existed = fd_ >= 0;
    closeFile();
    // Only a journal that was open is deleted from disk.
    if (existed)
        QFile::remove(file_);
    // With no file open, the next edit sets `needsBase_` again, so a new snapshot starts a fresh
    // journal.
    needsBase_ = false;
    failed_ = false;
    unsynced_ = false;
    editBytes_ = 0;
}

} // namespace journal
