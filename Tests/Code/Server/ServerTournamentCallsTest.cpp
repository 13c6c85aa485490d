/*
 * Checks the tournament calls against a loopback back end: turns asked for, started, scored and
 * ended, single tournaments, lists, and entry by code. Some calls answer a callback, others raise
 * an event; the fixture collects the events and a test its own callbacks. Ids and codes are
 * escaped into the request path, and the date of a tournament is reduced to a token date that
 * later becomes part of the seed. The last tests go through the data manager, where a turn may
 * have to wait for a location refresh and a game end is sent as a turn end.
 */
#include "Code/Server/ServerTournamentCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/DateTime.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

// The date with milliseconds gives the token date 20240501102030123, which several tests look for;
// the token goes into the seed together with it.
constexpr const char* TOURNAMENT_REPLY =
    R"({"id":"t-1","token":"tok-7","date":"2024-05-01T10:20:30.123Z","type":"event","state":"P"})";
constexpr const char* TURN_REPLY =
    R"({"id":"turn-9","tournId":"t-1","state":"P","tourn":{"id":"t-1","token":"tok-7",)"
    R"("date":"2024-05-01T10:20:30.123Z","end":"2024-05-02T00:00:00Z"}})";
// The second date has no digit at all, so its token date comes out empty and the turn must still
// be kept.
constexpr const char* TURNS_REPLY =
    R"({"items":[{"id":"turn-1","tournId":"t-1","tourn":{"id":"t-1","date":"2024-05-01T10:20:30Z"}},)"
    R"({"id":"turn-2","tournId":"t-2","tourn":{"id":"t-2","date":"no digits"}}]})";

// The platform signed in with a session, on the loopback back end, with a fixed UTC clock.
class ServerTournamentCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignIn();
        loaded = EventsManager::OnTournamentLoaded.Add(
            [this](const TournamentModeData& t) { loadedTournaments.push_back(t); });
        // The turn id is read from the data manager inside the handler, so a test can tell whether
        // it was stored before the event or after it.
        registered = EventsManager::OnTournamentRegistered.Add([this](const TournamentEndData& turn) {
            registeredTurns.push_back(turn);
            turnIdAtRegistration = data->turnId;
        });
        scored = EventsManager::OnTournamentScore.Add(
            [this](const TournamentScoreData& s) { scoreBoards.push_back(s); });
        began = EventsManager::OnTournamentTurnBegin.Add([this] { ++turnsBegun; });
    }
    // The events outlast the fixture their handlers capture, so the handlers are removed while it
    // still exists.
    void TearDown() override {
        EventsManager::OnTournamentLoaded.Remove(loaded);
        EventsManager::OnTournamentRegistered.Remove(registered);
        EventsManager::OnTournamentScore.Remove(scored);
        EventsManager::OnTournamentTurnBegin.Remove(began);
        PlatformOnLoopback::TearDown();
    }

    void SignIn() {
        data->ServerManager()->serverSessionData.Credentials = {"AKIDTEST", "", "test-secret", "test-token"};
        data->UpdateLoggedExpires(3600);
        tournaments = data->ServerManager()->tournamentCalls();
    }
    // A new run of the app: the duplicate guard of the old one is gone with it.
    void Restart() {
        StopApp();
        StartApp();
        SignIn();
    }

    void FixClock() {
        const Engine::DateTime at =
            *Engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30, 123, Engine::DateTimeKind::Utc);
        // Milliseconds become microseconds and 456 more are added, so the time ends in .123456. A
        // date in a request shows it as .1234560, with seven digits.
        run.clock().SetUtc(at.ToUnixMilliseconds() * 1000 + 456);
    }

    ServerTournamentCalls* tournaments = nullptr;
    std::vector<TournamentModeData> loadedTournaments;
    std::vector<TournamentEndData> registeredTurns;
    std::vector<TournamentScoreData> scoreBoards;
    std::string turnIdAtRegistration;
    int turnsBegun = 0;
    std::uint64_t loaded = 0, registered = 0, scored = 0, began = 0;
};

}  // namespace

