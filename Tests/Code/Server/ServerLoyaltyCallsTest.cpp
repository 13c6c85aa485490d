#include "Code/Server/ServerLoyaltyCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/JsonKeys.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;
using Tests::KeysOf;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;
using Tests::WithoutNoCache;

namespace {

constexpr const char* KEY_ID = "AKIDLOYALTY";
constexpr const char* SECRET = "loyalty-secret";
constexpr const char* TOKEN = "loyalty-session-token";

// A loyalty state with every member set, as the server sends it.
constexpr const char* LOYALTY_REPLY =
    R"({"awards":[{"image":"a.png","imageGift":"g.png","quantity":5,"quantityText":"5","collected":true,)"
    R"("referentialId":"r1","type":"ST","list":{"real":1.5,"realText":"1.5","stars":2,"starsText":"2",)"
    R"("gg":3,"ggText":"3"},"offer":{"deposit":10,"depositText":"10","real":4,"realText":"4","stars":5,)"
    R"("starsText":"5","gg":6,"ggText":"6","currency":"EUR"}}],"selected":2,"minutesToResetRoulette":45,)"
    R"("rouletteAvailableDate":"2024-05-01","isRoulette":true,"available":true,"isAbleToClaim":true,)"
    R"("availabilityStatus":"available_with_video","showNoFtdPlayerDailyOffer":true})";

constexpr const char* PRIZES_REPLY =
    R"({"fakeBalance":1200,"tiers":[{"expirationDate":1714560000,"marketItems":[{"id":"pz-1",)"
    R"("imgUrls":[{"status":"ok","url":"https://img.test/1.png"}],"title":[{"lang":"en","name":"Mug"}],)"
    R"("description":[],"price":500,"type":"PHYSICAL","status":"available","payments":{"id":"pay-1"},)"
    R"("tier":1}]}]})";

ShippingInfo TypedShipping() {
    ShippingInfo info;
    ProductForm& form = info.playerShippingInfo;
    form.name = "Ann Marie";
    form.lastName = "O'Neil";
    form.address = {"Main St 5", "28 001", "San Sebastián", "ES"};
    form.phone = "+34 600";
    form.email = "ann@test";
    return info;
}

class ServerLoyaltyCallsTest : public Tests::SignedCallsOnLoopback {
protected:
    void SetUp() override {
        SignedCallsOnLoopback::SetUp();
        loyalty = data->ServerManager()->ServerLoyaltyCalls();
        // Every route checks its signature.
        SignIn(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        CountLoadingShown();
        LogAtDebug();
    }

    // The duplicate guard drops a repeat of the same call within a second.
    void NextCall() {
        run.RunFor(1.1);
        backEnd.ClearRequests();
    }

    ServerLoyaltyCalls* loyalty = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- loyalty state

TEST_F(ServerLoyaltyCallsTest, TheLoyaltyStateIsReadWholeAndThePermissionFollowsTheState) {
    backEnd.RouteJson("GET", "/v1/loyalty", 200, LOYALTY_REPLY);
    std::vector<std::string> order;
    std::optional<LoyaltyData> got;
    loyalty->GetLoyaltyProgramData(
        [&](const LoyaltyData& d) {
            order.push_back("state");
            got = d;
        },
        true,
        [&](bool able, int32_t minutes) {
            order.push_back("allow:" + std::to_string(able) + ":" + std::to_string(minutes));
        });
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"state", "allow:1:45"}));
    const LoopbackRequest* request = Only("/v1/loyalty");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(WithoutNoCache(request->query), "ignoreRouletteManuallyClosed=true");
    ExpectSigned(*request);

    ASSERT_TRUE(got);
    EXPECT_EQ(*got, Engine::Json::FromJson<LoyaltyData>(LOYALTY_REPLY).value());
    ASSERT_EQ(got->awards.size(), 1u);
    EXPECT_EQ(got->awards[0].offer.currency, "EUR");
    EXPECT_FLOAT_EQ(got->awards[0].list.real, 1.5f);
    EXPECT_EQ(got->availabilityStatus, LoyaltyData::AVAILABLE_WITH_VIDEO);
    EXPECT_TRUE(got->isRoulette && got->available && got->showNoFtdPlayerDailyOffer);
    EXPECT_EQ(got->selected, 2);
    EXPECT_EQ(loadingShown, 0);  // this family never shows the loading blocker

