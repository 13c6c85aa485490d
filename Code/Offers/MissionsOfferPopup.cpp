/*
 * Shows a deposit offer won through missions, reusing the wallet offer popup's looks and its
 * first-offer display, and puts the offer's name in the description.
 */
#include "Code/Offers/MissionsOfferPopup.h"

#include "Code/Core/DataManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void MissionsOfferPopup::Init() {
    SetUp("#LIMITED_OFFER");
}

void MissionsOfferPopup::Populate(const std::vector<std::any>& args) {
    // The pointer form of any_cast yields null on another type instead of throwing, so a wrong or
    // missing argument ends in an empty Payments record.
    const WalletData::Payments* handed =
        args.empty() ? nullptr : std::any_cast<WalletData::Payments>(&args.front());
    _payment = handed ? *handed : WalletData::Payments{};
    // The wallet's first offer is the one the missions list has just stored there.
    if (!ShowFirstOffer()) return;
    if (Engine::Text* text = m_descriptionText.Get()) text->SetText(_payment.name);
}

Engine::Template MissionsOfferPopup::MakeTemplate() {
    return Engine::Template(
        "MissionsOfferPopup",
        [](Engine::GameObject& root) {
            auto* popup = root.AddComponent<MissionsOfferPopup>();
            BuildLooks(root, popup, "LIMITED OFFER");
        },
        true);
}

}  // namespace VEDErire
