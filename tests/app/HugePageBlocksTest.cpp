#include "app/HugePageBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace {

bool onHugePageBoundary(const void* block) {
    return (reinterpret_cast<std::uintptr_t>(block) & ((std::uintptr_t(2) << 20) - 1)) == 0;
}

TEST(HugePageBlocks, LargeBlocksAreAlignedMappingsAndSmallOnesAreNot) {
    if (!hugePageBlocksInUse())
        GTEST_SKIP() << "the sanitizer's allocator is in use";
    // A buffer growing past the large size, as the editor's text does: every step keeps its
    // bytes, and the blocks it leaves are given back.
    std::vector<char> text;
    for (std::size_t size : {std::size_t(1) << 20, std::size_t(5) << 20, std::size_t(11) << 20}) {
        const std::size_t old = text.size();
        text.resize(size);
        std::iota(text.begin() + std::ptrdiff_t(old), text.end(), char(old));
        for (std::size_t i = 0; i < size; i += 4093)
            ASSERT_EQ(text[i], char(i)) << size;
    }
    EXPECT_TRUE(onHugePageBoundary(text.data()));
    const auto small = std::make_unique<char[]>(4096);
    EXPECT_FALSE(onHugePageBoundary(small.get()));
    std::vector<std::unique_ptr<char[]>> many;
    for (int i = 0; i < 8; ++i)
        many.push_back(std::make_unique<char[]>(std::size_t(4) << 20));
    many.erase(many.begin() + 2, many.begin() + 5); // freed out of order
    for (const auto& block : many)
        EXPECT_TRUE(onHugePageBoundary(block.get()));
}

} // namespace
