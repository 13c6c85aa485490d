/*
 * Drives a wallet section whose buttons are shown, greyed or enabled according to what
 * OffersVisualization reports. SetUpPanelSection wires the buttons, and CheckOffersAvailable
 * derives their state; it also runs when the panel is enabled again and when a balance is loaded.
 * A claim goes from ClaimDepositPlan to ClaimCallback, then waits for the balance event before
 * OnBalanceUpdatedAnimation finishes it. The copy in _claimable carries the offer through those
 * steps.
 */
#include "Code/Offers/OffersPopUpPanel.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OfferPopupCommon.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

OffersVisualization* OfferChoice() {
    ZUVManager* app = AppAccess::App();
    return app ? app->GetOffersVisualization() : nullptr;
}

Engine::Image* ImageOf(const Engine::Ref<Engine::Button>& button) {
    return button.Get() ? button.Get()->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

// An update of the section removes the whole panel object instead of refreshing it.
void OffersPopUpPanel::CheckUpdateOfSection() {
    Engine::Destroy(gameObject());
}

// Can run more than once on the same panel: click handlers are cleared before being added and the
// logout listener is removed first, so they do not pile up. The wallet data is not used, since
// availability comes from OffersVisualization.
void OffersPopUpPanel::SetUpPanelSection(const WalletData&) {
    if (Engine::Button* roulette = _rouletteOffer.Get()) {
        roulette->onClick.Clear();
        roulette->onClick.Add(this, &OffersPopUpPanel::OpenRouletteOffer);
    }
    if (Engine::Button* deposit = _depositOffer.Get()) {
        deposit->onClick.Clear();
        deposit->onClick.Add(this, &OffersPopUpPanel::OpenDepositOffer);
    }
    if (Engine::Button* claim = _claimDepositOffer.Get()) {
        claim->onClick.Clear();
        claim->onClick.Add(this, &OffersPopUpPanel::ClaimDepositPlan);
    }
    WalletTab::Write(_headerText.Get(), WalletTab::Localized("#OFFERS_PANEL"));
    WalletTab::Write(_rouletteText.Get(), WalletTab::Localized("#OFFERS_PANEL_LUCKY_DEPOSIT"));
    WalletTab::Write(_depositText.Get(), WalletTab::Localized("#OFFERS_PANEL_SUPER_VALUE"));
    WalletTab::Write(_claimText.Get(), WalletTab::Localized("#VIDEO_REWARD_CLAIM"));
    CheckOffersAvailable();
    _initialized = true;
    EventsManager::OnUserLoggedOut.Remove(this, &OffersPopUpPanel::QuitEventsSubscription);
    EventsManager::OnUserLoggedOut.Add(this, &OffersPopUpPanel::QuitEventsSubscription);
}

void OffersPopUpPanel::Style(Engine::Text* text, bool available) {
    UIManager* ui = AppAccess::Ui();
    if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
        if (text) styles->StylingText(text, available ? AVAILABLE_STYLE : BLOCKED_STYLE);
}

// A deposit-plan reward that is present and not yet claimed takes precedence: the claim button
// appears with its bonus and the deposit button is greyed. Otherwise the claim button is hidden
// and the deposit button follows IsDepositPlanAvailable. Without an OffersVisualization nothing
// counts as available.
void OffersPopUpPanel::CheckOffersAvailable() {
    OffersVisualization* offers = OfferChoice();
    const ClaimableOffers* claimable = offers ? offers->IsDepositPlanClaimAvailable() : nullptr;
    // Copied at once, because the pointer leads into the offers kept by OffersVisualization, and
    // the availability calls below read those afresh, which may invalidate it.
    _claimable = claimable ? std::optional<ClaimableOffers>(*claimable) : std::nullopt;
    const bool waiting = _claimable && !_claimable->claimed;
    if (Engine::Button* claim = _claimDepositOffer.Get()) claim->gameObject()->SetActive(waiting);
    if (waiting) {
        if (Engine::Image* image = ImageOf(_depositOffer)) image->SetMaterial(_greyScaleMaterial);
        Style(_depositText.Get(), false);
        WalletTab::Write(_claimValueText.Get(), StringUtilities::GetDollarString(_claimable->bonus));
    } else {
        const bool plan = offers && offers->IsDepositPlanAvailable();
        if (Engine::Button* deposit = _depositOffer.Get()) deposit->SetInteractable(plan);
        if (Engine::Image* image = ImageOf(_depositOffer)) image->SetMaterial(plan ? "" : _greyScaleMaterial);
        Style(_depositText.Get(), plan);
    }
    const bool roulette = offers && offers->IsRouletteAvailable();
    if (Engine::Button* button = _rouletteOffer.Get()) button->SetInteractable(roulette);
    if (Engine::Image* image = ImageOf(_rouletteOffer))
        image->SetMaterial(roulette ? "" : _greyScaleMaterial);
    Style(_rouletteText.Get(), roulette);
}

// Does nothing without a claimable offer from the last CheckOffersAvailable. The bar saves its
// balance before the request goes out, so that the amount before the claim is kept for the closing
// animation.
void OffersPopUpPanel::ClaimDepositPlan() {
    DataManager* data = AppAccess::Data();
    if (!_claimable || !data) return;
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SaveLastBalanceForAnimation();
    data->SendClaimOfferReward(_claimable->id, _claimable->type,
                               [self = Engine::Ref<OffersPopUpPanel>(this)](bool ok) {
                                   if (OffersPopUpPanel* panel = self.Get()) panel->ClaimCallback(ok);
                               });
}

// Success does not finish the claim: the new balance is requested, and OnBalanceUpdatedAnimation
// does the rest once it is loaded. The listener is added before the request so that a quick answer
// is not missed, and removed first so that two claims do not leave two listeners.
void OffersPopUpPanel::ClaimCallback(bool status) {
    if (status) {
        EventsManager::OnBalanceLoaded.Remove(this, &OffersPopUpPanel::OnBalanceUpdatedAnimation);
        EventsManager::OnBalanceLoaded.Add(this, &OffersPopUpPanel::OnBalanceUpdatedAnimation);
        DataManager* data = AppAccess::Data();
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
        return;
    }
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->SetCanUpdateBalance(true);
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
}

// Unsubscribes itself, so an ordinary balance load later on does not mark the offer claimed again
// or replay the animation.
void OffersPopUpPanel::OnBalanceUpdatedAnimation() {
    GoBack();
    EventsManager::OnBalanceLoaded.Remove(this, &OffersPopUpPanel::OnBalanceUpdatedAnimation);
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->AnimateBalance(true, false, {});
}

// Closes no popup itself: it records the claim, asks for the next offer popup, then refreshes the
// buttons. The refresh comes last so that it reads the offers after the claimed mark was set.
void OffersPopUpPanel::GoBack() {
    if (DataManager* data = AppAccess::Data())
        if (_claimable) data->SetOfferClaimed(_claimable->type);
    if (OffersVisualization* offers = OfferChoice()) offers->CheckShowOffers(false);
    CheckOffersAvailable();
}

void OffersPopUpPanel::OpenDepositOffer() {
    if (OffersVisualization* offers = OfferChoice()) offers->ShowStarterDepositPlan();
}

void OffersPopUpPanel::OpenRouletteOffer() {
    if (OffersVisualization* offers = OfferChoice()) offers->ShowRoulettePopup();
}

// Drops just the button refresh. A claim still waiting for its balance keeps its own listener, so
// it can finish while the panel is disabled.
void OffersPopUpPanel::QuitEventsSubscription() {
    EventsManager::OnBalanceLoaded.Remove(this, &OffersPopUpPanel::CheckOffersAvailable);
}

// Pairs with OnDisable, so a disabled panel does not refresh on balance loads. The direct call
// catches up with what changed meanwhile, but not before SetUpPanelSection has run.
void OffersPopUpPanel::OnEnable() {
    EventsManager::OnBalanceLoaded.Remove(this, &OffersPopUpPanel::CheckOffersAvailable);
    EventsManager::OnBalanceLoaded.Add(this, &OffersPopUpPanel::CheckOffersAvailable);
    if (_initialized) CheckOffersAvailable();
}

void OffersPopUpPanel::OnDisable() {
    QuitEventsSubscription();
}

// Removes the claim and logout listeners too, which OnDisable leaves in place; the events would
// otherwise keep pointing at a destroyed panel.
void OffersPopUpPanel::OnDestroy() {
    QuitEventsSubscription();
    EventsManager::OnBalanceLoaded.Remove(this, &OffersPopUpPanel::OnBalanceUpdatedAnimation);
    EventsManager::OnUserLoggedOut.Remove(this, &OffersPopUpPanel::QuitEventsSubscription);
}

Engine::Template OffersPopUpPanel::PlaceholderTemplate() {
    return Engine::Template(
        "OffersPopUpPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            constexpr float H = 360;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({1000, H});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.2f, 0.25f, 0.38f, 1});
            auto* panel = root.AddComponent<OffersPopUpPanel>();
            panel->_greyScaleMaterial = Engine::Graphic::GREYSCALE_MATERIAL;
            Engine::Transform* t = root.transform();
            const Engine::Color light{1, 1, 1, 1};
            panel->_headerText = FitLabel("Header", t, {900, 60}, {0, 140}, 40, "OFFERS", light);
            // The buttons are 300 wide and 320 apart, which leaves gaps of 20; the row spans 940
            // of the panel's 1000.
            Engine::Text* roulette = nullptr;
            panel->_rouletteOffer =
                LabelledButton("Roulette", t, {300, 200}, {-320, -20}, {0.55f, 0.3f, 0.75f, 1},
                               "LUCKY DEPOSIT", 30, light, &roulette);
            panel->_rouletteText = roulette;
            Engine::Text* deposit = nullptr;
            panel->_depositOffer =
                LabelledButton("Deposit", t, {300, 200}, {0, -20}, {0.18f, 0.62f, 0.34f, 1}, "SUPER VALUE",
                               30, light, &deposit);
            panel->_depositText = deposit;
            Engine::Text* claim = nullptr;
            panel->_claimDepositOffer =
                LabelledButton("Claim", t, {300, 200}, {320, -20}, {0.98f, 0.78f, 0.22f, 1}, "CLAIM", 30,
                               {{0.1f, 0.12f, 0.2f, 1}}, &claim);
            panel->_claimText = claim;
            panel->_claimValueText = FitLabel("ClaimValue", panel->_claimDepositOffer.Get()->transform(),
                                              {280, 50}, {0, -60}, 30, "$0", {0.1f, 0.12f, 0.2f, 1});
            // Stays hidden until CheckOffersAvailable finds a reward waiting to be claimed.
            panel->_claimDepositOffer.Get()->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
