#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace Kits::Presenter {

// One live instance of T per run: a second one destroys its own object when created. T names its
// object with T::SINGLETON_NAME when Instance has to make one.
template <class T>
class Singleton : public Engine::Behaviour {
public:
    bool _DestroyOnLoad = false;

    // The stored live instance; else one found in the scenes; else a new one kept across scenes.
    static T* Instance() {
        if (T* stored = _instance.Get()) return stored;
        if (T* found = Engine::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        Engine::GameObject* object = Engine::GameObject::Create(T::SINGLETON_NAME);
        T* made = object->template AddComponent<T>();
        _instance = made;
        Engine::DontDestroyOnLoad(object);
        return made;
    }

    // The stored live instance or one found in the scenes; never makes one, for callers that can
    // do without it (a popup's sound when the game scene is not built).
    static T* Existing() {
        if (T* stored = _instance.Get()) return stored;
        return Engine::FindObjectOfType<T>();
    }

    void Awake() override { CreationStep(); }

protected:
    // False when another instance is stored: this object is being destroyed.
    virtual bool CreationStep() {
        if (_instance) {
            Engine::Destroy(gameObject());
            return false;
        }
        _instance = static_cast<T*>(this);
        if (!_DestroyOnLoad && !gameObject()->ParentObject()) Engine::DontDestroyOnLoad(gameObject());
        return true;
    }

    static inline Engine::Ref<T> _instance;
};

}  // namespace Kits::Presenter
