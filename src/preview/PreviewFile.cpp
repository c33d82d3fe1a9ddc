#include "preview/PreviewFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace preview {

IoResult writePreviewFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".kestro-preview-XXXXXX")));
    if (!file.open())
        return IoResult::Failure(file.errorString());
    // Browsers may run as helpers of the desktop; the page is as readable as a saved one.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return IoResult::Failure(file.errorString());
    file.close();
    std::error_code error;
    // rename() replaces the name itself: a link at the name is replaced, not followed.
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdString()),
                            std::filesystem::path(path.toStdString()), error);
    if (error)
        return IoResult::Failure(QString::fromStdString(error.message()));
    file.setAutoRemove(false);
    return {};
}

} // namespace preview
