/*
 * Drives the data manager through matches against a loopback back end, and checks what reaches the
 * server, what stays stored and which events are raised. The fixture signs a player in and routes
 * the match replies; the tests then step the app until a reply has been handled and read the
 * recorded requests or the model. The stored score links the tests on match ends: it is written
 * when a game ends, cleared once the end is confirmed, and looked at again at a sign-in. The later
 * tests cover live matches, challenges and fetching the results of a match by its id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* PLAYER = "player-7";
// Serves both the bet request and the challenge post, so either way the match in the model has the
// id m-1.
constexpr const char* MATCH_REPLY =
    R"({"id":"m-1","token":"tok","date":"2024-05-01T10:20:30Z","players":[{"id":"player-7"}]})";
constexpr const char* END_REPLY = R"({"id":"m-1","status":"E","result":"W","winner":"Ann"})";
// The wildcard covers the event calls of different matches, m-1 and stored-1 alike, and the same
// pattern picks the requests to hold back in the crash test.
constexpr const char* EVENT_PATH = "/v1/player/matches/*";

// The platform on the loopback back end with a signed-in player; StartApp again is a new run.
class DataManagerMatchesTest : public Tests::PlatformOnLoopback {
protected:
    // The base SetUp has to come first, because SignIn already writes through data.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignIn();
        backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
        backEnd.RouteJson("POST", EVENT_PATH, 200, END_REPLY);
        // Keeps only whether data came with the notice, so no pointer is held after the handler
        // returns.
        ends = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { finished.push_back(end != nullptr); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is.
        EventsManager::OnMatchFinished.Remove(ends);
        PlatformOnLoopback::TearDown();
    }

    void SignIn() {
        // Credentials, an expiry, a player id and a finished tutorial together make up the
        // signed-in state. The finished tutorial matters to the result tests: with another step
        // saved, the handover waits for the tutorial scene.
        data->ServerManager()->serverSessionData.Credentials = {"AKIDTEST", "", "test-secret", "test-token"};
        data->UpdateLoggedExpires(3600);
        data->SetLocalPlayerId(PLAYER, true);
        data->SaveTutorialData(DataManager::TUTORIAL_DONE);
    }
    // A new run does not go through SetUp again, so the sign-in state is set anew here. The back
    // end's routes, faults and recorded requests belong to the test and carry over, which is why
    // callers clear them where they count requests.
    void Restart() {
        StopApp();
        StartApp();
        SignIn();
    }

    // A match from the bet, with the seeds the game derived.
    void StartMatch() {
        int adquired = 0;
        auto id = ZuvEvents::OnMatchReady.Add([&](bool) { ++adquired; });
        EventsManager::StartMatching("bet-1");
        ASSERT_TRUE(StepUntil([&] { return adquired == 1; }));
        // The handler refers to a local counter, so it must not stay subscribed once this helper
        // has returned.
        ZuvEvents::OnMatchReady.Remove(id);
        ASSERT_NE(data->GetMatchData(), nullptr);
        // Set only after the match is ready and before any score goes out, so that the requests
        // and the stored score carry the known pair 11 and 22.
        manager->CurrentSeed = 11;
        manager->OldSeed = 22;
        // Drops the request that fetched the match; what Events() finds later comes from the
        // test's own steps.
        backEnd.ClearRequests();
    }

    // Picks the requests whose path contains "/event", in the order the back end recorded them.
    // They are copies, so a test may clear the recorded requests and still read them.
    std::vector<LoopbackRequest> Events() const {
        std::vector<LoopbackRequest> found;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.path.find("/event") != std::string::npos) found.push_back(r);
        return found;
    }

    // Asks data each time instead of keeping a reference, since the score read after Restart has
    // to be the one of the new run.
    PlayerMatchScore& Stored() { return *data->StoredScore(); }

    // One entry per finished-match notice: true when it came with data, false when its pointer was
    // null.
    std::vector<bool> finished;
    Engine::Event<const MatchEndData*>::Id ends = 0;
};

}  // namespace

// The end is held at the back end while the app stops, so the first run never sees an answer. What
// the second run sends can therefore only come from the score that was written before the request
// left.
TEST_F(DataManagerMatchesTest, TheFinalScoreIsStoredBeforeItsEndGoesOutSoACrashReSendsIt) {
    StartMatch();
    std::vector<bool> partial;
    data->PushPartialScoreToServer(10, [&](bool ok) { partial.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !partial.empty(); }));
    EXPECT_NE(Events().at(0).body.find(R"("type":"SCORE","score":10.0,)"), std::string::npos);

    // A held request is neither answered nor failed, which keeps the first run from clearing its
    // stored score.
    backEnd.Fault(LoopbackFault::Hold(), EVENT_PATH);
    data->LocalGameEnds(99);
    // Waits until the end has really arrived at the back end; stopping earlier would test an end
    // that was never sent.
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    // The app dies with the end in flight: nothing is saved on the way out.
    Restart();
    // The hold would also catch the re-sent end, and the old requests would spoil the count of one
    // below, so both are cleared before the sign-in.
    backEnd.Release();
    backEnd.ClearFaults();
    backEnd.ClearRequests();
    // One entry, and it is the final 99: the partial score of 10 sent earlier was not added to the
    // stored list.
    ASSERT_EQ(Stored().Scores.size(), 1u);
    EXPECT_EQ(Stored().Scores[0].S, 99);

    EventsManager::UserLogged();
    // Waits for both halves: the end has gone out again, and its answer has emptied the stored
    // score.
    ASSERT_TRUE(StepUntil([&] { return Events().size() == 1 && Stored().Scores.empty(); }));
    const LoopbackRequest sent = Events()[0];
    EXPECT_EQ(sent.path, "/v1/player/matches/m-1/event");
    EXPECT_NE(sent.body.find(R"({"type":"END","score":99.0,)"), std::string::npos) << sent.body;
    // Only the first run's manager was given these seeds, so here they must have come back with
    // the stored score.
    EXPECT_NE(sent.body.find(R"("seed":11,"old_seed":22})"), std::string::npos) << sent.body;
}

// The limit itself is already too old: at 3599.5 seconds the score is sent, at 3600 it is dropped.
TEST_F(DataManagerMatchesTest, AStoredScoreIsReSentAtTheNextSignInOnlyWhileLessThanAnHourOld) {
    struct Case {
        const char* name;
        double age;
        bool sent;
    } cases[] = {{"fresh", 1, true},
                 {"just under an hour", 3599.5, true},
                 {"an hour", 3600, false},
                 {"two hours", 7200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This reference is used only up to the restart; after it the score is fetched through
        // Stored() again.
        PlayerMatchScore& stored = Stored();
        stored.Reset();
        stored.PlayerId = PLAYER;
        stored.MatchId = "stored-1";
        stored.CurrentSeed = 5;
        stored.OldSeed = 6;
        stored.AddScore(55);
        // Writes the item out explicitly, because the fields above were set in memory and the next
        // run has to read them from storage.
        ASSERT_TRUE(data->GetLocalData()->storage.SaveStorageItemByID("PlayerScore"));

        Restart();
        backEnd.ClearRequests();
        // Moves the clock instead of waiting. Seconds become microseconds, so 3599.5 gives
        // 3,599,500,000, which no longer fits 32 bits; hence the 64-bit cast.
        run.clock().SetUtc(run.clock().UtcUnixMicroseconds() + static_cast<int64_t>(c.age * 1e6));
        EventsManager::UserLogged();
        if (c.sent) {
            ASSERT_TRUE(StepUntil([&] { return Stored().Scores.empty(); }));
            ASSERT_EQ(Events().size(), 1u);
            EXPECT_EQ(Events()[0].path, "/v1/player/matches/stored-1/event");
            EXPECT_NE(Events()[0].body.find(R"("score":55.0,)"), std::string::npos);
            EXPECT_NE(Events()[0].body.find(R"("seed":5,"old_seed":6})"), std::string::npos);
            // Once per run: a later sign-in of this run sends nothing more.
            Stored().PlayerId = PLAYER;
            // A fresh score of the same player would qualify by age and owner, so only the
            // once-per-run rule can hold it back.
            Stored().AddScore(56);
            EventsManager::UserLogged();
            // There is no event to wait for when nothing should happen, so a few steps give an
            // unwanted request the chance to show up.
            run.Steps(5);
            EXPECT_EQ(Events().size(), 1u);
        } else {
            run.Steps(5);
            // A score that is too old is not just skipped: its entries and its match id are wiped,
            // so a later sign-in will not find it.
            EXPECT_TRUE(Stored().Scores.empty());
            EXPECT_TRUE(Stored().MatchId.empty());
            // The sign-in also asks for the season-end award (with its signing credentials); no
            // match event goes out.
            EXPECT_TRUE(Events().empty());
            // Wider than Events(): any call below /matches/ would fail here, not only one to an
            // event path.
            for (const LoopbackRequest& r : backEnd.Requests())
                EXPECT_EQ(r.path.find("/matches/"), std::string::npos);
        }
        // Ends each case with an empty score, so the next one starts from a known state.
        Stored().Reset();
    }
}

// Covers the two ways a sign-in sends nothing. A score of another player is wiped, player id
// included, while a record of this player without any entries is left as it was.
TEST_F(DataManagerMatchesTest, AForeignStoredScoreIsDiscardedAndAnEmptyOneIsKept) {
    Stored().PlayerId = "someone-else";
    Stored().MatchId = "theirs";
    Stored().AddScore(3);
    EventsManager::UserLogged();
    run.Steps(5);
    EXPECT_TRUE(Stored().Scores.empty());
    EXPECT_TRUE(Stored().PlayerId.empty());

    // The stored score is handled once per run, so the second half needs a new run for its sign-in
    // to count.
    Restart();
    Stored().PlayerId = PLAYER;
    Stored().MatchId = "mine";
    EventsManager::UserLogged();
    run.Steps(5);
    // The match id survives, which tells a record that was left alone from one that was wiped.
    EXPECT_EQ(Stored().MatchId, "mine");
    // The sign-in may ask for the season-end award; an empty score sends no match event.
    EXPECT_TRUE(Events().empty());
    for (const LoopbackRequest& r : backEnd.Requests())
        EXPECT_EQ(r.path.find("/matches/"), std::string::npos);
}

// Three things come together before the handover: a callback is set, the game has ended and the
// state has moved from the match to the API. The callback then runs once, with the data of the
// server's answer.
TEST_F(DataManagerMatchesTest, TheResultIsHandedOverOnceTheEndIsAnswered) {
    StartMatch();
    int handed = 0;
    std::string winner;
    data->SetMatchEndCallback([&](const MatchEndData* end) {
        ++handed;
        // The name is copied while the pointer is valid; a null end would read "none" and fail the
        // comparison with "Ann".
        winner = end ? end->winner : "none";
    });
    data->LocalGameEnds(40);
    data->ChangeStateFromMatchToApi();
    ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
    EXPECT_EQ(winner, "Ann");
    EXPECT_TRUE(Stored().Scores.empty());  // a confirmed end clears the stored score
}

TEST_F(DataManagerMatchesTest, AnEndThatIsNeverAnsweredStopsWaitingAfterTheBoundAsAFailedEnd) {
    StartMatch();
    ServerMatchCalls* calls = data->ServerManager()->matchCalls();
    // With the match marked as closed no end request goes out, as the empty Events() below
    // confirms, so only the time limit can finish the wait.
    calls->matchIsOpen = false;  // its end was already sent: this one gets no answer
    int handed = 0;
    bool empty = false;
    data->SetMatchEndCallback([&](const MatchEndData* end) {
        ++handed;
        empty = end == nullptr;
    });
    data->LocalGameEnds(50);
    data->ChangeStateFromMatchToApi();
    // Checks both sides of the limit: one second before it nothing has been handed over, and two
    // seconds later, one second past it, the failed end has.
    run.RunFor(DataManager::MATCH_END_WAIT_SECONDS - 1);
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(data->HasReceivedGameEndResponse());
    run.RunFor(2);
    EXPECT_EQ(handed, 1);
    EXPECT_TRUE(empty);
    // The general notice is raised as well, once and with a null pointer, just as the callback got
    // one.
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    EXPECT_EQ(Events().size(), 0u);
    // The score stays stored, in its file too, for the next sign-in.
    Restart();
    // Read by a new run, so the 50 comes from storage and not from memory.
    ASSERT_EQ(Stored().Scores.size(), 1u);
    EXPECT_EQ(Stored().Scores[0].S, 50);
}

TEST_F(DataManagerMatchesTest, BeforeTheFirstRunTutorialIsDoneTheResultWaitsForTheTutorialScene) {
    // Overwrites the finished state that SignIn saved, which puts the player back inside the first
    // tutorial.
    data->SaveTutorialData("STEP_2");
    StartMatch();
    int handed = 0;
    data->SetMatchEndCallback([&](const MatchEndData*) { ++handed; });
    data->LocalGameEnds(40);
    data->ChangeStateFromMatchToApi();
    // The answer has already arrived at this point, so what holds the callback back afterwards is
    // the tutorial and not the network.
    ASSERT_TRUE(StepUntil([&] { return data->HasReceivedGameEndResponse(); }));
    run.Steps(5);
    EXPECT_EQ(handed, 0);
    // This dispatcher event takes the place of the loaded tutorial scene and releases the waiting
    // result, exactly once.
    manager->GetDispatcher()->Invoke("tutorialLoadedFromMatch");
    run.Steps(2);
    EXPECT_EQ(handed, 1);
}

TEST_F(DataManagerMatchesTest, DuringATournamentTurnTheSeedIsTheTournamentsAndItsEndNeverGoesToTheMatch) {
    // A normal match is open underneath, so the test shows that the tournament takes precedence
    // over it and not merely that there was no match.
    StartMatch();
    auto tournament = std::make_shared<TournamentModeData>();
    tournament->token = "t-tok";
    tournament->tokenDate = "2024";
    tournament->type = "event";
    data->playData = tournament;
    data->tournamentId = "t-1";
    data->turnId = "turn-1";
    // The match's own token is "tok"; getting "t-tok" and "2024" shows that the seed is taken from
    // playData while a turn is on.
    EXPECT_EQ(data->GetSeedData(), (SeedData{"t-tok", "2024"}));
    data->LocalGameEnds(30);
    // The wait still ends although no match event is sent, so a tournament turn does not depend on
    // an answer to one.
    ASSERT_TRUE(StepUntil([&] { return data->HasReceivedGameEndResponse(); }));
    EXPECT_EQ(Events().size(), 0u);
    // The stored score carries the tournament's id and type along with the points, so it can be
    // told from the score of a normal match.
    EXPECT_EQ(Stored().TournamentId, "t-1");
    EXPECT_EQ(Stored().TournamentType, "event");
    EXPECT_EQ(Stored().Scores.at(0).S, 30);
}

#include "Code/Server/ErrorManager.h"

namespace {

// Carries a player and a fraction of a second on purpose: the live match test checks that the
// first is dropped and the second kept.
constexpr const char* LIVE_REPLY =
    R"({"matchResponse":{"id":"live-1","token":"tok-l","date":"2024-05-01T10:20:30.5Z",)"
    R"("players":[{"id":"p-1"}]},"matchLiveBeginData":{"agoraToken":"video-token","matchId":"live-1"}})";
constexpr const char* LIVE_START_REPLY =
    R"({"players":[],"startCountDownTime":"2024-05-01T10:21:00Z","allPlayersReady":true})";

// Waits for the server error that a failed call with its error released announces.
class ServerErrors {
public:
    // The handler captures this object, so the counter has to stay in place while it lives; the
    // destructor ends the subscription at the end of the test's scope.
    ServerErrors() : m_id(ErrorManager::OnServerError.Add([this](const FullLocalizedError&) { ++count; })) {}
    ~ServerErrors() { ErrorManager::OnServerError.Remove(m_id); }
    int count = 0;

private:
    // Declared after count, so count is already zero when the subscription is made.
    Engine::Event<const FullLocalizedError&>::Id m_id;
};

}  // namespace

// One reply feeds two receivers: the match part goes into the model and raises the ready event,
// the live part goes to the callback.
TEST_F(DataManagerMatchesTest, ALiveMatchKeepsTheMatchWithoutPlayersAndAnswersItsVideoToken) {
    backEnd.RouteJson("GET", "/v1/player/matches/live/bet/*", 200, LIVE_REPLY);
    std::vector<bool> adquired;
    auto ready = ZuvEvents::OnMatchReady.Add([&](bool found) { adquired.push_back(found); });
    // The vector separates "not answered yet" (no entry) from "answered without a live match" (an
    // entry that is empty).
    std::vector<std::optional<MatchLiveBeginData>> answers;
    data->GetReadyMatchLive([&](const std::optional<MatchLiveBeginData>& live) { answers.push_back(live); },
                            "bet-live");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ZuvEvents::OnMatchReady.Remove(ready);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(*answers[0], (MatchLiveBeginData{"video-token", "live-1"}));
    EXPECT_EQ(adquired, std::vector<bool>{true});
    const MatchBeginData* match = data->GetMatchData();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->id, "live-1");
    // The date is reduced to its digits: 2024-05-01T10:20:30.5Z becomes 20240501, then 102030,
    // then the 5 of the fraction.
    EXPECT_EQ(match->tokenDate, "202405011020305");
    EXPECT_TRUE(match->players.empty());
    EXPECT_TRUE(data->ServerManager()->matchCalls()->matchIsOpen);

    const std::vector<LoopbackRequest> asked = RequestsTo("/v1/player/matches/live/bet/bet-live");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    // rfind with position 0 looks only at the start, so this is a prefix check; whatever follows
    // in the query is left open.
    EXPECT_EQ(asked[0].query.rfind("tutorial=False", 0), 0u) << asked[0].query;
    EXPECT_NE(asked[0].Header("Authorization"), "");

    // A failed request answers no live match and keeps the match it had.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/matches/live/bet/*", -1);
    data->GetReadyMatchLive([&](const std::optional<MatchLiveBeginData>& live) { answers.push_back(live); },
                            "bet-live-2");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    // Unlike a failed challenge, which leaves no match at all, a failed live request leaves the
    // earlier one in place.
    EXPECT_EQ(data->GetMatchData()->id, "live-1");
}

// Success and failure differ in the callback itself: a failure never calls it, whereas
// GetReadyMatchLive answers a failure with an empty value.
TEST_F(DataManagerMatchesTest, TheLiveStartAnswersTheOpponentsAndAFailureAnswersNothing) {
    backEnd.RouteJson("GET", "/v1/player/matches/live/*", 200, LIVE_START_REPLY);
    std::vector<FindOpponentLiveData> answers;
    // Closed beforehand, so that finding it open afterwards can only be the work of the live
    // start.
    data->ServerManager()->matchCalls()->matchIsOpen = false;
    data->GetOpponentMatchLive([&](const FindOpponentLiveData& found) { answers.push_back(found); },
                               "live 1");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(answers[0].allPlayersReady);
    EXPECT_EQ(answers[0].startCountDownTime, "2024-05-01T10:21:00Z");
    EXPECT_TRUE(data->ServerManager()->matchCalls()->matchIsOpen);
    // The id "live 1" has to be percent-encoded in the path, so its space arrives as %20.
    const std::vector<LoopbackRequest> asked = RequestsTo("/v1/player/matches/live/live%201/start");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query.rfind("tutorial=False", 0), 0u) << asked[0].query;

    // Created after the first call was answered, so its count starts with the failing one.
    ServerErrors errors;
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/matches/live/*", -1);
    data->GetOpponentMatchLive([&](const FindOpponentLiveData& found) { answers.push_back(found); },
                               "live-2");
    // The failure is seen through the announced error, as the callback stays silent; the extra
    // steps then leave room for a wrong answer to appear.
    ASSERT_TRUE(StepUntil([&] { return errors.count == 1; }));
    run.Steps(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DataManagerMatchesTest, AChallengeOfTheChosenFriendPostsItsBodyAndBecomesTheMatch) {
    backEnd.RouteJson("POST", "/v1/player/challenges", 200, MATCH_REPLY);
    data->StartNewChallengeProcess("friend-9", "Ann");
    EXPECT_TRUE(data->IsChallengingFriend());
    // Filled in only to show that starting a challenge empties both ids.
    data->tournamentId = "t-1";
    data->turnId = "turn-1";
    std::vector<bool> adquired;
    auto ready = ZuvEvents::OnMatchReady.Add([&](bool found) { adquired.push_back(found); });
    EventsManager::StartChallenge("bet-3");
    ASSERT_TRUE(StepUntil([&] { return !adquired.empty(); }));
    EXPECT_EQ(adquired, std::vector<bool>{true});
    EXPECT_EQ(data->tournamentId, "");
    EXPECT_EQ(data->turnId, "");
    ASSERT_NE(data->GetMatchData(), nullptr);
    EXPECT_EQ(data->GetMatchData()->id, "m-1");
    // A challenge keeps the players of the reply, in contrast to a live match, which drops them.
    ASSERT_EQ(data->GetMatchData()->players.size(), 1u);
    const std::vector<LoopbackRequest> posted = RequestsTo("/v1/player/challenges");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].method, "POST");
    // The friend's id comes from StartNewChallengeProcess and the bet from the event; the friend's
    // name is not sent.
    EXPECT_EQ(posted[0].body, R"({"playerId":"friend-9","betId":"bet-3"})");

    // A failed challenge still tells the matching screen, and the tournament stays cleared.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/challenges", -1);
    data->tournamentId = "t-2";
    EventsManager::StartChallenge("bet-4");
    ASSERT_TRUE(StepUntil([&] { return adquired.size() == 2; }));
    ZuvEvents::OnMatchReady.Remove(ready);
    EXPECT_FALSE(adquired[1]);
    // The match of the first challenge does not survive the failed second one, so nobody can go on
    // playing m-1 by mistake.
    EXPECT_EQ(data->GetMatchData(), nullptr);
    EXPECT_EQ(data->tournamentId, "");

    // Offline nothing is asked and nothing is raised.
    backEnd.ClearRequests();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    // The checker keeps its last answer for a short wall-clock while: this check must be a real one.
    manager->GetNetworkController()->ResetConnectionStatus();
    EventsManager::StartChallenge("bet-5");
    run.Steps(5);
    // By its bet: a late answer of the failed call above may still be on its way.
    for (const LoopbackRequest& request : RequestsTo("/v1/player/challenges"))
        EXPECT_EQ(request.body.find("bet-5"), std::string::npos) << request.body;
    EXPECT_EQ(adquired.size(), 2u);
    data->ResetChallenge();
    EXPECT_FALSE(data->IsChallengingFriend());
}

// The accepting flag leaves as "action":"A", and the event afterwards reports that same flag to
// its listeners.
TEST_F(DataManagerMatchesTest, AnsweringAChallengePutsTheAnswerAndClearsTheTournament) {
    backEnd.RouteJson("PUT", "/v1/player/challenges/response", 200, "{}");
    std::vector<bool> sent;
    auto id = EventsManager::OnChallengeResponseSent.Add([&](bool accepted) { sent.push_back(accepted); });
    data->StartResponseChallengeProcess("rival-2", "Bea");
    EXPECT_TRUE(data->IsRespondingChallenge());
    data->tournamentId = "t-1";
    data->SendChallengeResponse("m-5", true);
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    EventsManager::OnChallengeResponseSent.Remove(id);
    EXPECT_EQ(sent, std::vector<bool>{true});
    EXPECT_EQ(data->tournamentId, "");
    const std::vector<LoopbackRequest> put = RequestsTo("/v1/player/challenges/response");
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0].method, "PUT");
    EXPECT_EQ(put[0].body, R"({"matchId":"m-5","action":"A"})");
}

TEST_F(DataManagerMatchesTest, AMatchsResultsAreKeptAndAnnouncedAndAFailureChangesNothing) {
    backEnd.RouteJson("GET", "/v1/player/matches/*", 200, END_REPLY);
    // The space checks the encoding of the id: the request has to arrive as m%209.
    data->GetMatchResults("m 9");
    // finished is filled by the fixture's handler, so fetched results are announced through the
    // same event as the end of a played match.
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished, std::vector<bool>{true});
    ASSERT_NE(data->GetLastMatchEndData(), nullptr);
    EXPECT_EQ(data->GetLastMatchEndData()->winner, "Ann");
    const std::vector<LoopbackRequest> asked = RequestsTo("/v1/player/matches/m%209");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");

    ServerErrors errors;
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/matches/*", -1);
    data->GetMatchResults("m-10");
    // Waits for the error and then steps on, so that a second notice, if the failure raised one,
    // would be counted below.
    ASSERT_TRUE(StepUntil([&] { return errors.count == 1; }));
    run.Steps(3);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(data->GetLastMatchEndData()->winner, "Ann");
}
