/*
 * Checks the level text generator, the list of level entries and the choice of a level for a
 * match. Seeded tests look at properties that hold whatever is drawn, while scripted ones replace
 * the random source with ScriptedDraws to fix the answers and inspect the bounds asked for. A text
 * runs from the top row down, with a digit and a space per cell: 0 closes a nine-bubble line, 1 is
 * an animal and 2 to 8 are colours. The list tests feed JSON to LevelInfoConfig and count the
 * logged errors.
 */
#include "Games/Bubble/Models/RandomLevelGenerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Games/Bubble/Models/LevelInfo.h"
#include "Games/Bubble/Models/LevelText.h"
#include "Games/Bubble/Models/MatchLevel.h"
#include "Tests/Support/LogCapture.h"

using Bubble::BubbleColor;
using Bubble::LevelInfo;
using Bubble::LevelInfoConfig;
using Bubble::MatchLevel;
using Bubble::RandomLevelGenerator;
using VEDErire::ZuvRandom;

namespace {

// Answers each draw from a script, then walks each range upward (so that distinct values come),
// and keeps every call's bounds.
struct ScriptedDraws {
    explicit ScriptedDraws(std::deque<int> script = {}, int zerosAfter = 0) : answers(std::move(script)) {
        answers.insert(answers.end(), static_cast<std::size_t>(zerosAfter), 0);
    }
    RandomLevelGenerator::Draw Draw() {
        // The lambda keeps a pointer to this object, so the ScriptedDraws must outlive the
        // generator that uses it.
        return [this](int32_t min, int32_t max) {
            calls.emplace_back(min, max);
            // One counter serves all ranges: with no script, bounds (0, 7), (0, 6), (0, 5) and (1,
            // 4) give 0, 1, 2 and then 1 + 3 % 3 = 1. Successive draws from one range differ until
            // it wraps, so redrawing a repeated row comes to an end.
            if (answers.empty()) return min + static_cast<int32_t>(walked++ % (max - min));
            // Scripted answers are handed out as they are, without being fitted to min and max, so
            // a script must follow the order of draws exactly.
            const int value = answers.front();
            answers.pop_front();
            return value;
        };
    }
    std::deque<int> answers;
    std::vector<std::pair<int, int>> calls;
    int walked = 0;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The cell values of one line.
std::vector<int> Cells(const std::string& line) {
    std::vector<int> cells;
    for (std::size_t i = 0; i < line.size(); i += 2) cells.push_back(line[i] - '0');
    return cells;
}

LevelInfo Level(std::vector<int> percentages, int topAnimalRow, int timeForNewLine = 10) {
    LevelInfo level;
    level.Percentages = std::move(percentages);
    level.TopAnimalRow = topAnimalRow;
    level.TimeForNewLine = timeForNewLine;
    return level;
}

class BubbleLevelGenerator : public ::testing::Test {
protected:
    // The seeded tests change a random source shared between tests; the reset keeps one test's
    // seed from reaching the next.
    void TearDown() override { ZuvRandom::ResetForTests(); }
};

}  // namespace

TEST_F(BubbleLevelGenerator, GeneratedTextsKeepTheirShapeOnEverySeed) {
    // A top row of 4 is the tightest case, as the four animals then fill rows 1 to 4. Seven
    // weights use the whole colour pool, and 50 reaches the first line.
    const LevelInfo levels[] = {Level({50, 30, 20}, 4), Level({20, 20, 20, 20, 10, 5, 5}, 12), Level({40, 30, 30}, 50)};
    for (const LevelInfo& level : levels) {
        for (int seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", top row " + std::to_string(level.TopAnimalRow));
            ZuvRandom::InitState(seed);
            const std::string text = RandomLevelGenerator().GenerateRandomLevel(level);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), '\n');
            const std::vector<std::string> lines = Lines(text);
            ASSERT_EQ(lines.size(), 50u);
            std::set<int> animalRows;
            int animals = 0;
            std::set<int> colours;
            for (int j = 0; j < 50; ++j) {
                const std::string& line = lines[static_cast<std::size_t>(j)];
                ASSERT_EQ(line.size(), 20u) << "line " << j;
                for (std::size_t i = 1; i < line.size(); i += 2) ASSERT_EQ(line[i], ' ');
                const std::vector<int> cells = Cells(line);
                for (int k = 0; k < 10; ++k) {
                    const int cell = cells[static_cast<std::size_t>(k)];
                    if (j % 2 == 0 && k == 9) {
                        EXPECT_EQ(cell, 0) << "an even line closes with 0, line " << j;
                        continue;
                    }
                    EXPECT_NE(cell, 0) << "line " << j << " column " << k;
                    if (cell == 1) {
                        ++animals;
                        animalRows.insert(50 - j);
                    } else {
                        colours.insert(cell);
                    }
                }
            }
            EXPECT_EQ(animals, 4);
            EXPECT_EQ(animalRows.size(), 4u) << "one animal to a row";
            EXPECT_EQ(animalRows.count(level.TopAnimalRow), 1u);
            EXPECT_GE(*animalRows.begin(), 1);
            EXPECT_LE(*animalRows.rbegin(), level.TopAnimalRow);
            EXPECT_LE(colours.size(), level.Percentages.size());
            for (int colour : colours) {
                EXPECT_GE(colour, 2);
                EXPECT_LE(colour, 8);
            }
        }
    }
}

