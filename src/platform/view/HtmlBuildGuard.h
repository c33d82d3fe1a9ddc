#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

// Thrown out of a page build that must not go on. `why` is shown in place of the page; an empty
// `why` means that nobody wants the page any more (a newer load, a closed window).
struct HtmlBuildStopped {
    QString why;
};

// The steps of a build, in order.
enum class HtmlBuildPhase { Parse, Create, Layout, Map };

// What one page build may spend, and whether it is still wanted. The layout engine cannot be
// stopped from outside, so the build checks this between its phases and from the engine's
// callbacks (fonts, text widths, style sheets), and the parser's memory is charged to it.
class HtmlBuildGuard final {
public:
    using Clock = std::chrono::steady_clock;
    // A build that has not ended by then is stopped and the view says so.
    static constexpr Clock::duration kTimeBudget = std::chrono::seconds(20);
    // Gumbo's memory for one parse of a page of `sourceBytes`: a sloppy page takes about 45
    // bytes per byte; the parser's notes on each fault repeat every element still open.
    static std::size_t parserBudget(std::size_t sourceBytes);

    static constexpr std::size_t kMaxSourceBytes = std::size_t(4) << 20;

    explicit HtmlBuildGuard(const std::atomic<bool>* abandoned = nullptr,
                            Clock::duration budget = kTimeBudget);

    // Throws HtmlBuildStopped when the build is abandoned or out of time. Cheap enough to be
    // called for every word the engine measures.
    void check();
    bool abandoned() const { return abandoned_ && abandoned_->load(std::memory_order_relaxed); }
    // Called as each phase begins (after a check).
    void enter(HtmlBuildPhase phase);

    // Parser memory, charged by the allocator handed to Gumbo; throws when it runs out.
    void limitParser(std::size_t bytes) { parserLimit_ = bytes; }
    void chargeParser(std::size_t bytes);
    void releaseParser(std::size_t bytes) { parserBytes_ -= bytes; }
    // Whether a parse was stopped for its memory.
    bool parserOverBudget() const { return parserOverBudget_; }

    // Tests watch (and may hold up or fail) each phase of every build.
    static void setPhaseObserver(std::function<void(HtmlBuildPhase, HtmlBuildGuard&)> observer);

private:
    const std::atomic<bool>* abandoned_;
    Clock::time_point deadline_;
    Clock::duration budget_;
    std::size_t parserBytes_ = 0;
    std::size_t parserLimit_ = parserBudget(kMaxSourceBytes);
    bool parserOverBudget_ = false;
    int untilClock_ = 0; // checks left before the clock is read again
};
