#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;
using Tests::FAILURES;
using Tests::FaultCase;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "AKIDSERVICES";
constexpr const char* SECRET = "services-secret";
constexpr const char* TOKEN = "services-session-token";

class ServerPlayerCallsServicesTest : public Tests::PairedLoadingCalls {
protected:
    void SetUp() override {
        PairedLoadingCalls::SetUp();
        SignIn(KEY_ID, SECRET, TOKEN);
        // Signed calls are told apart by their session token: some of these go unsigned.
        loading.Reset();
        CountLoading(ForcedHides::AsHides);
        LogAtDebug();
    }
};

}  // namespace

TEST_F(ServerPlayerCallsServicesTest, SupportTopicsAreReadSignedOrWithoutSession) {
    backEnd.RouteJson("GET", "/v1/player/support-topics", 200,
                      R"({"idMatch":7,"topics":[{"id":1,"text":"Payments"},{"id":2,"text":"Matches"}]})");
    for (bool signedRequest : {true, false}) {
        SCOPED_TRACE(signedRequest);
        NextCall();
        std::vector<std::optional<SupportTopics>> answers;
        calls->UpdateSupportTopics([&](const auto& t) { answers.push_back(t); }, signedRequest);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        ASSERT_TRUE(answers[0]);
        EXPECT_EQ(answers[0]->idMatch, 7);
        ASSERT_EQ(answers[0]->topics.size(), 2u);
        EXPECT_EQ(answers[0]->topics[1].text, "Matches");
        const LoopbackRequest* request = Only("/v1/player/support-topics");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Header("X-Amz-Security-Token") == TOKEN, signedRequest);
        // The unsigned call object holds a loading request of its own.
        ExpectLoadingPaired(signedRequest ? 1 : 2);
    }
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/support-topics");
        std::vector<std::optional<SupportTopics>> answers;
        calls->UpdateSupportTopics([&](const auto& t) { answers.push_back(t); }, true);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING SUPPORT TOPICS"));
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerPlayerCallsServicesTest, APrizeAnswersItsBalancesThenRefreshesThePlayersPrizes) {
    backEnd.RouteJson(
        "GET", "/v1/player/prize", 200,
        R"({"code":"P 1","before":{"real":1,"bonus":0,"fake":100},"after":{"real":1,"bonus":0,"fake":250}})");
    backEnd.RouteJson(
        "GET", "/v1/player", 200,
        R"({"playerId":"pl-1","nickname":"Ann","real":4,"fake":250,"prizes":[{"code":"P 1","lastDate":"2024"}]})");
    backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                      R"({"availablePaymentMethods":["CARD"]})");
    int playerNotices = 0;
    auto id = EventsManager::OnPlayerDataLoaded.Add([&] { ++playerNotices; });
    std::vector<std::tuple<bool, float, float>> answers;
    calls->UpdatePrize("P 1&x",
                       [&](bool ok, float after, float before) { answers.emplace_back(ok, after, before); });
    // The player record that comes back also asks for the payment methods: wait for that too, so
    // that its answer cannot land in the middle of the checks below.
    ASSERT_TRUE(StepUntil([&] {
        return answers.size() == 1 && !RequestsTo("/v1/payments/available-payment-methods").empty() &&
               loading.Requests() == 0;
    }));
    EventsManager::OnPlayerDataLoaded.Remove(id);
    EXPECT_EQ(answers[0], std::make_tuple(true, 250.f, 100.f));
    const LoopbackRequest* request = Only("/v1/player/prize");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.substr(0, request->query.find("&noCache=")), "code=P%201%26x");
    ASSERT_EQ(data->GetPlayerData().prizes.size(), 1u);
    EXPECT_EQ(data->GetPlayerData().prizes[0].code, "P 1");
    EXPECT_EQ(playerNotices, 1);
    ASSERT_TRUE(data->GetBalance());
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 250);
    ExpectLoadingPaired(1);
}

