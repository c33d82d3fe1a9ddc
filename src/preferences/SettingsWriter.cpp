/*
 * Writes single keys into the settings file's Options section through one guard, so a write is
 * tried only while every earlier one has succeeded.
 */
#include "preferences/SettingsWriter.h"

namespace preferences {

namespace {

const QString kOptions = QStringLiteral("Options");

} // namespace

// The lambda runs only while result_ is ok, and its result then replaces result_, so the first
// failure is the one that is kept.
template <typename Write> void SettingsWriter::put(Write write) {
    if (result_.ok())
        result_ = write();
}

void SettingsWriter::Bool(const char* key, bool value) {
    put([&] { return ini_.WriteBool(kOptions, QString::fromLatin1(key), value); });
}

void SettingsWriter::Int(const char* key, int value) {
    put([&] { return ini_.WriteInteger(kOptions, QString::fromLatin1(key), value); });
}

void SettingsWriter::Float(const char* key, double value) {
    put([&] { return ini_.WriteFloat(kOptions, QString::fromLatin1(key), value); });
}

void SettingsWriter::String(const char* key, const QString& value) {
    put([&] { return ini_.WriteString(kOptions, QString::fromLatin1(key), value); });
}

} // namespace preferences
