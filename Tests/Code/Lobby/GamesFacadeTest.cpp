/*
 * Checks how the games facade turns four separately loaded lists (challenges, active tournament
 * turns, match history and tournament history) into three sections sorted newest first. The
 * GamesFacadeSections tests fill the lists by hand and then either call CreateEndData or report
 * each load as answered, since setting a list does not by itself rebuild the sections. The fixture
 * tests take the same path over HTTP: GetAllData sends the four requests, and OnGameDataUpdated
 * fires once after the last answer.
 */
#include "Code/Lobby/GamesFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Server/ServerDataManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// The date is stored twice, as the raw text and as the parsed gameDate. Text that cannot be
// parsed, such as "soon", gives MinValue, the earliest date there is, so such a record belongs at
// the end of a newest-first list.
MatchEndData Match(const std::string& id, const std::string& created, const std::string& status = "T",
                   const std::string& result = "") {
    MatchEndData match;
    match.id = id;
    match.created = created;
    match.status = status;
    match.result = result;
    match.gameDate = Engine::DateTime::ParseRoundTrip(created).value_or(Engine::DateTime::MinValue());
    return match;
}

// A turn carries its date only as text in tourn.end, so sorting it depends on the facade reading
// that text itself. The id "t1" gives the tournId "t-t1", which keeps the two ids distinguishable.
TournamentEndData Turn(const std::string& id, const std::string& end, const std::string& state = "P") {
    TournamentEndData turn;
    turn.id = id;
    turn.tournId = "t-" + id;
    turn.tourn.end = end;
    turn.tourn.state = state;
    return turn;
}

// Keeps the section's order, so one comparison with a list of ids checks both which entries are
// present and how they are sorted.
std::vector<std::string> Ids(const GamesFacade::Section& section) {
    std::vector<std::string> ids;
    for (const GamesFacade::Entry& entry : section) ids.push_back(entry->id);
    return ids;
}

}  // namespace

// In the first case the dates run t2 on 4 May, c2 on 3 May, t1 on 2 May and c1 on 1 May, so the
// two kinds must be merged by date and not listed one after the other. In the second case all four
// dates are the same instant, although t2 spells it with seven decimals. The order then rests on
// kind first and on list position second, so a sort that shuffles equal dates would break it.
TEST(GamesFacadeSections, YourTurnIsNewestFirstWithChallengesBeforeTurnsOnEqualDates) {
    const struct {
        const char* name;
        std::vector<MatchEndData> challenges;
        std::vector<TournamentEndData> turns;
        std::vector<std::string> order;
    } cases[] = {
        {"newest first across both kinds",
         {Match("c1", "2024-05-01T10:00:00Z"), Match("c2", "2024-05-03T10:00:00Z")},
         {Turn("t1", "2024-05-02T10:00:00Z"), Turn("t2", "2024-05-04T10:00:00Z")},
         {"t2", "c2", "t1", "c1"}},
        {"equal dates: challenges first, then list order",
         {Match("c1", "2024-05-02T10:00:00Z"), Match("c2", "2024-05-02T10:00:00Z")},
         {Turn("t1", "2024-05-02T10:00:00Z"), Turn("t2", "2024-05-02T10:00:00.0000000Z")},
         {"c1", "c2", "t1", "t2"}},
        {"a fraction of a second counts",
         {Match("c1", "2024-05-02T10:00:00Z")},
         {Turn("t1", "2024-05-02T10:00:00.001Z")},
         {"t1", "c1"}},
        {"an unreadable date goes last",
         {Match("c1", "soon")},
         {Turn("t1", "2024-05-02T10:00:00Z")},
         {"t1", "c1"}},
        {"only turns",
         {},
         {Turn("t1", "2024-05-01T00:00:00Z"), Turn("t2", "2024-05-03T00:00:00Z")},
         {"t2", "t1"}},
    };
    // Each case gets its own facade, so no list is left over from the case before. The null
    // manager is enough here because no request is sent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GamesFacade facade(nullptr);
        facade.SetChallengeData(MatchEndDataList{c.challenges});
        facade.SetTournamentsActiveTourns(TournamentEndDataList{c.turns});
        facade.CreateEndData();
        EXPECT_EQ(Ids(facade.YourTurn()), c.order);
        for (const GamesFacade::Entry& entry : facade.YourTurn()) {
            EXPECT_EQ(entry->section, GameSectionType::yourTurn);
            EXPECT_FALSE(entry->pendingRead);
        }
        // The lookup by type returns a pointer that is null for an empty section, so it is checked
        // before it is dereferenced.
        ASSERT_NE(facade.GetGameEndDatasBy(GameSectionType::yourTurn), nullptr);
        EXPECT_EQ(Ids(*facade.GetGameEndDatasBy(GameSectionType::yourTurn)), c.order);
    }
}

