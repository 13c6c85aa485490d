#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {
class NumberCountingAnimation;
}

namespace BallBlast {

// A row of the results: its title and its amount.
struct TitleAmount {
    std::string Title;
    std::string Amount;
};

class ResultsScreenView : public GamePopup {
public:
    Engine::Ref<Engine::Text> _scoreTitle;
    Engine::Ref<Engine::Text> _totalScoreTitleText;
    Engine::Ref<Engine::Text> _totalScoreText;
    Engine::Ref<Engine::Text> _sendButtonText;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<VEDErire::NumberCountingAnimation> _totalScoreAnimation;
    Engine::Ref<Engine::Text> _bonusTimeScoreTitleTxt;
    Engine::Ref<Engine::Text> _bonusTimeScoreTxt;
    Engine::Ref<Engine::Text> _bestTodayTitleTxt;
    Engine::Ref<Engine::Text> _bestTodayTxt;
    Engine::Ref<Engine::Text> _bestEverTitleTxt;
    Engine::Ref<Engine::Text> _bestEverTxt;
    std::function<void()> _clickedSend;

    void OnEnable() override;
    void OnDisable() override;
    void SetTexts(const TitleAmount& totalScore, const std::string& achieveAnimals, const std::string& send,
                  const std::string& scoreTitle);
    void SetSegmentedTexts(const TitleAmount& bonusTime, const TitleAmount& bestToday, const TitleAmount& bestEver);
    void AnimTotalScore(float total);
    void SetActions(std::function<void()> clickedSend) { _clickedSend = std::move(clickedSend); }

    static Engine::Template PlaceholderTemplate();

private:
    void PressedSend();
};

// The results: the final score reaches the platform at once, the popup follows 1.5 s later and
// counts the total up; Send ends the match, or plays again when the game runs alone.
class ResultsScreenPresenter : public Presenter {
public:
    static constexpr float SHOW_DELAY = 1.5f;
    static constexpr float COUNT_TIME = 2;
    static constexpr const char* NO_BEST_SCORE = "-";

    void Start() override { Initialize(); }
    void Initialize();
    void ChangedState(State state) override;
    void PrintTexts();
    void ClickedSend();

    ResultsScreenView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine ShowResults();

    ResultsScreenView* _view = nullptr;
    bool _shown = false;
};

}  // namespace BallBlast
