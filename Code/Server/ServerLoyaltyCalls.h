#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Analytics/RewardData.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/WalletRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class ServerDataManager;
class ZUVManager;

// The loyalty, rewards and market endpoints, run through the manager's request routines: the daily
// reward and the roulette, reward claims, the prize shop and achievement claims. Each operation
// starts one routine on the app manager and returns at once; a failure ("ERROR" or a reply that
// cannot be read) answers its callback once with false or no record. A call the transport drops
// (a repeat within a second, no session, maintenance) gets no answer. Shipping data is personal:
// it is never logged.
class ServerLoyaltyCalls {
public:
    // The roulette claim: the slot the wheel stopped on, and the availability it was shown with.
    struct RouletteData {
        int32_t position = 0;
        std::string availabilityStatus;

        bool operator==(const RouletteData&) const = default;

        ZUV_RECORD(RouletteData, position, availabilityStatus)
    };
    // The refusal of the offered reward.
    struct RefuseData {
        bool close = true;

        bool operator==(const RefuseData&) const = default;

        ZUV_RECORD(RefuseData, close)
    };

    using LoyaltyCallback = std::function<void(const LoyaltyData&)>;
    // (isAbleToClaim, minutesToResetRoulette).
    using AllowClaimCallback = std::function<void(bool, int32_t)>;
    using ClaimCallback = std::function<void(const std::optional<ResponseClaimData>&)>;
    using BoolCallback = std::function<void(bool)>;
    using AmountCallback = std::function<void(bool, const std::optional<AmountType>&)>;
    using OfferCallback = std::function<void(bool, const std::optional<WalletData::Payments>&)>;
    using PrizesCallback = std::function<void(const std::optional<PrizesSectionData>&)>;
    using BuyCallback = std::function<void(const std::optional<ResponseBuyData>&)>;

    static constexpr const char* LOYALTY_PATH = "loyalty";
    static constexpr const char* REWARDS_CLAIM_PATH = "rewards/claim";
    static constexpr const char* UNREGISTERED_CLAIM_PATH = "loyalty/player/update-info";
    static constexpr const char* MARKET_PATH = "market-items";
    static constexpr int LOYALTY_RETRIES = 3;

    explicit ServerLoyaltyCalls(ServerDataManager* manager);
    ~ServerLoyaltyCalls();
    ServerLoyaltyCalls(const ServerLoyaltyCalls&) = delete;
    ServerLoyaltyCalls& operator=(const ServerLoyaltyCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // The daily reward and roulette state. Never fails: after a failure the callback gets an
    // unavailable roulette (available and isAbleToClaim false, 0 minutes). The state callback runs
    // first, then callbackAllowClaim when given.
    void GetLoyaltyProgramData(LoyaltyCallback callback, bool ignoreRouletteManuallyClosed,
                               AllowClaimCallback callbackAllowClaim = {});
    // Claims the daily reward (empty body) or, with isRoulette, the roulette slot.
    void SendClaimReward(ClaimCallback callback, bool isRoulette, const RouletteData& rouletteData);
    // Refuses the offered reward.
    void SendRefuseReward(BoolCallback callback);
    // A reward earned elsewhere (level up, video, mission): an offer when rewardData.type is OFFER,
    // else an amount. Exactly one of the two callbacks answers, with false on any failure.
    void ClaimReward(const RewardData& rewardData, AmountCallback callbackAmountType,
                     OfferCallback callbackOffer);
    // The contact data of a roulette winner without an account.
    void SendClaimNoRegisteredUser(const UnregisteredClaimData& claimData, BoolCallback callback);
    void GetPrizesSectionData(PrizesCallback callback);
    // Buys a prize with practice money. The shipping texts travel form-escaped; the caller's record
    // is left as it was, so a retry sends the same texts. A successful reply's shipping info
    // becomes the player's.
    void SendBuyPrizeBySpins(const std::string& prizeId, BuyCallback callback,
                             const std::optional<ShippingInfo>& shippingInfo = std::nullopt);
    void SendClaimAchievement(const std::string& betId, BoolCallback callback);

    // The shipping form as the purchase sends it: its eight texts form-escaped.
    static ShippingInfo EscapedShippingInfo(ShippingInfo shippingInfo);

private:
    std::string Url(const std::string& path) const;
    void Start(const char* name, Engine::Routine routine);
    // The reply of a signed POST with the family's standard flags, or nothing when it was dropped.
    Engine::Routine Post(std::string path, std::string body,
                         std::shared_ptr<std::optional<std::string>> reply);

    Engine::Routine LoyaltyRoutine(std::string query, LoyaltyCallback callback,
                                   AllowClaimCallback callbackAllowClaim);
    Engine::Routine ClaimRoutine(std::string body, ClaimCallback callback);
    Engine::Routine PassFailRoutine(const char* what, std::string path, std::string body,
                                    BoolCallback callback);
    Engine::Routine ClaimRewardRoutine(std::string body, bool offer, AmountCallback callbackAmountType,
                                       OfferCallback callbackOffer);
    Engine::Routine PrizesRoutine(PrizesCallback callback);
    Engine::Routine BuyRoutine(std::string path, std::string body, BuyCallback callback);

    ServerDataManager* m_serverDataManager;
    Engine::Ref<ZUVManager> zuvManager;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
