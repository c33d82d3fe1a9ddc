/*
 * Works out paths for the drive list: the chain of folders above a folder, which root holds a
 * path, and which roots to offer.
 */
#include "directory/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace directory {

QStringList folderChain(const QString& folder) {
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList chain;
    while (true) {
        chain.prepend(path);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || slash == path.size() - 1)
            break; // a root: "/" or "C:/"
        // The root keeps its slash.
        path = path.left(slash == 0 || path.at(slash - 1) == QLatin1Char(':') ? slash + 1 : slash);
    }
    return chain;
}

qsizetype rootIndexFor(const QString& path, const QStringList& roots) {
    const QString cleaned = QDir::cleanPath(path);
    qsizetype best = -1;
    for (qsizetype i = 0; i < roots.size(); ++i) {
        const QString root = QDir::cleanPath(roots.at(i));
        // Root "/" holds every path; any other root must equal the path or be followed by a "/" in
        // it, so "/srv" holds "/srv/www" but not "/srvx".
        const bool holds = cleaned == root || root == QStringLiteral("/") ||
                           cleaned.startsWith(root + QLatin1Char('/'));
        if (holds && (best < 0 || root.size() > QDir::cleanPath(roots.at(best)).size()))
            best = i;
    }
    return best;
}

QStringList driveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() &&
            !roots.contains(root))
            roots << root;
    }
    std::sort(roots.begin(), roots.end());
    const QString home = QDir::homePath();
    roots.removeAll(home);
    roots << home;
    return roots;
}

} // namespace directory
