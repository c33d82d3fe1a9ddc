/*
 * Reads and writes the editor's text files. Bytes are read with a size limit after checks that the
 * path names a regular file, then decodeText picks UTF-8 (with or without BOM) or a code page and
 * gives every line a CRLF break, while recording the document's own break kind and the lines that
 * differ from it. encodeText reverses this, giving each line its break back and encoding through
 * per-code-page tables or iconv. Saves go through writeFileAtomically, which renames a new file
 * over the old one or else falls back to writeInPlace with the old content set aside. Code-page
 * tables are built once per name and shared under a mutex.
 */
#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// The marker a UTF-8 file may begin with; decodeText strips it and records it in format.bom, and
// encodeText puts it back.
constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr qsizetype kBomLength = 3;
// The top bit of each of the eight bytes in a 64-bit word; a word ANDed with it is nonzero when
// any of its bytes is 0x80 or above.
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The strerror text, converted from the locale's 8-bit encoding, gives the reason part of the
// failure messages below.
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// ---- UTF-8 ---------------------------------------------------------------------------------

struct Utf8Scan {
    // Cleared at the first malformed sequence; the scan stops there, so later bytes are never
    // looked at.
    bool valid = true;
    // Set by any byte of 0x80 or above, including a malformed one, so nonAscii false means the
    // input is plain ASCII.
    bool nonAscii = false;
};

// True for bytes 0x80 to 0xBF, which may only follow a lead byte.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at p (1..4), or 0 when the bytes are not one.
int sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    // The count of bytes left keeps a sequence cut off at the end of the buffer from being read
    // past its end.
    const qsizetype left = end - p;
    if (c < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; bytes from
    // 0xF5 up reach the final return 0.
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F)) // overlong, surrogate
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F)) // overlong, beyond U+10FFFF
            return 0;
        return 4;
    }
    return 0;
}

// Decodes a sequence whose length sequenceLength has already checked; C3 A9 gives (0x03 << 6) |
// 0x29 = U+00E9. Any length other than 1 to 3 is read as four bytes, so callers pass only a
// nonzero length.
char32_t sequenceValue(const unsigned char* p, int length) {
    switch (length) {
    case 1:
        return p[0];
    case 2:
        return char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    case 3:
        return char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    default:
        return char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
               char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
    }
}

// Writes c as 1 to 4 bytes at out, which needs room for four, and returns the count; U+00E9 gives
// C3 A9. The value is not checked, so a byte's own number from 0x80 to 0xFF encodes as two bytes.
int appendUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// Skips a run of ASCII bytes eight at a time; returns the first non-ASCII byte or `end`.
const unsigned char* skipAscii(const unsigned char* p, const unsigned char* end) {
    // Copying into a word avoids an unaligned read. Any set high bit ends the fast loop, and the
    // byte loop below then finds the exact byte.
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & kHighBits)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

Utf8Scan scanUtf8(const QByteArray& bytes) {
    Utf8Scan scan;
    auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto end = p + bytes.size();
    // Each turn skips a run of ASCII and then steps over one whole sequence.
    while ((p = skipAscii(p, end)) < end) {
        scan.nonAscii = true;
        const int length = sequenceLength(p, end);
        if (length == 0) {
            scan.valid = false;
            return scan;
        }
        p += length;
    }
    return scan;
}

// ---- Line breaks ---------------------------------------------------------------------------

// Walks the line breaks of a text in order, keeping the next CR and LF apart so that a text
// that holds only one of them is not searched again for the other at every line.
class BreakScanner {
public:
    // Both searches run at construction, so the first call to next already knows the nearest CR
    // and the nearest LF.
    BreakScanner(const char* begin, const char* end)
        : end_(end), cr_(find(begin, '\r')), lf_(find(begin, '\n')) {}

    // The next break at or after the current place: its start and length (0 at the end).
    const char* next(int& length) {
        // The nearer of the two is the next break; both equal end_ only when no break is left.
        const char* at = std::min(cr_, lf_);
        if (at == end_) {
            length = 0;
            return end_;
        }
        // A CR directly followed by LF is one break of length 2; a CR at the last byte counts
        // alone.
        length = (*at == '\r' && at + 1 < end_ && at[1] == '\n') ? 2 : 1;
        const char* from = at + length;
        // Only a cached position that this break consumed is searched again. In "a\r\nb\nc" the
        // first call returns offset 1 with length 2, after which the CR search runs to the end and
        // the LF search finds offset 4.
        if (cr_ < from)
            cr_ = find(from, '\r');
        if (lf_ < from)
            lf_ = find(from, '\n');
        return at;
    }

private:
    // The next c at or after `from`, or the end when there is none (so it is not searched again).
    const char* find(const char* from, char c) const {
        const void* found = std::memchr(from, c, size_t(end_ - from));
        return found ? static_cast<const char*>(found) : end_;
    }

