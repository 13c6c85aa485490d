#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Something attached to a GameObject.
class Component : public Object {
public:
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

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
};

// A component with the engine's lifecycle callbacks and routines.
class Behaviour : public Component {
public:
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
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_onEnableCalled = false;
    std::size_t m_updateSlot = static_cast<std::size_t>(-1);
    std::vector<std::weak_ptr<RoutineState>> m_routines;
};

}  // namespace Engine
