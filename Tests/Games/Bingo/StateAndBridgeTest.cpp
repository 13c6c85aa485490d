/*
 * Checks from which states the Bingo requests may act, and what a played match sends to the
 * platform and the recorder. The state tests drive the bare models and listen on their bus, so a
 * state change and its notice are checked together. The bridge tests build a whole scene, play one
 * scripted match through it and then read the lists gathered by the platform and the recorder. The
 * order of calls in a match matters, because a request made in the wrong state is ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/TopBarPresenter.h"
#include "Games/Bingo/ZuvConnection.h"
#include "Tests/Games/Bingo/BingoFixture.h"
#include "Tests/Games/Kits/RecorderLog.h"

namespace {

using Bingo::State;
namespace E = Bingo::EventConstants;

class BingoStateTest : public Tests::BingoTest {
protected:
    // The listener is added after Build, so notices raised while the models are built are not
    // counted.
    void SetUp() override {
        BingoTest::SetUp();
        scene.Build();
        scene.bus->AddListener<State>(E::CHANGED_STATE, [this](State state) { changes.push_back(state); });
    }
    Tests::BingoModels scene;
    std::vector<State> changes;
};

TEST_F(BingoStateTest, EachRequestActsOnlyFromItsStates) {
    using Request = std::function<void(Bingo::StateData&)>;
    struct Case {
        const char* name;
        Request request;
        // States the request acts from; from the others it must leave the state alone and raise no
        // notice.
        std::vector<State> from;
        State enters;
    };
    const std::vector<Case> cases = {
        {"StartCoundDown", [](Bingo::StateData& s) { s.StartCoundDown(); }, {State::InitScreen}, State::CountDown},
        {"ClickedStartGame", [](Bingo::StateData& s) { s.ClickedStartGame(); }, {State::InitScreen, State::CountDown}, State::Play},
        {"StartPlaying", [](Bingo::StateData& s) { s.StartPlaying(); }, {State::CountDown, State::CheckNumber}, State::Play},
        {"CheckNumber", [](Bingo::StateData& s) { s.CheckNumber(); }, {State::Play}, State::CheckNumber},
        {"BackPlay", [](Bingo::StateData& s) { s.BackPlay(); }, {State::CheckNumber, State::Pause}, State::Play},
        {"RequestPause", [](Bingo::StateData& s) { s.RequestPause(); }, {State::Play, State::Settings, State::Tutorial}, State::Pause},
        {"RequestTutorial", [](Bingo::StateData& s) { s.RequestTutorial(); }, {State::Pause}, State::Tutorial},
    };
    const State all[] = {State::Init,  State::InitScreen, State::CountDown, State::Play,    State::CheckNumber,
                         State::Pause, State::Settings,   State::Tutorial,  State::GameOver};
    for (const Case& c : cases) {
        for (State from : all) {
            // Puts the match into the starting state directly, past the request rules. That move
            // can raise a notice of its own, so the list is cleared before the request runs.
            // CheckNumber from Play then gives one notice, from Pause none.
            scene.states->ChangeState(from);
            changes.clear();
            c.request(*scene.states);
            const bool allowed = std::find(c.from.begin(), c.from.end(), from) != c.from.end();
            EXPECT_EQ(scene.states->CurrentState(), allowed ? c.enters : from)
                << c.name << " from " << static_cast<int>(from);
            EXPECT_EQ(changes.size(), allowed ? 1u : 0u) << c.name << " from " << static_cast<int>(from);
        }
    }
    // GameOver is reached from anywhere, and asking for the same state again raises nothing.
    scene.states->ChangeState(State::Pause);
    scene.states->GameOver();
    changes.clear();
    scene.states->GameOver();
    EXPECT_TRUE(changes.empty());
}

// CheckNumber is refused from Pause, as the table above shows, so the state stays put. The
// tutorial still hears "check": the step is published even when the request changes nothing.
TEST_F(BingoStateTest, TheTutorialHearsEveryTapThatGoesToScoring) {
    Tests::BingoModels tutorial;
    tutorial.Build(Tests::BingoModels::Config(), true);
    std::vector<std::string> steps;
    tutorial.bus->AddListener<std::string>(E::TUTORIAL, [&](const std::string& step) { steps.push_back(step); });
    tutorial.states->ChangeState(State::Pause);
    tutorial.states->CheckNumber();
    EXPECT_EQ(tutorial.states->CurrentState(), State::Pause);
    EXPECT_EQ(steps, std::vector<std::string>{"check"});
}

// The bridge over a whole scene: what reaches the platform and the recorder.
class BingoBridgeTest : public Tests::BingoTest {
protected:
    // Preferences are wiped and the resolution is fixed before the scene is built, so a second
    // Build in one test starts from the same ground as the first.
    void Build(bool tutorial = false) {
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetResolution(1080, 1920);
        // Loaded alone, so that nothing of an earlier match stays.
        runner.LoadScene("Bingo", [this, tutorial](Engine::Scene&) { 
            // The top bar alone: the test scores the taps itself.
            Bingo::SceneTemplates templates;
            templates.gameUI = {Bingo::TopBarPresenter::PlaceholderTemplate()};
            scene = Bingo::BuildBingoScene({.tutorial = tutorial}, templates);
        });
        runner.Step();
    }
    // Two scored taps, a pause and back, a third tap, the end, and send pressed twice.
    void PlayMatch() {
        // One scored tap is a round trip from Play to CheckNumber and back. Without BackPlay the
        // next CheckNumber would be refused, since it acts from Play alone.
        auto tap = [this](int points) {
            scene.states->CheckNumber();
            scene.game->IncreaseScore(points);
            scene.states->BackPlay();
        };
        scene.states->StartCoundDown();
        scene.states->StartPlaying();
        tap(150);
        tap(100);
        scene.states->RequestPause();
        scene.states->BackPlay();
        tap(125);
        scene.states->GameOver();
        scene.main->Bus()->Invoke(E::SEND_END_SCORE);
        scene.main->Bus()->Invoke(E::SEND_END_SCORE);
    }

    Tests::RecorderLog recorder;
    Bingo::BingoScene scene;
};

TEST_F(BingoBridgeTest, AMatchBeginsTheRecordingOnceReportsEveryScoreAndEndsOnce) {
    Build();
    PlayMatch();
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"begin", "resume", "resume", "pause", "end"}));
    // Running totals, not the points of each tap: 150, then 150 + 100 = 250, then 250 + 125 = 375.
    EXPECT_EQ(platform->runningScores, (std::vector<float>{150, 250, 375}));
    // PlayMatch presses send twice, yet a single end with the final total may arrive.
    EXPECT_EQ(platform->gameEnds, std::vector<float>{375});
    ASSERT_EQ(platform->events.size(), 1u);
    EXPECT_EQ(platform->events[0].first, "GameplayBingo");
    EXPECT_EQ(platform->events[0].second[0], (std::pair<std::string, VEDErire::AnalyticsValue>{"MatchID", "m-1"}));
    EXPECT_EQ(platform->events[0].second[2], (std::pair<std::string, VEDErire::AnalyticsValue>{"PlayerID", "player-7"}));
}

TEST_F(BingoBridgeTest, TheTutorialAndAStandaloneRunReachNothing) {
    struct Case {
        bool tutorial;
        bool present;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Set before Build, so the scene is built with it. Each case closes the bridge by one
        // cause: a tutorial with the platform there, then a normal match without it.
        platform->present = c.present;
        Build(c.tutorial);
        PlayMatch();
        // The lists are not cleared between the cases, so both runs together must leave them
        // empty.
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_TRUE(platform->runningScores.empty());
        EXPECT_TRUE(platform->gameEnds.empty());
        EXPECT_TRUE(platform->events.empty());
        EXPECT_TRUE(platform->finalScores.empty());
    }
}

TEST_F(BingoBridgeTest, TwoClientsOnOneSeedGetTheSameDeal) {
    platform->topicId = "2";
    Build();
    // Copies, since the second Build replaces the scene they are read from.
    const std::vector<Bingo::BingoCard> cards = scene.game->Cards();
    const std::vector<int> order = scene.game->NumbersToSay();
    const auto boosters = scene.game->BoosterList();
    Build();
    ASSERT_EQ(scene.game->Cards().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(scene.game->Cards()[i]._bingoCardNumbers, cards[i]._bingoCardNumbers);
    EXPECT_EQ(scene.game->NumbersToSay(), order);
    EXPECT_EQ(scene.game->BoosterList(), boosters);
}

}  // namespace
