/*
 * Checks how a match is scored, how the best score and the volumes are stored, and what the HUD's
 * clocks and labels show. Some tests feed tables of values to static functions; the others play a
 * match and read the points, the stored values and the scores sent to the platform. A match test
 * starts the game, scripts the draws that choose its rounds, waits until a round is playing, sets
 * the time left and then answers, in that order, because the bonus comes from the time left at the
 * answer. Tests that depend on stored preferences clear them first, since the store is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/Preferences.h"
#include "Games/LogicChallenge/Const.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Logic::Enums;
using Logic::GameplayPanel;
using Logic::PointsManager;

using LogicPointsTest = Tests::LogicTest;

// The fraction is cut off, not rounded: 6.237 gives 623 and 3.999 gives 399. The product must be a
// float before the cut. 0.01f lies just below 0.01, and times 100 it rounds to 1 in single
// precision, while in double it would stay under 1 and give 0.
TEST(LogicPointsBonusTest, TheTimeBonusIsTheWholeHundredthsInSinglePrecision) {
    const std::pair<float, int> cases[] = {
        {6.237f, 623}, {4.5f, 450}, {9.75f, 975}, {0.004f, 0}, {10.0f, 1000}, {0.0f, 0}, {0.01f, 1}, {3.999f, 399},
    };
    for (auto [seconds, bonus] : cases) EXPECT_EQ(PointsManager::TimeBonusOf(seconds), bonus) << seconds;
}

TEST_F(LogicPointsTest, TheMultiplierRisesWithRightAnswersAndFallsNotBelowOneWithWrongOnes) {
    // Total and multiplier are the values after the answer. The multiplier in force before the
    // answer scales the base points but not the bonus: the second round gives 1000 x 1 + 623 =
    // 1623, the third 1000 x 2 + 450 = 2450. The time-out adds nothing and lowers 3 to 2, so the
    // fifth gives 2000 + 975.
    struct Round {
        bool right;
        float secondsLeft;
        int total;
        int multiplier;
    };
    // Base points 1000.
    const Round rounds[] = {
        {false, 5.0f, 0, 1},           // a wrong answer at 1 stays at 1
        {true, 6.237f, 1623, 2},       //
        {true, 4.5f, 1623 + 2450, 3},  //
        {false, 0.0f, 4073, 2},        // a time-out
        {true, 9.75f, 4073 + 2975, 3},
        {true, 0.004f, 7048 + 3000, 4},
    };
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3, 4, 5, 0, 1});
    game->_maxBusts = 5;
    // The 10.0f is the round's length, from which the used time is measured below: 10 - 6.237.
    Sequence().SetSceneReferences(game, nullptr, 10.0f, 5, 1.0f, 90.0f);
    // The platform first gets -1 when play starts, then a total after each right answer. Wrong
    // answers send nothing, so five entries are expected for six rounds.
    std::vector<float> expectedScores = {-1};
    for (const Round& round : rounds) {
        ASSERT_TRUE(UntilPlaying());
        // No frame passes between this and the answer, so the bonus is worked out from exactly
        // this time.
        Sequence().SetRemainingMinigameTime(round.secondsLeft);
        if (round.right) {
            Current()->CorrectAnswer();
            expectedScores.push_back(static_cast<float>(round.total));
        } else {
            Current()->IncorrectAnswer();
        }
        EXPECT_EQ(Points().GetTotalPoints(), round.total);
        EXPECT_EQ(Points().Multiplier(), round.multiplier);
    }
    EXPECT_EQ(Points().CompletedMinigames(), 4);
    // The combo points are the sum of the time bonuses alone; the last round's 0.004 seconds add
    // 0.
    EXPECT_EQ(Points().GetComboPoints(), 623 + 450 + 975);
    EXPECT_EQ(platform->runningScores, expectedScores);
    const auto& results = Sequence().GetMinigameResults();
    ASSERT_EQ(results.size(), 6u);
    // Results are in round order from 0, so index 1 is the first right answer. The base they hold
    // is already multiplied, hence 2000 at index 2, and 0 for a lost round.
    EXPECT_EQ(results[1].PointsBase(), 1000);
    EXPECT_EQ(results[1].PointsBonus(), 623);
    EXPECT_NEAR(results[1].UsedTime(), 10.0f - 6.237f, 1e-4);
    EXPECT_EQ(results[2].PointsBase(), 2000);
    EXPECT_EQ(results[3].PointsBase(), 0);
    EXPECT_FALSE(results[3].MinigameWon());
    EXPECT_EQ(Tests::Shown(panel->_timeBonusText), "0");
    // Once the last banner has played, the multiplier label and the round's worth show x4.
    ASSERT_TRUE(runner->StepUntil([&] { return Tests::Shown(panel->_minigameMultiplierText) == "(x4)"; }, 300));
    EXPECT_EQ(Tests::Shown(panel->_roundPointsText), "4000");
}

TEST_F(LogicPointsTest, TheBestScoreIsKeptOnlyUpwardsWhenTheSequenceEnds) {
    // A stored best of 0 stands for no key at all. The match scores 1000 + 623 = 1623, which beats
    // that but not 5000.
    const std::pair<int, int> cases[] = {{0, 1623}, {5000, 5000}};
    for (auto [storedBest, bestAfter] : cases) {
        // Cleared and filled before StartGame, so that each case's game loads its own stored best
        // and not the one left by the case before.
        Engine::Preferences::DeleteAll();
        if (storedBest) Engine::Preferences::SetInt(Logic::Const::BEST_POINTS, storedBest);
        StartGame(Tests::TestMinigameList(7));
        ScriptDraws({0, 1});
        ASSERT_TRUE(UntilPlaying());
        Sequence().SetRemainingMinigameTime(6.237f);
        Current()->CorrectAnswer();
        Sequence().EndMinigameSequenceForTime(false);
        EXPECT_EQ(manager->SaveManager()->GetBestPoints(), bestAfter) << storedBest;
        EXPECT_EQ(Engine::Preferences::GetInt(Logic::Const::BEST_POINTS, 0), bestAfter) << storedBest;
        // Nothing was written when the stored best stood.
        EXPECT_EQ(Engine::Preferences::HasKey(Logic::Const::MUSIC_VOLUME), storedBest == 0) << storedBest;
    }
}

TEST(LogicSaveTest, AFirstRunReadsDefaultsAndTheFirstSaveWritesAllFourKeysUnderTheGamesVolumeKeys) {
    Engine::Preferences::DeleteAll();
    // The key without the prefix must be neither read, as Load still gives 0, nor overwritten, as
    // it still holds 0.7 at the end.
    Engine::Preferences::SetFloat("MusicVolume", 0.7f);  // another game's linear volume
    Tests::FrameRunner runner;
    Engine::GameObject* object = Engine::GameObject::Create("Save");
    auto* save = object->AddComponent<Logic::SaveManager>();
    save->Load();
    EXPECT_FLOAT_EQ(save->MusicVolume, 0.f);
    EXPECT_FLOAT_EQ(save->SoundVolume, 0.f);
    EXPECT_TRUE(save->FirstTimeTutorial);
    EXPECT_EQ(save->BestPoints, 0);
    save->MusicVolume = -12.5f;
    save->SoundVolume = -3.f;
    save->Save();
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Logic.MusicVolume"), -12.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Logic.SoundVolume"), -3.f);
    // The fallback 7 tells a missing key from a stored 0 or 1. The tutorial flag is stored as 1
    // for true.
    EXPECT_EQ(Engine::Preferences::GetInt("FirstTime", 7), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("BestPoints", 7), 0);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("MusicVolume"), 0.7f);
    Engine::Preferences::DeleteAll();
}

TEST(LogicHudTest, TheClocksShowTheirFormats) {
    // The match clock rounds up to whole seconds, so 59.2 shows as 01:00 and 0.3 still as 00:01.
    // It reaches 00:00 at zero and stays there for negative times.
    const std::pair<float, const char*> sequence[] = {
        {90.f, "01:30"}, {59.2f, "01:00"}, {0.3f, "00:01"}, {0.f, "00:00"}, {-2.f, "00:00"}, {61.f, "01:01"},
    };
    for (auto [seconds, text] : sequence) EXPECT_EQ(GameplayPanel::FormatSequenceClock(seconds), text) << seconds;
    const std::pair<float, const char*> minigame[] = {
        {7.25f, "07.25"}, {7.6f, "08.60"}, {10.f, "10.00"}, {0.f, "00.00"}, {-1.f, "00.00"},
    };
    for (auto [seconds, text] : minigame) EXPECT_EQ(GameplayPanel::FormatMinigameClock(seconds), text) << seconds;
    const std::pair<float, const char*> used[] = {
        {4.25f, "00:04.25"}, {0.f, "00:00.00"}, {-3.f, "00:00.00"}, {9.5f, "00:10.50"},
    };
    for (auto [seconds, text] : used) EXPECT_EQ(GameplayPanel::FormatUsedTime(seconds), text) << seconds;
}

}  // namespace

namespace {

using LogicHudPlayTest = Tests::LogicTest;

TEST_F(LogicHudPlayTest, TheCountdownCountsThreeTwoOneThenPlayStartsWithMinusOneAndTheLabelsFollow) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({2, 5});
    std::vector<std::string> shown;
    ASSERT_TRUE(runner->StepUntil([&] { return panel->CountdownRunning(); }, 200));
    EXPECT_EQ(Tests::Shown(panel->_pointsText), "0");
    EXPECT_EQ(Tests::Shown(panel->_roundText), "ROUND 1");
    EXPECT_EQ(Tests::Shown(panel->_minigameTimerText), "10.00");
    EXPECT_TRUE(Tests::Active(panel->_gameplayHudPanel));
    EXPECT_EQ(Tests::FaintBustIcons(*panel), 3);
    EXPECT_TRUE(platform->runningScores.empty());
    // Reads the label every frame but keeps a number only when it differs from the last one kept,
    // so the many frames showing 3 add one entry. Empty texts are skipped.
    while (panel->CountdownRunning()) {
        const std::string number = Tests::Shown(panel->_countdownText);
        if (!number.empty() && (shown.empty() || shown.back() != number)) shown.push_back(number);
        if (!number.empty() && (shown.empty() || shown.back() != number)) shown.push_back(number);
        runner->Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Tests::Shown(panel->_countdownText), "0");
    EXPECT_EQ(Sequence().MinigameState(), Logic::Enums::MinigameState::Started);
    EXPECT_EQ(platform->runningScores, (std::vector<float>{-1}));
    EXPECT_EQ(Tests::Shown(panel->_timerText), "01:30");
    runner->RunFor(2.5);
    // 90 - 2.5 leaves 87.5, rounded up to 88 seconds. The round clock is compared only up to its
    // point, because the hundredths depend on the frame steps.
    EXPECT_EQ(Tests::Shown(panel->_timerText), "01:28");
    EXPECT_EQ(Tests::Shown(panel->_minigameTimerText).substr(0, 3), "07.");
    // 7.25 seconds left give 1000 + 725 = 1725, which the label shows with a thousands separator.
    Sequence().SetRemainingMinigameTime(7.25f);
    Current()->CorrectAnswer();
    // The banner says the new multiplier at once; the score follows when the "+1725" has flown.
    EXPECT_EQ(Tests::Shown(panel->_correctBannerMultiplierText), "x2");
    ASSERT_TRUE(runner->StepUntil([&] { return Tests::Shown(panel->_pointsText) == "1,725"; }, 300));
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Tests::Shown(panel->_roundText), "ROUND 2");
    // The second scripted draw was 5, and it chose the second round's mini-game.
    EXPECT_EQ(Sequence().LastUsedMinigame(), 5);
}

}  // namespace
