/*
 * Turns the end of a drag or a button click into a change of page and hands that page's elements
 * to the scroller. ShowNext, ShowPrevious and GoToTop move page first, then ShowPage draws from
 * _data, whose index is the page number. A page not yet held is requested through the callback,
 * and AddElementsToIterator later appends the answer and draws. InitializeIterator must come
 * first, as it sets the block size and total that ShowNext counts with.
 */
#include "Code/UI/Widgets/PaginatorController.h"

#include <string>
#include <utility>

#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

// Pulled this far past an end of the list when the drag ends, the page turns.
constexpr float PULL_PAST_TOP = 1.05f;
// The normalized position is 1 at the top and 0 at the bottom, so both limits lie 5% of the scroll
// range outside it; a pull to -0.03 turns nothing.
constexpr float PULL_PAST_BOTTOM = -0.05f;
// The go-to-top button shows on page 0 below this position, for pages longer than this.
constexpr float GO_TOP_BELOW = 0.7f;
constexpr int GO_TOP_MIN_ELEMENTS = 15;

}  // namespace

void PaginatorController::Start() {
    if (Engine::Button* button = GoTopButton.Get()) {
        button->onClick.Add(this, &PaginatorController::GoToTop);
        m_clicked = button;
    }
    if (Engine::ScrollRect* view = View()) {
        view->onValueChanged.Add(this, &PaginatorController::CheckTopButtom);
        m_watched = view;
    }
}

void PaginatorController::OnDestroy() {
    Unsubscribe();
}

// Removes the handlers from the objects remembered in Start, so it still reaches them if
// GoTopButton or scroller has been pointed elsewhere since.
void PaginatorController::Unsubscribe() {
    if (Engine::Button* button = m_clicked.Get()) button->onClick.Remove(this, &PaginatorController::GoToTop);
    if (Engine::ScrollRect* view = m_watched.Get())
        view->onValueChanged.Remove(this, &PaginatorController::CheckTopButtom);
    m_clicked = nullptr;
    m_watched = nullptr;
}

Engine::ScrollRect* PaginatorController::View() const {
    InfiniteScroller* list = scroller.Get();
    return list ? list->GetScrollRect() : nullptr;
}

void PaginatorController::InitializeIterator(Page collection, int totalElements,
                                             std::function<void(int)> askForNewElements,
                                             bool playIntroScroll) {
    // Read the size before the move below takes the elements away; ShowNext uses it as the length
    // of a full page.
    blockSize = static_cast<int>(collection.size());
    _data.clear();
    _data.push_back(std::move(collection));
    page = 0;
    _totalElements = totalElements;
    _askForNewElements = std::move(askForNewElements);
    ShowPage(playIntroScroll);
}

// Pages must arrive in order, because the new one gets the next free index whatever page was asked
// for.
void PaginatorController::AddElementsToIterator(Page newData) {
    _data.push_back(std::move(newData));
    ShowPage();
}

void PaginatorController::ShowPage(bool playIntroScroll) {
    InfiniteScroller* list = scroller.Get();
    if (!list) {
        Engine::Debug::LogWarning("PaginatorController '" + gameObject()->name() +
                                  "': no list to show pages in");
        return;
    }
    if (page < 0 || page >= PageCount()) {
        // An answer for an earlier request while a later page is wanted: it waits for its own.
        Engine::Debug::LogWarning("PaginatorController '" + gameObject()->name() + "': page " +
                                  std::to_string(page) + " is not loaded yet");
        return;
    }
    list->SetData(_data[static_cast<std::size_t>(page)], {}, playIntroScroll);
}

void PaginatorController::ShowGoTop(bool show) {
    if (Engine::Button* button = GoTopButton.Get()) button->gameObject()->SetActive(show);
}

void PaginatorController::ShowNext() {
    // With blocks of 20 and a total of 45, pages 0 and 1 may go on (20 and 40 are below 45) and
    // page 2 stops at 60.
    if (blockSize * (page + 1) >= _totalElements) return;
    const bool loaded = page + 1 < PageCount();
    if (!loaded && !_askForNewElements) {
        Engine::Debug::LogError("PaginatorController '" + gameObject()->name() + "': page " +
                                std::to_string(page + 1) +
                                " is not loaded and there is no one to ask for it");
        return;
    }
    ShowGoTop(true);
    // Advance before asking, so that an owner answering inside the callback finds page already at
    // the new index and ShowPage can draw it.
    ++page;
    if (!loaded)
        _askForNewElements(page);
    else
        ShowPage();
}

void PaginatorController::ShowPrevious() {
    if (page > 0) {
        --page;
        ShowPage();
    } else {
        ShowGoTop(false);
    }
}

void PaginatorController::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
    Engine::ScrollRect* view = View();
    if (!view) return;
    float position = view->verticalNormalizedPosition();
    if (position >= PULL_PAST_TOP && position != 1) ShowPrevious();
    // Read again, as ShowPrevious may have changed the position and the pull past the bottom is
    // judged by the current one.
    position = view->verticalNormalizedPosition();
    if (position <= PULL_PAST_BOTTOM && position != 0) ShowNext();
}

void PaginatorController::GoToTop() {
    if (page > 0) {
        page = 0;
        ShowPage();
    } else if (Engine::ScrollRect* view = View()) {
        view->SetVerticalNormalizedPosition(1);
    }
    ShowGoTop(false);
}

void PaginatorController::CheckTopButtom(Engine::Vector2 position) {
    if (page != 0 || !GoTopButton) return;
    // The first test keeps front() off an empty list; 15 elements are too few, 16 are enough.
    const bool longPage = !_data.empty() && static_cast<int>(_data.front().size()) > GO_TOP_MIN_ELEMENTS;
    ShowGoTop(position.y < GO_TOP_BELOW && longPage);
}

void PaginatorController::ResetScrollPosition() {
    if (Engine::ScrollRect* view = View()) view->SetVerticalNormalizedPosition(1);
    ShowGoTop(false);
}

}  // namespace VEDErire
