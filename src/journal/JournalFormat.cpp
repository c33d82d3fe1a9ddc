/*
 * Encodes and decodes journal files: a header of magic bytes and format version, then records laid
 * out as a kind byte, a 4-byte little-endian payload length, the payload and a CRC-32 over kind,
 * length and payload. Encoders either build a record in a QByteArray or write it straight into a
 * caller's buffer, and sealRecord appends the CRC in both cases. readJournal checks the header,
 * walks the records with RecordReader, decodes each payload with PayloadReader and replays inserts
 * and deletes onto a GapText seeded with the snapshot's text. After the snapshot, sequence numbers
 * must rise by one, and a record whose number is not above the last applied one is skipped.
 */
#include "journal/JournalFormat.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <vector>

namespace journal {

namespace {

// readJournal compares a file's start against this; a file shorter than it that matches its
// beginning counts as cut short rather than as not a journal.
const QByteArray kMagic("KVJRNL\r\n");
// The CRC covers this head and the payload but not itself, so a record's full size is head plus
// payload plus kCrcSize.
constexpr std::size_t kRecordHead = 1 + 4; // kind, payload length
constexpr std::size_t kCrcSize = 4;

// Eight tables, so that eight bytes are folded per step: a snapshot of a large page is checked in
// a few milliseconds.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 steps one byte. Table t gives the effect of a byte followed by t more bytes, derived by
// pushing table t-1's entry through one more byte step. That lets crc32 fold eight bytes in one
// round of lookups.
constexpr CrcTables makeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (std::size_t t = 1; t < 8; ++t)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xFF];
    return tables;
}

// Built by the compiler as a constant, so no work happens at startup.
constexpr CrcTables kCrc = makeCrcTables();

// Writes little-endian at `out` and moves `out` past the value; the caller must already have room
// for it.
template <typename T> void put(char*& out, T value) {
    qToLittleEndian<T>(value, out);
    out += sizeof(T);
}

