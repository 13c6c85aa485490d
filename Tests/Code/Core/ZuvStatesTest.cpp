/*
 * Follows the manager's state machine through a round: the lobby state, the finishing state once
 * the game ends, and back when the lobby scene has returned. On the way back the finishing state
 * picks a restore context by the kind of round and asks the match flow to wait for the server's
 * answer; the matching end event is raised when that answer is handed over. The tests play the
 * flow by hand, setting received and lastMatchEnd and then calling HandOverWhenAnswered. Cases
 * without network, without a flow or with stale credentials branch off this path.
 */
#include <gtest/gtest.h>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/ZuvStates.h"
#include "Code/UI/Core/RestoreFrom.h"
#include "Tests/Code/Core/SceneSwitchFixture.h"

using namespace VEDErire;
using Tests::SceneSwitchFixture;

namespace {

// Only its address is handed around; the record's fields are not read here.
// The lobby's restorer reads the record it is handed: a real one, though an empty one.
const MatchEndData* Record() {
    // Static, so the address is the same on each call; the tests compare pointers to prove that
    // the very record was passed on.
    static const MatchEndData record;
    return &record;
}

class ZuvStatesTest : public SceneSwitchFixture {
protected:
    // The base fixture is set up first and torn down last, so the handlers live strictly inside
    // its lifetime. They capture this fixture and must be removed, since the events are static.
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        matchId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* data) { matchEnds.push_back(data); });
        turnId = EventsManager::OnTournamentTurnFinished.Add([this] { ++turnEnds; });
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(matchId);
        EventsManager::OnTournamentTurnFinished.Remove(turnId);
        SceneSwitchFixture::TearDown();
    }

    // Gives null if the state is missing or of another type.
    ZuvGameFinishingState* Finishing() const {
        return dynamic_cast<ZuvGameFinishingState*>(
            manager->StateMachine()->GetState(ZuvGameFinishingState::ID));
    }

    // A match played from the lobby, up to the player confirming the result.
    void PlayAMatch() {
        // After an earlier round the lobby is already loaded, so it is entered only when needed
        // and the helper can be called repeatedly.
        if (!Loaded(SceneLauncher::UI_SCENE)) EnterLobby();
        manager->HideZuv(LaunchAction::EnterGame);
        ASSERT_TRUE(RunLauncher());
        ASSERT_TRUE(Loaded(GAME));
    }
    // The game ends; the game scene goes and the lobby comes back.
    void EndTheMatch(float score) {
        // GameEnds only leaves the exit pending; the scenes change in RunLauncher. A test that
        // wants to look between the two steps calls them itself.
        manager->GameEnds(score);
        ASSERT_TRUE(RunLauncher());
        ASSERT_TRUE(Loaded(SceneLauncher::UI_SCENE));
    }

    std::vector<const MatchEndData*> matchEnds;
    int turnEnds = 0;
    Engine::Event<const MatchEndData*>::Id matchId = 0;
    Engine::Event<>::Id turnId = 0;
};

TEST_F(ZuvStatesTest, TheMachineStartsInTheLobbyStateWithItsThreeStatesInOrder) {
    std::vector<std::string> ids;
    for (const auto& state : *manager->StateMachine()) ids.push_back(state->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"ZuvStateless", "ZuvGameFinishingState",
                                             "ZuvFinishingInteractiveTutorial"}));
    EXPECT_EQ(StateId(), "ZuvStateless");
    // In the lobby state scores go straight to the flow, in order and unfiltered, even a negative
    // one.
    manager->GameSaveScore(-1);
    manager->GameSaveScore(120);
    EXPECT_EQ(flow.pushed, (std::vector<float>{-1, 120}));
}

