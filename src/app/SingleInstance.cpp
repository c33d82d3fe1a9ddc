#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QtEndian>

namespace app {

namespace {

constexpr int kHeaderSize = 8;
// The two answers to a message: it arrived, and it was handled. A start whose message is not
// taken at once knows the running instance cannot serve it (stopped, or stuck) and goes on alone.
const QByteArray kTaken("\1\0\0\0", 4);
const QByteArray kHandled("\0\0\0\0", 4);
constexpr int kAnswerSize = 4;

// Waits until `wanted` bytes have come, or the deadline (since `timer` started) has passed.
bool readAnswers(QLocalSocket& socket, const QElapsedTimer& timer, int deadlineMs,
                 QByteArray& answer, qsizetype wanted) {
    while (answer.size() < wanted) {
        const int left = deadlineMs - int(timer.elapsed());
        if (left <= 0 || !socket.waitForReadyRead(left))
            return false;
        answer += socket.readAll();
    }
    return true;
}

} // namespace

QByteArray encodeCopyData(const CopyData& message) {
    QByteArray out(kHeaderSize, '\0');
    qToLittleEndian<quint32>(message.dwData, out.data());
    qToLittleEndian<quint32>(quint32(message.bytes.size()), out.data() + 4);
    return out + message.bytes;
}

std::optional<CopyData> takeCopyData(QByteArray& buffer) {
    if (buffer.size() < kHeaderSize)
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(buffer.constData() + 4);
    if (quint64(buffer.size()) < kHeaderSize + quint64(size))
        return std::nullopt;
    CopyData message{qFromLittleEndian<quint32>(buffer.constData()),
                     buffer.mid(kHeaderSize, int(size))};
    buffer.remove(0, kHeaderSize + int(size));
    return message;
}

QString instanceName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME", QStringLiteral("user"));
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // The display name becomes part of a file name: keep it to harmless characters.
    for (QChar& c : display)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    // The runtime folder belongs to the user's login session; the temporary folder is the
    // fallback where the desktop provides none.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kestrovanmutex-%1-%2").arg(user, display));
}

std::optional<CopyData> handOverFor(const QStringList& arguments) {
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& argument = arguments.at(1);
    const QString path = argument.isEmpty() ? QString() : QFileInfo(argument).absoluteFilePath();
    return CopyData{kOpenFileRequest, QFile::encodeName(path)};
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    lock_ = std::make_unique<QLockFile>(
        QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".lock")));
    // The lock is ours for as long as we run: only a lock whose process has gone is stale, never
    // one that is merely old.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    // We hold the lock, so a socket left by a crashed instance is stale.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_))
        qWarning("Cannot listen for other starts: %s", qPrintable(server_->errorString()));
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readFrom(socket);
        }
    });
    return true;
}

void SingleInstance::release() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    lock_.reset();
}

void SingleInstance::readFrom(QLocalSocket* socket) {
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    while (std::optional<CopyData> message = takeCopyData(buffer)) {
        socket->write(kTaken);
        socket->flush();
        // A start that gave up waiting (this instance was stopped) has closed its end and opened
        // the file in its own window: opening it here too would make two editors of one file.
        if (socket->state() != QLocalSocket::ConnectedState) {
            buffer.clear();
            break;
        }
        emit copyDataReceived(message->dwData, message->bytes);
        socket->write(kHandled);
        socket->flush();
    }
    socket->setProperty("pending", buffer);
}

bool SingleInstance::send(const QString& name, const CopyData& message, int answerMs,
                          int handledMs) {
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    // The running instance may still be starting: keep trying until it listens.
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(qMax(1, answerMs - int(timer.elapsed()))))
            break;
        if (timer.elapsed() >= answerMs)
            return false;
        QThread::msleep(50);
    }
    socket.write(encodeCopyData(message));
    if (!socket.waitForBytesWritten(qMax(1, answerMs - int(timer.elapsed()))))
        return false;
    QByteArray answer;
    if (!readAnswers(socket, timer, answerMs, answer, kAnswerSize))
        return false;
    // An instance of an earlier version answers only once, when it has handled the message.
    if (answer.startsWith(kHandled))
        return true;
    readAnswers(socket, timer, answerMs + handledMs, answer, 2 * kAnswerSize);
    return true;
}

} // namespace app
