/*
 * Holds a match's score as separate sums that are combined on demand, next to the tuning values
 * that price each event. The sums are public because the score screen reads them to build its
 * breakdown.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Cooking {

class KitchenClient;

// The match score: delivered foods by kind and patience, tips, and penalties that never take the
// total below zero nor let earlier penalties eat later gains; also the AWESOME window.
class ScoreController : public SceneSingleton<ScoreController> {
public:
    // Filled on the first delivery of a kind; a missing key means none yet.
    std::map<FoodKind, int> scoreByFoodKind;
    std::map<FoodKind, int> countByFoodKind;
    int customersTipsScore = 0;
    int clientsLostCount = 0;
    int scoreByClientsLost = 0;
    int wastedFoodCount = 0;
    int scoreByFoodWasted = 0;
    // Points given back when a penalty would have taken the total below zero; it has no row on the
    // score screen.
    int extraScore = 0;
    // Length of the sliding window in which countForAwesomeBonus deliveries must fall.
    float secondsForAwesomeBonus = 3;
    int countForAwesomeBonus = 3;
    Engine::Vector3 scoreAnimationTarget;
    std::string scoreAnimationSound = "AddPointsAnimation";
    std::string scoreText = "0";  // the counter
    // Multiplies foods and tips, but not penalties.
    float scoreFactor = 1;
    int clientTip = 100;
    int scoreForDesert = 500;
    int scoreForDrink = 500;
    int scoreForSimple = 500;
    int scoreForComplex0Toppings = 500;
    int scoreForComplex1Toppings = 500;
    int scoreForComplex2Toppings = 500;
    int scoreForComplex3Toppings = 500;
    // Penalties must be negative, since they are added to the total.
    int scoreForClientLost = -100;
    int scoreForFoodWasted = -50;
    // Patience curve: remaining time in, factor on the base points out.
    std::vector<PatienceKey> factorByRemainingTime;
    bool isTutorial = false;
    // Delivery times in game seconds, trimmed when the window is queried.
    std::vector<float> fulfilledRequestsByTime;

    int GetFoodScore(FoodKind kind) const;
    int GetFoodCount(FoodKind kind) const;
    int TotalFoodScore() const;
    int TotalScore() const;

    void AddFoodScore(const FoodInstance& food, float remainingTime, Engine::Vector3 source, float delay);
    int GetFoodScore(const FoodInstance& food, float remainingTime) const;
    void AddClientTip(const std::vector<FoodInstance>& foods, float remainingTime, Engine::Vector3 source);
    void OnClientLost(KitchenClient* client);
    void OnFoodWasted(const FoodInstance& food);
    bool CanBeAwesomeScore();
    int GetFulfilledRequestsByTime();
    void UpdateScoreAnimated();

private:
    void ApplyPenalty(int& count, int& score, int penalty);
    Engine::Routine FloatingNumber(int score, Engine::Vector3 source, float delay);
    Engine::Routine CountUp();

    Engine::RoutineHandle m_counter;
    // The number on display, which trails TotalScore while the count runs.
    int m_shownScore = 0;
};

}  // namespace Cooking
