/*
 * Drives the match calls against a loopback back end and checks both ends of each exchange: the
 * request as it arrived, and the events, callbacks and stored data that follow from the reply. The
 * fixture signs a session in and records two events, match ready and match finished, as lists of
 * bools, so a test can see how often an event came as well as what it said. Calls are
 * asynchronous: a test sets its route or fault first, starts the call, then steps the run until an
 * answer is in. Where nothing should happen, it runs on for a while and checks that the counts
 * stay put.
 */
#include "Code/Server/ServerMatchCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

// The second player has only an id and a nickname, so the tests can also see what a player record
// holds when the reply leaves fields out.
constexpr const char* MATCH_REPLY =
    R"({"id":"m-1","status":"M","gameId":"game-1","token":"tok-9","date":"2024-05-01T10:20:30.123Z",)"
    R"("players":[{"id":"p-1","nickname":"Ann","avatarIdx":3,"avatar":"a","avatarUrl":"https://a/1",)"
    R"("country":"ES","playerLevel":7},{"id":"p-2","nickname":"Bob"}],"chl":true})";

// The stats sit in two nested objects, which the end call passes on to two different stores:
// player stats and game stats.
constexpr const char* END_REPLY =
    R"({"id":"m-1","status":"E","result":"W","winner":"Ann","score":40,)"
    R"("playerStats":{"ftdWonMatchesEUR":4},"gameStats":{"nAllMatchesPlayed":9}})";

// The platform signed in with a session, on the loopback back end.
class ServerMatchCallsTest : public Tests::PlatformOnLoopback {
protected:
    // The base set-up goes first because the lines after it work on the platform it prepares.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        data->ServerManager()->serverSessionData.Credentials = {"AKIDTEST", "", "test-secret", "test-token"};
        data->UpdateLoggedExpires(3600);
        matchCalls = data->ServerManager()->matchCalls();
        ready = ZuvEvents::OnMatchReady.Add([this](bool found) { adquired.push_back(found); });
        ends = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { finished.push_back(end != nullptr); });
    }
    void TearDown() override {
        // Both listeners capture this fixture, so they are taken off before it goes away; an event
        // raised later would otherwise call into a dead object.
        ZuvEvents::OnMatchReady.Remove(ready);
        EventsManager::OnMatchFinished.Remove(ends);
        PlatformOnLoopback::TearDown();
    }

    // Makes a match with nothing but an id the current one, for calls that take their path from
    // the match. After HoldMatch("m/1 x") the end is posted to /v1/player/matches/m%2F1%20x/event.
    void HoldMatch(const std::string& id) {
        MatchBeginData match;
        match.id = id;
        data->SetMatchData(&match, false);
    }

    // Borrowed from the server manager; the fixture does not own it.
    ServerMatchCalls* matchCalls = nullptr;
    std::vector<bool> adquired;
    std::vector<bool> finished;
    Engine::Event<bool>::Id ready = 0;
    Engine::Event<const MatchEndData*>::Id ends = 0;
};

}  // namespace

// Letters and punctuation fall out and the digits keep their order, down to the milliseconds:
// 2024, 05, 01, 10, 20, 30 and 123 join into 17 digits. Text without a digit gives the same empty
// result as empty text.
TEST(ServerMatchCallsRecords, TheTokenDateKeepsOnlyTheDigitsOfTheMatchDate) {
    EXPECT_EQ(ServerMatchCalls::TokenDateFrom("2024-05-01T10:20:30.123Z"), "20240501102030123");
    EXPECT_EQ(ServerMatchCalls::TokenDateFrom(""), "");
    EXPECT_EQ(ServerMatchCalls::TokenDateFrom("no digits"), "");
}

