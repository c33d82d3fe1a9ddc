/*
 * Writes bytes to a file through a fresh, randomly named file in the same folder, which is then
 * renamed onto the target. A failure in creating, writing, changing the mode, closing or renaming
 * removes the temporary file and returns the system's error text.
 */
#include "preview/PreviewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preview {

namespace {

IoResult failure(int error) {
    return IoResult::Failure(QString::fromLocal8Bit(std::strerror(error)));
}

// Loops because write() may take fewer bytes than asked, and retries calls cut short by a signal.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

} // namespace

IoResult writePreviewFile(const QString& path, const QByteArray& bytes,
                          const QString& documentPath) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The page is as readable as its document; an untitled one's as a new file under the umask.
    struct stat document {};
    // Only a regular file lends its mode; a missing document or a folder leaves the mode that
    // open() gave.
    const bool ofDocument = !documentPath.isEmpty() &&
                            ::stat(QFile::encodeName(documentPath).constData(), &document) == 0 &&
                            S_ISREG(document.st_mode);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The temporary file sits in the target's folder so that rename() stays within one file
        // system.
        temporary = folder + "/.kestro-preview-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash is retried, up to 100 times; any other error ends the loop at once.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failure(errno);
    // Only the permission bits are copied, so set-id and sticky bits are dropped.
    bool ok = writeAll(fd, bytes) && (!ofDocument || ::fchmod(fd, document.st_mode & 0777) == 0);
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // rename() replaces the name itself: a link at the name is replaced, not followed.
    if (ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return failure(error);
    }
    return {};
}

} // namespace preview
