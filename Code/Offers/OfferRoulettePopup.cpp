/*
 * Fills a popup built around a wheel of bonus amounts, in a mode chosen by the type of Populate's
 * first argument. A RouletteOffer locks the wheel and leads through PayOffer to the wallet; a
 * ClaimableOffers unlocks it, and the claim runs from ClaimOffer to ClaimCallback. For a
 * registered user that path ends in OnBalanceLoaded, which closes the popup once the new balance
 * is in. Populate has to run first, since the other steps read the offer records and winning slot
 * it stores.
 */
#include "Code/Offers/OfferRoulettePopup.h"

#include "Code/Offers/PlainArt.h"

#include <algorithm>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Offers/RouletteWheel.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using OfferPopupCommon::Localized;

void Show(Engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// The balance event holds a pointer to this popup, so it must be unsubscribed before the object
// goes. A loading screen raised by an unanswered claim would stay up, as ClaimCallback can no
// longer hide it.
OfferRoulettePopup::~OfferRoulettePopup() {
    StopWaitingForBalance();
    HideLoading();
}

// A ClaimableOffers gives claim mode, another value gives pay mode, and an empty list closes the
// popup without reporting it as shown. Each mode resets the record of the other, so a popup that
// is filled again does not carry over the earlier offer.
void OfferRoulettePopup::Populate(const std::vector<std::any>& args) {
    ++m_opening;
    StopWaitingForBalance();
    if (!localizationManager)
        if (ZUVManager* app = ZUVManager::Instance()) localizationManager = app->GetLocalizationManager();
    Show(_rewardQuantity.Get(), false);
    RouletteGame* game = _game.Get();
    if (!args.empty() && std::any_cast<ClaimableOffers>(&args.front())) {
        m_claimMode = true;
        _claimableOffer = *std::any_cast<ClaimableOffers>(&args.front());
        if (game) game->SetSelected(_claimableOffer.position);
        Show(_claimReward.Get(), false);
        // SetData reads _rouletteOffer in both modes, so the claimable offer's amounts are copied
        // into a fresh one. Its type stays empty, which keeps MarkViewedAndNext from marking a
        // roulette offer here.
        _rouletteOffer = RouletteOffer{};
        _rouletteOffer.rouletteBonusValues = _claimableOffer.rouletteBonusValues;
        _rouletteOffer.depositAmount = _claimableOffer.bonus;
        _winnerPosition = _claimableOffer.position;
        if (game) game->SetInteractable(true);
        if (RouletteReward* reward = _rewardQuantity.Get())
            reward->SetClaimAction([this] { ClickClaimButton(); });
        Show(_plusSpinText.Get(), false);
        Show(_quantityText.Get(), false);
        SetData();
    } else if (!args.empty()) {
        m_claimMode = false;
        _claimableOffer = ClaimableOffers{};
        if (game) game->SetInteractable(false);
        Show(_claimReward.Get(), true);
        const auto* offer = std::any_cast<RouletteOffer>(&args.front());
        _rouletteOffer = offer ? *offer : RouletteOffer{};
        // No winning slot in this mode: the hidden prize panel reads the first one.
        _winnerPosition = 0;
        if (Engine::Button* pay = _claimReward.Get()) {
            // Populate can run again on the same popup; without Clear a single tap would then call
            // PayOffer twice.
            pay->onClick.Clear();
            pay->onClick.Add(this, &OfferRoulettePopup::PayOffer);
            pay->SetInteractable(true);
        }
        Show(_plusSpinText.Get(), true);
        Show(_quantityText.Get(), true);
        SetData();
    } else {
        GoBack();
        return;
    }
    _openOfferAnimation = GetComponent<ShowPopUpAnimation>();
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &OfferRoulettePopup::GoBack);
    }
    Localize();
    OfferPopupCommon::SendPopupOfferEvent(ANALYTICS_SHOWN);
}

void OfferRoulettePopup::Localize() {
    const std::string spin = Localized(localizationManager, "#OFFER_ROULETTE_SPIN");
    if (Engine::Text* text = _tittleText.Get())
        text->SetText(Localized(localizationManager, "#OFFER_ROULETTE_TITLE"));
    if (Engine::Text* text = _spinTexxt.Get()) text->SetText(OfferPopupCommon::Upper(spin));
    if (Engine::Text* text = _getText.Get())
        text->SetText(Localized(localizationManager, "#OFFER_ROULETTE_GET"));
    if (Engine::Text* text = _plusSpinText.Get()) text->SetText("+ " + spin);
}

