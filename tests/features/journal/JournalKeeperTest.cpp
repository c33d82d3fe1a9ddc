/*
 * Checks journal::Keeper, which records a watched editor's changes into journal files under a run
 * folder inside a session folder, and OrphanJournals, which gathers the journals a finished run
 * left behind. The fixture makes a Keeper in a temporary folder, loads a one-paragraph page into
 * an editor, and then watches that editor with an identity callback. Edits are typed through the
 * editor's selection calls and stay in memory until flushAll writes them. The first flush writes a
 * snapshot and later flushes append edits. readJournal replays a journal, and the tests compare
 * the result with the editor's own text. The tests also cover saving, closing and destroying the
 * keeper, write failures, and damaged journals.
 */
#include "journal/JournalKeeper.h"
#include "journal/Orphans.h"
#include "platform/editor/PlusMemo.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace journal;

namespace {

class JournalKeeperTest : public ::testing::Test {
protected:
    // The page is loaded before watch is called, so the watched editor starts out unchanged.
    // HoldsNoJournalUntilTheDocumentChanges depends on that.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        keeper = std::make_unique<Keeper>(dir.filePath(QStringLiteral("session")));
        ASSERT_TRUE(keeper->active()) << keeper->problem().toStdString();
        // In "<p></p>\r\n", offset 3 lies between the tags, so type(3, ...) writes inside the
        // paragraph. Typing "a", "b" and "c" at 3, 4 and 5 gives "<p>abc</p>\r\n".
        memo.Lines.Load(LoadedText{"<p></p>\r\n", TextFormat{}, {}});
        // The keeper stores this identity in the journal. Its caption "a.html" comes back both
        // from a replayed journal and as the name of a journal set aside as bad.
        keeper->watch(memo, [] {
            return Identity{QStringLiteral("a.html"), QStringLiteral("/site/a.html"), 1, {}};
        });
    }

    // Puts the caret at `at` and replaces the selection with `text`, so each edit goes through the
    // same editor calls that typing uses.
    void type(int at, const QString& text) {
        memo.SetSelStart(at);
        memo.SetSelText(text);
    }

    // journalOf takes a non-const editor pointer, and this helper is const, hence the cast.
    ReadJournal readBack() const {
        return readJournal(
            testsupport::readBytes(keeper->journalOf(const_cast<TPlusMemo*>(&memo))));
    }

    QTemporaryDir dir;
    TPlusMemo memo;
    std::unique_ptr<Keeper> keeper;
};

} // namespace

TEST_F(JournalKeeperTest, HoldsNoJournalUntilTheDocumentChanges) {
    // Flushing with nothing edited must still leave the editor without a journal path.
    keeper->flushAll();
    EXPECT_TRUE(keeper->journalOf(&memo).isEmpty());
}

TEST_F(JournalKeeperTest, JournalReadsBackAsTheEditorsText) {
    // With one flush between the edits, the journal holds a snapshot followed by edit records.
    // Replaying both must rebuild the final text. The "ö" makes sure text survives the UTF-8 round
    // trip.
    type(3, QStringLiteral("Hello"));
    keeper->flushAll(); // the first flush writes the snapshot
    // Offset 8 is 3 plus the five letters of "Hello", so the new text goes right after it.
    type(8, QStringLiteral(" wörld"));
    // Deletes the "H" at offset 3, and the undo below puts it back. Both steps must be replayed
    // for the final text to match.
    memo.SetSelStart(3);
    memo.SetSelLength(1);
    memo.SetSelText(QString());
    memo.Undo();
    keeper->flushAll();
    const ReadJournal read = readBack();
    ASSERT_EQ(read.error, ReadError::None);
    EXPECT_EQ(QString::fromUtf8(read.text), memo.Lines.Text());
    EXPECT_EQ(read.identity.caption, QStringLiteral("a.html"));
}

TEST_F(JournalKeeperTest, EditsWaitForTheFlush) {
    type(3, QStringLiteral("a"));
    keeper->flushAll();
    const QString file = keeper->journalOf(&memo);
    const qint64 before = QFileInfo(file).size();
    type(4, QStringLiteral("b"));
    // Typing alone must not grow the file. Edits reach the disk only at a flush.
    EXPECT_EQ(QFileInfo(file).size(), before);
    keeper->flushAll();
    EXPECT_GT(QFileInfo(file).size(), before);
}

TEST_F(JournalKeeperTest, JournalIsCompactedWhenItsEditsOutgrowTheText) {
    type(3, QStringLiteral("a"));
    keeper->flushAll();
    // One 'x' is one UTF-8 byte, so each pass inserts and deletes 600 KiB, about 1.2 MB. Over four
    // passes the edit records would far exceed the 3 MB bound, so the size check only passes if
    // the keeper rewrote the journal as a snapshot.
    const QString big(600 * 1024, QLatin1Char('x'));
    for (int i = 0; i < 4; ++i) {
        type(3, big);
        memo.SetSelStart(3);
        memo.SetSelLength(big.size());
        memo.SetSelText(QString());
        keeper->flushAll();
    }
    // 4.8 MB of edits on a ten-byte text: rewritten as a snapshot on the way.
    EXPECT_LT(QFileInfo(keeper->journalOf(&memo)).size(), 3 * 1024 * 1024);
    const ReadJournal read = readBack();
    ASSERT_EQ(read.error, ReadError::None);
    EXPECT_EQ(QString::fromUtf8(read.text), memo.Lines.Text());
}

