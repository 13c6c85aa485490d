#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
}

namespace VEDErire {

// The button of a game scene that opens the lobby.
class PlayZuv : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> playZuvButton;

    void Start() override;

private:
    static void OpenLobby();
};

}  // namespace VEDErire
