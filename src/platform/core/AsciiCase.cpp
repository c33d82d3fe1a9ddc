/*
 * Maps ASCII letters to upper or lower case in strings, and compares strings without regard to
 * ASCII case; every other character, accented letters included, is left unchanged.
 */
#include "platform/core/AsciiCase.h"

namespace {

template <char16_t (*map)(char16_t)> QString mapLetters(const QString& source) {
    QString text = source;
    // data() gives this copy its own buffer, so source is never changed.
    auto* d = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0, size = text.size(); i < size; ++i)
        d[i] = map(d[i]);
    return text;
}

} // namespace

QString upperAscii(const QString& text) {
    return mapLetters<upperAscii>(text);
}

QString lowerAscii(const QString& text) {
    return mapLetters<lowerAscii>(text);
}

// "É" and "é" compare unequal, since only A to Z are folded.
bool equalsIgnoringAsciiCase(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i].unicode()) != lowerAscii(b[i].unicode()))
            return false;
    return true;
}
