// The advert reports the app sends ("player/ad/view"): one per step of a load or a show, kept in
// the store under the signed-in player, among the account's bounded latest events. The premium
// video offer ("player/ad/hasToOfferPremiumAd") and its claim ("rewards/claim"): practice money,
// once per loaded advert and a few a day, since nothing here can prove that a video was watched.
// The claim comes as the video ends, possibly before its reports, so it does not wait for them.
#include <optional>
#include <string>
#include <string_view>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "Engine/Codec/JsonRecord.h"

namespace BackEnd {
namespace {

// A report with both descriptions is well under this.
constexpr std::size_t MAX_REPORT = 16 * 1024;
constexpr std::size_t MAX_TYPE = 100;
constexpr std::size_t MAX_REQUEST_ID = 100;

// What one premium video pays, in practice money, and how many a player is paid a day.
constexpr std::int64_t PREMIUM_REWARD_CENTS = 500;
constexpr int PREMIUM_REWARDS_PER_DAY = 10;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr const char* PREMIUM_KIND = "premium_ad";

struct OfferedAdvert {
    std::string adUnitRequestId;
    float videoRevenue = 0;
    ZUV_RECORD(OfferedAdvert, adUnitRequestId, videoRevenue)
};

struct PremiumClaim {
    std::string rewardType;
    OfferedAdvert data;
    ZUV_RECORD(PremiumClaim, rewardType, data)
};

struct PremiumAmount {
    double amount = 0;
    std::string currencyId;
    ZUV_RECORD(PremiumAmount, amount, currencyId)
};

struct PremiumMatch {
    PremiumAmount prize;
    PremiumAmount oldEntry;
    PremiumAmount newEntry;
    int numberOfPlayers = 0;
    std::string betId;
    ZUV_RECORD(PremiumMatch, prize, oldEntry, newEntry, numberOfPlayers, betId)
};

struct PremiumOffer {
    bool hasToOfferPremiumAd = false;
    PremiumAmount reward;
    bool hasToOfferPremiumAdMatch = false;
    PremiumMatch premiumMatch;
    ZUV_RECORD(PremiumOffer, hasToOfferPremiumAd, reward, hasToOfferPremiumAdMatch, premiumMatch)
};

}  // namespace

HttpReply ApiRoutes::AdvertView(const Call& call) {
    if (call.request.body.size() > MAX_REPORT)
        return HttpReply::JsonError(413,
                                    "the report is larger than " + std::to_string(MAX_REPORT) + " bytes");
    Engine::Json::Document doc;
    if (!doc.Parse(call.request.body) || !doc.Root().IsObject())
        return HttpReply::JsonError(400, "the report is not a JSON object");
    std::string_view type;
    if (!doc.Root().Find("mediationEventType").GetString(type) || type.empty() || type.size() > MAX_TYPE)
        return HttpReply::JsonError(400, "\"mediationEventType\" must be a text of 1 to 100 characters");
    for (const char* key :
         {"adViewId", "adUnitRequestId", "inAppEvent", "adInfo", "adError", "adUnitIdentifier"}) {
        Engine::Json::Value member = doc.Root().Find(key);
        std::string_view text;
        if (member && !member.GetString(text))
            return HttpReply::JsonError(400, std::string("\"") + key + "\" must be a text");
    }
    if (!m_analytics.AddEvent({call.playerId, call.route, std::string(type), call.request.body, m_clock()}))
        return HttpReply::JsonError(500, "the report could not be stored");
    return HttpReply::Json(200, "{}");
}

int ApiRoutes::PremiumRewardsToday(const std::string& playerId) {
    const std::int64_t now = m_clock();
    const std::int64_t dayStart = now - (now % SECONDS_PER_DAY + SECONDS_PER_DAY) % SECONDS_PER_DAY;
    std::optional<std::vector<MovementRecord>> paid =
        m_ledger.Movements(playerId, true, PREMIUM_REWARDS_PER_DAY + 1, PREMIUM_KIND);
    if (!paid) return PREMIUM_REWARDS_PER_DAY;
    int today = 0;
    for (const MovementRecord& movement : *paid)
        if (movement.at >= dayStart) ++today;
    return today;
}

HttpReply ApiRoutes::PremiumAdOffer(const Call& call) {
    if (call.request.body.size() > MAX_REPORT)
        return HttpReply::JsonError(413,
                                    "the advert is larger than " + std::to_string(MAX_REPORT) + " bytes");
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    std::optional<OfferedAdvert> advert = Engine::Json::FromJson<OfferedAdvert>(call.request.body);
    if (!advert) return HttpReply::JsonError(400, "the advert is not readable");
    double minimum = 0;
    if (std::optional<std::string> config = StartFile("games-config.json")) {
        Engine::Json::Document doc;
        if (doc.Parse(*config))
            doc.Root().Find("premiumAdsPopupConfig").Find("minAdRevenue").GetDouble(minimum);
    }
    PremiumOffer offer;
    offer.reward = {static_cast<double>(PREMIUM_REWARD_CENTS) / 100, "F"};
    // A premium match needs a bet of its own, which the local back end does not offer.
    offer.hasToOfferPremiumAd = !advert->adUnitRequestId.empty() && advert->videoRevenue >= minimum &&
                                PremiumRewardsToday(call.playerId) < PREMIUM_REWARDS_PER_DAY;
    return HttpReply::Json(200, Engine::Json::ToJson(offer));
}

HttpReply ApiRoutes::PremiumAdClaim(const Call& call) {
    std::optional<PremiumClaim> claim = Engine::Json::FromJson<PremiumClaim>(call.request.body);
    if (!claim) return HttpReply::JsonError(400, "the claim is not readable");
    const std::string& requestId = claim->data.adUnitRequestId;
    if (requestId.empty() || requestId.size() > MAX_REQUEST_ID)
        return HttpReply::JsonError(400, "the claim names no advert");
    if (PremiumRewardsToday(call.playerId) >= PREMIUM_REWARDS_PER_DAY)
        return HttpReply::JsonError(429, "today's premium videos are paid already");
    switch (m_ledger.Move(call.playerId, true, PREMIUM_REWARD_CENTS, PREMIUM_KIND,
                          "premium-ad:" + call.playerId + ":" + requestId, m_clock())) {
        case Ledger::Result::Moved:
            break;
        case Ledger::Result::Repeated:
            return HttpReply::JsonError(409, "that advert was paid already");
        default:
            return HttpReply::JsonError(500, "the reward could not be stored");
    }
    PushBalance(call.playerId, true);
    return HttpReply::Json(200, Engine::Json::ToJson(PremiumAmount{PREMIUM_REWARD_CENTS / 100.0, "F"}));
}

}  // namespace BackEnd
