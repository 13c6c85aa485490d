/*
 * Builds the result screen's player list. SetUp borrows the match record, sizes the list for the
 * number of players, orders the players and makes one row for each place, then scrolls to the top.
 * The borrowed pointer is valid only during that call, and SetAnchors and PopulatePlayers both
 * depend on it. Rows and ranks from an earlier set-up are discarded before new ones are made.
 */
#include "Code/Lobby/Matching/Results/MultiPlayerPanelRV.h"

#include <algorithm>

#include "Code/Core/AppAccess.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void MultiPlayerPanelRV::Start() {
    _viewsManager = AppAccess::Views();
}

void MultiPlayerPanelRV::SetUp(MatchEndData& match, bool comeFromGames) {
    // Points at the caller's record, so sorting the players below changes their order for everyone
    // who reads that record.
    _matchEndData = &match;
    _dataManager = AppAccess::Data();
    ZUVManager* app = ZUVManager::Instance();
    _localizationManager = app ? app->GetLocalizationManager() : nullptr;
    EventsManager::OnUnSubscribe.Remove(this, &MultiPlayerPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &MultiPlayerPanelRV::UnsubscribeAll);
    SetAnchors();
    PopulatePlayers(comeFromGames);
    MoveTop();
    // Dropped so that no pointer outlives the caller's record. A later direct call to SetAnchors
    // then does nothing, and PopulatePlayers only clears the list.
    _matchEndData = nullptr;
}

Engine::Vector2 MultiPlayerPanelRV::AnchorsFor(float rootHeight, float rowHeight, int players) const {
    if (players <= 2) return _onevsOneYRange;
    const float needed = 2 * _multiSpacing + static_cast<float>(players) * (rowHeight + _multiSpacing);
    // The zero test also guards the divisions by rootHeight below.
    if (rootHeight <= 0 || needed > rootHeight * (_multiYRange.y - _multiYRange.x)) return _multiYRange;
    const float centre = rootHeight * (_multiYRange.x + _multiYRange.y) / 2;
    return {(centre - needed / 2) / rootHeight, (centre + needed / 2) / rootHeight};
}

float MultiPlayerPanelRV::RowHeight() {
    if (_rowHeight >= 0) return _rowHeight;
    // A negative height means not measured yet. Storing 0 first means that a missing template or a
    // failed probe is not tried again.
    _rowHeight = 0;
    if (!PlayerTemplate) return _rowHeight;
    // The template's own row, measured once.
    if (Engine::GameObject* probe = Engine::Instantiate(PlayerTemplate, transform())) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(probe->transform())) _rowHeight = rect->rect().height;
        // Removed at once, so the probe is not left among the panel's children when the rows are
        // built.
        Engine::DestroyImmediate(probe);
    }
    return _rowHeight;
}

void MultiPlayerPanelRV::SetAnchors() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect || !_matchEndData) return;
    // The lobby's user-interface root: the root canvas the panel is drawn on.
    Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    auto* root = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr;
    const float height = root ? root->rect().height : 0;
    const Engine::Vector2 range = AnchorsFor(height, RowHeight(), _matchEndData->bet.multiPlayer);
    // Stacked in the screen's list, whose group places its children by their size: the band's height.
    Engine::Transform* parent = rect->parent();
    // A layout group places its children by size, so the band is turned into a height: 0.305 to
    // 0.505 of 2000 becomes 400.
    if (parent && parent->gameObject()->GetComponent<Engine::LayoutGroup>()) {
        rect->SetSizeDelta({rect->sizeDelta().x, (range.y - range.x) * height});
        MoveTop();
        return;
    }
    rect->SetAnchorMin({rect->anchorMin().x, range.x});
    rect->SetAnchorMax({rect->anchorMax().x, range.y});
    // With different upper and lower anchors, a size delta of 0 makes the panel exactly as tall as
    // the span between them.
    rect->SetSizeDelta({rect->sizeDelta().x, 0});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    MoveTop();
}

