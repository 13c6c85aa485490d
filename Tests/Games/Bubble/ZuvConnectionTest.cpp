/*
 * Plays scripted matches on the bubble game's state machine and checks what the connection passes
 * on to a recording platform. Build makes the bus, game data, states, models and bridge in that
 * order, since the later ones are handed pointers to the earlier. State changes and SEND_END_SCORE
 * then drive the bridge, and the results are read from the platform and the recorder log. The
 * platform is installed through a static setter, so it must be in place before Build and is taken
 * out in TearDown.
 */
#include "Games/Bubble/ZuvConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/StateData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Bubble/BubbleFakes.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Bubble::State;

class ZuvConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new platform each time, so calling SetUp again in the middle of a test also empties
        // the scores and ends gathered so far.
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // The bridge over a scene of the bus, the match model and the state machine, as the composition
    // root wires them.
    void Build(bool tutorial, bool present) {
        platform->present = present;
        Engine::GameObject* main = Engine::GameObject::Create("Main");
        bus = main->AddComponent<VEDErire::Dispatcher>();
        Engine::GameObject* game = Engine::GameObject::Create("GameData");
        gameData = game->AddComponent<Tests::FakeBubbleGameData>();
        gameData->tutorial = tutorial;
        Engine::GameObject* state = Engine::GameObject::Create("StateData");
        states = state->AddComponent<Bubble::StateData>();
        models = std::make_unique<Bubble::DataModels>(bus, main, nullptr, !present,
                                                      std::vector<Engine::GameObject*>{game, state});
        bridge = main->AddComponent<Bubble::ZuvConnection>();
        bridge->Initialize(bus, models.get());
    }

    // A whole match: a pause before the first shot, three shots with a pause between, the rules
    // pages from the pause, the end, and the send button pressed twice.
    void PlayMatch() {
        states->InitializedModels();
        states->ClickedStartGame();
        states->RequestPause();
        states->BackPlay();
        for (int shot = 0; shot < 3; ++shot) {
            states->ShootBubble();
            states->BubbleCollision();
            // Raised before the wait begins, because the running score goes out with the wait: the
            // first shot gives 100, not 0.
            gameData->score += 100;
            states->WaitingForShoot();
            if (shot == 1) {
                states->RequestPause();
                states->RequestTutorial();
                states->RequestPause();
                states->BackPlay();
            }
        }
        states->GameOver();
        // Changed after the game is over, so an end of 340 shows that the score is read when the
        // button is pressed; one kept from GameOver would be 300.
        gameData->score = 340;
        bus->Invoke(Kits::Presenter::SEND_END_SCORE);
        bus->Invoke(Kits::Presenter::SEND_END_SCORE);
    }

    // Declared first and so destroyed last, after models, which was given raw pointers into the
    // scene.
    Tests::FrameRunner runner;
    std::shared_ptr<Tests::RecordingPlatform> platform;
    Tests::RecorderLog recorder;
    VEDErire::Dispatcher* bus = nullptr;
    Tests::FakeBubbleGameData* gameData = nullptr;
    Bubble::StateData* states = nullptr;
    std::unique_ptr<Bubble::DataModels> models;
    Bubble::ZuvConnection* bridge = nullptr;
};

struct MatchCase {
    const char* name;
    bool tutorial;
    bool present;
    std::vector<std::string> recording;
    // In the platform row 200 comes twice: once for the second shot's wait, and again from the
    // pause that follows it, when the score has not moved.
    std::vector<float> runningScores;
    std::vector<float> gameEnds;
};

TEST_F(ZuvConnectionTest, AMatchReachesThePlatformOnlyOutsideTheTutorialAndWithTheManager) {
    const MatchCase cases[] = {
        {"platform match",
         false,
         true,
         // The pause before the first shot pauses a recording not yet begun; the wait after it
         // resumes it; coming back from the rules pages to the pause pauses it again.
         {"pause", "begin", "pause", "pause", "resume", "end"},
         {100, 200, 200, 300},
         {340}},
        {"tutorial", true, true, {}, {}, {}},
        {"no platform manager", false, false, {}, {}, {}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The log belongs to the fixture and SetUp does not replace it, so the previous row's
        // calls would otherwise count here.
        recorder.calls.clear();
        Build(c.tutorial, c.present);
        PlayMatch();
        EXPECT_EQ(states->CurrentState(), State::GameOver);
        EXPECT_EQ(recorder.calls, c.recording);
        EXPECT_EQ(platform->runningScores, c.runningScores);
        EXPECT_EQ(platform->gameEnds, c.gameEnds);
        EXPECT_TRUE(platform->finalScores.empty());
        EXPECT_EQ(bridge->IsDebug(), !c.present);
        // The tutorial row still has its listener, so its empty gameEnds does not come from a
        // missing subscription.
        EXPECT_EQ(bus->ListenerCount(Kits::Presenter::SEND_END_SCORE), c.present ? 1u : 0u);
    }
}

TEST_F(ZuvConnectionTest, TheSendButtonEndsTheMatchOnceHoweverOftenItIsPressed) {
    Build(false, true);
    states->InitializedModels();
    states->ClickedStartGame();
    states->RequestPause();
    states->GameOver();
    gameData->score = 90;
    for (int press = 0; press < 4; ++press) bus->Invoke(Kits::Presenter::SEND_END_SCORE);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{90});
}

TEST_F(ZuvConnectionTest, TheBridgeHearsEachChangeBeforeThePresentersAndStopsWhenDisabled) {
    Build(false, true);
    std::vector<std::size_t> scoresSeen;
    // Added after Build, so behind the bridge's own subscription. It notes how many scores the
    // platform holds when a change arrives: 1 at the wait means the bridge had already sent its
    // score, 0 would mean it came later.
    bus->AddListener<State>(Kits::Presenter::CHANGED_STATE,
                            [&](State) { scoresSeen.push_back(platform->runningScores.size()); });
    states->InitializedModels();
    states->ClickedStartGame();
    states->ShootBubble();
    states->BubbleCollision();
    states->WaitingForShoot();
    EXPECT_EQ(scoresSeen.back(), 1u);

    bridge->SetEnabled(false);
    states->ShootBubble();
    states->BubbleCollision();
    states->WaitingForShoot();
    EXPECT_EQ(platform->runningScores.size(), 1u);
    bus->Invoke(Kits::Presenter::SEND_END_SCORE);
    EXPECT_TRUE(platform->gameEnds.empty());
}

}  // namespace
