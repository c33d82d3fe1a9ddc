#include "PageGenerator.h"

#include "journal/JournalFormat.h"
#include "journal/JournalKeeper.h"
#include "platform/core/TextFile.h"
#include "platform/editor/PlusMemo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 MiB = 1024 * 1024;

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

QString benchPage() {
    const QString path = benchDir().filePath(QStringLiteral("page10.html"));
    if (!QFile::exists(path) && !writeBenchPage(path, 10 * MiB))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

journal::Identity pageIdentity() {
    return {QStringLiteral("page10.html"), benchPage(), 1, TextFormat{}};
}

// A shown editor with the 10 MiB page, the caret in its middle; journalled when `keeper` is given
// (its journal already written, as after the first pause in typing).
std::unique_ptr<TPlusMemo> pageInEditor(benchmark::State& state, journal::Keeper* keeper) {
    auto memo = std::make_unique<TPlusMemo>();
    memo->resize(1000, 700);
    memo->show();
    if (!QTest::qWaitForWindowExposed(memo.get()) || !memo->Lines.LoadFromFile(benchPage()))
        state.SkipWithError("cannot show the page");
    memo->SetSelStart(memo->GetTextLen() / 2);
    memo->setFocus();
    if (keeper) {
        keeper->watch(*memo, pageIdentity);
        QTest::keyClick(memo->viewport(), Qt::Key_X);
        keeper->flushAll();
    }
    return memo;
}

// One typed character in the middle of a 10 MiB page, the key event's handling only (the repaint
// is the editor's own benchmark), with and without the journal.
void BM_Keystroke(benchmark::State& state) {
    const bool journalled = state.range(0) != 0;
    journal::Keeper keeper(benchDir().filePath(QStringLiteral("state")));
    auto memo = pageInEditor(state, journalled ? &keeper : nullptr);
    for (auto _ : state)
        QTest::keyClick(memo->viewport(), Qt::Key_X);
}
BENCHMARK(BM_Keystroke)->ArgName("journal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A flush when typing pauses after 20 characters: the buffered edits written (synced off the GUI
// thread).
void BM_FlushAfterTyping(benchmark::State& state) {
    journal::Keeper keeper(benchDir().filePath(QStringLiteral("state")));
    auto memo = pageInEditor(state, &keeper);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(memo->viewport(), Qt::Key_X);
        state.ResumeTiming();
        keeper.flushAll();
    }
}
BENCHMARK(BM_FlushAfterTyping)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The journal's first write for a changed 10 MiB page (and each compaction): the whole text as a
// snapshot, on disk before it replaces the previous journal. Runs when typing pauses.
void BM_Snapshot(benchmark::State& state) {
    journal::Keeper keeper(benchDir().filePath(QStringLiteral("state")));
    auto memo = pageInEditor(state, &keeper);
    for (auto _ : state) {
        state.PauseTiming();
        keeper.saved(memo.get());
        state.ResumeTiming();
        keeper.keepNow(memo.get());
    }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Recovering a 10 MiB document whose journal holds 20,000 typed characters: reading and checking
// the journal, replaying the edits, and the text into an editor.
void BM_Recover(benchmark::State& state) {
    const QString file = benchDir().filePath(QStringLiteral("recover.kvj"));
    {
        QByteArray text;
        if (!readFileBytes(benchPage(), text))
            state.SkipWithError("cannot read the page");
        const LoadedText loaded = decodeText(text);
        QByteArray journal = journal::encodeHeader() + journal::encodeIdentity(pageIdentity()) +
                             journal::encodeSnapshotHead(0, std::size_t(loaded.utf8Crlf.size())) +
                             loaded.utf8Crlf +
                             journal::encodeSnapshotTail(0, loaded.utf8Crlf.constData(),
                                                         std::size_t(loaded.utf8Crlf.size()));
        char record[journal::kInsertOverhead + 1];
        std::uint64_t at = std::uint64_t(loaded.utf8Crlf.size() / 2);
        for (std::uint64_t i = 1; i <= 20000; ++i) {
            if (i % 500 == 0)
                at -= 100000; // a jump to another place now and then
            journal.append(record, qsizetype(journal::encodeInsert(record, i, at++, "x", 1)));
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(journal) != journal.size())
            state.SkipWithError("cannot write the journal");
    }
    TPlusMemo memo;
    for (auto _ : state) {
        QByteArray bytes;
        if (!readFileBytes(file, bytes))
            state.SkipWithError("cannot read the journal");
        const journal::ReadJournal read = journal::readJournal(bytes);
        if (read.error != journal::ReadError::None)
            state.SkipWithError("the journal does not read back");
        memo.Lines.Load(LoadedText{read.text, read.identity.format, {}});
        benchmark::DoNotOptimize(memo.GetTextLen());
    }
}
BENCHMARK(BM_Recover)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
