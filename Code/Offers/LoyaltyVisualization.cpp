/*
 * Fetches the player's loyalty record and turns it into at most one popup. Sign-ins reach the
 * registered controller through a file-level pointer and must pass the gates in CheckShow, while
 * ShowRoulette and ShowDailyReward skip them; both routes meet in Request. The record arrives in a
 * callback, so the current view and popup are judged at that moment, not when the request was
 * made. LoadedLoyaltyData keeps the record, picks the popup and then notifies the dispatcher's
 * listeners.
 */
#include "Code/Offers/LoyaltyVisualization.h"

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Offers/LoyaltyRoulette.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {
namespace {

void CheckShowOnLogin();
// The controller that sign-ins are passed on to, not owned; null when there is none.
LoyaltyVisualization* g_registered = nullptr;

void CheckShowOnLogin() {
    if (g_registered) g_registered->CheckShow();
}

}  // namespace

LoyaltyVisualization::LoyaltyVisualization(DataManager* dataManager, ZUVManager* zuvManager)
    : _dataManager(dataManager), _zuvManager(zuvManager) {
    // Registered exactly once, whichever controller was made last.
    EventsManager::OnUserLogged.Remove(&CheckShowOnLogin);
    EventsManager::OnUserLogged.Add(&CheckShowOnLogin);
    g_registered = this;
}

LoyaltyVisualization::~LoyaltyVisualization() {
    // An older controller may be destroyed after a newer one was made: with A made and then B,
    // destroying A must leave B registered.
    if (g_registered == this) {
        g_registered = nullptr;
        EventsManager::OnUserLogged.Remove(&CheckShowOnLogin);
    }
}

// A missing manager or the lack of a current view counts as an improper view, so nothing opens
// before the UI is up.
bool LoyaltyVisualization::CheckProperViews() const {
    UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    View* current = views ? views->Current() : nullptr;
    if (!current) return false;
    const std::string& name = current->Type;
    return name == ViewTypes::LAYOUT_PLAY || name == ViewTypes::LAYOUT_GAMES ||
           name == ViewTypes::LAYOUT_WALLET || name == ViewTypes::LAYOUT_OFFERS;
}

void LoyaltyVisualization::CheckShow() {
    if (!_dataManager) return;
    // The comparison is strict: an expiry equal to the present moment already counts as expired.
    if (!(_dataManager->GetExpireTime() > Engine::DateTime::Now())) return;
    LocalDataManager* local = _dataManager->GetLocalData();
    if (!local || !local->GetFirstTutorialEnded()) return;
    if (!CheckProperViews()) return;
    if (!_dataManager->logged) return;
    Request(false, false, {});
}

void LoyaltyVisualization::ShowRoulette(AllowClaimCallback callbackAllowClaim) {
    // Set before the request because LoadedLoyaltyData reads it when the record arrives. It stands
    // in for the record's available flag only; isAbleToClaim and a proper view are still required.
    _showRouletteOnDemand = true;
    Request(true, false, std::move(callbackAllowClaim));
}

void LoyaltyVisualization::ShowDailyReward(AllowClaimCallback callbackAllowClaim) {
    Request(true, true, std::move(callbackAllowClaim));
}

void LoyaltyVisualization::Request(bool ignoreRouletteManuallyClosed, bool toDailyReward,
                                   AllowClaimCallback callbackAllowClaim) {
    if (!_dataManager) return;
    // The callbacks hold a weak token and test it before touching this, since the answer can
    // outlive the controller.
    std::weak_ptr<int> alive = m_alive;
    _dataManager->GetLoyaltyProgramData(
        [this, alive, toDailyReward](const LoyaltyData& record) {
            if (alive.expired()) return;
            if (toDailyReward)
                ShowDailyReward(record);
            else
                LoadedLoyaltyData(record);
        },
        ignoreRouletteManuallyClosed,
        [alive, callbackAllowClaim](bool isAbleToClaim, int32_t minutes) {
            if (!alive.expired() && callbackAllowClaim) callbackAllowClaim(isAbleToClaim, minutes);
        });
}

void LoyaltyVisualization::LoadedLoyaltyData(const LoyaltyData& record) {
    _loyaltyData = record;
    PopsManager* pops = nullptr;
    if (UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr) pops = ui->popsManager();
    if ((record.available || _showRouletteOnDemand) && record.isAbleToClaim && CheckProperViews()) {
        if (record.isRoulette) {
            PopUp* current = pops ? pops->Current() : nullptr;
            auto* roulette = dynamic_cast<Roulette*>(current);
            // A roulette that is current but not visible may be opened again; a different current
            // popup blocks it.
            if (pops && (!current || (roulette && !roulette->IsVisible()))) {
                pops->OpenPopup(PopupTypes::ROULETTE, true, true);
                if (auto* opened = dynamic_cast<Roulette*>(pops->Current()))
                    opened->InitializeRoulette(record);
            }
        } else {
            ShowDailyReward(record);
        }
    } else if (record.showNoFtdPlayerDailyOffer && pops) {
        pops->OpenPopup(PopupTypes::PERSONAL_OFFER, true, true);
    }
    // A demand covers one record, whether or not it led to a popup.
    _showRouletteOnDemand = false;
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke(LOYALTY_DATA_LOADED);
}

// Reached directly from an on-demand request too; that route neither keeps the record nor sends
// LOYALTY_DATA_LOADED.
void LoyaltyVisualization::ShowDailyReward(const LoyaltyData& record) {
    UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) return;
    PopUp* current = pops->Current();
    auto* daily = dynamic_cast<DailyRewardsPopUp*>(current);
    if (current && !(daily && !daily->IsVisible())) return;
    pops->OpenPopup(PopupTypes::DAILY_REWARD, true, true);
    if (auto* opened = dynamic_cast<DailyRewardsPopUp*>(pops->Current()))
        opened->SetRewards(record.awards, InvariantText::FromInt(record.selected));
}

}  // namespace VEDErire
