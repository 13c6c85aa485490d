#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialShowImageStep.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kits {
class GameTutorialManager;
}

namespace VEDErire {

// The controls of ball blast's tutorial pages: previous and next, and what the end does.
class CannonGameTutorialElements : public Kits::GameTutorialUIElements {
public:
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _nextButton;

    void Start() override;
    void AddListeners();
    // The pages ended: back to the match or to the platform, whichever laid them over.
    void OnFinish();

    int Finishes() const { return _finishes; }

private:
    Kits::GameTutorialManager* _manager = nullptr;
    int _finishes = 0;
};

// A picture page with its text under it.
class StepCannonShowImage : public Kits::TutorialShowImageStep {
public:
    Engine::Ref<Engine::Text> _descriptionText;
    std::string _textLocalizationKey;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
};

// A page that shows only what the tutorial shows for every page.
class StepCannonShowText : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements*, Kits::GameTutorialPopUp*) override {}
    void FinishedStep() override {}
};

}  // namespace VEDErire

namespace BallBlast {

// The rules pages, by the name the platform asks for ("QuickTutorial" of the game), and the
// first-run tutorial, which shows the same pages.
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/BallBlast/Scenes/QuickTutorial";
inline constexpr const char* TUTORIAL_SCENE = "CannonBlastTutorial";
// What each page's picture stands for, in the player's words.
inline constexpr const char* PICTURE_KEYS[] = {"#BALLBLAST_PICTURE_1", "#BALLBLAST_PICTURE_2",
                                               "#BALLBLAST_PICTURE_3"};
// The texts of the tutorial are the game's own, under this prefix in the stored preferences.
inline constexpr const char* TUTORIAL_KEY_PREFIX = "BallBlast.";

// The pages over whatever is loaded: a picture and a text each, previous and next.
void BuildQuickTutorialScene(Engine::Scene& scene);

}  // namespace BallBlast
