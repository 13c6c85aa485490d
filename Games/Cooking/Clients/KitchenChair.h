#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"

namespace Cooking {

class KitchenClient;

enum class DeliveryFeedback { AWESOME = 0, PERFECT = 1, GOOD = 2, OK = 3 };

// A grade text over a chair: shown after its delay, rising 50 units, then hidden again.
struct FeedbackText {
    bool shown = false;
    float risen = 0;
};

// A seat: the cook's serving spot before it, the client on it, the coins a served client leaves.
class KitchenChair : public Engine::Behaviour {
public:
    Engine::Vector3 walkTarget;
    bool coins = false;  // the coin pile is shown
    Engine::Ref<KitchenClient> activeClient;
    std::string coinPickupSound = "CoinPickup";
    std::string perfectDeliverySound = "PerfectDelivery";
    std::string awesomeDeliverySound = "AwesomeDelivery";
    std::vector<FoodInstance> defaultReward;
    FeedbackText awesomeText, perfectText, goodText, okText;
    std::optional<std::vector<FoodInstance>> pendingReward;
    float rewardTimer = 0;

    void Start() override;

    bool IsVacant() const { return !activeClient && !pendingReward; }
    void AddCoinsReward(const std::vector<FoodInstance>& foods, float timer);
    void ShowFeedbackText(float timerPercent, float delay);
    static DeliveryFeedback GetDeliveryFeedback(float timerPercent);
    FeedbackText& GetFeedbackGO(DeliveryFeedback feedback);
    // The tap on the coins; the cook does not walk.
    void PickupCoins();

private:
    Engine::Routine Feedback(DeliveryFeedback feedback, float delay);
};

}  // namespace Cooking
