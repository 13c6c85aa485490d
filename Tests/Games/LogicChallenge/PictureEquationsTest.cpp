// The picture equations: each layout's equations and answers from scripted draws, the judging of
// a press, the tutorial's press and the data it refuses.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Games/LogicChallenge/Players/EggsPlayers.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::Minigame6;
using Draws = std::vector<std::pair<int, int>>;

// Must agree with the Id written out in EquationsListText. It is also the number of test
// mini-games placed before the equations, and so the draw that picks them.
constexpr int EQUATIONS_ID = 5;
// One tint for each of the three pictures; a list of two is refused, as the data test shows.
constexpr const char* TINTS = R"("Colors":["#E05A47","#3E86D8","#F2B632"])";

// The upper bound is left out of the range: 1 to 4 holds the values 1, 2 and 3.
std::string Level(const std::string& difficulty, int lo, int hi) {
    return R"({"Template":"Minigame6","DifficultyTextToShow":")" + difficulty + R"(","NumberRange":[)" +
           std::to_string(lo) + "," + std::to_string(hi) + "]}";
}

// Five test mini-games, then the picture equations at Id 5.
std::string EquationsListText(const std::string& levels, const std::string& fields = TINTS) {
    std::string text = R"({"List":[)";
    for (int i = 0; i < EQUATIONS_ID; ++i)
        text += R"({"Id":)" + std::to_string(i) + R"(,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]},)";
    // Both levels and fields go in as raw JSON, so a case can pass broken values to the parser.
    // Several levels would need their own commas.
    text += R"({"Id":5,"Kind":"PictureEquations","TipText":"#TIP_PICTURE_EQUATIONS",)"
            R"("InGameTipText":"#TIP_PICTURE_EQUATIONS_INGAME",)" +
            fields + R"(,"DifficultyDataList":[)" + levels + "]}]}";
    return text;
}

// One equation as the row shows it: pictures by index, the operator, the result ("?" when asked).
struct Equation {
    int first, second;
    std::string op, result;
    // The comparison and the printing below let a whole vector of rows be checked at once, with
    // readable rows in the failure message.
    bool operator==(const Equation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Equation& e) {
    return out << e.first << " " << e.op << " " << e.second << " = " << e.result;
}

class PictureEquationsTest : public Tests::LogicTest {
protected:
    // Scripts the draws before the game starts, because the pick of the mini-game is itself the
    // first one. Callers therefore pass the puzzle's draws alone. Returns null if play does not
    // begin or another mini-game is current, so they must assert on it first.
    Minigame6* Play(const std::string& level, std::vector<int> puzzle) {
        puzzle.insert(puzzle.begin(), EQUATIONS_ID);
        ScriptDraws(std::move(puzzle));
        StartGame(std::make_shared<Logic::MinigameDataList>(
            *Logic::MinigameDataList::Parse(EquationsListText(level), nullptr)));
        if (!UntilPlaying()) return nullptr;
        return dynamic_cast<Minigame6*>(Current());
    }

    // Finds a picture's index by comparing its front with the top images, which stand in the order
    // of _imageValue. No match, or a null set, gives -1, which equals no expected row.
    static int PictureOf(const Minigame6& game, const Logic::MiniGame6SetImages* images) {
        for (std::size_t k = 0; k < game._imagesTop.size(); ++k)
            if (images && images->Front() == game._imagesTop[k]) return static_cast<int>(k);
        return -1;
    }

    // The shown rows, top to bottom.
    static std::vector<Equation> Rows(const Minigame6& game) {
        std::vector<Equation> rows;
        for (const auto& row : game._row) {
            // Layouts use different numbers of rows, two for easy and four for ultra hard, so the
            // hidden ones are skipped.
            if (!row || !row->gameObject()->activeSelf()) continue;
            const bool asks = row->_question->activeSelf();
            // A row shows either its question mark or its result, not both and not neither.
            EXPECT_NE(asks, row->_result->gameObject()->activeSelf());
            rows.push_back({PictureOf(game, row->_first.Get()), PictureOf(game, row->_second.Get()),
                            row->_operator->text(), asks ? "?" : row->_result->text()});
        }
        return rows;
    }

