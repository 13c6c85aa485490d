/*
 * Turns deliveries into power-ups and runs their effects. A delivery charges the bar, and each
 * overflow starts Stack, which takes the next entry drawn by CreatePowerUpsList and pushes it once
 * its icon has landed. ActivateNextPowerUp pops the top entry and either adds time at once or
 * starts a routine that changes another controller, waits and puts it back. The list must be drawn
 * before the first overflow, or Stack has nothing to hand out.
 */
#include "Games/Cooking/Powerups/PowerupController.h"

#include <cmath>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Time.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Score/ScoreController.h"

namespace Cooking {

// A list made earlier is kept: drawing again would use up more random numbers and replace the
// sequence.
void PowerupController::Start() {
    if (!m_listCreated) CreatePowerUpsList();
}

void PowerupController::CreatePowerUpsList() {
    m_listCreated = true;
    _powerUpList.clear();
    _powerUpIndex = 0;
    // A kitchen offers at least one (checked at load); with none nothing is drawn.
    if (!powerUps.empty())
        for (int i = 0; i < POWER_UPS_PER_MATCH; ++i)
            _powerUpList.push_back(powerUps[static_cast<std::size_t>(
                VEDErire::ZuvRandom::Range(0, static_cast<int>(powerUps.size())))]);
    powerUpSlider = minPowerUpValue;
    UpdatePowerUpGUI();
}

float PowerupController::GetPowerChargeFromDeliveryFeedback(DeliveryFeedback feedback) const {
    switch (feedback) {
        case DeliveryFeedback::AWESOME:
            return powerToAddAwesome;
        case DeliveryFeedback::PERFECT:
            return powerToAddPerfect;
        case DeliveryFeedback::GOOD:
            return powerToAddGood;
        default:
            return powerToAddOk;
    }
}

void PowerupController::OnFoodDelivered(const FoodInstance&, float timerPercent) {
    AddValueToSlider(GetPowerChargeFromDeliveryFeedback(KitchenChair::GetDeliveryFeedback(timerPercent)));
}

// The bar rests at minPowerUpValue, so a charge is scaled to the span above it. At 0.9, a charge
// of 0.40 adds 0.8 × 0.40 = 0.32; the 1.22 stacks one power-up and leaves 0.42. A bar at exactly 1
// does not stack yet.
void PowerupController::AddValueToSlider(float added) {
    const float span = 1 - minPowerUpValue;
    float value = powerUpSlider + span * added;
    while (value > 1) {
        StartRoutine(Stack());
        value -= span;
    }
    powerUpSlider = value;
}

Engine::Routine PowerupController::Stack() {
    // Once the drawn entries are used up, an overflow still lowers the bar but gives nothing.
    if (powerUps.empty() || _powerUpIndex >= static_cast<int>(_powerUpList.size())) co_return;
    // The index moves on before the first wait, so overlapping Stack routines take different
    // entries.
    const PowerUpEntry entry = _powerUpList[static_cast<std::size_t>(_powerUpIndex++)];
    newPowerIcon = entry.icon.empty() ? " " : entry.icon;
    for (float t = 0; t < 1; t += 2 * Engine::Time::deltaTime()) {
        newPowerIconOffset = {50 * t, -1000 * t, 0};
        co_await Engine::NextFrame{};
    }
    AudioManager::PlaySound(addPowerToStackSound);
    newPowerIcon.clear();
    newPowerIconOffset = {};
    // Pushed only after the half-second flight, so the power-up cannot be fired before its icon
    // lands.
    availablePowerUps.push_back(entry);
    UpdatePowerUpGUI();
    for (float o = 0; o < 1.7f; o += 5 * Engine::Time::deltaTime()) {
        newPowerUpCircle = 2.5f - o;
        co_await Engine::NextFrame{};
    }
    newPowerUpCircle = 0;
    for (nextPowerUpScale = 1; nextPowerUpScale < 1.4f; nextPowerUpScale += 2 * Engine::Time::deltaTime())
        co_await Engine::NextFrame{};
    while (nextPowerUpScale > 1) {
        nextPowerUpScale -= 2 * Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    nextPowerUpScale = 1;
}

void PowerupController::UpdatePowerUpGUI() {
    std::string* images[] = {&nextPowerUpImage, &nextPowerUpImage2, &nextPowerUpImage3};
    for (std::size_t i = 0; i < 3; ++i)
        *images[i] =
            i < availablePowerUps.size() ? availablePowerUps[availablePowerUps.size() - 1 - i].icon : "";
}

void PowerupController::ActivateNextPowerUp() {
    if (availablePowerUps.empty()) return;
    // Copied because pop_back destroys the element. The entry is spent even when its action finds
    // no controller to act on.
    const PowerUpEntry entry = availablePowerUps.back();
    availablePowerUps.pop_back();
    AudioManager::PlaySound(entry.activationSound);
    powerUpTimeColor = entry.color;
    switch (entry.action) {
        case PowerUpKind::FREEZE:
            PowerUpActionFreeze();
            break;
        case PowerUpKind::DOUBLE_POINTS:
            PowerUpActionDoublePoints();
            break;
        case PowerUpKind::CANCEL_CLIENT:
            PowerUpActionCancel();
            break;
        case PowerUpKind::BONUS_TIME:
            PowerUpActionBonusTime();
            break;
    }
    UpdatePowerUpGUI();
}

// This countdown only feeds the display, rounded up so that 9.2 shows 10; the effects wait on
// their own.
void PowerupController::Update() {
    if (powerTimer > 0) {
        powerTimer -= Engine::Time::deltaTime();
        powerUpTimeShown = true;
        powerUpTimeText = std::to_string(static_cast<int>(std::ceil(powerTimer)));
    } else {
        powerUpTimeShown = false;
    }
}

void PowerupController::PowerUpActionFreeze() {
    if (!ClientsController::Instance()) return;
    // A second freeze starts over. Without stopping the old routine, its end would set timeFactor
    // back to 1 too early.
    if (m_freeze) StopRoutine(m_freeze);
    m_freeze = StartRoutine(Freeze());
}

Engine::Routine PowerupController::Freeze() {
    powerTimer = freezeTimeDuration;
    if (ClientsController* clients = ClientsController::Instance()) clients->timeFactor = freezeTimeFactor;
    float elapsed = 0;
    for (float a = 0; a < 1;) {
        freezeBarVisuals = a;
        freezeOverlay = 0.7f * a;
        a += 2 * Engine::Time::deltaTime();
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    for (float a = freezeOverlay; a > 0.2f;) {
        freezeOverlay = a;
        a -= 2 * Engine::Time::deltaTime();
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The two fades above take about 0.5 s and 0.25 s and count toward the freeze, so of 10 s
    // about 9.25 s are left to wait.
    if (freezeTimeDuration - elapsed > 0) co_await Engine::WaitSeconds(freezeTimeDuration - elapsed);
    if (ClientsController* clients = ClientsController::Instance()) clients->timeFactor = 1;
    // timeFactor is already back to 1 during this one-second fade, while IsFreezing stays true
    // until the handle is cleared.
    for (float a = 1; a >= 0; a -= Engine::Time::deltaTime()) {
        freezeBarVisuals = a;
        freezeOverlay = 0.2f * a;
        co_await Engine::NextFrame{};
    }
    freezeBarVisuals = 0;
    freezeOverlay = 0;
    m_freeze = {};
}

void PowerupController::PowerUpActionDoublePoints() {
    if (!ScoreController::Instance()) return;
    if (m_doublePoints) StopRoutine(m_doublePoints);
    m_doublePoints = StartRoutine(DoublePoints());
}

// The factor is set, not multiplied, so a second use during the first restarts the wait at 2 and
// does not reach 4.
Engine::Routine PowerupController::DoublePoints() {
    if (ScoreController* score = ScoreController::Instance()) score->scoreFactor = 2;
    powerTimer = doublePointsTimeDuration;
    co_await Engine::WaitSeconds(doublePointsTimeDuration);
    if (ScoreController* score = ScoreController::Instance()) score->scoreFactor = 1;
}

void PowerupController::PowerUpActionCancel() {
    ClientsController* clients = ClientsController::Instance();
    if (!clients) return;
    if (m_cancel) StopRoutine(m_cancel);
    m_cancel = StartRoutine(CancelClient());
}

Engine::Routine PowerupController::CancelClient() {
    // The click handler runs later, outside this routine, so it holds a Ref and tests it before
    // touching the controller.
    Engine::Ref<PowerupController> self(this);
    if (ClientsController* clients = ClientsController::Instance())
        clients->SetupNextClientClick([self](KitchenClient* client) {
            PowerupController* controller = self.Get();
            if (!controller || !client) return false;
            // A click ends the wait, so the time-out below, which removes the handler, no longer
            // runs.
            if (controller->m_cancel) controller->StopRoutine(controller->m_cancel);
            controller->m_cancel = {};
            AudioManager::PlaySound(controller->clientLeaveSound);
            client->LeaveKitchen(false, false);
            controller->powerTimer = 0;
            return true;
        });
    powerTimer = cancelClientTimeDuration;
    co_await Engine::WaitSeconds(cancelClientTimeDuration);
    if (ClientsController* clients = ClientsController::Instance()) clients->SetupNextClientClick(nullptr);
}

// Acts at once, with no routine and no countdown.
void PowerupController::PowerUpActionBonusTime() {
    if (ClientsController* clients = ClientsController::Instance())
        clients->AddTime(bonusTimeAddTime, bonusTimeSource);
}

}  // namespace Cooking
