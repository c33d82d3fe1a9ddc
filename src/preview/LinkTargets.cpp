/*
 * Decides whether a link in the rendered view may open a local file at once. A file qualifies by
 * its extension, checked against a fixed set, and it must not be marked executable. For a symbolic
 * link, the target's name must qualify too. For every other file, openLinkQuestion words the
 * question to ask first.
 */
#include "preview/LinkTargets.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace preview {

bool onlyShownWhenOpened(const QString& fileName) {
    // Types whose usual programs show them without running anything they hold. Formats that may
    // carry macros or scripts (office files with macros, SVG) are not among them.
    static const QSet<QString> shown{
        // pictures
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("webp"), QStringLiteral("tif"),
        QStringLiteral("tiff"),
        // documents
        QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("rtf"),
        QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("docx"),
        QStringLiteral("xlsx"), QStringLiteral("pptx"),
        // sound and film
        QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("wav"),
        QStringLiteral("flac"), QStringLiteral("m4a"), QStringLiteral("mp4"),
        QStringLiteral("webm"), QStringLiteral("ogv")};
    // Only the last part of the name counts, so dots in folder names are ignored.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 rejects names with no dot and names like ".png" that only start with one. The suffix
    // is lowercased, so "Photo.JPG" qualifies and "a.tar.png" counts as png.
    return dot > 0 && shown.contains(name.mid(dot + 1).toLower());
}

bool opensWithoutAsking(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir())
        return true;
    if (file.isExecutable() || !onlyShownWhenOpened(file.fileName()))
        return false;
    // A link whose target does not exist has an empty canonical path, which has no suffix and is
    // therefore refused.
    return !file.isSymLink() || onlyShownWhenOpened(file.canonicalFilePath());
}

QString openLinkQuestion(const QString& path) {
    return QStringLiteral("The link leads to \"%1\", which is not a page or a picture.\n\n"
                          "Open it with the program your desktop chooses for it? If it is a "
                          "program or a script, it will run.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace preview
