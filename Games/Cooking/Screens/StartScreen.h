#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Cooking {

inline constexpr const char* TUTORIAL_KITCHEN_SCENE = "TutorialKitchen";

enum class StartScreenGroup { NONE = 0, DEFAULT = 1, SELECT_KITCHEN = 2, LOADING_KITCHEN = 3 };

// The kitchen picker of a run without the platform's automatic choice: pick a kitchen, watch the
// loading bar fill, and the kitchen takes the menu's place; or start the tutorial kitchen.
class StartScreen : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> defaultGroup;
    Engine::Ref<Engine::GameObject> selectKitchenGroup;
    Engine::Ref<Engine::GameObject> loadingKitchenGroup;
    StartScreenGroup currentGroup = StartScreenGroup::NONE;
    Engine::Ref<Engine::Image> loadingOverlay;
    float initialDelay = 1;
    float fillDuration = 2;
    std::string kitchenToLoad;
    bool startingMatch = false;
    float internalTimer = 0;

    void Start() override;
    void Update() override;

    void SetActiveGroup(StartScreenGroup group);
    void SetActiveGroup(int group) { SetActiveGroup(static_cast<StartScreenGroup>(group)); }
    Engine::GameObject* GetGroup(StartScreenGroup group) const;
    void SelectKitchenForLoading(const std::string& name);
    void StartKitchenMatch();
    void StartTutorial();

private:
    Engine::Routine LoadKitchen();
};

}  // namespace Cooking
