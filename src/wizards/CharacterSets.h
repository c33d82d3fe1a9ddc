#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace wizards {

// A font character set of the page properties list and the code page its documents are read
// and written in.
struct CharacterSet {
    const char* name;
    int number;
    const char* codePage;
};

inline constexpr std::array<CharacterSet, 18> kCharacterSets{{
    {"ANSI_CHARSET", 0, "windows-1252"},
    {"ARABIC_CHARSET", 178, "windows-1256"},
    {"BALTIC_CHARSET", 186, "windows-1257"},
    {"CHINESEBIG5_CHARSET", 136, "CP950"},
    {"DEFAULT_CHARSET", 1, "windows-1252"},
    {"EASTEUROPE_CHARSET", 238, "windows-1250"},
    {"GB2312_CHARSET", 134, "CP936"},
    {"GREEK_CHARSET", 161, "windows-1253"},
    {"HANGEUL_CHARSET", 129, "CP949"},
    {"HEBREW_CHARSET", 177, "windows-1255"},
    {"JOHAB_CHARSET", 130, "CP1361"},
    {"MAC_CHARSET", 77, "MACINTOSH"},
    {"OEM_CHARSET", 255, "CP437"},
    {"RUSSIAN_CHARSET", 204, "windows-1251"},
    {"SHIFTJIS_CHARSET", 128, "CP932"},
    // A symbol font draws bytes as they are; the bytes are kept as the default page keeps them.
    {"SYMBOL_CHARSET", 2, "windows-1252"},
    {"THAI_CHARSET", 222, "CP874"},
    {"TURKISH_CHARSET", 162, "windows-1254"},
}};
inline constexpr int kDefaultCharacterSet = 4; // DEFAULT_CHARSET

// The list entry to show for a document read in `codePage`: DEFAULT_CHARSET for the default
// page (or an unknown one), else the entry of that page.
int characterSetOf(const QByteArray& codePage);

// The text as it reads when its bytes in `from` are read in `to` instead; nothing when a
// character of the text has no byte in `from` (the text would not survive).
std::optional<QString> reinterpretText(const QString& text, const QByteArray& from,
                                       const QByteArray& to);

} // namespace wizards
