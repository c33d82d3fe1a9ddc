#include "PageGenerator.h"

#include "completion/Completer.h"
#include "documents/MatchingTag.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"
#include "platform/editor/WrapScrollBar.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

using Sci = QsciScintillaBase;

constexpr qint64 MiB = 1024 * 1024;

// The pages are written once per run.
QString benchPage(qint64 mebibytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page%1.html").arg(mebibytes));
    if (!QFile::exists(path) && !writeBenchPage(path, mebibytes * MiB))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A memory figure of this process from /proc/self/status ("VmRSS:" now, "VmHWM:" at its peak).
double statusMegabytes(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

std::unique_ptr<TPlusMemo> shownMemo(THighlighter& highlighter, bool wrap) {
    auto memo = std::make_unique<TPlusMemo>();
    memo->SetHighlighter(&highlighter);
    memo->SetWordWrap(wrap);
    memo->resize(1000, 700);
    memo->show();
    if (!QTest::qWaitForWindowExposed(memo.get()))
        qFatal("the editor was not shown");
    return memo;
}

// Paints until every line on the screen is styled.
void showFirstScreen(TPlusMemo& memo) {
    const long firstLine = memo.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long lastLine = memo.SendScintilla(
        Sci::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(firstLine + memo.SendScintilla(Sci::SCI_LINESONSCREEN)));
    const long shownEnd =
        memo.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine));
    memo.viewport()->repaint();
    while (memo.SendScintilla(Sci::SCI_GETENDSTYLED) < shownEnd)
        QCoreApplication::processEvents();
}

// A shown editor holding the benchmark page of `mib` MiB, its first screen styled.
std::unique_ptr<TPlusMemo> memoWithPage(benchmark::State& state, THighlighter& highlighter,
                                        qint64 mib, bool wrap) {
    auto memo = shownMemo(highlighter, wrap);
    if (!memo->Lines.LoadFromFile(benchPage(mib)))
        state.SkipWithError("cannot load the page");
    showFirstScreen(*memo);
    return memo;
}

