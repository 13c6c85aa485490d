/*
 * Tests the mini-game in which the player finds the heaviest or lightest ball from a few tilted
 * scales. Scripted rounds pin down the order of random draws and the puzzle they give, while
 * seeded rounds check that the scales shown are enough to prove the answer. The seed settles
 * whether the heaviest or the lightest is asked, and the scripted numbers settle the rest, so a
 * scripted test sets the seed before it starts the match. Ball numbers start at 1, whereas the
 * ball and button lists start at 0, which explains the many subtractions of one. Further tests
 * cover presses, the tutorial, unusable data and the developer-only hints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"
#include "Tests/Games/LogicChallenge/Players/ScalesPlayers.h"
#include "Tests/Games/LogicChallenge/ScalesFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::Enums;
using Logic::Minigame3;
using Logic::Scale;
using Tilt = Logic::Scale::Tilt;
using Draw = std::pair<int, int>;

// Builds a list with one level of the given number of scales. The extra text holds the ball
// colours, which a test further down replaces to provoke errors.
std::string ScalesList(int scales) {
    return Tests::OneMinigameList("BalanceScales", Minigame3::TEMPLATE_NAME, Tests::SCALES_EXTRA,
                                  {R"("DifficultyTextToShow":"#LEVEL_1","ScalesNumber":)" + std::to_string(scales)});
}

class LogicBalanceScalesTest : public Tests::ScalesTest {
protected:
    // Null while another mini-game is current, which the scripted player's test relies on to tell
    // which one came first.
    Minigame3* Scales() const { return dynamic_cast<Minigame3*>(Current()); }

    // Left ball, right ball and tilt of every shown scale, in slot order.
    std::vector<std::tuple<int, int, Tilt>> Shown() const {
        // Hidden scales are left out, so the length of the result is the number of scales the
        // player sees.
        std::vector<std::tuple<int, int, Tilt>> shown;
        for (const auto& scale : Scales()->_scales)
            if (scale->gameObject()->activeSelf())
                shown.emplace_back(scale->LeftNumber(), scale->RightNumber(), scale->ShownTilt());
        return shown;
    }
};

TEST_F(LogicBalanceScalesTest, AFixedSeedGivesItsBallsScalesAndAnswerInTheOrderOfDraws) {
    struct Case {
        const char* name;
        int scales;
        // Not part of the scripted draws: the direction follows from the platform's seed, which
        // SeedAsking picks.
        bool lightest;
        std::vector<int> answers;
        std::vector<Draw> expectedDraws;
        // The asked ball's weight is replaced once the balls are drawn. For the heaviest it
        // becomes the number of balls, so 2 turns into 3 among three balls; for the lightest it
        // becomes -20. Either value lies beyond what can be drawn, so no other ball can tie with
        // it.
        std::vector<int> weights;  // after the asked ball's is set
        int answer;
        std::vector<std::tuple<int, int, Tilt>> shown;
        // Whether the lower row is shown: two scales fit without it, three need it.
        bool bottom;
    };
    // Each ball takes a colour draw and then a weight draw. The colour range shrinks from 6 to 5
    // to 4 because a used colour leaves the palette. Weights come from 0 up to, but not including,
    // the number of balls, which is one more than the number of scales.
    const Draw colour6{0, 6}, colour5{0, 5}, colour4{0, 4}, colour3{0, 3}, ball3{0, 3}, ball4{0, 4}, coin{0, 2};
    // With two scales, an index that can't be used is drawn again, which adds an entry to the
    // draws. With three, the balls are sorted into a chain and its neighbours are weighed. The
    // shuffle of the pairs also draws a used index again: 2, 2, 0, 1 in the fourth case gives the
    // order 2, 0, 1 with one draw more than the fifth.
    const Case cases[] = {
        // Weights 1, 0, 2: ball 3 is asked. r1 = ball 1 after the asked ball is redrawn, pair 1
        // swapped; b = ball 2 does not beat ball 1, so r2 is drawn: ball 2 again, then ball 1.
        {"two scales, the heaviest, r2 drawn",
         2,
         false,
         {0, 1, 0, 0, 0, 2, /*r1*/ 2, 0, /*swap*/ 1, /*b*/ 1, /*r2*/ 1, 0, /*swap*/ 0, /*c*/ 0},
         {colour6, ball3, colour5, ball3, colour4, ball3, ball3, ball3, coin, ball3, ball3, ball3, coin, coin},
         {1, 0, 3},
         3,
         {{1, 3, Tilt::RightLow}, {2, 1, Tilt::RightLow}},
         false},
        // Weights 0, 1, 2: b = ball 2 beats r1 = ball 1, so the asked ball is weighed against it
        // with no draw; c puts pair 1 on the second scale.
        {"two scales, the heaviest, the asked ball weighed twice",
         2,
         false,
         {0, 0, 0, 1, 0, 2, /*r1*/ 0, /*swap*/ 0, /*b*/ 1, /*swap*/ 1, /*c*/ 1},
         {colour6, ball3, colour5, ball3, colour4, ball3, ball3, coin, ball3, coin, coin},
         {0, 1, 3},
         3,
         {{3, 2, Tilt::LeftLow}, {3, 1, Tilt::LeftLow}},
         false},
        // Weights 1, 0, 1 for the lightest: ball 2 is asked. r1 = ball 3 is no heavier than
        // b = ball 1, so r2 is drawn (ball 3): the two tied balls share a balanced scale.
        {"two scales, the lightest, ties allowed between others",
         2,
         true,
         {1, 1, 0, 0, 0, 1, /*r1*/ 1, 2, /*swap*/ 0, /*b*/ 0, /*r2*/ 2, /*swap*/ 0, /*c*/ 0},
         {colour6, ball3, colour5, ball3, colour4, ball3, ball3, ball3, coin, ball3, ball3, coin, coin},
         {1, -20, 1},
         2,
         {{2, 3, Tilt::RightLow}, {1, 3, Tilt::Balanced}},
         false},
        // Weights 2, 0, 3, 1 for the lightest: ball 2 is asked. The chain ball 2, 4, 1, 3 swaps
        // its first two (4, 2, 1, 3); the pairs (2, 4) swapped, (2, 1), (1, 3) are shuffled to
        // pairs 2, 0, 1: the asked ball lies on two scales.
        {"the chain, the lightest, its first two swapped",
         3,
         true,
         {0, 2, 0, 0, 0, 3, 0, 1, /*first two*/ 0, /*pairs*/ 1, 0, 0, /*shuffle*/ 2, 2, 0, 1},
         {colour6, ball4, colour5, ball4, colour4, ball4, colour3, ball4, coin, coin, coin, coin, ball3, ball3, ball3,
          ball3},
         {2, -20, 3, 1},
         2,
         {{1, 3, Tilt::RightLow}, {2, 4, Tilt::RightLow}, {2, 1, Tilt::RightLow}},
         true},
        // Weights 1, 1, 0, 3 for the heaviest: ball 4 is asked; the tied balls 1 and 2 keep their
        // order and share a balanced scale.
        {"the chain, the heaviest, a tie balanced",
         3,
         false,
         {0, 1, 0, 1, 0, 0, 0, 3, /*first two*/ 1, /*pairs*/ 0, 0, 1, /*shuffle*/ 0, 1, 2},
         {colour6, ball4, colour5, ball4, colour4, ball4, colour3, ball4, coin, coin, coin, coin, ball3, ball3, ball3},
         {1, 1, 0, 4},
         4,
         {{4, 1, Tilt::LeftLow}, {1, 2, Tilt::Balanced}, {3, 2, Tilt::RightLow}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before PlayFirst, because the direction is settled while the round is made.
        platform->seed = SeedAsking(c.lightest);
        ASSERT_TRUE(PlayFirst(ScalesList(c.scales), c.answers));
        Minigame3* scales = Scales();
        ASSERT_NE(scales, nullptr);
        EXPECT_EQ(scales->_findLightest, c.lightest);
        EXPECT_EQ(draws, c.expectedDraws);
        std::vector<int> weights;
        for (const auto& ball : scales->_ballsData) weights.push_back(ball.Weight);
        EXPECT_EQ(weights, c.weights);
        // Checked before the next line uses it.
        ASSERT_NE(scales->SolutionBall(), nullptr);
        EXPECT_EQ(scales->SolutionBall()->Number, c.answer);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(scales->_bottomBalances->activeSelf(), c.bottom);
        // One button per ball, in its ball's colour; the palette is drawn without repeats.
        const int n = static_cast<int>(c.weights.size());
        for (int i = 0; i < Minigame3::BUTTON_SLOTS; ++i) {
            const auto& button = scales->_buttons[static_cast<std::size_t>(i)];
            EXPECT_EQ(button->gameObject()->activeSelf(), i < n) << i;
            // The ball list has only n entries while there is a button for every slot, so the
            // colour may be read only for shown buttons.
            if (i < n) {
                EXPECT_EQ(button->_image->color(), scales->_ballsData[static_cast<std::size_t>(i)].Color) << i;
            }
        }
        for (int i = 1; i < n; ++i) EXPECT_NE(scales->_ballsData[static_cast<std::size_t>(i)].Color, scales->_ballsData[0].Color);
    }
}