    const char* end_;
    const char* cr_;
    const char* lf_;
};

// Gives the bytes written for a break style; CrLf, and any value the switch does not list, give
// CRLF.
const char* breakText(LineBreak style) {
    switch (style) {
    case LineBreak::Lf:
        return "\n";
    case LineBreak::Cr:
        return "\r";
    case LineBreak::CrLf:
        break;
    }
    return "\r\n";
}

// Length 0 means the text has no break at all, and it counts as CRLF, so that is the kind recorded
// for such a document.
LineBreak kindOf(const char* at, int length) {
    if (length == 2 || length == 0)
        return LineBreak::CrLf;
    return *at == '\n' ? LineBreak::Lf : LineBreak::Cr;
}

// The document's kind (its first break's) and the lines whose break is of another kind.
LineBreak readLineBreaks(const QByteArray& text, OtherLineBreaks& others) {
    BreakScanner scanner(text.constData(), text.constData() + text.size());
    int length = 0;
    const char* at = scanner.next(length);
    const LineBreak first = kindOf(at, length);
    // Lines are numbered from 0 by the break that ends them. The first break sets the kind, so
    // only later lines are listed, and in ascending order. For "a\nb\r\nc\n" the kind is Lf and
    // others gets {1, CrLf}.
    for (qsizetype line = 1; length; ++line) {
        at = scanner.next(length);
        if (length && kindOf(at, length) != first)
            others.push_back({line, kindOf(at, length)});
    }
    return first;
}

// ---- 8-bit code pages ----------------------------------------------------------------------

// Windows-1252 from 0x80 to 0x9F; zero marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A code page as tables. Single-byte pages are converted through the tables alone; multi-byte
// pages go through iconv and use the tables only for the bytes that are no character alone.
struct Codec {
    // The name given to iconv_open; multi-byte conversion opens it again for each call.
    QByteArray iconvName;
    // Cleared when some byte only starts a longer character or converts to other than one code
    // point.
    bool singleByte = true;
    // True when bytes 0x00 to 0x7F map to themselves, which lets the converters copy ASCII runs
    // unchanged.
    bool asciiIdentity = true;
    // The code point of each byte; an undefined byte or a lead byte keeps its own number.
    std::array<char32_t, 256> toUnicode{};
    std::bitset<256> undefined; // bytes that are no character (alone)
    // The reverse of toUnicode, used for encoding; the first byte entered for a code point wins,
    // because emplace never replaces an entry.
    std::unordered_map<char32_t, unsigned char> fromUnicode;
    // Each byte's code point already encoded as UTF-8, with its length in utf8Length, so decoding
    // a single-byte page is a table copy.
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<unsigned char, 256> utf8Length{};

    // Runs after toUnicode and undefined are filled. Defined bytes enter fromUnicode before
    // undefined ones, so a real mapping to some code point below 256 is never shadowed by an
    // undefined byte of that number.
    void finish() {
        for (int b = 0; b < 256; ++b) {
            if (!undefined[b])
                fromUnicode.emplace(toUnicode[b], static_cast<unsigned char>(b));
            if (b < 0x80 && toUnicode[b] != char32_t(b))
                asciiIdentity = false;
            utf8Length[b] = static_cast<unsigned char>(appendUtf8(utf8[b].data(), toUnicode[b]));
        }
        // An undefined byte is read as the character of its number and written back as that byte.
        for (int b = 0; b < 256; ++b)
            if (undefined[b])
                fromUnicode.emplace(char32_t(b), static_cast<unsigned char>(b));
    }
};

// Built from the table alone, without iconv, so this page is there even when iconv_open does not
// know the name; it is also what any name iconv rejects falls back to.
std::unique_ptr<Codec> makeWindows1252() {
    auto codec = std::make_unique<Codec>();
    codec->iconvName = "windows-1252";
    for (int b = 0; b < 256; ++b) {
        // Only bytes 0x80 to 0x9F can differ from their own number; a zero entry in the high table
        // marks the byte as undefined.
        const char16_t high = b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : 0;
        codec->toUnicode[b] = high ? char32_t(high) : char32_t(b);
        codec->undefined[b] = b >= 0x80 && b < 0xA0 && !high;
    }
    codec->finish();
    return codec;
}

