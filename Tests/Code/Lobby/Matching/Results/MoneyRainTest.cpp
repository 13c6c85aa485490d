// The money rains of the result screen and of the successful-withdrawal popup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/Wallet/AnimPanelWithdraw.h"
#include "Code/Wallet/WithdrawSuccessPopup.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Lobby/Matching/Results/ResultsFixture.h"

using namespace VEDErire;

namespace {

// The rain under test is the view's animPanelRV, and what it drops collects in view->itemList. The
// tests judge the rain by the size of that list and by the sprites in it.
class MoneyRainTest : public Tests::ResultsOnLoopback {
protected:
    AnimPanelRV& Rain() { return *view->animPanelRV; }
    // A set of names, so two lists compare equal whatever their order or repeats.
    std::set<std::string> SpriteNames(const std::vector<Engine::Sprite>& sprites) {
        std::set<std::string> names;
        for (const Engine::Sprite& sprite : sprites) names.insert(sprite.name);
        return names;
    }
    // The sprites of the items rained so far.
    std::set<std::string> Rained() const {
        std::set<std::string> names;
        // A ref in the list turns false once its object is destroyed, and an item may have no
        // image or sprite, so each step is checked before the name is read.
        for (const Engine::Ref<Engine::GameObject>& item : view->itemList)
            if (item)
                if (auto* image = item->GetComponent<Engine::Image>(); image && image->sprite())
                    names.insert(image->sprite()->name);
        return names;
    }
    // Empties the list as well as destroying the items, so the counts and names of the next round
    // start from nothing.
    void ClearItems() {
        for (Engine::Ref<Engine::GameObject>& item : view->itemList)
            if (item) Engine::DestroyImmediate(item.Get());
        view->itemList.clear();
    }
};

}  // namespace

TEST_F(MoneyRainTest, AWinRainsBillsFromATotalOfFiveCoinsBelowAndMoneyAlsoForSpinsEarnings) {
    // The line between coins and bills lies at exactly 5: 4.99 still rains coins. It holds for
    // euros and for spins (GG) alike, and the last row shows that a winner with no earnings still
    // gets bills from a total of 7.
    struct Case {
        float total;
        const char* earning;  // "" for a winner without earnings
        bool bills;
    } cases[] = {{5, "EUR", true}, {4.99f, "EUR", false}, {5, "GG", true}, {2, "GG", false}, {7, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + c.earning);
        ClearItems();
        MatchEndData match = Duel("W", "L", c.total, "EUR");
        if (*c.earning) match.players[0].earnings = {{c.total, c.earning}};
        Rain().SetUp(match);
        EXPECT_TRUE(Rain().Anim);
        // The list is chosen inside SetUp, so it can be compared before any time has passed.
        EXPECT_EQ(SpriteNames(Rain().CurrentSpriteList()),
                  SpriteNames(c.bills ? Rain().m_billsSpriteList : Rain().m_coinsSpriteList));
        // Just over one two-second cycle, so items must have fallen by now.
        run.RunFor(2.1);
        // Without this the loop over the rained names would pass on an empty list.
        ASSERT_FALSE(view->itemList.empty());
        for (const std::string& name : Rained())
            EXPECT_TRUE(SpriteNames(Rain().CurrentSpriteList()).count(name)) << name;
        // Stopped before the next case clears the list, or the old rain could add items of the
        // wrong kind to it.
        Rain().StopAnim();
    }
    // A loss rains nothing.
    ClearItems();
    Rain().SetUp(Duel("L", "W"));
    EXPECT_FALSE(Rain().Anim);
    run.RunFor(2.1);
    EXPECT_TRUE(view->itemList.empty());
}