TEST_F(BubbleLevelGenerator, AnimalsOnEvenLinesNeverTakeTheLastColumn) {
    // Every line of rows 1 to 50 may hold an animal only if its row is drawn; a top row of 50 puts
    // one on line 0, an even line, whose column draw has 9 places.
    for (int seed = 0; seed < 60; ++seed) {
        ZuvRandom::InitState(seed);
        const std::vector<std::string> lines = Lines(RandomLevelGenerator().GenerateRandomLevel(Level({1, 1, 1}, 50)));
        for (std::size_t j = 0; j < lines.size(); j += 2) EXPECT_NE(Cells(lines[j])[9], 1) << "seed " << seed;
    }
}

TEST_F(BubbleLevelGenerator, DrawsComeInTheirFixedOrder) {
    // Colours: pool places 0, 0, 0 give Blue, Red, Green. Animal rows after 4: 1, 1 (repeated), 2, 3.
    ScriptedDraws draws({0, 0, 0, 1, 1, 2, 3}, 600);
    const std::string text = RandomLevelGenerator(draws.Draw()).GenerateRandomLevel(Level({50, 30, 20}, 4));
    ASSERT_GE(draws.calls.size(), 7u);
    const std::vector<std::pair<int, int>> head(draws.calls.begin(), draws.calls.begin() + 7);
    // The colour bounds shrink from 7 to 5 because a picked colour leaves the pool. Rows come from
    // 1 to 3, the upper bound being exclusive, and are asked for four times since the second 1 is
    // a repeat and is drawn again.
    EXPECT_EQ(head, (std::vector<std::pair<int, int>>{{0, 7}, {0, 6}, {0, 5}, {1, 4}, {1, 4}, {1, 4}, {1, 4}}));
    // 50 lines: 25 of 9 colour draws and 25 of 10, one fewer on each of the four animal lines,
    // which draw their column first.
    EXPECT_EQ(draws.calls.size(), 7u + 25 * 9 + 25 * 10 - 4 + 4);
    // Line 46 (row 4) is even: its column draw has 9 places and comes before its colours.
    std::size_t line46 = 7 + 23 * 9 + 23 * 10;
    // The 46 lines above hold 23 * 9 + 23 * 10 = 437 colour draws and no animal, so after the
    // first 7 draws this line starts at index 444.
    EXPECT_EQ(draws.calls[line46], (std::pair<int, int>{0, 9}));
    EXPECT_EQ(draws.calls[line46 + 1], (std::pair<int, int>{0, 100}));
    // Line 47 (row 3) is odd: 10 places.
    EXPECT_EQ(draws.calls[line46 + 1 + 8], (std::pair<int, int>{0, 10}));
    // Column draw 0 puts the animal first, the eight zeros after it give Blue, written as 2, and
    // the line closes with 0.
    EXPECT_EQ(Lines(text)[46], "1 2 2 2 2 2 2 2 2 0 ");
}

