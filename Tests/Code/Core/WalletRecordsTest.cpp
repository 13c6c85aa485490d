#include "Code/Core/WalletRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/RewardRecords.h"
#include "Code/Offers/Level.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Engine/Codec/JsonRecord.h"

using namespace VEDErire;
using Engine::Json::FromJson;
using Engine::Json::ToJson;

TEST(WalletRecords, TheSeasonPassIsBoughtAsADollarPackAtTheOfferPrice) {
    SeasonPassData pass;
    pass.id = "sp-1";
    pass.type = "SEASON_PASS";
    pass.price = 9.99f;
    pass.offerPrice = 4.99f;
    pass.bonus = 2;
    pass.gg = 500;
    const WalletData::Payments pack = pass.GetSeasonPayment();
    EXPECT_FLOAT_EQ(pack.amount, 4.99f);
    EXPECT_EQ(pack.currency, "USD");
    EXPECT_EQ(pack.id, "sp-1");
    EXPECT_EQ(pack.type, "SEASON_PASS");
    EXPECT_FLOAT_EQ(pack.bonus, 2);
    // Everything else keeps the pack's defaults.
    WalletData::Payments expected;
    expected.id = "sp-1";
    expected.type = "SEASON_PASS";
    expected.currency = "USD";
    expected.amount = 4.99f;
    expected.bonus = 2;
    EXPECT_EQ(pack, expected);
}

TEST(WalletRecords, ADepositIsADepositUntilSetOtherwise) {
    Deposit deposit;
    EXPECT_EQ(deposit.basic.type, "DEPOSIT");
    deposit.basic.paymentId = "p1";
    deposit.full.auth.transaction_key = "k";
    deposit.full.request.card = {"4111", 12, 2030, 123};
    EXPECT_EQ(
        ToJson(deposit),
        R"({"basic":{"type":"DEPOSIT","paymentId":"p1","save":false},)"
        R"("full":{"auth":{"transaction_key":"k"},"request":{"card":{"number":"4111","expiry_month":12,)"
        R"("expiry_year":2030,"cvv":123}}}})");
    // The event hubs name the card by its namespace-level name.
    static_assert(std::is_same_v<Deposit::PaymentCard, DepositPaymentCard>);
}

TEST(WalletRecords, RepliesKeepTheDefaultsOfMissingKeysAndIgnoreExtraOnes) {
    auto loyalty = FromJson<LoyaltyData>(R"({"awards":[{"type":"gg","list":{"gg":50}}],"extra":1})");
    ASSERT_TRUE(loyalty);
    EXPECT_EQ(loyalty->availabilityStatus, LoyaltyData::UNAVAILABLE);
    ASSERT_EQ(loyalty->awards.size(), 1u);
    EXPECT_EQ(loyalty->awards[0].list.gg, 50);

    auto token = FromJson<ServerBankCallsJson::BraintreeResult>(R"({"token":"t"})");
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->secure3D);

    auto withdraw = FromJson<WithdrawData>(
        R"({"currency":"EUR","pending":{"id":"w1","amount":12.25},"payoutMethods":["PAYPAL","BANK_ACCOUNT"],)"
        R"("playerPayoutsData":{"lastTypeChosen":"PAYPAL"}})");
    ASSERT_TRUE(withdraw);
    EXPECT_DOUBLE_EQ(withdraw->pending.amount, 12.25);
    EXPECT_EQ(withdraw->payoutMethods[1], WithdrawData::BANK_ACCOUNT);
    EXPECT_EQ(withdraw->playerPayoutsData.lastTypeChosen, WithdrawData::PAYPAL);

    auto redeemed =
        FromJson<ServerBankCallsJson::RedeemCodeDataResult>(R"({"code":"F1","after":{"real":5}})");
    ASSERT_TRUE(redeemed);
    EXPECT_FLOAT_EQ(redeemed->after.real, 5);
    EXPECT_FLOAT_EQ(redeemed->after.fake, -1);
    EXPECT_FLOAT_EQ(redeemed->before.bonus, -1);

    // A malformed reply leaves the record to be read into as it was.
    WalletData wallet;
    wallet.winAmount = 3;
    EXPECT_FALSE(Engine::Json::FromJsonOverwrite(R"({"winAmount":)", wallet));
    EXPECT_FLOAT_EQ(wallet.winAmount, 3);
}

