#pragma once

#include "platform/core/IoResult.h"

#include <QString>
#include <QStringList>

#include <memory>

struct IniText;

// An INI file read and written on every call, as the desktop's private-profile functions do:
// nothing is cached, so a value written by one handler is seen by the next reader at once. A call
// is one pass over the file's bytes, and a write changes only the bytes of its own line, so even
// a file of many megabytes costs milliseconds.
// Section and key names match without regard to letter case, blanks around them ignored; a value
// is everything after the first "=" of its line, returned whole however long. Only the first
// section of a name counts. Writes reach the disk atomically before they return; lines that are
// neither section heads nor keys (comments, blank lines) are kept as they are. The file is read as
// UTF-8 when it is valid UTF-8 with a non-ASCII byte, else as Windows-1252, and written back in
// the same encoding and line breaks; a value that Windows-1252 cannot hold moves the file to UTF-8.
// A write that cannot be made (including over a file that exists but cannot be read) fails with
// "Unable to write to <path>", which also reaches the user through IoFailureScope.
class TIniFile final {
public:
    explicit TIniFile(QString fileName);
    // Reads answer from the file as it is now, whatever is written later; writes still go to
    // the file.
    static TIniFile Snapshot(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    // A new key goes after the last key line of its section, a new section at the end of the
    // file (after a blank line). Line breaks in the value become blanks: one key, one line.
    // Writing a value that is already there leaves the file untouched.
    IoResult WriteString(const QString& section, const QString& key, const QString& value);
    IoResult WriteInteger(const QString& section, const QString& key, int value);
    IoResult WriteBool(const QString& section, const QString& key, bool value);
    IoResult WriteFloat(const QString& section, const QString& key, double value);

    // Replaces the list by the section's key names, in file order.
    void ReadSection(const QString& section, QStringList& list) const;
    // Replaces the list by the file's section names, in file order.
    void ReadSections(QStringList& list) const;
    // For each key in file order: sets "key=value" in the list, replacing the first line of the
    // same name (the text before its first "=", letter case ignored) or adding one at the end; an
    // empty value removes that key's line instead. The list is not cleared first.
    void ReadSectionValues(const QString& section, QStringList& list) const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    IoResult DeleteKey(const QString& section, const QString& key);

private:
    struct Taken {
        bool exists = false;
        QByteArray bytes;
    };
    IniText readText() const;

    QString fileName_;
    std::shared_ptr<const Taken> taken_; // set for a snapshot
};

// Integer text as the settings file reads it: optional sign and decimal digits, optional sign,
// "$" and hexadecimal digits, or "0x" and hexadecimal digits. Up to eight hexadecimal digits wrap
// into negative values (0x80000005). False when the text is none of these.
bool parseIniInteger(const QString& text, int& value);
// Reals are written in the user's locale: shortest text with at most 15 significant digits, no
// group separators; read in the same form.
QString formatIniFloat(double value);
bool parseIniFloat(const QString& text, double& value);