TEST_F(ZuvStatesTest, AMatchEndReturnsToTheLobbyAndRaisesTheMatchEventWithTheAnswer) {
    PlayAMatch();
    int recordings = 0;
    manager->GetDispatcher()->AddListener("startRecordFirstTime", [&] { ++recordings; });
    manager->GameEnds(900);
    EXPECT_EQ(StateId(), ZuvGameFinishingState::ID);
    EXPECT_EQ(flow.credentialChecks, 1);
    EXPECT_EQ(flow.revocations, 0);
    EXPECT_EQ(Action(), LaunchAction::ExitGame);
    // A late running score is kept by the finishing state, not sent.
    manager->GameSaveScore(950);
    EXPECT_TRUE(flow.pushed.empty());
    EXPECT_EQ(Finishing()->m_score, 950);

    ASSERT_TRUE(RunLauncher());
    EXPECT_FALSE(Loaded(GAME));
    EXPECT_TRUE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_TRUE(Data()->ComeFromGame);
    EXPECT_TRUE(manager->IsZuvOpen());
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    EXPECT_EQ(Action(), LaunchAction::None);
    // One wait was started by the return to the lobby. The machine is already back in the lobby
    // state by then, so the wait does not hold it up.
    EXPECT_EQ(flow.waits, 1);
    EXPECT_EQ(recordings, 1);
    ASSERT_NE(Finishing()->restoreFrom, nullptr);
    EXPECT_EQ(Finishing()->restoreFrom->Kind(), "RestoreFromVersus");
    EXPECT_TRUE(matchEnds.empty());  // not before the answer

    // Record first, then the flag: the answer is complete before it is marked as received.
    flow.lastMatchEnd = Record();
    flow.received = true;
    ASSERT_TRUE(flow.HandOverWhenAnswered());
    EXPECT_EQ(matchEnds, (std::vector<const MatchEndData*>{Record()}));
    EXPECT_EQ(turnEnds, 0);
}

// The restore context and the end event by the kind of round that ended.
TEST_F(ZuvStatesTest, TheKindOfRoundChoosesTheRestoreContextAndTheEndEvent) {
    struct Case {
        const char* name;
        bool isLoadGame;
        const char* tournamentId;
        const char* restore;
        int matchEvents;
        int turnEvents;
        int waits;
    };
    const Case cases[] = {
        {"versus match", true, "", "RestoreFromVersus", 1, 0, 1},
        {"tournament turn", true, "t-1", "RestoreFromTournament", 0, 1, 1},
        {"a tutorial instead of a match", false, "", "RestoreFromInteractiveTutorial", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so whatever the previous round left in the lists, counters
        // and callback is cleared here.
        matchEnds.clear();
        turnEnds = 0;
        flow.waits = 0;
        flow.matchEndCallback = nullptr;
        // The host scene may be gone after the previous round. It is loaded additively to keep the
        // lobby, and the steps below give the asynchronous load time to finish.
        if (!Loaded(host)) Engine::SceneManager::LoadSceneAsync(host, Engine::LoadSceneMode::Additive);
        run.Steps(3);
        PlayAMatch();
        // Set once the game is open, so these values are the ones the end of the round finds. A
        // false IsLoadGame marks a tutorial: no wait and no end event, whatever the flow answers.
        Data()->IsLoadGame = c.isLoadGame;
        Data()->tournamentId = c.tournamentId;
        EndTheMatch(10);
        EXPECT_EQ(Finishing()->restoreFrom->Kind(), c.restore);
        EXPECT_EQ(flow.waits, c.waits);
        flow.received = true;
        // The return value is not checked, because the tutorial case has no wait and so nothing to
        // hand over.
        flow.HandOverWhenAnswered();
        EXPECT_EQ(static_cast<int>(matchEnds.size()), c.matchEvents);
        EXPECT_EQ(turnEnds, c.turnEvents);
        EXPECT_EQ(StateId(), ZuvStateless::ID);
    }
}

TEST_F(ZuvStatesTest, WithoutNetworkTheLobbyShowsNotNetworkAndTheEndWaitsForARelogin) {
    PlayAMatch();
    // Cut off while the game is still running, so the loss is noticed on the way back to the
    // lobby.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    EndTheMatch(10);
    EXPECT_EQ(StateId(), ZuvGameFinishingState::ID);
    EXPECT_FALSE(Loaded(SceneLauncher::LAUNCHER_SCENE));
    EXPECT_EQ(Action(), LaunchAction::None);
    UIManager* ui = manager->GetUIManager();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::NOT_NETWORK);
    EXPECT_EQ(flow.waits, 0);

    manager->NotifyReloginError();  // a failed re-login leaves the app where it is
    EXPECT_EQ(StateId(), ZuvGameFinishingState::ID);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A successful login resumes the held end: the state moves on to the lobby and the wait that
    // was missing so far begins.
    manager->NotifyReloginSuccess();
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    EXPECT_EQ(flow.waits, 1);
}

