/*
 * Fills the offer cards, the deposit plan and the starter pack, from plain data records and wires
 * their buttons to callbacks given by the caller. Both cards can be filled again: texts are
 * overwritten and the button binding is renewed, not added to. The plan card hands its callback
 * straight to the button, while the starter pack keeps callback and pack id as members and reads
 * them at the tap.
 */
#include "Code/Wallet/OfferCards.h"

#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Without a LocalizationManager the first entry stands in, and an empty list gives an empty text.
std::string Chosen(const std::vector<Localization>& localizations) {
    if (LocalizationManager* localization = WalletTab::Localization())
        return localization->OutsideChooser().Get(localizations);
    return localizations.empty() ? std::string() : localizations.front().name;
}

std::string Dollars(int32_t value) {
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
    return StringUtilities::GetDollarString(static_cast<float>(value));
}

}  // namespace

void DepositPlanCard::Localize() {
    WalletTab::Write(_cashLabel.Get(), WalletTab::Localized("#CASH", true));
    WalletTab::Write(_bonusCashLabel.Get(), WalletTab::Localized("#BONUS_CASH", true));
}

void DepositPlanCard::SetCardValues(const DepositPlanData& data, std::function<void()> callback) {
    Localize();
    WalletTab::Write(_amountText.Get(), Dollars(data.amount));
    WalletTab::Write(_dailyAmountText.Get(), Dollars(data.bonus));
    // The button carries the price, the same amount as the card's main figure.
    WalletTab::Write(_buttonText.Get(), Dollars(data.amount));
    if (Engine::Button* button = _button.Get()) {
        button->onClick.Clear();
        // With an empty callback the button stays without a listener, since the old one was
        // cleared just before.
        if (callback) button->onClick.Add(std::move(callback));
    }
    WalletTab::Write(_title.Get(), Chosen(data.title));
    WalletTab::Write(_durationText.Get(), Chosen(data.subtitle));
    WalletTab::Write(_actionTitleText.Get(), Chosen(data.actionTitle));
    WalletTab::Write(_actionTitle2Text.Get(), Chosen(data.actionTitle2));
}

void StarterPackIndividualOffer::SetOffer(const StarterPackData& pack,
                                          std::function<void(const std::string&)> callback) {
    _id = pack.id;
    WalletTab::Write(_title.Get(), pack.title);
    WalletTab::Write(_realMoneyAmount.Get(), Dollars(pack.amount));
    WalletTab::Write(_bonusAmount.Get(), Dollars(pack.bonus));
    WalletTab::Write(_realMoneyLabel.Get(), WalletTab::Localized("#CASH", true));
    WalletTab::Write(_bonusLabel.Get(), WalletTab::Localized("#BONUS_CASH", true));
    WalletTab::Write(_claimText.Get(), Dollars(pack.amount));
    if (Engine::Button* button = _claimButton.Get()) {
        // Removes only this card's own binding before adding it, so a second SetOffer does not
        // make one tap claim twice and other listeners stay.
        button->onClick.Remove(this, &StarterPackIndividualOffer::TakeOffer);
        button->onClick.Add(this, &StarterPackIndividualOffer::TakeOffer);
    }
    _callback = std::move(callback);
}

void StarterPackIndividualOffer::TakeOffer() {
    // Uses the id and callback of the latest SetOffer, whichever pack was shown when the button
    // was first bound.
    if (_callback) _callback(_id);
}

}  // namespace VEDErire
