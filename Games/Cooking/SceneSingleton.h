#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Cooking {

// The kitchen's managers find each other through this: the cached instance, else the one object of
// that type in the loaded scenes (cached for the next call). It never makes one, so a manager that
// a kitchen lacks reads as absent and its callers skip it.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        T* found = Engine::FindObjectOfType<T>();
        _instance = found;
        return found;
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Cooking
