#pragma once

#include <QString>

namespace settings {

// The settings file: the executable's path with its extension replaced by ".INI". When the
// executable's folder cannot be written (a system install), the same name in the user's
// configuration folder.
QString settingsPathFor(const QString& executablePath);

// Settings files hold a few kilobytes. One far larger (grown by hand or by another program) is
// read by every command that needs a setting, so the user is told: the warning, or empty.
QString sizeWarning(const QString& settingsPath);

} // namespace settings
