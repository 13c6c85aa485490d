/*
 * Turns a drag on the force slider into a shot and moves the drawn stick to match. During a press,
 * ValueChanged passes the slider's normalized value to the cue's SetValue, which pulls the stick
 * back. OnPointerUp then runs the cue's Animate, whose completion callback hands the force to
 * PEGamePlay::CueForce. The flags puedeCambiar and _disableValueChanged gate the slider's events,
 * so movement outside a press leaves the stick alone. Show and Hide slide and fade the panel
 * through Action.
 */
#include "Games/Pool/PECue.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"

namespace Pool {

void PECue::Awake() {
    // With the default sizes the stick rests at y = -(3 + 0.3 + 0.25) = -3.55 and strikes to -3.3,
    // where its tip meets the ball's edge.
    _startPosition = {0, -(halfLength + ballRadius + gap), 0};
    _endPosition = {0, -halfLength - ballRadius, 0};
    transform()->SetLocalPosition(_startPosition);
    alphaShown = _enable ? 1.0f : 0.0f;
}

void PECue::SetEnable(bool on) {
    _enable = on;
    m_move.Kill();
    if (on) transform()->SetLocalPosition(_startPosition);
    alphaShown = on ? 1.0f : 0.0f;
}

void PECue::SetValue(float v) {
    _value = std::clamp(v, 0.0f, 1.0f);
    // Measured from the start position, not the current one, so repeated calls do not add up: 0.5
    // puts the default stick at -3.55 - 0.5 * 1.6 = -4.35.
    transform()->SetLocalPosition({_startPosition.x, _startPosition.y - _value * moveDistance, 0});
}

void PECue::Animate(float value, std::function<void()> callback) {
    Engine::Transform* t = transform();
    const Engine::Vector3 to = value >= PECueForce::LEAST_PULL ? _endPosition : _startPosition;
    m_move.Kill();
    // A pull of 0.8 at speed 4 takes 0.2 seconds; a speed of zero gives a duration of 0 instead of
    // a division by zero.
    m_move = Engine::Tween::To(
                 t, [t] { return t->localPosition(); }, [t](Engine::Vector3 p) { t->SetLocalPosition(p); },
                 to, speed > 0 ? value / speed : 0)
                 .SetEase(Engine::Ease::InCubic)
                 .OnComplete(std::move(callback));
}

Engine::RectTransform* PECueForce::Rect() const {
    Engine::Transform* t = transform();
    return t->IsRect() ? static_cast<Engine::RectTransform*>(t) : nullptr;
}

void PECueForce::Awake() {
    if (Engine::RectTransform* rect = Rect()) {
        // Action slides relative to this resting place, so it has to be read before the first Show
        // or Hide.
        _startPosition = rect->anchoredPosition();
        m_width = rect->sizeDelta().x;
    }
    if (_slider) m_listener = _slider->onValueChanged.Add(this, &PECueForce::ValueChanged);
}

void PECueForce::OnDestroy() {
    if (_slider && m_listener) _slider->onValueChanged.Remove(m_listener);
}

void PECueForce::OnPointerDown(Engine::PointerEventData&) {
    _disableValueChanged = false;
    // Aiming stops during the pull, so the drag cannot turn the shot as well.
    if (rotate) rotate->enable = false;
    puedeCambiar = true;
}

void PECueForce::ValueChanged(float v) {
    if (!puedeCambiar) {
        // Written without notifying, since a notification would call this handler again.
        if (_slider && _slider->value() != 0) _slider->SetValueWithoutNotify(0);
        return;
    }
    if (_disableValueChanged) return;
    _value = _slider ? _slider->normalizedValue() : v;
    if (cue) cue->SetValue(_value);
}

void PECueForce::OnPointerUp(Engine::PointerEventData&) {
    _disableValueChanged = true;
    if (_slider) {
        Engine::Slider* slider = _slider.Get();
        m_return.Kill();
        // The slider runs back to zero silently; otherwise its return would pull the stick about
        // while it strikes.
        m_return = Engine::Tween::To(
            slider, [slider] { return slider->value(); },
            [slider](float v) { slider->SetValueWithoutNotify(v); }, 0.0f,
            speed > 0 ? slider->value() / speed : 0);
    }
    if (_canvasGroup && _canvasGroup->alpha() == 0) return;
    // Copied because _value is cleared before the strike lands. With force 20 a pull of 0.5
    // reaches CueForce as 10.
    const float pull = _value;
    _value = 0;
    puedeCambiar = false;
    auto strike = [this, pull] {
        if (pull > LEAST_PULL) {
            Hide(true);
            if (gamePlay) gamePlay->CueForce(force * pull);
        } else if (rotate) {
            // A pull too weak to shoot ends here, so aiming is handed back at once.
            rotate->enable = true;
        }
    };
    if (cue)
        cue->Animate(pull, strike);
    else
        strike();
}

void PECueForce::Show(bool animate) {
    Action(_startPosition.x, 1, 0.4f, animate);
}

void PECueForce::Hide(bool animate) {
    Action(_startPosition.x - m_width / 100, 0, 0.4f, animate);
}

void PECueForce::Action(float x, float alpha, float duration, bool animate) {
    // Input is switched at the start of the fade, so a panel on its way out already lets touches
    // through.
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(alpha != 0);
    Engine::RectTransform* rect = Rect();
    m_slideX.Kill();
    m_slideAlpha.Kill();
    if (!animate) {
        if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
        return;
    }
    if (rect)
        m_slideX = Engine::Tween::To(
            rect, [rect] { return rect->anchoredPosition().x; },
            [rect](float v) {
                // The height is read afresh at each step, so the slide changes x alone.
                rect->SetAnchoredPosition({v, rect->anchoredPosition().y});
            },
            x, duration);
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        m_slideAlpha = Engine::Tween::To(
            group, [group] { return group->alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha,
            duration);
}

void PECueForce::SetEnable(bool on) {
    _enable = on;
    if (_slider) _slider->SetInteractable(on);
    if (on)
        Show(true);
    else
        Hide(true);
}

}  // namespace Pool
