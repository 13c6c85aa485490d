// The egg count: its puzzle from scripted draws, the judging of a press, the tutorial's press and
// the data it refuses.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Games/LogicChallenge/Players/EggsPlayers.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::EggBadge;
using Logic::Minigame5;
using Draws = std::vector<std::pair<int, int>>;

// The scripted colour draws index this list (0 Red, 1 Blue, 2 Green, 3 Grey), so moving an entry
// changes the colours the cases below expect. There is no trailing comma, because the callers
// append the next field with its own.
constexpr const char* COLORS =
    R"("Colors":[{"ColorId":"Red","DarkColor":"#800000","BaseColor":"#FF0000","LightColor":"#FF8080"},)"
    R"({"ColorId":"Blue","DarkColor":"#000080","BaseColor":"#0000FF","LightColor":"#8080FF"},)"
    R"({"ColorId":"Green","DarkColor":"#008000","BaseColor":"#00FF00","LightColor":"#80FF80"},)"
    R"({"ColorId":"Grey","DarkColor":"#404040","BaseColor":"#808080","LightColor":"#C0C0C0"}])";

// `elements` is pasted in as a raw JSON array such as [3,4,5], from which one draw picks the
// number of eggs; `options` is the number of answers dealt. The combination picks the colour rule:
// 0 sets two base colours against each other, 1 two colours in any shade, 2 the light and dark
// shades of one colour, 3 its base shade against another.
std::string Level(int combination, const std::string& elements, int options = 3) {
    return R"({"Template":"Minigame5","DifficultyTextToShow":"#LEVEL_1","Options":)" + std::to_string(options) +
           R"(,"Elements":)" + elements + R"(,"CombinationType":)" + std::to_string(combination) + "}";
}

// Four test mini-games, then the egg count at Id 4 with its own fields and levels.
std::string EggListText(const std::string& levels, const std::string& fields = std::string(COLORS) +
                                                                                R"(,"AnswerVariance":3)") {
    // `fields` lands between two commas, so it must hold at least one field and neither begin nor
    // end with a comma.
    std::string text = R"({"List":[)";
    for (int i = 0; i < 4; ++i)
        text += R"({"Id":)" + std::to_string(i) + R"(,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]},)";
    // The half second set here is the wait that the press test has to outlast before it looks at
    // the revealed answer.
    text += R"({"Id":4,"Kind":"EggCount","TipText":"#TIP_EGG_COUNT","InGameTipText":"#TIP_EGG_COUNT_INGAME",)"
            R"("SecondsBeforeDisplayCorrect":0.5,)" +
            fields + R"(,"DifficultyDataList":[)" + levels + "]}]}";
    return text;
}

// The parse result is an optional that is dereferenced unchecked, so pass only levels that form
// valid JSON.
std::shared_ptr<Logic::MinigameDataList> EggList(const std::string& levels) {
    return std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(EggListText(levels), nullptr));
}

// The parse's success is not reported, so pass only well-formed colour text.
Engine::Color Html(const char* text) {
    Engine::Color color;
    Engine::ColorUtility::TryParseHtmlString(text, &color);
    return color;
}

// Puzzles are scripted as the bare numbers the random source hands out, in the order the game asks
// for them. The fixture's `draws` records the range of each request, which lets a test check both
// the result and the way it was drawn.
class EggCountTest : public Tests::LogicTest {
protected:
    // A match whose first mini-game is the egg count, played from the given draws.
    Minigame5* Play(const std::string& level, std::vector<int> puzzle) {
        // The match's first draw picks the mini-game, so its Id goes ahead of the puzzle's own
        // numbers.
        puzzle.insert(puzzle.begin(), Logic::EGG_COUNT_ID);
        ScriptDraws(std::move(puzzle));
        StartGame(EggList(level));
        // Null means that the round never began or that another mini-game was drawn; callers
        // assert on it before reading the board.
        if (!UntilPlaying()) return nullptr;
        return dynamic_cast<Minigame5*>(Current());
    }

    static std::vector<int> ShownNumbers(const Minigame5& eggs) {
        std::vector<int> numbers;
        // The numbers come in button order, which the tests rely on to find the answer's place. A
        // level with three answers leaves further buttons hidden, and those are skipped.
        for (const auto& button : eggs._buttons)
            if (button && button->IsShown()) numbers.push_back(button->GetNumber());
        return numbers;
    }

    static int ShownEggs(const Minigame5& eggs) {
        int shown = 0;
        // The bool adds 0 or 1, and a missing badge counts as 0.
        for (const auto& egg : eggs._eggBadges) shown += egg && egg->IsShown();
        return shown;
    }
};

