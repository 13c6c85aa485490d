/*
 * Runs the kitchen menu, showing one panel at a time. Picking a kitchen stores its name and opens
 * the loading panel, whose bar Update fills from a timer, not from real loading progress. When the
 * bar is full, StartKitchenMatch sets startingMatch, which stops Update and further starts, and
 * runs LoadKitchen. That routine loads the kitchen beside the menu and unloads the menu last. A
 * kitchen name has to be stored first, as an empty one starts nothing.
 */
#include "Games/Cooking/Screens/StartScreen.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Scene/KitchenController.h"

namespace Cooking {

void StartScreen::Start() {
    AudioManager::StopAllSounds();
    AudioManager::PlaySound("BackgroundMusic");
    SetActiveGroup(StartScreenGroup::DEFAULT);
    if (Engine::Image* fill = loadingOverlay.Get()) fill->SetFillAmount(0);
}

Engine::GameObject* StartScreen::GetGroup(StartScreenGroup group) const {
    switch (group) {
        case StartScreenGroup::DEFAULT:
            return defaultGroup.Get();
        case StartScreenGroup::SELECT_KITCHEN:
            return selectKitchenGroup.Get();
        case StartScreenGroup::LOADING_KITCHEN:
            return loadingKitchenGroup.Get();
        case StartScreenGroup::NONE:
            break;
    }
    return nullptr;
}

void StartScreen::SetActiveGroup(StartScreenGroup group) {
    if (group == currentGroup) return;
    Engine::GameObject* panel = GetGroup(group);
    // Checked before anything is hidden, so NONE or an unbound panel leaves the present panel on
    // screen and currentGroup unchanged.
    if (!panel) return;
    for (StartScreenGroup each :
         {StartScreenGroup::DEFAULT, StartScreenGroup::SELECT_KITCHEN, StartScreenGroup::LOADING_KITCHEN})
        if (Engine::GameObject* other = GetGroup(each)) other->SetActive(false);
    panel->SetActive(true);
    currentGroup = group;
}

void StartScreen::SelectKitchenForLoading(const std::string& name) {
    kitchenToLoad = name;
    SetActiveGroup(StartScreenGroup::LOADING_KITCHEN);
}

void StartScreen::Update() {
    Engine::Image* fill = loadingOverlay.Get();
    if (currentGroup != StartScreenGroup::LOADING_KITCHEN || !fill || startingMatch) return;
    internalTimer += Engine::Time::deltaTime();
    // With the default delay of 1 and duration of 2, a timer of 0.5 gives -0.25, clamped to 0; a
    // timer of 2 gives half a bar and 3 a full one.
    const float amount = std::clamp((internalTimer - initialDelay) / fillDuration, 0.0f, 1.0f);
    fill->SetFillAmount(amount);
    if (amount >= 1) StartKitchenMatch();
}

void StartScreen::StartKitchenMatch() {
    if (startingMatch) return;
    AudioManager::PlaySound("Menu_Click");
    if (kitchenToLoad.empty()) return;
    startingMatch = true;
    StartRoutine(LoadKitchen());
}

Engine::Routine StartScreen::LoadKitchen() {
    AudioManager::StopAllSounds();
    // The menu's sounds end with the menu: the kitchen's own manager must be the one that wakes.
    if (AudioManager* menuSounds = AudioManager::Instance())
        Engine::DestroyImmediate(menuSounds->gameObject());
    const Engine::Scene* current = gameObject()->scene();
    const std::string menuScene = current ? current->name() : std::string();
    // Additive loading keeps the menu scene in place until the kitchen has loaded and its
    // difficulty is set; the menu is unloaded by name after that.
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(kitchenToLoad, Engine::LoadSceneMode::Additive);
    if (!load) co_return;
    co_await load;
    if (KitchenController* kitchen = KitchenController::Instance())
        kitchen->SetupDifficulty(KitchenDiffulty::NORMAL);
    if (!menuScene.empty()) co_await Engine::SceneManager::UnloadSceneAsync(menuScene);
}

void StartScreen::StartTutorial() {
    Engine::SceneManager::LoadSceneAsync(TUTORIAL_KITCHEN_SCENE, Engine::LoadSceneMode::Single);
}

}  // namespace Cooking
