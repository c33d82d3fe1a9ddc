#pragma once

#include <QString>

#include <optional>

namespace wizards {

// The route the page properties dialog writes for a picture file: for a new document (origin
// mark 2) the path with forward slashes and "C:" as "file:///C|"; for a document opened from a
// file (mark 1) the path relative to the document's folder when the picture lies in or below
// it, else the full path with forward slashes. Nothing for any other mark.
std::optional<QString> pictureRoute(const QString& picture, int originMark,
                                    const QString& documentPath);

} // namespace wizards