    NextCall();
    loyalty->GetLoyaltyProgramData([&](const LoyaltyData&) { order.push_back("state"); }, false);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 3; }));
    ASSERT_TRUE(Only("/v1/loyalty"));
    EXPECT_EQ(WithoutNoCache(found[0].query), "ignoreRouletteManuallyClosed=false");
}

TEST_F(ServerLoyaltyCallsTest, ALoyaltyStateThatFailsFourTimesOrCannotBeReadIsAnUnavailableRoulette) {
    struct Case {
        const char* name;
        LoopbackFault fault;
        int count;
        std::size_t requests;
    } cases[] = {{"fails four times", LoopbackFault::Status(500), 4, 4},
                 {"not JSON", LoopbackFault::Malformed(), 1, 1},
                 {"half a body", LoopbackFault::Truncated(), 1, 1}};
    backEnd.RouteJson("GET", "/v1/loyalty", 200, LOYALTY_REPLY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/loyalty", c.count);
        std::vector<std::string> order;
        std::optional<LoyaltyData> got;
        loyalty->GetLoyaltyProgramData(
            [&](const LoyaltyData& d) {
                order.push_back("state");
                got = d;
            },
            false,
            [&](bool able, int32_t minutes) {
                order.push_back("allow:" + std::to_string(able) + ":" + std::to_string(minutes));
            });
        ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
        EXPECT_EQ(order, (std::vector<std::string>{"state", "allow:0:0"}));
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->available);
        EXPECT_FALSE(got->isAbleToClaim);
        EXPECT_EQ(got->minutesToResetRoulette, 0);
        EXPECT_EQ(RequestsTo("/v1/loyalty").size(), c.requests);
    }
    // A fifth failure would be one retry too many: the fourth answer ends it.
    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/loyalty", 5);
    int answers = 0;
    loyalty->GetLoyaltyProgramData([&](const LoyaltyData& d) { answers += d.available ? 10 : 1; }, false);
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_EQ(RequestsTo("/v1/loyalty").size(), 4u);
    backEnd.ClearFaults();
}

// ---------------------------------------------------------------- one path, three meanings

TEST_F(ServerLoyaltyCallsTest, TheDailyClaimTheRouletteClaimAndTheRefusalPostTheirBodiesToLoyalty) {
    backEnd.RouteJson("POST", "/v1/loyalty", 200,
                      R"({"message":"success","playerPromoId":"promo-1","playerSpecieId":"sp-1"})");
    std::vector<std::optional<ResponseClaimData>> claims;
    auto claim = [&](const std::optional<ResponseClaimData>& d) { claims.push_back(d); };

    loyalty->SendClaimReward(claim, false, ServerLoyaltyCalls::RouletteData{7, "ignored"});
    ASSERT_TRUE(StepUntil([&] { return claims.size() == 1; }));
    const LoopbackRequest* request = Only("/v1/loyalty");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->body, "");
    ExpectSigned(*request);
    ASSERT_TRUE(claims[0]);
    EXPECT_EQ(*claims[0], (ResponseClaimData{"success", "promo-1", "sp-1"}));

    NextCall();
    loyalty->SendClaimReward(claim, true, ServerLoyaltyCalls::RouletteData{3, LoyaltyData::AVAILABLE});
    ASSERT_TRUE(StepUntil([&] { return claims.size() == 2; }));
    request = Only("/v1/loyalty");
    ASSERT_TRUE(request);
    EXPECT_EQ(KeysOf(request->body), (std::vector<std::string>{"position", "availabilityStatus"}));
    EXPECT_EQ(request->body, R"({"position":3,"availabilityStatus":"available"})");
    EXPECT_TRUE(claims[1]);

    NextCall();
    std::vector<bool> refused;
    loyalty->SendRefuseReward([&](bool ok) { refused.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return refused.size() == 1; }));
    request = Only("/v1/loyalty");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"close":true})");
    EXPECT_TRUE(refused[0]);
}

