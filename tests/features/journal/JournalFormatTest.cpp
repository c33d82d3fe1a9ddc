/*
 * Checks the journal format. That covers the encoders for the header, identity, snapshot and edit
 * records, and readJournal, which rebuilds a document's text and identity from those bytes. The
 * helpers build a journal as header, identity, a snapshot carrying a sequence number, and then
 * edit records numbered on from the snapshot's. Replay cases trace edits into text. Fault cases
 * spoil a sound journal and check that each fault gives its error and never a partly rebuilt text.
 */
#include "journal/JournalFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace journal;

namespace {

// One edit as Scintilla reports it: bytes inserted at a position, or a length deleted.
struct Edit {
    // Byte offset into the text as it stands after all earlier edits.
    std::uint64_t position;
    std::string inserted; // empty for a deletion
    // Bytes removed at position; read only when inserted is empty.
    std::uint64_t deleted = 0;
};

// The caption and path hold a non-ASCII letter, and every format field is set, so the read test
// shows each field survives the round trip.
Identity sampleIdentity() {
    Identity identity;
    identity.caption = QStringLiteral("Seite ü.html");
    identity.path = QStringLiteral("/home/u/site/Seite ü.html");
    identity.origin = 1;
    identity.format.utf8 = true;
    identity.format.bom = true;
    identity.format.codePage = "windows-1250";
    identity.format.lineBreak = LineBreak::Lf;
    return identity;
}

// The tail is computed from the sequence and the text bytes. The fault cases show that a changed
// text byte is then reported as corrupted.
QByteArray snapshot(std::uint64_t sequence, const QByteArray& text) {
    return encodeSnapshotHead(sequence, std::size_t(text.size())) + text +
           encodeSnapshotTail(sequence, text.constData(), std::size_t(text.size()));
}

QByteArray editRecord(std::uint64_t sequence, const Edit& edit) {
    // A deletion has a fixed size, and an insertion a fixed overhead plus its bytes. The encoder
    // returns how many bytes it wrote, and the record is cut to that count.
    std::vector<char> out(edit.inserted.empty() ? kDeleteSize
                                                : kInsertOverhead + edit.inserted.size());
    const std::size_t size = edit.inserted.empty()
                                 ? encodeDelete(out.data(), sequence, edit.position, edit.deleted)
                                 : encodeInsert(out.data(), sequence, edit.position,
                                                edit.inserted.data(), edit.inserted.size());
    return QByteArray(out.data(), qsizetype(size));
}

// The snapshot takes firstSequence and the edits take firstSequence + 1, + 2 and so on. The reader
// relies on this numbering: a gap is reported as corrupted.
QByteArray journalOf(const QByteArray& text, const std::vector<Edit>& edits,
                     std::uint64_t firstSequence = 0) {
    QByteArray out =
        encodeHeader() + encodeIdentity(sampleIdentity()) + snapshot(firstSequence, text);
    std::uint64_t sequence = firstSequence;
    for (const Edit& edit : edits)
        out += editRecord(++sequence, edit);
    return out;
}

} // namespace

TEST(JournalCrc, MatchesTheStandardCheckValue) {
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    // Chained over pieces as over the whole.
    EXPECT_EQ(crc32("6789", 4, crc32("12345", 5)), 0xCBF43926u);
}

// The journal reserves exactly these sizes in its buffer before encoding.
TEST(JournalRecord, FillsExactlyTheRoomReservedForIt) {
    // The sixteen spare bytes are filled with '#', so any write past the reserved size shows at
    // the first spare byte.
    std::array<char, kDeleteSize + 16> out{};
    out.fill('#');
    EXPECT_EQ(encodeDelete(out.data(), 7, 100, 5), kDeleteSize);
    EXPECT_EQ(out[kDeleteSize], '#');
    out.fill('#');
    EXPECT_EQ(encodeInsert(out.data(), 7, 100, "abc", 3), kInsertOverhead + 3);
    EXPECT_EQ(out[kInsertOverhead + 3], '#');
}

