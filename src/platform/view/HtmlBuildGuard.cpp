/*
 * Enforces a page build's limits. check() throws HtmlBuildStopped when the abandoned flag is set,
 * or when the deadline has passed, and it reads the clock only every 64th call. enter() runs the
 * phase observer, and chargeParser() adds bytes against the parser limit. The observer is shared
 * by every guard and is guarded by a mutex.
 */
#include "platform/view/HtmlBuildGuard.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

std::mutex observerMutex;
std::function<void(HtmlBuildPhase, HtmlBuildGuard&)> observer;

} // namespace

HtmlBuildGuard::HtmlBuildGuard(const std::atomic<bool>* abandoned, Clock::duration budget)
    : abandoned_(abandoned), deadline_(Clock::now() + budget), budget_(budget) {}

void HtmlBuildGuard::check() {
    if (abandoned())
        throw HtmlBuildStopped{};
    // Reading the clock costs about as much as measuring a word: read it every 64th check.
    if (--untilClock_ > 0)
        return;
    untilClock_ = 64;
    if (Clock::now() > deadline_) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(budget_).count();
        throw HtmlBuildStopped{
            QCoreApplication::translate("THTMLViewer",
                                        "This page takes too long to lay out to be shown here "
                                        "(stopped after %1 s).")
                .arg(seconds)};
    }
}

void HtmlBuildGuard::enter(HtmlBuildPhase phase) {
    // Zeroing the countdown makes this check read the clock, so every phase starts with a deadline
    // test.
    untilClock_ = 0;
    check();
    std::function<void(HtmlBuildPhase, HtmlBuildGuard&)> watch;
    {
        std::lock_guard lock(observerMutex);
        // Copied under the lock, so the observer runs unlocked and may be replaced meanwhile.
        watch = observer;
    }
    if (watch)
        watch(phase, *this);
}

// A 1 MiB page gets 96 + 32 = 128 MiB. From about 3.67 MiB of source on, the 384 MiB cap applies.
std::size_t HtmlBuildGuard::parserBudget(std::size_t sourceBytes) {
    return std::min(96 * sourceBytes + (std::size_t(32) << 20), std::size_t(384) << 20);
}

void HtmlBuildGuard::chargeParser(std::size_t bytes) {
    parserBytes_ += bytes;
    if (parserBytes_ > parserLimit_) {
        parserOverBudget_ = true;
        throw HtmlBuildStopped{QCoreApplication::translate(
            "THTMLViewer", "This page's structure is too complex to be shown here.")};
    }
    check();
}

void HtmlBuildGuard::setPhaseObserver(
    std::function<void(HtmlBuildPhase, HtmlBuildGuard&)> newObserver) {
    std::lock_guard lock(observerMutex);
    observer = std::move(newObserver);
}