TEST_F(ServerLoyaltyCallsTest, AFailedOrUnreadableClaimAnswersNoRecordInsteadOfOneReadFromError) {
    backEnd.RouteJson("POST", "/v1/loyalty", 200, R"({"message":"success"})");
    for (LoopbackFault fault : {LoopbackFault::Status(500), LoopbackFault::Malformed()}) {
        NextCall();
        backEnd.Fault(fault, "/v1/loyalty");
        std::vector<std::optional<ResponseClaimData>> claims;
        loyalty->SendClaimReward([&](const auto& d) { claims.push_back(d); }, true,
                                 ServerLoyaltyCalls::RouletteData{1, LoyaltyData::AVAILABLE});
        ASSERT_TRUE(StepUntil([&] { return claims.size() == 1; }));
        run.Steps(2);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_FALSE(claims[0]);
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "the reward claim failed"));
}

TEST_F(ServerLoyaltyCallsTest, PassOrFailCallsAnswerWhetherTheReplyWasAnError) {
    struct Case {
        const char* name;
        std::string path;
        std::function<void(ServerLoyaltyCalls&, std::function<void(bool)>)> call;
        std::string body;
    } cases[] = {
        {"refusal", "/v1/loyalty", [](ServerLoyaltyCalls& l, auto cb) { l.SendRefuseReward(cb); },
         R"({"close":true})"},
        {"unregistered winner", "/v1/loyalty/player/update-info",
         [](ServerLoyaltyCalls& l, auto cb) {
             l.SendClaimNoRegisteredUser(UnregisteredClaimData("ann@test", "es", "sp-1"), cb);
         },
         R"({"email":"ann@test","lang":"es","playerSpecieId":"sp-1"})"},
        {"achievement", "/v1/player/bet/bet%2F1%3Fx/claim-achievement",
         [](ServerLoyaltyCalls& l, auto cb) { l.SendClaimAchievement("bet/1?x", cb); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("POST", c.path, 200, "{}");
        for (bool fails : {false, true}) {
            NextCall();
            if (fails) backEnd.Fault(LoopbackFault::Status(500), c.path);
            std::vector<bool> answers;
            c.call(*loyalty, [&](bool ok) { answers.push_back(ok); });
            ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
            EXPECT_EQ(answers[0], !fails);
            const LoopbackRequest* request = Only(c.path);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->method, "POST");
            EXPECT_EQ(request->body, c.body);
            ExpectSigned(*request);
        }
    }
}

// ---------------------------------------------------------------- rewards earned elsewhere

TEST_F(ServerLoyaltyCallsTest, ARewardClaimPostsTheRewardAndAnswersTheAmountOrTheOffer) {
    RewardData reward;
    reward.rewardType = RewardData::XP_LEVEL_UP;
    reward.matchId = "m-1";
    reward.level = 4;
    reward.order = 2;
    reward.data.adUnitIdentifier = "unit-1";

    struct Answer {
        std::string which;
        bool ok;
        std::optional<AmountType> amount;
        std::optional<WalletData::Payments> offer;
    };
    std::vector<Answer> answers;
    auto onAmount = [&](bool ok, const std::optional<AmountType>& a) {
        answers.push_back({"amount", ok, a, {}});
    };
    auto onOffer = [&](bool ok, const std::optional<WalletData::Payments>& p) {
        answers.push_back({"offer", ok, {}, p});
    };

    backEnd.RouteJson("POST", "/v1/rewards/claim", 200, R"({"amount":25,"currencyId":"ST"})");
    loyalty->ClaimReward(reward, onAmount, onOffer);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    const LoopbackRequest* request = Only("/v1/rewards/claim");
    ASSERT_TRUE(request);
    ExpectSigned(*request);
    EXPECT_EQ(KeysOf(request->body),
              (std::vector<std::string>{"rewardType", "matchId", "level", "type", "order", "data"}));
    EXPECT_EQ(Engine::Json::FromJson<RewardData>(request->body).value(), reward);
    EXPECT_EQ(answers[0].which, "amount");
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].amount, AmountType(25, "ST"));

    NextCall();
    reward.type = RewardData::OFFER;
    backEnd.RouteJson(
        "POST", "/v1/rewards/claim", 200,
        R"({"id":"offer-9","name":"Pack","currency":"EUR","amount":4.99,"fake":500,"type":"S"})");
    loyalty->ClaimReward(reward, onAmount, onOffer);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].which, "offer");
    EXPECT_TRUE(answers[1].ok);
    ASSERT_TRUE(answers[1].offer);
    EXPECT_EQ(answers[1].offer->id, "offer-9");
    EXPECT_FLOAT_EQ(answers[1].offer->fake, 500);
}

