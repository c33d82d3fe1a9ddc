#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int kHeaderSize = 8;
// The two answers to a message: it arrived, and it was handled. A start whose message is not
// taken at once knows the running instance cannot serve it (stopped, or stuck) and goes on alone.
const QByteArray kTaken("\1\0\0\0", 4);
const QByteArray kHandled("\0\0\0\0", 4);
constexpr int kAnswerSize = 4;

// A Unix domain socket address for `path`; false when the path does not fit in one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    return true;
}

int streamSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Waits up to `ms` for the socket to become readable (or writable); false on a timeout.
bool waitFor(int fd, short events, int ms) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, qMax(0, ms));
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return false;
    }
}

// Writes all of `bytes` (nothing raised when the other end has gone); false when it could not.
bool sendAll(int fd, const QByteArray& bytes, int ms = 0, const QElapsedTimer* timer = nullptr) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, std::size_t(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && timer &&
            waitFor(fd, POLLOUT, ms - int(timer->elapsed())))
            continue;
        return false;
    }
    return true;
}

// Waits until `wanted` bytes have come, or the deadline (since `timer` started) has passed.
bool readAnswers(int fd, const QElapsedTimer& timer, int deadlineMs, QByteArray& answer,
                 qsizetype wanted) {
    char chunk[64];
    while (answer.size() < wanted) {
        const int left = deadlineMs - int(timer.elapsed());
        if (left <= 0 || !waitFor(fd, POLLIN, left))
            return false;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return false;
        }
        answer.append(chunk, n);
    }
    return true;
}

// Listens on a socket at `path` that only the user may connect to: it is made in a private
// folder and moved into place, so that it never exists with wider rights. -1 on failure.
int listenPrivately(const QString& path) {
    QTemporaryDir folder(QFileInfo(path).absolutePath() + QStringLiteral("/.kestrovan-XXXXXX"));
    sockaddr_un address, target;
    const QString staged = folder.filePath(QStringLiteral("s"));
    if (!folder.isValid() || !socketAddress(staged, address) || !socketAddress(path, target))
        return -1;
    const int fd = streamSocket();
    if (fd < 0)
        return -1;
    const QByteArray stagedName = QFile::encodeName(staged);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(stagedName.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0 ||
        ::rename(stagedName.constData(), QFile::encodeName(path).constData()) != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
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

// A second start's connection: its socket and what it sent that is not a whole message yet.
struct SingleInstance::Connection {
    int fd = -1;
    QSocketNotifier* readable = nullptr;
    QByteArray pending;
};

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    release();
}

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
    QFile::remove(name_);
    listener_ = listenPrivately(name_);
    if (listener_ < 0) {
        qWarning("Cannot listen for other starts: %s", std::strerror(errno));
        return true;
    }
    listening_ = new QSocketNotifier(qintptr(listener_), QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, [this] { acceptConnections(); });
    return true;
}

void SingleInstance::release() {
    while (!connections_.empty())
        drop(connections_.back().get());
    if (listener_ >= 0) {
        delete listening_;
        listening_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        QFile::remove(name_);
    }
    lock_.reset();
}

void SingleInstance::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        connection->readable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        Connection* raw = connection.get();
        connect(connection->readable, &QSocketNotifier::activated, this,
                [this, raw] { readFrom(raw); });
        connections_.push_back(std::move(connection));
        readFrom(raw);
    }
}

void SingleInstance::drop(Connection* connection) {
    for (auto at = connections_.begin(); at != connections_.end(); ++at) {
        if (at->get() != connection)
            continue;
        connection->readable->setEnabled(false);
        connection->readable->deleteLater();
        ::close(connection->fd);
        connection->fd = -1;
        connections_.erase(at);
        return;
    }
}

void SingleInstance::readFrom(Connection* raw) {
    std::shared_ptr<Connection> connection;
    for (const auto& held : connections_)
        if (held.get() == raw)
            connection = held; // kept while a handler's question runs an event loop
    if (!connection)
        return;
    // Not read again from within a handler's event loop: one message at a time.
    connection->readable->setEnabled(false);
    bool ended = false;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            connection->pending.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    const int fd = connection->fd;
    while (std::optional<CopyData> message = takeCopyData(connection->pending)) {
        // A start that gave up waiting (this instance was stopped) has closed its end and opened
        // the file in its own window: opening it here too would make two editors of one file.
        if (!sendAll(fd, kTaken)) {
            ended = true;
            break;
        }
        emit copyDataReceived(message->dwData, message->bytes);
        if (connection->fd < 0) // released meanwhile
            return;
        if (!sendAll(fd, kHandled)) {
            ended = true;
            break;
        }
    }
    if (ended)
        drop(connection.get());
    else
        connection->readable->setEnabled(true);
}

bool SingleInstance::send(const QString& name, const CopyData& message, int answerMs,
                          int handledMs) {
    QElapsedTimer timer;
    timer.start();
    sockaddr_un address;
    if (!socketAddress(name, address))
        return false;
    // The running instance may still be starting: keep trying until it listens.
    int fd = -1;
    for (;;) {
        fd = streamSocket();
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        if (timer.elapsed() >= answerMs)
            return false;
        QThread::msleep(50);
    }
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    if (!sendAll(fd, encodeCopyData(message), answerMs, &timer))
        return false;
    QByteArray answer;
    if (!readAnswers(fd, timer, answerMs, answer, kAnswerSize))
        return false;
    // An instance of an earlier version answers only once, when it has handled the message.
    if (answer.startsWith(kHandled))
        return true;
    readAnswers(fd, timer, answerMs + handledMs, answer, 2 * kAnswerSize);
    return true;
}

} // namespace app
