#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class CutoutMask;
class GameObject;
class Image;
class Transform;
}  // namespace Engine
namespace VEDErire {
class Dispatcher;
}

namespace Kits {

class GameTutorialPopUp;
class GameTutorialUIElements;
class TutorialExecutionStep;

// Where a guide built in code stands.
struct TutorialGuideLayout {
    Engine::Transform* popupParent = nullptr;
    // The manager's parent; the scene's root when null.
    Engine::Transform* parent = nullptr;
    // Heights of the popup's three places (middle, above, below); the popup's own when empty.
    std::vector<float> placeHeights;
    // A shade with its cut-out under the popup, so that steps cut holes over their UI targets.
    bool shade = false;
};

// One entry of the tutorial's list: a label for whoever reads the list, and the step itself.
struct GameTutorialStep {
    std::string ID;
    Engine::Ref<TutorialExecutionStep> stepClassController;
};

// Runs a game's interactive tutorial: the steps in their order, the first one frame after the
// scene starts. Each step is shown with its popup, highlights and background, then its Execute
// runs; a "TUTORIAL" notice whose text is the step's trigger ends it and shows the next; after the
// last (or on skip) the tutorial is stored as finished under the game's key prefix and the finish
// action runs.
class GameTutorialManager : public Engine::Behaviour {
public:
    static constexpr const char* TUTORIAL_NOTICE = "TUTORIAL";
    // Raised with the index of each step as it is shown.
    static constexpr const char* CONTROLLER_NOTICE = "TUTORIALCONTROLLER";
    // Stored after the prefix, 1 once the tutorial ended.
    static constexpr const char* FINISHED_KEY = "InteractiveTutorialFinished";

    std::vector<GameTutorialStep> steps;
    Engine::Ref<GameTutorialPopUp> _popup;
    Engine::Ref<GameTutorialUIElements> _uiElements;
    // The shade over the game, shown while a step highlights something; optional.
    Engine::Ref<Engine::GameObject> _fadeBackground;
    // The scene's notice bus; looked up in the scene when left empty.
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;
    // The game's stored-preference prefix, such as "Solitaire.".
    std::string keyPrefix;
    // A dark full-screen panel shown for steps that ask for the black background; optional.
    Engine::Ref<Engine::GameObject> _backgroundPanel;
    // The shade's cut-out: its window, over the step's last UI target, is the one place touches
    // pass. Without it UI targets make no holes.
    Engine::Ref<Engine::CutoutMask> _cutoutObj;
    // One hole, made beside the cut-out for each UI target; the stock light frame when empty.
    Engine::Template _maskTemplate;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetOnFinishAction(std::function<void()> onFinish) { _onFinish = std::move(onFinish); }
    // Shows the step at the current index (the first, unless the tutorial went on before).
    void StartTutorial();
    // Sends the current step's own trigger, so the tutorial advances.
    void Next();
    // Ends the current step and shows the one before it; the first is shown again.
    void Previous();
    // Ends the tutorial where it stands (the popup's skip button).
    void EndTutorial();
    void DisableMaskPanel();
    // A text of the tutorial's steps, in the player's language.
    std::string GetLocalizedText(const std::string& key) const;

    // -1 before the first step and after the last.
    int CurrentStepIndex() const { return m_current; }
    TutorialExecutionStep* CurrentStep() const;
    bool IsFinished() const { return m_finished; }
    // The objects the current step highlights: its own and those found by name.
    const std::vector<Engine::Ref<Engine::GameObject>>& Highlighted() const { return m_highlighted; }

    // Drawing orders that lift a step's sprite targets above the shade, and the one they go back to.
    static constexpr int SPRITE_TARGET_ORDER = 2;
    static constexpr int SPRITE_REST_ORDER = 0;

    // The holes made so far: hole n lies over the n-th UI target of the current step.
    const std::vector<Engine::Ref<Engine::Image>>& Holes() const { return _maskList; }

    static bool IsFinishedStored(const std::string& keyPrefix);
    // A light, untouchable frame that takes the target's picture.
    static Engine::Template HoleTemplate();
    // Makes the object the shade, with its cut-out; hidden until a step has targets.
    void MakeShade(Engine::GameObject& shade);

    // A guide built in code: the stock popup and the manager, reading its texts under the prefix.
    static GameTutorialManager* Build(const TutorialGuideLayout& layout, GameTutorialUIElements* elements,
                                      std::string keyPrefix);
    // Adds the step `make` puts on a new object under the manager, named "Step<n>" and the suffix.
    TutorialExecutionStep* AddStep(const std::function<TutorialExecutionStep*(Engine::GameObject*)>& make,
                                   const std::string& suffix = "");

private:
    Engine::Routine StartNextFrame();
    void OnTutorialNotice(const std::string& text);
    void ShowStep(int index);
    void EndCurrentStep();
    void HighlightTargets();
    void RestoreHighlight();
    void HighlightUI(Engine::GameObject& target, int hole);
    void DestroyHoles();
    void StopListening();
    VEDErire::Dispatcher* Dispatcher();

    std::function<void()> _onFinish;
    // The platform's data manager was told a tutorial runs, so it is told when it ends.
    bool _toldPlatform = false;
    int m_current = -1;
    bool m_finished = false;
    bool m_listening = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_highlighted;
    std::vector<Engine::Ref<Engine::Image>> _maskList;
};

}  // namespace Kits
