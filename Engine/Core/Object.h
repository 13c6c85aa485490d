#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

// Base of everything that lives in a scene. An object's life token expires when it is destroyed,
// which is what makes a Ref to it read as empty instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::int64_t GetInstanceID() const { return m_instanceId; }

    // True from the moment Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return m_destroyRequested; }

    std::weak_ptr<const void> LifeToken() const { return m_life; }
    // True once the object has been destroyed (its memory goes right after).
    bool IsGone() const { return !m_life; }

protected:
    void ExpireLife() { m_life.reset(); }
    std::string m_name;
    bool m_destroyRequested = false;

private:
    friend class World;
    std::shared_ptr<const void> m_life;
    std::int64_t m_instanceId;
};

// A reference to an engine object that reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target) {
        if (target) m_life = target->LifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_ptr && !m_life.expired() ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace Engine