// Learns a page from iconv one byte at a time; returns null when iconv does not know the name.
std::unique_ptr<Codec> makeIconvCodec(const QByteArray& name) {
    iconv_t cd = iconv_open("UTF-32LE", name.constData());
    if (cd == iconv_t(-1))
        return nullptr;
    auto codec = std::make_unique<Codec>();
    codec->iconvName = name;
    for (int b = 0; b < 256; ++b) {
        // Resets the conversion state, so a lead byte tried earlier cannot affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(b);
        char* inPtr = &in;
        size_t inLeft = 1;
        char32_t out[4] = {};
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        codec->toUnicode[b] = char32_t(b);
        // EILSEQ means the byte is never valid; any other error, such as incomplete input, means
        // the byte needs more bytes after it.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            if (errno == EILSEQ)
                codec->undefined[b] = true;
            else
                codec->singleByte = false; // a lead byte waiting for more
            continue;
        }
        // A null input flushes what iconv still holds, so a byte that is converted only at the
        // flush is counted too.
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        // Exactly one UTF-32 unit means the byte stands for one code point; none, or more than
        // one, makes the page unfit for table conversion.
        if (sizeof out - outLeft == sizeof(char32_t))
            codec->toUnicode[b] = out[0];
        else
            codec->singleByte = false;
    }
    iconv_close(cd);
    codec->finish();
    return codec;
}

// Codecs are built once per code page name.
const Codec& codecFor(const QByteArray& codePage) {
    // The map and its codecs live for the whole program, so the returned reference stays valid
    // after the lock is released; unique_ptr keeps each codec's address fixed as the map grows.
    static std::mutex mutex;
    static std::map<QByteArray, std::unique_ptr<Codec>> codecs;
    // Names that differ only in case share one entry.
    const QByteArray key = codePage.toLower();
    const std::lock_guard lock(mutex);
    auto found = codecs.find(key);
    if (found == codecs.end()) {
        std::unique_ptr<Codec> codec;
        if (key == "windows-1252" || key == "cp1252" || key.isEmpty())
            codec = makeWindows1252();
        else
            codec = makeIconvCodec(codePage);
        // A name iconv rejects is stored as Windows-1252 under its own key, so iconv_open is not
        // tried for that name again.
        if (!codec)
            codec = makeWindows1252();
        found = codecs.emplace(key, std::move(codec)).first;
    }
    return *found->second;
}

// Works in two passes: the first adds up output lengths from utf8Length so the result is allocated
// once, and the second copies. Where ASCII maps to itself, runs of it are counted and copied
// whole.
QByteArray decodeSingleByte(const QByteArray& bytes, const Codec& codec) {
    auto begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto end = begin + bytes.size();
    qsizetype size = 0;
    for (auto p = begin; p < end; ++p) {
        if (codec.asciiIdentity) {
            const auto ascii = skipAscii(p, end);
            size += ascii - p;
            if ((p = ascii) == end)
                break;
        }
        size += codec.utf8Length[*p];
    }
    QByteArray out(size, Qt::Uninitialized);
    char* o = out.data();
    for (auto p = begin; p < end;) {
        if (codec.asciiIdentity) {
            const auto ascii = skipAscii(p, end);
            std::memcpy(o, p, size_t(ascii - p));
            o += ascii - p;
            if ((p = ascii) == end)
                break;
        }
        std::memcpy(o, codec.utf8[*p].data(), codec.utf8Length[*p]);
        o += codec.utf8Length[*p];
        ++p;
    }
    return out;
}