    static std::vector<std::string> Answers(const Minigame6& game) {
        std::vector<std::string> answers;
        // Hidden buttons are left out: three answers are expected up to hard, four for ultra hard.
        // Because they are skipped, an index here equals a button index only while the shown
        // buttons come first.
        for (const auto& button : game._buttons)
            if (button.button && button.button->gameObject()->activeSelf()) answers.push_back(button.label->text());
        return answers;
    }
};

TEST_F(PictureEquationsTest, EachLayoutDrawsItsEquationsAndAnswersInTheFixedOrder) {
    struct Case {
        const char* name;
        std::string level;
        std::vector<int> draws;
        Draws expected;
        std::vector<int> values;
        std::vector<Equation> rows;
        int answer;
        int correctButton;
        std::vector<std::string> buttons;
    };
    // PICK chooses one of three and HALF one of two, such as an operator or whether an offset goes
    // up or down. The near and far pairs are offsets added to the right answer to make the wrong
    // ones.
    const std::pair<int, int> PICK{0, 3}, HALF{0, 2}, NEAR_UP{1, 7}, NEAR_DOWN{-7, -1}, FAR_UP{8, 15},
        FAR_DOWN{-15, -8};
    // In "easy, minus" the values 4, 6, 3 come from four draws, and picture 1 is worth 6: 6 x 6 =
    // 36, then 6 - 6 = 0. The answer goes on button 1; 0 + 3 makes the near wrong number on button
    // 0 and 0 - 10 the far one on button 2. In "ultra hard" the answer is 3 + 8 = 11: near 11 + 6
    // = 17, far 11 - 11 = 0 is refused and 11 - 9 = 2 kept, near 17 is a repeat and 11 + 2 = 13
    // kept.
    const Case cases[] = {
        // A repeated value is drawn again; b = 1 asks "x" first; "-" of a picture with itself is 0.
        // The first wrong button (button 0, the answer on button 1) is a near one.
        {"easy, minus", Level("Easy", 1, 10), {4, 4, 6, 3, 1, 1, 0, 1, 0, 0, 3, 1, -10},
         {{1, 10}, {1, 10}, {1, 10}, {1, 10}, PICK, HALF, PICK, PICK, {0, 1}, HALF, NEAR_UP, HALF, FAR_DOWN},
         {4, 6, 3}, {{1, 1, "x", "36"}, {1, 1, "-", "?"}}, 0, 1, {"3", "0", "-10"}},
        // b = 0 asks "+" first; "÷" of a picture by itself is 1.
        {"easy, divide", Level("Easy", 1, 10), {2, 5, 8, 2, 0, 2, 0, 0, 1, -2, 0, 8},
         {{1, 10}, {1, 10}, {1, 10}, PICK, HALF, PICK, PICK, {0, 1}, HALF, NEAR_DOWN, HALF, FAR_UP},
         {2, 5, 8}, {{2, 2, "+", "16"}, {2, 2, "÷", "?"}}, 1, 0, {"1", "-1", "9"}},
        // The second picture is drawn again while it repeats the first; the answer is 3, so a near
        // offset of -3 (which would give 0) is drawn again.
        {"normal", Level("Normal", 1, 10), {5, 6, 2, 0, 0, 2, 1, 1, 0, 0, 2, 0, 1, -3, -5, 1, -8},
         {{1, 10}, {1, 10}, {1, 10}, PICK, PICK, PICK, HALF, HALF, HALF, HALF, PICK, {0, 1}, HALF, NEAR_DOWN,
          NEAR_DOWN, HALF, FAR_DOWN},
         {5, 6, 2}, {{2, 0, "+", "7"}, {0, 0, "+", "10"}, {0, 2, "-", "?"}}, 3, 2, {"-2", "-5", "3"}},
        // 6 is a multiple of 3, so the second row divides exactly.
        {"hard, multiple", Level("Hard", 1, 10), {6, 3, 7, 0, 1, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 8},
         {{1, 10}, {1, 10}, {1, 10}, PICK, PICK, HALF, HALF, PICK, HALF, PICK, PICK, {0, 1}, HALF, NEAR_UP, HALF,
          FAR_UP},
         {6, 3, 7}, {{0, 0, "+", "12"}, {0, 1, "÷", "2"}, {1, 0, "x", "?"}}, 18, 0, {"18", "19", "26"}},
        // The question's index equals the second row's, so it becomes 1 ("-").
        {"hard, same index", Level("Hard", 1, 10), {5, 3, 7, 0, 1, 1, 1, 2, 0, 2, 0, 0, 1, -2, -7, 1, -15},
         {{1, 10}, {1, 10}, {1, 10}, PICK, PICK, HALF, HALF, PICK, HALF, PICK, PICK, {0, 1}, HALF, NEAR_DOWN,
          NEAR_DOWN, HALF, FAR_DOWN},
         {5, 3, 7}, {{1, 0, "x", "15"}, {0, 0, "+", "10"}, {0, 1, "-", "?"}}, 2, 0, {"2", "-5", "-13"}},
        // Rows in the drawn order 2, 0, 1; four answers alternating near, far, near, with a far
        // offset giving 0 and a near one repeating a wrong answer drawn again.
        {"ultra hard", Level("UltraHard", 1, 13),
         {8, 2, 3, 0, 1, 2, 2, 2, 0, 1, 0, 1, 1, 2, 1, 0, 3, 0, 0, 6, 1, -11, -9, 0, 6, 2},
         {{1, 13}, {1, 13}, {1, 13}, PICK, PICK, PICK, PICK, PICK, PICK, PICK, HALF, PICK, HALF, PICK, HALF, PICK,
          {0, 4}, {0, 1}, HALF, NEAR_UP, HALF, FAR_DOWN, FAR_DOWN, HALF, NEAR_UP, NEAR_UP},
         {8, 2, 3}, {{0, 1, "÷", "4"}, {2, 1, "x", "6"}, {0, 0, "+", "16"}, {2, 0, "+", "?"}}, 11, 3,
         {"17", "2", "13", "11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Minigame6* game = Play(c.level, c.draws);
        ASSERT_NE(game, nullptr);
        // Leaves out the first draw, the pick of the mini-game. A redraw appears here as the same
        // range twice, so the list also proves that refused values cost one draw each.
        EXPECT_EQ(Draws(draws.begin() + 1, draws.end()), c.expected);
        EXPECT_EQ(game->_imageValue, c.values);
        EXPECT_EQ(Rows(*game), c.rows);
        // Compared with the number itself, since the row shows "?" in its place.
        EXPECT_EQ(game->returnNumber, c.answer);
        EXPECT_EQ(game->_correctNumber, c.correctButton);
        EXPECT_EQ(Answers(*game), c.buttons);
        // The right button is exempt, because the true answer can be 0, as in "easy, minus". A
        // wrong number of 0 is drawn again instead.
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            if (static_cast<int>(i) != c.correctButton) {
                EXPECT_NE(c.buttons[i], "0");
            }
    }
}

TEST_F(PictureEquationsTest, TheRowsSlideInFromTheLeftOneAfterAnother) {
    // Ultra hard is used because it fills all four rows, so the last row can be compared with the
    // first.
    Minigame6* game =
        Play(Level("UltraHard", 1, 13), {8, 2, 3, 0, 1, 2, 2, 2, 0, 1, 0, 1, 1, 2, 1, 0, 3, 0, 0, 6, 1, -11, -9, 0, 6, 2});
    ASSERT_NE(game, nullptr);
    const auto x = [&](int row) { return game->_row[static_cast<std::size_t>(row)]->transform()->localPosition().x; };
    // Checked before any further step: the row must already stand at its full offset to the left
    // when play begins, or it would flash in its final place.
    EXPECT_FLOAT_EQ(x(0), -Logic::AnimationsMinigame6::OFFSET_NUMBERS);
    runner->Step();
    EXPECT_GT(x(0), -Logic::AnimationsMinigame6::OFFSET_NUMBERS);
    EXPECT_LT(x(0), 0);
    // Row 3 may still be waiting at its offset after one frame, so it must not be ahead of row 0,
    // but being level is allowed.
    EXPECT_LE(x(3), x(0));
    runner->RunFor(1.0);
    for (int row = 0; row < Minigame6::ROWS; ++row) EXPECT_FLOAT_EQ(x(row), 0) << row;
}

TEST_F(PictureEquationsTest, OnePressIsJudgedAndTheButtonsTakeNoOther) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        // The "easy, divide" puzzle: the answer 1 on button 0.
        Minigame6* game = Play(Level("Easy", 1, 10), {2, 5, 8, 2, 0, 2, 0, 0, 1, -2, 0, 8});
        ASSERT_NE(game, nullptr);
        // Button 0 carries the answer 1 and button 2 the far wrong number 1 + 8 = 9.
        const int pressed = right ? 0 : 2;
        game->_buttons[static_cast<std::size_t>(pressed)].button->onClick.Invoke();
        for (const auto& button : game->_buttons) EXPECT_FALSE(button.button->interactable());
        // Calls the judge directly with the opposite kind of answer, which a disabled button could
        // not send. The result below must still be that of the first press, so the round guards
        // itself and does not rely on the buttons.
        game->CheckReturn(right ? 2 : 0);
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), right);
        Logic::AnimationsMinigame6& effects = *game->_animations;
        const Logic::Minigame6AnswerButton& correct = game->_buttons[0];
        if (!right) {
            // A wrong press colours its button at once; no frame has been stepped since.
            EXPECT_EQ(game->_buttons[2].image->color(), effects._incorrectColor);
        }
        // Long enough for the colour change and the scaling of the right button to finish, so its
        // scale must be back at exactly 1.
        runner->RunFor(0.6);
        // The right button turns green either way, its label white; the ended round keeps the colours.
        EXPECT_EQ(correct.image->color(), effects._correctColor);
        EXPECT_EQ(correct.label->color(), Engine::Color::White());
        EXPECT_FLOAT_EQ(correct.button->transform()->localScale().x, 1);
    }
}

