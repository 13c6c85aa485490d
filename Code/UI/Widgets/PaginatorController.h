#pragma once

#include <any>
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Button;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;

// Pages of a server-paged list over one InfiniteScroller: keeps the pages received so far, shows
// one at a time, turns pages when the player pulls past either end of the list, asks its owner for
// a page it does not have yet, and drives the optional go-to-top button. It sits on the list's
// scroll view, where the drags end.
class PaginatorController : public Engine::Behaviour, public Engine::IEndDragHandler {
public:
    // A page of the list: its elements, as the rows take them.
    using Page = std::vector<std::any>;

    // --- set in the layout
    Engine::Ref<InfiniteScroller> scroller;
    Engine::Ref<Engine::Button> GoTopButton;

    void Start() override;
    void OnDestroy() override;

    // Starts again with the first page. Without a request callback the first page must hold the
    // whole list (total equal to its size).
    void InitializeIterator(Page collection, int totalElements, std::function<void(int)> askForNewElements,
                            bool playIntroScroll = false);
    // The owner's answer to a request for the next page.
    void AddElementsToIterator(Page newData);
    void ShowPrevious();
    void ShowNext();
    void GoToTop();
    void ResetScrollPosition();
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    // The scroll view's value-changed handler: shows the go-to-top button once page 0 is read
    // below its upper part.
    void CheckTopButtom(Engine::Vector2 position);

    int CurrentPage() const { return page; }
    int PageCount() const { return static_cast<int>(_data.size()); }
    int BlockSize() const { return blockSize; }
    int TotalElements() const { return _totalElements; }

private:
    Engine::ScrollRect* View() const;
    void ShowPage(bool playIntroScroll = false);
    void ShowGoTop(bool show);
    void Unsubscribe();

    std::vector<Page> _data;
    int page = 0;
    int _totalElements = 0;
    int blockSize = 0;
    std::function<void(int)> _askForNewElements;
    Engine::Ref<Engine::ScrollRect> m_watched;
    Engine::Ref<Engine::Button> m_clicked;
};

}  // namespace VEDErire