// Runs iconv over the whole input and closes it. Where it meets input it cannot convert,
// `replace(input, inputLeft, out, written)` writes what stands for it at out[written] (at least 8
// bytes are free there), advances `written` and returns how many input bytes it stood for.
template <typename Replace>
QByteArray convertWithIconv(iconv_t cd, const QByteArray& input, qsizetype initialSize,
                            Replace replace) {
    // initialSize is a first guess; the buffer doubles whenever iconv runs out of room.
    QByteArray out(initialSize, Qt::Uninitialized);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    qsizetype written = 0;
    // Each turn converts, flushes, grows the buffer or replaces one bad spot; the loop ends only
    // after a flush with no input left succeeds.
    while (true) {
        // Recomputed each turn, because a resize may move the buffer.
        char* o = out.data() + written;
        size_t outLeft = size_t(out.size() - written);
        // With no input left, a call with null input writes any pending shift sequence.
        const bool flushing = inLeft == 0;
        const size_t result = flushing ? iconv(cd, nullptr, nullptr, &o, &outLeft)
                                       : iconv(cd, &in, &inLeft, &o, &outLeft);
        // errno is saved at once, before anything else can change it.
        const int error = errno;
        // How far iconv got is taken from outLeft, whatever the call returned.
        written = out.size() - qsizetype(outLeft);
        // When the output is full, the buffer doubles and conversion resumes where it stopped;
        // iconv has already advanced the input past what it converted.
        if (result == size_t(-1) && error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // Any other failure with input left, whether bytes iconv cannot convert or a sequence cut
        // off at the end, goes to replace, which is given at least 8 free bytes.
        if (result == size_t(-1) && inLeft > 0) {
            if (out.size() - written < 8)
                out.resize(out.size() * 2);
            const size_t used =
                replace(reinterpret_cast<const unsigned char*>(in), inLeft, out.data(), written);
            in += used;
            inLeft -= used;
            // The state is reset after the skipped bytes, so the next character is read afresh.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        if (flushing)
            break;
    }
    iconv_close(cd);
    // Drops the unused tail of the buffer.
    out.truncate(written);
    return out;
}

// When iconv will not open the page at this point, the tables decode it byte by byte instead.
QByteArray decodeMultiByte(const QByteArray& bytes, const Codec& codec) {
    iconv_t cd = iconv_open("UTF-8", codec.iconvName.constData());
    if (cd == iconv_t(-1))
        return decodeSingleByte(bytes, codec);
    return convertWithIconv(cd, bytes, bytes.size() * 2 + 16,
                            [](const unsigned char* in, size_t, char* out, qsizetype& written) {
                                // A byte that starts no character: keep it as the character of
                                // its number.
                                written += appendUtf8(out + written, char32_t(*in));
                                return size_t(1);
                            });
}

// Keeps only the first character that cannot be encoded, for the message; a null pointer means no
// caller asked for it.
void noteUnencodable(QString* unencodable, char32_t c) {
    if (unencodable && unencodable->isEmpty())
        *unencodable = QString::fromUcs4(&c, 1);
}

// The output is never longer than the input: each UTF-8 sequence of one or more bytes gives
// exactly one byte, hence the single allocation and the truncate at the end.
QByteArray encodeSingleByte(const QByteArray& utf8, const Codec& codec, QString* unencodable) {
    QByteArray out(utf8.size(), Qt::Uninitialized);
    char* o = out.data();
    auto p = reinterpret_cast<const unsigned char*>(utf8.constData());
    const auto end = p + utf8.size();
    while (p < end) {
        if (codec.asciiIdentity) {
            const auto ascii = skipAscii(p, end);
            std::memcpy(o, p, size_t(ascii - p));
            o += ascii - p;
            if ((p = ascii) == end)
                break;
        }
        const int length = sequenceLength(p, end);
        // A malformed byte is looked up as U+FFFD and consumes one byte; a code point with no byte
        // in the page becomes '?' and is noted.
        const char32_t c = length ? sequenceValue(p, length) : char32_t(0xFFFD);
        const auto found = codec.fromUnicode.find(c);
        if (found != codec.fromUnicode.end()) {
            *o++ = char(found->second);
        } else {
            noteUnencodable(unencodable, c);
            *o++ = '?';
        }
        p += length ? length : 1;
    }
    out.truncate(o - out.constData());
    return out;
}

// When iconv will not open the page for writing, the tables encode it instead.
QByteArray encodeMultiByte(const QByteArray& utf8, const Codec& codec, QString* unencodable) {
    iconv_t cd = iconv_open(codec.iconvName.constData(), "UTF-8");
    if (cd == iconv_t(-1))
        return encodeSingleByte(utf8, codec, unencodable);
    return convertWithIconv(
        cd, utf8, utf8.size() + 16,
        [&](const unsigned char* in, size_t inLeft, char* out, qsizetype& written) {
            // For a character iconv cannot write, a code point below 256 whose byte is undefined
            // goes back as that byte, which matches how decodeMultiByte read it; anything else
            // becomes '?' and is noted.
            const int length = sequenceLength(in, in + inLeft);
            const char32_t c = length ? sequenceValue(in, length) : char32_t(0xFFFD);
            char byte = '?';
            if (c < 256 && codec.undefined[c])
                byte = char(c);
            else
                noteUnencodable(unencodable, c);
            out[written++] = byte;
            return size_t(length ? length : 1);
        });
}

QByteArray encode8Bit(const QByteArray& utf8, const Codec& codec, QString* unencodable) {
    return codec.singleByte ? encodeSingleByte(utf8, codec, unencodable)
                            : encodeMultiByte(utf8, codec, unencodable);
}

// ---- Files ---------------------------------------------------------------------------------

QString cannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString doesNotExist(const QString& path) {
    return QStringLiteral("\"%1\" does not exist.").arg(QDir::toNativeSeparators(path));
}

QString notRegular(const QString& path) {
    return QStringLiteral("\"%1\" is not a regular file.").arg(QDir::toNativeSeparators(path));
}

// The C locale keeps the size's text the same in every user locale; the traditional format counts
// in powers of 1024.
QString tooLarge(const QString& path, qint64 maxBytes) {
    return QStringLiteral("\"%1\" is too large to open: the largest file read is %2.")
        .arg(QDir::toNativeSeparators(path),
             QLocale::c().formattedDataSize(maxBytes, 0, QLocale::DataSizeTraditionalFormat));
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Loops because write may take only part of the buffer; EINTR is retried, and any other error
// returns false with errno set.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// The file that a save replaces: the target of a symbolic link, so the link itself survives.
QString saveTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // canonicalFilePath is empty when the link's target does not exist; the raw target is then
        // used, so the save creates that file.
        const QString target = info.canonicalFilePath();
        return target.isEmpty() ? info.symLinkTarget() : target;
    }
    return path;
}

// A new file of a random name beginning with "." + `base` in `folder` (its name in `name`), or -1
// with errno set.
int createBeside(const QByteArray& folder, const QByteArray& base, const char* suffix, mode_t mode,
                 QByteArray& name) {
    int fd = -1;
    // O_EXCL makes the open fail rather than reuse an existing file. Only a name clash (EEXIST) is
    // retried, up to 100 times; any other error stops at once with errno kept.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // For folder "/d", base "a.txt" and suffix ".tmp" the name looks like "/d/.a.txt.<random
        // base 36>.tmp", hidden by its leading dot.
        name = folder + '/' + '.' + base + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36) + suffix;
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// Extended attributes (user notes, access lists, labels) go over to the file that replaces their
// file; those the user may not set are left behind.
void copyExtendedAttributes(const QByteArray& from, int to) {
    // The first call asks for the size of the name list; zero or an error means there is nothing
    // to copy.
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> names(size_t(size) + 1);
    // Names come NUL-separated; if the list has grown since the first call it no longer fits, and
    // nothing is copied.
    size = ::listxattr(from.constData(), names.data(), names.size() - 1);
    if (size <= 0)
        return;
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + size;
         name += std::strlen(name) + 1) {
        // Each value's size is asked for first; an attribute that has vanished or cannot be read
        // is skipped.
        const ssize_t length = ::getxattr(from.constData(), name, nullptr, 0);
        if (length < 0)
            continue;
        value.resize(size_t(length) + 1);
        // fsetxattr's result is ignored, which leaves behind any attribute the user may not set.
        const ssize_t got = ::getxattr(from.constData(), name, value.data(), size_t(length));
        if (got >= 0)
            ::fsetxattr(to, name, value.data(), size_t(got), 0);
    }
}

