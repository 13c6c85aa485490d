/*
 * Cooks food on the slots of a device and hands it to the cook. A tap on the device starts its
 * first empty slot, whose CookFood routine moves it from EMPTY through PREPARING and PREPARED to
 * BURNED, while Shake runs beside it and ends by watching the same state. GivePreparedFood sends
 * the cook over and empties the slot only once the food has been received. Taps count only while
 * the kitchen is running, and the names sent to the kitchen let the tutorial follow what happens.
 */
#include "Games/Cooking/Stations/FoodPreparator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Scene/KitchenController.h"

namespace Cooking {

namespace {

bool KitchenRunning() {
    KitchenController* kitchen = KitchenController::Instance();
    return kitchen && kitchen->IsRunning();
}

void Notice(const std::string& name) {
    if (KitchenController* kitchen = KitchenController::Instance()) kitchen->SendTutorialEvent(name);
}

void ShowAll(std::vector<Engine::Ref<Engine::Transform>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->gameObject()->SetActive(shown);
}

}  // namespace

// Each look is switched by comparing with the new state, so EMPTY hides all three lists. The clock
// stays on through PREPARED because the burn time is still being measured then.
void FoodPreparationSlot::UpdateSlotStatus(SlotState newState) {
    state = newState;
    ShowAll(showOnPreparing, state == SlotState::PREPARING);
    ShowAll(showOnPrepared, state == SlotState::PREPARED);
    ShowAll(showOnBurned, state == SlotState::BURNED);
    clock = state == SlotState::PREPARING || state == SlotState::PREPARED;
}

// Only an empty slot can start, so a second tap never restarts food that is cooking or waiting.
// Any handle left from an earlier run is stopped before it is replaced.
void FoodPreparationSlot::StartPreparationOnSlot(float preparationTime, float burningTime) {
    if (state != SlotState::EMPTY) return;
    if (m_cooking) StopRoutine(m_cooking);
    m_cooking = StartRoutine(CookFood(preparationTime, burningTime));
}

Engine::Routine FoodPreparationSlot::Shake() {
    // One routine for both states, so a look shown in both keeps one resting position.
    std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Vector3>> rest;
    for (auto* list : {&showOnPreparing, &showOnPrepared})
        for (const auto& object : *list)
            if (object &&
                std::none_of(rest.begin(), rest.end(), [&](const auto& r) { return r.first == object; }))
                rest.emplace_back(object, object->localPosition());
    while (state == SlotState::PREPARING || state == SlotState::PREPARED) {
        const bool preparing = state == SlotState::PREPARING;
        const auto& shaken = preparing ? showOnPreparing : showOnPrepared;
        const float amplitude = preparing ? shakeOnPreparing : shakeOnBurning;
        // Objects that belong only to the other state are put back at rest, so the change from
        // preparing to prepared leaves no offset behind.
        for (const auto& [object, at] : rest) {
            if (!object) continue;
            if (std::find(shaken.begin(), shaken.end(), object) == shaken.end()) {
                object->SetLocalPosition(at);
                continue;
            }
            // A point of the unit disc from the engine's own source: shaking is no part of the match's draws.
            const float angle = Engine::Random::Range(0.0f, 6.2831853f);
            // The square root spreads the points evenly over the disc instead of crowding them at
            // the centre. A value of 0.25 gives radius 0.5, which at amplitude 2 moves the object
            // by 1.
            const float radius = std::sqrt(Engine::Random::Value());
            object->SetLocalPosition(at + Engine::Vector3(std::cos(angle), std::sin(angle), 0) *
                                              (radius * amplitude));
        }
        co_await Engine::WaitSeconds(SHAKE_INTERVAL);
    }
    for (const auto& [object, at] : rest)
        if (object) object->SetLocalPosition(at);
}

Engine::Routine FoodPreparationSlot::CookFood(float preparationTime, float burningTime) {
    AudioManager::PlaySound(onStartPreparation);
    AudioManager::PlaySound(onLoopPreparation);
    UpdateSlotStatus(SlotState::PREPARING);
    // Started after the state is PREPARING, since the loop in Shake runs only in the two cooking
    // states. No handle is kept: Shake restores the positions itself once the state leaves them.
    StartRoutine(Shake());
    imageFillDone = 0;
    imageFillBurned = 0;
    float time = 0;
    while (time < preparationTime) {
        time += Engine::Time::deltaTime();
        imageFillDone = preparationTime > 0 ? time / preparationTime : 1;
        co_await Engine::NextFrame{};
    }
    AudioManager::PlaySound(onFoodComplete);
    UpdateSlotStatus(SlotState::PREPARED);
    time = 0;
    // Without a burn time the food never burns: the routine ends here and the slot stays PREPARED
    // until the food is taken. With the defaults of 2 and 8, food is done after about 2 seconds
    // and burned after about 10.
    if (burningTime <= 0) {
        AudioManager::StopSound(onLoopPreparation);
        co_return;
    }
    while (time < burningTime) {
        time += Engine::Time::deltaTime();
        imageFillBurned = time / burningTime;
        co_await Engine::NextFrame{};
    }
    AudioManager::StopSound(onLoopPreparation);
    AudioManager::PlaySound(onFoodBurned);
    UpdateSlotStatus(SlotState::BURNED);
}

void FoodPreparationSlot::GivePreparedFood() {
    if (!KitchenRunning() || (state != SlotState::PREPARED && state != SlotState::BURNED)) return;
    KitchenCook* cook = KitchenCook::Instance();
    if (!cook) return;
    Engine::Ref<FoodPreparationSlot> self(this);
    // The walk takes time, so the slot and the cook are held as references and checked again on
    // arrival, as is the state. Which food is handed over is also decided there.
    cook->TryWalkTarget(walkTarget, [self, cook = Engine::Ref<KitchenCook>(cook)] {
        FoodPreparationSlot* slot = self.Get();
        if (!slot || !cook) return;
        // A food that burned while the cook walked arrives burned.
        if (slot->state != SlotState::PREPARED && slot->state != SlotState::BURNED) return;
        const FoodData* food = slot->state == SlotState::BURNED ? slot->burnedFood : slot->preparedFood;
        if (!food || !cook->TryReceiveFood(food)) return;
        Notice(food->name);
        AudioManager::StopSound(slot->onLoopPreparation);
        // The burn countdown may still be running. It has to stop before the slot is emptied, or
        // it would later mark an empty slot as BURNED.
        if (slot->m_cooking) slot->StopRoutine(slot->m_cooking);
        slot->m_cooking = {};
        slot->UpdateSlotStatus(SlotState::EMPTY);
    });
}

bool FoodPreparator::IsPreparing() const {
    return std::any_of(preparationSlots.begin(), preparationSlots.end(),
                       [](const auto& slot) { return slot && slot->IsPreparing(); });
}

void FoodPreparator::TryStartPreparation() {
    if (!KitchenRunning()) return;
    for (const Engine::Ref<FoodPreparationSlot>& slot : preparationSlots) {
        if (!slot || !slot->IsAvailable()) continue;
        slot->StartPreparationOnSlot(preparationTime, burnTime);
        const Engine::Transform* parent = transform()->parent();
        // The notice joins the device's name and its parent's name with nothing between them:
        // "Grill" under "Left" sends "GrillLeft". Renaming either object changes what the tutorial
        // hears. With no empty slot, nothing is sent.
        Notice(gameObject()->name() + (parent ? parent->gameObject()->name() : std::string()));
        return;
    }
}

void FoodPreparator::GiveFood(const FoodData* food) {
    if (!KitchenRunning()) return;
    KitchenCook* cook = KitchenCook::Instance();
    if (!cook) return;
    Engine::Ref<FoodPreparator> self(this);
    cook->TryWalkTarget(walkTarget, [self, food, cook = Engine::Ref<KitchenCook>(cook)] {
        FoodPreparator* device = self.Get();
        if (!device || !cook) return;
        cook->TryReceiveFood(food);
        if (food) Notice(food->name);
        // The tutorial's pick-up check reads this flag when the step's object has no slot on it or
        // above it.
        device->HasGivenFood = true;
    });
}

}  // namespace Cooking
