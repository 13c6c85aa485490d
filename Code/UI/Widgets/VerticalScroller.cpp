/*
 * Splits drags between this list and the main pages' scroller around it. Begin and end go to both,
 * so that either is ready to take the drag; the moves between go to just one, chosen by the first
 * OnDrag and held in the two flags until the drag ends. Wheel scrolling goes to both.
 */
#include "Code/UI/Widgets/VerticalScroller.h"

#include <cmath>

#include "Code/UI/Widgets/LayoutScrollController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventData.h"

namespace VEDErire {

void VerticalScroller::Start() {
    // A scroller set in the layout is kept; the search is only the fallback.
    if (!mainScroller) mainScroller = Engine::FindObjectOfType<LayoutScrollController>(true);
    if (LayoutScrollController* main = mainScroller.Get())
        parentScroller = main->GetComponent<Engine::ScrollRect>();
}

void VerticalScroller::OnBeginDrag(Engine::PointerEventData& eventData) {
    m_horizontalDragging = false;
    m_verticalDragging = false;
    ScrollRect::OnBeginDrag(eventData);
    if (Engine::ScrollRect* parent = parentScroller.Get()) parent->OnBeginDrag(eventData);
}

void VerticalScroller::OnDrag(Engine::PointerEventData& eventData) {
    // A tie counts as upright: (5, 3) is sideways, (4, 4) is not.
    const bool sideways = std::fabs(eventData.delta.y) < std::fabs(eventData.delta.x);
    // Once the drag belongs to the pages, an upright step reaches neither scroller; once it
    // belongs to the list, a sideways step still goes to the list.
    if (!m_verticalDragging && sideways) {
        if (Engine::ScrollRect* parent = parentScroller.Get()) parent->OnDrag(eventData);
        m_horizontalDragging = true;
        m_verticalDragging = false;
    } else if (!m_horizontalDragging) {
        ScrollRect::OnDrag(eventData);
        m_verticalDragging = true;
        m_horizontalDragging = false;
    }
}

void VerticalScroller::OnEndDrag(Engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    if (Engine::ScrollRect* parent = parentScroller.Get()) parent->OnEndDrag(eventData);
    m_horizontalDragging = false;
    m_verticalDragging = false;
}

void VerticalScroller::OnScroll(Engine::PointerEventData& eventData) {
    ScrollRect::OnScroll(eventData);
    if (Engine::ScrollRect* parent = parentScroller.Get()) parent->OnScroll(eventData);
}

}  // namespace VEDErire
