#pragma once

#include <QString>

namespace settings {

// The folder of the program's data (templates, libraries, help file, icons), ending in "/": the
// executable's folder, as the build lays it out; for an installed program (bin/kestrovan beside
// share/kestrovan/) the share folder.
QString dataFolderFor(const QString& executablePath);

// The settings file: the executable's path with its extension replaced by ".INI". When the
// executable's folder cannot be written, or the program is installed (its folder is shared by
// every user and owned by the package manager, even when root can write it), the same name in
// the user's configuration folder.
QString settingsPathFor(const QString& executablePath);

// Settings files hold a few kilobytes. One far larger (grown by hand or by another program) is
// read by every command that needs a setting, so the user is told: the warning, or empty.
QString sizeWarning(const QString& settingsPath);

} // namespace settings
