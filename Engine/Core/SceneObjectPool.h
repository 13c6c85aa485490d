#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// Memory for game objects and their components, cut from slabs into blocks of one size class each,
// so that objects of one type made one after another sit side by side: a frame walk over thousands
// of behaviours then reads memory in order instead of hopping over other allocations. A freed block
// is kept for the next object of its size class. Main thread only, as the rest of the world.
class SceneObjectPool {
public:
    static constexpr std::size_t GRANULE = 16;      // block sizes and alignment
    static constexpr std::size_t MAX_BLOCK = 1024;  // larger behaviours come from the global heap
    static constexpr std::size_t SLAB = 64 * 1024;

    static SceneObjectPool& Instance();

    // size must be 1..MAX_BLOCK.
    void* Allocate(std::size_t size);
    // p came from Allocate with the same size.
    void Release(void* p, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + GRANULE - 1) / GRANULE; }

    SizeClass m_classes[MAX_BLOCK / GRANULE + 1];
    std::vector<std::unique_ptr<std::byte[]>> m_slabs;
};

}  // namespace Engine