// The one-line page of `mebibytes` MiB, written once per run.
QString oneLinePage(qint64 mebibytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line%1.html").arg(mebibytes));
    if (!QFile::exists(path) && !writeOneLinePage(path, mebibytes * MiB))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Runs the event loop until no event is left: the editor's background work (wrapping, styling) is
// done and the program would sit idle.
void runUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

void BM_OpenToFirstStyledScreen(benchmark::State& state) {
    const qint64 size = state.range(0);
    const bool wrap = state.range(1) != 0;
    const QString path = benchPage(size);
    THtmlHighlighter html;
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = shownMemo(html, wrap);
        state.ResumeTiming();

        if (!memo->Lines.LoadFromFile(path))
            state.SkipWithError("cannot load the page");
        showFirstScreen(*memo);

        state.PauseTiming();
        resident = statusMegabytes("VmRSS:");
        memo.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:"); // the process's peak so far
    state.SetBytesProcessed(state.iterations() * size * MiB);
}
BENCHMARK(BM_OpenToFirstStyledScreen)
    ->ArgNames({"MiB", "wrap"})
    ->Args({10, 0})
    ->Args({50, 0})
    ->Args({10, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The benchmark page with every other line ending in LF instead of CR LF, written once per run.
QString mixedBreaksPage(qint64 mebibytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed%1.html").arg(mebibytes));
    if (QFile::exists(path))
        return path;
    QFile in(benchPage(mebibytes));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read the page");
    const QByteArray bytes = in.readAll();
    QByteArray mixed;
    mixed.reserve(bytes.size());
    bool other = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' && (other = !other))
            continue;
        mixed += bytes[i];
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(mixed) != mixed.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A page whose lines keep breaks of two kinds: opened, then saved with each line's own break.
void BM_OpenAndSaveMixedBreaks(benchmark::State& state) {
    const QString path = mixedBreaksPage(state.range(0));
    const QTemporaryDir saved;
    THtmlHighlighter html;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = shownMemo(html, false);
        state.ResumeTiming();

        if (!memo->Lines.LoadFromFile(path))
            state.SkipWithError("cannot load the page");
        showFirstScreen(*memo);
        if (!memo->Lines.SaveToFile(saved.filePath(QStringLiteral("page.html"))))
            state.SkipWithError("cannot save the page");

        state.PauseTiming();
        memo.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
}
BENCHMARK(BM_OpenAndSaveMixedBreaks)
    ->ArgNames({"MiB"})
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Opening as users meet it: until the editor is idle, background work included.
void BM_OpenToIdle(benchmark::State& state) {
    const qint64 size = state.range(0);
    const bool wrap = state.range(1) != 0;
    const QString path = benchPage(size);
    THtmlHighlighter html;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = shownMemo(html, wrap);
        state.ResumeTiming();

        if (!memo->Lines.LoadFromFile(path))
            state.SkipWithError("cannot load the page");
        showFirstScreen(*memo);
        runUntilIdle();

        state.PauseTiming();
        memo.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
}
BENCHMARK(BM_OpenToIdle)
    ->ArgNames({"MiB", "wrap"})
    ->ArgsProduct({{1, 10, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// One typed character in the middle of the 10 MiB page, with the restyle and repaint it causes.
void BM_KeystrokeInTheMiddle(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = shownMemo(html, state.range(0) != 0);
    if (!memo->Lines.LoadFromFile(benchPage(10)))
        state.SkipWithError("cannot load the page");
    memo->SetSelStart(memo->GetTextLen() / 2);
    memo->ScrollInView();
    showFirstScreen(*memo);
    memo->setFocus();
    for (auto _ : state) {
        QTest::keyClick(memo->viewport(), Qt::Key_X);
        showFirstScreen(*memo);
    }
}
BENCHMARK(BM_KeystrokeInTheMiddle)
    ->ArgName("wrap")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Scrolling a word-wrapped 50 MiB page: each step drags the scroll bar somewhere else and paints
// (lines never shown before are wrapped then), as a user jumping through the page does.
void BM_ScrollWrapped(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 50, true);
    WrapScrollBar& bar = memo->wrapScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar.setValue(int((step++ * 7919LL) % std::max(1, bar.maximum())));
        showFirstScreen(*memo);
    }
}
BENCHMARK(BM_ScrollWrapped)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// Fold All on the 10 MiB page (the first time styles the whole page, as a jump to its end does),
// the screen shown, then Unfold All and the screen shown again.
void BM_FoldAllAndUnfoldAll(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 10, state.range(0) != 0);
    for (auto _ : state) {
        memo->FoldAll();
        showFirstScreen(*memo);
        memo->UnfoldAll();
        showFirstScreen(*memo);
    }
}
BENCHMARK(BM_FoldAllAndUnfoldAll)
    ->ArgName("wrap")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A jump to the end of the 50 MiB page (Ctrl+End), the screen shown there, and the first key
// that moves the caret from there (the editing component wraps every line above the caret then).
void BM_JumpToEndAndMove(benchmark::State& state) {
    THtmlHighlighter html;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = memoWithPage(state, html, 50, state.range(0) != 0);
        memo->setFocus();
        state.ResumeTiming();
        QTest::keyClick(memo->viewport(), Qt::Key_End, Qt::ControlModifier);
        showFirstScreen(*memo);
        QTest::keyClick(memo->viewport(), Qt::Key_Up);
        showFirstScreen(*memo);
        state.PauseTiming();
        memo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpToEndAndMove)
    ->ArgName("wrap")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Searching forward through a word-wrapped 50 MiB page: each step finds the next match and shows
// it.
void BM_FindWrapped(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 50, true);
    for (auto _ : state) {
        if (!memo->FindTxt(QStringLiteral("</table>"), true, false, false))
            memo->SetSelStart(0);
        memo->ScrollInView();
        showFirstScreen(*memo);
    }
}
BENCHMARK(BM_FindWrapped)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace

namespace {

// The processor time this thread has used, in milliseconds: on a shared machine the wall clock
// also counts other programs.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A keystroke while the editor still works in the background: each step is one turn of the event
// loop (one slice of that work, which a key arriving then waits for) and the key with its repaint.
void BM_KeystrokeDuringBackgroundWork(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 50, true);
    memo->setFocus();
    double slowest = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        QTest::keyClick(memo->viewport(), Qt::Key_X);
        showFirstScreen(*memo);
        slowest = std::max(slowest, threadMilliseconds() - start);
    }
    state.counters["slowest_cpu_ms"] = slowest;
}
BENCHMARK(BM_KeystrokeDuringBackgroundWork)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(50);

// Typing into a page of 5 MiB without a line break, at its start, middle or end, word wrap off
// and on: each step is a typed character with all the work it brings (styling, layout, wrapping,
// the scroll bar) until the editor is idle again.
void BM_KeystrokeInOneLongLine(benchmark::State& state) {
    const int place = int(state.range(0)); // 0 start, 1 middle, 2 end
    THtmlHighlighter html;
    auto memo = shownMemo(html, state.range(1) != 0);
    if (!memo->Lines.LoadFromFile(oneLinePage(5)))
        state.SkipWithError("cannot load the page");
    memo->SetSelStart(memo->GetTextLen() * place / 2);
    memo->ScrollInView();
    memo->viewport()->repaint();
    runUntilIdle();
    memo->setFocus();
    double total = 0;
    double slowest = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        QTest::keyClick(memo->viewport(), Qt::Key_X);
        memo->viewport()->repaint();
        runUntilIdle();
        const double spent = threadMilliseconds() - start;
        total += spent;
        slowest = std::max(slowest, spent);
    }
    state.counters["cpu_ms"] = total / double(std::max<int64_t>(1, state.iterations()));
    state.counters["slowest_cpu_ms"] = slowest;
}
BENCHMARK(BM_KeystrokeInOneLongLine)
    ->ArgNames({"at", "wrap"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// Marking the tag at the caret and its partner, as each caret move does, on the 10 MiB page:
// in its first tag (<html>, whose end tag is beyond the reach), in a <td> in the middle, in the
// last </table>, and in a <p> in the middle that is never closed (read up to the reach). The
// editor's gap stands at the caret, as after typing there.
void BM_MatchingTag(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 10, false);
    const long length = memo->byteLength();
    long caret = 1;
    {
        const std::string_view page = memo->bytesAt(0, length);
        const std::size_t middle = std::size_t(length / 2);
        const std::size_t places[] = {1, page.find("<td", middle) + 2, page.rfind("</table>") + 3,
                                      page.find("<p>", middle) + 1};
        caret = long(places[state.range(0)]);
    }
    memo->SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(caret), " ");
    memo->SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(caret), 1);
    memo->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(caret));
    const auto bytes = [&memo](qsizetype from, qsizetype size) {
        return memo->bytesAt(long(from), long(size));
    };
    const documents::TagMatch match = documents::matchingTag(length, caret, bytes);
    state.SetLabel(match.kind == documents::TagMatch::Matched     ? "matched"
                   : match.kind == documents::TagMatch::Unmatched ? "unmatched"
                                                                  : "not marked");
    for (auto _ : state)
        documents::markMatchingTag(*memo);
    if (memo->SendScintilla(Sci::SCI_GETGAPPOSITION) != caret)
        state.SkipWithError("marking moved the editor's gap");
}
BENCHMARK(BM_MatchingTag)
    ->ArgName("at")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A key that begins a name in the middle of the 10 MiB page, up to the completion list shown