TEST_F(MoneyRainTest, FourToSixSpawnsMakeFourOrFiveItemsEveryTwoSecondsUntilTheFlagIsCleared) {
    // The expected numbers below rest on these two limits, so a changed template fails here first.
    // The upper limit is not reached: 4 to 6 gives 4 or 5.
    ASSERT_EQ(Rain().m_minNumberSpawnsPerSecond, 4);
    ASSERT_EQ(Rain().m_maxNumberSpawnsPerSecond, 6);
    std::set<int> counts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the drawn count repeatable. Twelve seeds are enough to meet both
        // counts, which the last line checks.
        Engine::Random::InitState(seed);
        ClearItems();
        MatchEndData match = Duel("W", "L", 5, "EUR");
        match.players[0].earnings = {{5, "EUR"}};
        Rain().SetUp(match);
        const int n = Rain().NumberSpawnsPerSecond();
        counts.insert(n);
        // The first item comes at once, then one every 2/n s: n in each two seconds.
        run.RunFor(2 - 0.5 / n);
        EXPECT_EQ(view->itemList.size(), static_cast<std::size_t>(n));
        // One more full cycle, so the list doubles: with n = 4 it holds 8 items at 3.875 s.
        run.RunFor(2);
        EXPECT_EQ(view->itemList.size(), static_cast<std::size_t>(2 * n));
        // The buttons panel clears the flag: the cycle under way ends, no new one starts.
        Rain().Anim = false;
        // Longer than two cycles, so a rain that went on would pass the limit of 3 * n below. With
        // n = 4 it would hold over 12 items by then.
        run.RunFor(4.5);
        EXPECT_FALSE(Rain().Raining());
        EXPECT_LE(view->itemList.size(), static_cast<std::size_t>(3 * n));
        Rain().StopAnim();
    }
    EXPECT_EQ(counts, (std::set<int>{4, 5}));
}

TEST_F(MoneyRainTest, TheWithdrawalBurstsSevenTimesItsCountAndRainsTwoEveryHalfSecondOfRealTime) {
    std::set<std::size_t> bursts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        Engine::GameObject* made = Engine::Instantiate(SuccessfulWithdrawPopUp::MakeTemplate(), view->transform());
        ASSERT_NE(made, nullptr);
        auto* popup = made->GetComponent<SuccessfulWithdrawPopUp>();
        AnimPanelWithdraw* rain = popup->_animPanelTV.Get();
        ASSERT_NE(rain, nullptr);
        ASSERT_EQ(rain->minNumberSpawnsPerSecond, 4);
        ASSERT_EQ(rain->maxNumberSpawnsPerSecond, 6);
        // Read once from the popup's rain and used for both bursts, which must agree with it.
        const int n = rain->NumberSpawnsPerSecond();
        ASSERT_TRUE(n == 4 || n == 5) << n;
        // Every showing bursts, the first one included.
        EXPECT_EQ(popup->Items().size(), static_cast<std::size_t>(7 * n));
        // Hiding and showing again must burst a second time. The count is taken while hidden, so
        // the difference holds just what the second showing added.
        rain->gameObject()->SetActive(false);
        const std::size_t shown = popup->Items().size();
        rain->gameObject()->SetActive(true);
        const std::size_t burst = popup->Items().size();
        EXPECT_EQ(burst - shown, static_cast<std::size_t>(7 * n));
        bursts.insert(burst - shown);
        // Four or five a cycle make two items, every half second whatever the game's time scale.
        Engine::Time::SetTimeScale(0);
        rain->SetUp();
        // Two items come at once with SetUp. The next pairs fall at 0.5 and 1 s, so the checks at
        // 0.55 and 1.05 s find 4 and 6.
        EXPECT_EQ(popup->Items().size() - burst, 2u);
        run.RunFor(0.55);
        EXPECT_EQ(popup->Items().size() - burst, 4u);
        run.RunFor(0.5);
        EXPECT_EQ(popup->Items().size() - burst, 6u);
        // The time scale is shared by the whole program, so it goes back to 1 before the next
        // seed.
        Engine::Time::SetTimeScale(1);
        // Closing takes every item away, those of the burst too.
        rain->StopAnim();
        EXPECT_FALSE(rain->Running());
        // Looks at the children of the spawn points and not at the popup's list, so an item
        // dropped from the list but left in the scene would be found.
        for (const Engine::Ref<Engine::RectTransform>& spawn : rain->spawnPoints) EXPECT_EQ(spawn->childCount(), 0);
        Engine::DestroyImmediate(made);
    }
    // 7 * 4 and 7 * 5: both counts turned up among the seeds.
    EXPECT_EQ(bursts, (std::set<std::size_t>{28, 35}));
}
