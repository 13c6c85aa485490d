#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Sumtor/TableContracts.h"

namespace Engine {
class Animation;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

// The results panel: the breakdown of the match, the bests of today and of all time with their
// "new" marks, and the continue button that ends the match. Opening it sends the final score and
// keeps the player's history and bests in the stored preferences. Hidden while the match runs.
class GameOverController : public Engine::Behaviour, public IGameOverController {
public:
    static constexpr const char* PLAYER_PREFS_HISTORIC_POINTS_PREFIX_STRING = "zUvSumtor_historic_points_";
    static constexpr const char* PLAYER_PREFS_BEST_TODAY_STRING = "zUvSumtor_best_points_today";
    static constexpr const char* PLAYER_PREFS_BEST_TODAY_DATE_STRING = "zUvSumtor_best_points_today_date";
    static constexpr const char* PLAYER_PREFS_BEST_ALL_TIME_STRING = "zUvSumtor_best_alltime";
    static constexpr float FADE_IN_ANIMATION_DELAY = 1.0f;
    static constexpr float FADE_IN_ANIMATION_DURATION = 0.5f;
    // A background tap speeds the reveal up only once it has played this long.
    static constexpr float SPEED_UP_AFTER_SECONDS = 1.0f;
    static constexpr float FAST_ANIMATION_SPEED = 10.0f;
    static constexpr float STACK_FILL_STEP = 0.05f;
    static constexpr float STACK_FILL_WAIT = 0.04f;

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _usedCardsLabel, _unusedCardsLabel, _bestComboLabel, _amountStacksCompletedLabel;
    Engine::Ref<Engine::Text> _gamePointsLabel, _timeBonusPointsLabel, _timeBonusSecondsLabel, _totalPointsLabel;
    Engine::Ref<Engine::Text> _bestTodayLabel, _bestAllTimeLabel;
    Engine::Ref<Engine::Text> _bestComboText, _amountStacksCompletedText, _gamePointsText, _timeBonusPointsText;
    Engine::Ref<Engine::Text> _finalPointsText, _bestTodayText, _newBestTodayText, _bestAllTimeText;
    Engine::Ref<Engine::Text> _newBestAllTimeText, _continueButtonText, _usedCardsText, _unusedCardsText;
    // The fill bar of completed columns; twenty fill it.
    Engine::Ref<Engine::Image> _coloredStackImages;
    Engine::Ref<Engine::GameObject> _bestTodayNewBox, _bestAllTimeNewBox;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _backgroundButton;
    // The panel's opacity.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The reveal, whose events play the sounds and fill the bar.
    Engine::Ref<Engine::Animation> _anim;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // IGameOverController.
    void Show() override;
    void ConfigureWithPoints(int gamePoints, int timePoints, int usedCards, int unusedCards, int bestCombo,
                             int amountStacksCompleted, FinishedType finishedBy, float remainingTime) override;

    void ConfigureBestPoints();
    void CalculateOldAverageAndSaveNewResult();
    // "<i>1:15.250</i>" for 75.25 s; "<i>0:00.000</i>" at 0 and below.
    static std::string GetTimeRemainingString(float timeRemaining);
    // Today's local date as the best-today date key keeps it, "MM_dd_yyyy".
    static std::string Today();
    void OnContinueButtonTapped();
    void OnBackgroundTapped();
    void DisableButtonAfterTapped(Engine::Button* button);
    void StartShowingStacks();
    void PlayPointSound();
    void PlayTotalPointSound();
    void PlayUsedCardsSound();

    int TotalPoints() const { return _totalPoints; }
    FinishedType FinishedBy() const { return _finishedBy; }
    bool HasSubmittedPoints() const { return _submittedPoints; }
    bool IsRecordStopped() const { return _recordStopped; }
    bool IsAnimationTriggered() const { return _animTriggered; }

    // A readable stand-in for the art: the breakdown, the bests and CONTINUE; built hidden.
    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine AppearWithDelay(float delay);
    Engine::Routine ShowStacks();
    void SetAlpha(float alpha);
    Kits::GameLocalizationManager* Texts();

    int _totalPoints = 0;
    int _timePoints = 0;
    int _amountStacksCompleted = 0;
    FinishedType _finishedBy = FinishedType::COMPLETED;
    bool _doFastAnimations = false;
    bool _animTriggered = false;
    bool _animFinished = false;
    bool _submittedPoints = false;
    bool _recordStopped = false;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;
};

}  // namespace Sumtor
