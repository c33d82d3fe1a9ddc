#pragma once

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

} // namespace settings
