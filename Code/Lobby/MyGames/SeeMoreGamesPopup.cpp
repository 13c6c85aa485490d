/*
 * Shows a list of game records in a popup whose panel grows with their number, up to a share of
 * the popup's own height. Populate comes first: it takes the title, records and row height, sizes
 * the panel and hands the rows to the pager. Refresh then swaps the records and relies on that row
 * height. Closing ends in ClosedPopUp, either directly or through the hide animation's callback.
 */
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"

#include <any>
#include <utility>

#include "Code/Core/Log.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Each std::any holds the record under its own type, so whoever unpacks a row must cast to exactly
// that type.
std::vector<std::any> AsRows(const SeeMoreGamesPopup::Records& records) {
    std::vector<std::any> rows;
    rows.reserve(records.size());
    for (const auto& record : records) rows.emplace_back(record);
    return rows;
}

}  // namespace

Engine::RectTransform* SeeMoreGamesPopup::OwnRect() {
    // Looked up on first use and kept. If the transform is no RectTransform the result is null,
    // and AdjustSize then works with a limit of 0.
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    return _rectTransform.Get();
}

void SeeMoreGamesPopup::Populate(const std::string& title, Records gameEndDatas,
                                 const Engine::RectTransform* gameItemTransform) {
    if (Engine::Text* text = _title.Get()) text->SetText(title);
    // Needed by AdjustSize below; without a card transform it is 0 and the panel covers just the
    // header and the gap.
    m_rowHeight = gameItemTransform ? gameItemTransform->sizeDelta().y : 0;
    OwnRect();
    m_records = std::move(gameEndDatas);
    AdjustSize();
    if (PaginatorController* pager = _paginationController.Get()) {
        std::vector<std::any> rows = AsRows(m_records);
        const int total = static_cast<int>(rows.size());
        pager->InitializeIterator(
            std::move(rows), total, [this](int key) { AskForNewElements(key); }, false);
    }
    if (Engine::Button* close = _close.Get()) {
        // Removing first leaves a single handler when Populate runs again.
        close->onClick.Remove(this, &SeeMoreGamesPopup::Close);
        close->onClick.Add(this, &SeeMoreGamesPopup::Close);
    }
    if (ShowPopUpAnimation* animation = _showAnimation.Get())
        animation->SetCallbackOnClose([this] { ClosedPopUp(); });
}

void SeeMoreGamesPopup::Refresh(Records gameEndDatas) {
    m_records = std::move(gameEndDatas);
    AdjustSize();
    if (InfiniteScroller* list = _infiniteScroller.Get()) list->SetData(AsRows(m_records), {}, false);
}

void SeeMoreGamesPopup::AdjustSize() {
    Engine::RectTransform* content = _content.Get();
    if (!content) return;
    const Engine::RectTransform* header = _header.Get();
    Engine::RectTransform* own = OwnRect();
    const float limit = MAX_NORMALIZED_SIZE * (own ? own->rect().height : 0);
    float height = (header ? header->sizeDelta().y : 0) + GAP;
    // Adds whole rows until the next would pass the limit. With a header of 140, rows of 250, a
    // limit of 1000 and, say, a gap of 20, three rows give 910; a fourth would give 1160 and is
    // taken back.
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        height += m_rowHeight;
        if (height > limit) {
            height -= m_rowHeight;
            break;
        }
    }
    content->SetSizeDelta({content->sizeDelta().x, height});
}

void SeeMoreGamesPopup::Open() {
    // The animation sits on this same object, so the object is activated before it starts.
    SetActive(true);
    if (ShowPopUpAnimation* animation = _showAnimation.Get()) animation->Show();
    _isOpen = true;
}

void SeeMoreGamesPopup::Close() {
    if (ShowPopUpAnimation* animation = _showAnimation.Get()) {
        // The popup stays active and counts as open until the callback runs ClosedPopUp.
        animation->Hide();
        return;
    }
    ClosedPopUp();
}

void SeeMoreGamesPopup::ClosedPopUp() {
    SetActive(false);
    _isOpen = false;
}

void SeeMoreGamesPopup::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void SeeMoreGamesPopup::FastInit() {
    SetActive(_isOpen);
}

void SeeMoreGamesPopup::AskForNewElements(int key) {
    Log::Show("ASK FOR NEW ELEMENTS " + std::to_string(key), Log::LogType::MESSAGE);
}

void SeeMoreGamesPopup::CallbackAddElements(Records data) {
    if (PaginatorController* pager = _paginationController.Get()) pager->AddElementsToIterator(AsRows(data));
}

void SeeMoreGamesPopup::OnDestroy() {
    // The button and the animation both hold callbacks into this popup, so they are detached
    // before it goes.
    if (Engine::Button* close = _close.Get()) close->onClick.Remove(this, &SeeMoreGamesPopup::Close);
    if (ShowPopUpAnimation* animation = _showAnimation.Get()) animation->SetCallbackOnClose({});
}

}  // namespace VEDErire
