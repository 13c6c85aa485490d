#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Games/Bingo/BallCaller.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/MatchFrame.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::State;
namespace E = Bingo::EventConstants;

// A whole match played through the cells' buttons, as a person taps them.
class MatchByTapsTest : public Tests::BingoTest {
protected:
    void Build(const std::string& topic = "") {
        platform->topicId = topic;
        Engine::Preferences::DeleteAll();
        Engine::Preferences::SetInt(Bingo::DoubleBoardPresenter::TUTORIAL_SEEN_KEY, 1);
        Engine::Screen::SetResolution(1080, 1920);
        // Loaded alone, so that nothing of an earlier match stays.
        runner.LoadScene("Bingo", [this](Engine::Scene&) { scene = Bingo::BuildBingoScene(); });
        scene.main->Bus()->AddListener<bool>(E::THERE_IS_BINGO, [this](bool there) { claimable = there; });
        scene.main->Bus()->AddListener<int>(E::SAY_NUMBER, [this](int number) { called.push_back(number); });
        runner.Step();
        manager = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
        caller = Engine::FindObjectOfType<Bingo::BingoCallerPresenter>();
        bingoButton = Engine::FindObjectOfType<Bingo::BingoButtonPresenter>(true);
        ASSERT_NE(bingoButton, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->Board(), nullptr);
    }
    // Taps the cell of the number on every card that holds it.
    void Tap(int number) {
        for (Bingo::BoardView* view : manager->Board()->Views())
            if (Bingo::CellPresenter* cell = view->CellOf(number)) cell->View()->_button->onClick.Invoke();
    }

    // A tap on the bingo button, as a person claims.
    void ClaimWithTheButton() const {
        Engine::Button* button = bingoButton->View()->_bingoButton.Get();
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        button->onClick.Invoke();
    }

    Bingo::BingoScene scene;
    Bingo::BingoButtonPresenter* bingoButton = nullptr;
    Bingo::BoardManagerPresenter* manager = nullptr;
    Bingo::BingoCallerPresenter* caller = nullptr;
    std::vector<int> called;
    bool claimable = false;
};

TEST_F(MatchByTapsTest, TheBoardsShowTheDealAndTheCountdownFollowsAFrameLater) {
    for (const std::string topic : {"", "2"}) {
        Build(topic);
        const std::vector<Bingo::BoardView*> views = manager->Board()->Views();
        ASSERT_EQ(views.size(), topic == "2" ? 2u : 1u);
        for (std::size_t card = 0; card < views.size(); ++card)
            for (int k = 0; k < 25; ++k) {
                const int expected = scene.game->Cards()[card].NumberAt(k / 5, k % 5);
                EXPECT_EQ(views[card]->Cell(k)->View()->GetNumber(), expected) << k;
                // Not tappable before play.
                EXPECT_FALSE(views[card]->Cell(k)->View()->Interactable());
            }
        runner.Step();
        EXPECT_EQ(scene.states->CurrentState(), State::CountDown);
    }
}