TEST_F(BubbleLevelGenerator, WeightsMapTheirRunningSums) {
    // With 50, 30, 20 the first colour takes 0 to 50, the second 51 to 80, the third 81 to 99.
    const LevelInfo level = Level({50, 30, 20}, 4);
    struct Case {
        int b;
        char colour;
    };
    // The running sums are 50, 80 and 100, and a draw equal to a sum of 50 or 80 still belongs to
    // that colour. The first colour thus gets 51 values and the last 19.
    const Case cases[] = {{0, '2'}, {50, '2'}, {51, '3'}, {80, '3'}, {81, '4'}, {99, '4'}};
    for (const Case& c : cases) {
        SCOPED_TRACE("b = " + std::to_string(c.b));
        // Colours Blue, Red, Green; rows 1, 2, 3; then line 0's first colour draw.
        ScriptedDraws draws({0, 0, 0, 1, 2, 3, c.b});
        const std::string text = RandomLevelGenerator(draws.Draw()).GenerateRandomLevel(level);
        EXPECT_EQ(text[0], c.colour);
    }
}

TEST_F(BubbleLevelGenerator, ColoursAreDistinctAndComeFromThePoolInItsOrder) {
    // Places 6, 0, 4: Pink, then Blue, then (of Red Green Yellow Orange Purple) Purple.
    ScriptedDraws draws({6, 0, 4, 1, 2, 3}, 600);
    const LevelInfo level = Level({10, 10, 10}, 4);
    RandomLevelGenerator generator(draws.Draw());
    const std::string text = generator.GenerateRandomLevel(level);
    const std::vector<BubbleColor> colours = Bubble::LevelText::AvailableColors(text);
    // Every later draw answers 0, so only the first colour appears.
    EXPECT_EQ(colours, (std::vector<BubbleColor>{BubbleColor::Pink}));

    ScriptedDraws high({6, 0, 4, 1, 2, 3});
    // The weights add up to 30, so 29 is the highest colour draw. It lies past the running sums 10
    // and 20 and picks the third colour; 500 answers are more than a level draws.
    for (int i = 0; i < 500; ++i) high.answers.push_back(29);
    const std::string last = RandomLevelGenerator(high.Draw()).GenerateRandomLevel(level);
    EXPECT_EQ(Bubble::LevelText::AvailableColors(last), (std::vector<BubbleColor>{BubbleColor::Purple}));
}

TEST_F(BubbleLevelGenerator, OneColourEntryFillsTheLevelWithThatColour) {
    ZuvRandom::InitState(7);
    // The generator itself accepts a single weight, although LevelInfoConfig refuses a level with
    // two.
    const std::string text = RandomLevelGenerator().GenerateRandomLevel(Level({5}, 6));
    EXPECT_EQ(Bubble::LevelText::AvailableColors(text).size(), 1u);
}

TEST_F(BubbleLevelGenerator, EntriesItCannotUseGiveAnErrorAndNoDraw) {
    // Eight weights exceed the pool of seven colours. A top row of 3 leaves two rows for the other
    // three animals, so drawing until the rows differ could not finish; such an entry has to be
    // turned down first.
    const LevelInfo cases[] = {Level({}, 8), Level({1, 1, 1, 1, 1, 1, 1, 1}, 8), Level({0, 0, 0}, 8),
                               Level({10, -5, 10}, 8), Level({10, 10, 10}, 3)};
    for (const LevelInfo& level : cases) {
        Engine::Testing::LogCapture log;
        ScriptedDraws draws;
        EXPECT_EQ(RandomLevelGenerator(draws.Draw()).GenerateRandomLevel(level), "");
        // Refusal happens before the random source is touched, so a bad entry does not shift later
        // draws.
        EXPECT_TRUE(draws.calls.empty());
        EXPECT_EQ(log.Errors(), 1);
    }
}