TEST_F(ServerLoyaltyCallsTest, ARewardClaimThatFailsOrHoldsNoRewardAnswersItsOwnCallbackWithFalse) {
    struct Case {
        const char* name;
        bool offer;
        std::optional<LoopbackFault> fault;
        std::string reply;
    } cases[] = {
        {"amount: server error", false, LoopbackFault::Status(500), "{}"},
        {"amount: not JSON", false, LoopbackFault::Malformed(), R"({"amount":1,"currencyId":"ST"})"},
        {"amount: no currency", false, std::nullopt, R"({"amount":25,"currencyId":""})"},
        {"offer: server error", true, LoopbackFault::Status(500), "{}"},
        {"offer: no id", true, std::nullopt, R"({"id":"","amount":4.99})"},
        {"offer: empty object", true, std::nullopt, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/rewards/claim", 200, c.reply);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/rewards/claim");
        RewardData reward;
        reward.rewardType = RewardData::MISSION;
        reward.type = c.offer ? RewardData::OFFER : "";
        std::vector<std::string> answers;
        loyalty->ClaimReward(
            reward,
            [&](bool ok, const auto& a) {
                answers.push_back(std::string("amount:") + (ok ? "ok" : "failed") + (a ? "+record" : ""));
            },
            [&](bool ok, const auto& p) {
                answers.push_back(std::string("offer:") + (ok ? "ok" : "failed") + (p ? "+record" : ""));
            });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, (std::vector<std::string>{c.offer ? "offer:failed" : "amount:failed"}));
    }
}

// ---------------------------------------------------------------- prize shop

