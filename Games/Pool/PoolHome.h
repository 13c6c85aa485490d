#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Kits/BotonesOtrosJuegos.h"

namespace Engine {
class Image;
}

namespace Pool {

// The home screen of a run by itself, over the table that waits for its first shot: play opens
// the table (or, in a platform match, the platform); a language choice reloads the scene in it.
class HomeManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> botonPlay;
    bool isOpening = false;
    // The scene the language choice reloads.
    std::string homeScene;

    void Update() override;
    // Once: with a platform manager, the welcome event; then Play.
    void EnterGame();
    void Play();
    void CambiarIdioma(const std::string& lang);
    void EnterGameReal() {}
};

// The panel of the maker's other games on the home screen, with its four buttons.
using BotonesOtrosJuegos = Kits::BotonesOtrosJuegos;
// The store addresses the panel's buttons open, in their order.
inline constexpr const char* OTHER_GAMES_LINKS = "Games/Pool/OtherGames.json";

// On each of the panel's buttons: with a platform manager, a press tells the analytics which
// game was asked for.
class OtherGamesAnalyticsButton : public Engine::Behaviour {
public:
    std::string gameName;

    void GameButtonPress();
};

}  // namespace Pool
