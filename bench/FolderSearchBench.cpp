// Find in Folder over a generated site of 20,000 files, timed beside `grep -r` on the same tree in
// the same run (both with the files in the page cache).
#include "directory/FolderSearchJob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kTopFolders = 20;
constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 100; // 20 * 10 * 100 = 20,000 files

// A page of about 4 KiB; one page in a hundred holds the text searched for, some are Latin-1.
QByteArray sitePage(int number) {
    std::uint32_t seed = 2166136261u ^ std::uint32_t(number);
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit",  "amet",
                                         "table", "class", "style", "href", "content"};
    QByteArray page = "<!DOCTYPE html>\n<html>\n<head><title>Page " + QByteArray::number(number) +
                      "</title></head>\n<body>\n";
    while (page.size() < 4000) {
        page += "<p class=\"c" + QByteArray::number(next() % 50) + "\">";
        for (int w = 0; w < 12; ++w)
            page += QByteArray(kWords[next() % 10]) + ' ';
        page += "</p>\n";
        if (number % 7 == 0 && next() % 8 == 0)
            page += "<p>caf\xE9 cr\xE8me</p>\n";
    }
    if (number % 100 == 0)
        page += "<p>the Needle here</p>\n";
    return page + "</body>\n</html>\n";
}

const QString& sitePath() {
    static QTemporaryDir dir;
    static const bool made = [] {
        int number = 0;
        for (int top = 0; top < kTopFolders; ++top)
            for (int sub = 0; sub < kSubFolders; ++sub) {
                const QString folder = dir.filePath(QStringLiteral("d%1/s%2").arg(top).arg(sub));
                QDir().mkpath(folder);
                for (int f = 0; f < kFilesPerFolder; ++f, ++number) {
                    QFile file(folder + QStringLiteral("/page%1.htm").arg(f));
                    if (file.open(QIODevice::WriteOnly))
                        file.write(sitePage(number));
                }
            }
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

// The search as the results pane runs it: a job on its own thread, waited for.
qint64 searchSite(const directory::SearchOptions& options, qint64& files) {
    directory::FolderSearchJob job({sitePath(), {QStringLiteral("*.*")}, options});
    job.wait();
    const directory::SearchProgress done = job.take();
    files = done.filesSearched;
    return done.matches;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Argument: 1 matches case (grep -F), 0 ignores it (grep -F -i). The iteration time is Find in
// Folder's; `grep_s` is grep's time on the same tree in the same iterations, `ratio` ours / grep.
// grep does the same job: every file of the tree (-r), binary files skipped (-I), the matching
// lines with their numbers (-n) written out (not to /dev/null, where grep stops reading a file at
// its first match), case folded as in a UTF-8 text.
void BM_FindInFolderBesideGrep(benchmark::State& state) {
    const bool matchCase = state.range(0) != 0;
    const directory::SearchOptions options{"Needle", false, matchCase};
    const QTemporaryDir output;
    const std::string grep = std::string("LC_ALL=C.UTF-8 grep -r -n -I -F ") +
                             (matchCase ? "" : "-i ") + "-e Needle '" + sitePath().toStdString() +
                             "' > '" + output.filePath("grep.txt").toStdString() + "'";
    // Both read the files once before timing, so both find them in the page cache.
    qint64 files = 0;
    qint64 lines = searchSite(options, files);
    if (std::system(grep.c_str()) != 0)
        state.SkipWithError("grep failed");
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] { lines = searchSite(options, files); });
        ours += seconds;
        theirs += secondsOf([&] { benchmark::DoNotOptimize(std::system(grep.c_str())); });
        state.SetIterationTime(seconds);
    }
    state.counters["files"] = double(files);
    state.counters["lines"] = double(lines);
    state.counters["grep_s"] = theirs / double(state.iterations());
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_FindInFolderBesideGrep)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
