#pragma once

#include <QString>
#include <QStringView>

// Markup is case-mapped on the ASCII letters only: every other character stays, so lengths never
// change.
inline char16_t upperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
}
inline char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

QString upperAscii(const QString& text);
QString lowerAscii(const QString& text);
bool equalsIgnoringAsciiCase(QStringView a, QStringView b);
