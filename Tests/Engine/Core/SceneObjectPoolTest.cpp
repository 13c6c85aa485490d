#include "Engine/Core/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

using Engine::SceneObjectPool;

// Blocks of every size class, over several slabs, are distinct, aligned and fully writable; a freed
// block serves the next request of its class and no other.
TEST(SceneObjectPool, BlocksAreAlignedDisjointAndReusedWithinTheirSizeClass) {
    SceneObjectPool pool;
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{152},
                             std::size_t{1000}, SceneObjectPool::MAX_BLOCK}) {
        const std::size_t count = 3 * SceneObjectPool::SLAB / size / 2 + 1;  // more than one slab
        for (std::size_t i = 0; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % SceneObjectPool::GRANULE, 0u);
            std::memset(p, static_cast<int>(blocks.size() % 251), size);
            blocks.emplace_back(p, size);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        auto [p, size] = blocks[i];
        for (std::size_t k = 0; k < size; ++k)
            ASSERT_EQ(p[k], i % 251) << "block " << i << " was overwritten";
    }
    auto [freed, freedSize] = blocks[5];
    pool.Release(freed, freedSize);
    EXPECT_NE(pool.Allocate(200), freed);  // another size class
    EXPECT_EQ(pool.Allocate(freedSize), freed);
    EXPECT_NE(pool.Allocate(freedSize), freed);
}
