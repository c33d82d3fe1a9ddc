#pragma once

#include "platform/core/IoResult.h"

#include <QByteArray>
#include <QString>

namespace preview {

// Writes the preview file as a new file renamed over the name, so that whatever sits at the name,
// a symbolic link planted there included, is replaced and never written through. It gets the
// permissions of the document at `documentPath` (those of a new file under the umask when there
// is none). A folder that cannot be written leaves things as they were and says why.
IoResult writePreviewFile(const QString& path, const QByteArray& bytes,
                          const QString& documentPath = {});

} // namespace preview