TEST(WalletRecords, KeysFollowTheDeclaredOrder) {
    struct Case {
        const char* name;
        std::string json;
        std::string expected;
    } cases[] = {
        {"season pass", ToJson(SeasonPassData{}),
         R"({"active":false,"canceled":false,"daysLeft":0.0,"seasonPassBenefits":{"benefits":[]},"price":0.0,)"
         R"("offerPrice":0.0,"type":"","id":"","gg":0.0,"bonus":0.0})"},
        {"missions", ToJson(Missions{}),
         R"({"missionsData":[],"showMissionsBullet":false,"showOfferBullet":false,"expirationDate":"",)"
         R"("title":[],"subtitle":[]})"},
        {"signed card form", ToJson(SignatureCCData{}),
         R"({"url":"","form":{"Ds_SignatureVersion":"","Ds_MerchantParameters":"","Ds_Signature":""}})"},
        {"bonus", ToJson(BonusData{}), R"({"bonus":{"code":"","bonus":0},"cash":[],"codes":[]})"},
        {"purchase reply", ToJson(ResponseBuyData("success", 12.5, {})),
         R"({"message":"success","fakeBalance":12.5,"shippingInfo":{"name":"","lastName":"",)"
         R"("address":{"street":"","zipCode":"","city":"","country":""},"phone":"","email":""}})"},
        {"claim reply", ToJson(ResponseClaimData("success", "promo-1", "specie-1")),
         R"({"message":"success","playerPromoId":"promo-1","playerSpecieId":"specie-1"})"},
        {"unregistered claim", ToJson(UnregisteredClaimData("a@b.test", "es", "specie-1")),
         R"({"email":"a@b.test","lang":"es","playerSpecieId":"specie-1"})"},
        {"level user", ToJson(LevelUser{}),
         R"({"title":"","details":"","currentLevel":{"type":"","multiplier":0},"nextLevel":{"type":"","multiplier":0}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected) << c.name;
}

TEST(WalletRecords, APrizeMarketAndItsDetailsReadWhole) {
    auto market = FromJson<PrizesSectionData>(
        R"({"fakeBalance":120.5,"tiers":[{"expirationDate":1767225600000,"marketItems":[{"id":"pr-1",)"
        R"("imgUrls":[{"status":"ok","url":"https://img.test/1.png"}],"title":[{"lang":"en","name":"Cap"}],)"
        R"("price":80,"payments":{"id":"pack-1","fake":80},"tier":2}]}]})");
    ASSERT_TRUE(market);
    ASSERT_EQ(market->tiers.size(), 1u);
    EXPECT_EQ(market->tiers[0].expirationDate, 1767225600000);
    const Prize& prize = market->tiers[0].marketItems.at(0);
    EXPECT_EQ(prize.imgUrls.at(0).url, "https://img.test/1.png");
    EXPECT_EQ(prize.payments.id, "pack-1");
    EXPECT_EQ(prize.tier, 2);

    auto details = FromJson<PrizeDetails>(
        R"({"header":{"currentLevel":{"name":"Gold","multiplier":"x2","score":300}},"levels":[{"name":"Silver"},)"
        R"({"name":"Gold"}],"levelsTitle":{"level":"Level"},"info":{"starsDescription":"Stars"}})");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->header.currentLevel.multiplier, "x2");
    EXPECT_EQ(details->levels.size(), 2u);
    EXPECT_EQ(details->levelsTitle.level, "Level");
    EXPECT_EQ(details->info.starsDescription, "Stars");
}
