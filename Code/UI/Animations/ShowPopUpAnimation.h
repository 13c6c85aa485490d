#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"

namespace VEDErire {

// A popup's entrance and exit: it slides in from one side and out to another, on unscaled time
// so that a paused game does not stop it. Tells the popups manager when the popup has become
// visible, and runs the close action (the manager's close step) when the exit has ended.
class ShowPopUpAnimation : public Engine::Behaviour {
public:
    enum class Direction { TOP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, NONE = 4 };

    void Show();
    // Ignored while the exit plays.
    void Hide();
    void SetOnCompleteStartAnimation(std::function<void()> action) {
        _onCompleteStartAnimation = std::move(action);
    }
    void SetCallbackOnClose(std::function<void()> action) { _onCloseAction = std::move(action); }
    bool IsClosing() const { return _closing; }

    void OnDestroy() override;

    Direction dirIn = Direction::TOP;
    Engine::Ease _easeDotIn = Engine::Ease::OutBack;
    float _durationIn = 0.7f;
    float _delayIn = 1.0f;
    Direction dirOut = Direction::DOWN;
    Engine::Ease _easeDotOut = Engine::Ease::InBack;
    float _durationOut = 0.7f;
    float _delayOut = 0;

private:
    Engine::Vector3 Offset(Direction direction) const;
    void Stop();

    bool _closing = false;
    Engine::Vector3 _initialPos;
    Engine::Vector3 _mediumPos;
    Engine::Vector3 _finalPos;
    std::function<void()> _onCompleteStartAnimation;
    std::function<void()> _onCloseAction;
    Engine::Tween m_move;
};

}  // namespace VEDErire
