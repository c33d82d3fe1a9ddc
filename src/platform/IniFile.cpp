/*
 * Reads and edits INI text one call at a time. Every read decodes the whole file, or the bytes a
 * snapshot took, into lines and classifies each line as a section head, a key or other text. Only
 * the first section of the wanted name is searched, and names match without regard to case. Every
 * write reads the file again, refuses when the file exists but cannot be read, edits the lines and
 * re-encodes them in the format they were read in. It then writes atomically, and only when the
 * bytes changed; refusals are returned and also noted with IoFailureScope.
 */
#include "platform/IniFile.h"

#include "platform/TextFile.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <limits>
#include <optional>
#include <vector>

// The file as lines without their breaks, and the encoding and breaks to write it back in.
struct IniText {
    QStringList lines;
    // The encoding and line breaks found on reading, reused when the lines are written back.
    TextFormat format;
    QByteArray bytes; // as read, so that a write that changes nothing is not made
    // False for a missing or unread file, so even an empty text is written out to create it.
    bool exists = false;
};

namespace {

enum class LineKind { Other, Section, Key };

struct IniLine {
    LineKind kind = LineKind::Other;
    QStringView name;  // section or key name, blanks around it removed
    QStringView value; // everything after the first "=" of a key line
};

// The returned views point into line, which must outlive them. A head needs "[" first and a "]"
// after it: " [ Main ] " names "Main", while "[Main" with no "]" may still read as a key. Blank
// lines and ";" lines are other text. A key's name is the trimmed text before the first "=", and
// its value is kept untrimmed, so "Width = 80" gives "Width" and " 80".
IniLine classify(const QString& line) {
    const QStringView trimmed = QStringView(line).trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.lastIndexOf(u']');
        if (close > 0)
            return {LineKind::Section, trimmed.mid(1, close - 1).trimmed(), {}};
    }
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return {};
    // Searched in the untrimmed line; only the name is trimmed afterwards.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    const QStringView name = QStringView(line).left(equals).trimmed();
    if (name.isEmpty())
        return {};
    return {LineKind::Key, name, QStringView(line).mid(equals + 1)};
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Case folding gives one set entry to names that are equal without regard to case, so duplicates
// can be dropped.
QString foldedName(QStringView name) {
    return name.toString().toCaseFolded();
}

IniText parseText(const QByteArray& bytes) {
    IniText text;
    text.bytes = bytes;
    text.exists = true;
    const LoadedText loaded = decodeText(bytes);
    text.format = loaded.format;
    // The decoded text uses CRLF breaks, so "a\r\nb\r\n" splits into "a", "b" and a final empty
    // piece, which is dropped below.
    text.lines = QString::fromUtf8(loaded.utf8Crlf).split(QStringLiteral("\r\n"));
    // split always returns at least one piece, so last() has an item; empty bytes end as no lines
    // at all.
    if (text.lines.last().isEmpty())
        text.lines.removeLast(); // the break that ends the last line
    return text;
}

// A missing or unreadable file reads as an empty one: every reader gets its default.
IniText readForReading(const QString& path) {
    QByteArray bytes;
    if (!readFileBytes(path, bytes))
        return {};
    return parseText(bytes);
}

// Every refused write is told to the user (see IoFailureScope) and returned.
IoResult unableToWrite(const QString& path) {
    IoResult result = IoResult::Failure(QStringLiteral("Unable to write to %1").arg(path));
    IoFailureScope::Note(result);
    return result;
}

// A file that exists but cannot be read is not written over: its contents would be lost.
bool readForWriting(const QString& path, IniText& text) {
    QByteArray bytes;
    bool missing = false;
    // missing is set when the file does not exist; an empty text is then written fresh, while any
    // other read failure returns false.
    if (readFileBytes(path, bytes, &missing)) {
        text = parseText(bytes);
        return true;
    }
    text = {};
    return missing;
}

IoResult writeText(const QString& path, IniText& text) {
    // Every line, the last one included, ends in CRLF; no lines gives no bytes.
    QString joined = text.lines.join(QStringLiteral("\r\n"));
    if (!text.lines.isEmpty())
        joined += QStringLiteral("\r\n");
    // A value the code page cannot hold (a path in another script) moves the file to UTF-8
    // rather than losing characters; such a file is read back as UTF-8.
    if (!text.format.utf8 && !canEncode(joined, text.format))
        text.format.utf8 = true;
    const QByteArray bytes = encodeText(joined.toUtf8(), text.format);
    // An unchanged file is not written, so its modification time stays as it was.
    if (text.exists && bytes == text.bytes)
        return {};
    if (!writeFileAtomically(path, bytes))
        return unableToWrite(path);
    return {};
}

// Where a section stands: its head line, the line after its last key line (or after its head)
// and the line of a given key. Only the first section of a name counts.
struct SectionPlace {
    qsizetype head = -1;
    qsizetype insertAt = -1;
    qsizetype keyLine = -1;
};

SectionPlace findPlace(const QStringList& lines, QStringView section, QStringView key) {
    SectionPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine line = classify(lines.at(i));
        if (line.kind == LineKind::Section) {
            if (place.head >= 0)
                break;
            if (sameName(line.name, section))
                place.head = place.insertAt = i;
        } else if (line.kind == LineKind::Key && place.head >= 0) {
            place.insertAt = i;
            // Only the first line of a repeated key is taken, the same line that readers return.
            if (place.keyLine < 0 && sameName(line.name, key))
                place.keyLine = i;
        }
    }
    if (place.head >= 0)
        ++place.insertAt;
    return place;
}

