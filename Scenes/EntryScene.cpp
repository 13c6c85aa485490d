#include "Scenes/EntryScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace Scenes {
namespace {

// Stands in the entry scene until the platform's launcher takes its place.
class EntryNotice : public Engine::Behaviour {
public:
    void Start() override { Engine::Debug::Log("zuv: entry scene started"); }
};

}  // namespace

void RegisterAll() {
    Engine::SceneManager::Register(ENTRY_SCENE, [](Engine::Scene&) {
        Engine::GameObject::Create("Launcher")->AddComponent<EntryNotice>();
    });
}

}  // namespace Scenes
