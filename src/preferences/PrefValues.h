#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace preferences {

// The sizes the Screen Font page offers.
QStringList fontSizes();

// A number box's text as an integer or a real (the user's locale decimal separator); nullopt
// when it holds no number.
std::optional<int> integerFromBox(const QString& text);
std::optional<double> realFromBox(const QString& text);
// Reals are held at single precision: 0.7 becomes 0.699999988079071, 0.75 stays 0.75.
double singlePrecision(double value);

// A chosen program's path as the upload setting keeps it: every "\" turned into "/".
QString uploadProgramPath(const QString& chosen);

// The message of a number box that holds no number, naming the box by its label.
QString notAnIntegerMessage(const QString& text, const QString& label);
QString notARealMessage(const QString& text, const QString& label);

} // namespace preferences
