#pragma once

#include "platform/core/IoResult.h"

#include <QByteArray>
#include <QString>

#include <vector>

// How a document's bytes are laid out on disk, so that a save writes them back the same way.
enum class LineBreak { CrLf, Lf, Cr };

struct TextFormat {
    bool utf8 = false;                    // UTF-8, else the 8-bit code page below
    bool bom = false;                     // a UTF-8 byte order mark starts the file
    QByteArray codePage = "windows-1252"; // the 8-bit code page (iconv name)
    LineBreak lineBreak = LineBreak::CrLf;
};

// A line (from 0) whose break is not of the document's own kind, `TextFormat::lineBreak`.
struct OtherLineBreak {
    qsizetype line;
    LineBreak kind;
    friend bool operator==(const OtherLineBreak&, const OtherLineBreak&) = default;
};
// In line order.
using OtherLineBreaks = std::vector<OtherLineBreak>;

// A document as the editor holds it: UTF-8 with CR LF line breaks, and the format it came in.
// The byte order mark is not part of the text; `format.bom` remembers it.
struct LoadedText {
    QByteArray utf8Crlf;
    TextFormat format;
    OtherLineBreaks otherBreaks; // each line keeps its own break
};

// Bytes that are valid UTF-8 holding a non-ASCII byte (or a BOM) are UTF-8; anything else is read
// in `codePage`. The document's line break kind is the first one met (CR LF when there is none);
// the lines whose break differs are listed. Every line break of the result is CR LF. Bytes that
// the code page leaves undefined become the characters of the same number (0x81 -> U+0081), so
// that every byte of an 8-bit file is written back unchanged. An unknown code page name reads as
// windows-1252.
LoadedText decodeText(const QByteArray& bytes, const QByteArray& codePage = "windows-1252");
// The inverse of decodeText: every break in the format's kind, except the lines listed in
// `otherBreaks`. Characters that the code page cannot hold are reported through `unencodable`
// (the first such character, or empty) and written as "?".
QByteArray encodeText(const QByteArray& utf8Crlf, const TextFormat& format,
                      QString* unencodable = nullptr, const OtherLineBreaks& otherBreaks = {});
// True when every character of the text can be written in the format's encoding.
bool canEncode(const QString& text, const TextFormat& format);

// Every line break (CR LF, CR or LF) of the text in the given style, except the lines listed in
// `otherBreaks`, which get theirs; the text itself when nothing needs to change.
QByteArray convertLineBreaks(const QByteArray& text, LineBreak style,
                             const OtherLineBreaks& otherBreaks = {});

// The largest file read unless a caller names a smaller bound: every byte may grow to three in
// the editor's UTF-8, which must still fit one buffer.
inline constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

// The one way the program reads a file it is given (pages, style sheets, pictures, settings,
// libraries). Reads a whole regular file of at most `maxBytes` bytes, and never blocks: a FIFO,
// device, socket or folder is refused without a byte read ("… is not a regular file"), as is a
// missing file ("… does not exist") and a larger one ("… is too large …"). Any thread may call
// it. A failure leaves `bytes` alone and carries a readable reason; `missing` tells a file that
// does not exist from one that cannot be read.
IoResult readFileBytes(const QString& path, QByteArray& bytes, bool* missing = nullptr,
                       qint64 maxBytes = kMaxFileBytes);
// Opens a regular file for reading as readFileBytes does (never blocking; refusing a missing
// file and what is no regular file with the same reasons) and returns its descriptor, which the
// caller closes; -1 with the reason in `failure` otherwise. For readers that read a file
// themselves.
int openRegularFile(const QString& path, IoResult& failure, bool* missing = nullptr);
// Reads a whole file through readFileBytes and decodes it; a failure carries a readable reason.
IoResult loadTextFile(const QString& path, LoadedText& out,
                      const QByteArray& codePage = "windows-1252");
// Replaces a file atomically (temporary file in the same folder, flushed, renamed over the old one,
// permissions, owner where permitted, and extended attributes kept). A file with other names
// (hard links), or in a folder the user cannot write, is written in place instead, after a copy
// of its old content is set aside (written back if the write fails). On failure the old file is
// left whole. A text that the format cannot hold is
// refused rather than written with characters lost (check with canEncode first).
IoResult saveTextFile(const QString& path, const QByteArray& utf8Crlf, const TextFormat& format,
                      const OtherLineBreaks& otherBreaks = {});
// Writes raw bytes the same way. A symbolic link is followed, so the file it
// points to is replaced and the link stays.
IoResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// What a file on disk is, to notice another program changing it: its identity, size and time of
// last change. A missing file has no stamp (`exists` false).
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp fileStamp(const QString& path);
