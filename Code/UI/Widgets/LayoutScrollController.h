#pragma once

#include <vector>

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// The horizontal container of the main pages: one page active at a time, moved to by the screens'
// controls, never by drags (its scroll view is disabled).
class LayoutScrollController : public LayoutItem {
public:
    // --- set in the layout
    std::vector<Engine::Ref<Engine::RectTransform>> layOutItems;

    std::vector<float> points;
    float stepSize = 0;

    Engine::ScrollRect* scroll() const { return scrollRect.Get(); }

    void Init() override;
    // The page at the scroll view's position.
    int GetActiveItem() const;
    // Four bands of a quarter each, whatever the number of pages.
    static int NormalizedToIndex(float normalizedValue);
    void SetPointsAndStepSize();
    void JumpTo(int pos);
    void Go(int target) { JumpTo(target); }
    void UnsucribeAll();

    void OnDestroy() override;

private:
    void SetPageActive(int index, bool active);

    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::uint64_t m_unSubscribeId = 0;
};

}  // namespace VEDErire
