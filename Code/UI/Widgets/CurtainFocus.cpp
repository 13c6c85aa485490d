/*
 * Resizes the curtain over several frames to fit one item, or two stacked ones. SetFocusTo checks
 * the request and starts the Focus routine, which resizes and moves the curtain each frame and,
 * once its loop ends, stops the blocker from taking raycasts.
 */
#include "Code/UI/Widgets/CurtainFocus.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

float WorldHeight(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return std::fabs(corners[1].y - corners[0].y);
}

}  // namespace

void CurtainFocus::SetFocusTo(Engine::RectTransform* item, Engine::RectTransform* item2, float gap) {
    if (!item) {
        Engine::Debug::LogError("CurtainFocus: nothing to focus on");
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(Focus(item, item2, gap));
}

Engine::Routine CurtainFocus::Focus(Engine::Ref<Engine::RectTransform> item,
                                    Engine::Ref<Engine::RectTransform> item2, float gap) {
    auto* curtain = dynamic_cast<Engine::RectTransform*>(transform());
    if (!curtain || !item) co_return;
    const Engine::Vector2 start = curtain->sizeDelta();
    Engine::Vector2 target{item->rect().width, item->rect().height};
    float offset = 0;
    if (item2) {
        // An item 100 high, a second one 40 high and a gap of 10 give a target height of 150.
        target.y += item2->rect().height + gap;
        // In world units, because it is added to position(); the sizes above are in the rects' own
        // units.
        offset = WorldHeight(*item2) / 2;
    }
    float elapsed = 0;
    // The item is tested again on each pass, since it may be gone after a wait.
    while (elapsed < time && item) {
        elapsed += Engine::Time::deltaTime();
        const Engine::Vector3 at = curtain->position();
        curtain->SetPosition({at.x, item->position().y + offset, at.z});
        const float k = Engine::Mathf::Clamp01(MoveCurve.Evaluate(time > 0 ? elapsed / time : 1));
        curtain->SetSizeDelta(start + (target - start) * k);
        co_await Engine::EndOfFrame{};
    }
    if (Engine::Image* blocker = block.Get()) blocker->SetRaycastTarget(false);
}

}  // namespace VEDErire
