#pragma once

#include <cstdint>
#include <string>

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// A persistent strip with the player's real-money and practice balances.
class MiniUserDataPanelView : public LayoutItem {
public:
    Engine::Ref<Engine::Text> realTextField;
    Engine::Ref<Engine::Text> fakeTextField;

    void Init() override;
    void UnSuscribe() override;
    void OnDestroy() override;
    // From the data layer's balance: practice money abbreviated with " @", real money with two
    // decimals only when it has cents, then the currency's symbol.
    void OnUpdatedBalance();

    // The real-money text for an amount and a currency, in the player's culture.
    static std::string RealText(float amount, const std::string& currency);

private:
    std::uint64_t m_balanceId = 0;
};

}  // namespace VEDErire
