/*
 * Fills one section of the my-games list with cards and keeps the section's height in step with
 * what it holds. Populate sets title and type, works out the card limit and adds the cards; past
 * the limit it adds a button and builds a hidden popup for the full list. Refresh repeats the fill
 * with the limit and popup already in place. Each item is placed from the height reached before
 * it, so the order is fixed: clear the items, reset the height to the header, then add.
 * SetLengthSections must come before Populate, because the limit is read from those counts.
 */
#include "Code/Lobby/MyGames/GameSection.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void GameSection::Awake() {
    Rect();
}

Engine::RectTransform* GameSection::Rect() {
    if (!m_rectTransform) m_rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    return m_rectTransform.Get();
}

// Reads only the cached rect, so the result is 0 until Awake or another call has gone through
// Rect().
float GameSection::Height() const {
    const Engine::RectTransform* rect = m_rectTransform.Get();
    return rect ? rect->sizeDelta().y : 0;
}

// The see-more button is stored in the same list after the cards, so the last index can yield the
// button instead of a card.
GameItem* GameSection::GetGameItem(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_gameItemList.size()) return nullptr;
    return m_gameItemList[static_cast<std::size_t>(index)].Get();
}

void GameSection::SetLengthSections(int youTurnLength, int inProgressLength, int finishedLength) {
    _youTurnLength = youTurnLength;
    _inProgressLength = inProgressLength;
    _finishedLength = finishedLength;
}

bool GameSection::Populate(const std::string& localizableTitle, const Records& records,
                           GameSectionType type) {
    if (Engine::Text* title = _title.Get()) title->SetText(CardTexts::Localized(localizableTitle, true));
    // The type has to be set before the items are added: CheckItemsToShow picks the limit by it.
    m_sectionType = type;
    return AddGameItems(records);
}

// yourTurn gets 1 whatever the counts are. With counts 0, 3 and 2, inProgress gets 2 because
// finished is not empty, and finished gets 3 because inProgress is not; a section that is alone
// gets 5.
int GameSection::ItemsToShow(GameSectionType type, int youTurnLength, int inProgressLength,
                             int finishedLength) {
    switch (type) {
        case GameSectionType::yourTurn:
            return 1;
        case GameSectionType::inProgress:
            if (finishedLength > 0) return 2;
            if (youTurnLength > 0) return 4;
            return 5;
        case GameSectionType::finished:
            if (inProgressLength > 0) return 3;
            if (youTurnLength > 0) return 4;
            return 5;
    }
    return 2;
}

void GameSection::CheckItemsToShow() {
    _limitItemsToSeeMore = ItemsToShow(m_sectionType, _youTurnLength, _inProgressLength, _finishedLength);
}

bool GameSection::IsValid(const GameEndData& record) {
    if (const auto* match = dynamic_cast<const MatchEndData*>(&record))
        return match->chl || (!match->earnings.empty() && !match->bet.id.empty() && !match->result.empty());
    if (const auto* tournament = dynamic_cast<const TournamentEndData*>(&record))
        return !tournament->tourn.rewards.empty();
    return false;
}

bool GameSection::AddGameItems(const Records& records) {
    DestroyGameItems();
    ResetSize();
    CheckItemsToShow();
    const std::size_t limit = static_cast<std::size_t>(_limitItemsToSeeMore);
    // The comparison uses the raw record count, before IsValid. With a limit of 2 and three
    // records of which the first is invalid, one card and the button appear.
    if (records.size() > limit) {
        for (std::size_t i = 0; i < limit; ++i) AddGameItem(records[i]);
        // A false result makes LayoutGames::CreateSections destroy the section, cards included.
        if (!m_seeMoreButtonPrefab || !m_seeMorePopupPrefab) return false;
        AddSeeMoreButton(CardTexts::Localized("#SEE_MORE", true));
        ZUVManager* manager = ZUVManager::Instance();
        PopsManager* pops = manager ? manager->PopsManager() : nullptr;
        Engine::GameObject* container = pops ? pops->Container() : nullptr;
        // The popup hangs under the pops container, not under this section, so hiding or
        // destroying the section does not reach it; SetActiveSeeMore and OnDestroy handle it
        // separately.
        Engine::GameObject* made =
            Engine::Instantiate(m_seeMorePopupPrefab, container ? container->transform() : nullptr);
        m_seeMorePopup = made ? made->GetComponent<SeeMoreGamesPopup>() : nullptr;
        if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) {
            popup->SetActive(false);
            const Engine::Text* title = _title.Get();
            popup->Populate(title ? title->text() : std::string(), records, ItemRect());
        }
    } else {
        for (const auto& record : records) AddGameItem(record);
        AddGap();
    }
    return !m_gameItemList.empty();
}

