#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct HtmlPage;

// Builds pages on a thread of its own, one at a time, so the editor stays responsive while a large
// page is read, parsed and laid out. A request is a list of builds done in order (a page's first
// screen, then the whole page), or a task (reading the file); a new request drops those of the
// last one not yet begun. Pages that are no longer wanted are also freed there (freeing a large
// page takes time).
class HtmlPageBuilder final {
public:
    using Done = std::function<void(std::shared_ptr<HtmlPage>)>;

    HtmlPageBuilder();
    ~HtmlPageBuilder();
    HtmlPageBuilder(const HtmlPageBuilder&) = delete;
    HtmlPageBuilder& operator=(const HtmlPageBuilder&) = delete;

    // `done` runs on the builder's thread with the page built.
    struct Job {
        QByteArray source;
        QString base;
        int width = 0, height = 0;
        Done done;
        std::function<void()> task; // run instead of a build when set
    };
    void request(std::vector<Job> jobs);
    void request(std::function<void()> task);
    void dispose(std::shared_ptr<HtmlPage> page);
    // Blocks until nothing is waiting or building.
    void waitIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> pending_;
    std::vector<std::shared_ptr<HtmlPage>> garbage_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};
