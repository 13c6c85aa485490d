#include <gtest/gtest.h>

#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/UIManager.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// The game's tutorial and best scores as a player meets them on the local back end.
class GameStatsRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(30));
    }

    // One match of the bet from its start to the settled end with `score`, as the game's launch
    // marks its tutorial shown.
    void Play(DataManager* data, const char* betId, float score) {
        run.RunFor(2);
        int ready = 0;
        auto readyId = ZuvEvents::OnMatchReady.Add([&](bool) { ++ready; });
        EventsManager::StartMatching(betId);
        ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
        ZuvEvents::OnMatchReady.Remove(readyId);
        ZUVManager::Instance()->SetGameTutorialShown();
        int handed = 0;
        data->SetMatchEndCallback([&](const MatchEndData*) { ++handed; });
        data->LocalGameEnds(score);
        data->ChangeStateFromMatchToApi();
        ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
        data->SetMatchEndCallback(nullptr);
    }
};

TEST_F(GameStatsRoadTest, AfterOneMatchTheTutorialIsNotDueAndTheBestIsTheScoreAlsoAfterARestart) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->PlayerGameStats(), nullptr);
    EXPECT_EQ(data->PlayerGameStats()->nAllMatchesPlayed, 0);
    EXPECT_TRUE(ZUVManager::Instance()->ShowGameTutorial()) << "a new player gets the tutorial";

    Play(data, "practice-1", 280);
    if (HasFatalFailure()) return;
    ZUVManager* manager = ZUVManager::Instance();
    EXPECT_FALSE(manager->ShowGameTutorial());
    EXPECT_EQ(manager->ZuvApi()->GetBestScoreAllTime(), 280);
    EXPECT_EQ(manager->ZuvApi()->GetBestScoreToday(), 280);

    // The next run of both reads the same from the player record.
    StopApp();
    backEnd->Stop();
    backEnd.reset();
    StartBackEnd();
    data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->PlayerGameStats(), nullptr);
    EXPECT_EQ(data->PlayerGameStats()->nAllMatchesPlayed, 1);
    manager = ZUVManager::Instance();
    EXPECT_FALSE(manager->ShowGameTutorial());
    EXPECT_EQ(manager->ZuvApi()->GetBestScoreAllTime(), 280);

    // A lower score keeps the best.
    Play(data, "practice-1", 40);
    if (HasFatalFailure()) return;
    EXPECT_EQ(data->PlayerGameStats()->nAllMatchesPlayed, 2);
    EXPECT_EQ(manager->ZuvApi()->GetBestScoreAllTime(), 280);
}

}  // namespace