// `expected` lists the (low, high) range of each request, the high end excluded: {0, 4} picks one
// of four colours. Rejected values take a request too, so a changed retry or order shows up here
// even if the final board looks the same.
TEST_F(EggCountTest, EachColourRuleDrawsItsKindsEggsAndAnswersInTheFixedOrder) {
    struct Case {
        const char* name;
        std::string level;
        std::vector<int> draws;
        Draws expected;
        const char* askedColor;
        const char* askedPicture;
        const char* otherColor;
        const char* otherPicture;
        std::vector<bool> askedEggs;  // the shown eggs in slot order: true for the asked kind
        std::vector<int> buttons;
    };
    // An egg draw of 0 gives the asked kind and 1 the other. A wrong answer is drawn as an offset
    // from the right one, and the AnswerVariance of 3 allows -3 to 2.
    const std::pair<int, int> EGG{0, 2}, WRONG{-3, 3};
    std::vector<bool> fifteen(15, true);
    // Traced for the first case: 1 is Blue, the second 1 is refused, 2 is Green. Then 0 picks the
    // element 3, and 0, 1, 0 make the eggs asked, other, asked, so the answer is 2. The next 0
    // puts it on button 0; offset 0 is refused, and 1 and -1 give 3 and 1, hence {2, 3, 1}.
    const Case cases[] = {
        // F Blue, G Blue again (drawn again) then Green; 3 eggs; answer on the first button; the
        // first wrong offset 0 is drawn again.
        {"two base colours", Level(0, "[3,4,5,6,7]"), {1, 1, 2, 0, 0, 1, 0, 0, 0, 1, -1},
         {{0, 4}, {0, 4}, {0, 4}, {0, 5}, EGG, EGG, EGG, {0, 3}, WRONG, WRONG, WRONG},
         "#0000FF", "EggBase", "#00FF00", "EggBase", {true, false, true}, {2, 3, 1}},
        // Red's dark shade against Grey's light one; no asked egg at all, so the answer is 0 and
        // the wrong ones may be negative; a repeated wrong value is drawn again.
        {"two colours in any shade", Level(1, "[3,4,5]"), {0, 0, 3, 1, 2, 1, 1, 1, 1, 1, 2, -3, -3, 2},
         {{0, 4}, {0, 3}, {0, 4}, {0, 3}, {0, 3}, EGG, EGG, EGG, EGG, EGG, {0, 3}, WRONG, WRONG, WRONG},
         "#800000", "EggDark", "#C0C0C0", "EggLight", {false, false, false, false, false}, {-3, 2, 0}},
        // b = 0: the light shade is asked against the dark one, four answers.
        {"light against dark", Level(2, "[4]", 4), {2, 0, 0, 0, 0, 1, 0, 3, 1, -1, -2},
         {{0, 4}, {0, 2}, {0, 1}, EGG, EGG, EGG, EGG, {0, 4}, WRONG, WRONG, WRONG},
         "#80FF80", "EggLight", "#008000", "EggDark", {true, true, false, true}, {4, 2, 1, 3}},
        // b = 0: the base shade is asked against the drawn light one; 20 eggs fill the 15 slots.
        {"base against a shade", Level(3, "[20]"), {3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, -1},
         {{0, 4}, {0, 2}, {0, 2}, {0, 1}, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG, EGG,
          EGG, {0, 3}, WRONG, WRONG},
         "#808080", "EggBase", "#C0C0C0", "EggLight", fifteen, {17, 15, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Minigame5* eggs = Play(c.level, c.draws);
        ASSERT_NE(eggs, nullptr);
        // The first recorded range belongs to the choice of mini-game and is skipped.
        EXPECT_EQ(Draws(draws.begin() + 1, draws.end()), c.expected);
        EXPECT_EQ(eggs->_correctColor, Html(c.askedColor));
        EXPECT_EQ(eggs->_correctSprite, c.askedPicture);
        EXPECT_EQ(eggs->_incorrectColor, Html(c.otherColor));
        EXPECT_EQ(eggs->_incorrectSprite, c.otherPicture);
        // This has to stop the test on a mismatch, as the loop below indexes the badges by the
        // expected count. It also takes the shown eggs to fill the slots from 0 upwards.
        ASSERT_EQ(ShownEggs(*eggs), static_cast<int>(c.askedEggs.size()));
        int asked = 0;
        for (std::size_t i = 0; i < c.askedEggs.size(); ++i) {
            const EggBadge& egg = *eggs->_eggBadges[i];
            EXPECT_EQ(egg.Picture(), c.askedEggs[i] ? c.askedPicture : c.otherPicture) << i;
            EXPECT_EQ(egg.EggColor(), Html(c.askedEggs[i] ? c.askedColor : c.otherColor)) << i;
            asked += c.askedEggs[i];
        }
        // The answer is compared with a count made from the expected eggs, not with another value
        // of the game.
        EXPECT_EQ(eggs->_correctAmount, asked);
        EXPECT_EQ(ShownNumbers(*eggs), c.buttons);
        // Without a localization manager the panel is expected to show the bare key.
        Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
        EXPECT_EQ(Tests::Shown(panel->_tipIngameText),
                  texts ? texts->GetLocalizedValue("#TIP_EGG_COUNT_INGAME") : "#TIP_EGG_COUNT_INGAME");
        // The tip shows the asked kind in its colour.
        EXPECT_EQ(panel->_tipIngameIcon->color(), eggs->_correctColor);
    }
}

// Both presses come without a frame between them, so the first must lock the round at once and not
// on the next update.
TEST_F(EggCountTest, TheFirstPressIsTheAnswerAndOnlyARightOneClearsTheEggs) {
    struct Case {
        bool right;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        // Three eggs (two asked), the answer 2 on the first button of [2, 3, 1].
        Minigame5* eggs = Play(Level(0, "[3]"), {1, 2, 0, 0, 1, 0, 0, 1, -1});
        ASSERT_NE(eggs, nullptr);
        Logic::Minigame5Button* right = eggs->_buttons[0].Get();
        Logic::Minigame5Button* wrong = eggs->_buttons[1].Get();
        // If the scripted layout ever shifted, the two pointers would swap meaning; this stops the
        // test before it presses the wrong one.
        ASSERT_EQ(right->GetNumber(), 2);
        (c.right ? right : wrong)->Btn_Press();
        // A second press changes nothing.
        (c.right ? wrong : right)->Btn_Press();
        // One result after two presses shows that the second was ignored, and it is there before
        // any frame has run.
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), c.right);
        EXPECT_EQ(Points().CompletedMinigames(), c.right ? 1 : 0);
        Logic::Minigame5Button* pressed = c.right ? right : wrong;
        EXPECT_EQ(pressed->_image->color(), c.right ? pressed->_correctColor : pressed->_incorrectColor);
        // 0.7 seconds is past the 0.5 that the list sets in SecondsBeforeDisplayCorrect; a shorter
        // run would look before the reveal.
        runner->RunFor(0.7);
        // The right button is shown once the reveal's wait has passed; the eggs stay after a wrong answer.
        EXPECT_EQ(right->_image->color(), right->_correctColor);
        EXPECT_EQ(ShownEggs(*eggs), c.right ? 0 : 3);
    }
}

