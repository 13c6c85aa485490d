/*
 * Checks the calls for video adverts, missions, app rating, battle cups, support messages and
 * analytics on a loopback back end that is told which signature to expect. The fixture signs in,
 * then counts the loading requests shown, hidden and forcibly hidden, because much of what is
 * tested is that a call releases its own request and nobody else's. A test routes a reply or sets
 * a fault, makes the call, steps the run until a callback, event or request is seen, and compares
 * the result. Counters run on through a test unless it resets them, so expected totals grow with
 * its calls. NextCall stands between calls that must not be taken for repeats.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Server/ServerMiscCalls.h"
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

// The same three values go to SignIn and to ExpectSignature, so the caller and the back end work
// from one set of credentials.
constexpr const char* KEY_ID = "AKIDSERVICE";
constexpr const char* SECRET = "service-secret";
constexpr const char* TOKEN = "service-session-token";

// The amounts are one whole number and one fraction, so reading rewardAmount as an integer would
// turn 2.5 into 2 and be noticed.
constexpr const char* VIDEO_LIST =
    R"({"videoAds":[{"id":1,"rewardAmount":50,"currencyId":"GG","status":"watched"},)"
    R"({"id":2,"rewardAmount":2.5,"currencyId":"ST","status":"available"}],)"
    R"("videoAdsSequenceStarted":"2024-05-01T10:00:00","minutesToResetSequence":30})";

// The current player is not among the listed players and has fewer fields than they do, so it has
// to be read as a record in its own right.
constexpr const char* BATTLE_CUPS =
    R"({"id":"cup-1","prizePool":{"amount":100,"currencyId":"EUR"},"players":[{"rank":1,"id":"p-1",)"
    R"("nickname":"Ann","avatarUrl":"https://img.test/a.png","prizes":[{"amount":60,"currencyId":"EUR"}],)"
    R"("cups":12}],"timeLeft":3600.5,"currentPlayer":{"rank":4,"id":"me","cups":3},)"
    R"("showBattleCupButton":true,"hasBattleCupActive":true,"prizeGuaranteedAmount":{"amount":5,)"
    R"("currencyId":"EUR"},"forcedShowInactivePopup":true})";

class ServerMiscCallsServiceTest : public Tests::SignedCallsOnLoopback {
protected:
    // Order matters: the reset and the start of the counting come after the sign-in, so the
    // counters reflect the test's own calls.
    void SetUp() override {
        SignedCallsOnLoopback::SetUp();
        misc = data->ServerManager()->miscellaneusCalls();
        SignIn(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        loading.Reset();
        // Forced hides go to a counter of their own, which lets a test tell a call that releases
        // its one request from a call that clears the loading screen for everybody.
        CountLoading(ForcedHides::Apart);
        watched = EventsManager::OnVideoWatched.Add([this] { ++videosWatched; });
        // Lets debug lines into the log as well, which widens the support test's check that the
        // typed text is not logged.
        LogAtDebug();
    }
    void TearDown() override {
        // The listener captures this fixture and has to be gone before the fixture is.
        EventsManager::OnVideoWatched.Remove(watched);
        loading.Reset();
        SignedCallsOnLoopback::TearDown();
    }

    // Runs time past the guard that drops a repeated call, then empties the request record, so
    // that Only and RequestsTo see just what comes next. Faults, routes and the loading counters
    // stay as they are.
    void NextCall() {
        run.RunFor(1.1);
        backEnd.ClearRequests();
    }
    // Every loading request this test's calls added was released once, and none was forced.
    void ExpectLoadingPaired(int requests) {
        // The argument is the total since the counters last started at zero, not the number for
        // the latest call. A request released twice fails here even when the net count looks
        // right.
        EXPECT_EQ(loadingShown, requests);
        EXPECT_EQ(loadingHidden, requests);
        EXPECT_EQ(forcedHides, 0);
        EXPECT_EQ(loading.Requests(), 0);
    }
    // Gives a test a known starting balance. The real amount is fixed at 3, so a reward that
    // spilled over into it would be seen.
    void KeepBalance(float fake) {
        PlayerBalance balance;
        balance.fake = fake;
        balance.real = 3;
        data->SetPlayerBalance(balance, false);
    }

    // Borrowed from the server manager, not owned here.
    ServerMiscCalls* misc = nullptr;
    int videosWatched = 0;
    Engine::Event<>::Id watched = 0;
};

}  // namespace

// ---------------------------------------------------------------- videos and adverts

TEST_F(ServerMiscCallsServiceTest, TheVideoListIsReadInsideOneLoadingRequestAndRepeatsAreNotDropped) {
    backEnd.RouteJson("GET", "/v1/player/videos/ads", 200, VIDEO_LIST);
    std::vector<std::pair<bool, std::optional<ServerMiscCalls::VideoAdList>>> answers;
    auto collect = [&](bool ok, const auto& list) { answers.emplace_back(ok, list); };
    misc->GetVideoAds(collect);
    misc->GetVideoAds(collect);  // the duplicate guard is bypassed
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(RequestsTo("/v1/player/videos/ads").size(), 2u);
    const LoopbackRequest request = RequestsTo("/v1/player/videos/ads")[0];
    EXPECT_EQ(request.method, "GET");
    // The noCache parameter is taken out before comparing; an empty rest means the call adds no
    // parameter of its own.
    EXPECT_EQ(WithoutNoCache(request.query), "");
    ExpectSigned(request);
    ASSERT_TRUE(answers[0].first && answers[0].second);
    // Compares the whole record with the same text read by the same codec. That alone would still
    // pass if the codec skipped a field on both sides, so the next lines check some values against
    // plain numbers.
    EXPECT_EQ(*answers[0].second, Engine::Json::FromJson<ServerMiscCalls::VideoAdList>(VIDEO_LIST).value());
    ASSERT_EQ(answers[0].second->videoAds.size(), 2u);
    EXPECT_FLOAT_EQ(answers[0].second->videoAds[1].rewardAmount, 2.5f);
    EXPECT_EQ(answers[0].second->minutesToResetSequence, 30);
    ExpectLoadingPaired(2);

    // Both kinds of failure answer false with no list. NextCall is not needed between them because
    // this call is exempt from the duplicate guard.
    for (LoopbackFault fault : {LoopbackFault::Status(500), LoopbackFault::Malformed()}) {
        answers.clear();
        backEnd.Fault(fault, "/v1/player/videos/ads");
        misc->GetVideoAds(collect);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0].first);
        EXPECT_FALSE(answers[0].second);
    }
    // Two successful calls and two failed ones make four requests shown, with none left open.
    EXPECT_EQ(loadingShown, 4);
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(ServerMiscCallsServiceTest, AServerErrorIsAnnouncedOnceAndReleasesTheCallsLoadingRequestOnce) {
    int errors = 0;
    auto counted = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++errors; });
    int answers = 0;
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/videos/ads");
    misc->GetVideoAds([&](bool, const auto&) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    // Exactly one: the error must be announced, but not by more than one of the layers it passes
    // through.
    EXPECT_EQ(errors, 1);
    // The error path and the end of the call could each release the request. Two hides for one
    // show would fail here, and on a real screen would take away a request that belongs to
    // something else.
    ExpectLoadingPaired(1);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/battle-cups");
    misc->GetBattleCups([&](const auto&) { ++answers; }, true, false);
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    // Both totals include the first call: one error and one loading request from the videos, one
    // of each from the battle cups.
    EXPECT_EQ(errors, 2);
    ExpectLoadingPaired(2);
    ErrorManager::OnServerError.Remove(counted);
}

TEST_F(ServerMiscCallsServiceTest, AWatchedVideoAppliesItsPracticeRewardWhileThePushedBalanceIsOff) {
    KeepBalance(100);
    // Set by hand as the state in which a reward is due; a successful answer has to lower it.
    data->pendingVideoReward = true;
    backEnd.RouteJson(
        "POST", "/v1/player/videos/ads/watched", 200,
        R"({"before":{"real":3,"bonus":0,"fake":100},"after":{"real":3,"bonus":0,"fake":150}})");
    // Holds the reply back so that the state during the call can be looked at; Release lets it go.
    backEnd.Fault(LoopbackFault::Hold(), "/v1/player/videos/ads/watched");
    int balanceNotices = 0;
    auto noticed = EventsManager::OnBalanceLoaded.Add([&] { ++balanceNotices; });
    std::vector<std::string> answers;
    // Packs one answer into text as ok:after:before, with the bool as 1 or 0 and the amounts cut
    // to whole numbers. Success with 150 after and 100 before reads "1:150:100".
    misc->SetVideoAdAsWatched([&](bool ok, float after, float before) {
        answers.push_back(std::to_string(ok) + ":" + std::to_string(static_cast<int>(after)) + ":" +
                          std::to_string(static_cast<int>(before)));
    });
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    // While the request is out, the pushed balance is switched off; once the answer is in, the
    // check below finds it on again. The new amount therefore comes from the reply, in one step
    // with one notice.
    EXPECT_FALSE(data->IsFakeBalanceSocketConnected());
    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EventsManager::OnBalanceLoaded.Remove(noticed);

    EXPECT_EQ(answers[0], "1:150:100");
    EXPECT_TRUE(data->IsFakeBalanceSocketConnected());
    EXPECT_FALSE(data->pendingVideoReward);
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 150);
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 3);
    EXPECT_EQ(balanceNotices, 1);
    EXPECT_EQ(videosWatched, 1);
    const LoopbackRequest* request = Only("/v1/player/videos/ads/watched");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, "{}");
    ExpectSigned(*request);
    // This call works in the background and must not put up the loading screen.
    EXPECT_EQ(loadingShown, 0);
}

// The third case is the subtle one: the reply is valid JSON with status 200, but without the
// balance after the reward there is nothing to apply, so it counts as a failure.
TEST_F(ServerMiscCallsServiceTest, AFailedWatchedVideoAnswersFalseAndKeepsTheRewardPending) {
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        std::string reply;
    } cases[] = {{"server error", LoopbackFault::Status(500), "{}"},
                 {"not JSON", LoopbackFault::Malformed(), "{}"},
                 {"no balance after it", std::nullopt, R"({"before":{"fake":100}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        // Balance and pending flag are set again on each pass, so one case cannot hide what
        // another did to them.
        KeepBalance(100);
        data->pendingVideoReward = true;
        backEnd.RouteJson("POST", "/v1/player/videos/ads/watched", 200, c.reply);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/videos/ads/watched");
        std::vector<std::string> answers;
        misc->SetVideoAdAsWatched([&](bool ok, float after, float before) {
            answers.push_back(std::to_string(ok) + ":" + std::to_string(static_cast<int>(after)) + ":" +
                              std::to_string(static_cast<int>(before)));
        });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        // On failure both amounts are the balance already held, 100, so a caller that shows the
        // change from before to after shows none.
        EXPECT_EQ(answers[0], "0:100:100");
        EXPECT_TRUE(data->pendingVideoReward);
        EXPECT_FLOAT_EQ(data->GetBalance()->fake, 100);
        // The pushed balance has to come back on after a failure too; left off, later pushes would
        // go unused.
        EXPECT_TRUE(data->IsFakeBalanceSocketConnected());
        EXPECT_EQ(videosWatched, 0);
    }
}

TEST_F(ServerMiscCallsServiceTest, AWatchedListVideoPostsToItsEncodedIdAndAnswersEitherWay) {
    // The id "7/8" must stay one path segment, so its slash travels as %2F.
    const std::string path = "/v1/player/videos/ads/7%2F8/watch";
    backEnd.RouteJson("POST", path, 200, VIDEO_LIST);
    data->pendingVideoReward = true;
    std::vector<std::pair<bool, bool>> answers;
    misc->SetVideoListAdAsWatched(
        [&](bool ok, const auto& list) { answers.emplace_back(ok, list.has_value()); }, "7/8");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    // Only looks for a single request to the path and leaves it in found, which is why found[0]
    // can be read right after it.
    ASSERT_TRUE(Only(path));
    EXPECT_EQ(found[0].body, "{}");
    EXPECT_EQ(answers[0], std::make_pair(true, true));
    EXPECT_FALSE(data->pendingVideoReward);
    EXPECT_EQ(videosWatched, 1);

    NextCall();
    data->pendingVideoReward = true;
    backEnd.Fault(LoopbackFault::Status(500), path);
    misc->SetVideoListAdAsWatched(
        [&](bool ok, const auto& list) { answers.emplace_back(ok, list.has_value()); }, "7/8");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], std::make_pair(false, false));
    EXPECT_TRUE(data->pendingVideoReward);
    // Still 1 from the first call: the failed one raised no event, and it left the reward pending.
    EXPECT_EQ(videosWatched, 1);
}

TEST_F(ServerMiscCallsServiceTest, AdvertReportsTravelUnchangedAndThePremiumCheckTouchesNoLoadingRequest) {
    const std::string report = R"({"adUnitIdentifier":"unit-1","revenue":0.02,"network":"x"})";
    backEnd.RouteJson("POST", "/v1/player/ad/view", 200, "{}");
    backEnd.RouteJson(
        "POST", "/v1/player/ad/hasToOfferPremiumAd", 200,
        R"({"hasToOfferPremiumAd":true,"reward":{"amount":3,"currencyId":"ST"},"hasToOfferPremiumAdMatch":true,)"
        R"("premiumMatch":{"prize":{"amount":10,"currencyId":"GG"},"oldEntry":{"amount":5,"currencyId":"GG"},)"
        R"("newEntry":{"amount":0,"currencyId":"VID"},"numberOfPlayers":2,"betId":"bet-1"}})");
    // This call has no callback, so the wait further down watches for its request at the back end
    // instead.
    misc->SendDataAbutVideos(report);
    std::vector<ServerMiscCalls::PremiumVideoRewardAnswer> answers;
    misc->CheckToShowVideoRewardButton(report, [&](const auto& a) { answers.push_back(a); });
    ASSERT_TRUE(
        StepUntil([&] { return answers.size() == 1 && RequestsTo("/v1/player/ad/view").size() == 1; }));
    run.Steps(2);
    // Compared as text, character for character: the report is passed on as given, not read and
    // written again, which could change the order of its members or the form of its numbers.
    EXPECT_EQ(RequestsTo("/v1/player/ad/view")[0].body, report);
    ASSERT_TRUE(Only("/v1/player/ad/hasToOfferPremiumAd"));
    EXPECT_EQ(found[0].body, report);
    EXPECT_TRUE(answers[0].hasToOfferPremiumAd);
    EXPECT_EQ(answers[0].reward, AmountType(3, "ST"));
    EXPECT_EQ(answers[0].premiumMatch.newEntry.currencyId, "VID");
    EXPECT_EQ(answers[0].premiumMatch.betId, "bet-1");

    NextCall();
    UIEvents::Trigger_ShowLoading();  // another screen's request
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/ad/hasToOfferPremiumAd");
    misc->CheckToShowVideoRewardButton(report, [&](const auto& a) { answers.push_back(a); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    // A failed check answers with a default record, so the caller still gets its callback and
    // finds nothing on offer.
    EXPECT_EQ(answers[1], ServerMiscCalls::PremiumVideoRewardAnswer{});
    // The failure released its error (one request), never the other screen's beyond that.
    EXPECT_EQ(loadingShown, 1);
    // The one request shown is the other screen's, added by this test; the check itself added none
    // and forced none away.
    EXPECT_EQ(forcedHides, 0);
}

// ---------------------------------------------------------------- missions

TEST_F(ServerMiscCallsServiceTest, MissionsArePostedToThePanelAndAfterFourFailuresNoneAre) {
    backEnd.RouteJson(
        "GET", "/v1/rewards/missions", 200,
        R"({"missions":{"missionsData":[{"type":"OFFER","order":1,"imageUrl":"https://img.test/m.png",)"
        R"("completed":true,"isAbleToClaim":true,"description":[{"lang":"en","name":"Win 3"}],)"
        R"("currentProgress":3,"totalProgress":3}],"showMissionsBullet":true,"expirationDate":"2024-06-01",)"
        R"("title":[{"lang":"en","name":"Week"}]}})");
    // Missions come through the dispatcher and not through a callback. An entry without a value
    // stands for a post that says there are none.
    std::vector<std::optional<Missions>> posted;
    Dispatcher* dispatcher = manager->GetDispatcher();
    ASSERT_TRUE(dispatcher);
    // The listener is registered for the optional type, the type the posts carry. It writes to a
    // local list, so it is removed before the test ends.
    auto id = dispatcher->AddListener<std::optional<Missions>>(
        "updateMissions", std::function<void(const std::optional<Missions>&)>(
                              [&](const std::optional<Missions>& m) { posted.push_back(m); }));
    misc->GetMissions();
    ASSERT_TRUE(StepUntil([&] { return posted.size() == 1; }));
    ASSERT_TRUE(posted[0]);
    ASSERT_EQ(posted[0]->missionsData.size(), 1u);
    EXPECT_EQ(posted[0]->missionsData[0].type, MissionData::OFFER);
    EXPECT_EQ(posted[0]->missionsData[0].description[0].name, "Win 3");
    EXPECT_TRUE(posted[0]->showMissionsBullet);
    ASSERT_TRUE(Only("/v1/rewards/missions"));
    ExpectSigned(found[0]);
    ExpectLoadingPaired(1);

    // Empties the request record so that the count of four below covers the failing tries alone.
    backEnd.ClearRequests();
    // The fault is good for four requests, as many as the call makes before it gives up. A fifth
    // would get the routed reply and post missions after all.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/rewards/missions", 4);
    misc->GetMissions();
    // Waits for a second post, not a fifth: the tries in between are not posted, and the panel
    // hears once, after the last failure.
    ASSERT_TRUE(StepUntil([&] { return posted.size() == 2; }));
    EXPECT_FALSE(posted[1]);
    EXPECT_EQ(RequestsTo("/v1/rewards/missions").size(), 4u);
    dispatcher->RemoveListener("updateMissions", id);
    EXPECT_EQ(loading.Requests(), 0);
}

// ---------------------------------------------------------------- app rating

TEST_F(ServerMiscCallsServiceTest, AppRatingCallsReleaseOnlyTheirOwnLoadingRequest) {
    backEnd.RouteJson("GET", "/v1/social/hasToShowAppRating", 200, R"({"showAppRating":true})");
    backEnd.RouteJson("POST", "/v1/social/updateAppRatingShown", 200, "{}");
    backEnd.RouteJson("POST", "/v1/social/registerAppRating", 200,
                      R"({"hasToRedirectToStore":true,"redirectUrl":"https://store.test/app"})");
    UIEvents::Trigger_ShowLoading();  // another screen's request, which must outlive these calls
    const int other = 1;

    std::vector<bool> shows;
    // The placement holds a blank, an ampersand and an equals sign. Unescaped, the part after the
    // ampersand would arrive as a parameter named x.
    misc->RequestShowAppRating("after match&x=1", [&](bool show) { shows.push_back(show); });
    misc->SetReceivedAppRatingFromServer();
    std::vector<ServerMiscCalls::RatingAppAnswer> ratings;
    misc->SendAppRatingApp(4, false, [&](const auto& a) { ratings.push_back(a); });
    // An answer can reach its callback before the loading request is released, and one of the
    // three calls has no callback at all, so the wait also asks for three hides.
    ASSERT_TRUE(StepUntil([&] {
        return shows.size() == 1 && ratings.size() == 1 &&
               RequestsTo("/v1/social/updateAppRatingShown").size() == 1 && loadingHidden == 3;
    }));
    // Four requests were added, one by the test and three by the calls. Three hides leave the
    // other screen's in place.
    EXPECT_EQ(loading.Requests(), other);
    EXPECT_EQ(forcedHides, 0);
    EXPECT_TRUE(shows[0]);
    EXPECT_EQ(WithoutNoCache(RequestsTo("/v1/social/hasToShowAppRating")[0].query),
              "placement=after%20match%26x%3D1");
    EXPECT_EQ(RequestsTo("/v1/social/updateAppRatingShown")[0].body, "{}");
    const std::string body = RequestsTo("/v1/social/registerAppRating")[0].body;
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"hasUserPostponedToRate", "ratingScore"}));
    // Checks the values as well: a score of 4 from a player who did not put the rating off.
    EXPECT_EQ(body, R"({"hasUserPostponedToRate":false,"ratingScore":4})");
    EXPECT_EQ(ratings[0], (ServerMiscCalls::RatingAppAnswer{true, "https://store.test/app"}));

    // Failures: no rating prompt, no redirect.
    NextCall();
    // One wildcard fault for two requests, so both calls below fail whichever arrives first.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/social/*", 2);
    misc->RequestShowAppRating("lobby", [&](bool show) { shows.push_back(show); });
    misc->SendAppRatingApp(0, true, [&](const auto& a) { ratings.push_back(a); });
    ASSERT_TRUE(StepUntil([&] { return shows.size() == 2 && ratings.size() == 2; }));
    EXPECT_FALSE(shows[1]);
    // The default answer carries no redirect, so a failed rating does not send the player
    // anywhere.
    EXPECT_EQ(ratings[1], ServerMiscCalls::RatingAppAnswer{});
    EXPECT_EQ(forcedHides, 0);
}

// ---------------------------------------------------------------- battle cups

TEST_F(ServerMiscCallsServiceTest, BattleCupsAreAskedWithTheirFlagsAndRead) {
    backEnd.RouteJson("GET", "/v1/battle-cups", 200, BATTLE_CUPS);
    std::vector<std::optional<ServerMiscCalls::BattleCupsData>> answers;
    // The two flags have opposite values here and are turned round in the second call, so mixing
    // them up would show in one query or the other.
    misc->GetBattleCups([&](const auto& d) { answers.push_back(d); }, true, false);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    ASSERT_TRUE(Only("/v1/battle-cups"));
    EXPECT_EQ(WithoutNoCache(found[0].query), "showFullRanking=true&forceShowPopup=false");
    ExpectSigned(found[0]);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(*answers[0], Engine::Json::FromJson<ServerMiscCalls::BattleCupsData>(BATTLE_CUPS).value());
    EXPECT_EQ(answers[0]->players[0].prizes[0], AmountType(60, "EUR"));
    // The time left has a fraction in the reply, which must survive the reading.
    EXPECT_DOUBLE_EQ(answers[0]->timeLeft, 3600.5);
    EXPECT_EQ(answers[0]->currentPlayer.id, "me");
    EXPECT_TRUE(answers[0]->forcedShowInactivePopup);

    NextCall();
    backEnd.Fault(LoopbackFault::Malformed(), "/v1/battle-cups");
    misc->GetBattleCups([&](const auto& d) { answers.push_back(d); }, false, true);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    // An unreadable reply answers without a value, so the caller can tell a failure from battle
    // cups that have nothing in them.
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(WithoutNoCache(RequestsTo("/v1/battle-cups")[0].query),
              "showFullRanking=false&forceShowPopup=true");
    ExpectLoadingPaired(2);
}

TEST_F(ServerMiscCallsServiceTest, EarnedCupsLeaveOutAnEmptyMatchIdAndEncodeAGivenOne) {
    backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200,
                      R"({"cups":3,"showFullRankingAfter":true,"forceShowPopup":false})");
    std::vector<std::optional<ServerMiscCalls::EarnCupsData>> answers;
    misc->GetEarnCups([&](const auto& d) { answers.push_back(d); }, "");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    ASSERT_TRUE(Only("/v1/battle-cups/earned-cups"));
    // The query starts with noCache, and the next line finds no ampersand, so nothing else is in
    // it: an empty match id is left out altogether, not sent as an empty matchId.
    EXPECT_EQ(found[0].query.rfind("noCache=", 0), 0u);
    EXPECT_EQ(found[0].query.find('&'), std::string::npos);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(*answers[0], (ServerMiscCalls::EarnCupsData{3, true, false}));

    NextCall();
    misc->GetEarnCups([&](const auto& d) { answers.push_back(d); }, "m 1&y");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    // The blank becomes %20 and the ampersand %26, so the whole id stays in one parameter.
    EXPECT_EQ(WithoutNoCache(RequestsTo("/v1/battle-cups/earned-cups")[0].query), "matchId=m%201%26y");

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/battle-cups/earned-cups");
    misc->GetEarnCups([&](const auto& d) { answers.push_back(d); }, "m-2");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    // A failure gives no value, which differs from a record with zero cups.
    EXPECT_FALSE(answers[2]);
}

// What decides is the text of the reply, with blanks cut off at both ends. " \n {} \r\n" comes
// down to "{}" and is no record, while "{ }" keeps its inner blank, is read as JSON and gives a
// record with default values. A change that parsed first and then looked for an empty object would
// alter the third case.
TEST_F(ServerMiscCallsServiceTest, CupResultsOfAnEmptyReplyOrAnEmptyObjectAreNoRecord) {
    struct Case {
        const char* name;
        std::string reply;
        // Whether the callback is expected to get a value.
        bool record;
    } cases[] = {{"empty object in blanks", " \n {} \r\n", false},
                 {"empty reply", "", false},
                 {"object with a blank inside", "{ }", true},
                 {"whole record", BATTLE_CUPS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, c.reply);
        std::vector<std::optional<ServerMiscCalls::BattleCupsData>> answers;
        misc->GetBattleCupsFinished([&](const auto& d) { answers.push_back(d); }, "cup 1");
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers[0].has_value(), c.record);
        ASSERT_TRUE(Only("/v1/battle-cups/results"));
        EXPECT_EQ(WithoutNoCache(found[0].query), "battleCupId=cup%201");
    }
    // NextCall empties the record on each pass, so this one request belongs to the last case.
    ASSERT_EQ(RequestsTo("/v1/battle-cups/results").size(), 1u);
}

// ---------------------------------------------------------------- support

TEST_F(ServerMiscCallsServiceTest, ASupportMessageIsFormEscapedAndSignedOnceAPlayerIdIsStored) {
    // A stored player id is what makes this call signed; the next test covers the call without
    // one.
    data->SetLocalPlayerId("player-1", false);
    backEnd.RouteJson("POST", "/v1/player/support", 200, "{}");
    std::vector<bool> sent;
    auto id = EventsManager::OnMessageSent.Add([&](bool ok) { sent.push_back(ok); });
    int errors = 0;
    // Each text has a character that tells the escaping apart. The message, topic and match id are
    // form escaped, so a blank becomes a plus and "Payments & refunds" becomes
    // "Payments+%26+refunds". The email goes out as typed, with its own plus and at sign.
    misc->SendSupport("a b", "ann+1@test", "Payments & refunds", "m 1",
                      [&](const FullLocalizedError&) { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return sent.size() == 1; }));
    EventsManager::OnMessageSent.Remove(id);
    EXPECT_EQ(sent[0], true);
    EXPECT_EQ(errors, 0);
    ASSERT_TRUE(Only("/v1/player/support"));
    ExpectSigned(found[0]);
    EXPECT_EQ(KeysOf(found[0].body),
              (std::vector<std::string>{"message", "email", "supportTopic", "matchId"}));
    auto body = Engine::Json::FromJson<ServerMiscCalls::SupportMsg>(found[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (ServerMiscCalls::SupportMsg{"a+b", "ann+1@test", "Payments+%26+refunds", "m+1"}));
    ExpectLoadingPaired(1);
    // The typed text never reaches the log.
    EXPECT_EQ(log.All().find("refunds"), std::string::npos);
}

TEST_F(ServerMiscCallsServiceTest, AFailedSupportMessageGoesToTheCallerAndStillReleasesItsLoadingRequest) {
    int serverErrors = 0;
    auto shown = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++serverErrors; });
    std::vector<bool> sent;
    auto id = EventsManager::OnMessageSent.Add([&](bool ok) { sent.push_back(ok); });
    struct Case {
        const char* name;
        bool withPlayerId;
        // Read as none or some: zero means the Authorization header must be empty, anything else
        // that it must be there.
        std::size_t signatures;
    } cases[] = {{"signed", true, 1}, {"before any account", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        sent.clear();
        // Starts the counters over for each case, so that ExpectLoadingPaired(1) holds on both
        // passes.
        loadingShown = loadingHidden = 0;
        // An empty id puts the platform back to the state before any account, in which support can
        // still be written to, but unsigned.
        data->SetLocalPlayerId(c.withPlayerId ? "player-1" : "", false);
        backEnd.Fault(LoopbackFault::Status(500), "/v1/player/support");
        std::vector<std::string> errors;
        misc->SendSupport("help", "ann@test", "topic", "",
                          [&](const FullLocalizedError& e) { errors.push_back(e.ErrorDescription); });
        // The sent event and the release of the loading request may come in different steps, so
        // the wait asks for both.
        ASSERT_TRUE(StepUntil([&] { return sent.size() == 1 && loadingHidden == 1; }));
        run.Steps(2);
        EXPECT_EQ(sent, std::vector<bool>{false});
        // The caller's error handler runs once, next to the sent event that carries false.
        EXPECT_EQ(errors.size(), 1u);
        ExpectLoadingPaired(1);
        ASSERT_TRUE(Only("/v1/player/support"));
        EXPECT_EQ(found[0].Header("Authorization").empty(), c.signatures == 0);
    }
    EventsManager::OnMessageSent.Remove(id);
    ErrorManager::OnServerError.Remove(shown);
    // The caller shows the error: the error popup does not.
    EXPECT_EQ(serverErrors, 0);
}

// ---------------------------------------------------------------- analytics forwarding

// An event's server copy that the server refuses or never answers is logged; the player sees no
// error and nothing the player is doing stops.
TEST_F(ServerMiscCallsServiceTest, AFailedAnalyticsCopyShowsNoError) {
    int serverErrors = 0;
    auto shown = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++serverErrors; });
    data->GetPlayerData().playerId = "player-7";
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        NextCall();
        backEnd.Fault(LoopbackFault::Status(status), "/v1/analytics-events");
        ServerMiscCalls::EngagementEventData event;
        event.evtData.emplace_back("k", std::string("v"));
        // The status becomes part of the event name, E404 and then E500, so the two passes send
        // different bodies.
        misc->SendDataToEngagement("E" + std::to_string(status), event, false);
        ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/analytics-events").size() == 1; }));
        // The call has no callback to wait for. The request has just reached the back end, and
        // these steps let the refusal come back and be handled before errors are counted.
        run.Steps(5);
    }
    ErrorManager::OnServerError.Remove(shown);
    EXPECT_EQ(serverErrors, 0);
}

TEST_F(ServerMiscCallsServiceTest, AnAnalyticsEventCarriesTheCallersPropertiesThenThePlatformsInOrder) {
    data->GetPlayerData().playerId = "player-7";
    backEnd.RouteJson("POST", "/v1/analytics-events", 200, "{}");
    ServerMiscCalls::EngagementEventData event;
    // One property for each kind of value: text, whole number, fraction and bool. In the body "50"
    // must keep its quotes, while 3, 0.5 and true must have none.
    event.evtData.emplace_back("spinsAmount", std::string("50"));
    event.evtData.emplace_back("level", int64_t{3});
    event.evtData.emplace_back("ratio", 0.5);
    event.evtData.emplace_back("first", true);
    misc->SendDataToEngagement("SpinsTry", event, true);
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/analytics-events").size() == 1; }));
    const LoopbackRequest* request = Only("/v1/analytics-events");
    ASSERT_TRUE(request);
    ExpectSigned(*request);
    // The body is compared as one text, so the order counts too: first the caller's four
    // properties as they were added, then isCross, isGeneralApp and gameId.
    EXPECT_EQ(
        request->body,
        R"({"identity":"player-7","type":"event","evtName":"SpinsTry","evtData":{"spinsAmount":"50",)"
        R"("level":3,"ratio":0.5,"first":true,"isCross":true,"isGeneralApp":false,"gameId":"game-1"}})");

    // The platform's three members are its own: a caller's value is dropped, not sent twice.
    NextCall();
    // Of the two properties given, gameId clashes with a platform member and k does not. The body
    // keeps k, and gameId appears once, with the platform's value game-1 instead of "other".
    ServerMiscCalls::EngagementEventData clash;
    clash.evtData.emplace_back("gameId", std::string("other"));
    clash.evtData.emplace_back("k", std::string("v"));
    misc->SendDataToEngagement("E", clash, false);
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/analytics-events").size() == 1; }));
    EXPECT_EQ(RequestsTo("/v1/analytics-events")[0].body,
              R"({"identity":"player-7","type":"event","evtName":"E","evtData":{"k":"v","isCross":false,)"
              R"("isGeneralApp":false,"gameId":"game-1"}})");
}
