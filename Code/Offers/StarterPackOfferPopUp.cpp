/*
 * Shows up to three deposit packs of one offer and turns the chosen pack into a wallet payment.
 * Populate stores the offer and hands the filled cards a callback to ClaimOffer, which builds the
 * payment and passes it on through GoToWallet. The stored offer and payment are the state these
 * steps share, so Populate has to come before a claim. There are two ways out: GoBack moves on to
 * the next offer, while the return from the wallet closes the popup through CheckNextPopUp.
 */
#include "Code/Offers/StarterPackOfferPopUp.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/OfferCards.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void StarterPackOfferPopUp::Init() {
    PopUp::Init();
    if (ZUVManager* app = ZUVManager::Instance())
        if (LocalizationManager* localization = app->GetLocalizationManager())
            localizationManager = localization;
}

void StarterPackOfferPopUp::Populate(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch, so an argument of another type
    // leaves the earlier offer in place and the cards are filled from that.
    if (const auto* offer = std::any_cast<StarterpackOffer>(&args.front())) _starterpackOffer = *offer;
    if (Engine::Text* title = _title.Get()) title->SetText(_starterpackOffer.title);
    const std::vector<StarterPackData>& packs = _starterpackOffer.packs;
    const Engine::Ref<StarterPackIndividualOffer> cards[] = {_offer1, _offer2, _offer3};
    // Packs pair with cards by index: with two packs the third card is switched off, and a fourth
    // pack would not be shown.
    for (std::size_t i = 0; i < 3; ++i) {
        StarterPackIndividualOffer* card = cards[i].Get();
        if (!card) continue;
        // An offer with fewer than three packs shows the cards it has.
        card->gameObject()->SetActive(i < packs.size());
        if (i < packs.size()) card->SetOffer(packs[i], [this](const std::string& id) { ClaimOffer(id); });
    }
    if (Engine::Button* close = closeButton.Get()) {
        // Cleared first because Populate can run again on the same popup, and a second listener
        // would run GoBack twice for one tap.
        close->onClick.Clear();
        close->onClick.Add(this, &StarterPackOfferPopUp::GoBack);
    }
    _openOfferAnimation = GetComponent<ShowPopUpAnimation>();
    OfferPopupCommon::SendPopupOfferEvent("Starter Pack Offer");
}

void StarterPackOfferPopUp::ClaimOffer(const std::string& id) {
    StarterPackData pack;
    for (const StarterPackData& each : _starterpackOffer.packs)
        if (each.id == id) {
            pack = each;
            break;
        }
    // Starts from a fresh record so that no field of an earlier claim survives in this one.
    _payment = WalletData::Payments{};
    _payment.id = pack.id;
    _payment.type = _starterpackOffer.type;
    _payment.currency = "USD";
    _payment.amount = static_cast<float>(pack.amount);
    _payment.bonus = static_cast<float>(pack.bonus);
    // Comes last because GoToWallet copies the payment as it stands at that moment.
    GoToWallet();
}

void StarterPackOfferPopUp::GoToWallet() {
    if (!popupsManager) return;
    // The callback runs when the wallet is done, by which time this popup may be gone; the Ref
    // then gives null and nothing happens.
    Engine::Ref<StarterPackOfferPopUp> self(this);
    popupsManager->ShowWalletPopUp({std::any(_payment)}, [self] {
        if (StarterPackOfferPopUp* popup = self.Get()) popup->CheckNextPopUp();
    });
}

void StarterPackOfferPopUp::CheckNextPopUp() {
    // Closes what is shown at once and clears the history: the starter pack does not come back.
    if (popupsManager) popupsManager->ForceClose(false);
}

void StarterPackOfferPopUp::GoBack() {
    // Removed before leaving, so another tap on the button cannot go back twice; Populate adds it
    // again.
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    if (popupsManager) popupsManager->GoBack();
    // Reads members after the manager has gone back, so this popup must still exist when that call
    // returns.
    OfferPopupCommon::NextOffer(dataManager, _starterpackOffer.type);
}

void StarterPackOfferPopUp::ClosePopUpAnimation() {
    OfferPopupCommon::PlayHideAnimation(_openOfferAnimation.Get());
}

Engine::Template StarterPackOfferPopUp::MakeTemplate() {
    return Engine::Template(
        "StarterPackPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<StarterPackOfferPopUp>();
            Engine::GameObject* panel =
                TintedBox("Panel", root.transform(), {1000, 900}, {0, 0}, {0.12f, 0.18f, 0.3f, 1});
            Engine::Transform* t = panel->transform();
            popup->_title = Label("Title", t, {900, 100}, {0, 370});
            popup->_title->SetFontSize(52);
            popup->_title->SetColor({1, 0.85f, 0.3f, 1});
            const Engine::Template card = StarterPackIndividualOffer::PlaceholderTemplate();
            Engine::Ref<StarterPackIndividualOffer>* slots[] = {&popup->_offer1, &popup->_offer2,
                                                                &popup->_offer3};
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject* pack = Engine::Instantiate(card, t);
                pack->SetName("Pack" + std::to_string(i + 1));
                // Centres the row on the middle card: the x positions come out as -320, 0 and 320.
                if (Engine::RectTransform* rect = RectOf(pack))
                    rect->SetAnchoredPosition({static_cast<float>((i - 1) * 320), -40});
                auto* offer = pack->GetComponent<StarterPackIndividualOffer>();
                // The amounts' captions are read in the window too.
                for (Engine::Text* label : {offer->_realMoneyLabel.Get(), offer->_bonusLabel.Get()})
                    if (label) {
                        label->SetFontSize(32);
                        label->SetResizeTextMaxSize(32);
                    }
                // A card shows only once a pack fills it: an empty card is no offer.
                pack->SetActive(false);
                *slots[i] = offer;
            }
            Engine::Text* caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {440, 390}, &caption);
            caption->SetText("X");
            caption->SetFontSize(52);
        },
        true);
}

}  // namespace VEDErire
