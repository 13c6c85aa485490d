/*
 * Shows up to two deposit plans as cards and turns a press on one into a wallet payment. Populate
 * stores the offer and binds the cards by position, plan 0 to the weekly card and plan 1 to the
 * monthly one. A press then runs through GetWeeklyOffer or GetMonthlyOffer into ClaimOffer, which
 * fills _payment, and GoToWallet hands that payment to the wallet popup. The close button takes
 * the other way out, through GoBack, which moves on to the next offer.
 */
#include "Code/Offers/DepositPlanPopup.h"

#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/OfferCards.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void DepositPlanPopup::Init() {
    PopUp::Init();
    if (Engine::Text* title = _tittleText.Get())
        title->SetText(OfferPopupCommon::Localized(localizationManager, "#OFFER_DEPOSIT_PLAN_TITLE", true));
}

void DepositPlanPopup::Populate(const std::vector<std::any>& args) {
    if (!args.empty()) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // argument keeps the offer already stored and the cards are filled from that one.
        if (const auto* offer = std::any_cast<DepositPlanOffer>(&args.front())) _depositPlanOffer = *offer;
        const std::vector<DepositPlanData>& plans = _depositPlanOffer.plans;
        // An offer with fewer than two plans shows the cards it has.
        if (DepositPlanCard* weekly = _weeklyCard.Get()) {
            weekly->gameObject()->SetActive(!plans.empty());
            // The callback holds no plan of its own: the press reads plans[0] from
            // _depositPlanOffer at that moment, so the stored offer must stay in step with what
            // the card shows.
            if (!plans.empty()) weekly->SetCardValues(plans[0], [this] { GetWeeklyOffer(); });
        }
        if (DepositPlanCard* monthly = _monthlyCard.Get()) {
            monthly->gameObject()->SetActive(plans.size() > 1);
            if (plans.size() > 1) monthly->SetCardValues(plans[1], [this] { GetMonthlyOffer(); });
        }
    }
    _openOfferAnimation = GetComponent<ShowPopUpAnimation>();
    if (Engine::Button* close = closeButton.Get()) {
        // Clearing first keeps one GoBack per press when the popup is populated again; a second
        // listener would go back twice and ask for the next offer twice.
        close->onClick.Clear();
        close->onClick.Add(this, &DepositPlanPopup::GoBack);
    }
}

void DepositPlanPopup::GetWeeklyOffer() {
    if (!_depositPlanOffer.plans.empty()) ClaimOffer(_depositPlanOffer.plans[0].id);
}

void DepositPlanPopup::GetMonthlyOffer() {
    if (_depositPlanOffer.plans.size() > 1) ClaimOffer(_depositPlanOffer.plans[1].id);
}

// Finds the plan by id, the first match winning, so ids must differ within an offer for the
// monthly button to reach its own plan.
void DepositPlanPopup::ClaimOffer(const std::string& id) {
    DepositPlanData plan;
    for (const DepositPlanData& each : _depositPlanOffer.plans)
        if (each.id == id) {
            plan = each;
            break;
        }
    // Starts from a blank record so that nothing from an earlier claim stays in fields not set
    // below.
    _payment = WalletData::Payments{};
    _payment.id = plan.id;
    _payment.type = _depositPlanOffer.type;
    _payment.currency = "USD";
    _payment.amount = static_cast<float>(plan.amount);
    GoToWallet();
}

void DepositPlanPopup::GoToWallet() {
    // No go-back action: leaving the wallet closes every popup, this one included.
    if (popupsManager) popupsManager->ShowWalletPopUp({std::any(_payment)}, {});
}

void DepositPlanPopup::GoBack() {
    if (popupsManager) popupsManager->GoBack();
    // The offer's type tells NextOffer which offer was just left; this runs even when there is no
    // popupsManager.
    OfferPopupCommon::NextOffer(dataManager, _depositPlanOffer.type);
}

void DepositPlanPopup::ClosePopUpAnimation() {
    OfferPopupCommon::PlayHideAnimation(_openOfferAnimation.Get());
}

void DepositPlanPopup::PopUpCancel() {
    UIEvents::OnAlertOk.Remove(this, &DepositPlanPopup::OpenWithdrawView);
}

void DepositPlanPopup::OpenWithdrawView() {
    UIEvents::OnAlertOk.Remove(this, &DepositPlanPopup::OpenWithdrawView);
}

Engine::Template DepositPlanPopup::MakeTemplate() {
    return Engine::Template(
        "DepositPlanPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<DepositPlanPopup>();
            Engine::GameObject* panel =
                TintedBox("Panel", root.transform(), {1000, 1100}, {0, 0}, {0.1f, 0.14f, 0.3f, 1});
            Engine::Transform* t = panel->transform();
            popup->_tittleText = Label("Title", t, {900, 110}, {0, 460});
            popup->_tittleText->SetFontSize(56);
            popup->_tittleText->SetColor(Engine::Color::White());
            const Engine::Template card = DepositPlanCard::PlaceholderTemplate();
            // Both cards come from one template and differ in name and place only. At x -235 and
            // 235 they sit 470 apart, so a card wider than 470 would overlap its neighbour.
            Engine::GameObject* weekly = Engine::Instantiate(card, t);
            weekly->SetName("WeeklyCard");
            if (Engine::RectTransform* rect = RectOf(weekly)) rect->SetAnchoredPosition({-235, -60});
            popup->_weeklyCard = weekly->GetComponent<DepositPlanCard>();
            Engine::GameObject* monthly = Engine::Instantiate(card, t);
            monthly->SetName("MonthlyCard");
            if (Engine::RectTransform* rect = RectOf(monthly)) rect->SetAnchoredPosition({235, -60});
            popup->_monthlyCard = monthly->GetComponent<DepositPlanCard>();
            Engine::Text* caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {440, 490}, &caption);
            caption->SetText("X");
            caption->SetFontSize(48);
        },
        true);
}

}  // namespace VEDErire
