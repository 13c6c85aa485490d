// Two clients of one match draw the badge boards from the same seed: the same puzzle, in full.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Tests/Games/LogicChallenge/BadgesFixture.h"

namespace {

// The entry at Id 0 and one left out at Id 1, so that every pick lands on the entry.
std::shared_ptr<Logic::MinigameDataList> Alone(const std::string& entry) {
    const std::string text = R"({"List":[)" + entry +
                             R"(,{"Id":1,"Kind":"Test","DifficultyDataList":[{"Template":"Nowhere"}]}]})";
    return std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr));
}

class BadgesSeedTest : public Tests::BadgesTest {
protected:
    // What a player sees of the board once it is complete, as text.
    std::string Board() {
        std::string out;
        if (auto* order = dynamic_cast<Logic::Minigame1*>(Current())) {
            EXPECT_TRUE(runner->StepUntil([&] { return order->OrderFixed(); }, 600));
            out += order->CountLowToHigh() ? "up" : "down";
            for (int slot : order->ChosenSlots()) {
                const Logic::BadgeOrder& badge = *order->Badges()[static_cast<std::size_t>(slot)];
                out += " " + std::to_string(slot) + ":" + std::to_string(badge.GetNumber()) + ":" +
                       Engine::ColorUtility::ToHtmlStringRGB(badge._topImage->color());
            }
        } else if (auto* odd = dynamic_cast<Logic::Minigame2*>(Current())) {
            for (const auto& badge : odd->BadgesInSequence())
                out += " " + std::to_string(odd->SlotOf(badge.Get())) + ":" + badge->ShapePicture() + ":" +
                       Engine::ColorUtility::ToHtmlStringRGB(badge->ShapeColor());
            out += " single " + std::to_string(odd->SlotOf(odd->SingleBadge()));
        }
        return out;
    }
};

TEST_F(BadgesSeedTest, OneSeedGivesBothClientsTheSamePuzzleAndAnotherSeedAnother) {
    const std::string entries[] = {
        Tests::OrderBadgesEntry(R"("BadgesNumber":6,"CanNumbersBeNegative":true,"rangeNumber":{"x":40,"y":-40})"),
        Tests::OddBadgeEntry(R"("NumberOfPairs":5,"AllowedSpriteTypes":2,"PlainSprites":true,"HalfSprites":true,"BorderSprites":true)"),
    };
    for (const std::string& entry : entries) {
        std::vector<std::string> boards;
        for (int seed : {777, 777, 778}) {
            platform->seed = seed;
            StartBadges(Alone(entry), {});
            ASSERT_NE(Current(), nullptr);
            boards.push_back(Board());
        }
        EXPECT_FALSE(boards[0].empty());
        EXPECT_EQ(boards[0], boards[1]);
        EXPECT_NE(boards[0], boards[2]);
    }
}

}  // namespace
