#pragma once

#include <QString>

namespace insertdialogs {

inline constexpr int kSpecialColumns = 7;
inline constexpr int kSpecialRows = 10;

// The character shown in a cell of the special characters grid (empty for the last cell).
QString specialCharacterAt(int row, int column);

// The named HTML 4.01 entity of a character of the grid, letter case significant; empty for any
// other text.
QString entityFor(const QString& character);

} // namespace insertdialogs
