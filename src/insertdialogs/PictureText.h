#pragma once

#include <QSize>
#include <QString>

namespace insertdialogs {

// The route the image command writes for a picture: for a new document (origin mark 2) the
// picture's full path; for a document from a file, the path relative to the document's folder
// when the picture lies in it or below, else the full path (an absolute path keeps its leading
// "/"). Quotes are written as &quot; so the attribute value stays whole.
QString pictureRoute(const QString& picture, int originMark, const QString& documentPath);

// `<img src="route" width="W" height="H" border="0" alt="">`
QString imageElement(const QString& route, QSize size);
// `background="route"`, without a leading blank.
QString backgroundAttribute(const QString& route);

} // namespace insertdialogs
