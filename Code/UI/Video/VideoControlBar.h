#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// The play and pause strip over the replay player: it shows itself when the video is touched,
// slides away two seconds later, and turns its play icon into a watch-again icon at the end.
class VideoControlBar : public Engine::Behaviour {
public:
    static constexpr float HIDE_VELOCITY = 1.0f;
    static constexpr float TIME_TO_HIDE = 2.0f;
    static constexpr float CROSS_FADE_TIME = 0.2f;

    void Awake() override;

    void Show(bool hideWhenTimeOut);
    void EnableBar();
    void DisableBar();
    void Hide();
    void StartTimer();
    void StopTimer();
    void StopHide();
    void ChangeSpritePlay();
    void ChangeSpriteWatchAgain();
    void CrossFadeComponents(bool active);

    bool IsCountingDown() const { return static_cast<bool>(m_timer); }
    bool IsSliding() const { return static_cast<bool>(m_slide); }
    float CurrentTime() const { return m_currentTime; }

    Engine::Ref<Engine::RectTransform> m_showedPosition;
    Engine::Ref<Engine::RectTransform> m_hiddenPosition;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Image> m_parentPanel;
    Engine::Ref<Engine::Image> m_play;
    Engine::Ref<Engine::Image> m_pause;
    std::optional<Engine::Sprite> m_playSprite;
    std::optional<Engine::Sprite> m_watchAgainSprite;

private:
    float ShownHeight() const;
    float HiddenHeight() const;
    void SetPlayIcon(const std::optional<Engine::Sprite>& sprite);
    Engine::Routine HideTimer();
    Engine::Routine HideSlide();

    float m_currentTime = 0;
    Engine::RoutineHandle m_timer;
    Engine::RoutineHandle m_slide;
};

}  // namespace VEDErire
