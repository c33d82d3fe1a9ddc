/*
 * Turns the directory page's filter text into captioned mask lists and tests file names against
 * them. parseFileFilters reads "Caption|masks" pairs. MaskMatcher compiles each mask once into a
 * case-insensitive pattern and also notes three-letter extensions, so matches can accept the
 * longer extensions they begin.
 */
#include "directory/FileFilters.h"

namespace directory {

QList<FileFilter> parseFileFilters(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    const QStringList parts = text.split(QLatin1Char('|'));
    QList<FileFilter> filters;
    // Parts are taken in pairs; a caption left without a masks part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter{parts.at(i), {}};
        for (const QString& mask : parts.at(i + 1).split(separators, Qt::SkipEmptyParts))
            if (!mask.trimmed().isEmpty())
                filter.masks << mask.trimmed();
        filters << filter;
    }
    return filters;
}

namespace {

// The extension of a "*.abc" mask, or empty for any other mask.
QString threeLetterExtension(const QString& mask) {
    // Exactly three characters other than "*", "?" and ".": "*.htm" gives "htm", while "*.php3"
    // and "*.h?m" give nothing.
    static const QRegularExpression form(QStringLiteral("^\\*\\.([^*?.]{3})$"));
    return form.match(mask).captured(1);
}

} // namespace

MaskMatcher::MaskMatcher(const QStringList& masks) {
    for (const QString& mask : masks) {
        // all_ makes matches return true at once; the mask is still compiled below.
        if (mask == QStringLiteral("*.*") || mask == QStringLiteral("*"))
            all_ = true;
        // File names hold no "/", so the path-aware conversion matches them as names.
        patterns_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                                        QRegularExpression::CaseInsensitiveOption);
        if (const QString extension = threeLetterExtension(mask); !extension.isEmpty())
            extensionStarts_ << extension;
    }
}

bool MaskMatcher::matches(const QString& fileName) const {
    if (all_)
        return true;
    for (const QRegularExpression& pattern : patterns_)
        if (pattern.match(fileName).hasMatch())
            return true;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only extensions longer than three letters reach the prefix test. For "page.html" the dot is
    // at 4, so 9 − 4 − 1 = 4 letters, and "html" begins with "htm".
    if (dot < 0 || fileName.size() - dot - 1 <= 3)
        return false;
    const QStringView extension = QStringView(fileName).mid(dot + 1);
    for (const QString& start : extensionStarts_)
        if (extension.startsWith(start, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace directory
