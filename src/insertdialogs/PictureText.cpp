#include "insertdialogs/PictureText.h"

#include "platform/editor/DocumentHost.h"

#include <QDir>

namespace insertdialogs {

QString pictureRoute(const QString& picture, int originMark, const QString& documentPath) {
    QString route = QDir::fromNativeSeparators(picture);
    if (originMark != doTemplate) {
        QString folder = QDir::fromNativeSeparators(documentPath);
        folder.truncate(folder.lastIndexOf(QLatin1Char('/')) + 1); // the root keeps its "/"
        // Only a picture in the folder or below loses it; a sibling folder sharing the name's
        // start ("/site2" beside "/site") keeps its full path.
        if (!folder.isEmpty() && route.startsWith(folder))
            route = route.mid(folder.size());
    }
    return route.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

QString imageElement(const QString& route, QSize size) {
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" border=\"0\" alt=\"\">")
        .arg(route, QString::number(size.width()), QString::number(size.height()));
}

QString backgroundAttribute(const QString& route) {
    return QStringLiteral("background=\"%1\"").arg(route);
}

} // namespace insertdialogs
