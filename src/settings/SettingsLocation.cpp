#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace settings {

QString settingsPathFor(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    const QString name = exe.completeBaseName().isEmpty() ? exe.fileName() : exe.completeBaseName();
    const QString fileName = name + QStringLiteral(".INI");
    const QFileInfo folder(exe.absolutePath());
    if (folder.isWritable())
        return QDir(exe.absolutePath()).filePath(fileName);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return QDir(config).filePath(fileName);
}

} // namespace settings
