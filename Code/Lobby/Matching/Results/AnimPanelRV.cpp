/*
 * Rains money over the result screen when the signed-in player has won. SetUp reads the player's
 * result, chooses the sprites and starts the Rain routine, which calls MakeItem at an even pace.
 * Each item is handed to the ResultsView above the panel. Anim is the switch shared with the
 * buttons panel: clearing it lets the current cycle run out, while StopAnim halts the routine at
 * once.
 */
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Widgets/MoneyRain.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"

namespace VEDErire {

void AnimPanelRV::Start() {
    m_resultsView = GetComponentInParent<ResultsView>(true);
}

// Stops sound effects with the panel, so the victory sound does not play on after the result
// screen is hidden.
void AnimPanelRV::OnDisable() {
    if (ZUVManager* app = ZUVManager::Instance())
        if (ZuvAudioController* audio = app->audioManager.Get()) audio->StopSoundEffect();
}

void AnimPanelRV::OnDestroy() {
    UnsubscribeAll();
}

void AnimPanelRV::SetUp(const MatchEndData& match) {
    // A rain from an earlier SetUp is ended first. Otherwise both routines would see Anim turn
    // true again and rain together.
    if (m_animRoutine.IsRunning()) StopRoutine(m_animRoutine);
    m_animRoutine = {};
    m_matchEndData = match;
    m_dataManager = AppAccess::Data();
    m_resultsView = GetComponentInParent<ResultsView>(true);
    Anim = false;
    const Player* own = ResultRecord::Own(m_matchEndData);
    if (own && own->result == Player::WON_RESULT) {
        Anim = true;
        // A winner without earnings rains by the bet's total, as money.
        const std::string currency = own->earnings.empty() ? std::string() : own->earnings.front().currencyId;
        // Fake money has its own sprite list, which MakeItem picks directly, so the bet's size
        // matters only for other currencies, the empty one included.
        if (currency != m_fakeMoney) GenerateSpriteListBasedOnBet(m_matchEndData.bet.total);
        // Anim is already true here, as the routine's loop requires. An inactive panel starts no
        // routine, though the victory sound is still requested.
        if (gameObject()->activeInHierarchy()) m_animRoutine = StartRoutine(Rain(currency));
        if (ZUVManager* app = ZUVManager::Instance())
            if (ZuvAudioController* audio = app->audioManager.Get())
                if (m_victorySound) audio->PlaySoundEffect(m_victorySound, 0, 1);
    }
    // Removing before adding leaves one subscription however often SetUp runs.
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &AnimPanelRV::UnsubscribeAll);
}

void AnimPanelRV::GenerateSpriteListBasedOnBet(float bet) {
    m_currentSpriteList = bet >= 5 ? m_billsSpriteList : m_coinsSpriteList;
}

void AnimPanelRV::SetNumberSpawns() {
    m_numberSpawnsPerSecond = Engine::Random::Range(m_minNumberSpawnsPerSecond, m_maxNumberSpawnsPerSecond);
}

Engine::Routine AnimPanelRV::Rain(std::string currency) {
    SetNumberSpawns();
    // The count is drawn once and holds for the whole rain.
    const int count = m_numberSpawnsPerSecond;
    // A layout without a count rains nothing rather than spinning without a wait.
    if (count < 1) co_return;
    // Anim is read once per cycle, not per item, so after it is cleared up to two seconds of items
    // can still follow.
    while (Anim) {
        for (int i = 0; i < count; ++i) {
            MakeItem(currency);
            // The items are spread evenly over one cycle: a count of 4 waits 2 / 4 = 0.5 seconds
            // after each item, a count of 5 waits 0.4.
            co_await Engine::WaitSeconds(CYCLE_SECONDS / static_cast<float>(count));
        }
    }
}

void AnimPanelRV::MakeItem(const std::string& currency) {
    // Without spawn points there is no place to start from, and Pick is never asked to choose from
    // zero entries.
    if (m_spawnPoint.empty()) return;
    Engine::RectTransform* spawn = m_spawnPoint[MoneyRain::Pick(m_spawnPoint.size())].Get();
    AnimItem* item = MoneyRain::MakeItem(m_animTemplate, spawn, m_targetsList,
                                         {m_minMovementSpeed, m_maxMovementSpeed},
                                         {m_minRotateSpeed, m_maxRotateSpeed});
    if (!item) return;
    m_item = item;
    // This one test decides both the scale range and the sprite list, so size and picture always
    // match.
    const bool fake = currency == m_fakeMoney;
    const Engine::Vector2 range = fake ? _scaleRangeGGs : _scaleRangeMoney;
    const std::vector<Engine::Sprite>& sprites = fake ? m_fakeMoneySpriteList : m_currentSpriteList;
    item->SetScale(Engine::Random::Range(range.x, range.y));
    // With an empty list the item keeps the sprite it was made with.
    if (!sprites.empty()) item->SetSprite(sprites[MoneyRain::Pick(sprites.size())]);
    if (ResultsView* view = m_resultsView.Get()) view->UpdateAnimList(item->gameObject());
}

void AnimPanelRV::StopAnim() {
    Anim = false;
    if (m_animRoutine.IsRunning()) StopRoutine(m_animRoutine);
    m_animRoutine = {};
}

// Called by the event and by OnDestroy, so the event keeps no handler to a destroyed panel.
void AnimPanelRV::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelRV::UnsubscribeAll);
}

}  // namespace VEDErire
