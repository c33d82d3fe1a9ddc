#include "insertdialogs/LinkText.h"

namespace insertdialogs {

namespace {

QString attributeValue(QString value) {
    return value.replace(u'"', QStringLiteral("&quot;"));
}

} // namespace

QString anchorText(const QString& content, const QString& link, const QString& target) {
    const QString targetPart = target == QLatin1String(kNoTarget)
                                   ? QString()
                                   : QStringLiteral(" target=\"") + attributeValue(target) + u'"';
    return QStringLiteral("<a href=\"") + attributeValue(link) + u'"' + targetPart + u'>' +
           content + QStringLiteral("</a>");
}

QString linkFileRoute(const QString& file, int originMark, const QString& documentPath) {
    if (originMark == 2)
        return file.mid(file.lastIndexOf(u'/') + 1);
    const int slash = documentPath.lastIndexOf(u'/');
    if (slash < 0)
        return file;
    // The root keeps its slash; any other folder is taken off only whole and only at the start,
    // so "/site" leaves "/site2/a.html" and a deeper ".../site/..." alone.
    const QString folder = documentPath.left(slash == 0 ? 1 : slash);
    const bool inFolder = file.startsWith(folder) && file.size() > folder.size() &&
                          (folder.endsWith(u'/') || file.at(folder.size()) == u'/');
    return inFolder ? file.mid(folder.size()) : file;
}

} // namespace insertdialogs
