/*
 * Runs the match's models together on one dispatcher, without views, and checks the clocks, the
 * level choice and the scoring. Build seeds the generator, creates the models, joins them and
 * subscribes to their events; the tests then call a model and advance time. What the models
 * announce is gathered in elapsed, notices and gameOvers, so most checks compare those with the
 * models' own values. A clock has to be started by its Init method before time has any effect on
 * it.
 */
#include "Games/Bubble/Models/GameData.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/MatchLevel.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Tests/Support/FrameRunner.h"

using Bubble::BoosterData;
using Bubble::BoosterId;
using Bubble::BubbleColor;
using Bubble::DataModels;
using Bubble::ExplodedBubbleType;
using Bubble::GameData;
using Bubble::LevelInfoConfig;
using Bubble::State;
using Bubble::StateData;
using Bubble::TimerData;
using VEDErire::ZuvRandom;

namespace {

// The match models on the scene's bus, as the composition root joins them, with the state machine
// waiting for a shot, where the end of the match is taken at once.
class BubbleMatchModels : public ::testing::Test {
protected:
    void Build(bool tutorial = false, int seed = 5) {
        // Has to precede the models, because GameData draws its level while it is being
        // constructed.
        ZuvRandom::InitState(seed);
        Engine::GameObject* root = Engine::GameObject::Create("Bubble models");
        dispatcher = root->AddComponent<VEDErire::Dispatcher>();
        gameData = root->AddComponent<GameData>(Bubble::GameDataConfig{}, LevelInfoConfig::Load(), tutorial);
        timerData = root->AddComponent<TimerData>(tutorial);
        stateData = root->AddComponent<StateData>();
        boosterData = root->AddComponent<BoosterData>();
        models.emplace(dispatcher, root, nullptr, true, std::vector<Engine::GameObject*>{});
        for (Bubble::IModel* model : std::initializer_list<Bubble::IModel*>{gameData, stateData, timerData, boosterData})
            models->AddModel(model);
        // A second pass, after all models have been added, so that each one is given a complete
        // set in which it can find the others.
        for (Bubble::IModel* model : models->Models()) model->SetData(dispatcher, &*models);
        // From this state the end of the match is accepted directly, so gameOvers rises as soon as
        // the clock runs out.
        stateData->ChangeState(State::WaitShoot);
        dispatcher->AddListener<State>(Kits::Presenter::CHANGED_STATE, [this](State state) {
            if (state == State::GameOver) ++gameOvers;
        });
        dispatcher->AddListener<int>(TimerData::SECOND_ELAPSED, [this](int s) { elapsed.push_back(s); });
        dispatcher->AddListener(TimerData::CLOSE_BICOLOR_POPUP, [this] { notices.emplace_back("close"); });
        dispatcher->AddListener(TimerData::ADD_TIME_BONUS, [this] { notices.emplace_back("bonus"); });
        dispatcher->AddListener("colorBonus", [this] { notices.emplace_back("colorBonus"); });
        run.Step();
    }
    // The generator is global, and its seed would carry over into other tests.
    void TearDown() override { ZuvRandom::ResetForTests(); }
    // Quarter-second frames: whole seconds end on a frame.
    void RunFor(double seconds) { run.RunFor(seconds, 0.25); }

    Tests::FrameRunner run;
    VEDErire::Dispatcher* dispatcher = nullptr;
    GameData* gameData = nullptr;
    TimerData* timerData = nullptr;
    StateData* stateData = nullptr;
    BoosterData* boosterData = nullptr;
    // Optional because it is built from the dispatcher and root, which exist only once Build has
    // run.
    std::optional<DataModels> models;
    std::vector<int> elapsed;
    std::vector<std::string> notices;
    int gameOvers = 0;
};

}  // namespace

