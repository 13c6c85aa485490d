/*
 * Plays matches from the first round to game over and compares what the sequence, the points and
 * the recording platform hold afterwards. PlayToTheEnd answers the rounds by a fixed pattern and
 * returns a Played, which the full-match tests compare; the pause and tutorial tests drive the
 * sequence by hand. The platform object gathers seed requests, running scores, final scores and
 * game ends over the match. Its seed and presence have to be set before StartGame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::Enums;

// What one played match left behind.
struct Played {
    // Ids in the order they were met, including a last round that the clock cut off before it was
    // answered.
    std::vector<int> minigames;
    int total = 0;
    // Busts still left at the end, not those lost.
    int busts = 0;
    int right = 0;
};

class LogicMatchTest : public Tests::LogicTest {
protected:
    // Plays the match to its end: rounds 4 and 8 are answered wrong, the others right, each after
    // `think` seconds of its clock.
    Played PlayToTheEnd(double think = 2.4) {
        Played played;
        int round = 0;
        while (UntilPlaying() && !game->GameOverShown()) {
            played.minigames.push_back(Sequence().LastUsedMinigame());
            runner->RunFor(think);
            // The match clock can run out during the thinking time. Such a round is already in the
            // list of mini-games but is neither answered nor counted.
            if (Sequence().MinigameState() != Enums::MinigameState::Started) continue;
            ++round;
            if (round == 4 || round == 8) {
                Current()->IncorrectAnswer();
            } else {
                Current()->CorrectAnswer();
                ++played.right;
            }
        }
        // Play can stop some frames before the game-over screen appears, and the total and busts
        // are read only after it.
        EXPECT_TRUE(runner->StepUntil([&] { return game->GameOverShown(); }, 600));
        played.total = Points().GetTotalPoints();
        played.busts = Sequence().RemainingBusts();
        return played;
    }
};

TEST_F(LogicMatchTest, ASeededMatchRunsToTheEndOfItsClockAndReportsToThePlatformOnce) {
    StartGame(Tests::TestMinigameList(7));
    Played played = PlayToTheEnd();
    EXPECT_EQ(platform->seedRequests, 1);
    EXPECT_TRUE(game->EndedByTime());
    // Three busts at the start, less the wrong answers in rounds 4 and 8.
    EXPECT_EQ(played.busts, 1);
    // 90 seconds of play at 2.4 seconds a round: the 38th runs out with the clock.
    EXPECT_EQ(played.minigames.size(), 38u);
    // 37 rounds of 2.4 seconds take 88.8 of the 90, so the 38th is met but not answered. Two of
    // the 37 are wrong, which leaves 35.
    EXPECT_EQ(played.right, 35);
    for (std::size_t i = 1; i < played.minigames.size(); ++i)
        EXPECT_NE(played.minigames[i], played.minigames[i - 1]) << i;
    EXPECT_LE(std::count(played.minigames.begin(), played.minigames.end(), Logic::PINS_ID), 1);
    // -1 at play start, then the total after every right answer; the final score once.
    ASSERT_FALSE(platform->runningScores.empty());
    EXPECT_EQ(platform->runningScores.front(), -1.f);
    EXPECT_EQ(platform->runningScores.size(), 1u + 35u);
    EXPECT_EQ(platform->runningScores.back(), static_cast<float>(played.total));
    EXPECT_EQ(platform->finalScores, (std::vector<float>{static_cast<float>(played.total)}));
    // The final score goes out with the game-over screen, but the game end is reported only when
    // the player closes that screen.
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_EQ(manager->SaveManager()->BestPoints, played.total);

    game->EndGameOverPanel();
    EXPECT_EQ(platform->gameEnds, (std::vector<float>{static_cast<float>(played.total)}));
    // The manager is gone only after a further frame.
    runner->Step();
    EXPECT_EQ(Logic::ManagerController::Instance(), nullptr);
}

TEST_F(LogicMatchTest, TwoClientsOnOneSeedFaceTheSameMiniGames) {
    std::vector<Played> clients;
    for (int client = 0; client < 2; ++client) {
        VEDErire::ZuvRandom::ResetForTests();
        // The clients start from different random states, 0 and 977, so equal sequences can come
        // only from the platform's seed.
        VEDErire::ZuvRandom::InitState(client * 977);  // whatever state each device had before
        platform->seed = 31337;
        StartGame(Tests::TestMinigameList(7));
        clients.push_back(PlayToTheEnd());
    }
    EXPECT_EQ(clients[0].minigames, clients[1].minigames);
    // Both clients answer alike and after the same thinking time, so their time bonuses and totals
    // must agree too.
    EXPECT_EQ(clients[0].total, clients[1].total);
    platform->seed = 5;
    VEDErire::ZuvRandom::ResetForTests();
    StartGame(Tests::TestMinigameList(7));
    EXPECT_NE(PlayToTheEnd().minigames, clients[0].minigames);
}

TEST_F(LogicMatchTest, AMiniGameWithBrokenDataIsLoggedAndNeverDrawnWhileTheMatchPlays) {
    // Declared before the list is parsed and the game started, so that errors logged in either
    // step are captured.
    Engine::Testing::LogCapture logs;
    std::string text = R"({"List":[)";
    // Builds four entries with ids 0 to 3, where only entry 2 names a template that does not
    // exist.
    for (int i = 0; i < 4; ++i)
        text += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) + R"(,"Kind":"Test","DifficultyDataList":[{"Template":")" +
                (i == 2 ? "Missing" : "TestMinigame") + "\"}]}";
    text += "]}";
    StartGame(std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr)));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 2 is left out of the draw")) << logs.All();
    Played played = PlayToTheEnd();
    EXPECT_TRUE(game->EndedByTime());
    EXPECT_GT(played.minigames.size(), 30u);
    EXPECT_EQ(std::count(played.minigames.begin(), played.minigames.end(), 2), 0);
}

TEST_F(LogicMatchTest, ThePausePopupLeavesTheClocksRunning) {
    StartGame(Tests::TestMinigameList(7));
    ASSERT_TRUE(UntilPlaying());
    Sequence().PauseMinigame();
    EXPECT_TRUE(game->Paused());
    EXPECT_TRUE(Current()->IsOnPause());
    // Longer than the mini-game's ten seconds, so the round runs out and counts as lost although
    // the pause is still on.
    runner->RunFor(10.5);
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_FALSE(Sequence().GetMinigameResults()[0].MinigameWon());
    Sequence().ResumeMinigame();
    EXPECT_FALSE(game->Paused());
}

TEST_F(LogicMatchTest, StandaloneItDrawsFromTheEnginesSourceAndCallsNothing) {
    // Without a platform the match still plays to its end, but no seed is requested and no score
    // or game end is reported.
    platform->present = false;
    StartGame(Tests::TestMinigameList(7));
    Played played = PlayToTheEnd(4.0);
    EXPECT_FALSE(played.minigames.empty());
    EXPECT_TRUE(ZuvFunctions::IsDebug());
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_FALSE(ZuvFunctions::BestDayScore());
    EXPECT_FALSE(ZuvFunctions::BestAllTimeScore());
    game->EndGameOverPanel();
    EXPECT_TRUE(platform->gameEnds.empty());
}

TEST_F(LogicMatchTest, TheTutorialReportsOnlyItsFinalScoreAndItsClockNeverRunsOut) {
    StartGame(Tests::TestMinigameList(7), true);
    ScriptDraws({});
    runner->RunFor(2.0);
    // Nothing starts by itself in the tutorial: its steps load the mini-games.
    EXPECT_EQ(Current(), nullptr);
    Sequence().LoadMiniGame(3);
    Sequence().StartCurrentMinigame();
    // Well past the ten seconds that would end a round in a real match.
    runner->RunFor(15.0);
    EXPECT_EQ(Sequence().MinigameState(), Enums::MinigameState::Started);
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    // Five seconds left give a bonus of 500 on the 1000 round points, hence the final 1500.
    Sequence().SetRemainingMinigameTime(5.0f);
    Current()->CorrectAnswer();
    // The tutorial's clock does not run out, so the sequence is ended by hand.
    Sequence().EndMinigameSequenceForTime(false);
    runner->Step();
    EXPECT_TRUE(game->GameOverShown());
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_EQ(platform->finalScores, (std::vector<float>{1500}));
    game->EndGameOverPanel();
    // Closing the game-over screen reports no game end here, unlike in a real match.
    EXPECT_TRUE(platform->gameEnds.empty());
}

}  // namespace
