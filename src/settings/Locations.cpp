/*
 * Builds full paths to the program's own files from the host's executable folder. The checked help
 * path also shows a message when the file is absent, and returns the path either way.
 */
#include "settings/Locations.h"

#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

QString helpFilePath(const DocumentHost& host) {
    return QDir::cleanPath(QDir(host.ExeDir()).absoluteFilePath(QStringLiteral("kestrovan.chm")));
}

QString iconsFolder(const DocumentHost& host) {
    return QDir::cleanPath(QDir(host.ExeDir()).absoluteFilePath(QStringLiteral("icons")));
}

QString checkedHelpFilePath(DocumentHost& host, QWidget* parent) {
    const QString path = helpFilePath(host);
    if (!QFileInfo::exists(path))
        host.ui().ShowMessage(parent, QStringLiteral("Help file not found\n") + path);
    return path;
}

} // namespace settings