// The status letter counts in either case: "E" and "e" both mean ended, for matches and
// tournaments alike. The result "C" overrides it, so the cancelled match is filed by its date
// between playing (5 May) and running (2 May). The finished ones run lost on 4 May, ended on 2 May
// and won on 1 May.
TEST(GamesFacadeSections, TheHistoriesAreFiledByTheirEndAndSortedNewestFirst) {
    GamesFacade facade(nullptr);
    facade.SetMatchHistoryData(MatchEndDataList{{
        Match("won", "2024-05-01T10:00:00Z", "E", "W"),
        Match("cancelled", "2024-05-03T10:00:00Z", "e", "C"),  // a cancelled match stays in progress
        Match("running", "2024-05-02T10:00:00Z", "M"),
        Match("lost", "2024-05-04T10:00:00Z", "e", "L"),
    }});
    facade.SetTournamentHistoryData(TournamentEndDataList{{
        Turn("ended", "2024-05-02T12:00:00Z", "e"),
        Turn("playing", "2024-05-05T00:00:00Z", "P"),
    }});
    facade.CreateEndData();
    EXPECT_EQ(Ids(facade.InProgress()), (std::vector<std::string>{"playing", "cancelled", "running"}));
    EXPECT_EQ(Ids(facade.Finished()), (std::vector<std::string>{"lost", "ended", "won"}));
    for (const GamesFacade::Entry& entry : facade.InProgress())
        EXPECT_EQ(entry->section, GameSectionType::inProgress);
    for (const GamesFacade::Entry& entry : facade.Finished())
        EXPECT_EQ(entry->section, GameSectionType::finished);
    EXPECT_EQ(facade.Finished()[0]->updateDate, *Engine::DateTime::FromParts(2024, 5, 4, 10, 0, 0));

    // Every section is there even when empty; an empty one answers nothing but a length of 0.
    EXPECT_FALSE(facade.ExistGameEndDataOf(GameSectionType::yourTurn));
    // Callers that look a section up by type have to handle null, while YourTurn, InProgress and
    // Finished return a list that may be empty.
    EXPECT_EQ(facade.GetGameEndDatasBy(GameSectionType::yourTurn), nullptr);
    EXPECT_EQ(facade.GetLengthSection(GameSectionType::yourTurn), 0);
    EXPECT_EQ(facade.GetLengthSection(GameSectionType::finished), 3);
    EXPECT_TRUE(facade.ExistGameEndDataOf(GameSectionType::inProgress));
}

TEST(GamesFacadeSections, RemovingAChallengeTakesThatRecordOnlyAndRebuildsYourTurn) {
    GamesFacade facade(nullptr);
    facade.SetChallengeData(
        MatchEndDataList{{Match("c1", "2024-05-01T10:00:00Z"), Match("c2", "2024-05-03T10:00:00Z")}});
    facade.SetTournamentsActiveTourns(TournamentEndDataList{{Turn("t1", "2024-05-02T10:00:00Z")}});
    facade.SetMatchHistoryData(MatchEndDataList{{Match("m1", "2024-05-01T10:00:00Z", "E", "W")}});
    facade.CreateEndData();
    int updates = 0;
    // The listener is added after the first CreateEndData, so the counter sees only what the
    // removals raise.
    facade.OnGameDataUpdated.Add([&](bool) { ++updates; });

    // An equal record that is not the one in the list takes nothing out, but your turn is rebuilt.
    const MatchEndData copy = *facade.ChallengeData()[1];
    // Records are matched by identity and not by id: the copy has the id "c2" too, yet c2 stays in
    // the list.
    facade.RemoveChallenge(copy);
    EXPECT_EQ(Ids(facade.YourTurn()), (std::vector<std::string>{"c2", "t1", "c1"}));

    // Copying the entry before the removal gives this test its own hold on the record, so it
    // outlives its place in the section.
    const GamesFacade::Entry held = facade.YourTurn()[0];
    facade.RemoveChallenge(*facade.ChallengeData()[1]);
    EXPECT_EQ(Ids(facade.YourTurn()), (std::vector<std::string>{"t1", "c1"}));
    EXPECT_EQ(Ids(*facade.GetGameEndDatasBy(GameSectionType::yourTurn)),
              (std::vector<std::string>{"t1", "c1"}));
    EXPECT_EQ(held->id, "c2");  // a screen that still holds it keeps a whole record
    EXPECT_EQ(Ids(facade.Finished()), (std::vector<std::string>{"m1"}));
    // Removing a challenge rebuilds the section without raising the update event, so a screen that
    // removes one has to refresh itself.
    EXPECT_EQ(updates, 0);
}

