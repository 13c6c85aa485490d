/*
 * Keeps one seat's state between clients. A served client hands its foods and left-over time to
 * AddCoinsReward, which blocks the seat until PickupCoins pays them out. ShowFeedbackText grades a
 * delivery by the patience left and lets a routine show the text. ScoreController is asked both
 * for the top grade and for the payout.
 */
#include "Games/Cooking/Clients/KitchenChair.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"

namespace Cooking {

void KitchenChair::Start() {
    for (FeedbackText* text : {&awesomeText, &perfectText, &goodText, &okText}) *text = {};
    coins = false;
    if (!defaultReward.empty()) AddCoinsReward(defaultReward, 10);
}

void KitchenChair::AddCoinsReward(const std::vector<FoodInstance>& foods, float timer) {
    pendingReward = foods;
    rewardTimer = timer;
    coins = true;
}

// Both limits are strict: 0.7 is PERFECT or AWESOME, 0.5 is GOOD, and exactly one third is OK.
DeliveryFeedback KitchenChair::GetDeliveryFeedback(float timerPercent) {
    if (timerPercent > 0.6666667f) {
        ScoreController* score = ScoreController::Instance();
        return score && score->CanBeAwesomeScore() ? DeliveryFeedback::AWESOME : DeliveryFeedback::PERFECT;
    }
    return timerPercent > 0.33333334f ? DeliveryFeedback::GOOD : DeliveryFeedback::OK;
}

FeedbackText& KitchenChair::GetFeedbackGO(DeliveryFeedback feedback) {
    switch (feedback) {
        case DeliveryFeedback::AWESOME:
            return awesomeText;
        case DeliveryFeedback::PERFECT:
            return perfectText;
        case DeliveryFeedback::GOOD:
            return goodText;
        default:
            return okText;
    }
}

void KitchenChair::ShowFeedbackText(float timerPercent, float delay) {
    StartRoutine(Feedback(GetDeliveryFeedback(timerPercent), delay));
}

Engine::Routine KitchenChair::Feedback(DeliveryFeedback feedback, float delay) {
    co_await Engine::WaitSeconds(delay);
    FeedbackText& text = GetFeedbackGO(feedback);
    text.shown = true;
    text.risen = 0;
    if (feedback == DeliveryFeedback::PERFECT) AudioManager::PlaySound(perfectDeliverySound);
    if (feedback == DeliveryFeedback::AWESOME) AudioManager::PlaySound(awesomeDeliverySound);
    // At 70 units a second the rise takes about 0.71 seconds (50 / 70), whatever the frame rate.
    while (text.risen < 50) {
        text.risen += 70 * Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    text = {};
}

void KitchenChair::PickupCoins() {
    ScoreController* score = ScoreController::Instance();
    ClientsController* clients = ClientsController::Instance();
    // A reward with an empty food list still counts as pending, as the test is on the optional and
    // not on its content.
    if (!KitchenController::Instance() || !score || !pendingReward) return;
    if (clients && clients->IsPaused()) return;
    score->AddClientTip(*pendingReward, rewardTimer, transform()->position());
    AudioManager::PlaySound(coinPickupSound);
    coins = false;
    // IsVacant checks pendingReward, not coins, so this line frees the chair. It has to follow
    // AddClientTip, which is given the foods.
    pendingReward.reset();
    rewardTimer = 0;
}

}  // namespace Cooking
