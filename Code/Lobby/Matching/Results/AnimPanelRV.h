/*
 * Declares the panel that rains bills, coins or fake money on a win. The public fields are the
 * settings the spawning reads: sprites, template, points and ranges. The private ones hold the
 * state of the current rain. SetUp starts a rain, and it ends through StopAnim or by clearing Anim
 * from outside.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class AudioClip;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class AnimItem;
class DataManager;
class ResultsView;

// The bills and coins that rain over the result screen while the signed-in player's win is shown.
class AnimPanelRV : public Engine::Behaviour {
public:
    // Length of one spawning cycle in seconds; the drawn number of items is spread evenly over it.
    static constexpr float CYCLE_SECONDS = 2;

    // SetUp copies bills or coins into the current list, while the fake money list is used
    // directly.
    std::vector<Engine::Sprite> m_billsSpriteList, m_coinsSpriteList, m_fakeMoneySpriteList;
    Engine::Template m_animTemplate;
    // Each item starts at one picked spawn point and is given the whole target list. With no spawn
    // points nothing is made.
    std::vector<Engine::Ref<Engine::RectTransform>> m_spawnPoint, m_targetsList;
    // Bounds for the count drawn at the start of a rain; a drawn count below 1 ends the rain
    // before its first item.
    int m_minNumberSpawnsPerSecond = 4, m_maxNumberSpawnsPerSecond = 6;
    float m_minMovementSpeed = 400, m_maxMovementSpeed = 900;
    float m_minRotateSpeed = 30, m_maxRotateSpeed = 180;
    // In both ranges x is the smallest and y the largest scale, so money items are scaled between
    // 0.8 and 1.2.
    Engine::Vector2 _scaleRangeMoney{0.8f, 1.2f}, _scaleRangeGGs{0.6f, 1.0f};
    // The rain goes on; the buttons panel clears it.
    bool Anim = false;
    std::shared_ptr<Engine::AudioClip> m_victorySound;
    static constexpr const char* m_realMoney = "R";
    // Compared with the currency of the winner's first earning to choose the fake money look.
    static constexpr const char* m_fakeMoney = "F";

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetUp(const MatchEndData& match);
    void StopAnim();
    void UnsubscribeAll();
    // Bills from a bet of 5 up, coins below.
    void GenerateSpriteListBasedOnBet(float bet);
    void SetNumberSpawns();

    int NumberSpawnsPerSecond() const { return m_numberSpawnsPerSecond; }
    const std::vector<Engine::Sprite>& CurrentSpriteList() const { return m_currentSpriteList; }
    // Follows the routine and not Anim, so it can stay true for the rest of a cycle after Anim is
    // cleared.
    bool Raining() const { return m_animRoutine.IsRunning(); }

private:
    // The currency is taken by value because the routine outlives the call that starts it; a
    // reference to the caller's local would dangle after the first wait.
    Engine::Routine Rain(std::string currency);
    void MakeItem(const std::string& currency);

    AnimItem* m_item = nullptr;
    MatchEndData m_matchEndData;
    DataManager* m_dataManager = nullptr;
    // Zero until the first rain draws its count.
    int m_numberSpawnsPerSecond = 0;
    Engine::Ref<ResultsView> m_resultsView;
    Engine::RoutineHandle m_animRoutine;
    std::vector<Engine::Sprite> m_currentSpriteList;
};

}  // namespace VEDErire
