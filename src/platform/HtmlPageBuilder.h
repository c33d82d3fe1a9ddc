#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct HtmlPage;

// Builds pages on a thread of its own, one at a time, so the editor stays responsive while a large
// page is parsed and laid out. A request made while a page is building replaces any request still
// waiting; pages that are no longer wanted are also freed there (freeing a large page takes time).
class HtmlPageBuilder final {
public:
    using Done = std::function<void(std::shared_ptr<HtmlPage>)>;

    HtmlPageBuilder();
    ~HtmlPageBuilder();
    HtmlPageBuilder(const HtmlPageBuilder&) = delete;
    HtmlPageBuilder& operator=(const HtmlPageBuilder&) = delete;

    // `done` runs on the builder's thread with the page built.
    void request(QByteArray source, QString base, int width, int height, Done done);
    void dispose(std::shared_ptr<HtmlPage> page);
    // Blocks until nothing is waiting or building.
    void waitIdle();

private:
    struct Job {
        QByteArray source;
        QString base;
        int width, height;
        Done done;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> pending_;
    std::vector<std::shared_ptr<HtmlPage>> garbage_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};
