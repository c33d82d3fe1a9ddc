#pragma once

#include "journal/JournalFormat.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <unordered_map>

class TPlusMemo;

namespace journal {

class DocumentJournal;

// The folder of one desktop session's journals in the user's state folder
// ($XDG_STATE_HOME/kestrovan/<session key>), so that instances on two displays keep apart.
QString sessionFolder(const QString& sessionKey);

// The journals of this run: a folder of its own in the session's folder, locked while the program
// runs, with one journal per changed document. Edits are flushed when typing pauses and at most
// two seconds after they are made; the files are synced to disk off the GUI thread.
class Keeper final : public QObject {
    Q_OBJECT
public:
    explicit Keeper(QString sessionFolder, QObject* parent = nullptr);
    // Flushes every journal; the run's folder goes when no journal is left in it.
    ~Keeper() override;

    bool active() const { return lockFd_ >= 0; }
    // Why journals cannot be kept, when they cannot.
    QString problem() const { return problem_; }
    QString folder() const { return sessionFolder_; }
    QString runFolder() const { return runFolder_; }

    // Journals the editor's edits from now on; `identity` tells the document's name and format.
    void watch(TPlusMemo& memo, std::function<Identity()> identity);
    // The document now matches its file: its journal goes.
    void saved(TPlusMemo* memo);
    // The document is closed and its changes were not wanted: its journal goes.
    void closed(TPlusMemo* memo);
    // Writes the document's journal now (a document that starts changed).
    bool keepNow(TPlusMemo* memo);
    void flushAll();
    // The journal file of a document, empty when it has none on disk.
    QString journalOf(TPlusMemo* memo) const;

    static constexpr int kIdleMs = 500;
    static constexpr int kLatestMs = 2000;

signals:
    // A flush could not write: typed text is not protected until a later flush succeeds. Told
    // once until then.
    void writeFailed(const QString& folder);

private:
    void edited();
    DocumentJournal* journal(TPlusMemo* memo) const;

    QString sessionFolder_;
    QString runFolder_;
    QString problem_;
    int lockFd_ = -1;
    bool failing_ = false;
    int nextNumber_ = 1;
    std::unordered_map<TPlusMemo*, DocumentJournal*> journals_;
    QTimer idle_;
    QTimer latest_;
};

} // namespace journal
