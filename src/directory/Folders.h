#pragma once

#include <QString>
#include <QStringList>

namespace directory {

// The folder and every folder above it, from the root down ("/", "/srv", "/srv/www").
QStringList folderChain(const QString& folder);

// The index of the root that holds `path` (the longest such root), or -1 when none does.
qsizetype rootIndexFor(const QString& path, const QStringList& roots);

// The places the drive list offers: the mounted volumes that are folders, then the home folder.
QStringList driveRoots();

} // namespace directory