TEST_F(ServerMatchCallsTest, TheBetRequestIsSignedWithItsIdEncodedAndItsReplyBecomesTheMatch) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    // Blank, slash and question mark are the awkward characters here: sent raw, the slash would
    // add a path segment and the question mark would start the query.
    matchCalls->GetMatch("bet 1/x?y");
    ASSERT_TRUE(StepUntil([&] { return !adquired.empty(); }));
    EXPECT_TRUE(matchCalls->matchIsOpen);
    EXPECT_EQ(adquired, (std::vector<bool>{true}));

    const std::vector<LoopbackRequest> requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/player/matches/bet/bet%201%2Fx%3Fy");
    // A match at position 0 means the query starts with this text; what follows it is left open.
    EXPECT_EQ(requests[0].query.rfind("tutorial=False", 0), 0u) << requests[0].query;
    EXPECT_NE(requests[0].Header("Authorization"), "");

    const MatchBeginData* match = data->GetMatchData();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->id, "m-1");
    EXPECT_EQ(match->token, "tok-9");
    EXPECT_EQ(match->tokenDate, "20240501102030123");
    EXPECT_TRUE(match->chl);
    ASSERT_EQ(match->players.size(), 2u);
    EXPECT_EQ(match->players[0].playerId, "p-1");
    EXPECT_EQ(match->players[0].nickname, "Ann");
    EXPECT_EQ(match->players[0].avatarUrl, "https://a/1");
    EXPECT_EQ(match->players[0].country, "ES");
    EXPECT_EQ(match->players[0].playerLevel, 7);
    EXPECT_EQ(match->players[1].playerId, "p-2");
    EXPECT_EQ(match->players[1].playerLevel, 0);  // copied from the reply, which left it out
    // The seed data is the reply's token paired with the digits of its date, the same two values
    // the match record holds.
    EXPECT_EQ(data->GetSeedData(), (SeedData{"tok-9", "20240501102030123"}));
}

