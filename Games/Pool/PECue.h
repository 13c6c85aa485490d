#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Slider;
}  // namespace Engine

namespace Pool {

class PEGamePlay;
class PERotate;

// The drawn cue stick behind the cue ball, a child of the aim: pulled back with the force slider
// and struck forward when it is let go.
class PECue : public Engine::Behaviour {
public:
    // Pull-back length at full force, and the strike's speed (pull per second).
    float moveDistance = 1.6f;
    float speed = 4;
    // Half the stick's length and the cue ball's radius: the stick's tip rests just behind it.
    float halfLength = 3;
    float ballRadius = 0.3f;
    float gap = 0.25f;
    // As drawn.
    float alphaShown = 0;

    void Awake() override;
    bool enable() const { return _enable; }
    // On: back at the start and opaque; off: transparent.
    void SetEnable(bool on);
    float value() const { return _value; }
    // Clamped to 0..1; pulls the stick back by it.
    void SetValue(float v);
    // To the ball for a pull of at least 0.05, else back to the start, over value / speed seconds.
    void Animate(float value, std::function<void()> callback);
    Engine::Vector3 startPosition() const { return _startPosition; }
    Engine::Vector3 endPosition() const { return _endPosition; }

private:
    Engine::Vector3 _startPosition;
    Engine::Vector3 _endPosition;
    bool _enable = true;
    float _value = 0.5f;
    Engine::Tween m_move;
};

// The force slider: pulling it draws the cue back; letting go strikes, and a pull above 0.05
// fires the shot at force x pull.
class PECueForce : public Engine::Behaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
public:
    Engine::Ref<PECue> cue;
    Engine::Ref<PERotate> rotate;
    Engine::Ref<PEGamePlay> gamePlay;
    // The slider's return speed (pull per second) and the shot speed at full pull.
    float speed = 3;
    float force = 20;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool puedeCambiar = false;

    static constexpr float LEAST_PULL = 0.05f;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(Engine::PointerEventData&) override;
    void OnPointerUp(Engine::PointerEventData&) override;
    void ValueChanged(float v);

    void Show(bool animate);
    void Hide(bool animate);
    void Action(float x, float alpha, float duration, bool animate);
    bool enable() const { return _enable; }
    void SetEnable(bool on);
    float pull() const { return _value; }

private:
    Engine::RectTransform* Rect() const;

    bool _disableValueChanged = true;
    float _value = 0;
    bool _enable = true;
    Engine::Vector2 _startPosition;
    float m_width = 0;
    std::uint64_t m_listener = 0;
    Engine::Tween m_return, m_slideX, m_slideAlpha;
};

}  // namespace Pool
