#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a GameObject.
class Component : public Object {
public:
    // A component that comes or goes may change what is drawn (the window is told).
    Component();
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The component as a behaviour, or null: the frame walks ask this of every component, where a
    // dynamic cast would compare type names.
    virtual Behaviour* AsBehaviour() { return nullptr; }

    // From SceneObjectPool: components of one type made together lie side by side for the frame
    // walks, and building a screen of thousands of them skips the general heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept;

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
};

// A component with the engine's lifecycle callbacks and routines.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() final { return this; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past OnEnable.
    bool isActiveAndEnabled() const { return m_onEnableCalled; }

    // Runs the routine at once up to its first wait. Fails (empty handle, error log) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

private:
    friend class World;
    static constexpr std::uint32_t NO_SLOT = ~std::uint32_t{0};
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_onEnableCalled = false;
    bool m_queuedStart = false;
    std::uint32_t m_startSlot = NO_SLOT;
    // Index in each of the world's behaviour lists (the three frame callbacks, then all behaviours).
    std::uint32_t m_slots[4] = {NO_SLOT, NO_SLOT, NO_SLOT, NO_SLOT};
    std::uint64_t m_order = 0;  // attach order, which is the order of Start and of every frame callback
    std::vector<std::weak_ptr<RoutineState>> m_routines;
};

namespace detail {

enum FramePhase : std::uint8_t { PHASE_FIXED_UPDATE = 1, PHASE_UPDATE = 2, PHASE_LATE_UPDATE = 4 };

// The frame callbacks a behaviour type declares itself (or through a base between it and Behaviour).
// The frame loop leaves a behaviour out of the walks whose callback would be Behaviour's empty one.
// When the member cannot be named from here (private, ambiguous), it counts as declared.
template <class T>
constexpr std::uint8_t DeclaredFramePhases() {
    using Inherited = void (Behaviour::*)();
    std::uint8_t phases = 0;
    if constexpr (!requires {
                      { &T::FixedUpdate } -> std::same_as<Inherited>;
                  })
        phases |= PHASE_FIXED_UPDATE;
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<Inherited>;
                  })
        phases |= PHASE_UPDATE;
    if constexpr (!requires {
                      { &T::LateUpdate } -> std::same_as<Inherited>;
                  })
        phases |= PHASE_LATE_UPDATE;
    return phases;
}

}  // namespace detail

}  // namespace Engine

// The lookups above are defined beside GameObject; every user of them needs those definitions.
#include "Engine/Core/GameObject.h"  // IWYU pragma: export