TEST_F(ServerLoyaltyCallsTest, ThePrizeShopIsReadAndItsFailuresAnswerNoRecordWithoutRetrying) {
    backEnd.RouteJson("GET", "/v1/market-items", 200, PRIZES_REPLY);
    std::vector<std::optional<PrizesSectionData>> answers;
    loyalty->GetPrizesSectionData([&](const auto& d) { answers.push_back(d); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    const LoopbackRequest* request = Only("/v1/market-items");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(WithoutNoCache(request->query), "");
    ExpectSigned(*request);
    ASSERT_TRUE(answers[0]);
    EXPECT_DOUBLE_EQ(answers[0]->fakeBalance, 1200);
    ASSERT_EQ(answers[0]->tiers.size(), 1u);
    ASSERT_EQ(answers[0]->tiers[0].marketItems.size(), 1u);
    const Prize& prize = answers[0]->tiers[0].marketItems[0];
    EXPECT_EQ(prize.id, "pz-1");
    EXPECT_EQ(prize.imgUrls[0].url, "https://img.test/1.png");
    EXPECT_EQ(prize.payments.id, "pay-1");
    EXPECT_EQ(answers[0]->tiers[0].expirationDate, 1714560000);

    for (LoopbackFault fault : {LoopbackFault::Status(500), LoopbackFault::Malformed()}) {
        NextCall();
        backEnd.Fault(fault, "/v1/market-items");
        answers.clear();
        loyalty->GetPrizesSectionData([&](const auto& d) { answers.push_back(d); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        EXPECT_EQ(RequestsTo("/v1/market-items").size(), 1u);
    }
}

TEST_F(ServerLoyaltyCallsTest, APurchaseSendsAnEscapedCopyOfTheShippingFormAndKeepsTheRepliedForm) {
    const std::string path = "/v1/market-items/pz%2F1/purchase";
    backEnd.RouteJson("POST", path, 200,
                      R"({"message":"success","fakeBalance":700,"shippingInfo":{"name":"Ann","lastName":"O",)"
                      R"("address":{"street":"Main St 5","zipCode":"28001","city":"SS","country":"ES"},)"
                      R"("phone":"600","email":"ann@test"}})");
    const ShippingInfo typed = TypedShipping();
    ShippingInfo form = typed;
    std::vector<std::optional<ResponseBuyData>> answers;

    loyalty->SendBuyPrizeBySpins(
        "pz/1", [&](const auto& d) { answers.push_back(d); }, form);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    const LoopbackRequest* request = Only(path);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    ExpectSigned(*request);
    EXPECT_EQ(KeysOf(request->body), (std::vector<std::string>{"playerShippingInfo"}));
    const std::string firstBody = request->body;
    auto sent = Engine::Json::FromJson<ShippingInfo>(firstBody);
    ASSERT_TRUE(sent);
    const ProductForm& s = sent->playerShippingInfo;
    EXPECT_EQ(s.address.street, "Main+St+5");
    EXPECT_EQ(s.address.zipCode, "28+001");
    EXPECT_EQ(s.address.city, "San+Sebasti%C3%A1n");
    EXPECT_EQ(s.name, "Ann+Marie");
    EXPECT_EQ(s.lastName, "O%27Neil");
    EXPECT_EQ(s.phone, "%2B34+600");
    EXPECT_EQ(s.email, "ann%40test");
    // The caller's form keeps what was typed.
    EXPECT_EQ(form, typed);

    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->message, ResponseBuyData::SUCCESS);
    EXPECT_DOUBLE_EQ(answers[0]->fakeBalance, 700);
    EXPECT_EQ(data->GetPlayerData().shippingInfo, answers[0]->shippingInfo);
    EXPECT_EQ(data->GetPlayerData().shippingInfo.address.street, "Main St 5");

    // A retry with the same form sends the same texts, escaped once.
    NextCall();
    loyalty->SendBuyPrizeBySpins(
        "pz/1", [&](const auto& d) { answers.push_back(d); }, form);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    ASSERT_TRUE(Only(path));
    EXPECT_EQ(found[0].body, firstBody);
    // The shipping data never reaches the log.
    EXPECT_EQ(log.All().find("Main"), std::string::npos);
    EXPECT_EQ(log.All().find("ann@"), std::string::npos);
}

TEST_F(ServerLoyaltyCallsTest, APurchaseWithoutShippingPostsAnEmptyBody) {
    backEnd.RouteJson("POST", "/v1/market-items/pz-2/purchase", 200, R"({"message":"success"})");
    std::vector<std::optional<ResponseBuyData>> answers;
    loyalty->SendBuyPrizeBySpins("pz-2", [&](const auto& d) { answers.push_back(d); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    ASSERT_TRUE(Only("/v1/market-items/pz-2/purchase"));
    EXPECT_EQ(found[0].body, "");
    EXPECT_TRUE(answers[0]);
}

TEST_F(ServerLoyaltyCallsTest, AFailedOrUnreadablePurchaseAnswersNoRecordAndKeepsThePlayersForm) {
    data->GetPlayerData().shippingInfo = TypedShipping().playerShippingInfo;
    const ProductForm kept = data->GetPlayerData().shippingInfo;
    backEnd.RouteJson("POST", "/v1/market-items/pz-3/purchase", 200, R"({"message":"success"})");
    for (LoopbackFault fault :
         {LoopbackFault::Status(500), LoopbackFault::Malformed(), LoopbackFault::Truncated()}) {
        NextCall();
        backEnd.Fault(fault, "/v1/market-items/pz-3/purchase");
        std::vector<std::optional<ResponseBuyData>> answers;
        loyalty->SendBuyPrizeBySpins(
            "pz-3", [&](const auto& d) { answers.push_back(d); }, TypedShipping());
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        run.Steps(2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0]);
        EXPECT_EQ(data->GetPlayerData().shippingInfo, kept);
    }
}
