#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"

#include <algorithm>
#include <any>

#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SeeMoreGamesPopup::Populate(const std::string& title, Records records, float itemHeight) {
    if (Engine::Text* text = _title.Get()) text->SetText(title);
    m_itemHeight = itemHeight;
    m_records = std::move(records);
    Resize();
    HandToList();
    if (Engine::Button* close = _closeButton.Get()) {
        close->onClick.Remove(this, &SeeMoreGamesPopup::Close);
        close->onClick.Add(this, &SeeMoreGamesPopup::Close);
    }
}

void SeeMoreGamesPopup::Refresh(Records records) {
    m_records = std::move(records);
    Resize();
    HandToList();
}

void SeeMoreGamesPopup::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void SeeMoreGamesPopup::Open() {
    SetActive(true);
    m_isOpen = true;
}

void SeeMoreGamesPopup::FastInit() {
    SetActive(m_isOpen);
}

void SeeMoreGamesPopup::Close() {
    m_isOpen = false;
    SetActive(false);
}

void SeeMoreGamesPopup::Resize() {
    Engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    const int shown = std::min(static_cast<int>(m_records.size()), MAX_VISIBLE_ITEMS);
    Engine::Vector2 size = panel->sizeDelta();
    size.y = _headerHeight + m_itemHeight * static_cast<float>(shown);
    panel->SetSizeDelta(size);
}

void SeeMoreGamesPopup::HandToList() {
    PaginatorController* paginator = _paginator.Get();
    if (!paginator) return;
    PaginatorController::Page page;
    page.reserve(m_records.size());
    for (const auto& record : m_records) page.emplace_back(record);
    const int total = static_cast<int>(page.size());
    paginator->InitializeIterator(std::move(page), total, {});
}

}  // namespace VEDErire
