/*
 * Checks the smaller services of the data manager, mostly by setting the model directly and
 * reading it back: offers, wallet, levels, rewards, tutorial flags, codes and rankings. Only the
 * last two tests go through the loopback back end, and these sign in first so that their requests
 * are signed. Several tests run a table of cases on one app instance, so each case sets the state
 * it depends on again, or relies on the order of the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;

namespace {

class DataManagerServicesTest : public Tests::PlatformOnLoopback {
protected:
    // A signed-in session, so that the signed endpoints go out.
    void SignIn() {
        data->ServerManager()->serverSessionData.Credentials = {"AKIDSERVICES", "", "services-secret",
                                                                "services-token"};
        data->UpdateLoggedExpires(3600);
        // Uses the same three values as the credentials above; if one side changes, the other has
        // to follow.
        backEnd.ExpectSignature("/v1/*", {"AKIDSERVICES", "services-secret", "services-token"});
    }

    static PopupOffers Offered() {
        PopupOffers offers;
        // The deposit plan is listed twice, so marking it has to reach each matching entry and not
        // stop at the first. The starter pack is missing here, so marking that one changes no
        // claimable offer.
        offers.claimableOffers = {{"DEPOSIT-PLAN", false, false},
                                  {"DEPOSIT-ROULETTE", false, false},
                                  {"DEPOSIT-PLAN", false, false}};
        offers.offers.starterPack = {"STARTER-PACK", false, true};
        offers.offers.depositRoulette = {"DEPOSIT-ROULETTE", false, true};
        offers.offers.depositPlan = {"DEPOSIT-PLAN", false, true};
        return offers;
    }

    // Builds an entry that differs from others only by its id, which is enough to follow its place
    // in the list.
    static WalletData::Payments Offer(const std::string& id) {
        WalletData::Payments offer;
        offer.id = id;
        offer.type = WalletData::SPECIAL_OFFER;
        return offer;
    }
};

}  // namespace

// Viewing and claiming are told apart: viewing sets displayed in both the claimable list and the
// named offer, claiming sets claimed in the claimable list only. An empty or unknown type changes
// nothing.
TEST_F(DataManagerServicesTest, AnOfferIsMarkedViewedOrClaimedOnlyWhereItsTypeMatches) {
    struct Case {
        const char* type;
        bool plan, roulette, starter;
        // Expected marks by position in the claimable list, so {true, false, true} stands for the
        // two deposit plans around the roulette.
        std::vector<bool> claimable;
    } cases[] = {
        {"DEPOSIT-PLAN", true, false, false, {true, false, true}},
        {"DEPOSIT-ROULETTE", false, true, false, {false, true, false}},
        {"STARTER-PACK", false, false, true, {false, false, false}},
        {"", false, false, false, {false, false, false}},
        {"OTHER", false, false, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        data->SetOffersData(Offered());
        data->SetOfferViewed(c.type);
        const PopupOffers& kept = data->GetOffersData();
        EXPECT_EQ(kept.offers.depositPlan.displayed, c.plan);
        EXPECT_EQ(kept.offers.depositRoulette.displayed, c.roulette);
        EXPECT_EQ(kept.offers.starterPack.displayed, c.starter);
        for (std::size_t i = 0; i < c.claimable.size(); ++i) {
            EXPECT_EQ(kept.claimableOffers[i].displayed, c.claimable[i]) << i;
            EXPECT_FALSE(kept.claimableOffers[i].claimed) << i;
        }

        // Starts from fresh offers, otherwise the displayed marks of the first half would still be
        // there and hide what claiming does.
        data->SetOffersData(Offered());
        data->SetOfferClaimed(c.type);
        for (std::size_t i = 0; i < c.claimable.size(); ++i) {
            EXPECT_EQ(data->GetOffersData().claimableOffers[i].claimed, c.claimable[i]) << i;
            EXPECT_FALSE(data->GetOffersData().claimableOffers[i].displayed) << i;
        }
        // Compares the named offers with an untouched copy, so any change made there by claiming
        // would fail.
        EXPECT_EQ(data->GetOffersData().offers, Offered().offers);
    }
}

TEST_F(DataManagerServicesTest, ASpecialOfferTakesTheFirstPlaceOfTheWalletsOffers) {
    int notices = 0;
    const auto id = EventsManager::OnWalletDataLoaded.Add([&] { ++notices; });

    // A null offer is ignored: the list stays empty and no notice goes out.
    data->SetSpecialOffer(nullptr);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(data->GetWalletData().offers.empty());

    const WalletData::Payments special = Offer("new");
    // With an empty list the offer is added, as there is no first place to overwrite.
    data->SetSpecialOffer(&special);
    ASSERT_EQ(data->GetWalletData().offers.size(), 1u);
    EXPECT_EQ(data->GetWalletData().offers[0].id, "new");

    WalletData wallet;
    wallet.offers = {Offer("a"), Offer("b"), Offer("c")};
    data->SetWalletData(wallet, false);
    // With a filled list the first entry is replaced and not pushed back: a, b, c becomes new, b,
    // c, still three long.
    data->SetSpecialOffer(&special);
    ASSERT_EQ(data->GetWalletData().offers.size(), 3u);
    EXPECT_EQ(data->GetWalletData().offers[0].id, "new");
    EXPECT_EQ(data->GetWalletData().offers[1].id, "b");
    // One notice for each of the two offers set; storing the wallet with false in between raised
    // none.
    EXPECT_EQ(notices, 2);
    EventsManager::OnWalletDataLoaded.Remove(id);
}

TEST_F(DataManagerServicesTest, ANewLevelIsOnlyReportedAboveTheStoredOne) {
    ConfigData config = data->GetConfig();
    // Each pair is a level and the wins it takes. With 12 wins level 3 is reached, since 10 is
    // enough for it and 20 for level 4 is not.
    config.setup.levels = {{1, 0}, {2, 5}, {3, 10}, {4, 20}};
    data->SetConfig(config);
    // computed is the expected result of CalculateCurrentLevel, newLevel that of
    // IsNewLevelReached, where -1 means nothing to report. With 7 wins and level 3 stored, the
    // wins reach only level 2, so the calculation gives 0.
    struct Case {
        int32_t stored;
        int32_t won;
        int32_t computed;
        int32_t newLevel;
    } cases[] = {
        {-1, 12, 3, -1},  // no level stored yet
        {1, 12, 3, 3},   {3, 12, 3, -1},
        {2, 5, 2, -1},   {3, 7, 0, -1},  // the stored level is above what the wins reach
        {0, 0, 1, 1},    {4, 25, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", won " << c.won);
        // The level has to be stored before the statistics, because storing those reacts to a
        // missing level.
        data->GetLocalData()->SetCurrentLevel(c.stored, true);
        GameStats stats;
        stats.nAllMatchesWon = c.won;
        data->SetStats(stats);
        if (c.stored == -1) {
            // Storing game statistics with no level stored stores the reached one.
            EXPECT_EQ(data->GetLocalData()->GetCurrentLevel(), c.computed);
            // Puts the missing level back, so the checks below really run without a stored one.
            data->GetLocalData()->SetCurrentLevel(-1, true);
        }
        EXPECT_EQ(data->CalculateCurrentLevel(), c.computed);
        EXPECT_EQ(data->IsNewLevelReached(), c.newLevel);
    }
}

// The played count has to equal the configured 5: at 4 it is too early, at 6 the moment has
// passed, and a registered player never gets it.
TEST_F(DataManagerServicesTest, TheRegisterRewardIsDueExactlyAtTheConfiguredMatchForAGuest) {
    ASSERT_NE(data->AppConfig(), nullptr);
    data->AppConfig()->numMatchesRegistrationReward = 5;
    EXPECT_FALSE(data->ReachedMatchesAmountToShowRegisterReward());  // no statistics yet
    struct Case {
        int32_t played;
        bool registered;
        bool due;
    } cases[] = {{4, false, false}, {5, false, true}, {6, false, false}, {5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.played << (c.registered ? " registered" : " guest"));
        // A refresh token is what makes the player count as registered; an empty one makes a
        // guest.
        data->SetRefreshToken(c.registered ? "refresh" : "");
        Stats stats;
        stats.nAllMatchesPlayed = c.played;
        data->SetStats(stats);
        EXPECT_EQ(data->ReachedMatchesAmountToShowRegisterReward(), c.due);
    }
}

TEST_F(DataManagerServicesTest, TheFirstDepositIsReportedOnceAndReArmsTheLeagueTutorials) {
    AnalyticsConnector* analytics = manager->analytics();
    ASSERT_NE(analytics, nullptr);
    // The app may already have sent events of its own, so the test counts from here.
    const std::size_t before = analytics->sent().size();
    data->GetLocalData()->SetLeagueNotDepositTutorialHasBeenSeen(false, true);  // stored true by default
    data->GetLocalData()->SetLeagueRealTutorialHasBeenSeen(true, true);
    data->GetLocalData()->SetLeagueFakeTutorialHasBeenSeen(false, true);
    EXPECT_FALSE(data->GetDepositDone());

    data->SetDepositDone();
    // The second call is there for the count below: the event list must have grown by one, not by
    // two.
    data->SetDepositDone();
    EXPECT_TRUE(data->GetDepositDone());
    ASSERT_EQ(analytics->sent().size(), before + 1);
    EXPECT_EQ(analytics->sent().back().eventName, "LeaguesScreen");
    EXPECT_EQ(analytics->sent().back().properties,
              (VEDErire::AnalyticsProperties{{"unlock", "Money"}}));
    // The two flags move in opposite directions: the real-money tutorial goes from seen back to
    // unseen, the practice one from unseen to seen.
    EXPECT_FALSE(data->GetLocalData()->GetLeagueRealTutorialHasBeenSeen());
    EXPECT_TRUE(data->GetLocalData()->GetLeagueFakeTutorialHasBeenSeen());

    // Once the no-deposit tutorial has been seen the flags are left alone.
    data->GetLocalData()->SetLeagueNotDepositTutorialHasBeenSeen(true, true);
    data->GetLocalData()->SetLeagueRealTutorialHasBeenSeen(true, true);
    data->SetDepositDone();
    EXPECT_TRUE(data->GetLocalData()->GetLeagueRealTutorialHasBeenSeen());
}

TEST_F(DataManagerServicesTest, AFriendCodeLastsUntilTheNextSignInOrLogOut) {
    ServerBankCallsJson::RedeemCodeDataResult code;
    code.code = "FRIEND1";
    // The second round keeps a code again after the first was dropped, so it also shows that a
    // later code is still cleared.
    for (bool signIn : {true, false}) {
        SCOPED_TRACE(signIn ? "sign-in" : "log-out");
        data->UpdateFriendCode(code);
        data->UpdateFriendCode(code);  // one pair of subscriptions however often it is kept
        ASSERT_TRUE(data->friendCodeBonushCash().has_value());
        EXPECT_EQ(data->friendCodeBonushCash()->code, "FRIEND1");
        if (signIn)
            EventsManager::OnUserLogged();
        else
            EventsManager::OnUserLoggedOut();
        EXPECT_FALSE(data->friendCodeBonushCash().has_value());
    }
}

// Fills each record with something other than its default first, since comparing with a default
// value would otherwise prove nothing.
TEST_F(DataManagerServicesTest, ClearingTheModelForgetsThePayoutRecordAndTheCodes) {
    WithdrawData payout;
    payout.email = "payee@example.com";
    payout.balance = 42;
    data->SetWithdrawData(payout);
    ServerBankCallsJson::RedeemCodeDataResult code;
    code.code = "PROMO";
    data->UpdatePromoCode(code);
    data->UpdateFriendCode(code);
    WalletData wallet;
    wallet.seasonPass.id = "pass";
    wallet.seasonPass.active = true;
    data->SetWalletData(wallet, false);

    data->ClearAllData();
    EXPECT_EQ(data->GetWithdrawData(), WithdrawData{});
    EXPECT_FALSE(data->promoCode().has_value());
    EXPECT_FALSE(data->friendCodeBonushCash().has_value());
    // Only the season pass of the wallet is compared here.
    EXPECT_EQ(data->GetWalletData().seasonPass, SeasonPassData{});
}

TEST_F(DataManagerServicesTest, BothRankingsExistAfterInitAndCanAllBeMarkedDirty) {
    data->Ranking().clear();
    // Asking for a missing ranking creates it, and the new entry starts out dirty.
    RankingData& practice = data->GetRankingData(false);
    EXPECT_EQ(data->Ranking().count(RankingData::Type::FAKE), 1u);
    EXPECT_TRUE(practice.isDirty);

    data->SetRanking(RankingData{}, true);
    // Adds only the ranking that is missing. The real one set just before is not dirty, so a
    // replacement would show up as dirty in the check below.
    data->InitRanking();
    ASSERT_EQ(data->Ranking().size(), 2u);
    EXPECT_FALSE(data->GetRankingData(true).isDirty);  // a kept ranking is not replaced
    data->SetRankingDirty();
    EXPECT_TRUE(data->GetRankingData(true).isDirty);
    EXPECT_TRUE(data->GetRankingData(false).isDirty);
}

TEST_F(DataManagerServicesTest, TheMissionOfferBulletIsSetOnThePlayerRecord) {
    EXPECT_FALSE(data->GetPlayerData().missions.showOfferBullet);
    data->SetMissionOfferClaimed();
    EXPECT_TRUE(data->GetPlayerData().missions.showOfferBullet);
}

TEST_F(DataManagerServicesTest, AWebViewPaymentCarriesTheFriendCodeOnlyUntilTheNextSignIn) {
    SignIn();
    // Used for the route and for the lookup of the sent requests, so the two cannot drift apart.
    constexpr const char* PAGE = "/v1/payments/generate-payment-session-url";
    backEnd.RouteJson("POST", PAGE, 200, R"({"paymentSessionUrl":"https://pay.test/s/1"})");
    ServerBankCallsJson::RedeemCodeDataResult code;
    code.code = "FRIEND 1";
    data->UpdateFriendCode(code);
    struct Case {
        const char* name;
        bool signInFirst;
        const char* friendCode;
    } cases[] = {{"kept", false, "FRIEND 1"}, {"after a sign-in", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.1);  // past the duplicate guard
        backEnd.ClearRequests();
        // Raised right before the payment, so the code has to be gone by the time the request body
        // is built.
        if (c.signInFirst) EventsManager::OnUserLogged();
        std::vector<std::optional<ServerBankCalls::WebviewResult>> answers;
        data->SendPaymentWebview(
            25, "PROMO", "pay-1", [&](const auto& page) { answers.push_back(page); }, "paypal");
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        ASSERT_TRUE(answers[0]);
        EXPECT_EQ(answers[0]->paymentSessionUrl, "https://pay.test/s/1");
        const std::vector<Tests::LoopbackRequest> sent = RequestsTo(PAGE);
        ASSERT_EQ(sent.size(), 1u);
        // Reads the body back into its record instead of comparing text, so the order of the
        // fields does not matter.
        auto body = Engine::Json::FromJson<ServerBankCalls::PaymentParameters>(sent[0].body);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->friendCode, c.friendCode);
        // The promo code is an argument of the call and not a kept value, so a sign-in does not
        // touch it.
        EXPECT_EQ(body->promoCode, "PROMO");
    }
}

TEST_F(DataManagerServicesTest, TheBonusForwardKeepsTheServersBonusInTheModel) {
    SignIn();
    backEnd.RouteJson("GET", "/v1/player/bonus", 200, R"({"bonus":{"code":"WELCOME","bonus":5}})");
    data->UpdateBonusData();
    // Waits on the model and not on the request, because the bonus is stored only after the answer
    // has been read.
    ASSERT_TRUE(StepUntil([&] { return data->GetBonusData().bonus.code == "WELCOME"; }));
    EXPECT_EQ(RequestsTo("/v1/player/bonus").size(), 1u);
}
