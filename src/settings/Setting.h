#pragma once

#include "platform/core/IoResult.h"

#include <QString>

#include <type_traits>

class TIniFile;

namespace settings {

namespace detail {
// Text settings keep their default as a literal, so that every descriptor can be constexpr.
template <typename T> struct DefaultOf { using type = T; };
template <> struct DefaultOf<QString> { using type = const char*; };
} // namespace detail

// One key of the settings file: its section, its name, and what an absent or unreadable value
// reads as. Every reader and writer of the key goes through it, so that they agree.
template <typename T> struct Setting {
    const char* section;
    const char* key;
    typename detail::DefaultOf<T>::type fallback;

    T read(const TIniFile& ini) const;
    // The same key read with another reader's default (see the table for where readers differ).
    T read(const TIniFile& ini, const T& otherDefault) const;
    [[nodiscard]] IoResult write(TIniFile& ini, const T& value) const;

    T defaultValue() const {
        if constexpr (std::is_same_v<T, QString>)
            return QString::fromLatin1(fallback);
        else
            return fallback;
    }
    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
};

extern template struct Setting<bool>;
extern template struct Setting<int>;
extern template struct Setting<double>;
extern template struct Setting<QString>;

} // namespace settings
