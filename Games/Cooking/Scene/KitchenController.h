#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {
class Dispatcher;
}

namespace Cooking {

class PauseMenu;
class ScoreScreen;

// The kitchen scene's settings and its bridge to the platform: start, pause, score screen, texts and
// tutorial notices. Stations accept taps only while it runs.
class KitchenController : public SceneSingleton<KitchenController> {
public:
    bool IsTutorial = false;
    std::string kitchenFoodPath = "Food/Burgers";
    Engine::Vector3 trashWalkTarget;
    std::string trashSound = "Trash";
    KitchenDiffulty difficultyLevel = KitchenDiffulty::NORMAL;
    bool isDebug = false;
    static constexpr const char* RULES_SHOWN_PREFIX = "QUICKTUTORIAL_";

    Engine::Ref<PauseMenu> pauseScreen;
    Engine::Ref<ScoreScreen> scoreScreen;
    Engine::Ref<Engine::Button> startGameButton;
    Engine::Ref<Engine::Text> startGameText;
    // The start button's panel, hidden when the match starts.
    Engine::Ref<Engine::GameObject> startGamePanel;
    // This kitchen's rules pages, shown on its first start on the device; none when it has none.
    Engine::Ref<Engine::GameObject> rulesPages;

    // The kitchen's start: music, the rules pages once, the start button.
    void Start() override;

    KitchenDiffulty KitchenDifficulty() const { return difficultyLevel; }
    bool IsRunning() const { return _isRunning; }
    void SetRunning(bool running) { _isRunning = running; }
    void SetDispatcher(VEDErire::Dispatcher* dispatcher);

    void PlayGame();
    void ShowPauseMenu();
    void ShowScoreScreen();
    std::string GetLocalizedText(const std::string& key);
    // Only in the tutorial kitchen with a dispatcher: "TUTORIAL" with the name.
    void SendTutorialEvent(const std::string& eventName);
    void SetupDifficulty(KitchenDiffulty level) { difficultyLevel = level; }
    // The trash's tap: the cook walks there and throws one food away (defined beside the cook).
    void TriggerGarbage();

private:
    bool _isRunning = false;
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;
};

}  // namespace Cooking
