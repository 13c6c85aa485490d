#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace VEDErire {

class AudioController;

// A popup's entrance and exit: it slides in from one side and out to another, optionally growing
// and fading, with a sound at each end. Everything runs on unscaled time so that a paused game does
// not stop it. Tells the popups manager when the popup has become visible, and runs the close
// action (the manager's close step) when the exit has ended.
class ShowPopUpAnimation : public Engine::Behaviour {
public:
    enum class Direction { TOP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, NONE = 4 };
    enum class SoundPopups {
        None = 0,
        ShowDefault = 1,
        HideDefault = 2,
        ShowStarterPack = 3,
        ShowRoulette = 4,
        HideNinja = 5,
        ShowInfo = 6,
        HideProfile = 7
    };
    struct PopupSound {
        std::string id;
        float volume = 1;
    };
    // The sounds database's id and the volume of a popup sound; none for SoundPopups::None.
    static std::optional<PopupSound> SoundOf(SoundPopups soundType);

    void Show();
    // Ignored while the exit plays.
    void Hide();
    void SetOnCompleteStartAnimation(std::function<void()> action) {
        _onCompleteStartAnimation = std::move(action);
    }
    void SetCallbackOnClose(std::function<void()> action) { _onCloseAction = std::move(action); }
    bool IsClosing() const { return _closing; }
    // The opacity group's opacity; 1 without a group.
    float GetAlpha() const;
    void SetAlpha(float alpha);

    virtual void PlaySound(SoundPopups soundType, float delay);
    // The games' popups answer with their own game's sound player.
    virtual AudioController* GetAudioController();

    void OnDestroy() override;

    Direction dirIn = Direction::TOP;
    Engine::Ease _easeDotIn = Engine::Ease::OutBack;
    float _durationIn = 0.7f;
    float _delayIn = 1.0f;
    bool _fadeIn = false;
    bool _resizeIn = false;
    Engine::Ease _easeDotResizeIn = Engine::Ease::OutBack;
    float _resizeFrom = 0;
    SoundPopups _soundIn = SoundPopups::None;

    Direction dirOut = Direction::DOWN;
    Engine::Ease _easeDotOut = Engine::Ease::InBack;
    float _durationOut = 0.7f;
    float _delayOut = 0;
    bool _fadeOut = false;
    bool _resizeOut = false;
    Engine::Ease _easeDotResizeOut = Engine::Ease::OutBack;
    float _resizeTo = 0;
    SoundPopups _soundOut = SoundPopups::None;
    float _delaySoundOut = 0;

private:
    Engine::Vector3 Offset(Direction direction) const;
    void Fade(float from, float to, float duration, float delay);
    void Resize(float from, float to, float duration, float delay, Engine::Ease ease);
    // Every tween of the entrance and exit carries this id, so that a new one stops only them.
    Engine::TweenId OwnId() const;
    void Stop();

    bool _closing = false;
    Engine::Vector3 _initialPos;
    Engine::Vector3 _mediumPos;
    Engine::Vector3 _finalPos;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::function<void()> _onCompleteStartAnimation;
    std::function<void()> _onCloseAction;
};

}  // namespace VEDErire
