#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

class LayoutScrollController;

// A vertical list inside the main pages' container: a drag that starts sideways goes to the
// container as a page drag, one that starts upright stays in the list.
class VerticalScroller : public Engine::ScrollRect {
public:
    Engine::Ref<LayoutScrollController> mainScroller;
    Engine::Ref<Engine::ScrollRect> parentScroller;

    void Start() override;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

    bool HorizontalDragging() const { return m_horizontalDragging; }
    bool VerticalDragging() const { return m_verticalDragging; }

private:
    bool m_horizontalDragging = false;
    bool m_verticalDragging = true;
};

}  // namespace VEDErire