// Writes from the start, then truncates so that shorter new content leaves no old tail, and syncs;
// it returns false at the first step that fails, with errno set.
bool overwrite(int fd, const QByteArray& bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) &&
           ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Writes over the file itself. Its old content is set aside first, in a copy beside it or else in
// the temporary folder (where a crash leaves it), and written back if the write fails.
IoResult writeInPlace(const QString& path, const QByteArray& target, const QByteArray& folder,
                      const QByteArray& bytes) {
    // The old content is read whole; the limit is halved so that readFileBytes's maxBytes + 1
    // cannot overflow.
    QByteArray old;
    if (IoResult read = readFileBytes(QFile::decodeName(target), old, nullptr,
                                      std::numeric_limits<qint64>::max() / 2);
        !read)
        return IoResult::Failure(cannotWrite(path, read.message()));
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    QByteArray copy;
    // Mode 0600 lets only the owner read the copy.
    int copyFd = createBeside(folder, base, ".old", 0600, copy);
    if (copyFd < 0)
        copyFd = createBeside(QFile::encodeName(QDir::tempPath()), "kestrovan-" + base, ".old",
                              0600, copy);
    if (copyFd >= 0) {
        const bool copied = writeAll(copyFd, old) && ::fsync(copyFd) == 0;
        ::close(copyFd);
        if (!copied) {
            ::unlink(copy.constData());
            copy.clear();
        }
    } else {
        copy.clear(); // the copy in memory must do
    }
    // Opened without O_TRUNC, so the file keeps its content until overwrite writes the new bytes.
    // It also stays the same inode, which keeps its other names and its owner.
    const int fd = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (!copy.isEmpty())
            ::unlink(copy.constData());
        return IoResult::Failure(cannotWrite(path, systemReason(e)));
    }
    if (overwrite(fd, bytes)) {
        ::close(fd);
        if (!copy.isEmpty())
            ::unlink(copy.constData());
        return {};
    }
    // errno is taken before the restore attempt can change it.
    const QString reason = systemReason(errno);
    // The old content is written back through the same descriptor; the copy is kept only when this
    // also fails, and its path then goes into the message.
    const bool restored = overwrite(fd, old);
    ::close(fd);
    if (restored) {
        if (!copy.isEmpty())
            ::unlink(copy.constData());
        return IoResult::Failure(
            cannotWrite(path, reason + QStringLiteral(" Its old content was put back.")));
    }
    return IoResult::Failure(cannotWrite(
        path, copy.isEmpty()
                  ? reason + QStringLiteral(" Its old content could not be put back.")
                  : reason + QStringLiteral(
                                 " Its old content could not be put back; it is kept in \"%1\".")
                                 .arg(QFile::decodeName(copy))));
}

