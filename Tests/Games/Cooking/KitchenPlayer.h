#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Cooking/Stations/ToppingsTable.h"

namespace Tests {

// Plays a kitchen as a person would, by the taps a person has: collects coins and fires power-ups
// at once, and while the cook stands, serves what it holds, throws away what nobody wants, and
// works on the first open order: its parts from the sources and devices, then its toppings.
class KitchenPlayer {
public:
    explicit KitchenPlayer(Cooking::KitchenParts& parts) : m_parts(parts) {}

    int taps = 0;

    // One look at the kitchen, after a frame.
    void Act() {
        for (const auto& chair : m_parts.chairs)
            if (chair && chair->coins) Tap([&] { chair->PickupCoins(); });
        if (m_parts.powerups && !m_parts.powerups->availablePowerUps.empty())
            Tap([&] { m_parts.powerups->ActivateNextPowerUp(); });
        Cooking::KitchenCook* cook = m_parts.cook.Get();
        if (!cook || cook->IsWalking() || !m_parts.kitchen->IsRunning()) return;

        const std::vector<Wanted> wanted = OpenOrders();
        for (const Wanted& w : wanted)
            if (Holds(w.dish)) return Tap([&] { w.client->OnClientClick(); });
        for (const auto& hand : cook->cookHands)
            if (hand.food && hand.food->foodData->isBurned) return Trash();
        for (const Wanted& w : wanted)
            if (WorkOn(w.dish)) return;
        // Nothing to do for anyone: throw away what no order needs (the trash takes the last held
        // food), keeping what one is made of unless both hands are stuck with it.
        const auto& last = cook->cookHands.back();
        if (last.food && (!Useful(*last.food, wanted) || !HandFree())) Trash();
    }

private:
    struct Wanted {
        Cooking::KitchenClient* client;
        Cooking::FoodInstance dish;
    };

    template <class F>
    void Tap(F&& tap) {
        ++taps;
        tap();
    }
    void Trash() {
        Tap([&] { m_parts.kitchen->TriggerGarbage(); });
    }

    std::vector<Wanted> OpenOrders() const {
        std::vector<Wanted> wanted;
        for (const auto& chair : m_parts.chairs) {
            Cooking::KitchenClient* client = chair ? chair->activeClient.Get() : nullptr;
            if (!client || !client->requestGroup || client->IsLeaving()) continue;
            for (const auto& request : client->requests)
                if (request.requestedFood && !request.fulfilled)
                    wanted.push_back({client, *request.requestedFood});
        }
        return wanted;
    }

    // Whether the toppings can still be added one by one, each step a set of the item, up to the dish.
    static bool Reaches(const Cooking::FoodInstance& food, const Cooking::FoodInstance& dish) {
        if (food.Equals(dish)) return true;
        for (Cooking::CookingToppings topping : dish.toppings)
            if (!std::count(food.toppings.begin(), food.toppings.end(), topping) &&
                Cooking::FoodRepository::CanAddTopping(food, topping) &&
                Reaches(Cooking::FoodInstance(food, topping), dish))
                return true;
        return false;
    }
    // A food some open order is, or is made of, or is on the way to.
    static bool Useful(const Cooking::FoodInstance& food, const std::vector<Wanted>& wanted) {
        for (const Wanted& w : wanted) {
            const Cooking::FoodData* item = w.dish.foodData;
            if (food.foodData->foodSprite == item->foodSprite && Reaches(food, w.dish)) return true;
            if (item->source1 && (food.foodData == item->source1 || food.foodData == item->source2))
                return true;
        }
        return false;
    }

    bool Holds(const Cooking::FoodInstance& dish) const {
        for (const auto& hand : m_parts.cook->cookHands)
            if (hand.food && hand.food->Equals(dish)) return true;
        return false;
    }
    const Cooking::FoodInstance* HeldItem(const Cooking::FoodData* item) const {
        for (const auto& hand : m_parts.cook->cookHands)
            if (hand.food && hand.food->foodData->foodSprite == item->foodSprite) return &*hand.food;
        return nullptr;
    }
    bool HandFree() const {
        return std::any_of(m_parts.cook->cookHands.begin(), m_parts.cook->cookHands.end(),
                           [](const auto& hand) { return hand.IsFree(); });
    }

    // One tap toward the dish; false when nothing can be done for it now.
    bool WorkOn(const Cooking::FoodInstance& dish) {
        const Cooking::FoodData* item = dish.foodData;
        // A food of the dish left on a topping place comes back once topped.
        for (const auto& table : m_parts.toppingTables)
            for (const auto& place : table->toppingSlots)
                if (place->foodInstance && place->foodInstance->foodData->foodSprite == item->foodSprite) {
                    if (place->IsWorkDone() && HandFree()) {
                        Tap([&] { place->OnSlotClick(); });
                        return true;
                    }
                    return place->HasPendingWork();
                }
        if (const Cooking::FoodInstance* held = HeldItem(item)) {
            for (Cooking::CookingToppings topping : dish.toppings) {
                if (std::count(held->toppings.begin(), held->toppings.end(), topping)) continue;
                if (!Cooking::FoodRepository::CanAddTopping(*held, topping)) continue;
                if (!Reaches(Cooking::FoodInstance(*held, topping), dish)) continue;
                if (Cooking::ToppingsTableSlot* place = m_parts.ToppingPlace(topping);
                    place && !place->foodInstance) {
                    Tap([&] { place->OnSlotClick(); });
                    return true;
                }
            }
            return false;
        }
        if (item->source1 && item->source2) {
            for (const Cooking::FoodData* part : {item->source1, item->source2})
                if (!HeldItem(part)) return Obtain(part);
            return false;
        }
        return Obtain(item);
    }

    // A hand is free, or the food combines with a held one.
    bool CanTake(const Cooking::FoodData* item) const {
        if (HandFree()) return true;
        for (const auto& hand : m_parts.cook->cookHands)
            if (hand.food && Cooking::FoodRepository::TryCombine(m_parts.kitchen->kitchenFoodPath, *hand.food,
                                                                 Cooking::FoodInstance(item)))
                return true;
        return false;
    }

    bool Obtain(const Cooking::FoodData* item) {
        if (!CanTake(item)) return false;
        for (const auto& source : m_parts.sources) {
            if (source->foodData != item) continue;
            if (source->isPreparing) return true;
            Tap([&] { source->OnFoodStorageClick(); });
            return true;
        }
        for (const auto& device : m_parts.preparators) {
            bool makes = false;
            for (const auto& place : device->preparationSlots) {
                if (place->preparedFood != item) continue;
                makes = true;
                if (place->IsPrepared() || place->IsBurned()) {
                    Tap([&] { place->GivePreparedFood(); });
                    return true;
                }
            }
            if (!makes) continue;
            if (!device->IsPreparing()) Tap([&] { device->TryStartPreparation(); });
            return true;
        }
        return false;
    }

    Cooking::KitchenParts& m_parts;
};

}  // namespace Tests
