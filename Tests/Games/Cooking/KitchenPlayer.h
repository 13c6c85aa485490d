#pragma once

#include <optional>

#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"
#include "Games/Cooking/Stations/FoodSource.h"

namespace Tests {

// A player of the kitchen's simple orders: it fetches a drink or a dessert that a seated client
// waits for from its source, brings it over, and picks up the coins the client leaves. Each call
// makes at most one move, once the cook stands still.
class KitchenPlayer {
public:
    explicit KitchenPlayer(const Cooking::KitchenParts& parts) : m_parts(parts) {}

    void Move() {
        Cooking::KitchenCook* cook = m_parts.cook.Get();
        if (!cook || cook->IsWalking()) return;
        for (const auto& chair : m_parts.chairs)
            if (chair && chair->coins) {
                chair->PickupCoins();
                return;
            }
        if (m_bringing) {
            Cooking::KitchenClient* client = m_bringing.Get();
            m_bringing = {};
            if (client && !client->IsLeaving()) {
                client->OnClientClick();
                return;
            }
        }
        for (const auto& chair : m_parts.chairs) {
            Cooking::KitchenClient* client = chair ? chair->activeClient.Get() : nullptr;
            if (!client || client->IsLeaving() || !client->requestGroup) continue;
            for (const Cooking::ClientDishRequest& request : client->requests) {
                if (!request.requestedFood || request.fulfilled) continue;
                for (const auto& source : m_parts.sources) {
                    if (!source || !source->isPrepared || source->foodData != request.requestedFood->foodData) continue;
                    if (!request.requestedFood->toppings.empty()) continue;
                    source->OnFoodStorageClick();
                    m_bringing = client;
                    ++fetched;
                    return;
                }
            }
        }
    }

    int fetched = 0;

private:
    const Cooking::KitchenParts& m_parts;
    Engine::Ref<Cooking::KitchenClient> m_bringing;
};

}  // namespace Tests