// Refills the section in place. The limit is the one Populate worked out, even if the other
// sections' counts have changed since, and the existing popup is given the new records.
void GameSection::Refresh(const Records& records) {
    DestroyGameItems();
    ResetSize();
    const std::size_t limit = static_cast<std::size_t>(_limitItemsToSeeMore);
    if (records.size() <= limit) {
        for (const auto& record : records) AddGameItem(record);
        AddGap();
        return;
    }
    for (std::size_t i = 0; i < limit; ++i) AddGameItem(records[i]);
    if (!m_seeMoreButtonPrefab || !m_seeMorePopupPrefab) return;
    AddSeeMoreButton(CardTexts::Localized("#SEE_MORE", false));
    if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) popup->Refresh(records);
}

// A null or invalid record is skipped without a trace, so the number of cards can be lower than
// the number of records passed in.
void GameSection::AddGameItem(const std::shared_ptr<GameEndData>& record) {
    if (!record || !IsValid(*record) || !m_gameItemPrefab) return;
    Engine::GameObject* made = Engine::Instantiate(m_gameItemPrefab, transform());
    GameItem* item = made ? made->GetComponent<GameItem>() : nullptr;
    if (!item) return;
    item->Setup(record);
    m_gameItemList.emplace_back(item);
    AddToSection(dynamic_cast<Engine::RectTransform*>(made->transform()));
}

GameItem* GameSection::AddSeeMoreButton(const std::string& text) {
    Engine::GameObject* made = Engine::Instantiate(m_seeMoreButtonPrefab, transform());
    GameItem* button = made ? made->GetComponent<GameItem>() : nullptr;
    if (!button) return nullptr;
    // Being in the item list, the button is cleared together with the cards and also counts
    // towards the non-empty result of AddGameItems.
    m_gameItemList.emplace_back(button);
    if (auto* label = made->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
    AddToSection(dynamic_cast<Engine::RectTransform*>(made->transform()));
    if (auto* press = made->GetComponentInChildren<Engine::Button>(true)) {
        // Removing first keeps the handler subscribed once, so one press opens the popup and
        // reports to the analytics once.
        press->onClick.Remove(this, &GameSection::OpenSeeMorePopup);
        press->onClick.Add(this, &GameSection::OpenSeeMorePopup);
    }
    return button;
}

// Grows the section by the item's height plus the spacing and places the item from the old height,
// which is why that is read first. With a header of 100 and cards of 200, the first card lands at
// -109.5 - 62 = -171.5 and the section becomes 319; the second lands at -390.5, exactly 219 lower.
void GameSection::AddToSection(Engine::RectTransform* item) {
    Engine::RectTransform* section = Rect();
    if (!section || !item) return;
    const float a = section->sizeDelta().y;
    const float b = item->sizeDelta().y;
    section->SetSizeDelta({section->sizeDelta().x, a + b + VERTICAL_SPACE});
    item->SetAnchoredPosition({0, -(b + VERTICAL_SPACE) / 2 - (a - 38)});
}

void GameSection::AddGap() {
    if (Engine::RectTransform* section = Rect())
        section->SetSizeDelta({section->sizeDelta().x, section->sizeDelta().y + GAP});
}

// Drops the height back to the header alone. AddToSection only ever adds, so without this a refill
// would start below the space of the old cards.
void GameSection::ResetSize() {
    Engine::RectTransform* section = Rect();
    if (!section) return;
    const Engine::RectTransform* header = m_headerTransform.Get();
    section->SetSizeDelta({section->sizeDelta().x, header ? header->sizeDelta().y : 0});
}

// Gives the first item that has a rect. If none of the leading records made a card, that is the
// see-more button, which is added before the popup asks.
const Engine::RectTransform* GameSection::ItemRect() const {
    for (const auto& item : m_gameItemList)
        if (const auto* rect = item ? dynamic_cast<const Engine::RectTransform*>(item->transform()) : nullptr)
            return rect;
    return nullptr;
}

void GameSection::SetActiveSeeMore(bool active) {
    if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) popup->SetActive(active);
}

void GameSection::FastInit() {
    if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) popup->FastInit();
}

void GameSection::OpenSeeMorePopup() {
    if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) popup->Open();
    ZUVManager* manager = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("CastleScreen", "SeeMore", "Pressed", false, false);
}

void GameSection::DestroyGameItems() {
    // Walking from the back keeps the remaining indices valid while entries are erased. An entry
    // whose item is already gone is just dropped.
    for (std::size_t i = m_gameItemList.size(); i-- > 0;) {
        if (GameItem* item = m_gameItemList[i].Get()) Engine::Destroy(item->gameObject());
        m_gameItemList.erase(m_gameItemList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_gameItemList.clear();
}

void GameSection::OnDestroy() {
    if (SeeMoreGamesPopup* popup = m_seeMorePopup.Get()) Engine::Destroy(popup->gameObject());
    DestroyGameItems();
}

}  // namespace VEDErire
