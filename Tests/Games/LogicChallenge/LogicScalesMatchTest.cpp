// Two clients on one match seed face the same scales and the same sums, round after round.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"
#include "Tests/Games/LogicChallenge/Players/ScalesPlayers.h"
#include "Tests/Games/LogicChallenge/ScalesFixture.h"

namespace {

// What a player sees of a puzzle, as text.
std::string ScalesPuzzle(Logic::Minigame& m) {
    // Casting to a reference throws when the round is another mini-game, so a wrong round fails
    // the test and does not yield an empty text.
    auto& scales = dynamic_cast<Logic::Minigame3&>(m);
    std::string out = scales._findLightest ? "lightest:" : "heaviest:";
    // Number, colour and weight of each ball go in by list order, so two clients that hold the
    // same balls in another order do not compare equal.
    for (const auto& ball : scales._ballsData)
        out += " " + std::to_string(ball.Number) + Engine::ColorUtility::ToHtmlStringRGB(ball.Color) + "w" +
               std::to_string(ball.Weight);
    // Inactive scales stay in the list but are not part of the puzzle, so they are left out.
    for (const auto& scale : scales._scales)
        if (scale->gameObject()->activeSelf())
            out += " [" + std::to_string(scale->LeftNumber()) + "|" + std::to_string(scale->RightNumber()) + "]";
    return out;
}

std::string SumsPuzzle(Logic::Minigame& m) {
    auto& sums = dynamic_cast<Logic::Minigame4&>(m);
    std::string out;
    // The board's labels come first, then each answer after a slash, so a number cannot move
    // between board and answers unnoticed.
    for (const auto& label : sums._numbersBoardTMPs) out += label->text() + " ";
    for (const auto& label : sums._buttonsTexts) out += "/" + label->text();
    return out;
}

using LogicScalesMatchTest = Tests::ScalesTest;

TEST_F(LogicScalesMatchTest, TwoClientsOnOneSeedFaceTheSamePuzzlesAndAnotherSeedOthers) {
    struct Case {
        const char* name;
        std::string list;
        std::function<std::string(Logic::Minigame&)> puzzle;
        // Gives the round a right answer when the flag is true and a wrong one when it is false;
        // the result says whether that worked.
        std::function<bool(Logic::Minigame&, bool)> answer;
    };
    const Case cases[] = {
        {"balance scales",
         Tests::OneMinigameList("BalanceScales", Logic::Minigame3::TEMPLATE_NAME, Tests::SCALES_EXTRA,
                                {R"("ScalesNumber":2)", R"("ScalesNumber":3)", R"("ScalesNumber":4)"}),
         ScalesPuzzle, Tests::AnswerBalanceScales},
        {"arithmetic",
         Tests::OneMinigameList(
             "Arithmetic", Logic::Minigame4::TEMPLATE_NAME, "",
             {R"("DifficultyTextToShow":"Hard","MaxNumber":12,"FirstNumberRange":{"x":1,"y":20},"SecondNumberRange":{"x":0,"y":10})"}),
         SumsPuzzle, Tests::AnswerArithmetic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each client's source stood elsewhere before the match seeded it.
        const auto play = [&](int before, int seed) {
            VEDErire::ZuvRandom::ResetForTests();
            // Puts the random source at a different point for each client. If the match did not
            // seed it anew, the runs from 0 and 977 would be expected to draw different puzzles.
            VEDErire::ZuvRandom::InitState(before);
            // Set before StartGame, so that the match starting there gets this seed.
            platform->seed = seed;
            StartGame(Tests::ParsedList(c.list));
            std::vector<std::string> puzzles;
            // Every other round is the mini-game under test; every fourth is answered wrong.
            for (int round = 0; round < 8 && UntilPlaying() && !game->GameOverShown(); ++round) {
                Logic::Minigame* current = Current();
                if (Sequence().LastUsedMinigame() == ID) {
                    puzzles.push_back(c.puzzle(*current));
                    // The round number counts all rounds from 0, so 3 and 7 ask for a wrong answer
                    // if the mini-game under test comes up then.
                    EXPECT_TRUE(c.answer(*current, round % 4 != 3));
                } else {
                    current->CorrectAnswer();
                }
                // Waits for the answered round to leave the started state; otherwise the loop's
                // next wait could take it for a new round.
                runner->StepUntil([&] { return Sequence().MinigameState() != Logic::Enums::MinigameState::Started; }, 10);
            }
            return puzzles;
        };
        const std::vector<std::string> first = play(0, 31337);
        const std::vector<std::string> second = play(977, 31337);
        // Without a minimum, two empty lists would pass as equal.
        EXPECT_GE(first.size(), 3u);
        EXPECT_EQ(first, second);
        // Guards against puzzles that ignore the seed: those would satisfy the equality above as
        // well.
        EXPECT_NE(play(0, 4242), first);
    }
}

}  // namespace
