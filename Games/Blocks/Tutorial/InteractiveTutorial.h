#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace QNU {

class GamePlay;
class ShapeContainer;

// The interactive tutorial's scene: the real board in tutorial mode under the platform's tutorial.
inline constexpr const char* TUTORIAL_SCENE = "BlocksTutorial";
// The rules pages, by the name the platform asks for ("QuickTutorial" of the game).
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Blocks/Scenes/QuickTutorial";
// The game's name for the platform, and the prefix of its stored tutorial state.
inline constexpr const char* GAME_NAME = "Blocks";
inline constexpr const char* TUTORIAL_KEY_PREFIX = "Blocks_";

// What the steps act on: the real board and the two shapes the scenarios put aside. At its end the
// platform takes the player on (into the match, or back to the platform).
class BlocksTutUIElements final : public Kits::GameTutorialUIElements {
public:
    QNU::GamePlay* GamePlay = nullptr;
    ShapeContainer* BlockShape_2 = nullptr;
    ShapeContainer* BlockShape_3 = nullptr;

    void Start() override;
    void OnFinish();
};

// A step that shows its text and sets the real board up: an emptied board, a lit row, column or
// area, and one of the three scenarios, with the drag hand when asked.
class StepBlocksShowText final : public Kits::TutorialExecutionStep {
public:
    static constexpr float SCENARIO_WAIT = 1.0f;

    Engine::Ref<BlocksTutUIElements> _uiElements;
    Engine::Ref<Engine::Behaviour> _popup;
    bool _clearScenario = false;
    bool _showHand = false;
    Engine::Ref<Engine::GameObject> _hand;
    bool _highlightRow = false;
    bool _highlightColumn = false;
    bool _highlightArea = false;
    bool _setFirstScenario = false;
    bool _setSecondScenario = false;
    bool _setThirdScenario = false;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
    Engine::Routine Step();
    Engine::Routine SetScenario();
    void ClearBoard();

private:
    QNU::GamePlay* Board() const;
};

// One page of the game's rules in the platform's quick tutorial: its text in the player's language.
class QuickTutorialPage final : public Kits::Page {
public:
    static const std::vector<std::string> _tutDescriptionEN;
    static const std::vector<std::string> _tutDescriptionES;
    static const std::vector<std::string> _tutDescriptionFR;

    Engine::Ref<Engine::Text> TutorialText;

    // The text of a page for a language code: Spanish for "es", French for "fr", else English.
    static const std::string& TextFor(const std::string& language, int index);
    void Start() override;
};

// One step of the tutorial as the scene sets it.
struct BlocksTutorialStep {
    std::string stepTitle;
    std::string stepDescription;
    bool showNextButton = false;
    std::string eventTrigger;
    bool clearScenario = false;
    bool showHand = false;
    bool highlightRow = false;
    bool highlightColumn = false;
    bool highlightArea = false;
    bool firstScenario = false;
    bool secondScenario = false;
    bool thirdScenario = false;
};
std::vector<BlocksTutorialStep> TutorialSteps();

// The board in tutorial mode (no seed, score, recording or end), its fixed shapes, and the steps.
void BuildInteractiveTutorialScene(Engine::Scene& scene);
// The five rules pages over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);
void RegisterTutorialScenes();

}  // namespace QNU
