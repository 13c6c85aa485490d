/*
 * Takes one match along the whole road, from the bet through play to the back end's verdict in the
 * lobby. The test enters the match, checks that the meteors follow from the bet's seed, lets
 * MatchDriver play to the end, and then reads the event bodies sent to the loopback back end.
 * Pressing Send leaves the game scene, and the verdict arrives through
 * EventsManager::OnMatchFinished, which the fixture collects in verdicts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Meteors/MeteorDeal.h"
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/BallBlast/Scene/MatchDriver.h"
#include "Games/BallBlast/ZuvConnection.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

// Ball blast launched from the match road against the loopback back end: the bet's token seeds
// the match, the match plays to its end and the send leaves it with the back end's verdict.
class BallBlastMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    // The adapter is reset before the base sets up and again after it tears down, so no test
    // inherits its state.
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        // A finish without data is recorded as "none", so it still counts as a verdict. The id is
        // kept because the handler captures this and has to be removed before the fixture goes.
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        BallBlast::SceneOptions options;
        options.config.gamePlayTime = 20;
        // Captures options by value: the scene is built later, when this function's local is gone.
        UseScenes(&BareLobby, BallBlast::GAME_SCENE, [options](Engine::Scene&) { BallBlast::BuildBallBlastScene(options); });
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    // Gives the driver its way to let time pass. The predicate answers false when first asked and
    // true the second time, so each call ends Frames() at its second question.
    BallBlast::MatchDriver Driver() {
        return BallBlast::MatchDriver([this] {
            bool stepped = false;
            Frames([&] { return std::exchange(stepped, true); });
        });
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(BallBlastMatchRoadTest, TheBetsSeedDealsTheMatchWhichEndsOnceWithTheBackEndsVerdict) {
    MatchRoadOnLoopback::EnterMatch("ballblast-practice-1", [] {
        BallBlast::BallBlastScene scene = BallBlast::FindBallBlastScene();
        return scene && scene.states->CurrentState() == BallBlast::State::InitScreen;
    });
    // Stops here on a zero seed, since the comparison below would also pass if both sides were
    // simply unset.
    ASSERT_NE(manager->CurrentSeed, 0);
    BallBlast::BallBlastScene scene = BallBlast::FindBallBlastScene();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene.bridge->IsDebug());
    EXPECT_EQ(scene.game->LevelSeed(), manager->CurrentSeed);
    // The track's draw, then the deal.
    ASSERT_TRUE(StepUntil([&] { return !scene.spawner->Deal().empty(); }));
    // Replays the generator from the same seed. The music track's draw has to be repeated first,
    // because leaving it out would shift every draw of the deal.
    ZuvRandom::InitState(manager->CurrentSeed);
    ZuvRandom::Range(0, BallBlast::MUSIC_TRACK_COUNT);
    EXPECT_EQ(BallBlast::MeteorDeal::Deal(1000, 3), scene.spawner->Deal());

    BallBlast::MatchDriver driver = Driver();
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Play(60 * 30));
    driver.Release();
    // Read now because the game scene is unloaded after Send, while the total is needed for the
    // last check.
    const int total = scene.game->TotalScore();
    ASSERT_TRUE(StepUntil([&] {
        // rfind() with position 0 can match only at the start, so this asks whether the body
        // begins with the END type.
        for (const std::string& body : EventBodies())
            if (body.rfind(R"({"type":"END")", 0) == 0) return true;
        return false;
    }));
    // Gives a second END time to turn up before they are counted.
    run.RunFor(2);
    int ends = 0;
    for (const std::string& body : EventBodies()) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);

    // Send, pressed twice: the match leaves once and the lobby hears the verdict.
    ASSERT_TRUE(StepUntil([] {
        Engine::GameObject* send = Engine::GameObject::Find("SendButton");
        return send && send->activeInHierarchy();
    }));
    auto* send = Engine::GameObject::Find("SendButton")->GetComponent<Engine::Button>();
    // No frame runs between the two presses, so the second reaches the same button before the
    // scene can change.
    send->onClick.Invoke();
    send->onClick.Invoke();
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(BallBlast::GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    std::string endBody;
    for (const std::string& body : EventBodies())
        if (body.rfind(R"({"type":"END")", 0) == 0) endBody = body;
    // The score is sent with a decimal: a total of 120 must read "score":120.0, and the text
    // before and after the number rules out a longer one.
    EXPECT_EQ(endBody.rfind(R"({"type":"END","score":)" + std::to_string(total) + ".0,", 0), 0u) << endBody;
}

}  // namespace
