#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {
class Dispatcher;
class GamePausePopUp;
}  // namespace VEDErire

namespace Kits {
class GameTutorialManager;
}

namespace Cooking {

class AudioManager;
class KitchenController;
class KitchenHud;
class PauseMenu;
class ScoreScreen;
class SceneSelector;
class StartScreen;

// The kitchen scenes a match draws from, in the order of the draw.
inline const std::vector<std::string> KITCHEN_SCENES = {"KitchenBurgers"};
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Cooking/Scenes/QuickTutorial";

// What the entry scene is made of.
struct EntrySceneParts {
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<SceneSelector> selector;
    // Only without the platform, which otherwise picks the kitchen itself: the start screen and its
    // sounds.
    Engine::Ref<AudioManager> audio;
    Engine::Ref<StartScreen> start;
    // The start screen's buttons: pick, the kitchens by name, the tutorial.
    Engine::Ref<Engine::Button> pickKitchen;
    std::vector<Engine::Ref<Engine::Button>> kitchenButtons;
    Engine::Ref<Engine::Button> tutorial;
};

// What a kitchen scene is made of, for its world, the tests and the gallery to reach.
struct KitchenSceneParts {
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<KitchenController> kitchen;
    Engine::Ref<AudioManager> audio;
    Engine::Ref<VEDErire::Dispatcher> dispatcher;
    Engine::Ref<Engine::GameObject> canvas;
    // The top bar's clock, notice and score counter, which the match's controllers write.
    Engine::Ref<Engine::Text> clock;
    Engine::Ref<Engine::GameObject> noticeGroup;
    Engine::Ref<Engine::Text> noticeText;
    Engine::Ref<Engine::Text> score;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> startButton;
    Engine::Ref<PauseMenu> pause;
    Engine::Ref<VEDErire::GamePausePopUp> popup;
    Engine::Ref<ScoreScreen> scoreScreen;
    Engine::Ref<Engine::Button> sendButton;
    Engine::Ref<Engine::GameObject> rulesPages;
    Engine::Ref<Kits::GameTutorialManager> tutorial;
    // The kitchen's working parts, drawn by their views.
    KitchenParts world;
    Engine::Ref<KitchenHud> hud;
};

struct KitchenSceneOptions {
    // The kitchen's data, Assets/Games/Cooking/Kitchens/<kitchen>.json.
    std::string kitchen = "KitchenBurgers";
    // The same kitchen as the tutorial kitchen: clients that wait, one dish each, and coins lying
    // on its last chair from the start, to show how a tip is picked up.
    bool tutorial = false;
    // The rules pages of the kitchen, shown on its first start on the device.
    bool rulesPages = true;
};

// The start screen is built when the platform is absent, unless asked for either way.
EntrySceneParts BuildEntryScene();
EntrySceneParts BuildEntryScene(bool startScreen);
KitchenSceneParts BuildKitchenScene(const KitchenSceneOptions& options = {});
// The tutorial kitchen: the framework's guide over a kitchen whose clients wait for ever.
KitchenSceneParts BuildTutorialKitchenScene();
void BuildQuickTutorialScene(Engine::Scene& scene);
Engine::Template QuickTutorialPageTemplate(int index);

// The entry scene "Cooking", the kitchens, the tutorial kitchen and the rules pages.
void RegisterScenes();

}  // namespace Cooking
