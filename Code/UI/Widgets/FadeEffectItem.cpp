/*
 * Runs one fade at a time on the object's opacity group, as a routine that moves the alpha a
 * little each frame. Both starters store the duration, stop the fade in progress and start a new
 * one. Awake has to find the group first, since without it the time passes but no alpha changes.
 */
#include "Code/UI/Widgets/FadeEffectItem.h"

#include <algorithm>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void FadeEffectItem::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void FadeEffectItem::ActivateFadeIn(bool activeObject, float duration) {
    _duration = duration;
    // Two running fades would write opposite alphas to the same group.
    StopRoutine(m_fade);
    m_fade = StartRoutine(Fade(true, activeObject));
}

void FadeEffectItem::ActivateFadeOut(bool desactiveObj, float duration) {
    _duration = duration;
    StopRoutine(m_fade);
    m_fade = StartRoutine(Fade(false, desactiveObj));
}

Engine::Routine FadeEffectItem::Fade(bool fadeIn, bool setActive) {
    float counter = 0;
    while (counter < _duration) {
        counter += Engine::Time::deltaTime();
        // The last frame usually overshoots: at 1.1 of 1 second the ratio is held at 1.
        const float t = std::min(counter / _duration, 1.0f);
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(fadeIn ? t : 1 - t);
        co_await Engine::NextFrame{};
    }
    // A duration of 0 or less skips the frames but still lands on the end.
    if (!(_duration > 0))
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(fadeIn ? 1.0f : 0.0f);
    if (setActive) gameObject()->SetActive(fadeIn);
}

}  // namespace VEDErire
