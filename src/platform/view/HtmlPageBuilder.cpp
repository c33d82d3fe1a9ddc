#include "platform/view/HtmlPageBuilder.h"

#include "platform/view/HtmlBuildGuard.h"
#include "platform/view/HtmlPage.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <utility>

namespace {

std::atomic<int> leftRunning{0};

// A page that says why the build failed.
std::shared_ptr<HtmlPage> failedPage(QByteArray source, const QString& why) {
    auto page = std::make_shared<HtmlPage>();
    page->source = std::move(source);
    page->refusal =
        QCoreApplication::translate("THTMLViewer", "This page could not be shown here (%1).")
            .arg(why);
    return page;
}

} // namespace

// Shared by the builder and its thread, so that a thread left running never reaches into a
// builder that has gone.
struct HtmlPageBuilder::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> pending;
    std::vector<std::shared_ptr<HtmlPage>> garbage;
    bool busy = false;
    bool stop = false;
    bool ended = false;
    bool leftBehind = false;
    std::atomic<bool> abandon{false}; // the build in progress
    QThread* thread = nullptr;        // owned by the builder until it is left behind

    void run();
    std::shared_ptr<HtmlPage> build(Job& job);
};

HtmlPageBuilder::HtmlPageBuilder() : state_(std::make_shared<State>()) {
    // The thread keeps the state alive for as long as its QThread lives. A thread left behind
    // frees its QThread once it has ended.
    QThread* thread = QThread::create([state = state_] { state->run(); });
    thread->setObjectName(QStringLiteral("HtmlPageBuilder"));
    thread->setStackSize(kStackBytes);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    state_->thread = thread;
    thread->start();
}

HtmlPageBuilder::~HtmlPageBuilder() {
    shutdown();
}

void HtmlPageBuilder::request(std::vector<Job> jobs) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stop)
            return;
        state_->pending.assign(std::make_move_iterator(jobs.begin()),
                               std::make_move_iterator(jobs.end()));
        if (state_->busy)
            state_->abandon = true;
    }
    state_->wake.notify_all();
}

void HtmlPageBuilder::request(std::function<Reply()> task) {
    std::vector<Job> jobs(1);
    jobs.front().task = std::move(task);
    request(std::move(jobs));
}

void HtmlPageBuilder::dispose(std::shared_ptr<HtmlPage> page) {
    if (!page)
        return;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stop)
            return; // freed here, as the thread may be gone
        state_->garbage.push_back(std::move(page));
    }
    state_->wake.notify_all();
}

void HtmlPageBuilder::shutdown() {
    std::unique_lock lock(state_->mutex);
    if (!state_->thread)
        return;
    state_->stop = true;
    state_->abandon = true;
    state_->pending.clear();
    state_->wake.notify_all();
    const bool ended = state_->wake.wait_for(lock, std::chrono::milliseconds(kStopWaitMs),
                                             [this] { return state_->ended; });
    QThread* thread = std::exchange(state_->thread, nullptr);
    if (ended) {
        lock.unlock();
        thread->wait();
        delete thread;
        return;
    }
    state_->leftBehind = true;
    ++leftRunning;
}

int HtmlPageBuilder::threadsLeftRunning() {
    return leftRunning.load();
}

void HtmlPageBuilder::endProcessIfThreadsLeft(int exitCode) {
    if (threadsLeftRunning() > 0)
        std::_Exit(exitCode);
}

std::shared_ptr<HtmlPage> HtmlPageBuilder::State::build(Job& job) {
    // Whatever a build throws, the view says so and the thread goes on.
    try {
        HtmlBuildGuard guard(&abandon);
        return buildHtmlPage(job.source, job.base, job.width, job.height, &guard);
    } catch (const std::bad_alloc&) {
        return failedPage(std::move(job.source), QStringLiteral("out of memory"));
    } catch (const std::exception& e) {
        return failedPage(std::move(job.source), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return failedPage(std::move(job.source), QStringLiteral("unknown error"));
    }
}

void HtmlPageBuilder::State::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stop || !pending.empty() || !garbage.empty(); });
        if (stop)
            break;
        if (!garbage.empty()) {
            std::vector<std::shared_ptr<HtmlPage>> dropped;
            dropped.swap(garbage);
            lock.unlock();
            dropped.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(pending.front());
        pending.pop_front();
        busy = true;
        abandon = false;
        lock.unlock();
        if (job.task) {
            Reply reply;
            try {
                reply = job.task();
            } catch (...) {
                // A task says what went wrong in its reply; one that throws has nothing to say.
            }
            lock.lock();
            if (reply && !stop)
                reply();
        } else {
            std::shared_ptr<HtmlPage> page = build(job);
            lock.lock();
            if (page && !stop)
                job.done(std::move(page));
            else if (page) {
                lock.unlock();
                page.reset();
                lock.lock();
            }
        }
        busy = false;
    }
    garbage.clear();
    ended = true;
    wake.notify_all();
    if (leftBehind)
        --leftRunning;
}
