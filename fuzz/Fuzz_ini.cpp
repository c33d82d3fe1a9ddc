/*
 * Writes the fuzz bytes to a settings file in a temporary folder and reads them back through every
 * section, key and value reader. It then writes a fixed non-ASCII value into the first section
 * found (or "Fuzz" when there is none) and aborts unless it reads back unchanged.
 */
#include "FuzzInput.h"
#include "platform/core/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// Any bytes as a settings file: every reader copes, and a value written reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the folder is made once and reused; each run truncates the same file before
    // writing.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(fuzzBytes(data, size));
    }
    TIniFile ini(path);
    QStringList sections;
    ini.ReadSections(sections);
    for (const QString& section : sections) {
        QStringList keys;
        ini.ReadSection(section, keys);
        QStringList values;
        ini.ReadSectionValues(section, values);
        for (const QString& key : keys) {
            ini.ReadInteger(section, key, 0);
            ini.ReadFloat(section, key, 0.0);
            ini.ValueExists(section, key);
        }
    }
    const QString section =
        sections.isEmpty() ? QStringLiteral("Fuzz") : sections.first().trimmed();
    // A trimmed name that is blank or holds "]" ends the run before the write, so the round trip
    // is checked only on other section names.
    if (section.isEmpty() || section.contains(u']'))
        return 0;
    const QString value = QStringLiteral("v\u00e9\u4e2d=1");
    if (!ini.WriteString(section, QStringLiteral("FuzzKey"), value))
        std::abort();
    if (ini.ReadString(section, QStringLiteral("FuzzKey"), QString()) != value)
        std::abort();
    return 0;
}