// Syncs the folder so that the rename that put the new file in place is on disk too; a failure
// here is not reported.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Gives every break the style's kind, except on lines listed in otherBreaks, which get their own
// kind; text between breaks is copied unchanged.
QByteArray convertLineBreaks(const QByteArray& text, LineBreak style,
                             const OtherLineBreaks& otherBreaks) {
    const char* begin = text.constData();
    const char* end = begin + text.size();
    // The break each line gets, walking `otherBreaks` along with the lines.
    auto breakOf = [&, other = otherBreaks.begin(), line = qsizetype(0)]() mutable {
        while (other != otherBreaks.end() && other->line < line)
            ++other;
        const bool own = other == otherBreaks.end() || other->line != line;
        ++line;
        return breakText(own ? style : other->kind);
    };

    qsizetype size = text.size();
    bool changed = false;
    {
        BreakScanner scanner(begin, end);
        auto breaks = breakOf;
        int length = 0;
        // This pass only measures: for each break that differs, the size changes by the new
        // break's length minus the old one's.
        for (const char* at = scanner.next(length); length; at = scanner.next(length)) {
            const char* brk = breaks();
            const int brkLength = int(std::strlen(brk));
            if (length != brkLength || std::memcmp(at, brk, size_t(length)) != 0) {
                changed = true;
                size += brkLength - length;
            }
        }
    }
    // When every break already matches, the input comes back and no new buffer is built.
    if (!changed)
        return text;

    QByteArray out(size, Qt::Uninitialized);
    char* o = out.data();
    BreakScanner scanner(begin, end);
    auto breaks = breakOf;
    const char* p = begin;
    int length = 0;
    for (const char* at = scanner.next(length); length; at = scanner.next(length)) {
        const char* brk = breaks();
        const int brkLength = int(std::strlen(brk));
        // Copies the text up to the break, writes the new break and moves past the old one; the
        // tail after the last break is copied once the loop ends.
        std::memcpy(o, p, size_t(at - p));
        o += at - p;
        std::memcpy(o, brk, size_t(brkLength));
        o += brkLength;
        p = at + length;
    }
    std::memcpy(o, p, size_t(end - p));
    return out;
}

