#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Games/BrickBreaker/Main.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/Kits/Presenter/RulesPopup.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialShowImageStep.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace BrickBreaker {

// The kit's rules pages, the screen of the Tutorial state.
using TutorialView = Kits::Presenter::TutorialView<Kit>;
using TutorialPresenter = Kits::Presenter::TutorialPresenter<Kit, StateData>;

// The interactive tutorial's previous and next buttons, and what its end does.
class BrickBreakerGameTutorialElements : public Kits::GameTutorialUIElements {
public:
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _nextButton;

    void Start() override;
    // Into the match, or back, as the platform has it; only the tutorial closes when the game
    // is already loaded or the platform's screens are open.
    void OnFinish();

private:
    void PressedPrevious();
    void PressedNext();
};

// A picture step with its description under it.
class StepBrickBreakerShowImage : public Kits::TutorialShowImageStep {
public:
    Engine::Ref<Engine::Text> _descriptionText;
    std::string _textLocalizationKey;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
};

// A text step: the popup alone.
class StepBrickBreakerShowText : public Kits::TutorialExecutionStep {};

// The interactive tutorial scene's content, over whatever is loaded.
void BuildInteractiveTutorialScene();
// The platform's quick tutorial: the four rules pages in the game's words.
void BuildQuickTutorialScene();

}  // namespace BrickBreaker
