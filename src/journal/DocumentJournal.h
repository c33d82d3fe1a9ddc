#pragma once

#include "journal/JournalFormat.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TPlusMemo;

namespace journal {

struct CrashSlot;

// The journal file of one document: created at the first flush after the document is changed,
// written with the edits as they happen, rewritten as a snapshot when its edits outgrow the text,
// removed when the document is saved or closed without saving. Edits wait in a buffer until the
// next flush (or a fatal signal); none of this touches the disk on the keystroke path.
class DocumentJournal final : public QObject {
    Q_OBJECT
public:
    DocumentJournal(QString file, TPlusMemo& memo, std::function<Identity()> identity,
                    QObject* parent = nullptr);
    // Writes what is buffered; the file stays (the document was not closed by the user).
    ~DocumentJournal() override;
    DocumentJournal(const DocumentJournal&) = delete;
    DocumentJournal& operator=(const DocumentJournal&) = delete;

    QString file() const { return file_; }
    bool exists() const { return fd_ >= 0; }
    // Something waits for the next flush.
    bool pending() const;

    // An edit of the text, before it is made (Scintilla's notice: byte position and length). The
    // notice carries no text, so an insertion is recorded once it is made: at the next notice or
    // when the edit is complete (`editDone`).
    void inserting(long position, long length);
    void deleting(long position, long length);
    void editDone();
    // Marks the document changed, so that the next flush writes its journal.
    void changed() { needsBase_ = fd_ < 0 || needsBase_; }

    // Writes buffered edits to the file, or a snapshot when the file does not exist yet or its
    // edits outgrow the text. Never called while an edit is under way. False when writing failed.
    bool flush();
    // A copy of the descriptor for a sync off the GUI thread, -1 when nothing was written since
    // the last one.
    int takeUnsynced();
    // The document matches its file again, or the user dropped its changes.
    void remove();

    // After this many bytes of edits beyond the text's size, the journal is rewritten as a
    // snapshot.
    static constexpr std::size_t kCompactSlack = 1024 * 1024;
    static constexpr std::size_t kBufferSize = 64 * 1024;

private:
    // Room for a record of `size` bytes in the buffer; nullptr when it must be written on its own.
    char* room(std::size_t size);
    void commit(std::size_t size);
    bool writeBuffer();
    bool writeSnapshot();
    void closeFile();

    QString file_;
    TPlusMemo& memo_;
    std::function<Identity()> identity_;
    std::unique_ptr<char[]> buffer_;
    // The fatal-signal handler's view of the buffer; a slot of our own when all are taken.
    std::unique_ptr<CrashSlot> ownSlot_;
    CrashSlot* slot_ = nullptr;
    int fd_ = -1;
    bool needsBase_ = false;
    bool failed_ = false;
    bool unsynced_ = false;
    std::uint64_t sequence_ = 0;
    long insertAt_ = 0;
    long inserting_ = 0; // bytes of an insertion not recorded yet
    std::size_t editBytes_ = 0;
    std::size_t textBytes_ = 0;
};

} // namespace journal
