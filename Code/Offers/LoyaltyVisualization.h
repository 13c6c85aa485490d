#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/RewardRecords.h"

namespace VEDErire {

class DataManager;
class ZUVManager;

// The loyalty programme's controller, one for the run of the app. After every sign-in and when
// certain screens ask, it fetches the player's loyalty state and opens the one popup that state
// calls for: the roulette, the daily reward or the personal offer. It keeps the last record for
// the offers tab's button and the wallet's reward panels.
class LoyaltyVisualization {
public:
    // (isAbleToClaim, minutesToResetRoulette) of the received record; may be empty.
    using AllowClaimCallback = std::function<void(bool, int32_t)>;

    static constexpr const char* LOYALTY_DATA_LOADED = "loyaltyDataLoaded";

    LoyaltyVisualization(DataManager* dataManager, ZUVManager* zuvManager);
    ~LoyaltyVisualization();
    LoyaltyVisualization(const LoyaltyVisualization&) = delete;
    LoyaltyVisualization& operator=(const LoyaltyVisualization&) = delete;

    bool IsRoulette() const { return _loyaltyData && _loyaltyData->isRoulette; }
    bool IsAbleToClaim() const { return _loyaltyData && _loyaltyData->isAbleToClaim; }
    std::string AvailabilityStatus() const {
        return _loyaltyData ? _loyaltyData->availabilityStatus : std::string(LoyaltyData::UNAVAILABLE);
    }
    std::string GetTime() const { return _loyaltyData ? _loyaltyData->rouletteAvailableDate : std::string(); }
    const std::optional<LoyaltyData>& KeptData() const { return _loyaltyData; }

    void SetLoyaltyData(const LoyaltyData& data) { _loyaltyData = data; }
    // The automatic check: a valid sign-in, the first tutorial ended and a proper view.
    void CheckShow();
    bool CheckProperViews() const;
    void ShowRoulette(AllowClaimCallback callbackAllowClaim);
    void ShowDailyReward(AllowClaimCallback callbackAllowClaim);
    void LoadedLoyaltyData(const LoyaltyData& record);
    void ShowDailyReward(const LoyaltyData& record);

private:
    void Request(bool ignoreRouletteManuallyClosed, bool toDailyReward,
                 AllowClaimCallback callbackAllowClaim);

    DataManager* _dataManager;
    ZUVManager* _zuvManager;
    bool _showRouletteOnDemand = false;
    std::optional<LoyaltyData> _loyaltyData;
    // Answers that arrive after the controller has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
