/*
 * Assembles a scroll view in code on an existing object and links its parts: the scroller gets the
 * scroll rect, content and row template, the paginator gets the scroller. The returned pointers
 * refer to components on that object.
 */
#include "Code/UI/Widgets/RecycledList.h"

#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

RecycledList MakeRecycledList(Engine::GameObject* list, const Engine::Template& row, float spacing) {
    RecycledList made;
    list->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.25f});
    list->AddComponent<Engine::Mask>();
    made.scroll = list->AddComponent<Engine::ScrollRect>();
    made.scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", list->transform());
    auto* contentRect = dynamic_cast<Engine::RectTransform*>(content->transform());
    // Stretched across the list's width and pinned to its top edge; with the pivot at the top,
    // added height extends downwards.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    // Relative to the stretched anchors, so a width of 0 means exactly the list's width.
    contentRect->SetSizeDelta({0, 0});
    made.scroll->SetContent(contentRect);
    made.rows = list->AddComponent<InfiniteScroller>();
    made.rows->m_scrollRect = made.scroll;
    made.rows->m_scrollContent = contentRect;
    made.rows->m_scrollItem = row;
    made.rows->m_verticalSpaceBetweenItems = spacing;
    made.pages = list->AddComponent<PaginatorController>();
    made.pages->scroller = made.rows;
    return made;
}

}  // namespace VEDErire
