/*
 * Decides which offer popup opens next and keeps the sequence going. CheckShowOffers first asks
 * PassesGate, which also refreshes _popupOffers; claimable offers then go to ShowActives and
 * regular ones to ShowPopUps. OpenOfferPopUpWith marks the offer viewed and, where the popup does
 * not chain by itself, hooks its close event so that the check runs again. ShowStarterDepositPlan,
 * ShowRoulettePopup and ShowClaimableDepositPlan skip the gate and read the offers themselves.
 * Delayed callbacks test m_alive, since they can outlast the object.
 */
#include "Code/Offers/OffersVisualization.h"

#include <algorithm>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OfferPopupCommon.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Storage/Preferences.h"

namespace VEDErire {
namespace {

// The model keeps the three offers and the season pass as plain records: one that is all
// defaults is one the server never sent.
bool OffersAbsent(const PopupOffers& popupOffers) {
    return popupOffers.offers == Offers{};
}

bool SeasonPassAbsent(const WalletData& wallet) {
    return wallet.seasonPass == SeasonPassData{};
}

// An offer is due when it has a type, was not displayed yet and asks for a popup.
template <class Offer>
bool Due(const Offer& offer) {
    return !offer.type.empty() && !offer.displayed && offer.showPopup;
}

// Both functions are taken by value, so they live in the coroutine's frame and stay valid after
// the caller has returned.
Engine::Routine WaitThen(std::function<bool()> ready, std::function<void()> then) {
    Engine::WaitUntil wait(std::move(ready));
    co_await wait;
    then();
}

}  // namespace

OffersVisualization::OffersVisualization(DataManager* dataManager, ZUVManager* manager)
    : _dataManager(dataManager), _zuvManager(manager) {}

OffersVisualization::~OffersVisualization() {
    *m_alive = false;
}

std::string OffersVisualization::CurrentView() const {
    // The lobby's user interface, wherever it is: without one no view is on screen.
    UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr;
    if (!ui) ui = Engine::FindObjectOfType<UIManager>();
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    return views ? views->CurrentType() : std::string();
}

void OffersVisualization::ReadOffers() {
    if (_dataManager) _popupOffers = _dataManager->GetOffersData();
}

// Besides answering, a pass refreshes _popupOffers and guarantees that _dataManager and its local
// data are not null; CheckShowOffers relies on both. The offers are read after the settings and
// tutorial tests, so a refusal there leaves the kept copy as it was.
bool OffersVisualization::PassesGate(bool matchResultStops) {
    if (!_dataManager) return false;
    const SO_VedErireSettings* asset = _zuvManager ? _zuvManager->Settings() : nullptr;
    const VedErireSettings settings = asset ? asset->Value : VedErireSettings{};
    if (settings.Environment != ENVIRONMENT::PRODUCTION && Engine::Preferences::GetInt(SHOW_OFFERS_KEY) == 1)
        return false;
    if (settings.BuildType == BUILD_TYPE::NoPayments) return false;
    LocalDataManager* local = _dataManager->GetLocalData();
    if (!local || local->GetTutorialStep() != DataManager::TUTORIAL_DONE) return false;
    ReadOffers();
    const std::string view = CurrentView();
    if (view == REGISTER_VIEW) return false;
    if (matchResultStops && view == MATCH_RESULT_VIEW) return false;
    return true;
}

// One entry not yet displayed is enough; an empty list gives false.
bool OffersVisualization::OffersToDisplay(const std::vector<ClaimableOffers>& offers) {
    return std::any_of(offers.begin(), offers.end(), [](const ClaimableOffers& o) { return !o.displayed; });
}

// Claimable offers go first, and one that was not displayed holds back the regular offers in this
// pass. The regular ones need a season pass that was sent and is not active, and onlyClaimable
// leaves them out.
void OffersVisualization::CheckShowOffers(bool onlyClaimable) {
    Log::Show(std::string("OffersVisualization: checking the offers") +
              (onlyClaimable ? " (claimable only)" : ""));
    if (!PassesGate(true)) return;
    if (OffersToDisplay(_popupOffers.claimableOffers)) {
        ShowActives();
        return;
    }
    if (OffersAbsent(_popupOffers)) return;
    const WalletData& wallet = _dataManager->GetWalletData();
    if (SeasonPassAbsent(wallet) || wallet.seasonPass.active || onlyClaimable) return;
    LocalDataManager* local = _dataManager->GetLocalData();
    if (local->GetPlayTutorialHasBeenSeen() || !_zuvManager) {
        ShowPopUps();
        return;
    }
    // The routine can outlast this object. The wait therefore also ends when the flag is gone or
    // false, and the second test keeps ShowPopUps from running on a destroyed object, since the
    // end of the wait does not tell which condition caused it.
    const std::weak_ptr<bool> alive = m_alive;
    _zuvManager->StartRoutine(WaitThen(
        [alive, local] { return alive.expired() || !*alive.lock() || local->GetPlayTutorialHasBeenSeen(); },
        [this, alive] {
            if (auto on = alive.lock(); on && *on) ShowPopUps();
        }));
}

// Answers without opening anything. Unlike CheckShowOffers it is not stopped by the match result
// view and does not wait for the play tutorial.
bool OffersVisualization::HasOffersToShow() {
    if (!PassesGate(false)) return false;
    if (OffersToDisplay(_popupOffers.claimableOffers)) return true;
    if (OffersAbsent(_popupOffers)) return false;
    const WalletData& wallet = _dataManager->GetWalletData();
    if (SeasonPassAbsent(wallet) || wallet.seasonPass.active) return false;
    const Offers& offers = _popupOffers.offers;
    return Due(offers.starterPack) || Due(offers.depositRoulette) || Due(offers.depositPlan);
}

void OffersVisualization::ShowActives() {
    Log::Show("OffersVisualization: showing the claimable offers");
    if (PopsManager* pops = _zuvManager ? _zuvManager->PopsManager() : nullptr) pops->ForceClose(false);
    // A copy: opening a popup marks the kept offers as shown.
    const std::vector<ClaimableOffers> claimable = _popupOffers.claimableOffers;
    // The loop goes on after a popup is opened, so several claimable offers can open in one call;
    // the prize animation is tested anew for each one. Types without a popup here are passed over.
    for (const ClaimableOffers& offer : claimable) {
        const bool deposit = offer.type == DEPOSIT_PLAN || offer.type == DEPOSIT_ROULETTE;
        if (deposit && CurrentView() == REGISTER_VIEW) break;
        if (_dataManager->GetShowPrizesPlayAnimation()) break;
        if (offer.displayed) continue;
        if (offer.type == DEPOSIT_PLAN)
            OpenOfferPopUp(CLAIM_DEPOSIT_PLAN_POPUP, offer, offer.type);
        else if (offer.type == NOFTD_DEPOSIT_ROULETTE || offer.type == DEPOSIT_ROULETTE)
            OpenOfferPopUp(OFFER_ROULETTE_POPUP, offer, offer.type);
    }
}

// Opens at most one popup, in the order starter pack, roulette, deposit plan. With the last two
// due, the roulette opens now and the plan waits for a later check that finds the roulette
// displayed.
void OffersVisualization::ShowPopUps() {
    const Offers& offers = _popupOffers.offers;
    if (Due(offers.starterPack)) {
        OpenOfferPopUp(STARTER_PACK_POPUP, offers.starterPack, offers.starterPack.type);
        return;
    }
    if (Due(offers.depositRoulette)) {
        OpenOfferPopUp(OFFER_ROULETTE_POPUP, offers.depositRoulette, offers.depositRoulette.type);
        return;
    }
    if (Due(offers.depositPlan)) {
        OpenOfferPopUp(DEPOSIT_PLAN_POPUP, offers.depositPlan, offers.depositPlan.type);
        return;
    }
    // HasOffersToShow runs the gate again and reads the offers afresh. The optional finished
    // callback is called when it reports nothing to show.
    const bool more = HasOffersToShow();
    Log::Show(std::string("OffersVisualization: no offer popup due; offers to show: ") +
              (more ? "yes" : "no"));
    if (!more && _finishedShowOffers) _finishedShowOffers();
}

// The offer counts as viewed as soon as its popup is filled, not when it closes. The early returns
// leave it unmarked, so it can still be due later.
void OffersVisualization::OpenOfferPopUpWith(const std::string& popup, std::any offer,
                                             const std::string& type) {
    if (!_dataManager || !_dataManager->IsActiveAdvertising) return;
    PopsManager* pops = _zuvManager ? _zuvManager->PopsManager() : nullptr;
    if (!pops) {
        Log::Show("OffersVisualization: no popup manager; the offer popup is not shown",
                  Log::LogType::WARNING);
        return;
    }
    pops->OpenPopup(popup, true, true);
    pops->Populate({std::move(offer)});
    _dataManager->SetOfferViewed(type);
    // The next offer, if any, once this one closes (none when the request was refused). The
    // offer popups that ask for it themselves when they go back need no hook.
    PopUp* opened = pops->Current();
    if (!opened || opened->Type != popup || dynamic_cast<ChainsNextOffer*>(opened)) return;
    const std::weak_ptr<bool> alive = m_alive;
    opened->OnClose().Add([this, alive] {
        if (auto on = alive.lock(); on && *on) CheckShowOffers(false);
    });
}

// Ignores whether an offer was displayed, so the player can open it again. A deposit plan wins
// over the starter pack when both were sent.
void OffersVisualization::ShowStarterDepositPlan() {
    ReadOffers();
    const Offers& offers = _popupOffers.offers;
    if (!offers.depositPlan.type.empty()) {
        OpenOfferPopUp(DEPOSIT_PLAN_POPUP, offers.depositPlan, offers.depositPlan.type);
        return;
    }
    // Without a pack the popup would be an empty panel: say there is no offer instead.
    if (offers.starterPack.packs.empty()) {
        Log::Show("OffersVisualization: no starter pack is offered", Log::LogType::WARNING);
        if (PopsManager* pops = _zuvManager ? _zuvManager->PopsManager() : nullptr)
            pops->ShowAlertPopup("#WARNING", "#POP_BONUS_OFFER_USED", PopsManager::ACCEPT, false);
        return;
    }
    OpenOfferPopUp(STARTER_PACK_POPUP, offers.starterPack, offers.starterPack.type);
}

void OffersVisualization::ShowRoulettePopup() {
    ReadOffers();
    const Offers& offers = _popupOffers.offers;
    if (!offers.depositRoulette.type.empty())
        OpenOfferPopUp(OFFER_ROULETTE_POPUP, offers.depositRoulette, offers.depositRoulette.type);
}

// Loops over a copy, since opening a popup can change the kept offers meanwhile. The displayed and
// claimed flags are not looked at here.
void OffersVisualization::ShowClaimableDepositPlan() {
    ReadOffers();
    const std::vector<ClaimableOffers> claimable = _popupOffers.claimableOffers;
    for (const ClaimableOffers& offer : claimable)
        if (offer.type == DEPOSIT_PLAN) OpenOfferPopUp(CLAIM_DEPOSIT_PLAN_POPUP, offer, offer.type);
}

// Looks at the type alone, so an offer that was already displayed still counts as available.
bool OffersVisualization::IsRouletteAvailable() {
    ReadOffers();
    return !_popupOffers.offers.depositRoulette.type.empty();
}

bool OffersVisualization::IsDepositPlanAvailable() {
    ReadOffers();
    return !_popupOffers.offers.depositPlan.type.empty();
}

// Returns the first deposit-plan entry, claimed or not, or null. The pointer leads into
// _popupOffers and can be relied on just until the next ReadOffers, so a caller that keeps the
// offer must copy it.
const ClaimableOffers* OffersVisualization::IsDepositPlanClaimAvailable() {
    ReadOffers();
    for (const ClaimableOffers& offer : _popupOffers.claimableOffers)
        if (offer.type == DEPOSIT_PLAN) return &offer;
    return nullptr;
}

}  // namespace VEDErire
