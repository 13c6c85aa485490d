/*
 * Plays the arithmetic mini-game with scripted or seeded random numbers and checks the sum on the
 * board, the four buttons and the effect of a press. Level and SumsList turn a few numbers into
 * the JSON of a one-mini-game list, which the tests hand to the fixture to start a match or the
 * tutorial. In the scripted tests the queued answers feed the draws in order, while the fixture's
 * draws list keeps the ranges that were asked for. A change in the order of draws therefore shows
 * up even where the resulting sum stays the same. The remaining tests cover data that can't give a
 * sum and the data shipped with the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Tests/Games/LogicChallenge/Players/ScalesPlayers.h"
#include "Tests/Games/LogicChallenge/ScalesFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::Minigame4;
using Draw = std::pair<int, int>;

// Returns the fields of one difficulty level without the braces around them, so the text isn't
// valid JSON alone; the last brace closes SecondNumberRange. In each range x is the lowest number
// drawn and y is the bound that is left out.
std::string Level(const std::string& name, int maxNumber, int lo1, int hi1, int lo2, int hi2) {
    return R"("DifficultyTextToShow":")" + name + R"(","MaxNumber":)" + std::to_string(maxNumber) +
           R"(,"FirstNumberRange":{"x":)" + std::to_string(lo1) + R"(,"y":)" + std::to_string(hi1) +
           R"(},"SecondNumberRange":{"x":)" + std::to_string(lo2) + R"(,"y":)" + std::to_string(hi2) + "}";
}

std::string SumsList(const std::string& level) {
    return Tests::OneMinigameList("Arithmetic", Minigame4::TEMPLATE_NAME, "", {level});
}

// The level name matters, not just the numbers: "Hard" and "Ultrahard" add draws that may negate
// an operand, and this name doesn't.
const std::string EASY = Level("#LEVEL_1", 10, 1, 10, 1, 10);
const std::string HARD = Level("Hard", 12, 2, 20, 1, 10);
const std::string ULTRAHARD = Level("Ultrahard", 15, 5, 40, 2, 15);
// The division sign as its two UTF-8 bytes, compared byte for byte with the operator shown on the
// board.
const std::string DIVIDE = "\xC3\xB7";

class LogicArithmeticTest : public Tests::ScalesTest {
protected:
    // Null when another mini-game is current, so tests check the result before they use it.
    Minigame4* Sums() const { return dynamic_cast<Minigame4*>(Current()); }

    // The texts come in button order, so an index here matches _correctNumber and _buttons.
    std::vector<std::string> ButtonTexts() const {
        std::vector<std::string> texts;
        for (const auto& label : Sums()->_buttonsTexts) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(LogicArithmeticTest, AFixedSeedGivesItsOperationAndAnswersInTheOrderOfDraws) {
    struct Case {
        const char* name;
        std::string level;
        // The numbers handed out one after another, one per entry of expectedDraws. One value too
        // many or too few would shift the meaning of those after it.
        std::vector<int> answers;
        // The low and high bound of each request, in the order the mini-game makes them.
        std::vector<Draw> expectedDraws;
        // The operands as shown, after a change of places, a negation or the step that makes a
        // division exact.
        int first, second;
        std::string symbol;
        // The result of the sum, then the index of the button that carries it.
        int answer, correct;
        std::vector<std::string> buttons;
    };
    // The high bound is left out, so {0, 2} is a coin and {0, 4} picks one of four operations or
    // buttons. Wrong buttons are the answer plus an offset from one of the last four ranges. None
    // of these contains 0, so a wrong button can't show the right answer.
    const Draw coin{0, 2}, op{0, 4}, place{0, 4}, nearFirst{0, 1}, nearBelow{-7, -1}, nearAbove{1, 7},
        farBelow{-15, -8}, farAbove{8, 15};
    // The first case, traced: operands 3 and 5, coin 0 keeps their places, operation 0 is "+",
    // place 2 takes the 8. Then each wrong button gets a coin, 1 for below and 0 for above, and an
    // offset: 8 - 3 = 5, 8 + 9 = 17, 8 + 2 = 10. An inexact division draws a quotient up to
    // MaxNumber divided by the divisor: with 7, 3 and 12 the bound is 4, and a drawn 3 makes the
    // first number 9.
    const Case cases[] = {
        {"a sum; near, far, near around the right button",
         EASY,
         {3, 5, 0, 0, 2, 0, 1, -3, 0, 9, 0, 2},
         {{1, 10}, {1, 10}, coin, op, place, nearFirst, coin, nearBelow, coin, farAbove, coin, nearAbove},
         3, 5, "+", 8, 2,
         {"5", "17", "8", "10"}},
        {"Hard: the operands change places and the second is negated",
         HARD,
         {4, 7, 1, 0, 1, 1, 0, 0, 1, -7, 1, -15, 0, 6},
         {{2, 20}, {1, 10}, coin, coin, coin, op, place, nearFirst, coin, nearBelow, coin, farBelow, coin, nearAbove},
         7, -4, "-", 11, 0,
         {"11", "4", "-4", "17"}},
        {"Ultrahard: the first is negated, a product",
         ULTRAHARD,
         {6, 3, 0, 0, 0, 2, 3, 0, 0, 1, 0, 14, 1, -2},
         {{5, 40}, {2, 15}, coin, coin, coin, op, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearBelow},
         -6, 3, "x", -18, 3,
         {"-17", "-4", "-20", "-18"}},
        {"Hard without a negative: one draw; a division made exact",
         HARD,
         {7, 3, 0, 1, 3, 3, 1, 0, 0, 1, 0, 8, 1, -2},
         {{2, 20}, {1, 10}, coin, coin, op, {1, 4}, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearBelow},
         9, 3, DIVIDE, 3, 1,
         {"4", "3", "11", "1"}},
        {"a division already exact draws nothing more",
         EASY,
         {8, 4, 0, 3, 0, 0, 0, 3, 1, -9, 1, -5},
         {{1, 10}, {1, 10}, coin, op, place, nearFirst, coin, nearAbove, coin, farBelow, coin, nearBelow},
         8, 4, DIVIDE, 2, 0,
         {"2", "5", "-7", "-3"}},
        {"a drawn zero divisor is drawn again from 1 to MaxNumber",
         Level("#LEVEL_1", 10, 1, 10, 0, 5),
         {5, 0, 0, 3, 3, 2, 3, 0, 0, 1, 0, 8, 0, 6},
         {{1, 10}, {0, 5}, coin, op, {1, 10}, {1, 3}, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearAbove},
         6, 3, DIVIDE, 2, 3,
         {"3", "10", "8", "2"}},
        {"the smaller first operand changes places before it is made a multiple",
         EASY,
         {2, 5, 0, 3, 4, 0, 0, 1, -2, 1, -8, 1, -3},
         {{1, 10}, {1, 10}, coin, op, {1, 5}, place, nearFirst, coin, nearBelow, coin, farBelow, coin, nearBelow},
         8, 2, DIVIDE, 4, 0,
         {"4", "2", "-4", "1"}},
        {"a quotient bound of 1 draws from 1 to 2; two near buttons may agree",
         Level("#LEVEL_1", 10, 1, 20, 1, 10),
         {13, 7, 0, 3, 1, 0, 0, 0, 1, 0, 8, 0, 1},
         {{1, 20}, {1, 10}, coin, op, {1, 2}, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearAbove},
         7, 7, DIVIDE, 1, 0,
         {"1", "2", "9", "2"}},
        {"a divisor above MaxNumber leaves a quotient bound of 0",
         Level("#LEVEL_1", 5, 1, 10, 1, 10),
         {9, 8, 0, 3, 1, 0, 0, 0, 1, 0, 8, 1, -2},
         {{1, 10}, {1, 10}, coin, op, {1, 0}, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearBelow},
         8, 8, DIVIDE, 1, 0,
         {"1", "2", "9", "-1"}},
        {"\"UltraHard\" is not a name that negates",
         Level("UltraHard", 15, 1, 10, 1, 10),
         {4, 2, 0, 0, 1, 0, 0, 1, 0, 8, 0, 1},
         {{1, 10}, {1, 10}, coin, op, place, nearFirst, coin, nearAbove, coin, farAbove, coin, nearAbove},
         4, 2, "+", 6, 1,
         {"7", "6", "14", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlayFirst(SumsList(c.level), c.answers));
        Minigame4* sums = Sums();
        ASSERT_NE(sums, nullptr);
        // Compared before the results, so that a failure shows first where the mini-game left the
        // expected order of draws.
        EXPECT_EQ(draws, c.expectedDraws);
        EXPECT_EQ(sums->_firstNumber, c.first);
        EXPECT_EQ(sums->_secondNumber, c.second);
        EXPECT_EQ(sums->_returnNumber, c.answer);
        EXPECT_EQ(sums->_correctNumber, c.correct);
        EXPECT_EQ(sums->_numbersBoardTMPs[0]->text(), std::to_string(c.first));
        EXPECT_EQ(sums->_numbersBoardTMPs[1]->text(), std::to_string(c.second));
        EXPECT_EQ(sums->_numbersBoardTMPs[2]->text(), c.symbol);
        EXPECT_EQ(ButtonTexts(), c.buttons);
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            if (static_cast<int>(i) != c.correct) {
                // Two wrong buttons may carry the same number, as the cases with two equal texts
                // show, but none may equal the answer.
                EXPECT_NE(c.buttons[i], std::to_string(c.answer)) << i;
            }
    }
}

TEST_F(LogicArithmeticTest, DivisionsAreAlwaysWholeAndNegativesComeOnlyWithTheHardNames) {
    struct Case {
        std::string level;
        bool negatives;
    };
    // The last level has the numbers of ULTRAHARD under a name with a capital H. It shows that the
    // exact spelling of the name, not the size of the ranges, turns negatives on.
    const Case cases[] = {{EASY, false}, {HARD, true}, {ULTRAHARD, true}, {Level("UltraHard", 15, 5, 40, 2, 15), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        int negative = 0, divisions = 0;
        // Forty seeds per level make it likely that both a division and, where allowed, a negative
        // operand turn up. The counters below fail if either is missing.
        for (int seed = 1; seed <= 40; ++seed) {
            platform->seed = seed;
            StartGame(Tests::ParsedList(SumsList(c.level)));
            // The sums are prepared and started directly by their ID, so no other mini-game can
            // come first.
            Sequence().PrepareFirstMinigame(ID);
            Sequence().StartCurrentMinigame();
            Minigame4* sums = Sums();
            ASSERT_NE(sums, nullptr);
            if (sums->_firstNumber < 0 || sums->_secondNumber < 0) ++negative;
            if (sums->_numbersBoardTMPs[2]->text() == DIVIDE) {
                ++divisions;
                // This has to stop the test at once, because the remainder by zero on the next
                // line would be undefined behaviour.
                ASSERT_NE(sums->_secondNumber, 0);
                // The check also holds for negative operands, as -6 % 3 is 0 in C++ too. The
                // product below then confirms the sign of the quotient.
                EXPECT_EQ(sums->_firstNumber % sums->_secondNumber, 0);
                EXPECT_EQ(sums->_returnNumber * sums->_secondNumber, sums->_firstNumber);
            }
            const std::vector<std::string> texts = ButtonTexts();
            // Exactly one button may show the answer: none would make the round unwinnable, and
            // two would make one right number count as wrong.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), std::to_string(sums->_returnNumber)), 1);
        }
        // For a level without negatives this demands that not one of the forty rounds had any, not
        // merely that they were rare.
        EXPECT_EQ(negative > 0, c.negatives) << negative;
        EXPECT_GT(divisions, 0);
    }
}

TEST_F(LogicArithmeticTest, OnePressClosesTheButtonsAndColoursTheAnswer) {
    struct Case {
        const char* name;
        int pressed;
        // Lives left after the press: a right answer keeps the 3, a wrong one leaves 2.
        int busts;
        bool won;
    };
    // The right answer is on button 2.
    const Case cases[] = {{"the right button completes", 2, 3, true}, {"a wrong button fails", 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same script as the first case above: 3 + 5, with the buttons 5, 17, 8 and 10.
        ASSERT_TRUE(PlayFirst(SumsList(EASY), {3, 5, 0, 0, 2, 0, 1, -3, 0, 9, 0, 2}));
        Minigame4* sums = Sums();
        ASSERT_TRUE(sums->TakesAnswers());
        sums->_buttons[static_cast<std::size_t>(c.pressed)]->onClick.Invoke();
        EXPECT_EQ(Sequence().RemainingBusts(), c.busts);
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults().back().MinigameWon(), c.won);
        // The one press must lock the whole row, including the button that was pressed.
        for (const auto& button : sums->_buttons) EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(sums->TakesAnswers());
        // The scripted player reports false once the round takes no more answers, so it can't add
        // a second result.
        EXPECT_FALSE(Tests::AnswerArithmetic(*sums, true));
        // Colours and durations are read from the mini-game's own effects, so tuning them doesn't
        // break this test.
        const Logic::AnimationsMinigame4& effects = *sums->_animations;
        const auto image = [&](int i) { return sums->_buttons[static_cast<std::size_t>(i)]->GetComponent<Engine::Image>()->color(); };
        // The wrong button is coloured without a frame having run. The right one is checked only
        // after the animation below.
        if (!c.won) {
            EXPECT_EQ(image(c.pressed), effects._incorrectColor);
        }
        // After the shake and the shrink the right button comes back in the right colour.
        runner->RunFor(effects._shakeSeconds + effects._shrinkSeconds + 0.1);
        EXPECT_EQ(image(2), effects._correctColor);
        if (!c.won) {
            EXPECT_EQ(image(c.pressed), effects._incorrectColor);
        }
        // The exact 1 shows that the animation has ended at full size, not somewhere on its way
        // back.
        EXPECT_EQ(sums->_buttons[2]->transform()->localScale().x, 1.0f);
    }
}

TEST_F(LogicArithmeticTest, TheScriptedPlayerAnswersRightOrWrong) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        // The empty script leaves the numbers open, so the scripted player has to find the right
        // button from the mini-game's own state.
        ASSERT_TRUE(PlayFirst(SumsList(HARD), {}));
        ASSERT_TRUE(Tests::AnswerArithmetic(*Sums(), right));
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults().back().MinigameWon(), right);
    }
}

TEST_F(LogicArithmeticTest, TheTutorialAddsWithTheRightAnswerOnButtonOneAndWaitsForIt) {
    // Queued before the tutorial starts, because the sum is drawn while it starts. Of the two
    // coins after the operands, 0 keeps their places and 1 leaves both positive, so the sum is 2 +
    // 3.
    ScriptDraws({2, 3, 0, 1, 0, 0, 1, 0, 8, 0, 1});
    ASSERT_TRUE(StartTutorial(SumsList(HARD)));
    Minigame4* sums = Sums();
    ASSERT_NE(sums, nullptr);
    // No operator and no place is drawn; "Hard" still draws whether to negate.
    EXPECT_EQ(draws, (std::vector<Draw>{{2, 20}, {1, 10}, {0, 2}, {0, 2}, {0, 1}, {0, 2}, {1, 7}, {0, 2}, {8, 15},
                                        {0, 2}, {1, 7}}));
    EXPECT_EQ(sums->_returnNumber, 5);
    // The answer 5 sits on button 1, and the others are 5 + 1, 5 + 8 and 5 + 1 from the scripted
    // offsets.
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"6", "5", "13", "6"}));
    EXPECT_EQ(sums->_numbersBoardTMPs[2]->text(), "+");
    EXPECT_EQ(sums->_correctNumber, 1);
    // In the tutorial a wrong press neither moves on nor locks the row. The player can keep trying
    // until button 1 is pressed.
    for (int wrong : {0, 2, 3}) sums->_buttons[static_cast<std::size_t>(wrong)]->onClick.Invoke();
    EXPECT_EQ(nextSteps, 0);
    for (const auto& button : sums->_buttons) EXPECT_TRUE(button->interactable());
    sums->_buttons[1]->onClick.Invoke();
    EXPECT_EQ(nextSteps, 1);
    // The tutorial's right answer moves on to the next step but leaves no result behind, unlike a
    // round in a match.
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
}

TEST_F(LogicArithmeticTest, DataThatCannotGiveASumIsLeftOutWithALogLine) {
    struct Case {
        const char* name;
        std::string level;
        std::string why;
    };
    // The high bound is left out, so 5 to 5 is empty, and so is 3 to 2. No whole number lies
    // between 1.2 and 1.9. In the last case the first number can be 0 and become the divisor when
    // the operands change places. The new divisor would be drawn from 1 up to MaxNumber, which
    // holds nothing when MaxNumber is 1.
    const Case cases[] = {
        {"an empty first range", Level("#LEVEL_1", 10, 5, 5, 1, 10), "first number range holds no whole number"},
        {"an empty second range", Level("#LEVEL_1", 10, 1, 10, 3, 2), "second number range holds no whole number"},
        {"a fraction of a range", R"("DifficultyTextToShow":"#LEVEL_1","MaxNumber":10,"FirstNumberRange":{"x":1.2,"y":1.9},"SecondNumberRange":{"x":1,"y":5})",
         "first number range holds no whole number"},
        {"a zero divisor with nothing to draw instead", Level("#LEVEL_1", 1, 0, 10, 1, 10), "MaxNumber is below 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the list is parsed, since the error is logged during parsing.
        Engine::Testing::LogCapture logs;
        auto list = Tests::ParsedList(SumsList(c.level));
        EXPECT_FALSE(list->IsPlayable(ID));
        ASSERT_EQ(list->leftOut.size(), 1u);
        EXPECT_NE(list->leftOut[0].second.find(c.why), std::string::npos) << list->leftOut[0].second;
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 1 is left out of the draw"));
        // One unusable mini-game must not stop the match: it still reaches play, with the other
        // mini-game at index 0.
        StartGame(list);
        ASSERT_TRUE(UntilPlaying());
        EXPECT_EQ(Sequence().LastUsedMinigame(), 0);
    }
}

TEST_F(LogicArithmeticTest, TheShippedDataGivesThreeLevelsOfSumsUpToUltrahard) {
    const Logic::MinigameDataList list = Logic::MinigameDataList::Load();
    ASSERT_NE(list.GetMinigame(3), nullptr);
    EXPECT_EQ(list.GetMinigame(3)->Kind, Logic::MinigameKind::Arithmetic);
    EXPECT_TRUE(list.IsPlayable(3));
    const auto* data = dynamic_cast<const Logic::Minigame4Data*>(list.GetMinigame(3));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->DifficultyDataList.size(), 3u);
    for (const auto& level : data->DifficultyDataList) EXPECT_EQ(level->Template, Minigame4::TEMPLATE_NAME);
    // The shipped names have to equal these constants exactly, or the levels would lose their
    // negative numbers without any error.
    EXPECT_EQ(data->DifficultyDataList[1]->DifficultyTextToShow, Logic::Minigame4DificultyData::HARD);
    EXPECT_EQ(data->DifficultyDataList[2]->DifficultyTextToShow, Logic::Minigame4DificultyData::ULTRAHARD);
}

}  // namespace
