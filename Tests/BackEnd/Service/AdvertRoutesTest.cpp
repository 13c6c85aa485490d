/*
 * Checks the advert routes of a local back end: storing advert reports, serving the advert
 * configuration, deciding whether to offer a premium video and paying for one. Small builders
 * write the JSON bodies, and tables of named cases send them and compare the status. Where a route
 * must leave a record, the test stops the server and opens its database to compare the stored rows
 * with what was accepted. The payment test depends on its order, since each accepted claim counts
 * towards the same daily limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/Ledger.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::JsonField;

const BackEnd::HeaderList JSON = {{"content-type", "application/json"}};
constexpr const char* VIEWS = "v1/player/ad/view";

// Places adInfo inside a JSON string without escaping it, so a caller whose text has quotes must
// pass them already escaped, as in {\"revenue\": \"0.05\"}. An unescaped quote would end the
// string early and break the body.
std::string Report(const std::string& type, const std::string& adInfo = "") {
    return R"({"adViewId":"view-1","adUnitRequestId":"request-1","inAppEvent":"match_bet","mediationEventType":")" +
           type + R"(","adInfo":")" + adInfo +
           R"(","adError":"","adUnitIdentifier":"unit-1","videoRevenue":0})";
}

// std::to_string writes a double with six decimals, so 0.001 is sent as 0.001000 and a revenue
// under half a millionth would be sent as zero.
std::string Advert(const std::string& requestId, double revenue) {
    return R"({"adViewId":"view-1","adUnitRequestId":")" + requestId +
           R"(","inAppEvent":"","mediationEventType":"","adInfo":"","adError":"","adUnitIdentifier":"unit-1","videoRevenue":)" +
           std::to_string(revenue) + "}";
}

// The advert travels under "data", and its request id is what tells one paid advert from another.
std::string PremiumClaim(const std::string& requestId) {
    return R"({"rewardType":"PREMIUM_REWARDED_AD_POPUP","matchId":"","level":0,"type":"","order":0,"data":)" +
           Advert(requestId, 0.9) + "}";
}

class AdvertRoutesTest : public Tests::LocalBackEndFixture {
protected:
    // Returns only the status and fills the answer when a pointer is given, which lets a loop
    // compare statuses in one expression. The route must include the "v1/" prefix.
    long Post(const Tests::BackEndAccount& account, const char* route, const std::string& body,
              std::string* answer = nullptr) {
        auto reply = client->SendSigned("POST", route, account.keys, body, JSON);
        if (answer) *answer = reply.body;
        return reply.status;
    }
};

// The reports of a signed-in player are kept under that player; anything else is refused with a reason.
TEST_F(AdvertRoutesTest, AdvertReportsAreKeptPerPlayerAndMalformedOrUnsignedOnesRefused) {
    const Tests::BackEndAccount player = QuickAccount();
    const std::string big(20 * 1024, 'x');
    struct Row {
        const char* name;
        bool sign;
        std::string body;
        long status;
    };
    // Just the first two rows are accepted, and the count of stored events below depends on that.
    // Adding another row with status 200 means changing that count too.
    const Row rows[] = {
        {"load", true, Report("LoadRewardedAd"), 200},
        {"loaded with a description", true, Report("OnRewardedAdLoadedEvent", R"({\"revenue\": \"0.05\"})"),
         200},
        {"unsigned", false, Report("ShowRewardedAd"), 403},
        {"not JSON", true, "{\"adViewId\":", 400},
        {"not an object", true, "[1]", 400},
        {"without a type", true, R"({"adViewId":"v"})", 400},
        {"a member not a text", true, R"({"mediationEventType":"ShowRewardedAd","adInfo":{}})", 400},
        {"too large", true, Report("ShowRewardedAd", big), 413},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto reply = row.sign ? client->SendSigned("POST", VIEWS, player.keys, row.body, JSON)
                              : client->Send("POST", VIEWS, row.body, JSON);
        EXPECT_EQ(reply.status, row.status) << reply.body << reply.error;
        if (row.status != 200) {
            EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
        }
    }
    // The server is stopped before its database file is opened, so the rows are read after all
    // writing has ended.
    backEnd->Stop();
    std::string error;
    auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
    ASSERT_TRUE(db) << error;
    BackEnd::AnalyticsStore store(*db);
    auto kept = store.Events(player.playerId);
    ASSERT_TRUE(kept);
    // Two events match the two accepted rows, so no refused report was stored under the player.
    ASSERT_EQ(kept->size(), 2u);
    // The route is stored without the "v1/" prefix, the name comes from mediationEventType, and
    // the body is kept exactly as it was sent, escapes included.
    EXPECT_EQ((*kept)[0].route, "player/ad/view");
    EXPECT_EQ((*kept)[0].name, "LoadRewardedAd");
    EXPECT_EQ((*kept)[1].body, Report("OnRewardedAdLoadedEvent", R"({\"revenue\": \"0.05\"})"));
}

// The configuration names the four units of the new flow and the premium threshold.
TEST_F(AdvertRoutesTest, TheGamesConfigurationCarriesTheAdvertUnits) {
    // The configuration is asked for without a signature, so it is available before there is an
    // account.
    auto reply = client->Send("GET", "v1/games/config");
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/adUnitsConfig/mode"), "new");
    for (const char* unit : {"lowPricedRewardedAdUnit", "highPricedRewardedAdUnit",
                             "lowPricedInterstitialAdUnit", "highPricedInterstitialAdUnit"})
        EXPECT_FALSE(JsonField(reply.body, std::string("/adUnitsConfig/adUnitsValues/") + unit).empty())
            << unit;
    EXPECT_FALSE(JsonField(reply.body, "/premiumAdsPopupConfig/minAdRevenue").empty());
}

constexpr const char* OFFER = "v1/player/ad/hasToOfferPremiumAd";
constexpr const char* CLAIM = "v1/rewards/claim";

// The premium offer follows the configured minimum revenue; anything but a readable advert is
// refused, and a stranger is not answered.
TEST_F(AdvertRoutesTest, ThePremiumOfferFollowsTheMinimumRevenue) {
    const Tests::BackEndAccount player = QuickAccount();
    struct Row {
        const char* name;
        std::string body;
        long status;
        const char* offered;
    };
    // 0.5 and 0.001 lie on either side of the configured minimum, so moving that minimum past
    // either one breaks these rows. An empty request id means no offer, however high the revenue.
    // A repeated key is refused instead of one of its two values being picked.
    const Row rows[] = {
        {"above the minimum", Advert("request-1", 0.5), 200, "true"},
        {"below the minimum", Advert("request-1", 0.001), 200, "false"},
        {"no advert loaded", Advert("", 0.5), 200, "false"},
        {"not JSON", "{\"videoRevenue\":", 400, ""},
        {"a repeated key", R"({"videoRevenue":1,"videoRevenue":2})", 400, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string body;
        EXPECT_EQ(Post(player, OFFER, row.body, &body), row.status) << body;
        if (row.status != 200) continue;
        EXPECT_EQ(JsonField(body, "/hasToOfferPremiumAd"), row.offered) << body;
        // The reward is named even when no offer is made, so it is checked for each 200 reply.
        EXPECT_EQ(JsonField(body, "/reward/currencyId"), "F");
        EXPECT_EQ(JsonField(body, "/hasToOfferPremiumAdMatch"), "false");
    }
    EXPECT_EQ(client->Send("POST", OFFER, Advert("request-1", 0.5), JSON).status, 403);
}

// A premium video pays practice money once per loaded advert, with its movement, and only a few a day.
TEST_F(AdvertRoutesTest, APremiumVideoIsPaidOncePerAdvertAndAFewADay) {
    const Tests::BackEndAccount player = QuickAccount("Viewer", "device-1");
    const Tests::BackEndAccount other = QuickAccount("Other", "device-2");
    struct Row {
        const char* name;
        const Tests::BackEndAccount* account;
        std::string body;
        long status;
    };
    // The rows run in order and build on each other: the repeated claim gives 409 only because the
    // row before it was paid. The other player can use the same request id, so an advert is unique
    // per player and not overall.
    const Row rows[] = {
        {"no advert named", &player, PremiumClaim(""), 400},
        {"not readable", &player, "{\"rewardType\":\"PREMIUM_REWARDED_AD_POPUP\",\"data\":", 400},
        {"an advert", &player, PremiumClaim("mine"), 200},
        {"the same advert again", &player, PremiumClaim("mine"), 409},
        {"another player's own", &other, PremiumClaim("mine"), 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string body;
        EXPECT_EQ(Post(*row.account, CLAIM, row.body, &body), row.status) << body;
        if (row.status == 200) {
            // The leading zero keeps std::stod from throwing when the field is missing: an empty
            // field reads as 0 and fails the comparison, while "5" becomes "05" and still reads as
            // 5.
            EXPECT_DOUBLE_EQ(std::stod("0" + JsonField(body, "/amount")), 5.0) << body;
            EXPECT_EQ(JsonField(body, "/currencyId"), "F");
        }
    }
    EXPECT_EQ(client->Send("POST", CLAIM, PremiumClaim("unsigned"), JSON).status, 403);
    // The day's limit: nine more are paid, the next is refused and no longer offered.
    for (int i = 0; i < 10; ++i) {
        const std::string id = "daily-" + std::to_string(i);
        EXPECT_EQ(Post(player, CLAIM, PremiumClaim(id)), i < 9 ? 200 : 429) << i;
    }
    std::string offer;
    // A revenue of 0.5 was enough for an offer in the earlier test, so the "false" here comes from
    // the used-up day.
    ASSERT_EQ(Post(player, OFFER, Advert("request-2", 0.5), &offer), 200);
    EXPECT_EQ(JsonField(offer, "/hasToOfferPremiumAd"), "false");

    backEnd->Stop();
    std::string error;
    auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
    ASSERT_TRUE(db) << error;
    BackEnd::Ledger ledger(*db);
    auto paid = ledger.Movements(player.playerId, true, 50, "premium_ad");
    ASSERT_TRUE(paid);
    // Ten movements of 500 cents match the ten paid claims of 5.00 each. The refused repeat and
    // the claim over the limit have left no movement.
    ASSERT_EQ(paid->size(), 10u);
    for (const BackEnd::MovementRecord& movement : *paid) EXPECT_EQ(movement.amountCents, 500);
    // Every balance is the sum of its movements.
    EXPECT_EQ(ledger.Sum(player.playerId, true), ledger.Balance(player.playerId, true));
    auto theirs = ledger.Movements(other.playerId, true, 50, "premium_ad");
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->size(), 1u);
}

}  // namespace
