/*
 * Connects the tutorial's finish to the platform: Start registers OnFinish with the tutorial
 * manager, if the scene has one, and OnFinish then removes the game's manager and hands control
 * back.
 */
#include "Games/Solitaire/SolitaireTutUIElements.h"

#include "Engine/Core/GameObject.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameplayUI.h"

namespace Solitaire {

void SolitaireTutUIElements::Start() {
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>())
        tutorial->SetOnFinishAction([this] { OnFinish(); });
}

void SolitaireTutUIElements::HideElements() {
    for (const auto* element : {&Arrow, &Circle, &Hand})
        if (Engine::GameObject* object = element->Get()) object->SetActive(false);
}

void SolitaireTutUIElements::OnFinish() {
    if (!Kits::VedErireAdapter::IsPlatformPresent()) return;
    // The manager may be absent, so it is checked first; the platform is called either way.
    if (GameManager* manager = GameManager::SharedManager()) Engine::Destroy(manager->gameObject());
    Kits::VedErireAdapter::SkipInteractiveTutorial("Solitaire");
}

}  // namespace Solitaire
