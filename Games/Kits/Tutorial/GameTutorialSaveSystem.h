#pragma once

#ifdef ZUV_DEVELOPER_TOOLS

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace Kits {

struct SavedVector3 {
    float x = 0, y = 0, z = 0;
    ZUV_RECORD(SavedVector3, x, y, z)
};

struct SavedQuaternion {
    float x = 0, y = 0, z = 0, w = 1;
    ZUV_RECORD(SavedQuaternion, x, y, z, w)
};

// One object of a capture: its full path name, its index path and where it stood in the world.
struct SavedItem {
    std::string name;
    std::string code;
    SavedVector3 position;
    SavedQuaternion rotation;
    ZUV_RECORD(SavedItem, name, code, position, rotation)
};

struct SavedItemArray {
    std::vector<SavedItem> objects;
    ZUV_RECORD(SavedItemArray, objects)
};

// An authoring aid for tutorial scenes: captures where the objects under its targets stand and
// puts them back, from the keyboard (S saves, R captures then saves, L loads the first capture,
// 1 to 4 load the later ones).
class GameTutorialSaveSystem : public Engine::Behaviour {
public:
    std::string loadText;
    std::vector<std::string> loadStates;
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    SavedItemArray items;
    std::vector<SavedItem> myItems;

    void Update() override;

    void SaveObjectsState();
    void Save();
    // A capture that is not there, or a path the scene no longer has, is passed over.
    void Load(int stateIndex);

    // "/Board___0/Row___2/Cell___1": each level's name and sibling index from the root down.
    static std::string FullPathName(const Engine::GameObject& object);
    // "0-2-1": the sibling indices from the root (among its scene's roots) down.
    static std::string IndexPath(const Engine::GameObject& object);

private:
    void Capture(Engine::GameObject& object);
};

}  // namespace Kits

#endif