TEST_F(EggCountTest, TheScriptedPlayerAnswersOnlyWhileTheRoundIsPlayed) {
    // `Play` is not used here because it waits until the round is being played, and the first
    // attempt must come before that.
    ScriptDraws({Logic::EGG_COUNT_ID, 1, 2, 0, 0, 1, 0, 0, 1, -1});
    StartGame(EggList(Level(0, "[3]")));
    ASSERT_TRUE(runner->StepUntil([&] { return Current() != nullptr; }));
    // The mini-game exists by now but its round has not begun, so the player must report that it
    // gave no answer.
    EXPECT_FALSE(Tests::AnswerEggCount(*Current(), true));
    ASSERT_TRUE(UntilPlaying());
    EXPECT_TRUE(Tests::AnswerEggCount(*Current(), false));
    // The round was decided by the wrong answer, so a right one is refused and the single result
    // below stays lost.
    EXPECT_FALSE(Tests::AnswerEggCount(*Current(), true));
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_FALSE(Sequence().GetMinigameResults()[0].MinigameWon());
}

// The level asks for four answers and a single element of 3, yet the tutorial shows three answers
// and seven eggs: it has its own fixed board.
TEST_F(EggCountTest, TheTutorialShowsSevenEggsAndThreeAnswersAndOnlyARightPressAdvancesIt) {
    StartGame(EggList(Level(0, "[3]", 4)), true);
    // The listener has to be in place before the buttons are pressed, since the notices it
    // collects are what the test judges.
    auto* dispatcher = Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
    std::vector<std::string> notices;
    dispatcher->AddListener<std::string>("TUTORIAL", [&](const std::string& step) { notices.push_back(step); });
    runner->Step();
    // The mini-game is loaded and started by hand instead of being waited for as in a match.
    Sequence().LoadMiniGame(Logic::EGG_COUNT_ID);
    Sequence().StartCurrentMinigame();
    auto* eggs = dynamic_cast<Minigame5*>(Current());
    ASSERT_NE(eggs, nullptr);
    EXPECT_EQ(ShownEggs(*eggs), 7);
    const std::vector<int> numbers = ShownNumbers(*eggs);
    ASSERT_EQ(numbers.size(), 3u);
    // The answer sits on the last of the three buttons, so button 0 below is a wrong press and
    // button 2 the right one.
    EXPECT_EQ(numbers[2], eggs->_correctAmount);
    eggs->_buttons[0]->Btn_Press();
    EXPECT_TRUE(notices.empty());
    eggs->_buttons[2]->Btn_Press();
    EXPECT_EQ(notices, std::vector<std::string>{"NextStep"});
    // A tutorial press is not scored, and the eggs stay even after the right answer, unlike in a
    // match.
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    EXPECT_EQ(ShownEggs(*eggs), 7);
}

