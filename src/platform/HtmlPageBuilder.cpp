/*
 * Runs page builds and queued tasks one at a time on a single worker thread, and frees disposed
 * pages there. Callers hand work over under one mutex and wake the worker through a condition
 * variable. A new request replaces whatever was still waiting, and disposed pages are freed before
 * the next job. waitIdle blocks on a second condition until the worker is idle with nothing
 * pending.
 */
#include "platform/HtmlPageBuilder.h"

#include "platform/HtmlPage.h"

// thread_ is declared last, so the mutex, queues and flags exist before run starts.
HtmlPageBuilder::HtmlPageBuilder() : thread_([this] { run(); }) {}

HtmlPageBuilder::~HtmlPageBuilder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Unbegun jobs are dropped; a job already running finishes before join returns.
        pending_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void HtmlPageBuilder::request(std::vector<Job> jobs) {
    {
        std::lock_guard lock(mutex_);
        // assign replaces the queue, discarding jobs of an earlier request not yet started.
        pending_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    }
    wake_.notify_all();
}

void HtmlPageBuilder::request(std::function<void()> task) {
    std::vector<Job> jobs(1);
    jobs.front().task = std::move(task);
    request(std::move(jobs));
}

void HtmlPageBuilder::dispose(std::shared_ptr<HtmlPage> page) {
    if (!page)
        return;
    {
        std::lock_guard lock(mutex_);
        // When this was the last owner, the page is freed on the worker thread.
        garbage_.push_back(std::move(page));
    }
    wake_.notify_all();
}

void HtmlPageBuilder::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && pending_.empty(); });
}

void HtmlPageBuilder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty() || !garbage_.empty(); });
        if (stop_)
            break;
        // Garbage goes before the next job, and is freed unlocked so callers can queue work
        // meanwhile.
        if (!garbage_.empty()) {
            std::vector<std::shared_ptr<HtmlPage>> garbage;
            garbage.swap(garbage_);
            lock.unlock();
            garbage.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(pending_.front());
        pending_.pop_front();
        // Set before unlocking, so waitIdle never sees idle between taking a job and running it.
        busy_ = true;
        lock.unlock();
        // Runs unlocked, so a task or done callback may call request or dispose.
        if (job.task) {
            job.task();
        } else {
            std::shared_ptr<HtmlPage> page =
                buildHtmlPage(std::move(job.source), job.base, job.width, job.height);
            job.done(std::move(page));
        }
        lock.lock();
        busy_ = false;
        if (pending_.empty())
            idle_.notify_all();
    }
    garbage_.clear();
    idle_.notify_all();
}