// Same byte layout as put, but grows the array, for payloads whose size is not known in advance.
template <typename T> void append(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

// A 32-bit length and then the bytes; PayloadReader::string reads it back in the same order.
void appendString(QByteArray& out, const QByteArray& text) {
    append<std::uint32_t>(out, std::uint32_t(text.size()));
    out.append(text);
}

// Finishes a record whose kind and payload length stand at `record`: appends the CRC.
std::size_t sealRecord(char* record, std::size_t payloadSize) {
    // The payload sits after the head, with four bytes of room after it. Example: a delete payload
    // of 24 bytes gives size 29, the CRC goes at offset 29, and 33 is returned, which equals
    // kDeleteSize.
    const std::size_t size = kRecordHead + payloadSize;
    char* out = record + size;
    put<std::uint32_t>(out, crc32(record, size));
    return size + kCrcSize;
}

// The array is sized exactly for the record, and sealRecord fills its last four bytes.
QByteArray record(RecordKind kind, const QByteArray& payload) {
    QByteArray out(qsizetype(kRecordHead + payload.size() + kCrcSize), '\0');
    char* p = out.data();
    put<std::uint8_t>(p, std::uint8_t(kind));
    put<std::uint32_t>(p, std::uint32_t(payload.size()));
    std::memcpy(p, payload.constData(), std::size_t(payload.size()));
    sealRecord(out.data(), std::size_t(payload.size()));
    return out;
}

// The text being rebuilt: typing happens in runs at one place, so a gap at the place of the last
// edit makes each replayed edit cost its own length, not the document's.
class GapText {
public:
    // The gap starts empty at the end of the text, so the first insertion grows the buffer.
    explicit GapText(const char* text, std::size_t size)
        : buffer_(text, text + size), gapStart_(size), gapEnd_(size) {}

    std::size_t size() const { return buffer_.size() - (gapEnd_ - gapStart_); }

    // A position past the end fails instead of writing outside the text. An insertion right after
    // the previous one finds the gap already there, so moveGap moves nothing.
    bool insert(std::size_t position, const char* text, std::size_t length) {
        if (position > size())
            return false;
        moveGap(position);
        if (gapEnd_ - gapStart_ < length)
            grow(length);
        std::memcpy(buffer_.data() + gapStart_, text, length);
        gapStart_ += length;
        return true;
    }

    // The test is written as length > size - position so that a huge length cannot overflow a sum.
    // Deleting only widens the gap. Example: "abcdef" with the gap at 6, remove(2, 2): moveGap
    // puts the gap at 2, gapEnd becomes 4, and text() gives "ab" followed by "ef".
    bool remove(std::size_t position, std::size_t length) {
        if (position > size() || length > size() - position)
            return false;
        moveGap(position);
        gapEnd_ += length;
        return true;
    }

    // Joins the bytes before the gap with those after it; the bytes inside the gap are left out.
    QByteArray text() const {
        QByteArray out;
        out.reserve(qsizetype(size()));
        out.append(buffer_.data(), qsizetype(gapStart_));
        out.append(buffer_.data() + gapEnd_, qsizetype(buffer_.size() - gapEnd_));
        return out;
    }

private:
    // Moving left shifts the bytes between position and the gap's start to just before the gap's
    // end. Moving right shifts the bytes after the gap to its start. Either way the cost is the
    // distance moved, not the text's size.
    void moveGap(std::size_t position) {
        char* data = buffer_.data();
        if (position < gapStart_) {
            const std::size_t count = gapStart_ - position;
            std::memmove(data + gapEnd_ - count, data + position, count);
            gapStart_ = position;
            gapEnd_ -= count;
        } else if (position > gapStart_) {
            const std::size_t count = position - gapStart_;
            std::memmove(data + gapStart_, data + gapEnd_, count);
            gapStart_ += count;
            gapEnd_ += count;
        }
    }

    // Grows by the larger of the needed length and an eighth of the buffer plus 4096, so a run of
    // insertions seldom reallocates. Example: an 8000-byte buffer and a 10-byte insertion give
    // max(10, 1000 + 4096) = 5096 more bytes. The bytes after the gap then move to the new end,
    // which widens the gap.
    void grow(std::size_t length) {
        const std::size_t extra = std::max(length, buffer_.size() / 8 + 4096);
        const std::size_t tail = buffer_.size() - gapEnd_;
        buffer_.resize(buffer_.size() + extra);
        char* data = buffer_.data();
        std::memmove(data + buffer_.size() - tail, data + gapEnd_, tail);
        gapEnd_ = buffer_.size() - tail;
    }

    std::vector<char> buffer_;
    std::size_t gapStart_;
    std::size_t gapEnd_;
};

// Reads records one by one, checking each.
class RecordReader {
public:
    // Holds a pointer into `bytes`, which must outlive the reader; `start` is the offset just past
    // the header.
    explicit RecordReader(const QByteArray& bytes, std::size_t start)
        : data_(bytes.constData()), size_(std::size_t(bytes.size())), at_(start) {}

    bool atEnd() const { return at_ == size_; }

    // The next record's kind and payload; ReadError::None when it is whole and sound.
    ReadError next(RecordKind& kind, const char*& payload, std::size_t& payloadSize) {
        // The limits are checked as remaining bytes, never by adding to at_, so a length near 4
        // GiB read from the file cannot carry the check past the end. A short head, payload or CRC
        // gives Truncated; a CRC mismatch gives Corrupted. The kind byte is not checked here.
        if (size_ - at_ < kRecordHead)
            return ReadError::Truncated;
        const char* head = data_ + at_;
        payloadSize = qFromLittleEndian<std::uint32_t>(head + 1);
        if (size_ - at_ - kRecordHead < payloadSize + kCrcSize)
            return ReadError::Truncated;
        const std::size_t size = kRecordHead + payloadSize;
        if (crc32(head, size) != qFromLittleEndian<std::uint32_t>(head + size))
            return ReadError::Corrupted;
        kind = RecordKind(std::uint8_t(head[0]));
        payload = head + kRecordHead;
        at_ += size + kCrcSize;
        return ReadError::None;
    }

private:
    const char* data_;
    std::size_t size_;
    std::size_t at_;
};

// Reads fields of one payload; any read past its end marks it bad.
class PayloadReader {
public:
    PayloadReader(const char* data, std::size_t size) : data_(data), size_(size) {}

    // A short read sets bad_, returns zero and leaves at_ where it was. Once set, bad_ stays set,
    // so callers can read several fields and test bad() once.
    template <typename T> T number() {
        if (size_ - at_ < sizeof(T)) {
            bad_ = true;
            return T{};
        }
        const T value = qFromLittleEndian<T>(data_ + at_);
        at_ += sizeof(T);
        return value;
    }

    // Also fails when an earlier read already went bad, so a zero length from a failed read is
    // never taken as an empty string.
    QByteArray string() {
        const auto length = number<std::uint32_t>();
        if (bad_ || size_ - at_ < length) {
            bad_ = true;
            return {};
        }
        const QByteArray value(data_ + at_, qsizetype(length));
        at_ += length;
        return value;
    }

    // The bytes left in the payload. The snapshot's text and an insert's text carry no length of
    // their own and run to the payload's end.
    const char* rest(std::size_t& size) const {
        size = size_ - at_;
        return data_ + at_;
    }
    bool bad() const { return bad_; }
    bool atEnd() const { return at_ == size_; }

private:
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool bad_ = false;
};

// Reads fields in the order encodeIdentity writes them. It fails on a short payload, on bytes left
// over, or on a line-break value above LineBreak::Cr.
bool readIdentity(const char* payload, std::size_t size, Identity& identity) {
    PayloadReader in(payload, size);
    identity.origin = in.number<std::uint8_t>();
    identity.format.utf8 = in.number<std::uint8_t>() != 0;
    identity.format.bom = in.number<std::uint8_t>() != 0;
    const auto lineBreak = in.number<std::uint8_t>();
    identity.format.lineBreak = LineBreak(lineBreak);
    identity.caption = QString::fromUtf8(in.string());
    identity.path = QString::fromUtf8(in.string());
    identity.format.codePage = in.string();
    return !in.bad() && in.atEnd() && lineBreak <= std::uint8_t(LineBreak::Cr);
}

// An empty identity and empty text; used before the identity record has been read.
ReadJournal failed(ReadError error) {
    ReadJournal result;
    result.error = error;
    return result;
}

} // namespace

