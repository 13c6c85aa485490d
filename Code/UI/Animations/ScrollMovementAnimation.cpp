/*
 * Each run drives one of two values: the content's anchored position when a scroll target is set,
 * or the view's normalized position when there is none. Both kinds of pass then get the same tag,
 * loop, ease, delay and callback. The tween functions hold references they test on each call, so a
 * scroll view destroyed in mid-pass is left alone.
 */
#include "Code/UI/Animations/ScrollMovementAnimation.h"

#include <utility>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void ScrollMovementAnimation::ConfigurateAnimation(bool scrollToBottom, float delay,
                                                   Engine::RectTransform* scrollTarget,
                                                   std::function<void()> onCompleteCallback) {
    // The settings are read at the next run. A null scrollTarget selects the end-to-end scroll;
    // the direction of movement and the scroll view stay as they were.
    _scrollStartToEnd = scrollToBottom;
    _delay = delay;
    _scrollTarget = scrollTarget;
    _onCompleteCallback = std::move(onCompleteCallback);
}

void ScrollMovementAnimation::ResetInitialPosition() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    if (_verticalMovement)
        scroll->SetVerticalNormalizedPosition(_scrollStartToEnd ? 1.f : 0.f);
    else
        scroll->SetHorizontalNormalizedPosition(_scrollStartToEnd ? 0.f : 1.f);
}

// Doesn't check the scroll view, its content or the target, so callers must do so first.
Engine::Vector2 ScrollMovementAnimation::CalculateLocalAnchor(Engine::RectTransform* target,
                                                              bool verticalMovement) const {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll->content();
    Engine::Transform* view = scroll->transform();
    // Both points are taken in the view's space, so the current scroll cancels out: content at 0
    // with the target at -300 gives 300, and so does content at 120 with the target at -180.
    const Engine::Vector3 contentLocal = view->InverseTransformPoint(content->position());
    const Engine::Vector3 targetLocal = view->InverseTransformPoint(target->position());
    Engine::Vector2 anchor = content->anchoredPosition();
    if (verticalMovement)
        anchor.y = contentLocal.y - targetLocal.y;
    else
        anchor.x = contentLocal.x - targetLocal.x;
    return anchor;
}

void ScrollMovementAnimation::ScrollToElementInstant(Engine::RectTransform* target, bool verticalMovement) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    // No layout rebuild happens here, so the target's position must already be up to date.
    if (!scroll || !scroll->content() || !target) return;
    scroll->content()->SetAnchoredPosition(CalculateLocalAnchor(target, verticalMovement));
}

void ScrollMovementAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Ref<Engine::ScrollRect> scroll = _scrollRect;
    // On this path the completion callback isn't called, so a caller can't rely on it to continue.
    if (!scroll || !scroll->content()) {
        Log::Show("ScrollMovementAnimation: no scroll view with a content on '" + gameObject()->name() +
                      "'; nothing scrolls",
                  Log::LogType::WARNING);
        return;
    }
    Engine::Tween pass;
    if (Engine::RectTransform* target = _scrollTarget.Get()) {
        ResetInitialPosition();
        // Must come before CalculateLocalAnchor, which reads positions that a pending layout
        // change would still move.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content());
        Engine::Ref<Engine::RectTransform> content = scroll->content();
        pass = Engine::Tween::To(
            AnimationTarget(),
            [content] { return content ? content->anchoredPosition() : Engine::Vector2{}; },
            [content](Engine::Vector2 anchor) {
                if (content) content->SetAnchoredPosition(anchor);
            },
            CalculateLocalAnchor(target, _verticalMovement), _animationTime);
    } else {
        const bool vertical = _verticalMovement;
        // (start to end, vertical): top to bottom, left to right, bottom to top, right to left.
        const float from = vertical == _scrollStartToEnd ? 1.f : 0.f;
        // Horizontal from start to end compares false with true, so from is 0 and to is 1, the
        // same start that ResetInitialPosition uses.
        const float to = 1.f - from;
        auto get = [scroll, vertical] {
            if (!scroll) return 0.f;
            return vertical ? scroll->verticalNormalizedPosition() : scroll->horizontalNormalizedPosition();
        };
        auto set = [scroll, vertical](float value) {
            if (!scroll) return;
            if (vertical)
                scroll->SetVerticalNormalizedPosition(value);
            else
                scroll->SetHorizontalNormalizedPosition(value);
        };
        // Set at once, and the start of every pass.
        pass = Engine::Tween::To(AnimationTarget(), get, set, to, _animationTime).From(from);
    }
    Tag(pass);
    SetLoopType(pass);
    pass.SetEase(_ease).SetDelay(_delay);
    // Calling an empty std::function throws, so the hook is set only when there is a callback.
    if (_onCompleteCallback) pass.OnStepComplete(_onCompleteCallback);
}

}  // namespace VEDErire
