/*
 * Checks how mini-game lists are read from JSON and how the egg count's number pool is drawn. The
 * list tests go through MinigameDataList::Parse or Load, then compare the entries, the positions
 * in leftOut and the captured log lines. A log capture has to exist before the parse it watches,
 * as the parse itself writes the lines. The kind builder, the assets path and the adapter's random
 * source outlive a single call, so the tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::MinigameDataList;


TEST(LogicDataTest, TheShippedListHasSevenPlayableMiniGamesWithTheEggCountAndThePinsInPlace) {
    Engine::Testing::LogCapture logs;
    MinigameDataList list = MinigameDataList::Load();
    ASSERT_EQ(list.GetCount(), 7);
    EXPECT_TRUE(list.leftOut.empty()) << logs.All();
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(list.GetMinigame(i), nullptr);
        EXPECT_EQ(list.GetMinigame(i)->Id, i);
        EXPECT_TRUE(list.IsPlayable(i));
    }
    // dynamic_cast gives null for any other runtime class, so this proves what was built at the
    // position and not just that something is there.
    EXPECT_NE(dynamic_cast<Logic::Minigame5Data*>(list.GetMinigame(Logic::EGG_COUNT_ID)), nullptr);
    EXPECT_NE(dynamic_cast<Logic::MinigameInterstitialData*>(list.GetMinigame(Logic::PINS_ID)), nullptr);
    // Each level must be the egg count's own level class too, since the pool and its draw live on
    // the level and not on the mini-game.
    for (const auto& level : list.GetMinigame(Logic::EGG_COUNT_ID)->DifficultyDataList)
        EXPECT_NE(dynamic_cast<Logic::Minigame5DificultyData*>(level.get()), nullptr);
    EXPECT_EQ(logs.Errors(), 0);
}

TEST(LogicDataTest, DataThatCannotGiveARoundIsLoggedAndLeftOutWhileTheOthersKeepTheirIndices) {
    // Valid entry that opens each case at position 0. What the cases append starts with a comma,
    // so that the joined text stays one JSON array.
    const std::string good = R"({"Id":0,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]})";
    struct Case {
        const char* name;
        std::string entries;
        std::vector<int> leftOut;
        const char* why;
    };
    // In the first case a valid entry is left out because it is the only one listed. In the last
    // three, entry 0 stays playable though its one neighbour is left out, so the need for two is
    // about entries listed, not entries that passed. The "no level" case has a third entry, which
    // must stay at index 2 and not move down to 1.
    const Case cases[] = {
        {"alone", good, {0}, "needs two mini-games"},
        {"no level",
         good + R"(,{"Id":1,"Kind":"Test","DifficultyDataList":[]})" + R"(,{"Id":2,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]})",
         {1},
         "no level"},
        {"unknown template", good + R"(,{"Id":1,"Kind":"Test","DifficultyDataList":[{"Template":"Nothing"}]})", {1},
         "unknown template \"Nothing\""},
        {"wrong id", good + R"(,{"Id":5,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]})", {1},
         "Id 5 at position 1"},
        {"unknown kind", good + R"(,{"Id":1,"Kind":"Chess","DifficultyDataList":[{"Template":"TestMinigame"}]})", {1},
         "kind \"Chess\""},
    };
    for (const Case& c : cases) {
        // One capture per case, so that a message logged by an earlier case cannot satisfy a later
        // one.
        Engine::Testing::LogCapture logs;
        // A bad entry does not fail the parse: a list still comes back, with the entry noted in
        // leftOut.
        std::optional<MinigameDataList> list = MinigameDataList::Parse(R"({"List":[)" + c.entries + "]}", nullptr);
        ASSERT_TRUE(list) << c.name;
        std::vector<int> out;
        for (const auto& [position, why] : list->leftOut) out.push_back(position);
        EXPECT_EQ(out, c.leftOut) << c.name;
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.why)) << c.name << "\n" << logs.All();
        for (int i : c.leftOut) EXPECT_FALSE(list->IsPlayable(i)) << c.name;
        // The reverse check: an index that is not expected in leftOut has to be playable. With {1}
        // left out of three entries, that means 0 and 2.
        for (int i = 0; i < list->GetCount(); ++i) {
            if (std::find(c.leftOut.begin(), c.leftOut.end(), i) == c.leftOut.end()) {
                EXPECT_TRUE(list->IsPlayable(i)) << c.name << " " << i;
            }
        }
    }
}

// A kind's own level class with a field of its own.
class CountedLevel : public MinigameDificultyData {
public:
    int Count = 0;
};

// The JSON side of a level, naming just the field the builder wants. The texts below also carry
// Template and DifficultyTextToShow, which must not make the read fail.
struct CountedLevelRecord {
    int Count = 0;
    ZUV_RECORD(CountedLevelRecord, Count)
};

struct CountedEntryRecord {
    std::vector<CountedLevelRecord> DifficultyDataList;
    ZUV_RECORD(CountedEntryRecord, DifficultyDataList)
};

// The builder sets nothing but Count, yet TipText, Template and DifficultyTextToShow are expected
// on the result. This pins the split of work: the builder makes the objects and reads its own
// fields, and Parse fills in the common ones.
TEST(LogicDataTest, AKindWithABuilderReadsItsOwnFieldsAndAnEntryItCannotReadIsLeftOut) {
    Logic::MinigameKinds::Register(Logic::MinigameKind::Test, [](const std::string& json, std::string* error) {
        std::optional<CountedEntryRecord> record = Engine::Json::FromJson<CountedEntryRecord>(json, error);
        // The empty pointer is spelled out because all returns of a lambda without a declared
        // return type must have the same type; a plain nullptr would not compile beside the
        // shared_ptr returned at the end.
        if (!record) return std::shared_ptr<Logic::MinigameData>();
        // The empty test comes first, since reading element 0 of an empty vector is undefined.
        if (record->DifficultyDataList.empty() || record->DifficultyDataList[0].Count < 0) {
            *error = "a count below 0";
            return std::shared_ptr<Logic::MinigameData>();
        }
        auto data = std::make_shared<Logic::MinigameData>();
        for (const CountedLevelRecord& level : record->DifficultyDataList) {
            auto counted = std::make_shared<CountedLevel>();
            counted->Count = level.Count;
            data->DifficultyDataList.push_back(counted);
        }
        return data;
    });
    Engine::Testing::LogCapture logs;
    std::optional<MinigameDataList> list = MinigameDataList::Parse(
        R"({"List":[{"Id":0,"Kind":"Test","TipText":"#A","DifficultyDataList":[{"Template":"TestMinigame","DifficultyTextToShow":"#L","Count":4},{"Template":"TestMinigame","Count":9}]},)"
        R"({"Id":1,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame","Count":-2}]},)"
        R"({"Id":2,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame","Count":1}]}]})",
        nullptr);
    // The builder is taken back before the first ASSERT. A failed ASSERT leaves the test at once,
    // and the builder would then stay registered for later tests that use the "Test" kind.
    Logic::MinigameKinds::Register(Logic::MinigameKind::Test, {});
    ASSERT_TRUE(list);
    const Logic::MinigameData* first = list->GetMinigame(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TipText, "#A");
    ASSERT_EQ(first->DifficultyDataList.size(), 2u);
    // Looks at the second level, whose 9 differs from the first one's 4, so a value written to the
    // wrong level would show.
    const auto* level = dynamic_cast<const CountedLevel*>(first->DifficultyDataList[1].get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Count, 9);
    EXPECT_EQ(first->DifficultyDataList[0]->DifficultyTextToShow, "#L");
    EXPECT_EQ(first->DifficultyDataList[1]->Template, "TestMinigame");
    EXPECT_FALSE(list->IsPlayable(1));
    EXPECT_TRUE(list->IsPlayable(2));
    // The text in brackets is what the builder wrote to its error argument, so a builder's reason
    // must reach the log unchanged.
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 1 is left out of the draw: its fields cannot be read (a count below 0)"))
        << logs.All();
}

TEST(LogicDataTest, ADamagedOrMissingAssetGivesAnEmptyListAndALogLine) {
    std::string error;
    // Text cut off in the middle of an entry gives no list at all, unlike a well-formed entry with
    // bad content.
    EXPECT_FALSE(MinigameDataList::Parse(R"({"List":[{"Id":0,)", &error));
    EXPECT_FALSE(error.empty());
    Engine::Testing::LogCapture logs;
    Engine::BuildSettings::SetAssetsPathForTests(std::string("/nonexistent-logic-assets"));
    MinigameDataList missing = MinigameDataList::Load();
    // Put back before the checks, so that later loads find the real assets whatever the checks
    // say.
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "\"LogicMinigames\" is missing")) << logs.All();
}

// Each draw asks for an index from 0 up to, but not including, the number of elements left. From
// {3,5,7}, answer 1 takes 5 and leaves {3,7}; answer 0 takes 3; answer 0 takes 7. The pool is then
// empty and refills, so the bound is 3 again and answer 2 takes 7.
TEST(LogicDataTest, TheEggCountPoolGivesEveryCountOnceInDrawOrderThenRefills) {
    Kits::VedErireAdapter::ResetForTests();
    Kits::VedErireAdapter::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
    std::vector<std::pair<int, int>> draws;
    const std::vector<int> answers = {1, 0, 0, 2};
    Kits::VedErireAdapter::SetRandomSourceForTests([&](int lo, int hi) {
        draws.emplace_back(lo, hi);
        // The draw has just been recorded, so the size less one is its own position. There are
        // four answers for the four draws made below.
        return answers[draws.size() - 1];
    });
    Logic::Minigame5DificultyData pool;
    pool.Elements = {3, 5, 7};
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) got.push_back(pool.SelectElementsNumber());
    EXPECT_EQ(got, (std::vector<int>{5, 3, 7, 7}));
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}, {0, 3}}));
    // One element has been taken since the refill, so a full pool here shows that restoring does
    // not wait for it to run empty.
    pool.RestoreLevels();
    EXPECT_EQ(*pool._elementsToSelect, pool.Elements);
    Kits::VedErireAdapter::ResetForTests();
}

}  // namespace
