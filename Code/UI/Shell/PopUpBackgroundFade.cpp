#include "Code/UI/Shell/PopUpBackgroundFade.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void PopUpBackgroundFade::Reset() {
    if (m_fade) StopRoutine(m_fade);
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1);
}

void PopUpBackgroundFade::FadeOut() {
    if (!gameObject()->activeInHierarchy()) return;
    if (m_fade) StopRoutine(m_fade);
    m_fade = StartRoutine(FadeOutRoutine());
}

Engine::Routine PopUpBackgroundFade::FadeOutRoutine() {
    const float start = Engine::Time::unscaledTime();
    for (;;) {
        co_await Engine::EndOfFrame{};
        const float elapsed = Engine::Time::unscaledTime() - start;
        auto* group = GetComponent<Engine::CanvasGroup>();
        if (elapsed >= FADE_OUT_SECONDS) {
            if (group) group->SetAlpha(0);
            co_return;
        }
        if (group) group->SetAlpha(1 - std::min(1.0f, elapsed / FADE_OUT_SECONDS));
    }
}

}  // namespace VEDErire
