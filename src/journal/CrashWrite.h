#pragma once

#include <atomic>
#include <cstddef>

// What a fatal signal (SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE) still writes before the process
// dies: the edits each journal holds in its buffer, with write(2) on descriptors opened beforehand.
// The handler then lets the signal take its default course (or the handler installed before).
namespace journal {

// One journal's buffer as the handler sees it. The owner (the GUI thread) brackets every change of
// the buffer or of the descriptor with `CrashGuard`, so that a handler running on another thread
// waits for a change to finish and then holds the owner still while it writes.
struct CrashSlot {
    std::atomic<int> fd{-1};
    char* buffer = nullptr;
    std::atomic<std::size_t> used{0};
    std::atomic<int> busy{0}; // guards under way (they may nest)
};

// Takes a slot for a journal; nullptr when every slot is taken (that journal is then written only
// by its regular flushes).
CrashSlot* takeCrashSlot(char* buffer);
void releaseCrashSlot(CrashSlot* slot);

// Installs the handlers once; later calls do nothing.
void installCrashHandlers();

class CrashGuard {
public:
    explicit CrashGuard(CrashSlot* slot);
    ~CrashGuard();
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;

private:
    CrashSlot* slot_;
};

} // namespace journal