TEST(ServerTournamentCallsText, TheTokenDateKeepsOnlyTheDigitsOfTheDate) {
    TournamentModeData tournament;
    tournament.date = "2024-05-01T10:20:30.123Z";
    // Dashes, colons, T, Z and the point drop out: 2024-05-01T10:20:30.123Z leaves 17 digits.
    ServerTournamentCalls::SetTokenDate(tournament);
    EXPECT_EQ(tournament.tokenDate, "20240501102030123");
    tournament.date = "no digits";
    // The field still holds the digits of the first date, so this also shows that it is
    // overwritten and not just left.
    ServerTournamentCalls::SetTokenDate(tournament);
    EXPECT_EQ(tournament.tokenDate, "");
}

TEST(ServerTournamentCallsText, ScoresGoIntoThePathAsPlainDigitsOrTheShortestDecimal) {
    // A whole number gets no decimal point, and 0.1f gives 0.1 and not the longer digits of the
    // float's exact value.
    const struct {
        float value;
        const char* text;
    } cases[] = {{150.f, "150"}, {0.f, "0"}, {-3.f, "-3"}, {150.5f, "150.5"}, {0.1f, "0.1"}};
    for (const auto& c : cases) EXPECT_EQ(ServerTournamentCalls::ScoreText(c.value), c.text) << c.value;
}

TEST_F(ServerTournamentCallsTest, TurnRequestsPostTheirPathsWithTheIdsEncodedAndTheDateOfTheCall) {
    backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, "{}");
    // Set before the calls, because the date in each body is the time of the call.
    FixClock();
    std::vector<std::string> answers;
    auto answer = [&answers](const char* name) {
        // The name is copied into the inner lambda, since it is a parameter that is gone when the
        // callback runs; answers is held by reference and outlives the wait.
        return [&answers, name](bool ok) { answers.push_back(std::string(name) + (ok ? ":ok" : ":fail")); };
    };
    tournaments->PushScore("t 1/x", "turn?2", 150.f, answer("score"));
    tournaments->TurnEnd("t 1/x", "turn?2", 150.f, answer("end"));
    // Goes to the same end path as TurnEnd. With the ids and score of the line above the two
    // requests would share one path, so it gets its own.
    tournaments->SendTournamentTurnEnd("t-3", "turn-4", 12.5f, answer("stored"));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    // The three run side by side: their order on the wire is not fixed.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"end:ok", "score:ok", "stored:ok"}));

    for (const char* path : {"/v1/player/tourns/t%201%2Fx/turns/turn%3F2/score/150",
                             "/v1/player/tourns/t%201%2Fx/turns/turn%3F2/end/150",
                             "/v1/player/tourns/t-3/turns/turn-4/end/12.5"}) {
        SCOPED_TRACE(path);
        const std::vector<LoopbackRequest> requests = RequestsTo(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].body, R"({"date":"2024-05-01T10:20:30.1234560Z"})");
        EXPECT_NE(requests[0].Header("Authorization"), "");
    }
    EXPECT_EQ(backEnd.RequestCount(), 3u);
}