// Calls visit(name, value) for each key of the section, once per name, in file order.
template <typename Visit>
void forEachKey(const QStringList& lines, QStringView section, Visit visit) {
    bool inSection = false;
    bool seenSection = false;
    QSet<QString> seen;
    for (const QString& text : lines) {
        const IniLine line = classify(text);
        if (line.kind == LineKind::Section) {
            // The head after the first matching section ends the walk, so later sections of the
            // same name are never read; before a match, each non-matching head leaves inSection
            // false.
            if (seenSection)
                return;
            inSection = seenSection = sameName(line.name, section);
        } else if (line.kind == LineKind::Key && inSection) {
            const QString folded = foldedName(line.name);
            // A name repeated within the section yields only its first value.
            if (!seen.contains(folded)) {
                seen.insert(folded);
                visit(line.name, line.value);
            }
        }
    }
}

std::optional<QString> findValue(const IniText& text, QStringView section, QStringView key) {
    std::optional<QString> found;
    forEachKey(text.lines, section.trimmed(), [&](QStringView name, QStringView value) {
        // The key is trimmed to match the names classify returns; the value is handed on
        // untrimmed.
        if (!found && sameName(name, key.trimmed()))
            found = value.toString();
    });
    return found;
}

// One write never makes more than one line.
QString singleLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Accepts only hex digits, at least one, with a total of at most 0xFFFFFFFF. The bound is checked
// after each digit, so the 64-bit sum never overflows: "FFFFFFFF" passes and "100000000" fails.
bool parseHex(QStringView digits, quint32& value) {
    if (digits.isEmpty())
        return false;
    quint64 result = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const int digit = u >= '0' && u <= '9'   ? u - '0'
                          : u >= 'a' && u <= 'f' ? u - 'a' + 10
                          : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        result = result * 16 + quint64(digit);
        if (result > std::numeric_limits<quint32>::max())
            return false;
    }
    value = quint32(result);
    return true;
}

// The magnitude may reach one more than INT_MAX so that "-2147483648" parses. The sign is applied
// afterwards, and the same magnitude without a minus is refused by the second check.
bool parseDecimal(QStringView digits, bool negative, int& value) {
    if (digits.isEmpty())
        return false;
    qint64 result = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c.unicode() - '0');
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    result = negative ? -result : result;
    if (result > std::numeric_limits<int>::max())
        return false;
    value = int(result);
    return true;
}

} // namespace

