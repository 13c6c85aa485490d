#pragma once

#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class RankingScrollItem;
class ViewsManager;

// The result screen's list of players with their ranks: sorted by score once the match has
// ended, the signed-in player first before. It reorders the shared match record's players.
class MultiPlayerPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> Content;
    // Builds one row (a RankingScrollItem).
    Engine::Template PlayerTemplate;
    Engine::Sprite DefaultAvatarSprite, DefaultFlagSprite, m_buttonOn, m_buttonOff;
    Engine::Ref<Engine::ScrollRect> _scroll;
    float _spacing = 15;
    Engine::Vector2 _multiYRange{0.26f, 0.55f};
    Engine::Vector2 _onevsOneYRange{0.3f, 0.5f};
    float _multiSpacing = 20;

    void Start() override;
    void OnDestroy() override;
    void SetUp(MatchEndData& match, bool comeFromGames);
    void MoveTop();
    void SetAnchors();
    void PopulatePlayers(bool comeFromGames);
    void Localize() {}
    void UnsubscribeAll();

    // The rows made by the last set-up, top first.
    std::vector<RankingScrollItem*> Rows() const;
    // The ranks the rows were given, top first (0 for a row without a player).
    const std::vector<int>& Ranks() const { return _ranks; }

    // Ranks for scores in display order: equal neighbours share one, no gaps.
    static std::vector<int> RanksOf(const std::vector<float>& scores);
    // The vertical anchors of the list for a root height, a row height and a player count.
    Engine::Vector2 AnchorsFor(float rootHeight, float rowHeight, int players) const;

private:
    float RowHeight();

    MatchEndData* _matchEndData = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    DataManager* _dataManager = nullptr;
    ViewsManager* _viewsManager = nullptr;
    std::vector<Engine::Ref<RankingScrollItem>> _rows;
    std::vector<int> _ranks;
    float _rowHeight = -1;
};

}  // namespace VEDErire
