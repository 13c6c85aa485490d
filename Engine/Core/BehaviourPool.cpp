#include "Engine/Core/BehaviourPool.h"

#include <new>

#include "Engine/Core/Component.h"

namespace Engine {

BehaviourPool& BehaviourPool::Instance() {
    static auto* pool = new BehaviourPool;  // never freed: it outlives every static holding a behaviour
    return *pool;
}

void* BehaviourPool::Allocate(std::size_t size) {
    SizeClass& c = m_classes[ClassOf(size)];
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    const std::size_t block = ClassOf(size) * GRANULE;
    if (static_cast<std::size_t>(c.end - c.next) < block) {
        // new[] of std::byte is aligned for any fundamental type, so every block is too.
        m_slabs.push_back(std::make_unique<std::byte[]>(SLAB));
        c.next = m_slabs.back().get();
        c.end = c.next + SLAB;
    }
    void* p = c.next;
    c.next += block;
    return p;
}

void BehaviourPool::Release(void* p, std::size_t size) noexcept {
    SizeClass& c = m_classes[ClassOf(size)];
    auto* b = ::new (p) FreeBlock{c.free};
    c.free = b;
}

// Under AddressSanitizer behaviours come from the global heap, so that a use after destruction is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ZUV_POOL_BEHAVIOURS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUV_POOL_BEHAVIOURS 0
#endif
#endif
#ifndef ZUV_POOL_BEHAVIOURS
#define ZUV_POOL_BEHAVIOURS 1
#endif

void* Behaviour::operator new(std::size_t size) {
    if (!ZUV_POOL_BEHAVIOURS || size > BehaviourPool::MAX_BLOCK) return ::operator new(size);
    return BehaviourPool::Instance().Allocate(size);
}

void Behaviour::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!ZUV_POOL_BEHAVIOURS || size > BehaviourPool::MAX_BLOCK) return ::operator delete(p, size);
    BehaviourPool::Instance().Release(p, size);
}

void* Behaviour::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Behaviour::operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(p, size, alignment);
}

}  // namespace Engine
