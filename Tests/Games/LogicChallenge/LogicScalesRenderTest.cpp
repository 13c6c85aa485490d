// The balance scales and the sums drawn off screen on the portrait play canvas.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/Window/Window.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"
#include "Tests/Games/LogicChallenge/ScalesFixture.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Tests::Matching;

constexpr Engine::Rect SCREEN{0, 0, 1080, 1920};
constexpr Engine::Color32 RED_BALL{0xE5, 0x39, 0x35, 255};
constexpr Engine::Color32 BLUE_BALL{0x1E, 0x88, 0xE5, 255};
constexpr Engine::Color32 GREEN_BALL{0x43, 0xA0, 0x47, 255};
constexpr Engine::Color32 RIGHT{0, 255, 0, 255};
constexpr Engine::Color32 WRONG{255, 0, 0, 255};
// Areas in pixels of the squares around a ball and a button, 12100 and 28900. The checks ask for a
// share of them, since labels and shapes leave part of each square in other colours.
constexpr int BALL = 110 * 110;
constexpr int BUTTON = 170 * 170;

class LogicScalesRenderTest : public Tests::ScalesTest {
protected:
    // The match's first round, the mini-game at Id 1 on the canvas, started with the draws answered from `answers`.
    const Engine::Texture2D& Start(const std::string& list, std::vector<int> answers) {
        StartGame(Tests::ParsedList(list));
        Engine::Screen::SetResolution(1080, 1920);
        // A black background adds no pixels to the colours being counted.
        Engine::Window::Get().backgroundColor = Engine::Color::Black();
        PlaceOnCanvas();
        // The first draw chooses the mini-game, so its Id goes ahead of the draws that build the
        // puzzle.
        answers.insert(answers.begin(), ID);
        ScriptDraws(std::move(answers));
        EXPECT_TRUE(UntilPlaying());
        EXPECT_EQ(Sequence().LastUsedMinigame(), ID);
        // The fades and the slide are over.
        runner->RunFor(0.6);
        return Engine::Window::Get().RenderToTexture();
    }

    // Saves a picture only when the environment variable names a path; unset, it does nothing, so
    // ordinary runs write no files.
    static void Save(const char* variable) {
        if (const char* path = std::getenv(variable)) Engine::Window::Get().SaveScreenshot(path);
    }
};

