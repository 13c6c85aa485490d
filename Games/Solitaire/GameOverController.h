#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class Animation;
class Button;
class Text;
}  // namespace Engine

namespace Solitaire {

// The results panel: move points, time bonus, total and the bests of today and of all time. Its first
// showing sends the total as the final score; its send button sends the match record and ends the
// match. It is hidden while the match runs.
class GameOverController : public Engine::Behaviour, public IGameOverController {
public:
    // A tap on the background speeds up the entry only once it has played this long.
    static constexpr float SPEED_UP_AFTER_SECONDS = 1.0f;
    static constexpr float SPED_UP_CLIP_SPEED = 10.0f;

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _gamePointsText;
    Engine::Ref<Engine::Text> _gamePointsLabel;
    Engine::Ref<Engine::Text> _timeBonusPointsText;
    Engine::Ref<Engine::Text> _timeBonusPointsLabel;
    Engine::Ref<Engine::Text> _totalPointsText;
    Engine::Ref<Engine::Text> _totalPointsLabel;
    Engine::Ref<Engine::Text> _bestTodayText;
    Engine::Ref<Engine::Text> _bestTodayLabel;
    Engine::Ref<Engine::Text> _bestAllTimeText;
    Engine::Ref<Engine::Text> _bestAllTimeLabel;
    Engine::Ref<Engine::Text> _uploadScoreButton;
    Engine::Ref<Engine::Button> _sendScoreButton;
    // The panel's entry animation, whose events play the points sounds.
    Engine::Ref<Engine::Animation> _entryAnimation;
    // The background that speeds the entry up.
    Engine::Ref<Engine::Button> _backgroundButton;
    // Makes the board's end-of-match card dance finish at once (set by the scene).
    std::function<void()> _forceFinishSolitaireEndAnimation;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // IGameOverController.
    void ConfigureWithPoints(int gamePoints, int timePoints, int bestDayPoints, int bestAllPoint,
                             bool isTimeOut, int savedAces) override;
    void Show() override;

    void ConfigureBestPoints(int bestDayPoints, int bestAllPoint);
    void OnContinueButtonTapped();
    void DisableButtonAfterTapped(Engine::Button* button);
    void PlayPointsSound();
    void PlayTotalPointsSound();
    void OnBackgroundTapped();

    int TotalPoints() const { return _totalPoints; }
    bool IsTimeOut() const { return _isTimeOut; }

    // A readable stand-in for the art: the numbers, the bests and SEND; built hidden.
    static Engine::Template PlaceholderTemplate();

private:
    void Localize();

    int _totalPoints = 0;
    bool _isTimeOut = false;
    bool _finishBeforeTextAnimations = false;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;
};

}  // namespace Solitaire
