#pragma once

#include <functional>
#include <string>

#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// One deposit plan inside the offer popups: the amount received at once, the daily bonus and the
// plan's duration, with a button that buys it.
class DepositPlanCard : public Engine::Behaviour {
public:
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _actionTitleText;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Text> _actionTitle2Text;
    Engine::Ref<Engine::Text> _dailyAmountText;
    Engine::Ref<Engine::Text> _durationText;
    Engine::Ref<Engine::Text> _cashLabel;
    Engine::Ref<Engine::Text> _bonusCashLabel;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _buttonText;

    // Fills the card from one plan; the button runs only this callback.
    void SetCardValues(const DepositPlanData& data, std::function<void()> callback);
    void Localize();
};

// One starter pack inside the offer popups; its claim button hands the pack's id back.
class StarterPackIndividualOffer : public Engine::Behaviour {
public:
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _realMoneyAmount;
    Engine::Ref<Engine::Text> _realMoneyLabel;
    Engine::Ref<Engine::Text> _bonusAmount;
    Engine::Ref<Engine::Text> _bonusLabel;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Text> _claimText;

    void SetOffer(const StarterPackData& pack, std::function<void(const std::string&)> callback);
    // Runs the callback with the pack's id.
    void TakeOffer();
    const std::string& PackId() const { return _id; }

private:
    std::string _id;
    std::function<void(const std::string&)> _callback;
};

}  // namespace VEDErire
