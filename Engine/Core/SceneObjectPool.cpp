/*
 * Hands out memory for components and game objects through their operator new and delete. Each
 * size class keeps a list of freed blocks and a cursor into its current slab; Allocate tries the
 * list, then the cursor, then a new slab. Large sizes, over-aligned types and sanitizer builds use
 * the global heap.
 */
#include "Engine/Core/SceneObjectPool.h"

#include <new>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace Engine {

SceneObjectPool& SceneObjectPool::Instance() {
    static auto* pool = new SceneObjectPool;  // never freed: it outlives every static holding a behaviour
    return *pool;
}

void* SceneObjectPool::Allocate(std::size_t size) {
    SizeClass& c = m_classes[ClassOf(size)];
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    // Sizes round up to the granule: 40 bytes fall in class 3, whose blocks are 48 bytes.
    const std::size_t block = ClassOf(size) * GRANULE;
    // A class not used yet has both pointers null, so the difference is 0 and it takes its first
    // slab here.
    if (static_cast<std::size_t>(c.end - c.next) < block) {
        // new[] of std::byte is aligned for any fundamental type, so every block is too.
        m_slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(SLAB));
        c.next = m_slabs.back().get();
        c.end = c.next + SLAB;
    }
    void* p = c.next;
    c.next += block;
    return p;
}

void SceneObjectPool::Release(void* p, std::size_t size) noexcept {
    SizeClass& c = m_classes[ClassOf(size)];
    // The link is written into the freed block itself, so the last block released is the first one
    // reused.
    auto* b = ::new (p) FreeBlock{c.free};
    c.free = b;
}

// Under AddressSanitizer scene objects come from the global heap, so that a use after destruction is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ZUV_POOL_SCENE_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUV_POOL_SCENE_OBJECTS 0
#endif
#endif
#ifndef ZUV_POOL_SCENE_OBJECTS
#define ZUV_POOL_SCENE_OBJECTS 1
#endif

namespace {

void* PooledNew(std::size_t size) {
    if (!ZUV_POOL_SCENE_OBJECTS || size > SceneObjectPool::MAX_BLOCK) return ::operator new(size);
    return SceneObjectPool::Instance().Allocate(size);
}

// The size must be the one given to PooledNew, as it alone decides between heap and pool and picks
// the size class.
void PooledDelete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!ZUV_POOL_SCENE_OBJECTS || size > SceneObjectPool::MAX_BLOCK) return ::operator delete(p, size);
    SceneObjectPool::Instance().Release(p, size);
}

}  // namespace

void* Component::operator new(std::size_t size) {
    return PooledNew(size);
}
void Component::operator delete(void* p, std::size_t size) noexcept {
    PooledDelete(p, size);
}
// Pool blocks promise no more than granule alignment, so over-aligned types bypass it; the
// matching delete below does the same.
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}
void Component::operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(p, size, alignment);
}

void* GameObject::operator new(std::size_t size) {
    return PooledNew(size);
}
void GameObject::operator delete(void* p, std::size_t size) noexcept {
    PooledDelete(p, size);
}

}  // namespace Engine
