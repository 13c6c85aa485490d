/*
 * Checks how the random-avatar set is filled from the avatar list and handed out one at a time. A
 * fill draws up to thirty indexes that earlier fills have not used, remembers them, and starts
 * over once too few are left. GetImage then walks the set in a circle and fills it first if it is
 * empty. Avatars are named by their index, so the tests can read back which ones were drawn.
 */
#include "Code/UI/Utilities/ImageRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/Random.h"

using namespace VEDErire;

namespace {

// A random-avatar set over a list of n avatars named "0", "1", ...
class ImageRandomTest : public ::testing::Test {
protected:
    void Avatars(int n) {
        auto database = std::make_shared<AvatarDatabase>();
        for (int i = 0; i < n; ++i)
            database->items.push_back(Engine::Sprite::Create(std::to_string(i), {8, 8}));
        service.SetAvatarDatabase(database);
    }
    // Equal indexes collapse here, so a set as large as avatarsLoaded proves that nothing was
    // drawn twice.
    std::set<int> Set() const {
        std::set<int> indexes;
        for (const Engine::Sprite& sprite : random.avatarsLoaded) indexes.insert(std::stoi(sprite.name));
        return indexes;
    }

    ImageService service{nullptr, nullptr};
    // Refers into service, which therefore has to be declared first.
    ImageRandom& random = service.GetRandomService();
};

TEST_F(ImageRandomTest, AFillDrawsThirtyNewAvatarsWhileAtLeastThirtyFiveAreUndrawnAndNeverAvatarZero) {
    // A fixed seed makes the draws the same on every run.
    Engine::Random::InitState(7);
    Avatars(100);
    random.RefreshCache();
    const std::set<int> first = Set();
    EXPECT_EQ(random.avatarsLoaded.size(), 30u);
    EXPECT_EQ(first.size(), 30u);
    EXPECT_FALSE(first.contains(0));
    // 70 undrawn: the next 30 are all new.
    random.RefreshCache();
    const std::set<int> second = Set();
    EXPECT_EQ(second.size(), 30u);
    EXPECT_FALSE(second.contains(0));
    for (int index : second) {
        EXPECT_FALSE(first.contains(index)) << index;
    }
    // numbers collects the indexes drawn over all fills so far, here 30 + 30.
    EXPECT_EQ(random.numbers.size(), 60u);
    // 40 undrawn still: again new ones. Then only 10 are left, fewer than 35: the whole list again.
    random.RefreshCache();
    EXPECT_EQ(random.numbers.size(), 90u);
    random.RefreshCache();
    // The record was emptied and holds just the newest fill.
    EXPECT_EQ(random.numbers.size(), 30u);
    EXPECT_EQ(Set().size(), 30u);
    EXPECT_FALSE(Set().contains(0));
}

TEST_F(ImageRandomTest, TheFirstAvatarAfterAFillIsAtPositionOneAndPositionZeroComesAfterTheWrap) {
    Avatars(40);
    EXPECT_TRUE(random.avatarsLoaded.empty());
    auto first = random.GetImage();
    ASSERT_EQ(random.avatarsLoaded.size(), 30u);
    ASSERT_TRUE(first);
    // The position moves on before it is read, so the walk starts at 1 and reaches 0 only after
    // position 29.
    EXPECT_EQ(first->name, random.avatarsLoaded[1].name);
    for (std::size_t i = 2; i < 30; ++i) {
        EXPECT_EQ(random.GetImage()->name, random.avatarsLoaded[i].name);
    }
    EXPECT_EQ(random.GetImage()->name, random.avatarsLoaded[0].name);
    EXPECT_EQ(random.GetImage()->name, random.avatarsLoaded[1].name);
}

TEST_F(ImageRandomTest, AShortListGivesEveryAvatarButZeroAndNoListGivesNone) {
    // The set holds the smaller of 30 and the list size less one, as avatar 0 is left out: 31
    // gives 30, 30 gives 29, 1 gives none.
    struct Case {
        int avatars;
        std::size_t setSize;
    } cases[] = {{31, 30}, {30, 29}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatars);
        Avatars(c.avatars);
        // The recorded indexes belong to the previous, longer list and would count as drawn in
        // this one.
        random.numbers.clear();
        // A short list has too few undrawn avatars for a second fill, so every fill must start
        // over and still give the full size.
        for (int fill = 0; fill < 3; ++fill) {
            random.RefreshCache();
            EXPECT_EQ(random.avatarsLoaded.size(), c.setSize);
            EXPECT_FALSE(Set().contains(0));
        }
        if (c.setSize == 0) {
            EXPECT_FALSE(random.GetImage());
        } else {
            for (int i = 0; i < 5; ++i) {
                EXPECT_NE(random.GetImage()->name, "0");
            }
        }
    }
    service.SetAvatarDatabase(nullptr);
    random.RefreshCache();
    EXPECT_FALSE(random.GetImage());
}

}  // namespace
