#pragma once

#include "platform/core/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The journal of one document: a header, the document's identity, a snapshot of its text (UTF-8
// with CR LF, as the editor holds it) and the edits made since, each record checked by a CRC-32.
// Positions and lengths count bytes of that text. Every record after the snapshot carries the next
// sequence number, so a record written twice (a crash while a flush was under way) is read once.
namespace journal {

inline constexpr std::uint32_t kFormatVersion = 1;

// What a recovered document needs besides its text.
struct Identity {
    QString caption;
    QString path; // the tab's full path
    int origin = 0;
    TextFormat format;
};

enum class RecordKind : std::uint8_t { Identity = 1, Snapshot = 2, Insert = 3, Delete = 4 };

std::uint32_t crc32(const char* data, std::size_t size, std::uint32_t crc = 0);

QByteArray encodeHeader();
QByteArray encodeIdentity(const Identity& identity);
// The snapshot is written in pieces for a large text: its head (kind, length, sequence number),
// the text itself, then its tail (the CRC of all of it).
QByteArray encodeSnapshotHead(std::uint64_t sequence, std::size_t textSize);
QByteArray encodeSnapshotTail(std::uint64_t sequence, const char* text, std::size_t textSize);

// An insert record is kind, length, sequence number, position, the text, CRC.
inline constexpr std::size_t kInsertOverhead = 1 + 4 + 8 + 8 + 4;
// A delete record is kind, length, sequence number, position, deleted length, CRC.
inline constexpr std::size_t kDeleteSize = 1 + 4 + 8 + 8 + 8 + 4;
// Writes an insert record into `out` (room for kInsertOverhead + `size` bytes); returns its size.
std::size_t encodeInsert(char* out, std::uint64_t sequence, std::uint64_t position,
                         const char* text, std::size_t size);
// Writes a delete record into `out` (room for kDeleteSize bytes); returns its size.
std::size_t encodeDelete(char* out, std::uint64_t sequence, std::uint64_t position,
                         std::uint64_t length);

enum class ReadError { None, NotAJournal, FutureVersion, Truncated, Corrupted };

struct ReadJournal {
    ReadError error = ReadError::None;
    Identity identity;
    QByteArray text; // the document's text after every edit
};

// Reads a whole journal; on any fault the result carries the error and no text (and the identity
// when that much could be read).
ReadJournal readJournal(const QByteArray& bytes);
// A short reason for the user ("it was cut short", ...).
QString describe(ReadError error);

} // namespace journal
