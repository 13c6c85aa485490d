#include "Games/Kits/Presenter/ObjectPooling.h"

#include "Engine/Core/GameObject.h"

namespace Kits::Presenter {

void ObjectPooling::Start() {
    _pooledObjects.clear();
    for (int i = 0; i < _amountToPool; ++i) MakeOne();
}

Engine::GameObject* ObjectPooling::GetPooledObject() {
    for (const Engine::Ref<Engine::GameObject>& object : _pooledObjects)
        if (object && !object->activeSelf()) return object.Get();
    return MakeOne();
}

Engine::GameObject* ObjectPooling::MakeOne() {
    Engine::GameObject* object = Engine::Instantiate(_objectToPool, transform());
    if (!object) return nullptr;
    object->SetActive(false);
    _pooledObjects.emplace_back(object);
    return object;
}

}  // namespace Kits::Presenter