// The data manager bounds the wait for the end answer; the state neither gives up on its own nor
// touches the answer, so a late answer is handed over as it came, once.
TEST_F(ZuvStatesTest, TheStateLeavesTheBoundOfTheEndWaitToTheFlow) {
    PlayAMatch();
    flow.received = false;
    flow.lastMatchEnd = nullptr;
    EndTheMatch(10);
    ASSERT_EQ(flow.waits, 1);
    // Runs 15 seconds past the flow's own limit in half-second steps. Nothing may be raised or
    // changed in that time.
    run.RunFor(DataManager::MATCH_END_WAIT_SECONDS + 15, 0.5);
    EXPECT_FALSE(flow.received);
    EXPECT_EQ(flow.lastMatchEnd, nullptr);
    EXPECT_TRUE(matchEnds.empty());

    flow.lastMatchEnd = Record();
    flow.received = true;
    ASSERT_TRUE(flow.HandOverWhenAnswered());
    // The first call used up the callback, so a second one finds nothing to hand over and the
    // event is not raised twice.
    EXPECT_FALSE(flow.HandOverWhenAnswered());
    EXPECT_EQ(matchEnds, (std::vector<const MatchEndData*>{Record()}));
}

TEST_F(ZuvStatesTest, WithoutAMatchFlowTheRoundEndsWithoutAResultInsteadOfWaiting) {
    PlayAMatch();
    manager->SetMatchFlow(nullptr);
    EndTheMatch(10);
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    // The event is still raised once, with a null record, so listeners have to cope with a round
    // that has no result.
    EXPECT_EQ(matchEnds, (std::vector<const MatchEndData*>{nullptr}));
}

TEST_F(ZuvStatesTest, LeavingTheLobbyStateWithStaleCredentialsRevokesThem) {
    flow.credentialsValid = false;
    // Leaves the lobby state directly, without a match, so the credential check is tested on its
    // own.
    manager->SetCurrentState(ZuvGameFinishingState::ID);
    EXPECT_EQ(flow.revocations, 1);
    manager->GoToStateLess();
    EXPECT_EQ(flow.credentialChecks, 1);  // only leaving the lobby state checks
}

TEST_F(ZuvStatesTest, NetworkChangesReachTheStateAndTheLobbyOnlyAfterTheFirstRunTutorial) {
    EnterLobby();
    UIManager* ui = manager->GetUIManager();
    manager->OnNetworkConnectionTurnedOff();
    manager->OnNetworkConnectionTurnedOn();
    // Off is reported as false and on as true, in the order they happened.
    EXPECT_EQ(ui->NetworkChanges(), (std::vector<bool>{false, true}));
    // Puts the player back into the first-run tutorial; the next change must not reach the lobby,
    // so the count stays at 2.
    Data()->GetLocalData()->SetTutorialStep("STEP_2", true);
    manager->OnNetworkConnectionTurnedOff();
    EXPECT_EQ(ui->NetworkChanges().size(), 2u);
}

}  // namespace
