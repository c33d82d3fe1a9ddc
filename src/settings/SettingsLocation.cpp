/*
 * Places the program's data folder and settings file from the executable's path: beside the
 * executable for a build, or under a sibling share/kestrovan folder when that folder exists. It
 * also warns when a settings file has grown past one mebibyte.
 */
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace settings {

namespace {

// Where an installed program's data lies, or empty when the executable has its data beside it.
QString installedDataFolder(const QString& executablePath) {
    // For /opt/x/bin/kestrovan this gives /opt/x/share/kestrovan. The program counts as installed
    // only when that path is an existing directory.
    const QString shared = QDir::cleanPath(QFileInfo(executablePath).absolutePath() +
                                           QStringLiteral("/../share/kestrovan"));
    return QFileInfo(shared).isDir() ? shared + QLatin1Char('/') : QString();
}

} // namespace

QString dataFolderFor(const QString& executablePath) {
    const QString installed = installedDataFolder(executablePath);
    return installed.isEmpty() ? QFileInfo(executablePath).absolutePath() + QLatin1Char('/')
                               : installed;
}

QString settingsPathFor(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    // completeBaseName drops only the last suffix, so kestrovan.exe gives kestrovan. A name such
    // as ".x" has an empty base, so the whole file name is used instead.
    const QString name = exe.completeBaseName().isEmpty() ? exe.fileName() : exe.completeBaseName();
    const QString fileName = name + QStringLiteral(".INI");
    const QFileInfo folder(exe.absolutePath());
    if (folder.isWritable() && installedDataFolder(executablePath).isEmpty())
        return QDir(exe.absolutePath()).filePath(fileName);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The configuration folder may not exist yet on a first run, so it is created before its path
    // is handed out.
    QDir().mkpath(config);
    return QDir(config).filePath(fileName);
}

QString sizeWarning(const QString& settingsPath) {
    constexpr qint64 kLarge = 1024 * 1024;
    const QFileInfo file(settingsPath);
    // A missing path, a folder, or a file of 1,048,576 bytes or less gives no warning.
    if (!file.isFile() || file.size() <= kLarge)
        return {};
    return QStringLiteral("The settings file %1 is unusually large (%2): every command that "
                          "reads a setting reads all of it.")
        .arg(QDir::toNativeSeparators(settingsPath),
             QLocale::c().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat));
}

} // namespace settings