TEST_F(BubbleLevelGenerator, FixedTextsAndTheirColours) {
    const std::vector<std::string> tutorial = Lines(RandomLevelGenerator::GenerateTutorialLevel());
    ASSERT_EQ(tutorial.size(), 10u);
    EXPECT_EQ(tutorial.front(), "3 3 3 3 3 3 3 3 3 0 ");
    EXPECT_EQ(tutorial.back(), "2 2 2 2 2 2 2 2 2 2 ");
    EXPECT_NE(RandomLevelGenerator::GenerateTutorialLevel().back(), '\n');
    // Colours are listed in the order they first appear from the top: the first line is all 3, so
    // Red leads.
    EXPECT_EQ(Bubble::LevelText::AvailableColors(RandomLevelGenerator::GenerateTutorialLevel()),
              (std::vector<BubbleColor>{BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Green, BubbleColor::Blue}));
    const std::vector<std::string> combo = Lines(Bubble::LevelText::TutorialComboLevel());
    EXPECT_EQ(combo, (std::vector<std::string>{"5 5 5 5 5 5 5 5 5 0 ", "5 5 5 5 5 5 5 5 5 5 ", "2 2 5 5 1 5 5 2 2 0 ",
                                               "2 2 2 2 5 5 2 2 2 2 "}));
    EXPECT_EQ(Bubble::LevelText::AvailableColors(Bubble::LevelText::TutorialComboLevel()),
              (std::vector<BubbleColor>{BubbleColor::Yellow, BubbleColor::Blue}));
}

TEST_F(BubbleLevelGenerator, TheSameSeedGivesTheSameLevel) {
    const LevelInfoConfig shipped = LevelInfoConfig::Load();
    // An unplayable list would give the same tutorial text for any seed, and comparing the texts
    // would prove nothing.
    ASSERT_TRUE(shipped.CanBePlayed());
    std::set<std::string> texts;
    for (int seed : {3, 1234567, -42}) {
        ZuvRandom::InitState(seed);
        const MatchLevel first = MatchLevel::Choose(shipped, false);
        // Taken right after the level, this draw marks how far the sequence has moved, to be
        // matched after the second level.
        const int next = ZuvRandom::Range(0, 1000000);
        ZuvRandom::InitState(seed);
        const MatchLevel second = MatchLevel::Choose(shipped, false);
        EXPECT_EQ(first.number, second.number);
        EXPECT_EQ(first.text, second.text);
        EXPECT_EQ(first.colors, second.colors);
        EXPECT_EQ(ZuvRandom::Range(0, 1000000), next) << "the draws after the level stay aligned";
        texts.insert(first.text);
    }
    EXPECT_EQ(texts.size(), 3u);
}

TEST_F(BubbleLevelGenerator, AMatchNeverPlaysTheFirstEntry) {
    LevelInfoConfig levels;
    levels.Levels = {Level({1, 1, 1}, 4, 7), Level({1, 1, 1}, 5, 8), Level({1, 1, 1}, 6, 9)};
    ScriptedDraws draws;
    const MatchLevel level = MatchLevel::Choose(levels, false, draws.Draw());
    ASSERT_FALSE(draws.calls.empty());
    // Entry 0 is outside the bounds, and the unscripted walk answers 1 + 0 % 2 = 1, so entry 1
    // with its time of 8 is chosen.
    EXPECT_EQ(draws.calls.front(), (std::pair<int, int>{1, 3}));
    EXPECT_EQ(level.number, 1);
    EXPECT_EQ(level.timeForNewLine, 8);
    EXPECT_EQ(Lines(level.text).size(), 50u);
}

TEST_F(BubbleLevelGenerator, ATutorialMatchDrawsItsNumberButPlaysTheFixedText) {
    ScriptedDraws draws({2});
    LevelInfoConfig levels;
    levels.Levels = {Level({1, 1, 1}, 4), Level({1, 1, 1}, 5), Level({1, 1, 1}, 6, 12)};
    const MatchLevel level = MatchLevel::Choose(levels, true, draws.Draw());
    // One draw picks the entry and none build a text; the entry still supplies the number and the
    // new-line time of 12.
    EXPECT_EQ(draws.calls.size(), 1u);
    EXPECT_EQ(level.number, 2);
    EXPECT_EQ(level.text, RandomLevelGenerator::GenerateTutorialLevel());
    EXPECT_EQ(level.timeForNewLine, 12);
}