TEST_F(JournalKeeperTest, SavingAndClosingRemoveTheJournal) {
    type(3, QStringLiteral("a"));
    keeper->flushAll();
    const QString file = keeper->journalOf(&memo);
    ASSERT_TRUE(QFile::exists(file));
    // saved deletes the journal file at once. Editing afterwards starts a new one, which is why
    // the path is asked for again.
    keeper->saved(&memo);
    EXPECT_FALSE(QFile::exists(file));
    // Changed again after the save: a journal again, which closing without saving removes.
    type(3, QStringLiteral("b"));
    keeper->flushAll();
    const QString again = keeper->journalOf(&memo);
    ASSERT_TRUE(QFile::exists(again));
    keeper->closed(&memo);
    EXPECT_FALSE(QFile::exists(again));
}

TEST_F(JournalKeeperTest, RunFolderGoesAtTheEndOnlyWithoutJournals) {
    // Nothing has been flushed yet, so destroying the keeper must also remove its run folder.
    const QString run = keeper->runFolder();
    keeper.reset();
    EXPECT_FALSE(QDir(run).exists());

    // The new keeper watches only `other`. The edit below is never flushed, so the keeper's
    // destructor is the only place that can write it.
    keeper = std::make_unique<Keeper>(dir.filePath(QStringLiteral("session")));
    TPlusMemo other;
    keeper->watch(other, [] { return Identity{}; });
    other.SetSelText(QStringLiteral("typed"));
    const QString kept = keeper->runFolder();
    keeper.reset(); // torn down without closing the document: written, and kept
    EXPECT_TRUE(QDir(kept).exists());
    // Passes an empty run folder, where the live-run test passes the caller's own run folder. The
    // journal kept above must come back with its text.
    OrphanJournals orphans(dir.filePath(QStringLiteral("session")), QString());
    ASSERT_EQ(orphans.found.size(), 1u);
    EXPECT_EQ(orphans.found[0].text, "typed");
}

TEST_F(JournalKeeperTest, AFlushThatCannotWriteIsToldOnceAndCaughtUpLater) {
    // writeFailed carries the folder that could not be written. The spy counts how many times it
    // fires.
    QSignalSpy failed(keeper.get(), &Keeper::writeFailed);
    {
        // Makes the run folder unwritable for this scope only. If a probe file can still be
        // created there (for example, when running with full rights), the file system cannot
        // refuse the write, and the test is skipped.
        const testsupport::Unwritable locked(keeper->runFolder());
        if (QFile(QDir(keeper->runFolder()).filePath(QStringLiteral("probe")))
                .open(QIODevice::WriteOnly))
            GTEST_SKIP() << "this file system cannot refuse a write";
        type(3, QStringLiteral("a"));
        keeper->flushAll();
        type(4, QStringLiteral("b"));
        keeper->flushAll();
        // Two failing flushes report only once.
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed[0][0].toString(), keeper->runFolder());
    }
    // With the folder writable again, the next flush must write every edit held since the failure,
    // so the replay shows all three letters.
    type(5, QStringLiteral("c"));
    keeper->flushAll();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(readBack().text, "<p>abc</p>\r\n");
}

TEST_F(JournalKeeperTest, JournalsOfALiveRunAreNotOrphans) {
    type(3, QStringLiteral("a"));
    keeper->flushAll();
    // Another start of the same session sees this run alive.
    Keeper second(dir.filePath(QStringLiteral("session")));
    {
        // Scanning from the second keeper, while skipping its own run folder, must neither report
        // the first run's journal nor set it aside. The check after the scope shows the file is
        // untouched.
        OrphanJournals orphans(second.folder(), second.runFolder());
        EXPECT_TRUE(orphans.found.empty());
        EXPECT_TRUE(orphans.bad.empty());
    }
    EXPECT_TRUE(QFile::exists(keeper->journalOf(&memo)));
}

TEST_F(JournalKeeperTest, BadJournalsAreSetAsideNotRead) {
    type(3, QStringLiteral("a"));
    keeper->flushAll();
    const QString file = keeper->journalOf(&memo);
    const QString run = keeper->runFolder();
    keeper.reset();
    ASSERT_TRUE(QFile::exists(file));
    const QByteArray whole = testsupport::readBytes(file);
    // Cuts the last 5 bytes so the journal ends early.
    testsupport::writeBytes(file, whole.left(whole.size() - 5));

    // The damaged journal must be reported under its caption with ReadError::Truncated and moved
    // away from its path. keptAs holds the same truncated bytes.
    OrphanJournals orphans(dir.filePath(QStringLiteral("session")), QString());
    EXPECT_TRUE(orphans.found.empty());
    ASSERT_EQ(orphans.bad.size(), 1u);
    EXPECT_EQ(orphans.bad[0].error, ReadError::Truncated);
    EXPECT_EQ(orphans.bad[0].name, QStringLiteral("a.html"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(testsupport::readBytes(orphans.bad[0].keptAs), whole.left(whole.size() - 5));
}
