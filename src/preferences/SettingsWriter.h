#pragma once

#include "platform/IniFile.h"

namespace preferences {

// Writes the keys of one page into section "Options", in order. The first refused write stops the
// rest (the file refuses them all alike) and is told by the command's failure scope.
class SettingsWriter final {
public:
    explicit SettingsWriter(const QString& settingsPath) : ini_(settingsPath) {}

    void Bool(const char* key, bool value);
    void Int(const char* key, int value);
    void Float(const char* key, double value);
    void String(const char* key, const QString& value);

    bool ok() const { return result_.ok(); }

private:
    template <typename Write> void put(Write write);

    TIniFile ini_;
    IoResult result_;
};

} // namespace preferences
