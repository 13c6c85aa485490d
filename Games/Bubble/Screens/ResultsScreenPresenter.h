#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {
class NumberCountingAnimation;
}

namespace Bubble {

class AnimalsData;

// One line of the score breakdown.
struct TitleAmount {
    std::string Title;
    std::string Amount;
};

// One animal's slot on the results: the animal with its points, or an empty place.
class ResultsAnimalItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _animalImage;
    Engine::Ref<Engine::Image> _emptyImage;
    Engine::Ref<Engine::Text> _scoreTxt;
    Engine::Ref<Engine::Text> _x2Txt;

    void ShowEmpty();
    void ShowAchieved(const Engine::Sprite& animalIcon, const std::string& score, bool hasX2);
};

// The popup that closes every match: the score breakdown, the freed animals, the best scores and
// the send button.
class ResultsScreenView : public GamePopup {
public:
    std::vector<Engine::Ref<ResultsAnimalItem>> _animalItems;
    Engine::Ref<Engine::Text> _scoreTitle;
    Engine::Ref<Engine::Text> _achievedAnimalsTxt;
    Engine::Ref<Engine::Text> _totalScoreTitleText;
    Engine::Ref<Engine::Text> _totalScoreText;
    Engine::Ref<Engine::Text> _sendButtonText;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<VEDErire::NumberCountingAnimation> _totalScoreAnimation;
    Engine::Ref<Engine::Text> _animalsScoreTitleTxt, _animalsScoreTxt;
    Engine::Ref<Engine::Text> _bubblesScoreTitleTxt, _bubblesScoreTxt;
    Engine::Ref<Engine::Text> _bubblesScoreX2TitleTxt, _bubblesScoreX2Txt;
    Engine::Ref<Engine::Text> _bonusTimeScoreTitleTxt, _bonusTimeScoreTxt;
    Engine::Ref<Engine::Text> _missedBubblesTitleTxt, _missedBubblesTxt;
    Engine::Ref<Engine::Text> _bestTodayTitleTxt, _bestTodayTxt;
    Engine::Ref<Engine::Text> _bestEverTitleTxt, _bestEverTxt;

    void OnEnable() override;
    void OnDisable() override;

    void SetActions(std::function<void()> clickedSend) { _clickedSend = std::move(clickedSend); }
    void SetTexts(const TitleAmount& totalScore, const std::string& achieveAnimals, const std::string& send,
                  const std::string& scoreTitle);
    void SetSegmentedTexts(const TitleAmount& animals, const TitleAmount& explodedBubbles,
                           const TitleAmount& explodedX2Bubbles, const TitleAmount& bonusTime,
                           const TitleAmount& missedBubbles, const TitleAmount& bestToday,
                           const TitleAmount& bestEver);
    // Reads 0 at once and counts up to the total after a second.
    void AnimTotalScore(float finalScore);
    const std::vector<Engine::Ref<ResultsAnimalItem>>& AnimalItems() const { return _animalItems; }

    // Plain shapes: a panel with the breakdown in rows, four animal places and a SEND button.
    static Engine::Template PlaceholderTemplate();

private:
    void PressedSend();

    std::function<void()> _clickedSend;
};

// Reports the final score as soon as the match is over, and opens the results 1.5 s later.
class ResultsScreenPresenter : public Presenter {
public:
    static constexpr float SHOW_DELAY = 1.5f;
    static constexpr float END_SOUNDS_DELAY = 0.7f;
    static constexpr float COUNT_DELAY = 1;
    static constexpr const char* END_GAME_SOUND = "End Game";
    static constexpr const char* CLAPS_SOUND = "Claps";
    // What a best score reads when the platform cannot tell it (a tutorial or a run by itself).
    static constexpr const char* NO_BEST_SCORE = "-";

    void Start() override;
    void ChangedState(State state) override;
    // The match ends through the kit's bridge, which ends it once however often this is pressed.
    void ClickedSend();

    ResultsScreenView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine ShowSequence();
    void FillAnimals();
    void FillLabels();

    ResultsScreenView* _view = nullptr;
    AnimalsData* _animalsData = nullptr;
    bool _shown = false;
};

}  // namespace Bubble
