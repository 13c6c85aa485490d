/*
 * Plays one ZuvFake match through the platform's own states, from entering to the finishing state,
 * against the loopback server. The fixture supplies the manager, the scenes and the record of sent
 * requests, and the test presses the game's buttons in between. Expected scores are recomputed
 * from the match seed, and what was sent is found by searching the recorded request bodies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/Core/ZuvStates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/ZuvFake/GameManager.h"
#include "Games/ZuvFake/NiceInputField.h"
#include "Games/ZuvFake/ZuvFakeScene.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// The test game launched from the match road against the loopback back end.
class ZuvFakeMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    // The base fixture is set up first because the calls after it register scenes and routes on
    // what it prepares.
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        Register(ZuvFake::RULES_SCENE, [](Engine::Scene&) { ZuvFake::BuildQuickTutorialScene(); });
        UseScenes(&BareLobby, ZuvFake::GAME_SCENE, [](Engine::Scene&) { ZuvFake::BuildZuvFakeScene(); });
        RouteDuel();
    }
    // Bodies are matched as raw text, so this relies on JSON written without a space after the
    // colon. The closing quote keeps a longer type name with the same beginning from matching.
    std::vector<std::string> Bodies(const std::string& type) const {
        std::vector<std::string> found;
        for (const std::string& body : BodiesSentTo(DUEL_EVENT_PATH))
            if (body.find(R"("type":")" + type + "\"") != std::string::npos) found.push_back(body);
        return found;
    }
    static ZuvFake::GameManager* Game() { return Engine::FindObjectOfType<ZuvFake::GameManager>(); }
    // The handler is invoked directly and no frame is stepped, so two presses in a row fall within
    // the same frame.
    void Press(const char* name) {
        Engine::GameObject* button = Tests::UiDriver::Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Engine::Button>()->onClick.Invoke();
    }
};

TEST_F(ZuvFakeMatchRoadTest, SeedsTheMatchSendsTheDrawnScoreAndEndsOnceWithTheTypedOne) {
    MatchRoadOnLoopback::EnterMatch("zuvfake-practice-1", [] { return Game() != nullptr; });
    ASSERT_NE(manager->CurrentSeed, 0);
    run.Steps(2);
    ZuvFake::GameManager* game = Game();
    EXPECT_EQ(game->seedTextField->text(), std::to_string(manager->CurrentSeed));

    // One draw of the seeded source per press, sent as the running score.
    ZuvRandom::InitState(manager->CurrentSeed);
    // Both values are drawn ahead and the source is then seeded again, which rewinds it for the
    // two presses.
    const int32_t first = ZuvRandom::Range(0, 100);
    const int32_t second = ZuvRandom::Range(0, 100);
    ZuvRandom::InitState(manager->CurrentSeed);
    Press("RandomScoreButton");
    EXPECT_EQ(game->m_score, first);
    Press("RandomScoreButton");
    EXPECT_EQ(game->m_score, second);
    // The first-move marker and the first score go before it, side by side.
    auto sentSecond = [&] {
        const std::vector<std::string> scores = Bodies("SCORE");
        return std::any_of(scores.begin(), scores.end(), [&](const std::string& body) {
            // The dot ends the whole part of the number: a score of 7 is looked for as "score":7.
            // and does not match 70.0.
            return body.find(R"("score":)" + std::to_string(second) + ".") != std::string::npos;
        });
    };
    // The request goes out some frames after the press, so the check is repeated over frames.
    EXPECT_TRUE(Frames(sentSecond)) << Bodies("SCORE").size() << " scores sent";

    // A typed score that is not whole ends the match with 0, once.
    int ended = 0;
    const auto id = ZuvEvents::OnEndVideoRecording.Add([&] { ++ended; });
    game->scoreInput->SetText("12.5");
    Press("EndGameButton");
    Press("EndGameButton");
    // The listener refers to a local counter and has to be removed before the test returns.
    ZuvEvents::OnEndVideoRecording.Remove(id);
    EXPECT_TRUE(game->m_endGame);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(StateId(), ZuvGameFinishingState::ID);
    auto* finishing = dynamic_cast<ZuvGameFinishingState*>(manager->GetCurrentState());
    ASSERT_NE(finishing, nullptr);
    // The typed 12.5 replaces the drawn score and counts as 0, neither cut to 12 nor left at the
    // second draw.
    EXPECT_EQ(finishing->m_score, 0.0f);
    // The match is over once the platform's UI scene is back and the game scene is gone; game must
    // not be used after that.
    ASSERT_TRUE(Frames([&] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(ZuvFake::GAME_SCENE); }));
}

}  // namespace
