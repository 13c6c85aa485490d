/*
 * Drives one customer from spawn to exit. SetupClient fills the order slots and starts the walk
 * in, and arrival turns on requestGroup and tapArea, which start the patience countdown and let
 * taps through. A tap goes to a waiting callback or sends the cook, whose arrival runs
 * ServeFromHands and FulfillRequest. A complete order, spent patience and the end of the match all
 * lead to LeaveKitchen, which frees the chair, walks the client out and destroys it.
 */
#include "Games/Cooking/Clients/KitchenClient.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Kitchen/Walking.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Views/SkeletonAnimation.h"

namespace Cooking {

// An empty request still leaves a valid slot: IsFulfilled is true for it, so an order of one dish
// can complete in a client with three slots.
void ClientDishRequest::SetupRequest(const std::optional<FoodInstance>& request) {
    requestedFood = request;
    fulfilled = false;
    if (request) {
        dish = request->foodData && request->foodData->hasDish;
        food = request->Sprite();
        requestGroup = true;
    } else {
        dish = false;
        food.clear();
        requestGroup = false;
    }
}

KitchenClient* KitchenClient::Create(const ClientFigureData& figure, Engine::Transform* parent,
                                     Engine::Vector3 position) {
    Engine::GameObject* object = Engine::GameObject::Create("KitchenClient");
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position);
    // Added ahead of the client because Awake looks it up on the same object.
    object->AddComponent<SkeletonAnimation>();
    auto* client = object->AddComponent<KitchenClient>();
    client->clientId = figure.clientId;
    client->figureName = figure.name;
    client->walkSpeed = figure.walkSpeed;
    client->walkDistanceThreshhold = figure.walkDistanceThreshhold;
    client->graceTime = figure.graceTime;
    client->waitingTime = figure.waitingTime;
    // The max keeps a negative slot count from turning into a huge unsigned size.
    client->requests.assign(static_cast<std::size_t>(std::max(figure.requestSlots, 0)), {});
    client->clientStars.assign(static_cast<std::size_t>(std::max(figure.stars, 0)), {});
    // Set again here because Awake's value may rest on the default times, 10 and 20, which the
    // figure has just replaced.
    client->timer = client->graceTime + client->waitingTime;
    return client;
}

void KitchenClient::Awake() {
    if (!animator) animator = gameObject()->GetComponent<SkeletonAnimation>();
    showOnSelectable = false;
    requestGroup = false;
    tapArea = false;
    timer = graceTime + waitingTime;
    SetTimerFillAmount(1);
}

// The grace time reads as full patience: with 10 grace and 20 waiting, timer runs from 30 and the
// result stays 1 until it drops below 20; at 5 it is 0.25. waitingTime is the divisor and has to
// be above zero.
float KitchenClient::TimerPercent() const {
    return std::clamp(timer, 0.0f, waitingTime) / waitingTime;
}

// The stars empty from the last to the first: three stars at 0.5 share 1.5, giving 1, 0.5 and 0.
void KitchenClient::SetTimerFillAmount(float amount) {
    const float n = static_cast<float>(clientStars.size());
    for (std::size_t i = 0; i < clientStars.size(); ++i)
        clientStars[i].SetFillAmount(std::clamp(n * amount - static_cast<float>(i), 0.0f, 1.0f));
}

void KitchenClient::SetupClient(const std::vector<std::optional<FoodInstance>>& foodRequests,
                                KitchenChair* seat, Engine::Vector3 exit, bool tutorialClient) {
    chair = seat;
    leaveTarget = exit;
    isTutorialClient = tutorialClient;
    if (KitchenController* kitchen = KitchenController::Instance())
        kitchen->SendTutorialEvent("SETUP_CLIENT");
    // Dishes beyond the number of slots are dropped, and slots without a dish are cleared.
    for (std::size_t i = 0; i < requests.size(); ++i)
        requests[i].SetupRequest(i < foodRequests.size() ? foodRequests[i] : std::nullopt);
    const Engine::Vector3 target = seat ? seat->transform()->position() : transform()->position();
    WalkTo(target, [this] {
        AudioManager::PlaySound(soundOnArrive);
        requestGroup = true;
        tapArea = true;
    });
}

void KitchenClient::WalkTo(Engine::Vector3 target, std::function<void()> onComplete) {
    // An unfinished walk in is stopped so its completion can't switch the bubbles and taps back on
    // for a client already on its way out.
    if (m_walk) StopRoutine(m_walk);
    m_walk = StartRoutine(Walk(target, std::move(onComplete)));
}

Engine::Routine KitchenClient::Walk(Engine::Vector3 target, std::function<void()> onComplete) {
    if (SkeletonAnimation* figure = animator.Get()) figure->SetAnimation(WalkAnimationName());
    while (!StepToward(*transform(), target, walkSpeed, walkDistanceThreshhold)) co_await Engine::NextFrame{};
    if (SkeletonAnimation* figure = animator.Get()) figure->SetAnimation(IdleAnimationName());
    if (onComplete) onComplete();
}