// (the key handled, the caret's context read, the names chosen, the list made): "<" after a tag
// (every element), "h" in a PHP block (the PHP functions beginning with it). Either reads the
// whole stretch before the caret. The library files are read before, as at the first list of a
// session; each key is taken back between rounds.
void BM_CompletionList(benchmark::State& state) {
    THtmlHighlighter html;
    auto memo = memoWithPage(state, html, 10, true);
    QTemporaryDir settingsDir;
    const QString settingsPath = settingsDir.filePath(QStringLiteral("kestrovan.INI"));
    completion::Completer completer(QStringLiteral(KV_DATA_DIR));
    QObject::connect(memo.get(), &QsciScintillaBase::SCN_CHARADDED, memo.get(), [&](int typed) {
        completer.charTyped(*memo, QChar(typed), completion::Syntax::Markup, settingsPath);
    });
    const char key = state.range(0) == 1 ? 'h' : '<';
    long caret = 0;
    {
        const std::string_view page = memo->bytesAt(0, memo->byteLength());
        const std::size_t middle = page.size() / 2;
        caret = state.range(0) == 1 ? long(page.find("<?php echo ", middle) + 11)
                                    : long(page.find("<td>", middle) + 4);
    }
    memo->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(caret));
    memo->setFocus();
    completer.words();
    std::size_t offered = 0;
    for (auto _ : state) {
        QTest::keyClick(memo.get(), key);
        state.PauseTiming();
        offered = memo->WordListShown() ? 1 : 0;
        memo->cancelList();
        memo->SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(caret), 1);
        state.ResumeTiming();
    }
    if (offered == 0)
        state.SkipWithError("no list was shown");
}
BENCHMARK(BM_CompletionList)
    ->ArgName("place")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
