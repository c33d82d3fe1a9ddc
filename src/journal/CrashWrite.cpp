#include "journal/CrashWrite.h"

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>

#include <sys/syscall.h>
#include <unistd.h>

namespace journal {

namespace {

constexpr std::size_t kSlots = 128;
std::array<CrashSlot, kSlots> slots;
std::array<std::atomic<bool>, kSlots> taken{};
std::atomic<bool> dying{false};
std::atomic<long> ownerThread{0};

constexpr std::array<int, 5> kFatalSignals{SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE};
std::array<struct sigaction, kFatalSignals.size()> previous{};
// A stack of its own, so that a stack overflow still gets its journals written.
alignas(16) char alternateStack[64 * 1024];

long threadId() {
    return long(syscall(SYS_gettid));
}

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= std::size_t(written);
    }
}

void waitBriefly() {
    const timespec pause{0, 1000 * 1000};
    nanosleep(&pause, nullptr);
}

void onFatalSignal(int signal) {
    const int savedErrno = errno;
    if (!dying.exchange(true)) {
        const bool onOwner = threadId() == ownerThread.load();
        for (std::size_t i = 0; i < kSlots; ++i) {
            CrashSlot& slot = slots[i];
            if (!taken[i].load())
                continue;
            // A change under way on another thread is let finish (it then waits forever); one
            // interrupted on this thread left only whole records counted in `used`.
            for (int tries = 0; !onOwner && slot.busy.load() > 0 && tries < 200; ++tries)
                waitBriefly();
            const int fd = slot.fd.load();
            const std::size_t used = slot.used.load();
            if (fd >= 0 && used > 0)
                writeAll(fd, slot.buffer, used);
        }
    }
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    errno = savedErrno;
    // Raised again once this handler returns (the signal is blocked until then); a fault simply
    // happens again at the same instruction.
    raise(signal);
}

} // namespace

CrashSlot* takeCrashSlot(char* buffer) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        bool expected = false;
        if (taken[i].compare_exchange_strong(expected, true)) {
            CrashSlot& slot = slots[i];
            const CrashGuard guard(&slot);
            slot.buffer = buffer;
            slot.used = 0;
            slot.fd = -1;
            return &slot;
        }
    }
    return nullptr;
}

void releaseCrashSlot(CrashSlot* slot) {
    if (!slot)
        return;
    {
        const CrashGuard guard(slot);
        slot->fd = -1;
        slot->used = 0;
        slot->buffer = nullptr;
    }
    taken[std::size_t(slot - slots.data())] = false;
}

void installCrashHandlers() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return;
    ownerThread = threadId();
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &previous[i]);
}

CrashGuard::CrashGuard(CrashSlot* slot) : slot_(slot) {
    if (!slot_)
        return;
    slot_->busy.fetch_add(1);
    // The process is dying on another thread: stay out of its way while it writes.
    while (dying.load())
        pause();
}

CrashGuard::~CrashGuard() {
    if (slot_)
        slot_->busy.fetch_sub(1);
}

} // namespace journal