// Wrong answers are drawn again until they are distinct and not the right one. A variance V offers
// the offsets -V to V-1, which without 0 leaves 2V-1 wrong values, so at most 2V answers. Variance
// 1 therefore allows 2 and variance 2 allows 4; asking for more would never finish.
TEST(EggCountDataTest, DataThatWouldDrawForEverIsLeftOutWithWhy) {
    const std::string oneColour =
        R"("Colors":[{"ColorId":"Red","DarkColor":"#800000","BaseColor":"#FF0000","LightColor":"#FF8080"}])";
    struct Case {
        const char* name;
        std::string fields;
        std::string level;
        const char* why;  // empty: playable
    };
    const Case cases[] = {
        {"one colour for two", oneColour + R"(,"AnswerVariance":3)", Level(0, "[3]"), "tells two colours apart"},
        {"one colour in shades", oneColour + R"(,"AnswerVariance":3)", Level(2, "[3]"), ""},
        {"four answers, variance 1", std::string(COLORS) + R"(,"AnswerVariance":1)", Level(0, "[3]", 4),
         "level 0 has 4 answers, but an AnswerVariance of 1 leaves room for at most 2"},
        {"four answers, variance 2", std::string(COLORS) + R"(,"AnswerVariance":2)", Level(0, "[3]", 4), ""},
        {"two answers, variance 1: the tutorial's three cannot be dealt", std::string(COLORS) + R"(,"AnswerVariance":1)",
         Level(0, "[3]", 2), "the tutorial deals 3 answers, but an AnswerVariance of 1 leaves room for at most 2"},
        {"no colours", R"("Colors":[],"AnswerVariance":3)", Level(2, "[3]"), "no colours"},
        {"a shade that is no colour",
         R"("Colors":[{"ColorId":"Red","DarkColor":"dark","BaseColor":"#FF0000","LightColor":"#FF8080"}],"AnswerVariance":3)",
         Level(2, "[3]"), "shade \"dark\" that is not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before the parse, because the reasons are logged while the list
        // is being read.
        Engine::Testing::LogCapture logs;
        std::optional<Logic::MinigameDataList> list =
            Logic::MinigameDataList::Parse(EggListText(c.level, c.fields), nullptr);
        // Bad egg data does not fail the whole list; only that entry becomes unplayable, and the
        // four test entries stay usable.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->IsPlayable(Logic::EGG_COUNT_ID), std::string(c.why).empty());
        if (*c.why) {
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 4 is left out of the draw")) << logs.All();
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.why)) << logs.All();
        }
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(list->IsPlayable(i));
    }
}

TEST_F(EggCountTest, AMatchWithBadEggDataStartsWithoutTheEggCountAndSaysWhy) {
    Engine::Testing::LogCapture logs;
    const std::string text = EggListText(Level(0, "[3]", 4), std::string(COLORS) + R"(,"AnswerVariance":1)");
    // The egg count is drawn first and drawn again; the draws of valid entries keep their order.
    ScriptDraws({Logic::EGG_COUNT_ID, 2});
    StartGame(std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr)));
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Sequence().LastUsedMinigame(), 2);
    // Both draws span five entries although one is left out. The entry keeps its place and is
    // drawn past, so the numbers still mean the same mini-games.
    EXPECT_EQ(Draws(draws.begin(), draws.begin() + 2), (Draws{{0, 5}, {0, 5}}));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 4 is left out of the draw")) << logs.All();
}

}  // namespace
