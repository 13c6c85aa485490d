#pragma once

#include "Engine/Core/Object.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"

namespace Engine {
class GameObject;
}

namespace Solitaire {

class GameplayUI;

// The tutorial's pointers over the table (arrow, circle, hand), the blocker laid over the stock and
// the HUD the steps use. It sets the end of the tutorial as the tutorial's finish action.
class SolitaireTutUIElements : public Kits::GameTutorialUIElements {
public:
    Engine::Ref<Engine::GameObject> BlockDeckOfCards;
    Engine::Ref<GameplayUI> gameUI;
    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<Engine::GameObject> Circle;
    Engine::Ref<Engine::GameObject> Hand;

    void Start() override;

    // Hides the three pointers; the blocker stays as it is.
    void HideElements();
    // The tutorial is over: with the platform, the game leaves and the platform takes over again;
    // by itself the scene stays.
    void OnFinish();
};

}  // namespace Solitaire
