/*
 * Folds case on A to Z alone, one character for one, so a lowered text keeps every index of the
 * original.
 */
#include "documents/AsciiCase.h"

namespace documents {

namespace {

QChar lowerAscii(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace

QString lowerAscii(QStringView text) {
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = lowerAscii(text[i]);
    return result;
}

bool equalsIgnoringAsciiCase(QStringView a, QStringView b) {
    // Texts of different lengths never match, since folding never changes a length.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

} // namespace documents
