#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace Engine

namespace Bubble {

class GameData;
class TimerData;

// The bar at the top of a match: score, clock and the pause button, with the bonus-time text.
class HudView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> timeTxt;
    Engine::Ref<Engine::Text> timeTitleTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> scoreTitleTxt;
    Engine::Ref<Engine::RectTransform> _hudPanel;
    Engine::Ref<Engine::Canvas> _timerCanvas;
    Engine::Color _originalTimerColor{1, 1, 1, 1};
    Engine::Ref<Engine::Text> _extraTimeText;
    Engine::Vector3 _startTimePosition{};
    Engine::Vector3 _endTimePosition{};
    // The colour bonus texts are placed in the scene but never animated.
    Engine::Ref<Engine::Text> _colorBonusText;
    Engine::Vector3 _startColorBonusPosition{};
    Engine::Vector3 _endColorBonusPosition{};
    Engine::Ref<Engine::Text> _doubleColorBonusText;
    Engine::Vector3 _startDoubleBonusPosition{};
    Engine::Vector3 _endDoubleBonusPosition{};

    void OnEnable() override;
    void OnDisable() override;

    void SetScore(const std::string& score);
    void SetTime(const std::string& time);
    void SetTitles(const std::string& scoreTitle, const std::string& timeTitle);
    void SetTimeColor(Engine::Color color);
    void ResetTimeColor() { SetTimeColor(_originalTimerColor); }
    void SetTimerOverrideSorting(bool on);
    Engine::Rect GetHudPanelRect() const;
    void SetActions(std::function<void()> clickedPause) { _clickedPause = std::move(clickedPause); }

    // In, hold, out; a running one is completed first so that one shows at a time.
    void TextAnimation(Engine::Text* text, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                       float stepTime, float duration);
    void ExtraTimeAnimation() { TextAnimation(_extraTimeText.Get(), _startTimePosition, _endTimePosition, 1, 0.5f); }
    void BonusColorAnimation() {}
    void DoubleColorAnimation() {}

    // Plain shapes: the bar, SCORE and TIME with their values, and a PAUSE button.
    static Engine::Template PlaceholderTemplate();

private:
    void PressedPause();

    std::function<void()> _clickedPause;
    Engine::Sequence _bonusTimeAnimation;
    bool _hasBonusAnimation = false;
};

// Shows the running score and the match clock, starts the clock at the first shot and stops it
// at the end of the match.
class HudPresenter : public Presenter {
public:
    static constexpr int TIME_TO_CHANGE_RED = 30;
    static constexpr Engine::Color RED{1, 0, 0, 1};

    // "1:30" for 90 s, "0:09" for 9 s.
    static std::string ClockText(int seconds);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State state) override;

    void SecondElapsed(int seconds);
    void ChangedScore(int score);
    void ClickedPause();
    void DoExtraTimeAnimation();
    void DoColorBonusAnimation() {}
    void DoDoubleColorBonusAnimation() {}

    HudView* View() const { return _view; }

    // The presenter over its view, as the composition root creates it.
    static Engine::Template PlaceholderTemplate();

private:
    HudView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

}  // namespace Bubble
