#pragma once

#include <QString>
#include <QStringView>

namespace documents {

// Markup is case-mapped on ASCII letters only; every other character stays and lengths never
// change.
QString lowerAscii(QStringView text);
bool equalsIgnoringAsciiCase(QStringView a, QStringView b);

} // namespace documents
