#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace Logic {

class GameController;
class GameOverAnimation;
class MinigameResult;
class PausePanel;

// One row of the results: round, win or loss, used time and the points earned.
class MinigameResultDisplay : public Engine::Behaviour {
public:
    static constexpr const char* NO_POINTS = "\xE2\x80\x94";

    Engine::Ref<Engine::Text> _roundText;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _winText;
    Engine::Ref<Engine::Text> _basePointsText;
    Engine::Ref<Engine::Text> _bonusPointsText;
    Engine::Ref<Engine::Text> _totalPointsText;
    Engine::Ref<Engine::Image> _badgeImage;
    // No art yet: the badge and the result's colour stand for the win and loss pictures and the
    // win's gradient.
    Engine::Color _winRoundColor = {0.3f, 0.8f, 0.35f, 1};
    Engine::Color _loseRoundColor = {0.85f, 0.3f, 0.3f, 1};
    Engine::Color _winTextColor = {1, 0.85f, 0.3f, 1};
    Engine::Color _loseTextColor = {0.85f, 0.85f, 0.85f, 1};

    void SetUp(int roundIndex, const MinigameResult& result);
    // A point value as the row shows it: a localized whole number from 1, else the dash.
    static std::string PointsLabel(int points);
    bool ShowsWin() const { return _won; }

private:
    bool _won = false;
};

// Fills the game-over screen: the title, every mini-game's row, the best scores and the total.
class GameoverDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _roundResultsParent;
    Engine::Template _rowTemplate;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _bestTodayScoreLabel;
    Engine::Ref<Engine::Text> _bestTodayScore;
    Engine::Ref<Engine::Text> _bestAllScoreLabel;
    Engine::Ref<Engine::Text> _bestAllScore;
    Engine::Ref<Engine::Text> _scoreLabel;
    Engine::Ref<Engine::Text> _finalScoreText;
    Engine::Ref<Engine::Text> _submitButtonText;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<GameOverAnimation> _animation;

    void OnEnable() override;
    void SetUp(bool endByTime, std::function<void()> submitAction);
    void ConfigureBestPoints(int currentPoints, int bestDayPoints, int bestAllPoint);
    static std::string PointsToString(int points);

private:
    Engine::Routine ScrollToTop();

    Engine::Event<>::Id _submitSubscription = 0;
    bool _submitSubscribed = false;
};

// Opens the game-over screen when the sequence ends and winds the match down on submit.
class GameoverPanel : public Engine::Behaviour {
public:
    Engine::Ref<GameController> _gameController;
    Engine::Ref<GameoverDisplay> _gameoverDisplay;
    Engine::Ref<PausePanel> _pausePopup;

    void EnablePanel(bool enable, bool endByTime);
    void OnSubmitButtonClick();
};

// The game-over screen under a parent, stretched over it and hidden; its panel is answered.
GameoverPanel* BuildGameoverScreen(Engine::Transform* parent);

}  // namespace Logic
