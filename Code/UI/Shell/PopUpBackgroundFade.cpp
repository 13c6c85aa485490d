/*
 * Sizes the popup backdrop to the lobby and fades it through the alpha of its canvas group. The
 * running fade's handle is kept in m_fade, so that a new FadeOut or a Reset stops it before it can
 * write the alpha again.
 */
#include "Code/UI/Shell/PopUpBackgroundFade.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void PopUpBackgroundFade::Start() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    auto* lobby = ui ? dynamic_cast<Engine::RectTransform*>(ui->transform()) : nullptr;
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    if (!lobby || !own) return;
    // Read once, so later changes of the lobby's size are not followed. A lobby of 1080 by 1920
    // gives a layer of 1080 by 2020.
    const Engine::Rect area = lobby->rect();
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, area.width);
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, area.height + EXTRA_HEIGHT);
}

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
    // Unscaled time keeps the fade moving while the game's time scale is zero.
    const float start = Engine::Time::unscaledTime();
    for (;;) {
        co_await Engine::EndOfFrame{};
        const float elapsed = Engine::Time::unscaledTime() - start;
        auto* group = GetComponent<Engine::CanvasGroup>();
        if (elapsed >= FADE_OUT_SECONDS) {
            if (group) group->SetAlpha(0);
            co_return;
        }
        // The fade is linear: after 0.2 of the 0.8 seconds the alpha is 0.75.
        if (group) group->SetAlpha(1 - std::min(1.0f, elapsed / FADE_OUT_SECONDS));
    }
}

}  // namespace VEDErire
