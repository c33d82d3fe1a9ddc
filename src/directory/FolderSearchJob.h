#pragma once

#include "directory/FolderSearch.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace directory {

// The results list shows at most this many matching lines; the rest are only counted.
inline constexpr qsizetype kMaxShownMatches = 10000;

// What to search: the folder, the file name masks of the filter, the text.
struct FolderSearchRequest {
    QString folder;
    QStringList masks;
    SearchOptions options;
};

// A file the search has something to say about: matching lines, or why it was skipped.
struct FoundFile {
    QString relativePath;
    QString absolutePath;
    FileSearch search;
};

// What the search has done since it was last asked.
struct SearchProgress {
    std::vector<FoundFile> found; // files with matches or skipped for their size or a failure
    qint64 filesSearched = 0;     // in all, binary files included
    qint64 binaryFiles = 0;
    qint64 matches = 0; // matching lines in all, shown or not
    QString folder;     // the folder being read, relative to the searched one
    bool finished = false;
};

// One search on a thread of its own, started at once. The GUI takes what was found as it comes
// (`take`); the destructor cancels and waits for the thread, which stops between files.
class FolderSearchJob {
public:
    // `request.options` must be valid (LineMatcher::error() empty).
    explicit FolderSearchJob(FolderSearchRequest request);
    ~FolderSearchJob();
    FolderSearchJob(const FolderSearchJob&) = delete;
    FolderSearchJob& operator=(const FolderSearchJob&) = delete;

    void cancel() { cancelled_ = true; }
    // The files found since the last call, the counts so far, and whether the thread is done.
    SearchProgress take();
    // Waits for the thread to end (tests; the destructor after cancelling).
    void wait();

private:
    void run();

    const FolderSearchRequest request_;
    const LineMatcher matcher_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    SearchProgress pending_; // guarded by mutex_
    qsizetype kept_ = 0;     // matching lines kept for the list, on the search's thread
    std::thread thread_;
};

} // namespace directory