// Turns _rouletteOffer and _winnerPosition into wheel slots and captions, so both must be stored
// before the call. A missing wheel ends it before the callbacks and the prize text are set.
void OfferRoulettePopup::SetData() {
    const std::vector<float>& values = _rouletteOffer.rouletteBonusValues;
    m_slotTexts.clear();
    std::vector<Engine::Sprite> images;
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_slotTexts.push_back(StringUtilities::GetDollarString(values[i]));
        // Slots reuse the sprites in turn: with 3 sprites, slot 4 gets sprite 4 % 3 = 1. The empty
        // test also keeps the modulo from dividing by zero.
        if (!_images.empty()) images.push_back(_images[i % _images.size()]);
    }
    const std::string deposit = StringUtilities::GetDollarString(_rouletteOffer.depositAmount);
    if (Engine::Text* text = _claimRewardText.Get()) text->SetText(deposit);
    if (Engine::Text* text = _quantityText.Get()) text->SetText(deposit);
    RouletteGame* game = _game.Get();
    if (!game) return;
    game->Initialize(images, m_slotTexts);
    game->SetSelected(_winnerPosition);
    // The wheel keeps these callbacks, so they look the popup up through a Ref when called instead
    // of relying on this still being alive.
    Engine::Ref<OfferRoulettePopup> self(this);
    game->SetonClose([self] {
        if (OfferRoulettePopup* popup = self.Get()) popup->CloseRoulette();
    });
    game->SetAfterStopAction([self] {
        if (OfferRoulettePopup* popup = self.Get()) popup->RouletteSpinStopped();
    });
    game->SetonFinish([self] {
        if (OfferRoulettePopup* popup = self.Get()) popup->OnFinishedRoulette();
    });
    if (RouletteReward* reward = _rewardQuantity.Get(); reward && !m_slotTexts.empty()) {
        // Clamps the winning slot to the texts at hand: with 8 slots, position 9 becomes 7 and -1
        // becomes 0. Negative values are raised before the cast, which would otherwise turn -1
        // into a huge index and pick the last slot. The subtraction relies on m_slotTexts not
        // being empty, as tested above.
        const std::size_t slot =
            std::min(static_cast<std::size_t>(std::max(_winnerPosition, 0)), m_slotTexts.size() - 1);
        reward->SetQuantity(m_slotTexts[slot]);
    }
}

// Starts from an empty payment so that no field of an earlier one is left over. The wallet gets a
// copy inside std::any.
void OfferRoulettePopup::PayOffer() {
    _payment = WalletData::Payments{};
    _payment.id = _rouletteOffer.id;
    _payment.type = _rouletteOffer.type;
    _payment.currency = "USD";
    _payment.amount = _rouletteOffer.depositAmount;
    if (popupsManager) popupsManager->ShowWalletPopUp({std::any(_payment)}, {});
}

void OfferRoulettePopup::RouletteSpinStopped() {
    if (Engine::Button* pay = _claimReward.Get()) pay->SetInteractable(true);
}

void OfferRoulettePopup::OnFinishedRoulette() {
    if (RouletteReward* reward = _rewardQuantity.Get())
        reward->ShowReward(_images.empty() ? nullptr : &_images.front());
}

// Sends the claim and leaves the rest to ClaimCallback. The bar saves its balance first, before
// the server can change it, for the animation that OnBalanceLoaded starts.
void OfferRoulettePopup::ClaimOffer() {
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SaveLastBalanceForAnimation();
    if (!dataManager) return;
    // The flag pairs one hide with one show: HideLoading does nothing unless this popup raised the
    // loading screen itself.
    if (!m_loading) {
        m_loading = true;
        UIEvents::Trigger_ShowLoading();
    }
    // The reply may come after the popup was destroyed or filled again. The Ref covers the first
    // case and the opening number the second: a claim sent at opening 3 is ignored once Populate
    // has made it 4.
    const int opening = m_opening;
    Engine::Ref<OfferRoulettePopup> self(this);
    dataManager->SendClaimOfferReward(
        _claimableOffer.id, _claimableOffer.type, [self, opening](bool success) {
            if (OfferRoulettePopup* popup = self.Get(); popup && popup->m_opening == opening)
                popup->ClaimCallback(success);
        });
}

// A failure shows an alert, a registered user waits for the new balance, and a user who is not
// registered is led to the registration popup with the amount won. The loading screen is hidden
// first in each case.
void OfferRoulettePopup::ClaimCallback(bool success) {
    HideLoading();
    if (!success) {
        if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SetCanUpdateBalance(true);
        // Dismissing it closes every popup.
        if (popupsManager) popupsManager->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", true);
        return;
    }
    if (dataManager && dataManager->IsRegisteredUser()) {
        // Subscribes before asking for the balance, so a load that finishes at once is not missed.
        // Stopping first avoids a second subscription if an earlier wait is still on.
        StopWaitingForBalance();
        m_waitingForBalance = true;
        EventsManager::OnBalanceLoaded.Add(this, &OfferRoulettePopup::OnBalanceLoaded);
        ServerDataManager* server = dataManager->ServerManager();
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
        return;
    }
    PopsManager* pops = popupsManager;
    if (pops) {
        std::string won = Localized(localizationManager, "#OFFER_ROULETTE_NOT_REGISTERED");
        // The 3 is the length of the placeholder, of which just the first occurrence is replaced.
        // A text without it is shown unchanged.
        if (const std::size_t at = won.find("{0}"); at != std::string::npos)
            won.replace(at, 3, StringUtilities::GetDollarString(_claimableOffer.bonus));
        pops->OpenPopup(PopupTypes::REGISTER_AFTER_DEPOSIT, true, true);
        pops->Populate({std::any(Localized(localizationManager, "#CONGRATULATIONS", true)), std::any(won),
                        std::any(Localized(localizationManager, "#CONTINUE"))});
    }
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SetCanUpdateBalance(true);
}