TEST_F(LogicScalesRenderTest, TheScalesShowEachBallInItsColourAndTheButtonsPulseOnAnAnswer) {
    // Has to come before Start, because the match begins inside it.
    platform->seed = SeedAsking(false);
    // Weights 0, 1, 2 in red, blue and green: the green ball 3 is weighed on both scales.
    const Engine::Texture2D& start = Start(
        Tests::OneMinigameList("BalanceScales", Logic::Minigame3::TEMPLATE_NAME, Tests::SCALES_EXTRA,
                               {R"("DifficultyTextToShow":"#LEVEL_1","ScalesNumber":2)"}),
        {0, 0, 0, 1, 0, 2, 0, 0, 1, 1, 1});
    Save("ZUV_LOGIC_SCALES_SHOT");
    ASSERT_EQ(start.width(), 1080);
    // Green is on both scales and on its button: 2 x 12100 + 28900 = 53100, of which 75 percent is
    // 39825. Red and blue are on one scale each and need 30750. Red must also stay below green's
    // 39825, so a second red ball would be noticed.
    const int green = Matching(start, SCREEN, GREEN_BALL);
    const int red = Matching(start, SCREEN, RED_BALL);
    const int blue = Matching(start, SCREEN, BLUE_BALL);
    // Number labels cover part of each shape.
    EXPECT_GT(green, (2 * BALL + BUTTON) * 75 / 100);
    EXPECT_GT(red, (BALL + BUTTON) * 75 / 100);
    EXPECT_GT(blue, (BALL + BUTTON) * 75 / 100);
    EXPECT_LT(red, (2 * BALL + BUTTON) * 75 / 100);
    // Before an answer the pure green of a right button must be almost absent, under 2890 pixels.
    EXPECT_LT(Matching(start, SCREEN, RIGHT), BUTTON / 10);

    // A wrong press: the pressed button red, the asked ball's green; the scales fade away.
    auto* scales = dynamic_cast<Logic::Minigame3*>(Current());
    ASSERT_NE(scales, nullptr);
    scales->_buttons[0]->_button->onClick.Invoke();
    runner->RunFor(0.5);
    const Engine::Texture2D& after = Engine::Window::Get().RenderToTexture();
    EXPECT_GT(Matching(after, SCREEN, RIGHT), BUTTON * 75 / 100);
    EXPECT_GT(Matching(after, SCREEN, WRONG), BUTTON * 75 / 100);
    // The ball's own green nearly vanishes: its copies on the scales have faded and its button now
    // has the pure green of a right answer.
    EXPECT_LT(Matching(after, SCREEN, GREEN_BALL), BALL / 10);
}

TEST_F(LogicScalesRenderTest, TheSumSlidesInOverItsAnswersAndTheRightOneTurnsGreen) {
    const Engine::Texture2D& start = Start(
        Tests::OneMinigameList("Arithmetic", Logic::Minigame4::TEMPLATE_NAME, "",
                               {R"("DifficultyTextToShow":"#LEVEL_1","MaxNumber":10,"FirstNumberRange":{"x":1,"y":10},"SecondNumberRange":{"x":1,"y":10})"}),
        {3, 5, 0, 0, 2, 0, 1, -3, 0, 9, 0, 2});
    Save("ZUV_LOGIC_SUMS_SHOT");
    constexpr Engine::Color32 SLATE{41, 77, 66, 255};
    constexpr Engine::Color32 KEY{250, 245, 230, 255};
    // The board in the middle of the screen, its chalk numbers over it.
    EXPECT_GT(Matching(start, SCREEN, SLATE), 1000 * 340 * 70 / 100);
    // This band of the board is free of numbers, so 90 percent must be slate, against 70 percent
    // for the board as a whole.
    EXPECT_GT(Matching(start, {60, 1045, 960, 55}, SLATE), 960 * 55 * 90 / 100);
    EXPECT_GT(Matching(start, SCREEN, KEY), 4 * 440 * 220 * 70 / 100);

    auto* sums = dynamic_cast<Logic::Minigame4*>(Current());
    ASSERT_NE(sums, nullptr);
    sums->_buttons[2]->onClick.Invoke();
    runner->RunFor(0.8);
    const Engine::Texture2D& after = Engine::Window::Get().RenderToTexture();
    // The colour is held as floats, so it is turned into bytes by adding a half before the cut,
    // which rounds to the nearest: 0.5 becomes 128, not 127.
    const Engine::Color c = sums->_animations->_correctColor;
    const Engine::Color32 correct{static_cast<std::uint8_t>(c.r * 255 + 0.5f), static_cast<std::uint8_t>(c.g * 255 + 0.5f),
                                  static_cast<std::uint8_t>(c.b * 255 + 0.5f), 255};
    EXPECT_GT(Matching(after, SCREEN, correct), 440 * 220 * 60 / 100);
    // The four keys cover 387200 pixels and the limit is 80 percent, 309760. With one key
    // recoloured at most 290400 remain, so the check passes once a key has turned.
    EXPECT_LT(Matching(after, SCREEN, KEY), 4 * 440 * 220 * 80 / 100);
}

// Goes through the event system with screen clicks, where the tests above invoke the buttons
// directly, so anything lying over a button and catching the click would show up here.
TEST_F(LogicScalesRenderTest, AClickOnTheScreenAnswersThroughTheButtonUnderIt) {
    struct Case {
        const char* name;
        std::string list;
        // The same draws as in the tests above, so each puzzle and its right button are known
        // beforehand.
        std::vector<int> answers;
        const char* button;
        bool won;
    };
    const Case cases[] = {
        {"the asked ball's button", Tests::OneMinigameList("BalanceScales", Logic::Minigame3::TEMPLATE_NAME,
                                                           Tests::SCALES_EXTRA, {R"("ScalesNumber":2)"}),
         {0, 0, 0, 1, 0, 2, 0, 0, 1, 1, 1}, "Ball 3", true},
        {"a wrong sum", Tests::OneMinigameList("Arithmetic", Logic::Minigame4::TEMPLATE_NAME, "",
                                               {R"("MaxNumber":10,"FirstNumberRange":{"x":1,"y":10},"SecondNumberRange":{"x":1,"y":10})"}),
         {3, 5, 0, 0, 2, 0, 1, -3, 0, 9, 0, 2}, "Answer 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.list, c.answers);
        Tests::UiDriver driver(*runner);
        driver.EnsureEventSystem();
        // The board between the buttons takes no answer.
        driver.ClickAt({540, 960});
        runner->Step();
        // A click on the middle of the screen must leave the results empty, so the one result
        // found later comes from the button.
        EXPECT_TRUE(Sequence().GetMinigameResults().empty());
        Engine::GameObject* button = Tests::UiDriver::Find(c.button);
        ASSERT_NE(button, nullptr);
        driver.Click(button);
        // Stops the test here if the click gave no result, because taking the last element of an
        // empty list is undefined.
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults().back().MinigameWon(), c.won);
    }
}

}  // namespace