TEST(JournalRead, KeepsTheIdentity) {
    const ReadJournal read = readJournal(journalOf("x", {}));
    ASSERT_EQ(read.error, ReadError::None);
    const Identity expected = sampleIdentity();
    EXPECT_EQ(read.identity.caption, expected.caption);
    EXPECT_EQ(read.identity.path, expected.path);
    EXPECT_EQ(read.identity.origin, 1);
    EXPECT_TRUE(read.identity.format.utf8);
    EXPECT_TRUE(read.identity.format.bom);
    EXPECT_EQ(read.identity.format.codePage, "windows-1250");
    EXPECT_EQ(read.identity.format.lineBreak, LineBreak::Lf);
}

struct ReplayCase {
    const char* name;
    QByteArray snapshot;
    std::vector<Edit> edits;
    QByteArray expected;
};

class JournalReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(JournalReplay, RebuildsTheText) {
    const ReplayCase& c = GetParam();
    // Starting at sequence 41 shows the reader accepts a snapshot that is not numbered zero.
    const ReadJournal read = readJournal(journalOf(c.snapshot, c.edits, 41));
    ASSERT_EQ(read.error, ReadError::None);
    EXPECT_EQ(read.text, c.expected);
}

// For EditsFarApart: E at 10 gives 0123456789E, and S at 0 gives S0123456789E. Deleting 2 at 6
// then removes 5 and 6, and m at 5 gives S0123m4789E. MultiByteCharacters shows that positions and
// lengths count bytes, not characters.
INSTANTIATE_TEST_SUITE_P(
    Edits, JournalReplay,
    ::testing::Values(
        ReplayCase{"NoEdits", "<p>a</p>\r\n", {}, "<p>a</p>\r\n"},
        ReplayCase{"Typing", "<p></p>", {{3, "H"}, {4, "i"}, {5, "!"}}, "<p>Hi!</p>"},
        ReplayCase{"TypingIntoAnEmptyPage", "", {{0, "a"}, {1, "\r\n"}, {3, "b"}}, "a\r\nb"},
        ReplayCase{"Backspacing", "abcdef", {{5, "", 1}, {4, "", 1}}, "abcd"},
        ReplayCase{"TypingOverASelection", "one two", {{4, "", 3}, {4, "three"}}, "one three"},
        ReplayCase{"EditsFarApart",
                   "0123456789",
                   {{10, "E"}, {0, "S"}, {6, "", 2}, {5, "m"}},
                   "S0123m4789E"},
        ReplayCase{
            "MultiByteCharacters", "\xc3\xa4", {{2, "\xe2\x82\xac"}, {0, "", 2}}, "\xe2\x82\xac"},
        ReplayCase{"EverythingDeletedAndRetyped", "old", {{0, "", 3}, {0, "new"}}, "new"}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

TEST(JournalRead, ReadsARecordWrittenTwiceOnce) {
    // A crash during a flush may write the buffered edits again.
    QByteArray bytes = journalOf("ab", {});
    // Records 1 and 2 each appear twice in a row; the second copy of each must be skipped, not
    // applied again.
    const QByteArray first = editRecord(1, {2, "c"});
    bytes += first + first + editRecord(2, {3, "d"}) + editRecord(2, {3, "d"});
    const ReadJournal read = readJournal(bytes);
    ASSERT_EQ(read.error, ReadError::None);
    EXPECT_EQ(read.text, "abcd");
}

TEST(JournalRead, ReadsALargeDocumentWithManyEdits) {
    QByteArray text(4 * 1024 * 1024, 'x');
    std::vector<Edit> edits;
    // The inserts come in runs of 100 one-byte inserts at consecutive positions, each run followed
    // by a jump of 10000. The first run therefore fills offsets 1000 to 1099.
    std::uint64_t at = 1000;
    for (int i = 0; i < 20000; ++i) {
        edits.push_back({at, "y"});
        at += (i % 100 == 99) ? 10000 : 1;
    }
    const ReadJournal read = readJournal(journalOf(text, edits));
    ASSERT_EQ(read.error, ReadError::None);
    EXPECT_EQ(read.text.size(), text.size() + 20000);
    EXPECT_EQ(read.text.count('y'), 20000);
    EXPECT_EQ(read.text.mid(1000, 100), QByteArray(100, 'y'));
}

struct BadCase {
    const char* name;
    std::function<QByteArray(QByteArray)> spoil;
    ReadError expected;
};

class BadJournal : public ::testing::TestWithParam<BadCase> {};

// A sound journal: "abc" typed over "<p></p>".
QByteArray soundJournal() {
    return journalOf("<p></p>", {{3, "a"}, {4, "b"}, {5, "c"}});
}

// Whatever the fault, the text stays empty, so a caller never gets half a document.
TEST_P(BadJournal, IsReportedAndNeverReadHalf) {
    const BadCase& c = GetParam();
    const ReadJournal read = readJournal(c.spoil(soundJournal()));
    EXPECT_EQ(read.error, c.expected);
    EXPECT_TRUE(read.text.isEmpty());
}

QByteArray flipByteFromEnd(QByteArray bytes, int fromEnd) {
    // XOR with 0x20 changes one bit of that byte and keeps the length, so only the content checks
    // can catch it.
    bytes[bytes.size() - fromEnd] = char(bytes[bytes.size() - fromEnd] ^ 0x20);
    return bytes;
}

// Missing bytes are reported as truncated, including a journal that ends after its identity with
// no snapshot. Bytes that are present but wrong, or an edit that does not fit, are reported as
// corrupted.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadJournal,
    ::testing::Values(
        BadCase{"Empty", [](QByteArray) { return QByteArray(); }, ReadError::Truncated},
        BadCase{"CutInTheHeader", [](QByteArray b) { return b.left(5); }, ReadError::Truncated},
        BadCase{"CutInTheLastEdit", [](QByteArray b) { return b.chopped(3); },
                ReadError::Truncated},
        BadCase{"CutAfterTheIdentity",
                [](QByteArray) { return encodeHeader() + encodeIdentity(sampleIdentity()); },
                ReadError::Truncated},
        BadCase{"CutInTheSnapshot", [](QByteArray) { return journalOf("<p></p>", {}).chopped(6); },
                ReadError::Truncated},
        BadCase{"ByteChangedInTheLastEdit", [](QByteArray b) { return flipByteFromEnd(b, 6); },
                ReadError::Corrupted},
        BadCase{"ByteChangedInTheSnapshotText",
                [](QByteArray) { return flipByteFromEnd(journalOf("<p></p>", {}), 6); },
                ReadError::Corrupted},
        BadCase{"FromAFutureVersion",
                [](QByteArray b) {
                    // The test treats byte 8 as the format version; a value one above
                    // kFormatVersion must be refused.
                    b[8] = char(kFormatVersion + 1);
                    return b;
                },
                ReadError::FutureVersion},
        BadCase{"NotAJournal", [](QByteArray) { return QByteArray("<html>\r\n</html>"); },
                ReadError::NotAJournal},
        BadCase{"EditMissingInTheSequence",
                [](QByteArray) {
                    // Sequence 1 is followed by 3; the missing 2 makes the chain corrupt.
                    return journalOf("ab", {}) + editRecord(1, {2, "c"}) + editRecord(3, {3, "d"});
                },
                ReadError::Corrupted},
        BadCase{"EditOutsideTheText",
                [](QByteArray) {
                    // An insert at 3 lies past the end of the two-byte text ab.
                    return journalOf("ab", {{3, "c"}});
                },
                ReadError::Corrupted},
        BadCase{"DeletionPastTheEnd",
                [](QByteArray) {
                    // Deleting 2 bytes from position 1 would need a third byte in ab.
                    return journalOf("ab", {{1, "", 2}});
                },
                ReadError::Corrupted},
        BadCase{
            "EditsWithoutASnapshot",
            [](QByteArray) {
                // Edits with no snapshot are reported as corrupted, unlike the journal that simply
                // ends after its identity.
                return encodeHeader() + encodeIdentity(sampleIdentity()) + editRecord(1, {0, "a"});
            },
            ReadError::Corrupted}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });
