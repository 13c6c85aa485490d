/*
 * Checks the match's state machine through its public requests, comparing the state it ends in
 * with the changes its listeners heard. A table test sends ten requests from ten states and
 * compares the results with a separate set of rules. The remaining tests follow longer paths where
 * the outcome depends on what happened earlier, such as a shot made before a pause or a clock that
 * ran out during one. Requests act at once, so results are read without running frames.
 */
#include "Games/Bubble/StateData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Bubble::State;
using Request = void (*)(Bubble::StateData&);

// Pairs a request with its name. The name does more than label failures: Expected chooses its rule
// by it, so it must be spelled the same in both places.
struct Named {
    const char* name;
    Request request;
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers. A
// request added here without a rule in Expected is taken to be ignored in all states.
const Named REQUESTS[] = {
    {"ClickedStartGame", [](Bubble::StateData& m) { m.ClickedStartGame(); }},
    {"ShootBubble", [](Bubble::StateData& m) { m.ShootBubble(); }},
    {"BubbleCollision", [](Bubble::StateData& m) { m.BubbleCollision(); }},
    {"WaitingForShoot", [](Bubble::StateData& m) { m.WaitingForShoot(); }},
    {"RequestPause", [](Bubble::StateData& m) { m.RequestPause(); }},
    {"RequestSettings", [](Bubble::StateData& m) { m.RequestSettings(); }},
    {"RequestTutorial", [](Bubble::StateData& m) { m.RequestTutorial(); }},
    {"BackPlay", [](Bubble::StateData& m) { m.BackPlay(); }},
    {"GameOver", [](Bubble::StateData& m) { m.GameOver(); }},
    {"InitializedModels", [](Bubble::StateData& m) { m.InitializedModels(); }},
};

class StateDataTest : public ::testing::Test {
protected:
    // Also called by hand from the table test, so it must work repeatedly. Each call makes a new
    // object with its own bus and points the members at it, but it leaves the recorded lists as
    // they were.
    void SetUp() override {
        Engine::GameObject* main = Engine::GameObject::Create("Main");
        bus = main->AddComponent<VEDErire::Dispatcher>();
        states = main->AddComponent<Bubble::StateData>();
        // The bus is handed over before a request is made, as changes of state are announced
        // through it.
        states->SetData(bus, nullptr);
        bus->AddListener<State>(Kits::Presenter::CHANGED_STATE, [this](State s) { heard.push_back(s); });
        bus->AddListener<std::string>(Bubble::StateData::TUTORIAL_NOTICE,
                                      [this](const std::string& text) { tutorial.push_back(text); });
    }

    // Walks the requests from Init; each one's result is checked by the caller.
    void Walk(std::initializer_list<Request> requests) {
        for (Request request : requests) request(*states);
    }

    Tests::FrameRunner runner;
    VEDErire::Dispatcher* bus = nullptr;
    Bubble::StateData* states = nullptr;
    std::vector<State> heard;
    std::vector<std::string> tutorial;
};

// How to reach each state from Init, and whether a shot has been made on the way.
struct Reach {
    State state;
    // Sent in order to a fresh model in Init, and empty for Init itself.
    std::vector<Request> path;
};

// States are reached by real requests instead of being set, so a path broken at any step fails
// where the table test checks its starting state. The paths to Pause, Settings and Tutorial
// contain no shot, which decides where BackPlay leads from there.
std::vector<Reach> Reaches() {
    return {
        {State::Init, {}},
        {State::InitScreen, {[](Bubble::StateData& m) { m.InitializedModels(); }}},
        {State::WaitFirstShoot, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }}},
        {State::Shoot, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.ShootBubble(); }}},
        {State::CheckCollision, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.BubbleCollision(); }}},
        {State::WaitShoot,
         {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.BubbleCollision(); }, [](Bubble::StateData& m) { m.WaitingForShoot(); }}},
        {State::Pause, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.RequestPause(); }}},
        {State::Settings, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.RequestSettings(); }}},
        {State::Tutorial, {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.RequestTutorial(); }}},
        {State::GameOver,
         {[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.BubbleCollision(); }, [](Bubble::StateData& m) { m.WaitingForShoot(); },
          [](Bubble::StateData& m) { m.GameOver(); }}},
    };
}

// The state each request leads to from each state (the pause here is one before the first shot);
// the same state means the request is ignored.
State Expected(State from, const std::string& request) {
    if (request == "ClickedStartGame") return from == State::InitScreen ? State::WaitFirstShoot : from;
    if (request == "ShootBubble")
        return from == State::WaitFirstShoot || from == State::WaitShoot ? State::Shoot : from;
    if (request == "BubbleCollision") return from == State::Shoot ? State::CheckCollision : from;
    // Pause is accepted too, because a shot may be resolved while the game is paused. The result
    // is WaitShoot even when no shot was made before the pause.
    if (request == "WaitingForShoot")
        return from == State::CheckCollision || from == State::Pause ? State::WaitShoot : from;
    // The same request opens the pause from play and closes the settings or tutorial page back to
    // it.
    if (request == "RequestPause")
        return from == State::WaitFirstShoot || from == State::WaitShoot || from == State::Settings ||
                       from == State::Tutorial
                   ? State::Pause
                   : from;
    if (request == "RequestSettings") return from == State::Pause ? State::Settings : from;
    if (request == "RequestTutorial") return from == State::Pause ? State::Tutorial : from;
    // Holds for these paths alone, where the pause came before the first shot. After a shot the
    // same request leads to WaitShoot, which has a test of its own.
    if (request == "BackPlay") return from == State::Pause ? State::WaitFirstShoot : from;
    // During Shoot and CheckCollision the state stays put; the request is remembered there and
    // takes effect when the shot is resolved.
    if (request == "GameOver") return from == State::WaitShoot || from == State::Pause ? State::GameOver : from;
    if (request == "InitializedModels") return from == State::Init ? State::InitScreen : from;
    return from;
}

TEST_F(StateDataTest, EachRequestActsOnlyInItsStates) {
    // Ten starting states times ten requests make 100 pairs, and each pair gets its own model so
    // that one request can't affect the next.
    for (const Reach& reach : Reaches()) {
        for (const Named& request : REQUESTS) {
            SCOPED_TRACE(std::string(request.name) + " from state " + std::to_string(static_cast<int>(reach.state)));
            SetUp();
            for (Request step : reach.path) step(*states);
            ASSERT_EQ(states->CurrentState(), reach.state);
            const State before = states->CurrentState();
            const State last = states->LastState();
            // Drops what was heard on the way to the starting state, leaving just the effect of
            // the request under test.
            heard.clear();

            request.request(*states);

            const State expected = Expected(before, request.name);
            EXPECT_EQ(states->CurrentState(), expected);
            // An ignored request has to be silent as well: no listener hears anything and the last
            // state isn't overwritten with the current one.
            if (expected == before) {
                EXPECT_TRUE(heard.empty());
                EXPECT_EQ(states->LastState(), last);
            } else {
                // Exactly one announcement, so a passing state on the way would fail here.
                EXPECT_EQ(heard, std::vector<State>{expected});
                EXPECT_EQ(states->LastState(), before);
            }
        }
    }
}

TEST_F(StateDataTest, LeavingThePauseReturnsToTheWaitOfTheShotsMadeSoFar) {
    Walk({[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.BackPlay(); }});
    EXPECT_EQ(states->CurrentState(), State::WaitFirstShoot);
    // This time a shot is resolved before the pause, and the tutorial page is opened in between.
    // The second RequestPause leaves that page, and BackPlay must still know about the shot.
    Walk({[](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.BubbleCollision(); }, [](Bubble::StateData& m) { m.WaitingForShoot(); }, [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.RequestTutorial(); },
          [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.BackPlay(); }});
    EXPECT_EQ(states->CurrentState(), State::WaitShoot);
    // A shot resolved while paused also brings back the wait for a shot.
    Walk({[](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.WaitingForShoot(); }});
    EXPECT_EQ(states->CurrentState(), State::WaitShoot);
    EXPECT_TRUE(states->IsFromWaitShoot());
}

TEST_F(StateDataTest, TheClockRunningOutMidShotEndsTheMatchOnlyOnceTheShotIsResolved) {
    // Neither the end of the match nor a pause may interrupt a ball in flight, so both leave the
    // state at Shoot.
    Walk({[](Bubble::StateData& m) { m.InitializedModels(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }, [](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.GameOver(); }, [](Bubble::StateData& m) { m.RequestPause(); }});
    EXPECT_EQ(states->CurrentState(), State::Shoot);
    Walk({[](Bubble::StateData& m) { m.BubbleCollision(); }, [](Bubble::StateData& m) { m.GameOver(); }});
    EXPECT_EQ(states->CurrentState(), State::CheckCollision);
    // The request made too early survives as this flag, although the state has not moved.
    EXPECT_TRUE(states->FinishGame());
    heard.clear();
    // The request that normally leads to WaitShoot goes straight to GameOver because of the flag.
    // The heard list proves that WaitShoot isn't announced in between, so no listener prepares
    // another shot.
    states->WaitingForShoot();
    EXPECT_EQ(states->CurrentState(), State::GameOver);
    EXPECT_EQ(heard, std::vector<State>{State::GameOver});
    // The end is final.
    Walk({[](Bubble::StateData& m) { m.BackPlay(); }, [](Bubble::StateData& m) { m.RequestPause(); }, [](Bubble::StateData& m) { m.ShootBubble(); }, [](Bubble::StateData& m) { m.WaitingForShoot(); }, [](Bubble::StateData& m) { m.ClickedStartGame(); }});
    EXPECT_EQ(states->CurrentState(), State::GameOver);
}

TEST_F(StateDataTest, EveryShotRequestTellsTheTutorialEvenWhenIgnored) {
    // Sent in Init, where a shot is refused. The notice goes out before or regardless of that
    // decision, so hearing "SHOOT" is no proof that a ball was fired.
    states->ShootBubble();
    EXPECT_EQ(tutorial, std::vector<std::string>{"SHOOT"});
    EXPECT_EQ(states->CurrentState(), State::Init);
}

// A listener that changes the state during a delivery: its change is delivered whole first.
TEST_F(StateDataTest, AChangeMadeDuringADeliveryIsDeliveredBeforeTheOuterOneGoesOn) {
    std::vector<std::string> order;
    bus->AddListener<State>(Kits::Presenter::CHANGED_STATE, [&](State s) {
        order.push_back("first " + std::to_string(static_cast<int>(s)));
        if (s == State::InitScreen) states->ClickedStartGame();
    });
    bus->AddListener<State>(Kits::Presenter::CHANGED_STATE,
                            [&](State s) { order.push_back("second " + std::to_string(static_cast<int>(s))); });
    states->InitializedModels();
    // State 1 reaches the first listener, which asks for state 2; both listeners hear 2 before the
    // second one gets 1. A listener can therefore be told an older state last and should ask the
    // model when it needs the current one.
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1"}));
}

}  // namespace
