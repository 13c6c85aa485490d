/*
 * Shows one claimable deposit-plan bonus and carries it through the claim. Populate fills the
 * widgets that MakeTemplate built and resets what the last opening left behind. A tap on the claim
 * button runs ClaimDeposit, whose reply goes to ClaimCallback; on success the popup subscribes to
 * the balance event, asks for a fresh balance, and closes with the balance animation once it has
 * come. m_opening ties replies to the current opening, and m_waitingForBalance tracks the
 * subscription. Leaving goes through GoBack, which also moves on to the next offer.
 */
#include "Code/Offers/ClaimDepositPlanPopup.h"
#include "Code/Offers/PlainArt.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The balance event refers to this popup while it waits, so the subscription has to go before the
// object does.
ClaimDepositPlanPopup::~ClaimDepositPlanPopup() {
    StopWaitingForBalance();
}

void ClaimDepositPlanPopup::Init() {
    PopUp::Init();
}

// Raising m_opening first makes a claim reply from an earlier opening fail its check, and dropping
// the old balance wait keeps that opening's answer from closing this one.
void ClaimDepositPlanPopup::Populate(const std::vector<std::any>& args) {
    ++m_opening;
    StopWaitingForBalance();
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so missing or
    // foreign arguments leave an empty offer.
    const ClaimableOffers* handed = args.empty() ? nullptr : std::any_cast<ClaimableOffers>(&args.front());
    _claimable = handed ? *handed : ClaimableOffers{};
    if (Engine::Text* title = _tittleText.Get()) {
        // Without a localization manager the first title entry is shown, or an empty text when the
        // offer has no titles.
        std::string text = _claimable.title.empty() ? std::string() : _claimable.title.front().name;
        if (localizationManager) text = localizationManager->OutsideChooser().Get(_claimable.title);
        title->SetText(text);
    }
    if (Engine::Text* amount = _amountText.Get())
        amount->SetText(StringUtilities::GetDollarString(_claimable.bonus));
    if (Engine::Text* claim = _claimText.Get())
        claim->SetText(OfferPopupCommon::Localized(localizationManager, "#POPUP_BONUS_OFFER_CLAIM", true));
    if (Engine::Button* button = _claimButton.Get()) {
        // The button may still hold the listener of an earlier Populate; without the clear, one
        // tap would claim twice.
        button->onClick.Clear();
        button->onClick.Add(this, &ClaimDepositPlanPopup::ClaimDeposit);
        // ClaimDeposit switches the button off, so each opening has to switch it on again.
        button->SetInteractable(true);
    }
    _openOfferAnimation = GetComponent<ShowPopUpAnimation>();
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &ClaimDepositPlanPopup::GoBack);
    }
    SetBackground();
}

// The match is exact: "WEEKLY-PLAN" gives the weekly art, and any other value, an empty one
// included, gives the monthly art. It reads _claimable, so Populate calls it after storing the
// offer.
void ClaimDepositPlanPopup::SetBackground() {
    m_weekly = _claimable.depositPlanType == WEEKLY_PLAN;
    if (Engine::Image* background = _background.Get())
        background->SetSprite(m_weekly ? _weeklyBg : _monthlyBg);
    if (Engine::Image* chest = _chest.Get()) chest->SetSprite(m_weekly ? _weeklyChest : _monthlyChest);
}

void ClaimDepositPlanPopup::ClaimDeposit() {
    // Switched off before the request goes out, so a second tap cannot send the claim again while
    // the first is pending.
    if (Engine::Button* button = _claimButton.Get()) button->SetInteractable(false);
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SaveLastBalanceForAnimation();
    if (!dataManager) return;
    const int opening = m_opening;
    Engine::Ref<ClaimDepositPlanPopup> self(this);
    dataManager->SendClaimOfferReward(_claimable.id, _claimable.type, [self, opening](bool status) {
        // A reply counts only for the opening that sent it: one sent in opening 3 is dropped once
        // Populate has made it 4, or once the popup is gone.
        if (ClaimDepositPlanPopup* popup = self.Get(); popup && popup->m_opening == opening)
            popup->ClaimCallback(status);
    });
}

