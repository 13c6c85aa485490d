// Every level of the shipped egg count and picture equations gives a puzzle from any seed, with
// its answer on one button and distinct wrong ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Games/LogicChallenge/Players/EggsPlayers.h"

namespace {

// The puzzles here come from seeded random draws, so the tests check rules that must hold for
// whatever board appears, not fixed values.
class EggsShippedDataTest : public Tests::LogicTest {
protected:
    // The shipped mini-game `id` at one level, first in a match whose other draws come from `seed`.
    Logic::Minigame* Play(int id, std::size_t level, unsigned seed) {
        // The list is loaded anew for each call, so cutting it down to one level does not carry
        // over to the next.
        auto list = std::make_shared<Logic::MinigameDataList>(Logic::MinigameDataList::Load());
        Logic::MinigameData* data = list->GetMinigame(id);
        if (!data || level >= data->DifficultyDataList.size()) return nullptr;
        // With a single level left, the match cannot pick another. The braces copy that level
        // before the old list is replaced.
        data->DifficultyDataList = {data->DifficultyDataList[level]};
        // The first request is the choice of mini-game and gets `id`; later ones are uniform over
        // low to high-1. An empty range returns the low end, since the distribution needs ordered
        // bounds. The standard does not fix the distribution's algorithm, so one seed may give
        // different boards on different standard libraries.
        Kits::VedErireAdapter::SetRandomSourceForTests([id, first = true, random = std::mt19937(seed)](int lo, int hi) mutable {
            if (std::exchange(first, false)) return id;
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(random);
        });
        StartGame(list);
        return UntilPlaying() ? Current() : nullptr;
    }
};

// A level missing from the data makes `Play` return null, which fails the assertion instead of
// passing unnoticed.
TEST_F(EggsShippedDataTest, EveryEggLevelCountsItsShownAskedEggs) {
    for (std::size_t level = 0; level < 3; ++level) {
        for (unsigned seed = 0; seed < 25; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            auto* eggs = dynamic_cast<Logic::Minigame5*>(Play(Logic::EGG_COUNT_ID, level, seed));
            ASSERT_NE(eggs, nullptr);
            int asked = 0;
            // The asked eggs are counted from what is on show, by picture and colour together,
            // since the other kind may share one of the two.
            for (const auto& egg : eggs->_eggBadges)
                asked += egg->IsShown() && egg->Picture() == eggs->_correctSprite && egg->EggColor() == eggs->_correctColor;
            EXPECT_EQ(asked, eggs->_correctAmount);
            EXPECT_FALSE(eggs->_correctColor == eggs->_incorrectColor && eggs->_correctSprite == eggs->_incorrectSprite);
            // A multiset keeps repeats, so an answer dealt twice would count as 2; the set built
            // from it then shows that no wrong number repeats either.
            std::multiset<int> numbers;
            for (const auto& button : eggs->_buttons)
                if (button->IsShown()) numbers.insert(button->GetNumber());
            EXPECT_EQ(numbers.count(eggs->_correctAmount), 1u);
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
        }
    }
}

TEST_F(EggsShippedDataTest, EveryEquationLevelPutsItsAnswerOnOneButtonAndNoWrongZero) {
    for (std::size_t level = 0; level < 3; ++level) {
        for (unsigned seed = 0; seed < 25; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            auto* game = dynamic_cast<Logic::Minigame6*>(Play(5, level, seed));
            ASSERT_NE(game, nullptr);
            ASSERT_GE(game->QuestionRow(), 1);
            std::vector<std::string> labels;
            for (const auto& button : game->_buttons) labels.push_back(button.label->text());
            // A question in row 3 comes with four answers, any other row with three.
            ASSERT_EQ(labels.size(), game->QuestionRow() == 3 ? 4u : 3u);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const bool right = static_cast<int>(i) == game->_correctNumber;
                // Comparing the match with `right` checks both directions: the right button
                // carries the answer, and no wrong button does.
                EXPECT_EQ(labels[i] == std::to_string(game->returnNumber), right) << labels[i];
                if (!right) {
                    // Zero is barred only from wrong buttons; the answer itself may be 0.
                    EXPECT_NE(labels[i], "0");
                }
            }
            EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
        }
    }
}

// What a player sees of an egg count or picture equations puzzle; empty for another mini-game.
std::string Puzzle(Logic::Minigame* minigame) {
    // The spaces keep neighbouring values apart, so that 1 and 12 do not read the same as 11 and
    // 2. Hidden eggs and buttons are skipped.
    std::string seen;
    if (auto* eggs = dynamic_cast<Logic::Minigame5*>(minigame)) {
        for (const auto& egg : eggs->_eggBadges)
            if (egg->IsShown()) seen += egg->Picture() + Engine::ColorUtility::ToHtmlStringRGB(egg->EggColor()) + " ";
        for (const auto& button : eggs->_buttons)
            if (button->IsShown()) seen += std::to_string(button->GetNumber()) + " ";
    } else if (auto* equations = dynamic_cast<Logic::Minigame6*>(minigame)) {
        for (int value : equations->_imageValue) seen += std::to_string(value) + " ";
        for (const std::string& op : equations->_operator) seen += op + " ";
        for (const auto& button : equations->_buttons) seen += button.label->text() + " ";
    }
    return seen;
}

TEST_F(EggsShippedDataTest, TwoClientsOnOneSeedFaceTheSameEggsAndEquations) {
    // Only the egg count and the picture equations are drawn, one after the other.
    auto list = std::make_shared<Logic::MinigameDataList>(Logic::MinigameDataList::Load());
    // Entries marked as left out are not playable, so a match on this list can land only on the
    // two that remain.
    for (int id = 0; id < list->GetCount(); ++id)
        if (id != Logic::EGG_COUNT_ID && id != 5) list->leftOut.emplace_back(id, "not in this match");
    std::vector<std::vector<std::string>> clients;
    for (int client = 0; client < 2; ++client) {
        VEDErire::ZuvRandom::ResetForTests();
        // The two clients start from states 0 and 977, so equal puzzles can come only from the
        // seed they share.
        VEDErire::ZuvRandom::InitState(client * 977);  // whatever state each device had before
        platform->seed = 31337;
        StartGame(list);
        std::vector<std::string> seen;
        for (int round = 0; round < 8 && UntilPlaying() && !game->GameOverShown(); ++round) {
            seen.push_back(Puzzle(Current()));
            // Rounds 2 and 5 are answered wrongly and the rest rightly, the same for both clients,
            // so that the course of the match does not differ between them.
            const bool right = round % 3 != 2;
            // The second helper runs only if the first gave no answer, so the pair serves
            // whichever mini-game is up, and the assertion fails if neither did.
            ASSERT_TRUE(Tests::AnswerEggCount(*Current(), right) || Tests::AnswerPictureEquations(*Current(), right));
        }
        // The loop also ends early when a round does not start or the game is over; this turns
        // such a short match into a failure.
        ASSERT_EQ(seen.size(), 8u);
        // An empty text would mean that some other mini-game was played.
        for (const std::string& puzzle : seen) EXPECT_FALSE(puzzle.empty());
        clients.push_back(seen);
    }
    EXPECT_EQ(clients[0], clients[1]);
    platform->seed = 5;
    VEDErire::ZuvRandom::ResetForTests();
    StartGame(list);
    ASSERT_TRUE(UntilPlaying());
    // A different seed must change the very first puzzle, or the equality above would prove
    // nothing.
    EXPECT_NE(Puzzle(Current()), clients[0][0]);
}

}  // namespace