TEST_F(PictureEquationsTest, TheScriptedPlayerAnswersOnlyWhileTheRoundIsPlayed) {
    // Starts the game by hand because Play steps on until the round is being played, and this test
    // needs the moment before that.
    ScriptDraws({EQUATIONS_ID, 2, 5, 8, 2, 0, 2, 0, 0, 1, -2, 0, 8});
    StartGame(std::make_shared<Logic::MinigameDataList>(
        *Logic::MinigameDataList::Parse(EquationsListText(Level("Easy", 1, 10)), nullptr)));
    ASSERT_TRUE(runner->StepUntil([&] { return Current() != nullptr; }));
    // The mini-game exists here but its round is not yet being played, so the player must refuse
    // and leave nothing judged.
    EXPECT_FALSE(Tests::AnswerPictureEquations(*Current(), true));
    ASSERT_TRUE(UntilPlaying());
    EXPECT_TRUE(Tests::AnswerPictureEquations(*Current(), true));
    // The wrong answer comes after the round has been judged. It is refused, and the one result
    // stays a win.
    EXPECT_FALSE(Tests::AnswerPictureEquations(*Current(), false));
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_TRUE(Sequence().GetMinigameResults()[0].MinigameWon());
}

TEST_F(PictureEquationsTest, InTheTutorialTheAnswerIsOnTheSecondButtonAndOnlyItAdvances) {
    // No draws are scripted, so the puzzle's numbers are not known here. The checks below compare
    // the button with returnNumber and not with a fixed value.
    StartGame(std::make_shared<Logic::MinigameDataList>(
                  *Logic::MinigameDataList::Parse(EquationsListText(Level("Normal", 1, 10)), nullptr)),
              true);
    auto* dispatcher = Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
    std::vector<std::string> notices;
    // Collects each tutorial step notice, so the test sees both that one came and how many. It
    // must be listening before the presses.
    dispatcher->AddListener<std::string>("TUTORIAL", [&](const std::string& step) { notices.push_back(step); });
    runner->Step();
    // The test loads and starts the mini-game itself, by Id, so no pick has to be drawn.
    Sequence().LoadMiniGame(EQUATIONS_ID);
    Sequence().StartCurrentMinigame();
    auto* game = dynamic_cast<Minigame6*>(Current());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->_correctNumber, 1);
    EXPECT_EQ(game->_buttons[1].label->text(), std::to_string(game->returnNumber));
    // A press on another button is ignored: no notice, no result, and the tutorial can still go on
    // to the right one.
    game->CheckReturn(0);
    EXPECT_TRUE(notices.empty());
    game->CheckReturn(1);
    EXPECT_EQ(notices, std::vector<std::string>{"NextStep"});
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    // Unlike a judged press in an ordinary round, the tutorial's right press leaves every button
    // usable.
    for (const auto& button : game->_buttons) EXPECT_TRUE(button.button->interactable());
}

