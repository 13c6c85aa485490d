/*
 * Fronts the current World for scene work: loads, unloads, lookups and events are passed on to it,
 * and scene builders are kept in its name table. The only logic of its own is the filtering of
 * root objects and the bounds check on scene indices.
 */
#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace Engine {

// Tests each slot, because m_roots may hold emptied slots or destroyed objects until World sweeps
// it. The pointers stay owned by the scene.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : m_roots)
        if (r && !r->IsGone()) out.push_back(r.get());
    return out;
}

int Scene::rootCount() const {
    // With the flag clear no slot is stale, so the size is the answer without a walk.
    if (!m_rootsDirty) return static_cast<int>(m_roots.size());
    return static_cast<int>(
        std::count_if(m_roots.begin(), m_roots.end(), [](const auto& r) { return r && !r->IsGone(); }));
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its earlier builder.
    World::Builders()[name] = std::move(builder);
}

void SceneManager::Unregister(const std::string& name) {
    World::Builders().erase(name);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return World::Builders().contains(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return World::Current().QueueLoad(name, mode, false);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Queues as LoadSceneAsync does, but with the last flag set and the operation dropped.
    World::Current().QueueLoad(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return World::Current().QueueUnload(name);
}

Scene* SceneManager::GetActiveScene() {
    return World::Current().activeScene();
}
bool SceneManager::SetActiveScene(Scene* scene) {
    return World::Current().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
    return World::Current().SceneByName(name);
}
int SceneManager::sceneCount() {
    return static_cast<int>(World::Current().scenes().size());
}
Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Current().scenes();
    // Tested before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return World::Current().sceneLoaded;
}
Event<Scene&>& SceneManager::sceneUnloaded() {
    return World::Current().sceneUnloaded;
}
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return World::Current().activeSceneChanged;
}

}  // namespace Engine