bool parseIniInteger(const QString& text, int& value) {
    const QStringView t(text);
    quint32 hex = 0;
    // "0x" takes no sign and needs at least one digit after it; "0x" alone and "-0x10" fall
    // through to the decimal parse and fail there.
    if (t.size() > 2 && t.startsWith(u"0x", Qt::CaseInsensitive)) {
        if (!parseHex(t.mid(2), hex))
            return false;
        value = int(hex); // eight digits wrap to negative, as system colours need
        return true;
    }
    const bool negative = t.startsWith(u'-');
    // One "+" or "-" may lead; nothing is trimmed here, so callers trim first.
    const QStringView rest = negative || t.startsWith(u'+') ? t.mid(1) : t;
    if (rest.startsWith(u'$')) {
        if (!parseHex(rest.mid(1), hex))
            return false;
        // The negation is done unsigned, so "-$10" gives -16 and large magnitudes wrap the same
        // way the "0x" branch does.
        value = negative ? int(0u - hex) : int(hex);
        return true;
    }
    return parseDecimal(rest, negative, value);
}

QString formatIniFloat(double value) {
    QLocale locale;
    // Grouping is left out, so 1234.5 reads "1234,5" in a locale with a decimal comma and "1234.5"
    // in English.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

bool parseIniFloat(const QString& text, double& value) {
    QLocale locale;
    // Grouped text is refused, matching what formatIniFloat writes; the decimal mark must be the
    // current locale's.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double result = locale.toDouble(text.trimmed(), &ok);
    if (ok)
        value = result;
    return ok;
}

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

// The file's bytes are read once. Reads on the returned object, and on its copies, which share
// taken_, parse those bytes instead of the file. Writes still go to the file itself, so the
// snapshot's reads do not see them.
TIniFile TIniFile::Snapshot(QString fileName) {
    TIniFile ini(std::move(fileName));
    auto taken = std::make_shared<Taken>();
    taken->exists = readFileBytes(ini.fileName_, taken->bytes).ok();
    ini.taken_ = std::move(taken);
    return ini;
}

IniText TIniFile::readText() const {
    if (!taken_)
        return readForReading(fileName_);
    // A file that was absent or unreadable when the snapshot was taken reads as empty.
    return taken_->exists ? parseText(taken_->bytes) : IniText{};
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    return findValue(readText(), section, key).value_or(def);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int value = 0;
    const std::optional<QString> text = findValue(readText(), section, key);
    // The value is trimmed before parsing; text that does not parse, such as "abc" or "", gives
    // def.
    return text && parseIniInteger(text->trimmed(), value) ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // Any non-zero integer reads as true; a value that is not an integer gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    double value = 0;
    const std::optional<QString> text = findValue(readText(), section, key);
    return text && parseIniFloat(*text, value) ? value : def;
}

IoResult TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Line breaks in the names and the value become spaces, so each edit stays on one line; names
    // are trimmed to match how classify reads them.
    const QString sectionName = singleLine(section.trimmed());
    const QString keyName = singleLine(key.trimmed());
    if (keyName.isEmpty())
        return {}; // a line without a name could never be read back
    IniText text;
    if (!readForWriting(fileName_, text))
        return unableToWrite(fileName_);
    const SectionPlace place = findPlace(text.lines, sectionName, keyName);
    const QString line = keyName + u'=' + singleLine(value);
    // Three cases: the key's own line is replaced, a new line goes after the section's last key,
    // or a new section is appended at the end.
    if (place.keyLine >= 0) {
        // The name keeps the spelling it has in the file.
        const IniLine old = classify(text.lines.at(place.keyLine));
        text.lines[place.keyLine] = old.name.toString() + u'=' + singleLine(value);
    } else if (place.head >= 0) {
        text.lines.insert(place.insertAt, line);
    } else {
        // A blank line separates a new section from the text above it, unless the file is empty or
        // already ends with a blank line.
        if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
            text.lines.append(QString());
        text.lines.append(u'[' + sectionName + u']');
        text.lines.append(line);
    }
    return writeText(fileName_, text);
}

