/*
 * Reads and writes one settings key by choosing, at compile time, the ini file's typed call for
 * the setting's value type. Any type other than bool, int or double goes through the string calls.
 */
#include "settings/Setting.h"

#include "platform/core/IniFile.h"

#include <type_traits>

namespace settings {

template <typename T> T Setting<T>::read(const TIniFile& ini) const {
    return read(ini, defaultValue());
}

// The caller's default is passed to the ini reader in place of the fallback. Only the branch that
// matches T is compiled, so Setting<int> never instantiates the ReadString call.
template <typename T> T Setting<T>::read(const TIniFile& ini, const T& otherDefault) const {
    if constexpr (std::is_same_v<T, bool>)
        return ini.ReadBool(sectionName(), keyName(), otherDefault);
    else if constexpr (std::is_same_v<T, int>)
        return ini.ReadInteger(sectionName(), keyName(), otherDefault);
    else if constexpr (std::is_same_v<T, double>)
        return ini.ReadFloat(sectionName(), keyName(), otherDefault);
    else
        return ini.ReadString(sectionName(), keyName(), otherDefault);
}

template <typename T> IoResult Setting<T>::write(TIniFile& ini, const T& value) const {
    if constexpr (std::is_same_v<T, bool>)
        return ini.WriteBool(sectionName(), keyName(), value);
    else if constexpr (std::is_same_v<T, int>)
        return ini.WriteInteger(sectionName(), keyName(), value);
    else if constexpr (std::is_same_v<T, double>)
        return ini.WriteFloat(sectionName(), keyName(), value);
    else
        return ini.WriteString(sectionName(), keyName(), value);
}

// These explicit instantiations match the extern declarations in the header, so the template
// bodies are compiled only here.
template struct Setting<bool>;
template struct Setting<int>;
template struct Setting<double>;
template struct Setting<QString>;

} // namespace settings