// The crc argument continues a checksum over several pieces; encodeSnapshotTail chains calls this
// way. Each round XORs the running CRC into the first four of eight bytes and looks each byte up
// in the table for its distance from the round's end. Leftover bytes are folded one at a time.
std::uint32_t crc32(const char* data, std::size_t size, std::uint32_t crc) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    crc = ~crc;
    while (size >= 8) {
        const std::uint32_t low = crc ^ qFromLittleEndian<std::uint32_t>(p);
        const std::uint32_t high = qFromLittleEndian<std::uint32_t>(p + 4);
        crc = kCrc[7][low & 0xFF] ^ kCrc[6][(low >> 8) & 0xFF] ^ kCrc[5][(low >> 16) & 0xFF] ^
              kCrc[4][low >> 24] ^ kCrc[3][high & 0xFF] ^ kCrc[2][(high >> 8) & 0xFF] ^
              kCrc[1][(high >> 16) & 0xFF] ^ kCrc[0][high >> 24];
        p += 8;
        size -= 8;
    }
    while (size-- > 0)
        crc = kCrc[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// readJournal also takes this header's size as the offset of the first record.
QByteArray encodeHeader() {
    QByteArray out = kMagic;
    append<std::uint32_t>(out, kFormatVersion);
    return out;
}

// The field order here must match readIdentity exactly.
QByteArray encodeIdentity(const Identity& identity) {
    QByteArray payload;
    append<std::uint8_t>(payload, std::uint8_t(identity.origin));
    append<std::uint8_t>(payload, identity.format.utf8 ? 1 : 0);
    append<std::uint8_t>(payload, identity.format.bom ? 1 : 0);
    append<std::uint8_t>(payload, std::uint8_t(identity.format.lineBreak));
    appendString(payload, identity.caption.toUtf8());
    appendString(payload, identity.path.toUtf8());
    appendString(payload, identity.format.codePage);
    return record(RecordKind::Identity, payload);
}

// The length counts the 8-byte sequence number plus the text. Only the head is built here, so a
// large text is never copied into one array with it.
QByteArray encodeSnapshotHead(std::uint64_t sequence, std::size_t textSize) {
    QByteArray out;
    append<std::uint8_t>(out, std::uint8_t(RecordKind::Snapshot));
    append<std::uint32_t>(out, std::uint32_t(8 + textSize));
    append<std::uint64_t>(out, sequence);
    return out;
}

// Rebuilds the head and chains the CRC over head and text. The result is what sealRecord would
// give for a contiguous record, so RecordReader checks it like any other. It needs the same
// sequence and text size that were given to the head.
QByteArray encodeSnapshotTail(std::uint64_t sequence, const char* text, std::size_t textSize) {
    const QByteArray head = encodeSnapshotHead(sequence, textSize);
    const std::uint32_t crc =
        crc32(text, textSize, crc32(head.constData(), std::size_t(head.size())));
    QByteArray out;
    append<std::uint32_t>(out, crc);
    return out;
}

// Example: inserting 3 bytes gives a payload of 16 + 3 = 19 and a record of 1 + 4 + 19 + 4 = 28
// bytes, which is kInsertOverhead plus 3.
std::size_t encodeInsert(char* out, std::uint64_t sequence, std::uint64_t position,
                         const char* text, std::size_t size) {
    char* p = out;
    put<std::uint8_t>(p, std::uint8_t(RecordKind::Insert));
    put<std::uint32_t>(p, std::uint32_t(16 + size));
    put<std::uint64_t>(p, sequence);
    put<std::uint64_t>(p, position);
    std::memcpy(p, text, size);
    return sealRecord(out, 16 + size);
}

std::size_t encodeDelete(char* out, std::uint64_t sequence, std::uint64_t position,
                         std::uint64_t length) {
    char* p = out;
    put<std::uint8_t>(p, std::uint8_t(RecordKind::Delete));
    put<std::uint32_t>(p, 24);
    put<std::uint64_t>(p, sequence);
    put<std::uint64_t>(p, position);
    put<std::uint64_t>(p, length);
    return sealRecord(out, 24);
}

// Every fault returns early, and result.text is set only after the last record, so a faulty
// journal never yields partial text.
ReadJournal readJournal(const QByteArray& bytes) {
    const QByteArray header = encodeHeader();
    if (!bytes.startsWith(kMagic))
        return failed(bytes.size() < kMagic.size() && kMagic.startsWith(bytes)
                          ? ReadError::Truncated
                          : ReadError::NotAJournal);
    if (bytes.size() < header.size())
        return failed(ReadError::Truncated);
    // The version stands just after the magic. A newer version is reported as such; any other
    // value that is not kFormatVersion counts as damage.
    const auto version = qFromLittleEndian<std::uint32_t>(bytes.constData() + kMagic.size());
    if (version > kFormatVersion)
        return failed(ReadError::FutureVersion);
    if (version != kFormatVersion)
        return failed(ReadError::Corrupted);

    RecordReader records(bytes, std::size_t(header.size()));
    RecordKind kind{};
    const char* payload = nullptr;
    std::size_t size = 0;
    ReadJournal result;
    // The first record must be a sound Identity record, or the result carries no identity at all.
    if (const ReadError error = records.next(kind, payload, size); error != ReadError::None)
        return failed(error);
    if (kind != RecordKind::Identity || !readIdentity(payload, size, result.identity))
        return failed(ReadError::Corrupted);
    // From here on a fault still tells whose journal it was.
    const auto fail = [&result](ReadError error) {
        result.error = error;
        return result;
    };
    if (const ReadError error = records.next(kind, payload, size); error != ReadError::None)
        return fail(error);
    // A payload of at least 8 bytes guarantees the sequence read below cannot fail.
    if (kind != RecordKind::Snapshot || size < 8)
        return fail(ReadError::Corrupted);
    PayloadReader snapshot(payload, size);
    // Edits are numbered from the snapshot's sequence, so the first edit must carry that number
    // plus one.
    std::uint64_t last = snapshot.number<std::uint64_t>();
    std::size_t textSize = 0;
    const char* text = snapshot.rest(textSize);
    GapText document(text, textSize);

    while (!records.atEnd()) {
        if (const ReadError error = records.next(kind, payload, size); error != ReadError::None)
            return fail(error);
        PayloadReader edit(payload, size);
        const auto sequence = edit.number<std::uint64_t>();
        const auto position = edit.number<std::uint64_t>();
        if (edit.bad())
            return fail(ReadError::Corrupted);
        // Example: with last at 7, the records 8, 9, 8, 9, 10 apply 8 and 9, skip the repeated 8
        // and 9, then apply 10. A skipped record is checked only by its CRC and its first two
        // fields.
        if (sequence <= last)
            continue; // written twice
        // A gap in the numbering means records were lost, so the replay stops.
        if (sequence != last + 1)
            return fail(ReadError::Corrupted);
        bool applied = false;
        if (kind == RecordKind::Insert) {
            std::size_t length = 0;
            const char* inserted = edit.rest(length);
            applied = document.insert(position, inserted, length);
        } else if (kind == RecordKind::Delete) {
            const auto length = edit.number<std::uint64_t>();
            applied = !edit.bad() && edit.atEnd() && document.remove(position, length);
        }
        if (!applied)
            return fail(ReadError::Corrupted);
        last = sequence;
    }
    result.text = document.text();
    return result;
}

// None gives an empty string; the final return covers a value outside the enum.
QString describe(ReadError error) {
    switch (error) {
    case ReadError::None:
        return {};
    case ReadError::NotAJournal:
        return QStringLiteral("it is not a journal of this program");
    case ReadError::FutureVersion:
        return QStringLiteral("it was written by a newer version of the program");
    case ReadError::Truncated:
        return QStringLiteral("it was cut short");
    case ReadError::Corrupted:
        return QStringLiteral("it is damaged");
    }
    return {};
}

} // namespace journal
