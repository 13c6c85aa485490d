#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace Kits::Presenter {

// Objects made in advance and reused: a caller takes a hidden one, places and shows it, and gives
// it back by hiding it. The pool never runs out; it grows by one when all are in use.
class ObjectPooling : public Engine::Behaviour {
public:
    Engine::Template _objectToPool;
    int _amountToPool = 0;

    // Makes the objects in advance, hidden, as children of the pool's own object.
    void Start() override;
    // The first object in list order that is not shown; a new hidden one when all are.
    Engine::GameObject* GetPooledObject();

    const std::vector<Engine::Ref<Engine::GameObject>>& PooledObjects() const { return _pooledObjects; }

private:
    Engine::GameObject* MakeOne();

    std::vector<Engine::Ref<Engine::GameObject>> _pooledObjects;
};

}  // namespace Kits::Presenter
