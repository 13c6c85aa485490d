/*
 * Checks how the loads of the ranking, the league metadata and the season end award behave against
 * a loopback back end. A test routes a JSON reply or sets a fault, starts a load on the data
 * manager, steps the app until the callback has run, and then looks at the kept data and at the
 * requests the back end saw. The fixture signs in before each test. Where the same request has to
 * be answered twice, the app is restarted in between, since a repeat in one run can be blocked as
 * a duplicate.
 */
#include "Code/Server/ServerRankingCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/DateTime.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

// One division with one player, and a countdown in milliseconds. The end field is no date, so an
// end date found in the kept ranking must come from the countdown.
constexpr const char* RANKING_REPLY =
    R"({"divisions":[{"index":1,"players":[{"id":"p-1","crowns":12}]}],"countdown":60000,"end":"x"})";

class ServerRankingCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignIn();
    }
    void SignIn() {
        SignInAs("AKIDTEST", "test-secret", "test-token");
        // Fetched anew at each sign-in, so after Restart the pointer comes from the new run and
        // not from the stopped one.
        ranking = data->ServerManager()->rankingCalls();
    }
    // A new run of the app: the duplicate guard of the old one is gone with it.
    void Restart() {
        StopApp();
        StartApp();
        SignIn();
    }
    // The answer of one ranking load: nullopt while none came, else the error (none on success).
    std::optional<std::optional<FullLocalizedError>> LoadRanking(bool real, bool onlyGame = false,
                                                                 std::string game = {}) {
        // Two layers: the outer one is empty until the callback runs, the inner one is empty when
        // it ran without an error. A test therefore asserts the outer one before it reads the
        // inner one.
        std::optional<std::optional<FullLocalizedError>> answer;
        data->LoadRanking([&](const std::optional<FullLocalizedError>& error) { answer.emplace(error); },
                          real, onlyGame, {}, game);
        if (!StepUntil([&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }

    ServerRankingCalls* ranking = nullptr;
};

}  // namespace

TEST_F(ServerRankingCallsTest, TheRankingOfEachCurrencyIsAskedForFiveHundredPlayersAndKeptWithItsEnd) {
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, RANKING_REPLY);
    const Engine::DateTime at =
        *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30, 0, Engine::DateTimeKind::Utc);
    // The clock takes microseconds, hence the factor of 1000. It is set before the load because
    // the end date is counted from the time of receipt: 10:20:30 plus 60000 ms gives 10:21:30.
    run.clock().SetUtc(at.ToUnixMilliseconds() * 1000);
    const struct {
        bool real;
        const char* query;
    } cases[] = {{true, "playersLimit=500&currency=eur&noCache="},
                 {false, "playersLimit=500&currency=gg&noCache="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        backEnd.ClearRequests();
        EXPECT_TRUE(data->GetRankingData(c.real).isDirty);
        const auto answer = LoadRanking(c.real);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->has_value());
        const auto requests = RequestsTo("/v1/leagues/ranking");
        ASSERT_EQ(requests.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the noCache value after it is left open.
        EXPECT_EQ(requests[0].query.rfind(c.query, 0), 0u) << requests[0].query;
        EXPECT_NE(requests[0].Header("Authorization"), "");
        const RankingData& kept = data->GetRankingData(c.real);
        EXPECT_FALSE(kept.isDirty);
        ASSERT_EQ(kept.divisions.size(), 1u);
        EXPECT_EQ(kept.divisions[0].players[0].crowns, 12);
        // A countdown of 60000 ends one minute after it was received.
        EXPECT_EQ(kept.endDate, at.AddMinutes(1));
    }
}

TEST_F(ServerRankingCallsTest, AMultiGameBuildAsksTheRankingOfSolitaireAndTheMetadataOfTheGeneralApp) {
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, RANKING_REPLY);
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, R"({"countdown":5,"totalMatches":3})");
    manager->Settings()->Value.IsMultiGames = true;
    ASSERT_FALSE(data->IsGameSelected());
    ASSERT_TRUE(LoadRanking(true));
    std::optional<LeaguesData> leagues;
    // A null pointer becomes an empty record, so a failed load ends the wait too and is then left
    // to the totalMatches check.
    data->LoadDataLeagues([&](const LeaguesData* l) { leagues = l ? *l : LeaguesData{}; });
    ASSERT_TRUE(StepUntil([&] { return leagues.has_value(); }));
    EXPECT_EQ(leagues->totalMatches, 3);
    EXPECT_EQ(RequestsTo("/v1/leagues/ranking")[0].Header("X-Wyf-Game-Id"), GamesConfig::SOLITAIRE_GAME_ID);
    EXPECT_EQ(RequestsTo("/v1/leagues/getCurrentMetadata")[0].Header("X-Wyf-Game-Id"),
              GamesConfig::APP_GENERAL_GAME_ID);

    // The game's own league, and a selected game, ask for the given game; the metadata for the selected one.
    EXPECT_EQ(ranking->RankingGameId(true, "game-9"), "game-9");
    GameConfig selected;
    selected.GameID = "game-5";
    data->SetCurrentGameConfig(selected);
    EXPECT_EQ(ranking->RankingGameId(false, "game-9"), "game-9");
    EXPECT_EQ(ranking->GetGameId(), "game-5");
    data->SetCurrentGameConfig(std::nullopt);
    // With the setting off the passed id no longer counts: both calls give game-1 although game-9
    // was handed in.
    manager->Settings()->Value.IsMultiGames = false;
    EXPECT_EQ(ranking->RankingGameId(false, "game-9"), "game-1");
    EXPECT_EQ(ranking->GetGameId(), "game-1");
}