// Completion depends on which loads have answered, not on how many calls came in. The first five
// calls hold only three different known ids, because one is repeated and one is unknown, so
// nothing is raised yet. The turns history is the fourth known id and completes the batch.
TEST(GamesFacadeSections, TheBatchCompletesWhenEachLoadHasAnsweredFailuresIncluded) {
    GamesFacade facade(nullptr);
    facade.SetChallengeData(MatchEndDataList{{Match("c1", "2024-05-01T10:00:00Z")}});
    std::vector<bool> updates;
    facade.OnGameDataUpdated.Add([&](bool ok) { updates.push_back(ok); });
    facade.OnGetAllGamesData(false, GamesFacade::GAMES_HISTORY_CALLBACK_ID);
    facade.OnGetAllGamesData(false, GamesFacade::CHALLENGE_TURNS_CALLBACK_ID);
    facade.OnGetAllGamesData(false, GamesFacade::CHALLENGE_TURNS_CALLBACK_ID);
    facade.OnGetAllGamesData(false, "unknown");
    facade.OnGetAllGamesData(false, GamesFacade::ACTIVE_TURNS_CALLBACK_ID);
    EXPECT_TRUE(updates.empty());
    // The challenge was set at the start, but it reaches the section only when the batch
    // completes.
    EXPECT_TRUE(facade.YourTurn().empty());
    facade.OnGetAllGamesData(false, GamesFacade::TURNS_HISTORY_CALLBACK_ID);
    // The event carries true although each load reported false, so listeners cannot use this value
    // to detect a failed load.
    EXPECT_EQ(updates, (std::vector<bool>{true}));
    EXPECT_EQ(Ids(facade.YourTurn()), (std::vector<std::string>{"c1"}));
    // The marks are cleared on completion. If they stayed set, the first answer of the next batch
    // would complete it too early.
    for (const auto& [id, answered] : facade.ReceivedDataCallbacks()) EXPECT_FALSE(answered) << id;
}

namespace {

class GamesFacadeTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // The base class comes first because the following lines use the data manager it supplies.
        PlatformOnLoopback::SetUp();
        data->ServerManager()->serverSessionData.Credentials = {"AKIDTEST", "", "test-secret", "test-token"};
        data->UpdateLoggedExpires(3600);
        games = data->GetGamesFacade();
        // The listener captures this fixture, so its id is kept for TearDown to remove it before
        // the fixture goes away.
        updated = games->OnGameDataUpdated.Add([this](bool ok) { updates.push_back(ok); });
    }
    void TearDown() override {
        games->OnGameDataUpdated.Remove(updated);
        PlatformOnLoopback::TearDown();
    }

    GamesFacade* games = nullptr;
    std::vector<bool> updates;
    Engine::Event<bool>::Id updated = 0;
};

}  // namespace

TEST_F(GamesFacadeTest, AllFourLoadsOfTheGameFillTheSections) {
    backEnd.RouteJson(
        "GET", "/v1/player/matches/", 200,
        R"({"items":[{"id":"m1","status":"E","result":"W","updated":"2024-05-01T10:00:00.5Z"}]})");
    backEnd.RouteJson("GET", "/v1/player/challenges/turns", 200,
                      R"({"items":[{"id":"c1","created":"2024-05-02T10:00:00Z"}]})");
    backEnd.RouteJson("GET", "/v1/player/tourns/turns/actives", 200,
                      R"({"items":[{"id":"t1","tournId":"x","tourn":{"end":"2024-05-02T10:00:00Z"}}]})");
    backEnd.RouteJson("GET", "/v1/player/tourns", 200,
                      R"({"items":[{"id":"h1","tourn":{"state":"E","end":"2024-05-03T00:00:00Z"}}]})");
    games->GetAllData("game-7");
    // The answers arrive over later frames, so frames are run until the event has been raised.
    // Checking straight after GetAllData would find nothing.
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }));
    EXPECT_EQ(updates, (std::vector<bool>{true}));
    for (const char* path : {"/v1/player/matches/", "/v1/player/challenges/turns",
                             "/v1/player/tourns/turns/actives", "/v1/player/tourns"}) {
        SCOPED_TRACE(path);
        // "/v1/player/tourns" is also the beginning of the active turns path, so a count of one
        // for each path relies on matching the whole path and not a prefix.
        const auto requests = RequestsTo(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Header("X-Wyf-Game-Id"), "game-7");
    }
    // Both records are dated 2 May 10:00, so the rule for equal dates puts the challenge first.
    EXPECT_EQ(Ids(games->YourTurn()), (std::vector<std::string>{"c1", "t1"}));
    EXPECT_EQ(Ids(games->Finished()), (std::vector<std::string>{"h1", "m1"}));
    EXPECT_TRUE(games->InProgress().empty());
}

// With each route answering 500, the batch must still complete, or a screen waiting for the update
// would wait forever. The list set beforehand must survive, since a failed load has nothing to
// replace it with.
TEST_F(GamesFacadeTest, FailingLoadsStillRaiseTheUpdateAndKeepThePreviousLists) {
    games->SetChallengeData(MatchEndDataList{{Match("earlier", "2024-05-01T10:00:00Z")}});
    backEnd.Fault(LoopbackFault::Status(500), "*", -1);
    games->GetAllData("game-7");
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }));
    EXPECT_EQ(updates, (std::vector<bool>{true}));
    // Four requests for four loads: a load that gets a 500 is not sent again.
    EXPECT_EQ(backEnd.RequestCount(), 4u);
    EXPECT_EQ(Ids(games->YourTurn()), (std::vector<std::string>{"earlier"}));
}