TEST_F(LogicBalanceScalesTest, AnyDrawnPuzzleProvesItsAnswer) {
    // Unscripted draws from the seeded source over many rounds and every scale count.
    for (int scales = 1; scales <= Minigame3::SCALE_SLOTS; ++scales) {
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(scales) + " scales, seed " + std::to_string(seed));
            // Spreads the seeds apart; the exact factor carries no meaning for the result.
            platform->seed = seed * 101;
            StartGame(Tests::ParsedList(ScalesList(scales)));
            // Takes the scripted source away so that the draws come from the seed. It has to
            // follow StartGame and precede the start of the round, which makes the draws.
            Kits::VedErireAdapter::SetRandomSourceForTests(nullptr);
            Sequence().PrepareFirstMinigame(ID);
            Sequence().StartCurrentMinigame();
            Minigame3* game = Scales();
            ASSERT_NE(game, nullptr);
            const Logic::ScaleBallData* asked = game->SolutionBall();
            ASSERT_NE(asked, nullptr);
            // Every other ball is strictly beaten in the asked direction, directly or through a
            // chain of scales.
            const int n = game->_numberOfBalls;
            // beats[i][j] says that the scales show ball i + 1 at least as far in the asked
            // direction as ball j + 1. It is filled from the visible scales first and then
            // completed through chains. In that closure the middle ball k must be the outermost
            // loop, or longer chains could be missed.
            std::vector<std::vector<bool>> beats(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n)));
            int shown = 0;
            for (const auto& scale : game->_scales) {
                if (!scale->gameObject()->activeSelf()) continue;
                ++shown;
                // The scale reports ball numbers from 1, and the list is indexed from 0.
                const auto& l = game->_ballsData[static_cast<std::size_t>(scale->LeftNumber() - 1)];
                const auto& r = game->_ballsData[static_cast<std::size_t>(scale->RightNumber() - 1)];
                // The heavier ball always sits on the low pan.
                const Tilt tilt = l.Weight > r.Weight ? Tilt::LeftLow : l.Weight < r.Weight ? Tilt::RightLow : Tilt::Balanced;
                EXPECT_EQ(scale->ShownTilt(), tilt);
                // Winning depends on the question: with weights 1 and 3 the right ball wins when
                // the heaviest is asked, and the left one when the lightest is.
                const bool leftWins = game->_findLightest ? l.Weight < r.Weight : l.Weight > r.Weight;
                const bool rightWins = game->_findLightest ? r.Weight < l.Weight : r.Weight > l.Weight;
                const int li = l.Number - 1, ri = r.Number - 1;
                if (leftWins) beats[static_cast<std::size_t>(li)][static_cast<std::size_t>(ri)] = true;
                if (rightWins) beats[static_cast<std::size_t>(ri)][static_cast<std::size_t>(li)] = true;
                // A balanced scale counts both ways, so a chain can pass through a tie. With 4
                // over 1, 1 level with 2 and 2 over 3, ball 4 reaches ball 2 through ball 1, and
                // then ball 3.
                if (!leftWins && !rightWins)
                    beats[static_cast<std::size_t>(li)][static_cast<std::size_t>(ri)] =
                        beats[static_cast<std::size_t>(ri)][static_cast<std::size_t>(li)] = true;
            }
            // Each scale in the data must be visible; a hidden one would take away a link of the
            // proof.
            EXPECT_EQ(shown, scales);
            // Closure: "at least as far in the asked direction", strict somewhere on the way from the asked ball.
            for (int k = 0; k < n; ++k)
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        if (beats[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] &&
                            beats[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)])
                            beats[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
            const int s = asked->Number - 1;
            for (int j = 0; j < n; ++j) {
                if (j == s) continue;
                EXPECT_TRUE(beats[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)]) << "ball " << j + 1;
                // The matrix also accepts ties, so being reached isn't enough. Reached and of a
                // different weight together mean strictly beaten, which leaves the asked ball as
                // the only answer.
                EXPECT_NE(game->_ballsData[static_cast<std::size_t>(j)].Weight, asked->Weight);
            }
        }
    }
}

