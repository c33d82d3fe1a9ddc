#include "wizards/CharacterSets.h"

#include "platform/core/TextFile.h"

namespace wizards {

int characterSetOf(const QByteArray& codePage) {
    for (int i = 0; i < int(kCharacterSets.size()); ++i) {
        const QByteArray page(kCharacterSets[i].codePage);
        // The default page has three entries; the default one stands for them.
        if (page != "windows-1252" && codePage.compare(page, Qt::CaseInsensitive) == 0)
            return i;
    }
    return kDefaultCharacterSet;
}

std::optional<QString> reinterpretText(const QString& text, const QByteArray& from,
                                       const QByteArray& to) {
    TextFormat format;
    format.codePage = from;
    if (!canEncode(text, format))
        return std::nullopt;
    const QByteArray bytes = encodeText(text.toUtf8(), format);
    const LoadedText read = decodeText(bytes, to);
    // Bytes that happen to form UTF-8 would be read as such; that is no reading in `to`.
    if (read.format.utf8)
        return std::nullopt;
    return QString::fromUtf8(read.utf8Crlf);
}

} // namespace wizards
