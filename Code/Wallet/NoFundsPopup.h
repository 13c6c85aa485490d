#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class DepositItem;

// "No Funds": the player lacks the real money for a match; the deposit presets and the current
// offers stand as tiles, and a tap opens "Wallet" with that payment.
class NoFundsPopup : public PopUp {
public:
    // Four tiles, the last one the offer's, with the offer decoration beside it.
    static Engine::Template PlaceholderTemplate();

    std::vector<Engine::Ref<DepositItem>> _depositItems;
    Engine::Ref<Engine::GameObject> _offerObject;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _bestValue;

    void Init() override;
    void Populate(const std::vector<std::any>&) override {}
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    // Opens "Wallet" for the tile at the chosen index.
    void GoToWalletAfterConfirm();

    const std::vector<WalletData::Payments>& MyPayments() const { return _myPayments; }

private:
    void OpenWallet(std::size_t index);

    std::vector<WalletData::Payments> _myPayments;
    std::vector<WalletData::Payments> _myOffer;
    int _indexPayment = 0;
    // A payment of its own; this popup does not fill it.
    std::optional<WalletData::Payments> _currentPayment;
};

// "Register After Deposit": a plain message with one button; leaving it closes every popup.
class RegisterAfterDepositPopup : public AlertPopup {
public:
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    // [title, text, button text], each used when it is text.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
};

}  // namespace VEDErire
