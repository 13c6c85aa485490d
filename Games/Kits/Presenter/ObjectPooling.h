#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Transform;
}

namespace Kits::Presenter {

// Objects made in advance and reused: a caller takes a hidden one, places and shows it, and gives
// it back by hiding it. The pool never runs out; it grows by one when all are in use.
class ObjectPooling : public Engine::Behaviour {
public:
    Engine::Template _objectToPool;
    int _amountToPool = 0;
    // Off for a pool its user makes when play begins, under the user's own parent.
    bool _instantiateOnStart = true;
    // Where the objects are made; the pool's own object when none is set.
    Engine::Ref<Engine::Transform> _parent;

    // Makes the objects in advance, hidden, as children of the pool's own object.
    void Start() override;
    // A new stock of hidden objects under the parent, in place of the list (the old ones stay).
    void MakePool();
    void InitPool(Engine::Transform* parent);
    // The first object in list order that is not shown; a new hidden one when all are.
    Engine::GameObject* GetPooledObject();

    const std::vector<Engine::Ref<Engine::GameObject>>& PooledObjects() const { return _pooledObjects; }

private:
    Engine::GameObject* MakeOne();

    std::vector<Engine::Ref<Engine::GameObject>> _pooledObjects;
};

}  // namespace Kits::Presenter
