// Large blocks (the editor's text and style buffers of a big page) are mapped on transparent huge
// pages. Every small page of fresh memory costs the kernel a fault, and opening a 10 MB page
// spent a fifth of its time in those faults; a huge page takes one fault for 2 MB.
//
// The program's operator new and delete: small blocks go to malloc as before. A large block is
// its own mapping, aligned to 2 MB, which no malloc block is; so a delete looks a pointer up only
// when it is so aligned.
#include "app/HugePageBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KV_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_OWN_ALLOCATOR 0
#endif
#endif
#ifndef KV_OWN_ALLOCATOR
#define KV_OWN_ALLOCATOR 1
#endif

bool hugePageBlocksInUse() {
    return KV_OWN_ALLOCATOR != 0;
}

#if KV_OWN_ALLOCATOR
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLargeBlock = std::size_t(4) << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

std::mutex& mappingsMutex() {
    static auto* mutex = new std::mutex; // never destroyed: deletes may run at exit
    return *mutex;
}

std::vector<Mapping>& mappings() {
    static auto* list = new std::vector<Mapping>;
    return *list;
}

void* mapLarge(std::size_t size) {
    const std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
    const std::size_t spare = length + kHugePage; // room to align the start
    void* raw = mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
    if (start > first)
        munmap(raw, start - first);
    if (const std::size_t tail = first + spare - (start + length))
        munmap(reinterpret_cast<void*>(start + length), tail);
    auto* block = reinterpret_cast<void*>(start);
    madvise(block, length, MADV_HUGEPAGE);
    {
        std::lock_guard lock(mappingsMutex());
        mappings().push_back({block, length});
    }
    return block;
}

bool unmapLarge(void* block) {
    if ((reinterpret_cast<std::uintptr_t>(block) & (kHugePage - 1)) != 0)
        return false;
    std::size_t length = 0;
    {
        std::lock_guard lock(mappingsMutex());
        auto& list = mappings();
        const auto it = std::find_if(list.begin(), list.end(),
                                     [block](const Mapping& m) { return m.start == block; });
        if (it == list.end())
            return false;
        length = it->length;
        list.erase(it);
    }
    munmap(block, length);
    return true;
}

void* allocate(std::size_t size) {
    if (size >= kLargeBlock)
        if (void* block = mapLarge(size))
            return block;
    for (;;) {
        if (void* block = std::malloc(size ? size : 1))
            return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void operator delete(void* block) noexcept {
    if (block && !unmapLarge(block))
        std::free(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}
#endif