TEST_F(ServerTournamentCallsTest, AFailedOrUnansweredTurnEndAnswersFalseOnce) {
    const struct {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* body;
    } cases[] = {
        {"server error", LoopbackFault::Status(500), "{}"},
        {"dropped", LoopbackFault::Drop(), "{}"},
        {"the error text", std::nullopt, "ERROR"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearFaults();
        backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/tourns/*", -1);
        std::vector<bool> answers;
        // A new turn id in each case gives a new path, turn-1 to turn-3, so no case is taken for a
        // repeat of the one before.
        tournaments->TurnEnd("t-1", "turn-" + std::to_string(++n), 10.f,
                             [&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        // The first answer ends the wait; these steps leave room for a second one, which would
        // make the vector longer than one.
        run.Steps(5);
        EXPECT_EQ(answers, (std::vector<bool>{false}));
    }
    // A repeat within a second is dropped by the transport; its caller still hears false.
    backEnd.ClearFaults();
    backEnd.ClearRequests();
    backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, "{}");
    // With the clock fixed the two bodies carry the same date, so the requests are equal in path
    // and body.
    FixClock();
    std::vector<bool> answers;
    tournaments->TurnEnd("t-1", "turn-x", 10.f, [&](bool ok) { answers.push_back(ok); });
    tournaments->TurnEnd("t-1", "turn-x", 10.f, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    run.Steps(5);
    // Which of the two answers comes first is left open; sorting puts false before true.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(backEnd.RequestCount(), 1u);
}

TEST_F(ServerTournamentCallsTest, GettingATurnKeepsItsIdBeforeTheEventAndARepeatWithinASecondIsDropped) {
    backEnd.RouteJson("POST", "/v1/game/tourns/*", 200, TURN_REPLY);
    tournaments->GetTurn("t 1");
    tournaments->GetTurn("t 1");
    ASSERT_TRUE(StepUntil([&] { return !registeredTurns.empty(); }));
    run.Steps(10);

    const std::vector<LoopbackRequest> requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v1/game/tourns/t%201/turn");
    EXPECT_EQ(requests[0].body, "{}");
    ASSERT_EQ(registeredTurns.size(), 1u);
    // This is the id seen inside the handler; the next line alone would also pass if it were
    // stored after the event.
    EXPECT_EQ(turnIdAtRegistration, "turn-9");
    EXPECT_EQ(data->turnId, "turn-9");
    EXPECT_EQ(registeredTurns[0].tourn.tokenDate, "20240501102030123");
}

TEST_F(ServerTournamentCallsTest, StartingATurnClearsTheEndErrorFirstAndKeepsTheIdsOnlyOnSuccess) {
    backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, "{}");
    // The count of 1 lets just the first start fail; the second one below gets the routed reply.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/tourns/*", 1);
    data->errorEndingTournament = true;
    tournaments->TurnStart("t-1", "turn-1");
    // No step has run yet, so the error is cleared by the call itself and not by the reply.
    EXPECT_FALSE(data->errorEndingTournament);
    // A failed start raises no event to wait for, so the test waits for the request and then gives
    // the reply ten steps to be handled.
    ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() == 1; }));
    run.Steps(10);
    EXPECT_EQ(turnsBegun, 0);
    EXPECT_EQ(data->tournamentId, "");

    // Another turn id makes this a new request and not a repeat of the failed one.
    tournaments->TurnStart("t-1", "turn-2");
    ASSERT_TRUE(StepUntil([&] { return turnsBegun == 1; }));
    EXPECT_EQ(data->tournamentId, "t-1");
    EXPECT_EQ(data->turnId, "turn-2");
    EXPECT_EQ(RequestsTo("/v1/player/tourns/t-1/turns/turn-2/start").size(), 1u);
    // The ids are emptied before the event, so whoever hears that the turn is finished finds no
    // turn kept.
    data->tournamentId.clear();
    data->turnId.clear();
    EventsManager::Trigger_TournamentTurnFinished();
}

TEST_F(ServerTournamentCallsTest, ATypedCodeIsEncodedIntoThePathAndTheRawReplyGoesBack) {
    backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", 200,
                      R"({"type":"tournament","item":{"id":"t-5"}})");
    std::vector<std::pair<bool, std::string>> answers;
    tournaments->GetTournamentByCode(
        "AB 12/?&x=1", [&](bool ok, const std::string& text) { answers.emplace_back(ok, text); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(RequestsTo("/v1/player/tourns/code/add/AB%2012%2F%3F%26x%3D1").size(), 1u);
    // The text comes back unchanged, so it is up to the caller to parse it.
    EXPECT_EQ(answers[0], std::make_pair(true, std::string(R"({"type":"tournament","item":{"id":"t-5"}})")));

    backEnd.Fault(LoopbackFault::Status(404), "/v1/player/tourns/code/add/*", 1);
    answers.clear();
    tournaments->GetTournamentByCode(
        "WRONG", [&](bool ok, const std::string& text) { answers.emplace_back(ok, text); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // On failure the text is the word ERROR, so a caller has to look at the flag before it parses.
    EXPECT_EQ(answers[0], std::make_pair(false, std::string("ERROR")));
}

TEST_F(ServerTournamentCallsTest, ATournamentAndItsPlayersArriveAsEventsAndFailuresRaiseNothing) {
    backEnd.RouteJson("GET", "/v1/game/tourns/t-1", 200, TOURNAMENT_REPLY);
    backEnd.RouteJson("GET", "/v1/game/tourns/t-1/players", 200,
                      R"({"items":[{"playerId":"p-1","score":150,"position":1}]})");
    tournaments->GetTournament("t-1");
    tournaments->GetResults("t-1");
    ASSERT_TRUE(StepUntil([&] { return !loadedTournaments.empty() && !scoreBoards.empty(); }));
    EXPECT_EQ(loadedTournaments[0].tokenDate, "20240501102030123");
    ASSERT_EQ(scoreBoards[0].items.size(), 1u);
    EXPECT_EQ(scoreBoards[0].items[0].playerId, "p-1");

    backEnd.ClearRequests();
    backEnd.Fault(LoopbackFault::Malformed(), "/v1/game/tourns/*", -1);
    tournaments->GetTournament("t-2");
    tournaments->GetResults("t-2");
    // A failure is silent here, so the requests are counted instead; the vectors must then still
    // hold just the t-1 results.
    ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() == 2; }));
    run.Steps(10);
    EXPECT_EQ(loadedTournaments.size(), 1u);
    EXPECT_EQ(scoreBoards.size(), 1u);
}

TEST_F(ServerTournamentCallsTest, ActiveTurnsReachTheGamesFacadeWithTheirTokenDatesAndTheCustomGame) {
    backEnd.RouteJson("GET", "/v1/player/tourns/turns/actives", 200, TURNS_REPLY);
    std::vector<std::pair<bool, std::string>> answers;
    // The id passed as the second argument comes back in the answer, and game-7 goes out in the
    // game header.
    tournaments->GetActiveTurns([&](bool ok, const std::string& id) { answers.emplace_back(ok, id); },
                                "activeTurns", true, "game-7");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0], std::make_pair(true, std::string("activeTurns")));
    ASSERT_EQ(RequestsTo("/v1/player/tourns/turns/actives").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/player/tourns/turns/actives")[0].Header("X-Wyf-Game-Id"), "game-7");
    const GamesFacade::Tournaments& turns = data->GetGamesFacade()->ActiveTournaments();
    ASSERT_EQ(turns.size(), 2u);
    // This date has no milliseconds, hence 14 digits where a date with them gives 17.
    EXPECT_EQ(turns[0]->tourn.tokenDate, "20240501102030");
    EXPECT_EQ(turns[1]->tourn.tokenDate, "");
}

TEST_F(ServerTournamentCallsTest, FailedListLoadsLeaveTheKeptListsAndAnswerAsTheirCallersExpect) {
    const struct {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* body;
    } cases[] = {
        {"server error", LoopbackFault::Status(500), TURNS_REPLY},
        {"not JSON", LoopbackFault::Malformed(), TURNS_REPLY},
        {"the error text", std::nullopt, "ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Both lists are filled with two turns beforehand: a failed load that cleared them would
        // leave 0 and not 2.
        data->GetGamesFacade()->SetTournamentsActiveTourns(
            *Engine::Json::FromJson<TournamentEndDataList>(TURNS_REPLY));
        data->GetGamesFacade()->SetTournamentHistoryData(
            *Engine::Json::FromJson<TournamentEndDataList>(TURNS_REPLY));
        backEnd.ClearFaults();
        backEnd.RouteJson("GET", "/v1/player/tourns", 200, c.body);
        backEnd.RouteJson("GET", "/v1/player/tourns/turns/actives", 200, c.body);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, c.body);
        if (c.fault) backEnd.Fault(*c.fault, "*", -1);
        std::vector<std::pair<bool, std::string>> answers;
        auto record = [&answers](bool ok, const std::string& id) { answers.emplace_back(ok, id); };
        tournaments->GetActiveTurns(record, "activeTurns");
        tournaments->GetHistoryTournaments(record, "tournamentsHistory");
        tournaments->GetTournamentList(record, "list");
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
        // The answers may come in any order; sorted by id they stand as activeTurns, list,
        // tournamentsHistory.
        std::sort(answers.begin(), answers.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(answers[0], std::make_pair(false, std::string("activeTurns")));
        EXPECT_EQ(answers[1], std::make_pair(false, std::string("list")));
        // The history always reports true: the games facade counts it as answered.
        EXPECT_EQ(answers[2], std::make_pair(true, std::string("tournamentsHistory")));
        EXPECT_EQ(data->GetGamesFacade()->ActiveTournaments().size(), 2u);
        EXPECT_EQ(data->GetGamesFacade()->TournamentHistoryData().size(), 2u);
        // This list was not filled beforehand, so a failed load must not even create its section.
        EXPECT_FALSE(data->GetPlayFacade()->SectionsData.contains(PlaySectionType::Tournaments));
    }
}

TEST_F(ServerTournamentCallsTest, TheActiveTournamentsOfTheGameGoToThePlayFacade) {
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200,
                      R"({"items":[{"id":"t-1","type":"tournament","date":"2024-05-01T10:20:30Z",)"
                      R"("pot":{"type":"R"}}],"lastKey":"k"})");
    std::vector<bool> answers;
    tournaments->GetTournamentList([&](bool ok, const std::string&) { answers.push_back(ok); },
                                   "tournaments");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(answers[0]);
    const PlaySections& sections = data->GetPlayFacade()->SectionsData;
    ASSERT_TRUE(sections.contains(PlaySectionType::Tournaments));
    ASSERT_EQ(sections.at(PlaySectionType::Tournaments).Cells.size(), 1u);
    // The cell holds its record through a base pointer; the cast gives null if it is not a
    // tournament, which the assert catches before the reads.
    const auto* record = dynamic_cast<const TournamentModeData*>(
        sections.at(PlaySectionType::Tournaments).Cells[0]->playBaseModeData.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, "t-1");
    EXPECT_EQ(record->tokenDate, "20240501102030");
}

TEST_F(ServerTournamentCallsTest, ATurnOfAnEventWithAStaleLocationWaitsForTheRefresh) {
    backEnd.RouteJson("POST", "/v1/game/tourns/*", 200, TURN_REPLY);
    backEnd.RouteJson("GET", "/v1/utils/gl", 200, R"({"country":"ES","region":"Madrid","city":"Madrid"})");
    ASSERT_NE(data->GeoLocUpdating(), nullptr);
    // Fresh: the turn is asked for at once, even for an event.
    data->GetTurn("t-1", true);
    ASSERT_TRUE(StepUntil([&] { return registeredTurns.size() == 1; }));
    EXPECT_TRUE(RequestsTo("/v1/utils/gl").empty());
    EXPECT_FALSE(data->m_checkGeolocationByEvent);

    // Two hours later the location is stale: first the refresh, then the turn of the event.
    const Engine::DateTime later = Engine::DateTime::UtcNow().AddHours(2);
    run.clock().SetUtc(later.ToUnixMilliseconds() * 1000);
    backEnd.ClearRequests();
    data->GetTurn("t-2", true);
    // Up from the call until the refresh is done: it is what remembers that a turn is owed.
    EXPECT_TRUE(data->m_checkGeolocationByEvent);
    ASSERT_TRUE(StepUntil([&] { return registeredTurns.size() == 2; }));
    const std::vector<LoopbackRequest> requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/v1/utils/gl");
    EXPECT_EQ(requests[1].path, "/v1/game/tourns/t-2/turn");
    EXPECT_FALSE(data->m_checkGeolocationByEvent);
    EXPECT_EQ(data->AppConfig()->geo.country, "ES");

    // A later refresh asks for no turn.
    backEnd.ClearRequests();
    GeolocationData geo;
    geo.country = "FR";
    // Called directly, with the flag already down, so it must not ask for t-2 again.
    data->OnGeolocationLoaded(geo);
    run.Steps(10);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_EQ(registeredTurns.size(), 2u);
}

TEST_F(ServerTournamentCallsTest, ATurnStartKeepsTheTournamentAsThePlayCellAndItsEndGoesThroughTheTurn) {
    backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, "{}");
    TournamentModeData tournament = *Engine::Json::FromJson<TournamentModeData>(TOURNAMENT_REPLY);
    // Set by hand because the record is parsed here directly and not loaded through the tournament
    // calls.
    tournament.tokenDate = "20240501102030123";
    // A different id in the record shows which one wins: the cell ends up with t-1, the id passed
    // to the start.
    tournament.id = "other";
    data->TournamentTurnStart(tournament, "t-1", "turn-1");
    ASSERT_TRUE(StepUntil([&] { return turnsBegun == 1; }));
    const auto* cell = dynamic_cast<const TournamentModeData*>(data->PlayData());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->id, "t-1");
    // The seed is the pair of token and token date, taken from the tournament that was started.
    EXPECT_EQ(data->GetSeedData(), (SeedData{"tok-7", "20240501102030123"}));

    // The ids kept by the start make up the address: the score of 150 goes to the end path of
    // turn-1.
    data->LocalGameEnds(150.f);
    ASSERT_TRUE(StepUntil([&] { return data->HasReceivedGameEndResponse(); }));
    EXPECT_EQ(RequestsTo("/v1/player/tourns/t-1/turns/turn-1/end/150").size(), 1u);
    EXPECT_TRUE(RequestsTo("/v1/player/matches/").empty());
    data->tournamentId.clear();
    data->turnId.clear();
    EventsManager::Trigger_TournamentTurnFinished();
}
