#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class GameItem;
class SeeMoreGamesPopup;

// One titled block of the my-games tab: a card per valid record up to a limit set by how many
// records the other two sections hold, then a see-more button that opens the whole section in a
// popup. It sizes itself by hand so that the tab can stack sections one under another.
class GameSection : public Engine::Behaviour {
public:
    using Records = std::vector<std::shared_ptr<GameEndData>>;

    static constexpr float GAP = 23;
    static constexpr float VERTICAL_SPACE = 19;

    // --- set on the template
    GameSectionType m_sectionType = GameSectionType::yourTurn;
    Engine::Ref<Engine::RectTransform> m_headerTransform;
    Engine::Template m_gameItemPrefab;
    Engine::Template m_seeMoreButtonPrefab;
    Engine::Template m_seeMorePopupPrefab;
    Engine::Ref<Engine::Text> _title;

    void Awake() override;
    void OnDestroy() override;

    void SetLengthSections(int youTurnLength, int inProgressLength, int finishedLength);
    // True when the section holds at least one card or button.
    bool Populate(const std::string& localizableTitle, const Records& records, GameSectionType type);
    void Refresh(const Records& records);
    void SetActiveSeeMore(bool active);
    void FastInit();
    // The see-more button: opens the popup when there is one, and tells the analytics.
    void OpenSeeMorePopup();

    GameSectionType SectionType() const { return m_sectionType; }
    const std::vector<Engine::Ref<GameItem>>& GameItemList() const { return m_gameItemList; }
    GameItem* GetGameItem(int index) const;
    SeeMoreGamesPopup* SeeMorePopup() const { return m_seeMorePopup.Get(); }
    int LimitItemsToSeeMore() const { return _limitItemsToSeeMore; }
    float Height() const;

    // A record a card is made for: a challenge, a match with earnings, a bet and a result, or a
    // tournament with its rewards.
    static bool IsValid(const GameEndData& record);
    // The limit of cards before the see-more button, from the three sections' record counts.
    static int ItemsToShow(GameSectionType type, int youTurnLength, int inProgressLength, int finishedLength);

private:
    bool AddGameItems(const Records& records);
    void CheckItemsToShow();
    void AddGameItem(const std::shared_ptr<GameEndData>& record);
    GameItem* AddSeeMoreButton(const std::string& text);
    void AddToSection(Engine::RectTransform* item);
    void AddGap();
    void ResetSize();
    void DestroyGameItems();
    Engine::RectTransform* Rect();
    // The rect of the first card: the see-more popup's rows are cards of the same size.
    const Engine::RectTransform* ItemRect() const;

    std::vector<Engine::Ref<GameItem>> m_gameItemList;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Ref<SeeMoreGamesPopup> m_seeMorePopup;
    int _youTurnLength = 0;
    int _inProgressLength = 0;
    int _finishedLength = 0;
    int _limitItemsToSeeMore = 2;
};

}  // namespace VEDErire
