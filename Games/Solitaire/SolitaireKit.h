#pragma once

#include "Games/Kits/BotonesOtrosJuegos.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/StandaloneStart.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Solitaire {

// The game's scene, which the stand-alone start loads.
inline constexpr const char* GAME_SCENE = "SolitaireScene";

// The game reaches the platform through the shared adapter kit, under the game's own names.
using VedErireAdapter = Kits::VedErireAdapter;
using GameLocalizationManager = Kits::GameLocalizationManager;
using Launcher = Kits::Launcher;
using HomeController = Kits::HomeController;
using BotonesOtrosJuegos = Kits::BotonesOtrosJuegos;

// The addresses of the other-games panel.
inline constexpr const char* OTHER_GAMES_LINKS = "Games/Solitaire/OtherGames.json";

// The stand-alone start's launch control, bound to the game's scene.
class LaunchGame : public Kits::LaunchGame {
public:
    LaunchGame() { sceneName = GAME_SCENE; }
};

}  // namespace Solitaire
