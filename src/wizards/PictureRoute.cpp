#include "wizards/PictureRoute.h"

#include "platform/core/AsciiCase.h"

namespace wizards {

std::optional<QString> pictureRoute(const QString& picture, int originMark,
                                    const QString& documentPath) {
    QString route = picture;
    route.replace(u'\\', u'/');
    if (originMark == 2)
        return route.replace(QStringLiteral("C:"), QStringLiteral("file:///C|"),
                             Qt::CaseInsensitive);
    if (originMark != 1)
        return std::nullopt;
    QString folder = documentPath;
    folder.replace(u'\\', u'/');
    folder.truncate(folder.lastIndexOf(u'/') + 1); // keeps its closing "/"
    // Only a leading folder is taken off: the same text deeper in the path is no folder of the
    // document's.
    if (!folder.isEmpty() && route.size() > folder.size() &&
        equalsIgnoringAsciiCase(QStringView(route).left(folder.size()), folder))
        route.remove(0, folder.size());
    return route;
}

} // namespace wizards