void ClaimDepositPlanPopup::ClaimCallback(bool status) {
    if (!status) {
        // Undoes the hold that ClaimDeposit put on the bar, since no balance animation follows a
        // failed claim. The button comes back below so the player can retry.
        if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SetCanUpdateBalance(true);
        if (popupsManager) popupsManager->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
        if (Engine::Button* button = _claimButton.Get()) button->SetInteractable(true);
        return;
    }
    if (dataManager) dataManager->SetOfferClaimed(_claimable.type);
    // Clearing any earlier wait first keeps this popup at one subscription at most.
    StopWaitingForBalance();
    m_waitingForBalance = true;
    // Subscribed before the balance is requested, so an answer that comes at once is not missed.
    EventsManager::OnBalanceLoaded.Add(this, &ClaimDepositPlanPopup::OnBalanceUpdatedAnimation);
    ServerDataManager* server = dataManager ? dataManager->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

void ClaimDepositPlanPopup::OnBalanceUpdatedAnimation() {
    GoBack();
    // One balance load ends the wait; a later load must not close the popup or start the next
    // offer again.
    StopWaitingForBalance();
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->AnimateBalance(true, false, {});
}

// The flag mirrors the subscription, which makes repeated calls harmless: the second one returns
// at once.
void ClaimDepositPlanPopup::StopWaitingForBalance() {
    if (!m_waitingForBalance) return;
    m_waitingForBalance = false;
    EventsManager::OnBalanceLoaded.Remove(this, &ClaimDepositPlanPopup::OnBalanceUpdatedAnimation);
}

void ClaimDepositPlanPopup::GoBack() {
    if (popupsManager) popupsManager->GoBack();
    // The type of the offer just left tells the chain where to go on, both after a claim and after
    // the close button.
    OfferPopupCommon::NextOffer(dataManager, _claimable.type);
}

void ClaimDepositPlanPopup::ClosePopUpAnimation() {
    OfferPopupCommon::PlayHideAnimation(_openOfferAnimation.Get());
}

Engine::Template ClaimDepositPlanPopup::MakeTemplate() {
    return Engine::Template(
        "ClaimDepositPlanPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<ClaimDepositPlanPopup>();
            // Placeholder art: a blue weekly look and a purple monthly one.
            popup->_weeklyBg = PlainSprite("WeeklyBackground", {8, 8});
            popup->_monthlyBg = PlainSprite("MonthlyBackground", {8, 8});
            popup->_weeklyChest = PlainSprite("WeeklyChest", {8, 8});
            popup->_monthlyChest = PlainSprite("MonthlyChest", {8, 8});
            Engine::GameObject* panel =
                TintedBox("Background", root.transform(), {900, 1000}, {0, 0}, {0.14f, 0.16f, 0.34f, 1});
            popup->_background = panel->GetComponent<Engine::Image>();
            Engine::Transform* t = panel->transform();
            popup->_tittleText = Label("Title", t, {820, 110}, {0, 400});
            popup->_tittleText->SetFontSize(52);
            popup->_tittleText->SetColor(Engine::Color::White());
            Engine::GameObject* chest = TintedBox("Chest", t, {320, 260}, {0, 150}, {0.75f, 0.55f, 0.2f, 1});
            popup->_chest = chest->GetComponent<Engine::Image>();
            popup->_amountText = Label("Amount", t, {820, 120}, {0, -60});
            popup->_amountText->SetFontSize(80);
            popup->_amountText->SetColor(Engine::Color::White());
            Engine::Text* caption = nullptr;
            // TextButton hands its caption label back through the last argument; it is kept as
            // _claimText so Populate can write the localized text.
            popup->_claimButton = TextButton("ClaimButton", t, {440, 130}, {0, -330}, &caption);
            if (auto* face = popup->_claimButton->GetComponent<Engine::Image>())
                face->SetColor({0.2f, 0.65f, 0.35f, 1});
            caption->SetFontSize(48);
            caption->SetColor(Engine::Color::White());
            popup->_claimText = caption;
            caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {390, 440}, &caption);
            caption->SetText("X");
            caption->SetFontSize(48);
        },
        true);
}

}  // namespace VEDErire
