#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;
class QSocketNotifier;

namespace app {

// Marks a hand-over message as an open-file request.
inline constexpr quint32 kOpenFileRequest = 346432;

// The hand-over message between two starts: dwData, cbData (the byte count) and the bytes.
struct CopyData {
    quint32 dwData = 0;
    QByteArray bytes;
};

QByteArray encodeCopyData(const CopyData& message);
// Takes one whole message off the front of `buffer`; nullopt while it is still incomplete.
std::optional<CopyData> takeCopyData(QByteArray& buffer);

// The path of the instance's socket ("kestrovanmutex", the user's and the display's names, in the
// user's runtime folder): one instance per desktop session, as two displays of one user are two.
QString instanceName();

// Keeps one running instance per name. The first start holds a lock file and listens on a local
// (Unix domain) socket of the same name; a later start finds the lock taken and hands its message
// over instead. Plain sockets: a network library loaded at every start for this cost more than
// the rest of the hand-over.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name = instanceName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the first instance; it then listens for hand-overs until released.
    bool claim();
    // Lets the next start be the first instance: stops listening and gives the lock up. A closed
    // window does this at once, whatever is left for the process to finish.
    void release();

    // Sends a message to the running instance and waits until it has been handled. False when no
    // running instance took the message within `answerMs` (one that is stopped or hangs); once
    // taken, its handling is waited for up to `handledMs`.
    static bool send(const QString& name, const CopyData& message, int answerMs = 1000,
                     int handledMs = 10000);

signals:
    // Emitted for every message. The sender is told at once that the message arrived, and again
    // once the connected slots return.
    void copyDataReceived(quint32 dwData, const QByteArray& bytes);

private:
    struct Connection;
    void acceptConnections();
    void readFrom(Connection* connection);
    void drop(Connection* connection);

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    QSocketNotifier* listening_ = nullptr;
    std::vector<std::shared_ptr<Connection>> connections_;
};

// What the window of a second start says when the running instance did not take its file.
inline const QString kHandOverUnanswered =
    QStringLiteral("The running KestroVan did not answer, so the file opened in this new window.");

// What a second start hands over for its command line: argument 1 as a full path resolved in the
// second start's own folder (empty for an empty argument); nullopt with no argument.
std::optional<CopyData> handOverFor(const QStringList& arguments);

} // namespace app