void KitchenClient::Update() {
    if (requestGroup) {
        // A tutorial client's timer stands still, so waiting doesn't drive it away.
        if (!isTutorialClient) timer -= Engine::Time::deltaTime();
        SetTimerFillAmount(TimerPercent());
        if (timer <= 0) LeaveKitchen(false, true);
    }
    ClientsController* clients = ClientsController::Instance();
    showOnSelectable = clients && clients->HasNextClientClick();
}

void KitchenClient::OnClientClick() {
    if (!tapArea) return;
    ClientsController* clients = ClientsController::Instance();
    if (clients && clients->IsPaused()) return;
    // A callback that returns false lets the tap go on to the cook.
    if (clients && clients->HasNextClientClick() && clients->RunNextClientClick(this)) return;
    KitchenCook* cook = KitchenCook::Instance();
    KitchenChair* seat = chair.Get();
    if (!cook || !seat) return;
    // The client may be destroyed before the cook arrives, so the callback holds a reference it
    // can test instead of this.
    Engine::Ref<KitchenClient> self(this);
    cook->TryWalkTarget(seat->walkTarget, [self] {
        if (KitchenClient* client = self.Get()) client->ServeFromHands();
    });
}

void KitchenClient::ServeFromHands() {
    // A client that left while the cook walked over is neither served nor scored; the cook keeps its foods.
    if (m_leaving || !requestGroup) return;
    KitchenCook* cook = KitchenCook::Instance();
    if (!cook) return;
    std::vector<FoodInstance> wanted;
    for (const ClientDishRequest& request : requests)
        if (request.requestedFood && !request.fulfilled) wanted.push_back(*request.requestedFood);
    std::vector<FoodInstance> given;
    cook->TryRemoveOneOf(given, wanted, true);
    int served = 0;
    for (const FoodInstance& food : given)
        if (FulfillRequest(food, served)) ++served;
}

bool KitchenClient::FulfillRequest(const FoodInstance& food, int concurrentCount) {
    bool fulfilledOne = false;
    const float n = static_cast<float>(concurrentCount);
    for (ClientDishRequest& request : requests) {
        if (!request.requestedFood || request.fulfilled || !request.requestedFood->Equals(food)) continue;
        ScoreController* score = ScoreController::Instance();
        PowerupController* powerups = PowerupController::Instance();
        // Without either controller the request stays open and nothing is scored.
        if (!score || !powerups) continue;
        // Foods served together are spaced by half a second: the first text waits 0.3 seconds and
        // the second 0.8, while their scores use 0 and 0.5.
        if (KitchenChair* seat = chair.Get()) seat->ShowFeedbackText(TimerPercent(), 0.5f * n + 0.3f);
        const Engine::Vector3 source = chair ? chair->transform()->position() : transform()->position();
        score->AddFoodScore(food, timer, source, 0.5f * n);
        powerups->OnFoodDelivered(food, TimerPercent());
        AudioManager::PlaySound(foodDeliverSound);
        AudioManager::SetLoopSoundsVolume(0.7f);
        request.requestGroup = false;
        request.fulfilled = true;
        fulfilledOne = true;
    }
    if (!m_leaving && std::all_of(requests.begin(), requests.end(),
                                  [](const ClientDishRequest& r) { return r.IsFulfilled(); })) {
        if (KitchenController* kitchen = KitchenController::Instance()) kitchen->SendTutorialEvent("CLIENT");
        LeaveKitchen(true, true);
    }
    return fulfilledOne;
}

void KitchenClient::LeaveKitchen(bool orderFulfilled, bool applyLostClient) {
    if (m_leaving) return;
    // From here on a further call returns at once, so a client is rewarded or counted as lost just
    // one time.
    m_leaving = true;
    tapArea = false;
    KitchenChair* seat = chair.Get();
    if (orderFulfilled) {
        AudioManager::PlaySound(soundOnHappy);
        if (KitchenController::Instance() && seat) {
            std::vector<FoodInstance> foods;
            for (const ClientDishRequest& request : requests)
                if (request.requestedFood) foods.push_back(*request.requestedFood);
            // Comes before activeClient is cleared, so the chair goes from occupied to holding
            // coins without being vacant in between.
            seat->AddCoinsReward(foods, timer);
        }
    } else if (applyLostClient) {
        // Set before the animation names are read, here and in the walk out, since both depend on
        // it.
        isAngry = true;
        AudioManager::PlaySound(soundOnMad);
        if (ScoreController* score = ScoreController::Instance()) score->OnClientLost(this);
        if (SkeletonAnimation* figure = animator.Get()) figure->SetAnimation(IdleAnimationName());
    }
    // Cleared only while it still points here, so another client given the chair keeps it.
    if (seat && seat->activeClient.Get() == this) seat->activeClient = nullptr;
    requestGroup = false;
    for (ClientDishRequest& request : requests) request.requestGroup = false;
    Engine::Ref<KitchenClient> self(this);
    WalkTo(leaveTarget, [self] {
        if (KitchenClient* client = self.Get()) Engine::Destroy(client->gameObject());
    });
}

}  // namespace Cooking