TEST(BubbleLevelList, TheShippedListPasses) {
    Engine::Testing::LogCapture log;
    const LevelInfoConfig shipped = LevelInfoConfig::Load();
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_GE(shipped.Levels.size(), 2u);
    for (const LevelInfo& level : shipped.Levels) EXPECT_EQ(level.Fault(), "");
}

TEST(BubbleLevelList, LevelsOutOfTheLimitsAreRefused) {
    const std::string good = R"({"Percentages": [50, 30, 20], "TopAnimalRow": 8, "TimeForNewLine": 10})";
    struct Case {
        const char* name;
        std::string bad;
        const char* fault;
    };
    // Each bad level breaks one limit. The negative weight stands among others that bring the sum
    // to 100, so the sum alone would not reveal it, and rows 3 and 51 lie just outside 4 to 50.
    const Case cases[] = {
        {"two colours", R"({"Percentages": [50, 50], "TopAnimalRow": 8})", "2 colours"},
        {"eight colours", R"({"Percentages": [1, 1, 1, 1, 1, 1, 1, 1], "TopAnimalRow": 8})", "8 colours"},
        {"a weight sum of 0", R"({"Percentages": [0, 0, 0], "TopAnimalRow": 8})", "a weight sum of 0"},
        {"a negative weight", R"({"Percentages": [60, -10, 50], "TopAnimalRow": 8})", "a negative weight (-10)"},
        {"a top animal row of 3", R"({"Percentages": [50, 30, 20], "TopAnimalRow": 3})", "TopAnimalRow 3"},
        {"a top animal row of 51", R"({"Percentages": [50, 30, 20], "TopAnimalRow": 51})", "TopAnimalRow 51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        // The bad level sits second of four, and positions count from 0, hence level 1 in the
        // message and three levels left.
        const LevelInfoConfig list =
            LevelInfoConfig::Parse(R"({"Levels": [)" + good + "," + c.bad + "," + good + "," + good + "]}", "test");
        EXPECT_EQ(list.Levels.size(), 3u) << "the refused level is left out";
        EXPECT_TRUE(list.CanBePlayed());
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "level 1 of test is refused: " + std::string(c.fault)))
            << log.All();
    }
}

TEST(BubbleLevelList, ListsThatCannotBePlayedAreRefusedWhole) {
    const std::string good = R"({"Percentages": [50, 30, 20], "TopAnimalRow": 8})";
    struct Case {
        const char* name;
        std::string text;
        int errors;
    };
    // A match never plays entry 0, so a list needs two usable entries. Where a level is refused
    // and too few remain, both are logged, which makes two errors.
    const Case cases[] = {
        {"one entry", R"({"Levels": [)" + good + "]}", 1},
        {"no entry", R"({"Levels": []})", 1},
        {"one entry left after a refusal", R"({"Levels": [)" + good + R"(, {"Percentages": [1]}]})", 2},
        {"a damaged file, told by the reader and the list", R"({"Levels": [)" + good, 2},
        {"a wrong field type", R"({"Levels": "many"})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        const LevelInfoConfig list = LevelInfoConfig::Parse(c.text, "test");
        EXPECT_FALSE(list.CanBePlayed());
        EXPECT_EQ(log.Errors(), c.errors) << log.All();

        // The match then plays the fixed tutorial level without drawing.
        ScriptedDraws draws;
        const MatchLevel level = MatchLevel::Choose(list, false, draws.Draw());
        EXPECT_TRUE(draws.calls.empty());
        EXPECT_EQ(level.text, RandomLevelGenerator::GenerateTutorialLevel());
        EXPECT_EQ(level.number, 0);
    }
}
