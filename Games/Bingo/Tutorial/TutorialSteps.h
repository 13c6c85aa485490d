#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/Tween.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

// What the bingo tutorial's steps show: the click-to-continue prompt, three pictures in two
// languages, the hand, a ball with its timer bar and the three tips. When it starts it makes
// leaving for the match the tutorial's finish action.
class BingoTutUIElements : public Kits::GameTutorialUIElements {
public:
    // A picture popup with its Spanish and English looks.
    struct ImagePopup {
        Engine::Ref<Engine::GameObject> Popup;
        Engine::Ref<Engine::GameObject> Spanish;
        Engine::Ref<Engine::GameObject> English;
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::Text> ButtonText;
    };

    Engine::Ref<Engine::Text> ClickToContinueText;
    Engine::Ref<Engine::GameObject> ClickToContinueHand;
    ImagePopup SkillsPopup;
    ImagePopup BoostersPopup;
    ImagePopup TipsPopUp;
    Engine::Ref<Engine::GameObject> HandImage;
    Engine::Ref<Engine::GameObject> Ball;
    Engine::Ref<Engine::Image> BallPercentage;
    Engine::Ref<Engine::GameObject> BoosterHand;
    // Each with its label inside.
    Engine::Ref<Engine::GameObject> tips_1, tips_2, tips_3;
    Engine::Ref<Engine::Button> TipsNextButton;
    Engine::Ref<Engine::Text> TipsNextButtonText;

    void Start() override;
    void OnFinish();
    void DesactiveAll() {}

    // English without the platform, else when the player speaks it.
    static bool IsEnglish(const std::optional<std::string>& languageCode, bool platform);
    bool ShowsEnglish() const { return _english; }

private:
    bool _english = true;
};

// The step kinds keep what they were shown with and run their part on themselves.
class BingoTutorialStep : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<BingoTutUIElements> uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

protected:
    virtual Engine::Routine Run() = 0;
    std::string TutorialText(const std::string& key) const;
    void SetPopupText(const std::string& text);
};

// A text; the first also opens the countdown, holds the clock and asks for a tap.
class StepBingoShowText : public BingoTutorialStep {
public:
    bool _firstStep = false;
    void FinishedStep() override;

protected:
    Engine::Routine Run() override;
};

// Play starts and the first ball (67) is called; a second later the caller holds for good.
class StepBingoStartAndWait : public BingoTutorialStep {
protected:
    Engine::Routine Run() override;
};

// The ball and its cell, as the scene highlights them.
class StepBingoShowBallAndCell : public BingoTutorialStep {
protected:
    Engine::Routine Run() override;
};

// How fast a mark is: the ball's bar running out and the points it is worth; or, with the booster
// bar, the bar's steps for each speed.
class StepBingoExplainGoodGreatPerfect : public BingoTutorialStep {
public:
    bool _boosterBar = false;
    void FinishedStep() override;

protected:
    Engine::Routine Run() override;

private:
    Engine::Routine CountDown();
    Engine::Sequence _sequence;
    bool _hasSequence = false;
};

// The boosters' picture and their names.
class StepBingoShowBoosters : public BingoTutorialStep {
public:
    Engine::Ref<Engine::GameObject> _boosterImage;
    Engine::Ref<Engine::Text> _title, _goldBall, _freeMark, _multiplier;
    void FinishedStep() override;

protected:
    Engine::Routine Run() override;
};

// The board shows every pattern in turn, or marks itself in a snake.
class StepBingoAnimationBoard : public BingoTutorialStep {
public:
    bool _bingoAnimation = false;
    bool _snakeAnimation = false;

protected:
    Engine::Routine Run() override;
};

// Two patterns sharing a cell.
class StepBingoShowMultiBingo : public BingoTutorialStep {
public:
    void FinishedStep() override;

protected:
    Engine::Routine Run() override;
};

// The three tips, one after the other, and the button that goes on.
class StepBingoShowTipsExplanation : public BingoTutorialStep {
public:
    void FinishedStep() override;

protected:
    Engine::Routine Run() override;
};

}  // namespace Bingo
