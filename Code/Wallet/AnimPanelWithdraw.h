/*
 * Declares the panel that spawns the withdrawal money, with its tuning ranges as public fields and
 * its routine state kept private.
 */
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class AnimItem;
class SuccessfulWithdrawPopUp;

// The money that bursts and rains behind the successful-withdrawal message.
class AnimPanelWithdraw : public Engine::Behaviour {
public:
    // Multiplies the drawn spawn number to size the opening burst: 4 becomes 28 items.
    static constexpr int BURST_FACTOR = 7;
    // Rain halves the per-second number to match this length, so changing one means changing the
    // other.
    static constexpr float CYCLE_SECONDS = 0.5f;

    std::vector<Engine::Sprite> realMoneySpriteList;
    std::vector<Engine::Color> colors;
    Engine::Template itemTemplate;
    // At least two spawn points are needed before an item is made, and StopAnim destroys all
    // children of these points, so nothing permanent may be parented there.
    std::vector<Engine::Ref<Engine::RectTransform>> spawnPoints, targetsList;
    int minNumberSpawnsPerSecond = 4, maxNumberSpawnsPerSecond = 6;
    float minMovementSpeed = 300, maxMovementSpeed = 700;
    float minRotateSpeed = 30, maxRotateSpeed = 180;
    float minScale = 0.7f, maxScale = 1.2f;
    bool anim = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetUp();
    void StopAnim();
    void UnsubscribeAll();

    bool Running() const { return m_animRoutine.IsRunning(); }
    int NumberSpawnsPerSecond() const { return numberSpawnsPerSecond; }

private:
    Engine::Routine Rain();
    AnimItem* MakeItem();

    AnimItem* item = nullptr;
    int numberSpawnsPerSecond = 0;
    Engine::Ref<SuccessfulWithdrawPopUp> withdrawPopUp;
    // Lets SetUp and StopAnim stop the current Rain loop; StopAnim resets it to an empty handle.
    Engine::RoutineHandle m_animRoutine;
};

}  // namespace VEDErire