TEST_F(LogicBalanceScalesTest, OnlyTheFirstPressCountsAndColoursTheButtons) {
    struct Case {
        const char* name;
        bool right;
        int busts;
        int won;
    };
    const Case cases[] = {{"the asked ball completes", true, 3, 1}, {"another ball fails", false, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->seed = SeedAsking(false);
        // Weights 0, 1, 2: ball 3 is asked.
        ASSERT_TRUE(PlayFirst(ScalesList(2), {0, 0, 0, 1, 0, 2, 0, 0, 1, 1, 1}));
        Minigame3* scales = Scales();
        ASSERT_TRUE(scales->TakesAnswers());
        // The number of the ball to press, counted from 1; with weights 0, 1 and 2 the heaviest is
        // ball 3.
        const int pressed = c.right ? 3 : 1;
        scales->_buttons[static_cast<std::size_t>(pressed - 1)]->_button->onClick.Invoke();
        // The right answer keeps 3 lives and a wrong one leaves 2.
        EXPECT_EQ(Sequence().RemainingBusts(), c.busts);
        const auto& results = Sequence().GetMinigameResults();
        EXPECT_EQ(std::count_if(results.begin(), results.end(), [](const auto& r) { return r.MinigameWon(); }), c.won);
        EXPECT_EQ(results.size(), 1u);
        // The right ball's button turns green in both cases, so a player who was wrong also learns
        // the answer.
        EXPECT_EQ(scales->_buttons[2]->_image->color(), (Engine::Color{0, 1, 0, 1}));
        if (!c.right) {
            EXPECT_EQ(scales->_buttons[0]->_image->color(), (Engine::Color{1, 0, 0, 1}));
        }
        // A second press changes nothing, and the players see the round closed.
        EXPECT_FALSE(scales->TakesAnswers());
        EXPECT_FALSE(Tests::AnswerBalanceScales(*scales, true));
        // Calls the handler directly, past the button, so it is the mini-game itself that must
        // ignore the second answer.
        scales->Btn_PressAnswer(3);
        EXPECT_EQ(Sequence().GetMinigameResults().size(), 1u);
        // The scales fade and their balls go.
        runner->RunFor(0.5);
        // Only the left upper ball of each scale is looked at, as a sign that the fade has cleared
        // the pans.
        for (const auto& scale : scales->_scales) EXPECT_FALSE(scale->_ballLeftUp->gameObject()->activeSelf());
    }
}

TEST_F(LogicBalanceScalesTest, TheScriptedPlayerAnswersRightOrWrong) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        // The bool adds 0 or 1, so the two runs use the seeds 7 and 8 and may meet the mini-games
        // in a different order.
        platform->seed = 7 + right;
        StartGame(Tests::ParsedList(ScalesList(3)));
        Kits::VedErireAdapter::SetRandomSourceForTests(nullptr);
        ASSERT_TRUE(UntilPlaying());
        auto* scales = Scales();
        if (!scales) {
            // The test mini-game came first: play it and wait for the scales.
            Current()->CorrectAnswer();
            // Waiting for the type alone would be too early: the scales take answers only once the
            // state is Started. The limit of 600 steps keeps a stuck sequence from hanging the
            // test.
            ASSERT_TRUE(runner->StepUntil([&] { return Scales() && Sequence().MinigameState() == Enums::MinigameState::Started; }, 600));
            scales = Scales();
        }
        // There may already be one result from the other mini-game, so the test counts from here
        // instead of expecting exactly one.
        const std::size_t before = Sequence().GetMinigameResults().size();
        ASSERT_TRUE(Tests::AnswerBalanceScales(*scales, right));
        ASSERT_EQ(Sequence().GetMinigameResults().size(), before + 1);
        EXPECT_EQ(Sequence().GetMinigameResults().back().MinigameWon(), right);
    }
}

