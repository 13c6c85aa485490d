#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/Pool/PoolTable.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace VEDErire {
class GamePausePopUp;
}

namespace Kits {
class BotonesOtrosJuegos;
}

namespace Pool {

class HomeManager;
class PECueForce;
class PEGameMenu;
class PEGameTheme;
class PEThemeContent;
class PEThemes;

// The scene's name, as the app's game settings and the scene switcher know it.
inline constexpr const char* GAME_SCENE = "PoolScene";

// Writes the match into the HUD each frame (clock, multiplier, balls left), keeps the touch area
// and the spin pictures' screen areas where the table is drawn, and places the spin markers.
class PoolSceneView : public Engine::Behaviour {
public:
    Engine::Ref<PEGamePlay> gamePlay;
    Engine::Ref<PERotate> rotate;
    Engine::Ref<Engine::Text> clock;
    Engine::Ref<Engine::Text> multiplier;
    Engine::Ref<Engine::Text> ballsLeft;
    // The large spin picture and its marker, drawn over the table while the selector is open.
    Engine::Ref<Engine::GameObject> selector;
    Engine::Ref<Engine::SpriteRenderer> selectorBall;
    Engine::Ref<Engine::SpriteRenderer> selectorMarker;
    Engine::Ref<Engine::GameObject> selectorClose;
    // The small picture on the spin button and its marker.
    Engine::Ref<Engine::Image> spinButton;
    Engine::Ref<Engine::Image> spinMarker;
    // The bands above and below the table, in screen pixels of the reference canvas.
    float topBand = 0;
    float bottomBand = 0;

    void LateUpdate() override;
};

// What the scene is made of, for the tests and the gallery to reach.
struct PoolScene {
    PoolTable table;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<PEGameMenu> menu;
    Engine::Ref<VEDErire::GamePausePopUp> popup;
    Engine::Ref<PECueForce> cueForce;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> spinButton;
    Engine::Ref<Engine::Button> spinClose;
    Engine::Ref<HomeManager> home;
    Engine::Ref<Kits::BotonesOtrosJuegos> otherGames;
    // The theme picker, shown by the menu's OnTheme.
    Engine::Ref<PEGameTheme> themePicker;
    Engine::Ref<PEThemes> themes;
    Engine::Ref<PEThemeContent> themeContent;
};

struct PoolSceneOptions {
    // The home screen over the table, as a run by itself shows it.
    bool home = true;
    // The game's interactive tutorial is played on this same table.
    bool tutorial = false;
};

// The match scene: the table from above with its aim, the HUD over it, the spin and force
// controls under it, the pause menu, the results, and the home screen when run by itself.
PoolScene BuildPoolScene(const PoolSceneOptions& options = {});
void BuildGameScene(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Pool
