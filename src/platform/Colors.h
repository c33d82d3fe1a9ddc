#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

// A colour as stored by the program: 0x00BBGGRR, red in the lowest byte. Values with the high bit
// set name a system colour (resolved through the palette), and clNone marks "no colour".
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

// Colour text of the settings file: a name of the colour table, else "0x" and eight upper-case
// digits.
QString ColorToString(TColor color);
// Accepts a name (any letter case) or an integer in any form the settings file reads; nullopt
// otherwise.
std::optional<TColor> StringToColor(const QString& text);

// The colour that a TColor paints with (system colours through the application palette).
QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);

// "#RRGGBB" as written into pages; and back (nullopt when the text is not of that form).
QString htmlColorText(TColor color);
std::optional<TColor> colorFromHtmlText(const QString& text);