TEST_F(LogicBalanceScalesTest, TheTutorialAsksTheHeaviestOfThreeAndOnlyItsButtonGoesOn) {
    // The level asks for four scales, yet the tutorial must keep to its own three balls and two
    // scales.
    ASSERT_TRUE(StartTutorial(ScalesList(4)));
    Minigame3* scales = Scales();
    ASSERT_NE(scales, nullptr);
    EXPECT_FALSE(scales->_findLightest);
    EXPECT_EQ(scales->_numberOfBalls, 3);
    std::vector<int> weights;
    for (const auto& ball : scales->_ballsData) weights.push_back(ball.Weight);
    // The heaviest ball holds 3, the number of balls, just as in a normal round.
    EXPECT_EQ(weights, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(scales->SolutionBall()->Number, 3);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_FALSE(scales->_bottomBalances->activeSelf());
    // Wrong buttons are simply ignored here: no step forward, and ball 3 can still be pressed
    // afterwards.
    for (int wrong : {1, 2}) scales->_buttons[static_cast<std::size_t>(wrong - 1)]->_button->onClick.Invoke();
    EXPECT_EQ(nextSteps, 0);
    scales->_buttons[2]->_button->onClick.Invoke();
    EXPECT_EQ(nextSteps, 1);
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    // The tutorial's right answer must not set off the change to a next mini-game, and no result
    // is recorded.
    EXPECT_FALSE(scales->_isChangingSequence);
}

TEST_F(LogicBalanceScalesTest, DataThatCannotGiveAPuzzleIsLeftOutWithALogLine) {
    struct Case {
        const char* name;
        std::string extra;
        std::string level;
        std::string why;
    };
    const std::string colours3 = R"("Colors":["#E53935","#1E88E5","#43A047"])";
    // Four places limit the number of scales. Three scales weigh four balls, and since colours
    // don't repeat, three colours can't serve them. A colour text that can't be parsed also rules
    // the mini-game out.
    const Case cases[] = {
        {"no scale", Tests::SCALES_EXTRA, R"("ScalesNumber":0)", "has no scale"},
        {"more scales than places", Tests::SCALES_EXTRA, R"("ScalesNumber":5)", "there are places for 4"},
        {"too few colours", colours3, R"("ScalesNumber":3)", "weighs 4 balls with 3 colours"},
        {"a colour that is none", R"("Colors":["#E53935","blue-ish","#43A047"])", R"("ScalesNumber":2)", "is not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before parsing, which is when the error line is written.
        Engine::Testing::LogCapture logs;
        auto list = Tests::ParsedList(Tests::OneMinigameList("BalanceScales", Minigame3::TEMPLATE_NAME, c.extra, {c.level}));
        EXPECT_FALSE(list->IsPlayable(ID));
        ASSERT_EQ(list->leftOut.size(), 1u);
        // The second part of the entry is the reason. Searching for a fragment leaves the rest of
        // its wording free.
        EXPECT_NE(list->leftOut[0].second.find(c.why), std::string::npos) << list->leftOut[0].second;
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 1 is left out of the draw"));
        // The match still starts, with the other mini-game.
        StartGame(list);
        ASSERT_TRUE(UntilPlaying());
        EXPECT_EQ(Sequence().LastUsedMinigame(), 0);
    }
}

TEST_F(LogicBalanceScalesTest, TheShippedDataGivesThreeLevelsOfTheScales) {
    const Logic::MinigameDataList list = Logic::MinigameDataList::Load();
    ASSERT_NE(list.GetMinigame(2), nullptr);
    EXPECT_EQ(list.GetMinigame(2)->Kind, Logic::MinigameKind::BalanceScales);
    EXPECT_TRUE(list.IsPlayable(2));
    const auto* data = dynamic_cast<const Logic::Minigame3Data*>(list.GetMinigame(2));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->DifficultyDataList.size(), 3u);
    int last = 0;
    for (const auto& level : data->DifficultyDataList) {
        EXPECT_EQ(level->Template, Minigame3::TEMPLATE_NAME);
        // The cast to a reference throws if a level has the wrong type, so the test fails instead
        // of reading foreign data.
        const int m = dynamic_cast<const Logic::Minigame3DificultyData&>(*level).ScalesNumber;
        // Levels must grow strictly in the number of scales, and since last starts at 0 the first
        // needs at least one.
        EXPECT_GT(m, last);
        last = m;
    }
}

TEST_F(LogicBalanceScalesTest, OnlyDeveloperBuildsLogTheHiddenWeightsAndShowTheCheatLabels) {
#ifdef ZUV_DEVELOPER_TOOLS
    constexpr bool developer = true;
#else
    constexpr bool developer = false;
#endif
    platform->seed = SeedAsking(false);
    Engine::Testing::LogCapture logs;
    ASSERT_TRUE(PlayFirst(ScalesList(2), {0, 0, 0, 1, 0, 2, 0, 0, 1, 1, 1}));
    // The log shows ball 3 with its drawn weight of 2, before it is raised to 3. The order label
    // below shows the raised value instead.
    EXPECT_EQ(logs.Has(Engine::LogType::Log, "_numberOfBalls 3 i + 1 3 weight 2"), developer);
    // A broader search than the line above: in other builds no log line may mention a weight at
    // all, as it would give the answer away.
    EXPECT_EQ(logs.Has(Engine::LogType::Log, "weight"), developer);
    Minigame3* scales = Scales();
    EXPECT_EQ(scales->_cheatAnswerText.Get() != nullptr, developer);
    EXPECT_EQ(scales->_cheatOrderText.Get() != nullptr, developer);
#ifdef ZUV_DEVELOPER_TOOLS
    // These labels exist only in developer builds, so using them outside this block would mean
    // following a null reference.
    scales->ShowCheatAnswer();
    scales->ShowCheatOrder();
    EXPECT_EQ(scales->_cheatAnswerText->text(), "Answer: 3");
    // The order runs from the heaviest to the lightest, and the separator also follows the last
    // ball.
    EXPECT_EQ(scales->_cheatOrderText->text(), "Order: 3 (w:3)  > 2 (w:1)  > 1 (w:0)  > ");
#endif
}

}  // namespace
