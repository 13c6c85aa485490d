#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;

// The my-games tab's panel for a player without results yet: its button leads to the play tab.
class PopUpPlayMoreLayoutGames : public Engine::Behaviour {
public:
    static constexpr int PLAY_PAGE = 2;

    // Once its references are set: the captions, and the button wired (alone) to the play tab.
    void Start() override;
    void OnDestroy() override;
    void GoToPlay();

    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Button> _button;

private:
    LocalizationManager* _localizationManager = nullptr;
};

}  // namespace VEDErire