// Unsubscribes before anything else, so later balance loads do not close the popup or start the
// animation again.
void OfferRoulettePopup::OnBalanceLoaded() {
    StopWaitingForBalance();
    GoBack();
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->AnimateBalance(true, false, {});
}

void OfferRoulettePopup::StopWaitingForBalance() {
    if (!m_waitingForBalance) return;
    m_waitingForBalance = false;
    EventsManager::OnBalanceLoaded.Remove(this, &OfferRoulettePopup::OnBalanceLoaded);
}

void OfferRoulettePopup::HideLoading() {
    if (!m_loading) return;
    m_loading = false;
    UIEvents::Trigger_HideLoading(false);
}

// The order matters: the current popup is taken off, then the offer is marked as viewed, and
// CheckShowOffers comes last. Asked earlier, it could open a popup that GoBack would then close.
// Populate leaves at most one of the two types filled.
void OfferRoulettePopup::MarkViewedAndNext() {
    if (popupsManager) popupsManager->GoBack();
    if (dataManager) {
        if (!_rouletteOffer.type.empty()) dataManager->SetOfferViewed(_rouletteOffer.type);
        if (!_claimableOffer.type.empty()) dataManager->SetOfferViewed(_claimableOffer.type);
    }
    ZUVManager* app = ZUVManager::Instance();
    if (OffersVisualization* offers = app ? app->GetOffersVisualization() : nullptr)
        offers->CheckShowOffers(false);
}

void OfferRoulettePopup::GoBack() {
    Show(_rewardQuantity.Get(), false);
    MarkViewedAndNext();
}

// Runs from the wheel's close callback. Unlike GoBack it leaves the prize panel as it is; the next
// Populate hides it.
void OfferRoulettePopup::CloseRoulette() {
    MarkViewedAndNext();
}

void OfferRoulettePopup::ClosePopUpAnimation() {
    OfferPopupCommon::PlayHideAnimation(_openOfferAnimation.Get());
}

Engine::Template OfferRoulettePopup::MakeTemplate() {
    return Engine::Template(
        "OfferRoulettePopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<OfferRoulettePopup>();
            // Placeholder slot art: three plain chips, reused in turn.
            for (const char* name : {"ChipGold", "ChipBlue", "ChipGreen"})
                popup->_images.push_back(PlainSprite(name, {120, 120}));
            popup->_tittleText = Label("Title", root.transform(), {900, 110}, {0, 760});
            popup->_tittleText->SetFontSize(60);
            popup->_tittleText->SetColor({1, 0.85f, 0.3f, 1});
            popup->_tittleText->SetText("DEPOSIT ROULETTE");
            popup->_getText = Label("Get", root.transform(), {900, 60}, {0, 680});
            popup->_getText->SetFontSize(36);
            popup->_getText->SetColor({1, 1, 1, 1});
            Engine::GameObject* gameObject = Element("Game", root.transform(), {900, 1100}, {0, 40});
            // Build has to come first: the wheel component, its spin button and the RewardQuantity
            // child are looked up below in what it created, and that child is used without a null
            // test.
            RouletteGame::Build(*gameObject);
            popup->_game = gameObject->GetComponent<RouletteGame>();
            if (Engine::Button* spin = popup->_game->_spinButton.Get())
                popup->_spinTexxt = spin->GetComponentInChildren<Engine::Text>();
            popup->_rewardQuantity =
                gameObject->transform()->Find("RewardQuantity")->gameObject()->GetComponent<RouletteReward>();
            popup->_quantityText = Label("Quantity", root.transform(), {440, 80}, {-220, -620});
            popup->_quantityText->SetFontSize(48);
            popup->_quantityText->SetColor({1, 1, 1, 1});
            popup->_plusSpinText = Label("PlusSpin", root.transform(), {440, 80}, {220, -620});
            popup->_plusSpinText->SetFontSize(36);
            popup->_plusSpinText->SetColor({1, 1, 1, 1});
            Engine::Text* caption = nullptr;
            popup->_claimReward = TextButton("PayButton", root.transform(), {440, 120}, {0, -740}, &caption);
            popup->_claimRewardText = caption;
            caption->SetFontSize(44);
            caption = nullptr;
            popup->closeButton =
                TextButton("CloseButton", root.transform(), {100, 100}, {440, 800}, &caption);
            caption->SetText("X");
            caption->SetFontSize(52);
        },
        true);
}

}  // namespace VEDErire
