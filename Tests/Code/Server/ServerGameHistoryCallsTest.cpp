#include "Code/Server/ServerGameHistoryCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/DateTime.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

constexpr const char* HISTORY_REPLY =
    R"({"items":[{"id":"m-1","status":"E","result":"W","updated":"2024-05-01T10:20:30.123Z"},)"
    R"({"id":"m-2","status":"M","updated":"2024-05-02T08:00:00Z"}]})";

class ServerGameHistoryCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignIn();
    }
    void SignIn() {
        SignInAs("AKIDTEST", "test-secret", "test-token");
        history = data->ServerManager()->gameHistoryCalls();
    }
    // A new run of the app: the duplicate guard of the old one is gone with it.
    void Restart() {
        StopApp();
        StartApp();
        SignIn();
    }
    std::optional<std::pair<bool, std::string>> Load(bool skipCheckConnection = false,
                                                     std::string game = {}) {
        std::optional<std::pair<bool, std::string>> answer;
        history->RefreshGamesHistory([&](bool ok, const std::string& id) { answer.emplace(ok, id); },
                                     "gamesHistory", skipCheckConnection, std::move(game));
        if (!StepUntil([&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }

    ServerGameHistoryCalls* history = nullptr;
};

}  // namespace

TEST(ServerGameHistoryCallsDates, TheGameDateIsTheUpdateTimeWithoutFractionAndZone) {
    MatchEndDataList list;
    list.items.resize(3);
    list.items[0].updated = "2024-05-01T10:20:30.123Z";
    list.items[1].updated = "2024-05-01T10:20:30Z";  // no fraction: read whole
    list.items[2].updated = "not a date";
    ServerGameHistoryCalls::SetGameDates(list);
    EXPECT_EQ(list.items[0].gameDate, *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(list.items[0].gameDate.kind, Engine::DateTimeKind::Unspecified);
    EXPECT_EQ(list.items[1].gameDate, *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(list.items[2].gameDate, Engine::DateTime::MinValue());
}

TEST_F(ServerGameHistoryCallsTest, TheHistoryOfTheGameReachesTheGamesFacadeWithItsDates) {
    backEnd.RouteJson("GET", "/v1/player/matches/", 200, HISTORY_REPLY);
    const auto answer = Load(true, "game-7");
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::make_pair(true, std::string("gamesHistory")));
    const auto requests = RequestsTo("/v1/player/matches/");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("X-Wyf-Game-Id"), "game-7");
    EXPECT_NE(requests[0].Header("Authorization"), "");
    const GamesFacade::Matches& kept = data->GetGamesFacade()->MatchHistoryData();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->gameDate, *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(kept[1]->gameDate,
              *Engine::DateTime::FromParts(2024, 5, 2, 8, 0, 0, 0, Engine::DateTimeKind::Utc));
}

TEST_F(ServerGameHistoryCallsTest, AFailedHistoryAnswersFalseAndKeepsThePreviousOne) {
    const Tests::FailedReply cases[] = {
        {"server error", LoopbackFault::Status(500), HISTORY_REPLY},
        {"not JSON", LoopbackFault::Malformed(), HISTORY_REPLY},
        {"cut short", LoopbackFault::Truncated(), HISTORY_REPLY},
        {"the error text", std::nullopt, "ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MatchEndDataList earlier;
        earlier.items.resize(1);
        earlier.items[0].id = "earlier";
        data->SetMatchHistory(earlier);
        backEnd.ClearFaults();
        backEnd.RouteJson("GET", "/v1/player/matches/", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/matches/", -1);
        const auto answer = Load();
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, std::make_pair(false, std::string("gamesHistory")));
        const GamesFacade::Matches& kept = data->GetGamesFacade()->MatchHistoryData();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0]->id, "earlier");
    }
}

TEST_F(ServerGameHistoryCallsTest, ARepeatWithinASecondIsAnsweredFalseWithoutARequest) {
    backEnd.RouteJson("GET", "/v1/player/matches/", 200, HISTORY_REPLY);
    std::vector<bool> answers;
    auto record = [&](bool ok, const std::string&) { answers.push_back(ok); };
    history->RefreshGamesHistory(record, "a");
    history->RefreshGamesHistory(record, "b");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    run.Steps(5);
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(RequestsTo("/v1/player/matches/").size(), 1u);
}
