#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Cooking {

enum class DeliveryFeedback;

// The power bar that deliveries charge, the seeded sequence of power-ups its overflows stack, the
// stack (last in, first out) and the running effects.
class PowerupController : public SceneSingleton<PowerupController> {
public:
    static constexpr int POWER_UPS_PER_MATCH = 20;

    float powerToAddAwesome = 0.40f;
    float powerToAddPerfect = 0.35f;
    float powerToAddGood = 0.25f;
    float powerToAddOk = 0.15f;
    float minPowerUpValue = 0.2f;
    float powerUpSlider = 0;  // the bar, 0 to 1
    std::string addPowerToStackSound = "PowerUp";
    float doublePointsTimeDuration = 10;
    float freezeTimeDuration = 10;
    float freezeTimeFactor = 0.5f;
    float bonusTimeAddTime = 10;
    Engine::Vector3 bonusTimeSource;
    float cancelClientTimeDuration = 10;
    std::string clientLeaveSound = "ClientCancel";
    std::vector<PowerUpEntry> powerUps;
    std::vector<PowerUpEntry> availablePowerUps;  // the stack; the last is the top
    float powerTimer = 0;

    // What the views show.
    std::string powerUpTimeText;
    bool powerUpTimeShown = false;
    Engine::Color powerUpTimeColor = Engine::Color::White();
    std::string nextPowerUpImage, nextPowerUpImage2, nextPowerUpImage3;  // empty: hidden
    std::string newPowerIcon;  // the icon flying into the stack; empty: hidden
    Engine::Vector3 newPowerIconOffset;
    float newPowerUpCircle = 0;  // the flash's scale; 0: hidden
    float nextPowerUpScale = 1;
    float freezeOverlay = 0;     // the overlay's alpha
    float freezeBarVisuals = 0;  // the bar's frost alpha

    void Start() override;
    void Update() override;

    void OnFoodDelivered(const FoodInstance& food, float timerPercent);
    float GetPowerChargeFromDeliveryFeedback(DeliveryFeedback feedback) const;
    void AddValueToSlider(float added);
    void ActivateNextPowerUp();
    void PowerUpActionFreeze();
    void PowerUpActionDoublePoints();
    void PowerUpActionCancel();
    void PowerUpActionBonusTime();
    void AddPowerUpDurationTime(float duration) { powerTimer = duration; }
    // The 20 seeded draws; made once (at the first frame unless the kitchen made it earlier).
    void CreatePowerUpsList();
    void UpdatePowerUpGUI();

    const std::vector<PowerUpEntry>& PowerUpList() const { return _powerUpList; }
    int PowerUpIndex() const { return _powerUpIndex; }
    // True while a freeze runs.
    bool IsFreezing() const { return static_cast<bool>(m_freeze); }

private:
    Engine::Routine Stack();
    Engine::Routine Freeze();
    Engine::Routine DoublePoints();
    Engine::Routine CancelClient();

    std::vector<PowerUpEntry> _powerUpList;
    int _powerUpIndex = 0;
    bool m_listCreated = false;
    Engine::RoutineHandle m_doublePoints;
    Engine::RoutineHandle m_cancel;
    Engine::RoutineHandle m_freeze;
};

}  // namespace Cooking