TEST_F(ServerRankingCallsTest, AFailedRankingLeavesTheKeptOneAndItsDirtyMarkAndAnswersAnError) {
    // The last case has no fault: it arrives with status 200, and its body alone, the text ERROR,
    // must make it a failure.
    const Tests::FailedReply cases[] = {
        {"server error", LoopbackFault::Status(500), RANKING_REPLY},
        {"not JSON", LoopbackFault::Malformed(), RANKING_REPLY},
        {"dropped", LoopbackFault::Drop(), RANKING_REPLY},
        {"the error text", std::nullopt, "ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RankingData earlier;
        // A value that RANKING_REPLY does not carry, so finding 4 after the load shows that the
        // earlier record is still there.
        earlier.currentRealLeague = 4;
        data->SetRanking(earlier, true);
        data->GetRankingData(true).isDirty = true;
        backEnd.ClearFaults();
        backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/leagues/ranking", -1);
        const auto answer = LoadRanking(true);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->has_value());
        EXPECT_EQ(data->GetRankingData(true).currentRealLeague, 4);
        EXPECT_TRUE(data->GetRankingData(true).isDirty);
        EXPECT_TRUE(data->GetRankingData(true).divisions.empty());
    }
}

TEST_F(ServerRankingCallsTest, ARepeatedRankingRequestIsAnsweredThroughTheBlockedCallbackOnly) {
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, RANKING_REPLY);
    int answers = 0, blocked = 0;
    auto answer = [&](const std::optional<FullLocalizedError>&) { ++answers; };
    data->LoadRanking(answer, true, false, [&] { ++blocked; }, {});
    data->LoadRanking(answer, true, false, [&] { ++blocked; }, {});
    ASSERT_TRUE(StepUntil([&] { return answers == 1 && blocked == 1; }));
    // More steps after both counters are reached, so that a late second answer or second blocked
    // call would still be counted.
    run.Steps(5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(RequestsTo("/v1/leagues/ranking").size(), 1u);
}

TEST_F(ServerRankingCallsTest, TheSeasonEndAwardIsReadWholeAndAFailureAnswersNothing) {
    backEnd.RouteJson("GET", "/v1/player/rank/end/award", 200,
                      R"({"real":{"type":"real","position":2,"crowns":30},"fake":{"position":7}})");
    // Outer layer: the callback ran. Inner layer: it got an award, with a null pointer kept as
    // nullopt. The award is copied because the checks run after the callback has returned.
    std::optional<std::optional<RankingEndData>> award;
    auto record = [&](const RankingEndData* a) {
        award.emplace(a ? std::optional<RankingEndData>(*a) : std::nullopt);
    };
    data->LoadEndRanking(record);
    ASSERT_TRUE(StepUntil([&] { return award.has_value(); }));
    ASSERT_TRUE(award->has_value());
    EXPECT_EQ((*award)->real.position, 2);
    EXPECT_EQ((*award)->fake.position, 7);

    Restart();
    backEnd.Fault(LoopbackFault::Malformed(), "/v1/player/rank/end/award", 1);
    award.reset();
    data->LoadEndRanking(record);
    ASSERT_TRUE(StepUntil([&] { return award.has_value(); }));
    EXPECT_FALSE(award->has_value());

    std::optional<bool> leagues;
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, "ERROR");
    // Keeps whether a record came at all: the ERROR text with status 200 must arrive as a null
    // pointer.
    data->LoadDataLeagues([&](const LeaguesData* l) { leagues = l != nullptr; });
    ASSERT_TRUE(StepUntil([&] { return leagues.has_value(); }));
    EXPECT_FALSE(*leagues);
}
