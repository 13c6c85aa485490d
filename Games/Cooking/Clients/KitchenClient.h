#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"
#include "Games/Cooking/Kitchen/KitchenData.h"

namespace Engine {
class Transform;
}

namespace Cooking {

class KitchenChair;
class SkeletonAnimation;

// One order bubble.
struct ClientDishRequest {
    bool requestGroup = false;  // the slot is shown
    bool dish = false;          // its plate is shown
    std::string food;           // the dish's sprite
    bool fulfilled = false;
    std::optional<FoodInstance> requestedFood;

    bool IsFulfilled() const { return !requestedFood || fulfilled; }
    void SetupRequest(const std::optional<FoodInstance>& request);
};

// One star of the patience display.
struct ClientStar {
    float filler = 1;
    void SetFillAmount(float amount) { filler = amount; }
};

// A seated customer: walks to its chair, shows its order, loses patience, and leaves served or angry.
class KitchenClient : public Engine::Behaviour {
public:
    float walkSpeed = 80;
    float walkDistanceThreshhold = 10;
    Engine::Ref<SkeletonAnimation> animator;
    bool tapArea = false;       // taps reach the client
    bool requestGroup = false;  // the bubbles are shown; patience runs only then
    int clientId = 0;
    std::string figureName;
    std::vector<ClientDishRequest> requests = std::vector<ClientDishRequest>(3);
    float graceTime = 10;
    float waitingTime = 20;
    std::vector<ClientStar> clientStars = std::vector<ClientStar>(3);
    bool showOnSelectable = false;
    std::string foodDeliverSound = "CoinPickup";
    std::string soundOnArrive = "ClientRequest";
    std::string soundOnHappy = "ClientHappy_Woman";
    std::string soundOnMad = "ClientUnhappy_Woman";
    float timer = 0;
    Engine::Ref<KitchenChair> chair;
    bool isAngry = false;
    Engine::Vector3 leaveTarget;
    bool isTutorialClient = false;

    // A client object of the figure at the position (under the parent when given).
    static KitchenClient* Create(const ClientFigureData& figure, Engine::Transform* parent,
                                 Engine::Vector3 position);

    int ClientId() const { return clientId; }
    std::string WalkAnimationName() const { return isAngry ? "WalkAngry" : "Walk"; }
    std::string IdleAnimationName() const { return isAngry ? "IdleAngry" : "IdleHappy"; }
    float TimerPercent() const;
    bool IsLeaving() const { return m_leaving; }

    void Awake() override;
    void Update() override;

    void SetupClient(const std::vector<std::optional<FoodInstance>>& foodRequests, KitchenChair* chair,
                     Engine::Vector3 leaveTarget, bool tutorialClient);
    // The tap: a power-up armed on the clients takes it first; else the cook walks over and serves.
    void OnClientClick();
    bool FulfillRequest(const FoodInstance& food, int concurrentCount);
    void LeaveKitchen(bool orderFulfilled, bool applyLostClient);
    void SetTimerFillAmount(float amount);

private:
    void WalkTo(Engine::Vector3 target, std::function<void()> onComplete);
    Engine::Routine Walk(Engine::Vector3 target, std::function<void()> onComplete);
    void ServeFromHands();

    Engine::RoutineHandle m_walk;
    bool m_leaving = false;
};

}  // namespace Cooking
