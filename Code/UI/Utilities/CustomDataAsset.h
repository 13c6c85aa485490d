#pragma once

#include <string>
#include <vector>

#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"

namespace VEDErire::SO {

// A shared variable: one value and a notice after every SetValue, changed or not.
template <class T>
class CustomDataAsset : public DynamicDataAsset {
public:
    // Editor note on what the asset is for.
    std::string m_developerDescription;
    T Value{};
    Engine::Event<> OnValueChanged;

    virtual void SetValue(const T& value) {
        Value = value;
        OnValueChanged.Invoke();
    }
    const T& GetValue() const { return Value; }
};

// The platform version text.
class SO_StringVariable : public CustomDataAsset<std::string> {};

// A shared colour. Painters read it when they paint, so a change is not announced.
class SO_ColorVariable : public CustomDataAsset<Engine::Color> {
public:
    void SetValue(const Engine::Color& value) override { Value = value; }
};

// Pages of the quick tutorial.
class SO_SceneObjectList : public CustomDataAsset<std::vector<Engine::Template>> {};

struct KeySceneObject {
    std::string Key;
    Engine::Template SceneObject;
};

// Tutorial screens by key.
class SO_KeySceneObjectList : public CustomDataAsset<std::vector<KeySceneObject>> {};

// One player level: the matches to win to reach it.
struct Level {
    int32_t LevelId = 0;
    int32_t MatchesWin = 0;
    bool operator==(const Level&) const = default;
    ZUV_RECORD(Level, LevelId, MatchesWin)
};

class SO_Levels : public CustomDataAsset<std::vector<Level>> {};

}  // namespace VEDErire::SO
