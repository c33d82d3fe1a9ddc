/*
 * Runs one folder search on its own thread and buffers what it finds for the GUI under a mutex.
 * thread_ is declared last, so it starts only after request_ and matcher_ are built, and run can
 * use them. take moves out the found files and copies the counts, which keep growing across calls.
 */
#include "directory/FolderSearchJob.h"

#include <algorithm>
#include <utility>

namespace directory {

FolderSearchJob::FolderSearchJob(FolderSearchRequest request)
    : request_(std::move(request)), matcher_(request_.options), thread_([this] { run(); }) {}

FolderSearchJob::~FolderSearchJob() {
    cancel();
    wait();
}

void FolderSearchJob::wait() {
    if (thread_.joinable())
        thread_.join();
}

SearchProgress FolderSearchJob::take() {
    std::lock_guard lock(mutex_);
    SearchProgress taken;
    std::swap(taken.found, pending_.found);
    taken.filesSearched = pending_.filesSearched;
    taken.binaryFiles = pending_.binaryFiles;
    taken.matches = pending_.matches;
    taken.folder = pending_.folder;
    taken.finished = pending_.finished;
    return taken;
}

void FolderSearchJob::run() {
    const MaskMatcher masks(request_.masks);
    FileSearcher searcher(matcher_);
    WalkVisitor visitor;
    visitor.folder = [this](const QString& relativeFolder) {
        std::lock_guard lock(mutex_);
        pending_.folder = relativeFolder;
    };
    visitor.file = [this, &searcher](const WalkedFile& file) {
        // Asks only for as many lines as the list still has room for: with 9,990 kept, a file gets
        // keep 10; once kept_ reaches kMaxShownMatches it gets 0, and its matches are only
        // counted. kept_ is touched on this thread alone, so it needs no lock.
        FileSearch search = searcher.search(file, std::max<qsizetype>(0, kMaxShownMatches - kept_));
        kept_ += qsizetype(search.matches.size());
        std::lock_guard lock(mutex_);
        ++pending_.filesSearched;
        pending_.matches += search.matchCount;
        if (search.outcome == FileOutcome::Binary)
            ++pending_.binaryFiles;
        if (!search.matches.empty() || !search.reason.isEmpty())
            pending_.found.push_back({file.relativePath(), file.absolutePath(), std::move(search)});
    };
    walkFolder(request_.folder, masks, visitor, cancelled_);
    std::lock_guard lock(mutex_);
    pending_.finished = true;
}

} // namespace directory
