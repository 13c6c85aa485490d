/*
 * Keeps a list of instantiated objects and treats a hidden one as free, so no separate record of
 * use exists.
 */
#include "Games/Kits/Presenter/ObjectPooling.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Kits::Presenter {

void ObjectPooling::Start() {
    if (!_instantiateOnStart) return;
    _parent = transform();
    MakePool();
}

void ObjectPooling::MakePool() {
    _pooledObjects.clear();
    for (int i = 0; i < _amountToPool; ++i) MakeOne();
}

void ObjectPooling::InitPool(Engine::Transform* parent) {
    _parent = parent;
    MakePool();
}

// Taking an object does not mark it: until the caller shows it, the next call can answer the same
// one.
Engine::GameObject* ObjectPooling::GetPooledObject() {
    for (const Engine::Ref<Engine::GameObject>& object : _pooledObjects)
        if (object && !object->activeSelf()) return object.Get();
    return MakeOne();
}

Engine::GameObject* ObjectPooling::MakeOne() {
    Engine::GameObject* object = Engine::Instantiate(_objectToPool, _parent ? _parent.Get() : transform());
    // A failed instantiation adds nothing to the list, and GetPooledObject then answers null.
    if (!object) return nullptr;
    object->SetActive(false);
    _pooledObjects.emplace_back(object);
    return object;
}

}  // namespace Kits::Presenter
