#include "platform/HtmlPageBuilder.h"

#include "platform/HtmlPage.h"

HtmlPageBuilder::HtmlPageBuilder() : thread_([this] { run(); }) {}

HtmlPageBuilder::~HtmlPageBuilder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void HtmlPageBuilder::request(QByteArray source, QString base, int width, int height, Done done) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(source), std::move(base), width, height, std::move(done)};
    }
    wake_.notify_all();
}

void HtmlPageBuilder::dispose(std::shared_ptr<HtmlPage> page) {
    if (!page)
        return;
    {
        std::lock_guard lock(mutex_);
        garbage_.push_back(std::move(page));
    }
    wake_.notify_all();
}

void HtmlPageBuilder::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_; });
}

void HtmlPageBuilder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_ || !garbage_.empty(); });
        if (stop_)
            break;
        if (!garbage_.empty()) {
            std::vector<std::shared_ptr<HtmlPage>> garbage;
            garbage.swap(garbage_);
            lock.unlock();
            garbage.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        std::shared_ptr<HtmlPage> page =
            buildHtmlPage(std::move(job.source), job.base, job.width, job.height);
        job.done(std::move(page));
        lock.lock();
        busy_ = false;
        if (!pending_)
            idle_.notify_all();
    }
    garbage_.clear();
    idle_.notify_all();
}