TEST_F(ServerMatchCallsTest, AFailedOrUnreadableBetReplyAnswersNoMatch) {
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* body;
    } cases[] = {
        {"server error", LoopbackFault::Status(500), MATCH_REPLY},
        {"not JSON", LoopbackFault::Malformed(), MATCH_REPLY},
        {"dropped", LoopbackFault::Drop(), MATCH_REPLY},
        {"the error text", std::nullopt, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A match is already held before the call, so the null checked at the end shows that a
        // failed call clears it, not that there was none to begin with.
        HoldMatch("earlier");
        adquired.clear();
        // The last case has no fault of its own and must get its plain 200 reply, so the fault of
        // the case before has to go first.
        backEnd.ClearFaults();
        backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/matches/bet/*", -1);
        // The case name makes the bet id, and so the path, different on each pass.
        matchCalls->GetMatch(std::string("bet-") + c.name);
        ASSERT_TRUE(StepUntil([&] { return !adquired.empty(); }));
        EXPECT_EQ(adquired, (std::vector<bool>{false}));
        EXPECT_EQ(data->GetMatchData(), nullptr);
    }
}

TEST_F(ServerMatchCallsTest, ScoreAndEndBodiesCarryTheRoundTripDateAndTheSeedsInOrder) {
    backEnd.RouteJson("POST", "/v1/player/matches/*", 200, END_REPLY);
    const Engine::DateTime at =
        *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30, 123, Engine::DateTimeKind::Utc);
    // The clock is set in microseconds: 123 ms becomes 123000, plus 456 gives 123456, which the
    // bodies print with seven decimals as .1234560.
    run.clock().SetUtc(at.ToUnixMilliseconds() * 1000 + 456);
    // The two seeds differ in size and sign, so swapping them, or losing the minus, would show in
    // the bodies.
    manager->CurrentSeed = 11;
    manager->OldSeed = -22;
    HoldMatch("m/1 x");
    // Raised by hand because this match came from HoldMatch and not from GetMatch; the check after
    // the answers shows that the end lowers it.
    matchCalls->matchIsOpen = true;

    std::vector<bool> scores;
    std::vector<bool> endAnswers;
    matchCalls->PushPartialScore(12.5f, [&](bool ok) { scores.push_back(ok); });
    matchCalls->LocalGameEnds(40, [&](bool ok) { endAnswers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return scores.size() == 1 && endAnswers.size() == 1; }));
    EXPECT_EQ(scores, (std::vector<bool>{true}));
    EXPECT_EQ(endAnswers, (std::vector<bool>{true}));
    EXPECT_FALSE(matchCalls->matchIsOpen);

    const std::vector<LoopbackRequest> requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const LoopbackRequest& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/v1/player/matches/m%2F1%20x/event");
        EXPECT_NE(r.Header("Authorization"), "");
    }
    // The clock moves while the first request is out: both bodies are dated when built.
    std::vector<std::string> bodies = {requests[0].body, requests[1].body};
    // The two requests may arrive in either order. Sorting settles it: the bodies first differ at
    // the type, and END sorts before SCORE.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(
        bodies[0],
        R"({"type":"END","score":40.0,"date":"2024-05-01T10:20:30.1234560Z","seed":11,"old_seed":-22})");
    EXPECT_EQ(
        bodies[1],
        R"({"type":"SCORE","score":12.5,"date":"2024-05-01T10:20:30.1234560Z","seed":11,"old_seed":-22})");

    // The end's reply is kept with its stats, and adverts are off for the next round.
    const MatchEndData* end = data->GetLastMatchEndData();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->winner, "Ann");
    EXPECT_EQ(data->PlayerStats()->ftdWonMatchesEUR, 4);
    EXPECT_EQ(data->PlayerGameStats()->nAllMatchesPlayed, 9);
    // The fallback passed here is true, so a false result must come from a stored value.
    EXPECT_FALSE(data->GetLocalData()->storage.AppPreferences().GetBool(LocalDataManager::SHOW_AD, true));
    EXPECT_EQ(loading.Requests(), 0);
}

// The first end is answered in full before the second is tried, so the second meets a match that
// is already over, not one whose end is still on its way.
TEST_F(ServerMatchCallsTest, ASecondEndOfOneMatchSendsNothingAndNeverAnswers) {
    backEnd.RouteJson("POST", "/v1/player/matches/*", 200, END_REPLY);
    HoldMatch("m-1");
    matchCalls->matchIsOpen = true;
    int answers = 0;
    matchCalls->LocalGameEnds(40, [&](bool) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    matchCalls->LocalGameEnds(41, [&](bool) { ++answers; });
    run.RunFor(2);
    // The condition is the unwanted outcome: the wait stops early if a second answer turns up and
    // otherwise lasts its full 200 ms. Its result is not needed, as the counts below decide.
    Tests::StepUntilIo(
        run, [&] { return answers > 1; }, std::chrono::milliseconds(200));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(backEnd.RequestCount(), 1u);
}

TEST_F(ServerMatchCallsTest, AFailedOrUnreadableEndLeavesTheStatsAsTheyWereAndAnswersFalse) {
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* body;
    } cases[] = {
        {"server error", LoopbackFault::Status(500), END_REPLY},
        {"not JSON", LoopbackFault::Malformed(), END_REPLY},
        {"cut short", LoopbackFault::CutShort(), END_REPLY},
        {"the error text", std::nullopt, "ERROR"},
    };
    // Starts at 1 while END_REPLY carries 4, so a reply applied by mistake would change the
    // number.
    Stats stats;
    stats.ftdWonMatchesEUR = 1;
    data->SetStats(stats);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearFaults();
        backEnd.RouteJson("POST", "/v1/player/matches/*", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/matches/*", -1);
        // Put back to true on each pass, since a successful end turns it off; still finding true
        // afterwards shows the failed end left it alone.
        data->GetLocalData()->storage.AppPreferences().SetBool(LocalDataManager::SHOW_AD, true);
        HoldMatch(std::string("m-") + c.name);
        // An older end record is in place before the call, so the null found later proves that a
        // failed end removes it rather than leaving an old result to be shown.
        MatchEndData earlier;
        earlier.winner = "earlier";
        data->SetLastMatchEndData(&earlier);
        finished.clear();
        matchCalls->matchIsOpen = true;
        std::vector<bool> answers;
        matchCalls->LocalGameEnds(40, [&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        // The wait above ends with the first answer. Two more steps let the finished event arrive
        // and give a repeated answer the chance to show up.
        run.Steps(2);
        EXPECT_EQ(answers, (std::vector<bool>{false}));
        EXPECT_EQ(finished, (std::vector<bool>{false}));  // the results side leaves the game
        EXPECT_EQ(data->GetLastMatchEndData(), nullptr);
        EXPECT_EQ(data->PlayerStats()->ftdWonMatchesEUR, 1);
        EXPECT_TRUE(data->GetLocalData()->storage.AppPreferences().GetBool(LocalDataManager::SHOW_AD, true));
        EXPECT_EQ(loading.Requests(), 0);
    }
}

TEST_F(ServerMatchCallsTest, TheReSendPostsToTheStoredMatchWithTheStoredSeeds) {
    backEnd.RouteJson("POST", "/v1/player/matches/*", 200, "{}");
    // The held match and the current seed are decoys: this overload must take the id and both
    // seeds from its arguments, so neither "another" nor 1 may reach the request.
    HoldMatch("another");
    manager->CurrentSeed = 1;
    std::vector<bool> answers;
    matchCalls->LocalGameEnds(77, 5, 6, "stored-1", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    const std::vector<LoopbackRequest> requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v1/player/matches/stored-1/event");
    // The date between score and seed is not fixed in this test, so the body is checked in two
    // pieces on either side of it.
    EXPECT_NE(requests[0].body.find(R"("type":"END","score":77.0,)"), std::string::npos);
    EXPECT_NE(requests[0].body.find(R"("seed":5,"old_seed":6})"), std::string::npos);
}

TEST_F(ServerMatchCallsTest, OpponentsAnswerTheFirstTwoOrNone) {
    // A null first or second means the callback is expected to get a null pointer in that place.
    struct Case {
        const char* name;
        const char* body;
        const char* first;
        const char* second;
    } cases[] = {
        {"no key", "{}", nullptr, nullptr},
        {"empty", R"({"matches":[]})", nullptr, nullptr},
        {"one", R"({"matches":[{"id":"a"}]})", "a", nullptr},
        {"three", R"({"matches":[{"id":"a"},{"id":"b"},{"id":"c"}]})", "a", "b"},
        {"not JSON", "<html>", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, c.body);
        int answers = 0;
        // "unset" stays if the callback never runs, while "none" records a null pointer, so the
        // two outcomes cannot be confused.
        std::string first = "unset", second = "unset";
        matchCalls->GetFinderOpponents([&](const FindOpponentData* a, const FindOpponentData* b) {
            ++answers;
            first = a ? a->id : "none";
            second = b ? b->id : "none";
        });
        ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
        EXPECT_EQ(first, c.first ? c.first : "none");
        EXPECT_EQ(second, c.second ? c.second : "none");
        run.RunFor(1.1);  // past the duplicate guard
    }
}

TEST_F(ServerMatchCallsTest, AChallengeRefusalOpensTheMatchFlagAndSendsActionR) {
    backEnd.RouteJson("PUT", "/v1/player/challenges/response", 200, "{}");
    std::vector<bool> sent;
    auto id = EventsManager::OnChallengeResponseSent.Add([&](bool accepted) { sent.push_back(accepted); });
    matchCalls->SendChallengeResponse("m-3", false);
    // Checked before the run is stepped: the flag goes up as part of the call itself, without
    // waiting for the reply, and does so even though the answer is a refusal.
    EXPECT_TRUE(matchCalls->matchIsOpen);
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    EventsManager::OnChallengeResponseSent.Remove(id);
    EXPECT_EQ(sent, (std::vector<bool>{false}));
    ASSERT_EQ(backEnd.Requests().size(), 1u);
    EXPECT_EQ(backEnd.Requests()[0].body, R"({"matchId":"m-3","action":"R"})");
}

TEST_F(ServerMatchCallsTest, TheTimeCheckWithAFailingServerRaisesNothingAndShowsNoError) {
    backEnd.RouteJson("GET", "/v1/player/matches/*", 500, R"({"message":"no"})");
    int updates = 0;
    int errors = 0;
    auto update = ZuvEvents::OnUpdateDataGameFromServer.Add([&](float, float) { ++updates; });
    auto error = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++errors; });
    HoldMatch("m-4");
    matchCalls->GetMatchGameData();
    // This shows just that the request reached the back end. Its failure still has to travel back,
    // so the next wait gives it up to 500 ms to raise an update or an error.
    ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() == 1; }));
    Tests::StepUntilIo(
        run, [&] { return updates > 0 || errors > 0; }, std::chrono::milliseconds(500));
    ZuvEvents::OnUpdateDataGameFromServer.Remove(update);
    ErrorManager::OnServerError.Remove(error);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(backEnd.Requests()[0].path, "/v1/player/matches/m-4/check-time");
}

TEST_F(ServerMatchCallsTest, AVideoWithoutAMatchIdSendsNothingAndRaisesNothing) {
    int raised = 0;
    auto id = EventsManager::OnVideoSent.Add([&](const std::string&) { ++raised; });
    // The empty second argument is the match id. The video bytes and the last argument are filled
    // in, so the missing id is what stops the call.
    matchCalls->SendGameVideo({1, 2, 3}, "", "player-0123456789");
    run.Steps(3);
    EventsManager::OnVideoSent.Remove(id);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}
