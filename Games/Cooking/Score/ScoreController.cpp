/*
 * Books each delivery, tip and penalty into running sums at once, and lets the visible counter
 * catch up later. Every booking starts a FloatingNumber routine, which flies a number to the
 * counter, restarts the count-up and saves the running total. TotalScore is always computed afresh
 * from the sums, while m_shownScore holds only what the counter currently displays. Delivery times
 * are kept apart, for the AWESOME check.
 */
#include "Games/Cooking/Score/ScoreController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Views/FloatingText.h"
#include "Games/Kits/MatchPlatform.h"

namespace Cooking {

// Looks up with find because the method is const and operator[] would insert; a kind not delivered
// yet scores 0.
int ScoreController::GetFoodScore(FoodKind kind) const {
    auto found = scoreByFoodKind.find(kind);
    return found == scoreByFoodKind.end() ? 0 : found->second;
}

int ScoreController::GetFoodCount(FoodKind kind) const {
    auto found = countByFoodKind.find(kind);
    return found == countByFoodKind.end() ? 0 : found->second;
}

int ScoreController::TotalFoodScore() const {
    return GetFoodScore(FoodKind::DESERTS) + GetFoodScore(FoodKind::DRINKS) + GetFoodScore(FoodKind::SIMPLE) +
           GetFoodScore(FoodKind::COMPLEX);
}

int ScoreController::TotalScore() const {
    // Penalties are stored as negative numbers, so they are added here; extraScore holds what
    // ApplyPenalty gave back.
    return std::max(
        0, TotalFoodScore() + scoreByClientsLost + customersTipsScore + scoreByFoodWasted + extraScore);
}

// Base points by kind, scaled by the patience factor and rounded up: a factor of 0.333 on a base
// of 500 gives 166.5, so 167. Food without data scores 0.
int ScoreController::GetFoodScore(const FoodInstance& food, float remainingTime) const {
    if (!food.foodData) return 0;
    int base = 0;
    switch (food.foodData->kind) {
        case FoodKind::DRINKS:
            base = scoreForDrink;
            break;
        case FoodKind::DESERTS:
            base = scoreForDesert;
            break;
        case FoodKind::SIMPLE:
            base = scoreForSimple;
            break;
        case FoodKind::COMPLEX:
            switch (food.toppings.size()) {
                case 1:
                    base = scoreForComplex1Toppings;
                    break;
                case 2:
                    base = scoreForComplex2Toppings;
                    break;
                case 3:
                    base = scoreForComplex3Toppings;
                    break;
                // Any topping count other than 1, 2 or 3 takes this base.
                default:
                    base = scoreForComplex0Toppings;
                    break;
            }
            break;
        default:
            return 0;
    }
    return static_cast<int>(
        std::ceil(EvaluatePatience(factorByRemainingTime, remainingTime) * static_cast<float>(base)));
}

// The match factor is applied after the patience rounding and rounds down: 375 points at a factor
// of 1.5 make 562. The sums change at once; delay only holds back the floating number.
void ScoreController::AddFoodScore(const FoodInstance& food, float remainingTime, Engine::Vector3 source,
                                   float delay) {
    const int score =
        static_cast<int>(std::floor(scoreFactor * static_cast<float>(GetFoodScore(food, remainingTime))));
    const FoodKind kind = food.foodData ? food.foodData->kind : FoodKind::NONE;
    scoreByFoodKind[kind] += score;
    countByFoodKind[kind] += 1;
    fulfilledRequestsByTime.push_back(Engine::Time::time());
    StartRoutine(FloatingNumber(score, source, delay));
}

// The tip is flat: neither the foods nor the remaining time changes it.
void ScoreController::AddClientTip(const std::vector<FoodInstance>&, float, Engine::Vector3 source) {
    const int score = static_cast<int>(std::floor(scoreFactor * static_cast<float>(clientTip)));
    customersTipsScore += score;
    StartRoutine(FloatingNumber(score, source, 0));
}

// The references point at sums that TotalScore reads, so the outcome must be worked out before
// score changes, or the penalty would count twice. With a total of 30 and a penalty of -50, after
// is -20, extraScore grows by 20 and the new total is exactly 0; a later 500 then shows as 500.
void ScoreController::ApplyPenalty(int& count, int& score, int penalty) {
    // The compensation absorbs only what would go below zero, so later gains count in full.
    const int after = TotalScore() + penalty;
    if (after < 0) extraScore -= after;
    count += 1;
    score += penalty;
    UpdateScoreAnimated();
    StartRoutine(FloatingNumber(penalty, transform()->position(), 0));
}

void ScoreController::OnClientLost(KitchenClient*) {
    ApplyPenalty(clientsLostCount, scoreByClientsLost, scoreForClientLost);
}

void ScoreController::OnFoodWasted(const FoodInstance&) {
    ApplyPenalty(wastedFoodCount, scoreByFoodWasted, scoreForFoodWasted);
}

// Drops expired times while counting, so asking also trims the list. With a window of 3 seconds,
// at time 10 a delivery at 7 still counts and one at 6.9 is gone.
int ScoreController::GetFulfilledRequestsByTime() {
    const float oldest = Engine::Time::time() - secondsForAwesomeBonus;
    std::erase_if(fulfilledRequestsByTime, [oldest](float time) { return time < oldest; });
    return static_cast<int>(fulfilledRequestsByTime.size());
}

bool ScoreController::CanBeAwesomeScore() {
    return GetFulfilledRequestsByTime() >= countForAwesomeBonus;
}

Engine::Routine ScoreController::FloatingNumber(int score, Engine::Vector3 source, float delay) {
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    // Held as a Ref because the text may be destroyed during the waits; it is looked up again
    // before the last step.
    Engine::Ref<FloatingText> text =
        FloatingText::Create(transform(), source + Engine::Vector3(0, 0, -50),
                             score > 0 ? "+" + std::to_string(score) : std::to_string(score),
                             score > 0 ? Engine::Color::White() : Engine::Color(1, 0, 0, 1));
    co_await FloatingText::Rise(text);
    co_await FloatingText::FlyTo(text, scoreAnimationTarget);
    UpdateScoreAnimated();
    Kits::MatchPlatform::SaveRunningScore(isTutorial, TotalScore());
    co_await Engine::WaitSeconds(1);
    if (FloatingText* shown = text.Get()) Engine::Destroy(shown->gameObject());
}

// Stops the running count first, so that two routines don't both write m_shownScore; the new one
// goes on from the number on display.
void ScoreController::UpdateScoreAnimated() {
    if (m_counter) StopRoutine(m_counter);
    m_counter = StartRoutine(CountUp());
}

// Reads the total every frame, so points booked during the count are followed. Only a rise plays
// the sound and dims the loops; from 0 to 500, t = 0.5 shows 250.
Engine::Routine ScoreController::CountUp() {
    const int start = m_shownScore;
    if (start < TotalScore()) {
        AudioManager::SetLoopSoundsVolume(0.5f);
        AudioManager::PlaySound(scoreAnimationSound);
    }
    for (float t = 0; t < 1; t += 0.8f * Engine::Time::deltaTime()) {
        m_shownScore = static_cast<int>(
            std::floor(static_cast<float>(TotalScore() - start) * t + static_cast<float>(start)));
        scoreText = std::to_string(m_shownScore);
        co_await Engine::NextFrame{};
    }
    // The loop ends before t = 1 is drawn, so the exact total is written here. The volume is
    // restored even if an earlier, interrupted count had lowered it.
    AudioManager::SetLoopSoundsVolume(1);
    m_shownScore = TotalScore();
    scoreText = std::to_string(m_shownScore);
}

}  // namespace Cooking