TEST_F(BubbleMatchModels, TheLevelIsChosenWhenTheModelIsMadeAndDrawsLikeTheLevelOfItsSeed) {
    Build(false, 77);
    // The same seed is set again and the level chosen by a direct call. The two agree as long as
    // the level takes the first draws after seeding.
    ZuvRandom::InitState(77);
    const Bubble::MatchLevel expected = Bubble::MatchLevel::Choose(LevelInfoConfig::Load(), false);
    EXPECT_GE(gameData->LevelNumber(), 1);
    EXPECT_EQ(gameData->LevelNumber(), expected.number);
    EXPECT_EQ(gameData->GetLevelData(), expected.text);
    EXPECT_EQ(gameData->PossiblesBubblesColors(), expected.colors);
    EXPECT_EQ(gameData->PossiblesBubblesColors(), gameData->GetLevelAvailableColors());
    EXPECT_EQ(timerData->TimeToGenerateNewLine(), expected.timeForNewLine);
}

TEST_F(BubbleMatchModels, TheMatchClockRunsNinetySecondsAndEndsTheMatch) {
    Build();
    timerData->InitPlayTime();
    EXPECT_TRUE(timerData->IsPlayTimerInitialized());
    RunFor(42);
    EXPECT_EQ(elapsed.size(), 42u);
    // 90 - 42 = 48 seconds left; the second run uses up exactly those.
    EXPECT_EQ(timerData->GameTimeRemaining(), 48);
    RunFor(48);
    EXPECT_EQ(elapsed.back(), 90);
    EXPECT_EQ(timerData->GameTimeRemaining(), 0);
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(BubbleMatchModels, TwoTimeBonusesMakeA112SecondMatch) {
    Build();
    timerData->InitPlayTime();
    RunFor(10);
    timerData->SetTimeBonus();
    RunFor(50);
    timerData->SetTimeBonus();
    // Each bonus adds 11 seconds: 90 + 2 * 11 = 112. With 60 seconds played, 51 more leave 1, and
    // the next one ends the match.
    EXPECT_EQ(timerData->DurationPlayTime(), 112);
    EXPECT_EQ(notices, (std::vector<std::string>{"bonus", "bonus"}));
    RunFor(51);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(timerData->GameTimeRemaining(), 1);
    RunFor(1);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(elapsed.back(), 112);
}

TEST_F(BubbleMatchModels, FreeingEveryAnimalStopsTheClockAndPaysTheSecondsLeft) {
    Build();
    timerData->InitPlayTime();
    RunFor(48);
    gameData->AllAchievedAnimals();
    // 48 of 90 seconds are played, so 42 are left, and 8400 pays 200 for each.
    EXPECT_EQ(gameData->TotalTimeBonusScore(), 8400);
    EXPECT_EQ(gameData->TotalScore(), 8400);
    // Long enough to run past the 90 seconds, so a clock still going would have ended the match.
    RunFor(60);
    EXPECT_EQ(elapsed.size(), 48u) << "the clock holds";
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(BubbleMatchModels, APauseHoldsTheThreePlayClocksAndTheyGoOnFromTheirCounts) {
    Build();
    int newLines = 0;
    int x2Ends = 0;
    // Set before the new-row clock starts, so that its fourth second falls just after the pause.
    timerData->SetTimeForNewLine(4);
    timerData->InitPlayTime();
    timerData->InitNewLineTime([&] { ++newLines; });
    RunFor(2);
    // Started two seconds after the other clocks, so that each resumes from a count of its own.
    timerData->InitX2BoosterTime([&] { ++x2Ends; });
    RunFor(1);
    timerData->PausePlayTime();
    RunFor(30);
    EXPECT_EQ(elapsed.size(), 3u);
    EXPECT_EQ(newLines, 0);
    // The second under way when the pause began is counted as the clocks go on.
    timerData->ContinuePlayTime();
    // One quarter-second frame is enough to bring the fourth tick, though three whole seconds were
    // counted before the pause.
    run.Step(0.25);
    EXPECT_EQ(newLines, 1) << "the fourth second of the new-row clock";
    EXPECT_EQ(elapsed.size(), 4u);
    // Double score had run for one second before the pause, so these nine are enough to complete
    // its ten.
    RunFor(9);
    EXPECT_EQ(x2Ends, 1) << "ten seconds of double score, the pause not counted";
}

TEST_F(BubbleMatchModels, ContinuingNeverStartsAClockThatWasNotRunning) {
    Build();
    // Neither call follows an InitPlayTime. The 100 seconds after them would hold a whole match if
    // continuing had started the clock.
    timerData->PausePlayTime();
    timerData->ContinuePlayTime();
    RunFor(100);
    EXPECT_TRUE(elapsed.empty());
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(BubbleMatchModels, ATutorialClockNeitherCountsDownNorEndsTheMatch) {
    Build(true);
    // A tutorial takes its own fixed level instead of one of the levels chosen by seed.
    EXPECT_EQ(gameData->GetLevelData(), Bubble::RandomLevelGenerator::GenerateTutorialLevel());
    timerData->InitPlayTime();
    RunFor(120);
    EXPECT_TRUE(elapsed.empty());
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(BubbleMatchModels, TheBicolorChoiceTimesOutAfterFiveSecondsAndTheBallIsLost) {
    Build();
    boosterData->SetCurrentBoosterUsed(BoosterId::Bicolor);
    boosterData->SetIsBoosterActive(true);
    // The ball counts as loaded while either sign of the booster remains, so the last check
    // requires that both have been cleared.
    const auto ballLoaded = [&] {
        return boosterData->IsBoosterActive() || boosterData->CurrentBoosterUsed() != BoosterId::None;
    };
    std::vector<int> ticks;
    dispatcher->AddListener<int>(TimerData::SECOND_BICOLOR_ELAPSED, [&](int s) { ticks.push_back(s); });
    timerData->InitBicolorTime();
    RunFor(3);
    EXPECT_EQ(timerData->BicolorTimeRemaining(), 2);
    // The pause comes at three of the five seconds, and the ten that follow would use up the rest
    // if the clock still ran.
    timerData->PauseBicolorTime();
    RunFor(10);
    EXPECT_TRUE(ballLoaded()) << "a held choice keeps the ball";
    // Starting again begins at one, unlike the play clocks, which go on from their count. The
    // ticks therefore read 1 to 3, then 1 to 5.
    timerData->InitBicolorTime();
    RunFor(5);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(ballLoaded());
    EXPECT_EQ(notices, (std::vector<std::string>{"close"}));
}

TEST_F(BubbleMatchModels, BubblesScoreDoubleWhileTheBoostersModelRunsDoubleScoreButNotTheColourBonus) {
    Build();
    std::vector<int> totals;
    gameData->SetActions([&](int total) { totals.push_back(total); });
    gameData->ResetExplodedBubbles();
    // Announces the group of seven red bubbles before they explode one by one.
    gameData->SetInfoCombo(7, BubbleColor::Red, 0, BubbleColor::None);
    // Switched on in the boosters model, not in GameData, which shows that scoring looks up the
    // state of the other model.
    boosterData->SetIsX2booster(true);
    for (int i = 0; i < 7; ++i) gameData->ExplodedBubble(ExplodedBubbleType::Default);
    // 340 is the doubled score of the bubbles, twice 170, and the colour bonus of 100 is kept
    // apart and counted once: 340 + 100 = 440.
    EXPECT_EQ(gameData->TotalScore(), 440);
    EXPECT_EQ(gameData->X2ExplodedBubblesScore(), 340);
    EXPECT_EQ(gameData->ExplodedBubblesScore(), 100);
    EXPECT_EQ(notices, (std::vector<std::string>{"colorBonus"}));
    EXPECT_EQ(totals.back(), 440);
    // The call returns the change and not the new total; 440 - 25 leaves 415.
    EXPECT_EQ(gameData->FailBubble(), -25);
    EXPECT_EQ(gameData->TotalScore(), 415);
}
