#include "platform/core/IniFile.h"

#include "platform/core/TextFile.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

// The file's bytes as read. Lines are found and classified on the bytes themselves (brackets,
// "=" and ";" are the same bytes in UTF-8 and in the code page), so a read costs one pass over
// the file however large it is; only the names and values asked for are decoded.
struct IniText {
    QByteArray bytes;
    bool exists = false;
    std::optional<bool> utf8; // decided the first time a non-ASCII byte has to be read
};

namespace {

const QByteArray kIniBom("\xEF\xBB\xBF");

// Byte offsets into the file: [begin, end).
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype size() const { return end - begin; }
};

// One line: its text without the break, and where the next line starts.
struct LineSpan {
    Span text;
    qsizetype next = 0;
    bool hasBreak() const { return next > text.end; }
};

// Calls visit(line) for each line in order until it returns false. A line ends at CR LF, CR or
// LF; a UTF-8 byte order mark is not part of the first line. The next CR and LF are kept apart,
// so a file that holds only one of them is not searched again for the other at every line.
template <typename Visit> void forEachLine(const QByteArray& bytes, Visit visit) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    const auto find = [&](qsizetype from, char c) {
        const void* at = std::memchr(data + from, c, size_t(size - from));
        return at ? static_cast<const char*>(at) - data : size;
    };
    qsizetype pos = bytes.startsWith(kIniBom) ? kIniBom.size() : 0;
    qsizetype cr = find(pos, '\r');
    qsizetype lf = find(pos, '\n');
    while (pos < size) {
        const qsizetype end = std::min(cr, lf);
        qsizetype next = end;
        if (end < size)
            next += (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1;
        if (!visit(LineSpan{{pos, end}, next}))
            return;
        pos = next;
        if (cr < pos)
            cr = find(pos, '\r');
        if (lf < pos)
            lf = find(pos, '\n');
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

Span trimmed(const char* data, Span s) {
    while (s.begin < s.end && isBlank(data[s.begin]))
        ++s.begin;
    while (s.end > s.begin && isBlank(data[s.end - 1]))
        --s.end;
    return s;
}

bool isAscii(const char* data, Span s) {
    for (qsizetype i = s.begin; i < s.end; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

enum class LineKind { Other, Section, Key };

struct IniLine {
    LineKind kind = LineKind::Other;
    Span name;  // section or key name, blanks around it removed
    Span value; // everything after the first "=" of a key line
};

IniLine classify(const QByteArray& bytes, const LineSpan& line) {
    const char* data = bytes.constData();
    const Span text = trimmed(data, line.text);
    if (text.size() == 0 || data[text.begin] == ';')
        return {};
    if (data[text.begin] == '[') {
        for (qsizetype close = text.end - 1; close > text.begin; --close)
            if (data[close] == ']')
                return {LineKind::Section, trimmed(data, {text.begin + 1, close}), {}};
    }
    const void* equals = std::memchr(data + line.text.begin, '=', size_t(line.text.size()));
    if (!equals)
        return {};
    const qsizetype at = static_cast<const char*>(equals) - data;
    const Span name = trimmed(data, {line.text.begin, at});
    if (name.size() == 0)
        return {};
    return {LineKind::Key, name, {at + 1, line.text.end}};
}

bool fileIsUtf8(IniText& text) {
    if (!text.utf8)
        text.utf8 = text.exists && decodeText(text.bytes).format.utf8;
    return *text.utf8;
}

// Bytes read in the settings file's code page whatever they hold. A 0xFF byte never occurs in
// UTF-8, so put before them it makes the reader take the code page.
QString fromCodePage(const QByteArray& bytes) {
    return QString::fromUtf8(decodeText(QByteArray(1, '\xFF') + bytes).utf8Crlf).mid(1);
}

QString decoded(IniText& text, Span s) {
    const char* data = text.bytes.constData();
    if (isAscii(data, s))
        return QString::fromLatin1(data + s.begin, s.size());
    const QByteArray bytes = text.bytes.mid(s.begin, s.size());
    return fileIsUtf8(text) ? QString::fromUtf8(bytes) : fromCodePage(bytes);
}

bool asciiEqualIgnoringCase(const char* a, const char* b, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// A name asked for, matched against the file's names without regard to letter case. An ASCII
// name is compared on the bytes; a name with other characters is compared decoded.
class WantedName {
public:
    explicit WantedName(const QString& name) : name_(name.trimmed()) {
        for (const QChar c : std::as_const(name_))
            ascii_ = ascii_ && c.unicode() < 0x80;
        if (ascii_)
            latin1_ = name_.toLatin1();
    }

    bool matches(IniText& text, Span name) const {
        const char* data = text.bytes.constData();
        if (ascii_)
            return name.size() == latin1_.size() &&
                   asciiEqualIgnoringCase(data + name.begin, latin1_.constData(), name.size());
        return !isAscii(data, name) && decoded(text, name).compare(name_, Qt::CaseInsensitive) == 0;
    }

private:
    QString name_;
    bool ascii_ = true;
    QByteArray latin1_;
};

// Folded for telling names apart in a list.
QString foldedName(const QString& name) {
    return name.toCaseFolded();
}

// Calls visit(nameSpan, valueSpan) for each key line of the first section of the name, in file
// order (names repeated included).
template <typename Visit> void forEachKeyLine(IniText& text, const QString& section, Visit visit) {
    const WantedName wanted(section);
    bool inSection = false;
    forEachLine(text.bytes, [&](const LineSpan& span) {
        const IniLine line = classify(text.bytes, span);
        if (line.kind == LineKind::Section) {
            if (inSection)
                return false;
            inSection = wanted.matches(text, line.name);
        } else if (line.kind == LineKind::Key && inSection) {
            visit(line.name, line.value);
        }
        return true;
    });
}

// Calls visit(name, value) for each key of the section, once per name, in file order.
template <typename Visit> void forEachKey(IniText& text, const QString& section, Visit visit) {
    QSet<QString> seen;
    forEachKeyLine(text, section, [&](Span name, Span value) {
        const QString decodedName = decoded(text, name);
        const QString folded = foldedName(decodedName);
        if (seen.contains(folded))
            return;
        seen.insert(folded);
        visit(decodedName, value);
    });
}

std::optional<QString> findValue(IniText text, const QString& section, const QString& key) {
    const WantedName wanted(key);
    std::optional<Span> found;
    forEachKeyLine(text, section, [&](Span name, Span value) {
        if (!found && wanted.matches(text, name))
            found = value;
    });
    if (!found)
        return std::nullopt;
    return decoded(text, *found);
}

IniText parseText(const QByteArray& bytes) {
    IniText text;
    text.bytes = bytes;
    text.exists = true;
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
    if (readFileBytes(path, bytes, &missing)) {
        text = parseText(bytes);
        return true;
    }
    text = {};
    return missing;
}

IoResult writeBytes(const QString& path, const IniText& before, const QByteArray& bytes) {
    if (before.exists && bytes == before.bytes)
        return {};
    if (!writeFileAtomically(path, bytes))
        return unableToWrite(path);
    return {};
}

const TextFormat kCodePage{};

// Text in the file's encoding; nullopt when the file's code page cannot hold it.
std::optional<QByteArray> encoded(IniText& text, const QString& value) {
    bool ascii = true;
    for (const QChar c : value)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return value.toLatin1();
    if (fileIsUtf8(text))
        return value.toUtf8();
    if (!canEncode(value, kCodePage))
        return std::nullopt;
    return encodeText(value.toUtf8(), kCodePage);
}

// A value the code page cannot hold (a path in another script) moves the file to UTF-8 rather
// than losing characters; every line keeps its own break.
void moveToUtf8(IniText& text) {
    QByteArray out;
    out.reserve(text.bytes.size() + text.bytes.size() / 8);
    forEachLine(text.bytes, [&](const LineSpan& line) {
        out += decoded(text, line.text).toUtf8();
        out += text.bytes.mid(line.text.end, line.next - line.text.end);
        return true;
    });
    text.bytes = out;
    text.utf8 = true;
}

// The file's own line break (its first one), CR LF when it has none.
QByteArray lineBreakOf(const QByteArray& bytes) {
    QByteArray brk = "\r\n";
    forEachLine(bytes, [&](const LineSpan& line) {
        if (line.hasBreak())
            brk = bytes.mid(line.text.end, line.next - line.text.end);
        return !line.hasBreak();
    });
    return brk;
}

// Where a section stands: its head line, its last key line (or its head) after which a new key
// goes, and the line of a given key. Only the first section of a name counts.
struct SectionPlace {
    std::optional<LineSpan> head;
    LineSpan insertAfter;
    std::optional<LineSpan> keyLine;
    Span keyName;
    std::optional<LineSpan> last; // the file's last line
    bool lastIsBlank = true;      // that line holds nothing but blanks
};

SectionPlace findPlace(IniText& text, const QString& section, const QString& key) {
    const WantedName wantedSection(section);
    const WantedName wantedKey(key);
    SectionPlace place;
    bool inSection = false;
    forEachLine(text.bytes, [&](const LineSpan& span) {
        place.last = span;
        place.lastIsBlank = trimmed(text.bytes.constData(), span.text).size() == 0;
        const IniLine line = classify(text.bytes, span);
        if (line.kind == LineKind::Section) {
            if (place.head) {
                inSection = false;
            } else if (wantedSection.matches(text, line.name)) {
                place.head = place.insertAfter = span;
                inSection = true;
            }
        } else if (line.kind == LineKind::Key && inSection) {
            place.insertAfter = span;
            if (!place.keyLine && wantedKey.matches(text, line.name)) {
                place.keyLine = span;
                place.keyName = line.name;
            }
        }
        return true;
    });
    return place;
}

// One write never makes more than one line.
QString singleLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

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
    if (t.size() > 2 && t.startsWith(u"0x", Qt::CaseInsensitive)) {
        if (!parseHex(t.mid(2), hex))
            return false;
        value = int(hex); // eight digits wrap to negative, as system colours need
        return true;
    }
    const bool negative = t.startsWith(u'-');
    const QStringView rest = negative || t.startsWith(u'+') ? t.mid(1) : t;
    if (rest.startsWith(u'$')) {
        if (!parseHex(rest.mid(1), hex))
            return false;
        value = negative ? int(0u - hex) : int(hex);
        return true;
    }
    return parseDecimal(rest, negative, value);
}

QString formatIniFloat(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

bool parseIniFloat(const QString& text, double& value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double result = locale.toDouble(text.trimmed(), &ok);
    if (ok)
        value = result;
    return ok;
}

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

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
    return taken_->exists ? parseText(taken_->bytes) : IniText{};
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    return findValue(readText(), section, key).value_or(def);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int value = 0;
    const std::optional<QString> text = findValue(readText(), section, key);
    return text && parseIniInteger(text->trimmed(), value) ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    double value = 0;
    const std::optional<QString> text = findValue(readText(), section, key);
    return text && parseIniFloat(*text, value) ? value : def;
}

IoResult TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString sectionName = singleLine(section.trimmed());
    const QString keyName = singleLine(key.trimmed());
    if (keyName.isEmpty())
        return {}; // a line without a name could never be read back
    IniText text;
    if (!readForWriting(fileName_, text))
        return unableToWrite(fileName_);
    const QString valueText = singleLine(value);
    if (!encoded(text, sectionName + keyName + valueText))
        moveToUtf8(text);
    const QByteArray valueBytes = *encoded(text, valueText);
    const QByteArray& bytes = text.bytes;
    const QByteArray brk = lineBreakOf(bytes);
    const SectionPlace place = findPlace(text, sectionName, keyName);
    QByteArray out;
    if (place.keyLine) {
        // The name keeps the spelling it has in the file.
        const LineSpan& line = *place.keyLine;
        out = bytes.left(line.text.begin) + bytes.mid(place.keyName.begin, place.keyName.size()) +
              '=' + valueBytes + bytes.mid(line.text.end);
    } else if (place.head) {
        const LineSpan& after = place.insertAfter;
        out = bytes.left(after.next);
        if (!after.hasBreak())
            out += brk;
        out += *encoded(text, keyName) + '=' + valueBytes + brk + bytes.mid(after.next);
    } else {
        out = bytes;
        if (place.last && !place.last->hasBreak())
            out += brk;
        if (!place.lastIsBlank)
            out += brk;
        out += '[' + *encoded(text, sectionName) + ']' + brk;
        out += *encoded(text, keyName) + '=' + valueBytes + brk;
    }
    return writeBytes(fileName_, text, out);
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
    IniText text = readText();
    list.clear();
    forEachKey(text, section, [&](const QString& name, Span) { list.append(name); });
}

void TIniFile::ReadSections(QStringList& list) const {
    IniText text = readText();
    list.clear();
    QSet<QString> seen;
    forEachLine(text.bytes, [&](const LineSpan& span) {
        const IniLine line = classify(text.bytes, span);
        if (line.kind != LineKind::Section)
            return true;
        const QString name = decoded(text, line.name);
        const QString folded = foldedName(name);
        if (!seen.contains(folded)) {
            seen.insert(folded);
            list.append(name);
        }
        return true;
    });
}

void TIniFile::ReadSectionValues(const QString& section, QStringList& list) const {
    IniText text = readText();
    // The list's lines by name (the text before their first "="), matched without regard to case.
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const qsizetype equals = list.at(i).indexOf(u'=');
        const QString folded = foldedName(list.at(i).left(equals));
        if (equals >= 0 && !byName.contains(folded))
            byName.insert(folded, i);
    }
    std::vector<bool> removed(size_t(list.size()), false);
    forEachKey(text, section, [&](const QString& name, Span valueSpan) {
        const QString folded = foldedName(name);
        const auto found = byName.constFind(folded);
        if (valueSpan.size() == 0) {
            if (found != byName.constEnd()) {
                removed[size_t(*found)] = true;
                byName.remove(folded);
            }
            return;
        }
        const QString line = name + u'=' + decoded(text, valueSpan);
        if (found != byName.constEnd()) {
            list[*found] = line;
        } else {
            byName.insert(folded, list.size());
            list.append(line);
            removed.push_back(false);
        }
    });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!removed[size_t(i)])
            list[kept++] = list.at(i);
    list.resize(kept);
}

bool TIniFile::SectionExists(const QString& section) const {
    IniText text = readText();
    const WantedName wanted(section);
    bool found = false;
    forEachLine(text.bytes, [&](const LineSpan& span) {
        const IniLine line = classify(text.bytes, span);
        found = line.kind == LineKind::Section && wanted.matches(text, line.name);
        return !found;
    });
    return found;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return findValue(readText(), section, key).has_value();
}

IoResult TIniFile::DeleteKey(const QString& section, const QString& key) {
    IniText text;
    if (!readForWriting(fileName_, text))
        return unableToWrite(fileName_);
    const SectionPlace place = findPlace(text, section.trimmed(), key.trimmed());
    if (!place.keyLine)
        return {};
    QByteArray out = text.bytes;
    out.remove(place.keyLine->text.begin, place.keyLine->next - place.keyLine->text.begin);
    return writeBytes(fileName_, text, out);
}