// Chooses the encoding in this order: a leading BOM, plain ASCII that the page reads as itself,
// well-formed UTF-8 with some non-ASCII byte, and otherwise the code page.
LoadedText decodeText(const QByteArray& bytes, const QByteArray& codePage) {
    LoadedText result;
    // An empty codePage leaves format.codePage as it is.
    if (!codePage.isEmpty())
        result.format.codePage = codePage;
    QByteArray text;
    if (bytes.startsWith(kBom)) {
        // Kept byte for byte, even where the rest is not well-formed, so a save gives it back.
        result.format.utf8 = true;
        result.format.bom = true;
        text = bytes.mid(kBomLength);
    } else {
        const Utf8Scan scan = scanUtf8(bytes);
        const Codec& codec = codecFor(result.format.codePage);
        // Pure ASCII is kept as it is and not marked UTF-8 here, so a save writes it in the code
        // page.
        if (!scan.nonAscii && codec.asciiIdentity) {
            text = bytes;
        } else if (scan.valid && scan.nonAscii) {
            result.format.utf8 = true;
            text = bytes;
        } else {
            text =
                codec.singleByte ? decodeSingleByte(bytes, codec) : decodeMultiByte(bytes, codec);
        }
    }
    // Break kinds are read from the decoded text, which is then given CRLF throughout; otherBreaks
    // holds what a save needs to give each line its own break back.
    result.format.lineBreak = readLineBreaks(text, result.otherBreaks);
    result.utf8Crlf = convertLineBreaks(text, LineBreak::CrLf);
    return result;
}

QByteArray encodeText(const QByteArray& utf8Crlf, const TextFormat& format, QString* unencodable,
                      const OtherLineBreaks& otherBreaks) {
    // Cleared first, so afterwards it names the first character this call could not encode, or
    // stays empty.
    if (unencodable)
        unencodable->clear();
    // The input has CRLF throughout; breaks are restored before encoding.
    const QByteArray text = convertLineBreaks(utf8Crlf, format.lineBreak, otherBreaks);
    if (format.utf8)
        return format.bom ? QByteArray(kBom) + text : text;
    const Codec& codec = codecFor(format.codePage);
    // ASCII text that the page reads as itself needs no conversion.
    if (codec.asciiIdentity && !scanUtf8(text).nonAscii)
        return text;
    return encode8Bit(text, codec, unencodable);
}

bool canEncode(const QString& text, const TextFormat& format) {
    // A well-formed surrogate pair is one character and is skipped as a whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false; // half a pair has no encoding at all
    }
    if (format.utf8)
        return true;
    QString unencodable;
    // Encodes the whole text only to see whether any character was noted; the bytes themselves are
    // discarded.
    encode8Bit(text.toUtf8(), codecFor(format.codePage), &unencodable);
    return unencodable.isEmpty();
}

// Returns a read-only descriptor of a regular file, or -1 with failure set; *missing, when asked
// for, is true only when the file does not exist.
int openRegularFile(const QString& path, IoResult& failure, bool* missing) {
    if (missing)
        *missing = false;
    // Error 0 stands for a file that exists but is not regular; ENOENT gives the does-not-exist
    // message, and any other error gives the system's reason.
    const auto refuse = [&](int error) {
        if (missing)
            *missing = error == ENOENT;
        failure = IoResult::Failure(error == ENOENT ? doesNotExist(path)
                                    : error == 0    ? notRegular(path)
                                                    : cannotOpen(path, systemReason(error)));
        return -1;
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening, as opening some devices does something; looked at again once
    // open, as the name may meanwhile name another file.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return refuse(errno);
    if (!S_ISREG(info.st_mode))
        return refuse(0);
    // Without O_NONBLOCK a FIFO put there meanwhile would wait for a writer for ever.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(errno);
    // If fstat itself failed, info still holds the regular-file result of stat, so fstat's errno
    // is reported; a successful fstat that shows another kind of file reports it as not regular.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int e = S_ISREG(info.st_mode) ? errno : 0;
        ::close(fd);
        return refuse(e);
    }
    return fd;
}

