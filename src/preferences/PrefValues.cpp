/*
 * Turns the text of preference number boxes into values and prepares values for the settings.
 * Integers and reals are parsed with the settings file's own parsers, and reals can be rounded
 * through float. Upload paths get forward slashes, and a box that fails gets a message naming it.
 */
#include "preferences/PrefValues.h"

#include "platform/core/IniFile.h"

namespace preferences {

QStringList fontSizes() {
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16")};
}

std::optional<int> integerFromBox(const QString& text) {
    // Only leading and trailing white space is trimmed, and the value is taken only when
    // parseIniInteger accepts what remains.
    int value = 0;
    if (!parseIniInteger(text.trimmed(), value))
        return std::nullopt;
    return value;
}

std::optional<double> realFromBox(const QString& text) {
    double value = 0;
    if (!parseIniFloat(text, value))
        return std::nullopt;
    return value;
}

double singlePrecision(double value) {
    return static_cast<double>(static_cast<float>(value));
}

QString uploadProgramPath(const QString& chosen) {
    QString path = chosen;
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString notAnIntegerMessage(const QString& text, const QString& label) {
    return QStringLiteral("'%1' is not a valid integer value for \"%2\"").arg(text, label);
}

QString notARealMessage(const QString& text, const QString& label) {
    return QStringLiteral("'%1' is not a valid floating point value for \"%2\"").arg(text, label);
}

} // namespace preferences
