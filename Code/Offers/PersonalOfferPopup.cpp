/*
 * Sets the popup's two texts and shows the wallet's first offer on opening, and builds the
 * placeholder it is opened from.
 */
#include "Code/Offers/PersonalOfferPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void PersonalOfferPopup::Init() {
    SetUp("#PERSONAL_OFFER");
    if (Engine::Text* text = m_descriptionText.Get())
        text->SetText(OfferPopupCommon::Localized(localizationManager, "#PERSONAL_OFFER_DESCRIPTION"));
    // Empties the payment before ShowFirstOffer runs, so nothing from an earlier opening is
    // carried into this one.
    _payment = WalletData::Payments{};
    ShowFirstOffer();
}

Engine::Template PersonalOfferPopup::MakeTemplate() {
    return Engine::Template(
        "PersonalOfferPopup",
        [](Engine::GameObject& root) {
            auto* popup = root.AddComponent<PersonalOfferPopup>();
            BuildLooks(root, popup, "PERSONAL OFFER");
        },
        true);
}

}  // namespace VEDErire
