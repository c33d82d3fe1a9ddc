#pragma once

#include <algorithm>

// Values taken when a settings key whose readers fix no default is absent. One place, so that every
// reader of a key agrees.
namespace settings {

inline constexpr bool kDisplayFileManager = false;
inline constexpr bool kReloadOpenDoc = false;
inline constexpr bool kIntroNoShow = false;
inline constexpr bool kTextMode = false;
inline constexpr bool kHTMLMode = true;
inline constexpr bool kEspaceMode = false;
inline constexpr bool kAutoIndent = true;
inline constexpr bool kFlatStyle = false;
inline constexpr int kFontSize = 10;

// The editor's font size for a stored or typed one: within what stays readable and usable (a
// size of 10,000 showed a blank editor); 0, keep the font's own, for none.
constexpr int shownFontSize(int size) {
    return size > 0 ? std::clamp(size, 4, 96) : 0;
}

} // namespace settings