IoResult TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

IoResult TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

IoResult TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    return WriteString(section, key, formatIniFloat(value));
}

void TIniFile::ReadSection(const QString& section, QStringList& list) const {
    const IniText text = readText();
    list.clear();
    // Each name is listed once, in the spelling of its first line.
    forEachKey(text.lines, section.trimmed(),
               [&](QStringView name, QStringView) { list.append(name.toString()); });
}

void TIniFile::ReadSections(QStringList& list) const {
    const IniText text = readText();
    list.clear();
    QSet<QString> seen;
    for (const QString& line : text.lines) {
        const IniLine parsed = classify(line);
        if (parsed.kind != LineKind::Section)
            continue;
        // Sections are deduplicated without regard to case, and the first spelling is the one
        // listed.
        const QString folded = foldedName(parsed.name);
        if (!seen.contains(folded)) {
            seen.insert(folded);
            list.append(parsed.name.toString());
        }
    }
}

void TIniFile::ReadSectionValues(const QString& section, QStringList& list) const {
    const IniText text = readText();
    // The list's lines by name (the text before their first "="), matched without regard to case.
    QHash<QString, qsizetype> byName;
    // List lines without "=" are never matched; for a name that repeats, its first line is the one
    // updated.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const qsizetype equals = list.at(i).indexOf(u'=');
        const QString folded = foldedName(QStringView(list.at(i)).left(equals));
        if (equals >= 0 && !byName.contains(folded))
            byName.insert(folded, i);
    }
    std::vector<bool> removed(size_t(list.size()), false);
    // Example: the list "a=1", "b=2", "z" with keys "A=5", "b=", "c=3" becomes "A=5", "z", "c=3".
    // The a line is rewritten in the file's spelling, b's empty value marks its line for removal,
    // and c is appended.
    forEachKey(text.lines, section.trimmed(), [&](QStringView name, QStringView value) {
        const QString folded = foldedName(name);
        const auto found = byName.constFind(folded);
        // Only nothing at all after "=" removes a line; "b= " keeps a line whose value is a blank.
        if (value.isEmpty()) {
            if (found != byName.constEnd()) {
                removed[size_t(*found)] = true;
                byName.remove(folded);
            }
        } else if (found != byName.constEnd()) {
            list[*found] = name.toString() + u'=' + value.toString();
        } else {
            // The appended line is indexed as well, and removed grows with list, so their indices
            // stay aligned.
            byName.insert(folded, list.size());
            list.append(name.toString() + u'=' + value.toString());
            removed.push_back(false);
        }
    });
    // Compaction keeps the surviving lines in their order.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!removed[size_t(i)])
            list[kept++] = list.at(i);
    list.resize(kept);
}

// Any head with that name counts, not only the first.
bool TIniFile::SectionExists(const QString& section) const {
    const IniText text = readText();
    for (const QString& line : text.lines) {
        const IniLine parsed = classify(line);
        if (parsed.kind == LineKind::Section && sameName(parsed.name, section.trimmed()))
            return true;
    }
    return false;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return findValue(readText(), section, key).has_value();
}

IoResult TIniFile::DeleteKey(const QString& section, const QString& key) {
    IniText text;
    if (!readForWriting(fileName_, text))
        return unableToWrite(fileName_);
    const SectionPlace place = findPlace(text.lines, section.trimmed(), key.trimmed());
    // A key that is not there counts as success, and nothing is written.
    if (place.keyLine < 0)
        return {};
    // Only the first line of the key in the first matching section is removed.
    text.lines.removeAt(place.keyLine);
    return writeText(fileName_, text);
}
