#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Wallet/PopupOffers.h"

namespace VEDErire {

class DataManager;
class ZUVManager;

// Decides which offer popup the player sees, and when. Screens call CheckShowOffers when an offer
// may be due; each offer popup calls it again when it closes, so the offers come one after the
// other until none is left.
class OffersVisualization {
public:
    static constexpr const char* DEPOSIT_PLAN = "DEPOSIT-PLAN";
    static constexpr const char* NOFTD_DEPOSIT_ROULETTE = "NOFTD-DEPOSIT-ROULETTE";
    static constexpr const char* DEPOSIT_ROULETTE = "DEPOSIT-ROULETTE";

    // The popups it opens and the views it looks at.
    static constexpr const char* CLAIM_DEPOSIT_PLAN_POPUP = "Claim Deposit Plan";
    static constexpr const char* OFFER_ROULETTE_POPUP = "Offer Roulette";
    static constexpr const char* STARTER_PACK_POPUP = "Starter Pack";
    static constexpr const char* DEPOSIT_PLAN_POPUP = "Deposit Plan";
    static constexpr const char* REGISTER_VIEW = "Register";
    static constexpr const char* MATCH_RESULT_VIEW = "Match result";
    // The developer menu's switch that hides offers outside production.
    static constexpr const char* SHOW_OFFERS_KEY = "ShowOffers";

    OffersVisualization(DataManager* dataManager, ZUVManager* manager);
    ~OffersVisualization();
    OffersVisualization(const OffersVisualization&) = delete;
    OffersVisualization& operator=(const OffersVisualization&) = delete;

    // Runs when a check finds no more offer to show.
    void SetFinishedShowOffers(std::function<void()> action) { _finishedShowOffers = std::move(action); }
    void CheckShowOffers(bool onlyClaimable);
    bool HasOffersToShow();
    void ShowActives();
    void ShowPopUps();
    // Opens the popup with the offer as its argument and marks the offers of that type as shown;
    // nothing while advertising is off.
    template <class Offer>
    void OpenOfferPopUp(const std::string& popup, const Offer& offer, const std::string& type) {
        OpenOfferPopUpWith(popup, std::any(offer), type);
    }
    static bool OffersToDisplay(const std::vector<ClaimableOffers>& offers);
    void ShowStarterDepositPlan();
    void ShowRoulettePopup();
    void ShowClaimableDepositPlan();
    bool IsRouletteAvailable();
    bool IsDepositPlanAvailable();
    // The first claimable deposit plan; null when there is none.
    const ClaimableOffers* IsDepositPlanClaimAvailable();

private:
    // The shared tests before anything is shown; reads the offers. matchResultStops: the
    // "Match result" view stops too.
    bool PassesGate(bool matchResultStops);
    void ReadOffers();
    std::string CurrentView() const;
    void OpenOfferPopUpWith(const std::string& popup, std::any offer, const std::string& type);

    DataManager* _dataManager;
    ZUVManager* _zuvManager;
    PopupOffers _popupOffers;
    std::function<void()> _finishedShowOffers;
    // Popup close events and the tutorial wait check it before touching this object.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace VEDErire