TEST_F(ServerPlayerCallsServicesTest, ARefusedPrizeAnswersFalseAndLeavesThePlayerUntouched) {
    PlayerData player;
    player.nickname = "Kept";
    data->SetPlayerData(player, false);
    backEnd.RouteJson("GET", "/v1/player/prize", 200, R"({"code":"P"})");
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/prize");
        std::vector<bool> answers;
        calls->UpdatePrize("BAD", [&](bool ok, float, float) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        EXPECT_EQ(data->GetPlayerData(), player);
        EXPECT_TRUE(RequestsTo("/v1/player").empty());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING PRIZES"));
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerPlayerCallsServicesTest, TrackingEventsWaitForTheDeviceIdsAndNestThem) {
    backEnd.RouteJson("POST", "/v1/player/events", 200, "{}");
    backEnd.RouteJson("POST", "/v1/player/events/public", 200, "{}");
    DeviceIds ids{"idfv-1", "gps-1", "adid-1", false};
    std::vector<bool> answers;
    calls->SendServerEvent(ids, "Opened", [&](bool ok) { answers.push_back(ok); });
    calls->SendPublicServerEvent(ids, "FirstOpen");
    run.RunFor(5);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    ids.DevicesIdsRefreshed = true;
    ASSERT_TRUE(
        StepUntil([&] { return answers.size() == 1 && RequestsTo("/v1/player/events/public").size() == 1; }));
    EXPECT_TRUE(answers[0]);
    const LoopbackRequest* request = Only("/v1/player/events");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body,
              R"({"deviceId":{"idfv":"idfv-1","gpsadid":"gps-1","adid":"adid-1","DevicesIdsRefreshed":true},)"
              R"("eventName":"Opened"})");
    EXPECT_TRUE(
        StepUntil([&] { return log.Has(Engine::LogType::Log, "SendPublicServerEvent RESULT POST = OK"); }));

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/events");
    calls->SendServerEvent(ids, "Opened", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
}

TEST_F(ServerPlayerCallsServicesTest, ALiveEventSubscriptionAnswersOkOrError) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        const char* answer;
    } cases[] = {{"subscribed", 200, R"({"ok":true})", "OK"},
                 {"empty reply", 200, "{}", "ERROR"},
                 {"server error", 500, R"({"code":"1"})", "ERROR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/player/live-events/subscribe", c.status, c.reply);
        std::vector<std::string> answers;
        calls->SubscribeEvent("ev-1", [&](const std::string& a) { answers.push_back(a); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers[0], c.answer);
        const LoopbackRequest* request = Only("/v1/player/live-events/subscribe");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->body, R"({"imageName":"ev-1"})");
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerPlayerCallsServicesTest, FrameBlocksGoUnsignedFirstThenSignedToTheirMatch) {
    backEnd.RouteJson("POST", "/v1/player/screen-recording", 200, "{}");
    backEnd.RouteJson("POST", "/v1/player/replay/*", 200, "{}");
    ReplayMessage first;
    first.matchId = "m 1";
    first.blockNumber = 0;
    first.isFirstTime = true;
    ReplayMessage later = first;
    later.isFirstTime = false;
    later.blockNumber = 3;
    std::vector<int> answers;
    calls->SendFrames(first, [&](int block) { answers.push_back(block); });
    calls->SendFrames(later, [&](int block) { answers.push_back(block); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(Only("/v1/player/screen-recording")->Header("X-Amz-Security-Token") == TOKEN, false);
    const LoopbackRequest* signedBlock = Only("/v1/player/replay/m%201");
    ASSERT_TRUE(signedBlock);
    EXPECT_EQ(signedBlock->Header("X-Amz-Security-Token"), TOKEN);
    EXPECT_EQ(signedBlock->body, later.ToJson());

    // A later block's failure is not announced and leaves the callback uncalled.
    NextCall();
    int announced = 0;
    auto id = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++announced; });
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/replay/*");
    later.blockNumber = 4;
    calls->SendFrames(later, [&](int block) { answers.push_back(block); });
    ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() == 1; }));
    run.Steps(5);
    ErrorManager::OnServerError.Remove(id);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(announced, 0);
}

TEST_F(ServerPlayerCallsServicesTest, AnAccountDeletionAnswersTrueOnlyForARealReply) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        bool ok;
    } cases[] = {{"deleted", 200, R"({"status":"ok"})", true},
                 {"empty reply", 200, "{}", false},
                 {"server error", 500, R"({"code":"1"})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/player/account-cancellation", c.status, c.reply);
        std::vector<bool> answers;
        data->DeleteUserAccount([&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers[0], c.ok);
        const LoopbackRequest* request = Only("/v1/player/account-cancellation");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(request->body, "");
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerPlayerCallsServicesTest, AnOfferClaimPostsItsTypeToTheEscapedOffer) {
    backEnd.RouteJson("POST", "/v1/player/promo/*", 200, "{}");
    std::vector<bool> answers;
    calls->SendClaimOfferReward("offer 1", "video", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    const LoopbackRequest* request = Only("/v1/player/promo/offer%201/claim-popup-offer");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"type":"video"})");
    ExpectLoadingPaired(1);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/promo/*");
    calls->SendClaimOfferReward("offer 1", "video", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    ExpectLoadingPaired(1);
}

TEST_F(ServerPlayerCallsServicesTest, TheSeasonPassPaysOrCancelsAndKeepsThePassAndBalance) {
    backEnd.RouteJson(
        "POST", "/v1/player/season-pass/*", 200,
        R"({"real":3,"fake":40,"bonus":1,"stars":2,"seasonPass":{"active":true,"daysLeft":30,"id":"sp"}})");
    struct Case {
        const char* action;
        const char* path;
    } cases[] = {{"CANCEL", "/v1/player/season-pass/cancel"},
                 {"cancel", "/v1/player/season-pass/pay"},
                 {"PAY", "/v1/player/season-pass/pay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        NextCall();
        std::vector<std::pair<bool, bool>> answers;
        calls->ManageSeasonPass(c.action,
                                [&](bool ok, const auto& e) { answers.emplace_back(ok, e.has_value()); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers[0], std::make_pair(true, false));
        ASSERT_TRUE(Only(c.path));
        EXPECT_TRUE(data->GetWalletData().seasonPass.active);
        EXPECT_EQ(data->GetWalletData().seasonPass.id, "sp");
        EXPECT_FLOAT_EQ(data->GetBalance()->fake, 40);
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerPlayerCallsServicesTest, ASeasonPassFailureAnswersOnceAlsoOffline) {
    data->SetPlayerBalance(PlayerBalance{5, 10, 0, 0, 0, 0, "EUR"}, false);
    const PlayerBalance before = *data->GetBalance();
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/player/season-pass/pay", 200, R"({"fake":999})");
        backEnd.Fault(c.fault, "/v1/player/season-pass/pay");
        std::vector<std::pair<bool, bool>> answers;
        calls->ManageSeasonPass("PAY",
                                [&](bool ok, const auto& e) { answers.emplace_back(ok, e.has_value()); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        run.Steps(3);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], std::make_pair(false, true));
        EXPECT_EQ(*data->GetBalance(), before);
        ExpectLoadingPaired(1);
    }

    // Offline the transport answers only "ERROR": the caller still hears a failure.
    NextCall();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    std::vector<std::pair<bool, bool>> answers;
    calls->ManageSeasonPass("PAY", [&](bool ok, const auto& e) { answers.emplace_back(ok, e.has_value()); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], std::make_pair(false, true));
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    ExpectLoadingPaired(1);
}

TEST_F(ServerPlayerCallsServicesTest, SocialMediaLinksArePutAndTheProfileAnswered) {
    backEnd.RouteJson("PUT", "/v1/player", 200,
                      R"({"nickname":"Ann","socialMedia":[{"name":"x","url":"https://x.test/ann"}]})");
    std::vector<std::optional<PackedUserData>> answers;
    calls->UpdateSocialMediaInfo({{"x", "https://x.test/ann"}}, [&](const auto& p) { answers.push_back(p); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->nickname, "Ann");
    const LoopbackRequest* request = Only("/v1/player");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"socialMedia":[{"name":"x","url":"https://x.test/ann"}]})");
    ExpectLoadingPaired(1);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player");
    calls->UpdateSocialMediaInfo({{"x", "y"}}, [&](const auto& p) { answers.push_back(p); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR SENDING socialmedia"));
    ExpectLoadingPaired(1);
}

TEST_F(ServerPlayerCallsServicesTest, TheRecordingFileIsPutWhole) {
    const std::string bucket = backEnd.BaseUrl() + "bucket/";
    backEnd.Route("PUT", "*", [](const LoopbackRequest&) { return Tests::LoopbackReply::Json(200, "{}"); });
    const std::string file = (scratch.Path() / "video.bin").string();
    std::ofstream(file, std::ios::binary) << "frames-bytes";
    std::vector<int> answers;
    calls->SendFramesFile(bucket + "replays/m1.bin", file, [&](int v) { answers.push_back(v); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], 0);
    ASSERT_EQ(backEnd.Requests().size(), 1u);
    EXPECT_EQ(backEnd.Requests()[0].body, "frames-bytes");
    EXPECT_EQ(backEnd.Requests()[0].Header("Content-Type"), "text/plain");

    // A missing file is logged and nothing is sent.
    NextCall();
    calls->SendFramesFile(bucket + "replays/m2.bin", (scratch.Path() / "none.bin").string(),
                          [&](int v) { answers.push_back(v); });
    run.Steps(3);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR UPLOADING VIDEO"));
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}
