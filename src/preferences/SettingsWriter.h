#pragma once

#include "platform/core/IniFile.h"
#include "settings/PrintLayout.h"
#include "settings/Setting.h"

#include <type_traits>

namespace preferences {

// Writes the keys of one page, in order. The first refused write stops the rest (the file refuses
// them all alike) and is told by the command's failure scope.
class SettingsWriter final {
public:
    explicit SettingsWriter(const QString& settingsPath) : ini_(settingsPath) {}

    template <typename T>
    void Put(const settings::Setting<T>& setting, const std::type_identity_t<T>& value) {
        if (result_)
            result_ = setting.write(ini_, value);
    }
    void Put(const settings::PrintLayout& layout) {
        if (result_)
            result_ = layout.write(ini_);
    }

    bool ok() const { return result_.ok(); }

private:
    TIniFile ini_;
    IoResult result_;
};

} // namespace preferences
