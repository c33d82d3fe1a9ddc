#pragma once

#include <QString>

namespace settings {

// The settings file: the executable's path with its extension replaced by ".INI". When the
// executable's folder cannot be written (a system install), the same name in the user's
// configuration folder.
QString settingsPathFor(const QString& executablePath);

} // namespace settings
