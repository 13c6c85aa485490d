/*
 * Small behaviours for the kitchen's screens, independent of each other: two move things every
 * frame or by tween, one pins an object to a screen position, and two fill labels once at Start.
 * The text ones share Localized, which looks keys up under this game's id.
 */
#include "Games/Cooking/Screens/SmallViews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Cooking {

namespace {

std::string Localized(const std::string& key) {
    return Kits::GameLocalizationManager::Instance()->GetGameLocalizedValue(GAME_ID, key);
}

}  // namespace

void CoinsAnimation::Start() {
    Engine::Transform* pile = transform();
    const Engine::Vector3 scale = pile->localScale();
    // The target is built from the pile's own scale, so a pile of any size swells by 0.25 on each
    // axis and returns.
    Engine::Tween::Scale(pile, scale + Engine::Vector3{0.25f, 0.25f, 0.25f}, 1)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(this);
    Engine::Tween::LocalMoveY(pile, -0.1f, 1).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(this);
}

void CoinsAnimation::Update() {
    if (Engine::Transform* turning = rays.Get())
        turning->SetLocalRotation(
            turning->localRotation() *
            Engine::Quaternion::Euler(0, 0, static_cast<float>(_speed) * Engine::Time::deltaTime()));
}

// Runs every frame, so a change of screen width or camera is followed. Only x is written: a factor
// of 0.5 on a width of 1920 takes the world x of pixel 960, plus xOffset.
void AdjustPositionWithCamera::Update() {
    const Engine::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const Engine::Vector3 edge =
        camera->ScreenToWorldPoint({xFactor * static_cast<float>(Engine::Screen::width()), 0, 0});
    Engine::Vector3 at = transform()->position();
    at.x = edge.x + xOffset;
    transform()->SetPosition(at);
}

void LocalizeTutorialText::Start() {
    if (auto* label = GetComponent<Engine::Text>()) label->SetText(Localized(_key));
}

void QuickTutorialPage::Start() {
    static constexpr const char* STEPS[PAGES] = {"#STEP1", "#STEP2", "#STEP3", "#STEP4", "#STEP5", "#STEP6"};
    // Index counts from 0, so 0 shows #STEP1 and the counter reads 1. Outside the six steps the
    // description keeps its text.
    if (Index >= 0 && Index < PAGES)
        if (Engine::Text* description = _descriptionText.Get()) description->SetText(Localized(STEPS[Index]));
    if (Engine::Text* next = _nextText.Get()) next->SetText(Localized("#NEXT"));
    if (Engine::Text* counter = counterPageText.Get()) counter->SetText(std::to_string(Index + 1));
}

}  // namespace Cooking