// Compares each score only with the one before it, so equal scores must be adjacent: 50, 50, 30
// gives 1, 1, 2.
std::vector<int> MultiPlayerPanelRV::RanksOf(const std::vector<float>& scores) {
    std::vector<int> ranks;
    for (std::size_t i = 0; i < scores.size(); ++i)
        ranks.push_back(i == 0 ? 1 : ranks.back() + (scores[i] != scores[i - 1] ? 1 : 0));
    return ranks;
}

void MultiPlayerPanelRV::PopulatePlayers(bool /*comeFromGames*/) {
    for (Engine::Ref<RankingScrollItem>& row : _rows)
        if (RankingScrollItem* item = row.Get()) Engine::DestroyImmediate(item->gameObject());
    _rows.clear();
    _ranks.clear();
    // Also removes children of Content that were not made here. The loop ends only because
    // DestroyImmediate lowers childCount straight away.
    if (Engine::RectTransform* content = Content.Get())
        while (content->childCount() > 0) Engine::DestroyImmediate(content->GetChild(0)->gameObject());
    if (!_matchEndData) return;
    std::vector<Player>& players = _matchEndData->players;
    if (ResultRecord::Ended(*_matchEndData)) {
        // The stable sort keeps players with equal scores in their record order.
        std::stable_sort(players.begin(), players.end(),
                         [](const Player& a, const Player& b) { return a.score > b.score; });
    } else if (const Player* own = ResultRecord::Own(*_matchEndData)) {
        // The index comes from pointer subtraction, so own must point into this same vector.
        // Swapping moves the former first player to the signed-in player's old place and leaves
        // the rest where they were.
        std::swap(players.front(), players[static_cast<std::size_t>(own - players.data())]);
    }
    const int count = _matchEndData->bet.multiPlayer == 0 ? 2 : _matchEndData->bet.multiPlayer;
    std::vector<float> scores;
    for (int i = 0; i < count && i < static_cast<int>(players.size()); ++i)
        scores.push_back(players[static_cast<std::size_t>(i)].score);
    std::vector<int> ranks = RanksOf(scores);
    Engine::Transform* parent = Content ? static_cast<Engine::Transform*>(Content.Get()) : transform();
    for (int i = 0; i < count; ++i) {
        const bool present = i < static_cast<int>(players.size());
        const int rank = present ? ranks[static_cast<std::size_t>(i)] : 0;
        // Stored before the template is checked, so Ranks() has an entry for every place even when
        // no row could be made.
        _ranks.push_back(rank);
        if (!PlayerTemplate) continue;
        Engine::GameObject* made = Engine::Instantiate(PlayerTemplate, parent);
        auto* row = made ? made->GetComponent<RankingScrollItem>() : nullptr;
        if (!row) continue;
        if (Engine::Button* button = row->GetButton()) button->SetInteractable(true);
        // A place without a player still gets a row, with a null player and rank 0: a match for 4
        // with 3 players ends in one such row.
        row->Populate(present ? &players[static_cast<std::size_t>(i)] : nullptr, rank, *_matchEndData);
        _rows.emplace_back(row);
    }
}

std::vector<RankingScrollItem*> MultiPlayerPanelRV::Rows() const {
    std::vector<RankingScrollItem*> rows;
    for (const Engine::Ref<RankingScrollItem>& row : _rows)
        if (RankingScrollItem* item = row.Get()) rows.push_back(item);
    return rows;
}

// In normalized scroll coordinates, y = 1 is the top of the list.
void MultiPlayerPanelRV::MoveTop() {
    if (Engine::ScrollRect* list = _scroll.Get()) list->SetNormalizedPosition({0, 1});
}

void MultiPlayerPanelRV::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &MultiPlayerPanelRV::UnsubscribeAll);
}

void MultiPlayerPanelRV::OnDestroy() {
    UnsubscribeAll();
}

}  // namespace VEDErire
