/*
 * Records the world position and rotation of chosen scene objects as JSON text held in memory, and
 * puts them back on developer key presses. A capture walks each target's subtree into myItems,
 * copies the list to items, and Save appends the serialized text to loadStates. Load parses one of
 * those texts and finds each object again by its sibling indices, not by its name. The two
 * directions depend on one order: children are recorded before their parent and restored after it.
 */
#include "Games/Kits/Tutorial/GameTutorialSaveSystem.h"

#ifdef ZUV_DEVELOPER_TOOLS

#include <charconv>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Kits {

namespace {

// The character is cast straight to a KeyCode, so this works only for keys whose code equals their
// character.
bool Pressed(char key) {
    return Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>(key));
}

// Turns "0-2-1" into {0, 2, 1}. One part that is empty, not wholly a number or too large for an
// int empties the whole result, which AtPath answers with null.
std::vector<int> ParsePath(const std::string& code) {
    std::vector<int> path;
    std::size_t start = 0;
    // The <= lets a trailing separator be seen: for "0-" start becomes 2, equal to the size, the
    // last part is empty and the path is rejected.
    while (start <= code.size()) {
        const std::size_t end = code.find('-', start);
        const std::string part = code.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int value = -1;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || ptr != part.data() + part.size() || value < 0) return {};
        path.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return path;
}

Engine::GameObject* AtPath(const std::vector<int>& path) {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene || path.empty()) return nullptr;
    const std::vector<Engine::GameObject*> roots = scene->GetRootGameObjects();
    // The first index picks among the scene's roots, the later ones among children, mirroring how
    // IndexPath builds the code.
    if (path[0] >= static_cast<int>(roots.size())) return nullptr;
    Engine::Transform* at = roots[static_cast<std::size_t>(path[0])]->transform();
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i] >= at->childCount()) return nullptr;
        at = at->GetChild(path[i]);
    }
    return at->gameObject();
}

}  // namespace

void GameTutorialSaveSystem::Update() {
    if (Pressed('s')) Save();
    if (Pressed('l')) Load(0);
    for (char key = '1'; key <= '4'; ++key)
        if (Pressed(key)) Load(key - '0');
    if (Pressed('r')) SaveObjectsState();
}

std::string GameTutorialSaveSystem::FullPathName(const Engine::GameObject& object) {
    std::string path;
    for (const Engine::Transform* t = object.transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name() + "___" + std::to_string(t->GetSiblingIndex()) + path;
    return path;
}

std::string GameTutorialSaveSystem::IndexPath(const Engine::GameObject& object) {
    std::string path;
    // Climbs from the object and puts each level's index in front: "1", then "2-1", then "0-2-1".
    for (const Engine::Transform* t = object.transform(); t; t = t->parent())
        path = std::to_string(t->GetSiblingIndex()) + (path.empty() ? "" : "-" + path);
    return path;
}

void GameTutorialSaveSystem::SaveObjectsState() {
    Engine::Debug::Log("Perform operation");
    myItems.clear();
    for (const Engine::Ref<Engine::GameObject>& target : targets)
        if (Engine::GameObject* object = target.Get()) Capture(*object);
    items.objects = myItems;
    Save();
}

void GameTutorialSaveSystem::Capture(Engine::GameObject& object) {
    // Children first: loading walks the list backwards, so parents are placed before them.
    Engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) Capture(*t->GetChild(i)->gameObject());
    const Engine::Vector3 p = t->position();
    const Engine::Quaternion r = t->rotation();
    myItems.push_back({FullPathName(object), IndexPath(object), {p.x, p.y, p.z}, {r.x, r.y, r.z, r.w}});
}

// Serializes items as last filled and does not read the scene itself. Each call appends, so the
// indices of earlier captures stay the same.
void GameTutorialSaveSystem::Save() {
    Engine::Debug::Log("SAVING");
    loadText = Engine::Json::ToJson(items);
    loadStates.push_back(loadText);
}

void GameTutorialSaveSystem::Load(int stateIndex) {
    Engine::Debug::Log("LOADING");
    // With two captures stored, only 0 and 1 pass; Load(2) returns here.
    if (stateIndex < 0 || stateIndex >= static_cast<int>(loadStates.size())) return;
    std::string error;
    std::optional<SavedItemArray> capture =
        Engine::Json::FromJson<SavedItemArray>(loadStates[static_cast<std::size_t>(stateIndex)], &error);
    if (!capture) {
        Engine::Debug::LogWarning("GameTutorialSaveSystem: capture " + std::to_string(stateIndex) +
                                  " cannot be read (" + error + ")");
        return;
    }
    for (auto it = capture->objects.rbegin(); it != capture->objects.rend(); ++it) {
        Engine::GameObject* object = AtPath(ParsePath(it->code));
        if (!object) continue;
        // These are world values, and moving a parent carries its children along, so a child's own
        // placement has to come later.
        object->transform()->SetPosition({it->position.x, it->position.y, it->position.z});
        object->transform()->SetRotation({it->rotation.x, it->rotation.y, it->rotation.z, it->rotation.w});
    }
}

}  // namespace Kits

#endif