TEST_F(MatchByTapsTest, ASeededMatchPlayedByTapsCallsItsBallsAndEndsOnTime) {
    Build();
    runner.Step();
    scene.states->StartPlaying();
    // The first ball comes with the first play, then one a second.
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0], scene.game->NumbersToSay()[0]);
    std::size_t tapped = 0;
    int wrongTaps = 0;
    while (scene.states->CurrentState() != State::GameOver && runner.clock().MonotonicSeconds() < 200) {
        runner.Step();
        for (; tapped < called.size(); ++tapped) Tap(called[tapped]);
        // A claim whenever the button lights: every new pattern pays.
        EXPECT_EQ(bingoButton->IsLit(), claimable);
        if (bingoButton->IsLit()) ClaimWithTheButton();
        if (wrongTaps < 2) {
            // An uncalled number on the card: a wrong tap, cut so the total stays above 0.
            for (int number : scene.game->Cards()[0].GetListNumbersInCard())
                if (number != 0 && !scene.game->IsNumberCalled(number)) {
                    Tap(number);
                    ++wrongTaps;
                    break;
                }
        }
    }
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    // 40 balls with one card; none after the end.
    EXPECT_EQ(caller->CalledCount(), 40);
    EXPECT_EQ(called.size(), 40u);
    runner.RunFor(3);
    EXPECT_EQ(called.size(), 40u);
    // The calls followed the deal's order.
    for (std::size_t i = 0; i < called.size(); ++i) EXPECT_EQ(called[i], scene.game->NumbersToSay()[i]);
    EXPECT_GT(scene.game->ScoreData().correctMark, 0);
    EXPECT_GT(scene.game->ScoreData().totalBingos, 0);
    EXPECT_EQ(scene.game->ScoreData().penalties, 2);
    EXPECT_EQ(scene.game->ScoreData().GetTotalScore(), scene.game->TotalScore());
    // Every running total reached the platform.
    ASSERT_FALSE(platform->runningScores.empty());
    EXPECT_EQ(platform->runningScores.back(), static_cast<float>(scene.game->TotalScore()));
    // The final screen reports the final score once and sends by itself after its count.
    ASSERT_EQ(platform->finalScores.size(), 1u);
    EXPECT_EQ(platform->finalScores[0], static_cast<float>(scene.game->TotalScore()));
    EXPECT_TRUE(platform->gameEnds.empty());
    ASSERT_TRUE(runner.StepUntil([&] { return !platform->gameEnds.empty(); }, 60 * 30));
    EXPECT_EQ(platform->gameEnds, std::vector<float>{static_cast<float>(scene.game->TotalScore())});
    ASSERT_EQ(platform->events.size(), 1u);
    EXPECT_EQ(platform->events[0].first, "GameplayBingo");
    EXPECT_EQ(platform->events[0].second[8].second, VEDErire::AnalyticsValue(scene.game->TotalScore()));
    runner.RunFor(10);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

TEST_F(MatchByTapsTest, TheCountdownOpensPlayAndSendDuringTheCountEndsTheMatchOnce) {
    Build();
    ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::CountDown; }));
    const double start = runner.clock().MonotonicSeconds();
    ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::Play; }, 60 * 5));
    EXPECT_NEAR(runner.clock().MonotonicSeconds() - start, 3.55, 0.1);
    runner.RunFor(3);
    for (int number : called) Tap(number);
    scene.states->GameOver();
    auto* final = Engine::FindObjectOfType<Bingo::FinalScreenPresenter>();
    ASSERT_NE(final, nullptr);
    ASSERT_TRUE(final->View()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(final->View()->CanSend());
    ASSERT_TRUE(runner.StepUntil([&] { return final->View()->CanSend(); }, 60 * 8));
    // Send while the total still counts, then the automatic send: one end.
    final->View()->_sendScoreButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds.size(), 1u);
    runner.RunFor(10);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
    EXPECT_EQ(platform->finalScores.size(), 1u);
}

TEST_F(MatchByTapsTest, APausedCallerCallsNothingAndTheRatingFollowsTheBall) {
    Build();
    runner.Step();
    scene.states->StartPlaying();
    runner.RunFor(2.5);
    const std::size_t before = called.size();
    scene.timers->Pause();
    runner.RunFor(5);
    EXPECT_EQ(called.size(), before);
    scene.timers->Resume();
    runner.RunFor(1.05);
    EXPECT_EQ(called.size(), before + 1);

    // A ball just shown rates a full bar: a perfect mark.
    const int fresh = called.back();
    const int total = scene.game->TotalScore();
    Tap(fresh);
    const bool onCard = manager->Board()->View()->CellOf(fresh) != nullptr;
    if (onCard) {
        EXPECT_EQ(scene.game->TotalScore() - total, 150);
    }
    // The same cell again is off: nothing changes.
    const int after = scene.game->TotalScore();
    Tap(fresh);
    EXPECT_EQ(scene.game->TotalScore(), after);
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
}

}  // namespace