// Reads the whole file into bytes, failing when the file is, or grows, larger than maxBytes; bytes
// is left unchanged on failure.
IoResult readFileBytes(const QString& path, QByteArray& bytes, bool* missing, qint64 maxBytes) {
    IoResult failure;
    const int fd = openRegularFile(path, failure, missing);
    if (fd < 0)
        return failure;
    struct stat info {};
    const auto fail = [fd](QString message) {
        ::close(fd);
        return IoResult::Failure(std::move(message));
    };
    if (::fstat(fd, &info) != 0)
        return fail(cannotOpen(path, systemReason(errno)));
    if (info.st_size > maxBytes)
        return fail(tooLarge(path, maxBytes));
    // Files whose size is not known ahead (/proc) report 0 and are read until they end.
    QByteArray data(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype size = 0;
    while (true) {
        // The buffer grows only up to maxBytes + 1, so a file too large is caught without reading
        // all of it. With maxBytes 10 and st_size 10, the 10-byte buffer fills, grows to 11, and
        // the next read returns 0, so the file is accepted; an eleventh byte would fill the buffer
        // and fail here.
        if (size == data.size()) {
            if (size >= maxBytes + 1)
                return fail(tooLarge(path, maxBytes)); // it grew while being read
            data.resize(qsizetype(std::min<qint64>(data.size() + 65536, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + size, size_t(data.size() - size));
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(cannotOpen(path, systemReason(errno)));
        if (n == 0)
            break;
        size += n;
    }
    ::close(fd);
    if (size > maxBytes)
        return IoResult::Failure(tooLarge(path, maxBytes));
    data.truncate(size);
    bytes = std::move(data);
    return {};
}

// out is changed only when the read succeeds.
IoResult loadTextFile(const QString& path, LoadedText& out, const QByteArray& codePage) {
    QByteArray bytes;
    if (IoResult read = readFileBytes(path, bytes); !read)
        return read;
    out = decodeText(bytes, codePage);
    return {};
}

// Refuses the whole save when any character has no encoding in the page, naming the first such
// character; nothing is written then.
IoResult saveTextFile(const QString& path, const QByteArray& utf8Crlf, const TextFormat& format,
                      const OtherLineBreaks& otherBreaks) {
    QString unencodable;
    const QByteArray bytes = encodeText(utf8Crlf, format, &unencodable, otherBreaks);
    if (!unencodable.isEmpty()) {
        return IoResult::Failure(
            cannotWrite(path, QStringLiteral("The character \"%1\" cannot be written in %2.")
                                  .arg(unencodable, QString::fromLatin1(format.codePage))));
    }
    return writeFileAtomically(path, bytes);
}

// A path that cannot be stat'ed gives a default stamp. Otherwise the stamp holds the device,
// inode, size and modification time in nanoseconds, so a file replaced by rename shows a new inode
// even when size and time are equal.
FileStamp fileStamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Writes a new file beside the target (a link's target) and renames it over the old one, so a
// reader sees either the whole old content or the whole new content.
IoResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(saveTarget(path));
    struct stat old {};
    // Only an existing target is checked; a missing one is created.
    const bool hadOld = ::stat(target.constData(), &old) == 0;
    if (hadOld && (S_ISDIR(old.st_mode) || ::access(target.constData(), W_OK) != 0)) {
        // A file marked read-only stays so, although the folder would allow replacing it.
        return IoResult::Failure(
            cannotWrite(path, systemReason(S_ISDIR(old.st_mode) ? EISDIR : EACCES)));
    }
    const qsizetype slash = target.lastIndexOf('/');
    // With no slash the folder is the current one; a slash at index 0 keeps "/" as the folder, so
    // "/a" gives folder "/" and base "a".
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(qMax<qsizetype>(slash, 1));
    const QByteArray base = target.mid(slash + 1);
    // A new file under the name would split the file from its other names, and cannot be made
    // in a folder the user may not write.
    if (hadOld && S_ISREG(old.st_mode) &&
        (old.st_nlink > 1 || ::access(folder.constData(), W_OK | X_OK) != 0))
        return writeInPlace(path, target, folder, bytes);

    // The new file starts with the old one's permissions (or the usual ones under the umask).
    const mode_t mode = hadOld ? (old.st_mode & 07777) : 0666;
    QByteArray temporary;
    // open applies the umask to mode, which is why fchmod sets the old bits again below.
    const int fd = createBeside(folder, base, ".tmp", mode, temporary);
    if (fd < 0) {
        return IoResult::Failure(cannotWrite(path, systemReason(errno)));
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && hadOld) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Another owner cannot be kept by an ordinary user; the permission bits still are.
        }
        // Sets the old permission bits exactly, undoing the umask's effect on the new file.
        ok = ::fchmod(fd, mode) == 0;
        if (ok)
            copyExtendedAttributes(target, fd);
    }
    // The first failure's errno is kept; close is checked too, since it can report a failed write,
    // but its error never replaces an earlier one.
    int e = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    // rename replaces the target in one step. On any failure the temporary file is removed and the
    // old file is left untouched.
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return IoResult::Failure(cannotWrite(path, systemReason(e)));
    }
    // Done only after a successful rename, so that the new directory entry reaches the disk.
    syncFolder(folder);
    return {};
}
