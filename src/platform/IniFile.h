#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// Raised when the file system refuses a write; the message is "Unable to write to <path>".
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An INI file read and written on every call, as the desktop's private-profile functions do:
// nothing is cached, so a value written by one handler is seen by the next reader at once.
// Section and key names match without regard to letter case. Writes reach the disk atomically
// before they return; lines that are neither section heads nor keys are kept as they are.
class TIniFile final {
public:
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);

    // Replaces the list by the section's key names, in file order.
    void ReadSection(const QString& section, QStringList& list) const;
    // Replaces the list by the file's section names, in file order.
    void ReadSections(QStringList& list) const;
    // For each key in file order: sets "key=value" in the list (replacing a line of the same key);
    // an empty value removes that key's line. The list is not cleared first.
    void ReadSectionValues(const QString& section, QStringList& list) const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void DeleteKey(const QString& section, const QString& key);

private:
    QString fileName_;
};

// Integer text as the settings file reads it: optional sign and decimal digits, "$" or "0x" and
// hexadecimal digits. False when the text is none of these.
bool parseIniInteger(const QString& text, int& value);
// Reals are written in the user's locale: shortest text with at most 15 significant digits.
QString formatIniFloat(double value);
bool parseIniFloat(const QString& text, double& value);
