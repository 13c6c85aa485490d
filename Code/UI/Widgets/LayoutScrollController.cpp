/*
 * Switches between pages by activating one and deactivating another, with the scroll view's
 * normalized position as the record of which page is current. Init rewinds that position and hides
 * the other pages; JumpTo reads it to find the page to hide, moves it, then shows the new page.
 * SetPointsAndStepSize has to run before JumpTo can move the position, because the positions come
 * from points.
 */
#include "Code/UI/Widgets/LayoutScrollController.h"

#include "Code/Core/EventsManager.h"
#include "Code/UI/Widgets/PagePoints.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void LayoutScrollController::Init() {
    LayoutItem::Init();
    scrollRect = GetComponent<Engine::ScrollRect>();
    if (Engine::ScrollRect* view = scrollRect.Get()) {
        view->SetHorizontalNormalizedPosition(0);
        view->SetEnabled(false);
    }
    // A position of 0, or no scroll view at all, gives index 0, so the first page is the one
    // spared by the loop.
    const int active = GetActiveItem();
    for (int i = 0; i < static_cast<int>(layOutItems.size()); ++i)
        if (i != active) SetPageActive(i, false);
    // Drops the id of an earlier Init first, so that a repeated Init does not leave two handlers
    // behind.
    UnsucribeAll();
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
}

int LayoutScrollController::NormalizedToIndex(float normalizedValue) {
    // The upper bounds are exclusive: 0.25 gives 1 and 0.5 gives 2. Values below 0 give 0, and
    // anything from 0.75 up gives 3.
    if (normalizedValue < 0.25f) return 0;
    if (normalizedValue < 0.5f) return 1;
    if (normalizedValue < 0.75f) return 2;
    return 3;
}

int LayoutScrollController::GetActiveItem() const {
    const Engine::ScrollRect* view = scrollRect.Get();
    return NormalizedToIndex(view ? view->horizontalNormalizedPosition() : 0);
}

void LayoutScrollController::SetPointsAndStepSize() {
    PagePoints spread = PagePoints::For(static_cast<int>(layOutItems.size()));
    points = std::move(spread.points);
    stepSize = spread.stepSize;
}

void LayoutScrollController::SetPageActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(layOutItems.size())) return;
    if (Engine::RectTransform* page = layOutItems[static_cast<std::size_t>(index)].Get())
        page->gameObject()->SetActive(active);
}

void LayoutScrollController::JumpTo(int pos) {
    // Has to come before the move: the page to hide is worked out from the position, which the
    // next step changes.
    SetPageActive(GetActiveItem(), false);
    if (!points.empty() && pos >= 0 && pos < static_cast<int>(points.size()))
        if (Engine::ScrollRect* view = scrollRect.Get())
            view->SetHorizontalNormalizedPosition(points[static_cast<std::size_t>(pos)]);
    SetPageActive(pos, true);
}

void LayoutScrollController::UnsucribeAll() {
    // An id of 0 means not subscribed, so this can be called repeatedly, by the event and again by
    // OnDestroy.
    if (m_unSubscribeId != 0) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
}

void LayoutScrollController::OnDestroy() {
    // The handler captures this, so it must be gone before the object is.
    UnsucribeAll();
    LayoutItem::OnDestroy();
}

}  // namespace VEDErire
