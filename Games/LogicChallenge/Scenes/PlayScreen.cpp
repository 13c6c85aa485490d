#include "Games/LogicChallenge/Scenes/PlayScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameplayPanel.h"

namespace Logic {

void BuildPlayScreen(Engine::GameObject& canvas, GameController& controller) {
    Engine::GameObject* hud = Engine::GameObject::CreateUI("Hud", canvas.transform());
    controller._gameplayPanel = hud->AddComponent<GameplayPanel>();
    Engine::GameObject* area = Engine::GameObject::CreateUI("Minigames", canvas.transform());
    auto* rect = dynamic_cast<Engine::RectTransform*>(area->transform());
    if (rect) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    controller._minigameParent = area->transform();
}

}  // namespace Logic
