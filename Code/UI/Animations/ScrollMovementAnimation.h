#pragma once

#include <functional>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// Scrolls a scroll view from one end to the other, or until an element of its content reaches the
// view's origin.
class ScrollMovementAnimation : public BaseAnimation {
public:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // Vertical: from the top (1) down to the bottom (0); horizontal: from the left (0) to the right.
    bool _scrollStartToEnd = true;
    bool _verticalMovement = true;
    Engine::Ref<Engine::RectTransform> _scrollTarget;
    float _delay = 0;
    // Called at the end of every pass.
    std::function<void()> _onCompleteCallback;

    void ConfigurateAnimation(bool scrollToBottom, float delay, Engine::RectTransform* scrollTarget,
                              std::function<void()> onCompleteCallback);
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

    bool GetScrollToBottom() const { return _scrollStartToEnd; }
    Engine::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    // Puts the view where a pass starts.
    void ResetInitialPosition();
    // Brings the element to the view's origin at once.
    void ScrollToElementInstant(Engine::RectTransform* target, bool verticalMovement);

protected:
    const char* FullTypeName() const override { return "VEDErire::ScrollMovementAnimation"; }

private:
    // The content's anchored position that puts the target at the view's origin along the moving
    // axis; the other axis keeps the content's current value.
    Engine::Vector2 CalculateLocalAnchor(Engine::RectTransform* target, bool verticalMovement) const;
};

}  // namespace VEDErire
