#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;
class PaginatorController;
class ShowPopUpAnimation;

// The whole list of one my-games section, over the tab: a title, a recycling list of cards and a
// close button. Not one of the popups manager's popups: it opens and closes with its own
// animation.
class SeeMoreGamesPopup : public Engine::Behaviour {
public:
    using Records = std::vector<std::shared_ptr<GameEndData>>;

    // The largest share of the panel's height the list may take.
    static constexpr float MAX_NORMALIZED_SIZE = 0.8f;
    // Extra height under the header.
    static constexpr float GAP = 25;

    // --- set on the template
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<InfiniteScroller> _infiniteScroller;
    Engine::Ref<Engine::RectTransform> _header;
    // The list area whose height follows the records.
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Button> _close;
    Engine::Ref<PaginatorController> _paginationController;
    Engine::Ref<ShowPopUpAnimation> _showAnimation;

    // `gameItemTransform` is the rect of one row as the section lays it out; its height sizes the
    // list.
    void Populate(const std::string& title, Records gameEndDatas,
                  const Engine::RectTransform* gameItemTransform);
    void Refresh(Records gameEndDatas);
    void Open();
    // Plays the exit; the panel hides when it has ended.
    void Close();
    void SetActive(bool active);
    // Shown exactly when it is marked open.
    void FastInit();
    // The pager's request for a further page: the panel holds every entry it was given, so it
    // only notes the request.
    void AskForNewElements(int key);
    void CallbackAddElements(Records data);

    void OnDestroy() override;

    bool IsOpen() const { return _isOpen; }
    const Records& Items() const { return m_records; }
    float RowHeight() const { return m_rowHeight; }

private:
    void AdjustSize();
    void ClosedPopUp();
    Engine::RectTransform* OwnRect();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    // The row height read from the row given to Populate: the section rebuilds its rows, so the
    // rect itself may be gone by the next refresh.
    float m_rowHeight = 0;
    Records m_records;
    bool _isOpen = false;
};

}  // namespace VEDErire