// The three picture values must differ, and a repeat is drawn again. With fewer than three usable
// values in the range that would not end, so such data is refused when it is read.
TEST(PictureEquationsDataTest, DataThatWouldDrawForEverIsLeftOutWithWhy) {
    struct Case {
        const char* name;
        std::string fields;
        std::string level;
        const char* why;  // empty: playable
    };
    // Zero is not a usable value: 0 to 3 leaves 1 and 2, which is too few, while -2 to 2 leaves
    // -2, -1 and 1, which is just enough.
    const Case cases[] = {
        {"three values", TINTS, Level("Hard", 1, 4), ""},
        {"two values", TINTS, Level("Hard", 1, 3), "level 0's NumberRange from 1 to 3 holds fewer whole numbers"},
        {"zero never counts", TINTS, Level("Easy", 0, 3), "NumberRange from 0 to 3"},
        {"negative values count", TINTS, Level("Easy", -2, 2), ""},
        {"two tints", R"("Colors":["#E05A47","#3E86D8"])", Level("Easy", 1, 10), "it tints 2 of its 3 pictures"},
        {"a tint that is no colour", R"("Colors":["red!","#3E86D8","#F2B632"])", Level("Easy", 1, 10),
         "the tint \"red!\" is not a colour"},
        {"one bound", TINTS, R"({"Template":"Minigame6","DifficultyTextToShow":"Easy","NumberRange":[1]})",
         "two bounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture logs;
        std::optional<Logic::MinigameDataList> list =
            Logic::MinigameDataList::Parse(EquationsListText(c.level, c.fields), nullptr);
        // Bad data in one entry does not fail the whole parse. The list is still returned, with
        // that entry marked as not playable.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->IsPlayable(EQUATIONS_ID), std::string(c.why).empty());
        if (*c.why) {
            // Two messages are looked for: the one naming the mini-game left out, and the reason
            // that belongs to this case.
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 5 is left out of the draw")) << logs.All();
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.why)) << logs.All();
        }
        // The test mini-games before it must stay playable whatever is wrong with the equations.
        for (int i = 0; i < EQUATIONS_ID; ++i) EXPECT_TRUE(list->IsPlayable(i));
    }
}

}  // namespace
