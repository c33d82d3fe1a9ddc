#pragma once

#include <QString>

namespace preview {

// Whether a file of this name only shows something when the desktop opens it (a picture, a
// document, a sound or film of a well-known type), so that a link to it may open it at once.
// Launchers, scripts, programs and every name of unknown type are not.
bool onlyShownWhenOpened(const QString& fileName);

// Whether a link in the rendered view may hand a local file to the desktop without asking: a
// folder, or a file that is not marked executable whose name and (for a symbolic link) target's
// name are both of a kind only shown.
bool opensWithoutAsking(const QString& path);

// The question asked before a link hands any other file to the desktop.
QString openLinkQuestion(const QString& path);

} // namespace preview
