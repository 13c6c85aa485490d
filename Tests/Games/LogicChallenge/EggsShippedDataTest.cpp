// Every level of the shipped egg count and picture equations gives a puzzle from any seed, with
// its answer on one button and distinct wrong ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

class EggsShippedDataTest : public Tests::LogicTest {
protected:
    // The shipped mini-game `id` at one level, first in a match whose other draws come from `seed`.
    Logic::Minigame* Play(int id, std::size_t level, unsigned seed) {
        auto list = std::make_shared<Logic::MinigameDataList>(Logic::MinigameDataList::Load());
        Logic::MinigameData* data = list->GetMinigame(id);
        if (!data || level >= data->DifficultyDataList.size()) return nullptr;
        data->DifficultyDataList = {data->DifficultyDataList[level]};
        Kits::VedErireAdapter::SetRandomSourceForTests([id, first = true, random = std::mt19937(seed)](int lo, int hi) mutable {
            if (std::exchange(first, false)) return id;
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(random);
        });
        StartGame(list);
        return UntilPlaying() ? Current() : nullptr;
    }
};

TEST_F(EggsShippedDataTest, EveryEggLevelCountsItsShownAskedEggs) {
    for (std::size_t level = 0; level < 3; ++level) {
        for (unsigned seed = 0; seed < 25; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            auto* eggs = dynamic_cast<Logic::Minigame5*>(Play(Logic::EGG_COUNT_ID, level, seed));
            ASSERT_NE(eggs, nullptr);
            int asked = 0;
            for (const auto& egg : eggs->_eggBadges)
                asked += egg->IsShown() && egg->Picture() == eggs->_correctSprite && egg->EggColor() == eggs->_correctColor;
            EXPECT_EQ(asked, eggs->_correctAmount);
            EXPECT_FALSE(eggs->_correctColor == eggs->_incorrectColor && eggs->_correctSprite == eggs->_incorrectSprite);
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
            ASSERT_EQ(labels.size(), game->QuestionRow() == 3 ? 4u : 3u);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const bool right = static_cast<int>(i) == game->_correctNumber;
                EXPECT_EQ(labels[i] == std::to_string(game->returnNumber), right) << labels[i];
                if (!right) {
                    EXPECT_NE(labels[i], "0");
                }
            }
            EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
        }
    }
}

}  // namespace
