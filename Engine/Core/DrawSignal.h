#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

// A counter bumped by whatever changes what a frame shows: graphics, rectangles, objects and
// components turned on or off, the tree's order, canvases, pixels of textures. The window draws
// only when it moved since the last frame drawn. Erring towards bumping costs a look at the draw
// list; a missed bump would leave a stale screen.
class DrawSignal {
public:
    // The new value, unique across the process: graphics keep it as the stamp of their content.
    static std::uint64_t Bump() { return s_generation.fetch_add(1, std::memory_order_relaxed) + 1; }
    static std::uint64_t Generation() { return s_generation.load(std::memory_order_relaxed); }
    // A change whose reach the draw list cannot tell (a canvas's scale, a mask's padding): the
    // next frame is drawn whole.
    static void BumpAll() { s_whole.store(Bump(), std::memory_order_relaxed); }
    static std::uint64_t WholeGeneration() { return s_whole.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> s_generation{1};
    static inline std::atomic<std::uint64_t> s_whole{1};
};

}  // namespace Engine
