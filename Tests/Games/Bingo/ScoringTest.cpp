/*
 * Tests the scoring rules on the match models, without boards or buttons, and at the end the
 * choice of spoken number clips. SetUp builds a match, puts it straight into play and records what
 * the bus sends: bar steps, totals, the bingo light and claims. A mark takes a call, a click and
 * AddScore in that order; a claim goes through CheckBingo(true). Most tables run SetUp again for
 * each row, so totals and recorded events start from nothing. The parts kept in ScoreData must add
 * up to the running total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/NumbersCaller.h"
#include "Engine/Audio/AudioSource.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::GameData;
using Bingo::State;
namespace E = Bingo::EventConstants;

class ScoringTest : public Tests::BingoTest {
protected:
    // Run by the framework before each test and again by the tests for each row of a table. The
    // listeners are added after every Build, because they belong to the bus of the match just
    // built, and after the change to play, so that events of the setup are not recorded.
    void SetUp() override {
        BingoTest::SetUp();
        // Cases of a table start again on a new scene.
        steps.clear();
        totals.clear();
        bingoLights.clear();
        claims.clear();
        scene.Build();
        scene.states->ChangeState(State::Play);
        scene.bus->AddListener<float>(E::FILL_EXP, [this](float step) { steps.push_back(step); });
        scene.bus->AddListener<int>(E::INCREASE_SCORE, [this](int total) { totals.push_back(total); });
        scene.bus->AddListener<bool>(E::THERE_IS_BINGO, [this](bool there) { bingoLights.push_back(there); });
        scene.bus->AddListener<Bingo::WinConditionsCard>(
            E::CALL_BINGO, [this](const Bingo::WinConditionsCard& card) { claims.push_back(card); });
    }
    GameData& game() { return *scene.game; }
    // A number of card 0 not yet called, for a tap.
    int CardNumber(int column, int row) const { return scene.game->Cards()[0].NumberAt(column, row); }
    // The value is the share of ball time left, from 0 to 1. With call false the number stays
    // uncalled, and the click is a wrong mark unless it was called before.
    void Tap(int number, float value, bool call = true) {
        if (call) game().AddNumber(number);
        game().ClickedCell(number, 0, {});
        game().AddScore(value);
    }

    Tests::BingoModels scene;
    std::vector<float> steps;
    std::vector<int> totals;
    std::vector<bool> bingoLights;
    // One entry for each card with a successful claim, holding the patterns claimed on it; a
    // failed claim adds none.
    std::vector<Bingo::WinConditionsCard> claims;
};

TEST_F(ScoringTest, AMarkScoresByTheBallTimeLeft) {
    // The speed bonus grows evenly up to 50 and is full from half the ball time on: 0.25 left
    // gives 0.25 / 0.5 * 50 = 25, so 125 in all. Doubling adds the same amount once more, kept
    // apart in doublePoints: 125 + 125 = 250.
    struct Case {
        float value;
        bool doubleScore;
        int points;
        int correctMarkPoints;
        int speedPoints;
        int doublePoints;
        // Has three levels: 0.75 above the band of 0.5, 0.5 within it, 0.25 with no time left.
        // Exactly 0.5 belongs to the middle level, though its speed bonus is already full.
        float barStep;
    };
    // t = 0.5 for one card; the booster bar's band is 0.5 as well.
    const Case cases[] = {
        {0.8f, false, 150, 100, 50, 0, 0.75f}, {0.5f, false, 150, 100, 50, 0, 0.5f},
        {0.25f, false, 125, 100, 25, 0, 0.5f}, {0.0f, false, 100, 100, 0, 0, 0.25f},
        {1.0f, true, 300, 100, 50, 150, 0.75f}, {0.25f, true, 250, 100, 25, 125, 0.5f},
    };
    for (const Case& c : cases) {
        SetUp();
        game().SetX2Booster(c.doubleScore);
        Tap(CardNumber(0, 0), c.value);
        EXPECT_EQ(game().TotalScore(), c.points) << c.value;
        EXPECT_EQ(game().ScoreData().correctMarkPoints, c.correctMarkPoints) << c.value;
        EXPECT_EQ(game().ScoreData().speedBonificationsPoints, c.speedPoints) << c.value;
        EXPECT_EQ(game().ScoreData().doublePoints, c.doublePoints) << c.value;
        EXPECT_EQ(game().ScoreData().correctMark, 1);
        EXPECT_EQ(game().ScoreData().GetTotalScore(), game().TotalScore());
        // Asserted before steps[0] is read, which would be out of bounds if no step had come.
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_FLOAT_EQ(steps[0], c.barStep) << c.value;
        EXPECT_EQ(totals, std::vector<int>{c.points});
    }
}

TEST_F(ScoringTest, AWrongMarkCostsUpToTheTotalAndNeverBelowZero) {
    struct Case {
        int totalBefore;
        int cost;
    };
    // The cost is 100 or what is left, whichever is less: from 60 only 60 go. From 0 nothing is
    // taken, but the penalty is still counted.
    for (const Case c : {Case{300, -100}, Case{100, -100}, Case{60, -60}, Case{0, 0}}) {
        SetUp();
        game().IncreaseScore(c.totalBefore);
        const int uncalled = CardNumber(1, 1);
        EXPECT_FALSE(game().ClickedCell(uncalled, 0, {}));
        game().AddScore(-1);
        EXPECT_EQ(game().TotalScore(), c.totalBefore + c.cost) << c.totalBefore;
        EXPECT_EQ(game().ScoreData().penaltyPoints, c.cost);
        EXPECT_EQ(game().ScoreData().penalties, 1);
        EXPECT_FLOAT_EQ(steps.back(), -1);
        // Nothing was marked.
        EXPECT_EQ(game().NumbersMarked()[0], std::vector<int>{0});
    }
}

TEST_F(ScoringTest, FreeMarksAndGoldBallsScoreTheirOwnAmounts) {
    // A free mark marks an uncalled number and is worth 150, whatever the ball time.
    game().SetFreeMarkBooster(true);
    // Never passed to AddNumber, so only the booster can make the click count.
    const int uncalled = CardNumber(3, 3);
    EXPECT_TRUE(game().ClickedCell(uncalled, 0, {}));
    game().AddScore(-1);
    EXPECT_EQ(game().TotalScore(), 150);
    EXPECT_EQ(game().ScoreData().penalties, 0);
    // A free mark leaves the booster bar alone.
    EXPECT_TRUE(steps.empty());
    game().SetFreeMarkBooster(false);

    // The gold ball: a perfect mark and a step of 0.75 for the bar.
    const int gold = CardNumber(4, 0);
    game().SetGoldBallBooster(true);
    // Makes the number markable in place of AddNumber, which is not called for it here.
    game().AddGoldNumber(gold);
    EXPECT_TRUE(game().ClickedCell(gold, 0, {}));
    EXPECT_TRUE(game().IsCheckingGoldBallNumber());
    EXPECT_EQ(game().AreAllGoldBallMarked(), 0);
    // No ball time left, yet the mark is worth the full 150, on top of the 150 of the free mark:
    // 300.
    game().AddScore(0);
    EXPECT_EQ(game().TotalScore(), 300);
    EXPECT_EQ(steps, std::vector<float>{0.75f});
}

TEST_F(ScoringTest, TheGoldBallSpeedBonusByTheSecondsLeft) {
    struct Case {
        int seconds;
        int bonus;
    };
    // From 1 to 4 seconds each second adds 100, from 200 up to 500. Below and above that the bonus
    // stays put: 0 seconds still gives 200, and 10 give no more than 4.
    for (const Case c : {Case{10, 500}, Case{4, 500}, Case{3, 400}, Case{2, 300}, Case{1, 200}, Case{0, 200}}) {
        EXPECT_EQ(game().GetGoldBallScore(c.seconds), c.bonus) << c.seconds;
    }
    game().AddGoldBallScore(3);
    EXPECT_EQ(game().TotalScore(), 400);
    EXPECT_EQ(game().ScoreData().speedBonificationsPoints, 400);
    game().SetX2Booster(true);
    game().AddGoldBallScore(4);
    // 400 from before, plus 500 doubled to 1000. Of these, the added 500 goes to doublePoints.
    EXPECT_EQ(game().TotalScore(), 1400);
    EXPECT_EQ(game().ScoreData().doublePoints, 500);
}

TEST_F(ScoringTest, TwoCardsEarnNoGoldBallBonus) {
    // Set before Build, which reads it to choose the two-card match. The fixture's own match was
    // built in SetUp and keeps its single card.
    platform->topicId = "2";
    Tests::BingoModels two;
    two.Build();
    ASSERT_EQ(two.game->NumberOfBingoCards(), 2);
    for (int seconds : {0, 2, 5}) EXPECT_EQ(two.game->GetGoldBallScore(seconds), 0);
    EXPECT_FLOAT_EQ(two.game->GetGameTime(), 100);
    EXPECT_FLOAT_EQ(two.game->GetBallAnimationTime(), 2);
    EXPECT_FLOAT_EQ(two.game->GetNumberOfBallsToCall(), 35);
    two.game->AddTime(10);
    // At 2 s a ball, 10 s more make room for five more balls: 35 + 5 = 40.
    EXPECT_FLOAT_EQ(two.game->GetNumberOfBallsToCall(), 40);
    EXPECT_FLOAT_EQ(game().GetNumberOfBallsToCall(), 40);
}

TEST_F(ScoringTest, EachOfTheThirteenPatternsIsClaimedAlone) {
    const std::vector<Bingo::WinCondition> patterns = Bingo::BingoPatterns().WinConditions;
    ASSERT_EQ(patterns.size(), 13u);
    for (const Bingo::WinCondition& pattern : patterns) {
        SetUp();
        scene.Mark(scene.PatternNumbers(pattern));
        // The bingo button lights after the last mark; nothing is claimed yet.
        ASSERT_FALSE(bingoLights.empty());
        EXPECT_TRUE(bingoLights.back()) << pattern.Description;
        EXPECT_TRUE(claims.empty());
        // Read after the marks, so the difference below is the claim's alone.
        const int before = game().TotalScore();
        game().CheckBingo(true);
        ASSERT_EQ(claims.size(), 1u) << pattern.Description;
        ASSERT_EQ(claims[0].conditions.size(), 1u) << pattern.Description;
        EXPECT_EQ(claims[0].conditions[0].Description, pattern.Description);
        EXPECT_EQ(claims[0].cardIndex, 0);
        EXPECT_EQ(game().TotalScore() - before, 1000) << pattern.Description;
        EXPECT_EQ(game().ScoreData().totalBingos, 1);
        // The pattern has been paid, so the light goes out although its cells stay marked.
        EXPECT_FALSE(bingoLights.back());
        // Claiming it again is a failed claim.
        game().CheckBingo(true);
        EXPECT_EQ(game().ScoreData().penalties, 1) << pattern.Description;
    }
}

TEST_F(ScoringTest, OverlappingPatternsPayForEachSharedCell) {
    struct Case {
        std::vector<std::string> patterns;
        bool doubleScore;
        int points;
        int bingoPoints;
        int multiPoints;
        int doublePoints;
    };
    // Each pattern pays 1000, and each time a cell serves one more pattern pays 150. The two
    // diagonals complete the corners as well: 5 + 5 + 4 = 14 places on 9 different cells leave 5
    // extra, so 3000 + 750. With the double booster, bingoPoints holds the doubled amount itself,
    // while the doubling of multiPoints goes to doublePoints: 4000 + 150 + 150 = 4300.
    const Case cases[] = {
        // A line and a column crossing off the centre share one cell.
        {{"1 line", "B column"}, false, 2150, 2000, 150, 0},
        {{"1 line", "B column"}, true, 4300, 4000, 150, 150},
        // The centre is shared by the third line, the N column and both diagonals.
        {{"3 line", "N column"}, false, 2150, 2000, 150, 0},
        // Both diagonals hold the four corners too: three patterns over five shared cells.
        {{"Diagonal1", "Diagonal2"}, false, 3750, 3000, 750, 0},
        {{"1 line", "5 line", "Corners"}, false, 3600, 3000, 600, 0},
        {{"2 line", "4 line"}, false, 2000, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        game().SetX2Booster(c.doubleScore);
        for (const std::string& name : c.patterns) scene.Mark(scene.PatternNumbers(Tests::BingoModels::Pattern(name)));
        // The marks' own points go aside: only the claim is measured.
        const Bingo::Score marks = game().ScoreData();
        const int before = game().TotalScore();
        game().CheckBingo(true);
        EXPECT_EQ(game().TotalScore() - before, c.points) << c.patterns[0] << " x2 " << c.doubleScore;
        EXPECT_EQ(game().ScoreData().bingoPoints, c.bingoPoints);
        EXPECT_EQ(game().ScoreData().multiPoints, c.multiPoints);
        // The marks were doubled too and have already added to this field, so their share is taken
        // off.
        EXPECT_EQ(game().ScoreData().doublePoints - marks.doublePoints, c.doublePoints);
        EXPECT_EQ(game().ScoreData().GetTotalScore(), game().TotalScore());
    }
}

TEST_F(ScoringTest, ACompleteCardHoldsAllThirteenPatternsAndEndsTheMatch) {
    std::vector<int> all = scene.game->Cards()[0].GetListNumbersInCard();
    // The centre's 0 is no number to call, so it is removed before marking.
    all.erase(std::remove(all.begin(), all.end(), 0), all.end());
    scene.Mark(all);
    // A full card does not end the match by itself; the claim does.
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    game().CheckBingo(true);
    EXPECT_EQ(game().ScoreData().totalBingos, 13);
    // The thirteen patterns take 64 places: ten lines and columns of five, two diagonals of five
    // and the four corners. On 25 cells that leaves 64 - 25 = 39 extra uses.
    EXPECT_EQ(game().GetMultiBingos(), 39);
    EXPECT_EQ(game().ScoreData().multiPoints, 39 * 150);
    EXPECT_TRUE(game().FinishedWithBingo());
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
}

TEST_F(ScoringTest, TheTutorialCardNeverCountsAsComplete) {
    Tests::BingoModels tutorial;
    tutorial.Build(Tests::BingoModels::Config(), true);
    tutorial.states->ChangeState(State::Play);
    // Completes all thirteen patterns without marks made one by one. The claim pays for them, but
    // in the tutorial it must not end the match.
    tutorial.game->FakeNumbersForTutorial();
    tutorial.game->CheckBingo(true);
    EXPECT_EQ(tutorial.game->ScoreData().totalBingos, 13);
    EXPECT_FALSE(tutorial.game->FinishedWithBingo());
    EXPECT_EQ(tutorial.states->CurrentState(), State::Play);
}

TEST_F(ScoringTest, AFailedClaimCostsUpTo25) {
    struct Case {
        int totalBefore;
        int cost;
    };
    // The same limit as for a wrong mark, with 25 as the full cost: a total of 10 loses 10, and a
    // total of 0 loses nothing but still counts a penalty.
    for (const Case c : {Case{200, -25}, Case{25, -25}, Case{10, -10}, Case{0, 0}}) {
        SetUp();
        game().IncreaseScore(c.totalBefore);
        game().CheckBingo(true);
        EXPECT_EQ(game().TotalScore(), c.totalBefore + c.cost) << c.totalBefore;
        EXPECT_EQ(game().ScoreData().penalties, 1);
        // A failed claim also sends the light's state, so the list is not empty even though
        // nothing was marked.
        EXPECT_FALSE(bingoLights.back());
        EXPECT_TRUE(claims.empty());
    }
}

TEST_F(ScoringTest, GoldBallCandidatesAreUncalledUnmarkedCardNumbers) {
    const int called = CardNumber(0, 0);
    const int marked = CardNumber(1, 0);
    game().AddNumber(called);
    game().SetFreeMarkBooster(true);
    // Marked by the booster without being called, while the other number is called but not marked;
    // so each of the two grounds for leaving a number out is tested alone.
    game().ClickedCell(marked, 0, {});
    const std::vector<int> candidates = game().GetGoldBallNumbers();
    // 25 cells less the centre, the called number and the marked one.
    EXPECT_EQ(candidates.size(), 22u);
    EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), called), 0);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), marked), 0);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 0), 0);
}

TEST_F(ScoringTest, TheAnalyticsRecordListsItsPropertiesInOrder) {
    Bingo::GameplayInfo& info = game().GetGameplayInfo();
    info.AddCountX2();
    info.AddCountBingoButton();
    info.AddCountBingoButton();
    info.AddPauseClick();
    info.SetScore(1234);
    const Kits::EventProperties properties = info.GetDictionary();
    std::vector<std::string> names;
    for (const auto& [name, value] : properties) names.push_back(name);
    // The order is part of the contract, because readers take the values by position: 8 is the
    // score and 13 the pause count.
    EXPECT_EQ(names, (std::vector<std::string>{"MatchID", "TournamentID", "PlayerID", "CountGGMark", "CountX2",
                                                "CountGoldBall", "CountFreeMark", "CountBingoButton", "Score",
                                                "ScoreSpeedBonus", "ScoreMultibingo", "ScoreBonusX2", "TimeBonus",
                                                "PauseButton"}));
    EXPECT_EQ(properties[4].second, VEDErire::AnalyticsValue(1));
    EXPECT_EQ(properties[7].second, VEDErire::AnalyticsValue(2));
    EXPECT_EQ(properties[8].second, VEDErire::AnalyticsValue(1234));
    EXPECT_EQ(properties[13].second, VEDErire::AnalyticsValue(1));
    // Clears the score as well as the counts, so the same record can serve another match.
    info.Reset();
    EXPECT_EQ(info.GetDictionary()[8].second, VEDErire::AnalyticsValue(0));
}

}  // namespace

namespace {

TEST(BingoNumbersCallerTest, EachLanguageSpeaksItsOwnClipAndOthersSpeakEnglish) {
    Tests::FrameRunner runner;
    Bingo::NumbersCaller* caller = Bingo::NumbersCaller::AddTo(Engine::GameObject::Create("Caller"));
    // The same ball in each language; German has no clips of its own here and falls back to the
    // English one.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "BingoNumberES12"}, {"en", "BingoNumberEN12"}, {"fr", "BingoNumberFR12"}, {"de", "BingoNumberEN12"}};
    for (const auto& [language, clip] : cases) {
        caller->language = language;
        ASSERT_NE(caller->ClipFor(12), nullptr);
        EXPECT_EQ(caller->ClipFor(12)->name, clip) << language;
    }
    // 0 and 76 lie just outside the balls 1 to 75 and have no clip; the result is null, with no
    // fallback to another number.
    EXPECT_EQ(caller->ClipFor(0), nullptr);
    EXPECT_EQ(caller->ClipFor(76), nullptr);
}

}  // namespace
