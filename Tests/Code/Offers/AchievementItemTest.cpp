/*
 * Checks how the achievement row picks its look and what a tap on its claim button sets off. Each
 * test configures a fresh row for one bet and reads its texts, button and animations directly. The
 * claim tests also answer the post on the loopback back end and step frames until the reply has
 * taken effect.
 */
#include "Code/Offers/AchievementItem.h"

#include <gtest/gtest.h>

#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/MissionsFixture.h"

using namespace VEDErire;

namespace {

class AchievementItemTest : public Tests::MissionsFixture {
protected:
    // The bet id in this path is the "bet-1" that the tests give to ConfigurateAchievement; the
    // two must change together.
    static constexpr const char* CLAIM_ACHIEVEMENT = "/v1/player/bet/bet-1/claim-achievement";

    void SetUp() override {
        MissionsFixture::SetUp();
        item = Engine::Instantiate(AchievementItem::PlaceholderTemplate(), ui->transform())
                   ->GetComponent<AchievementItem>();
        ASSERT_NE(item, nullptr);
    }
    // The counters are three of five whether or not the reward is claimable, so the tests show
    // that the ableToClaim flag picks the look and not the count. A reward of zero leaves the
    // amount at its default.
    static Achievement Of(float reward, bool claimable) {
        Achievement achievement;
        if (reward > 0) achievement.reward = AmountType(reward, "F");
        achievement.timesToClaimReward = 5;
        achievement.timesToClaimRewardPlayed = 3;
        achievement.ableToClaim = claimable;
        return achievement;
    }

    AchievementItem* item = nullptr;
};

TEST_F(AchievementItemTest, WithoutARewardTheWholeRowIsHidden) {
    // The achievement is marked claimable, yet the missing reward wins and hides the row. The bet
    // id is still taken over.
    item->ConfigurateAchievement(Of(0, true), "bet-1");
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->BetId(), "bet-1");
}

TEST_F(AchievementItemTest, AClaimableAchievementHighlightsItsClaimAndReward) {
    item->ConfigurateAchievement(Of(50, true), "bet-1");
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->_infoText1->text(), "#ACHIEVEMENT_AFTER_CLAIM");
    // Looks just for the digits, so the test does not depend on how the currency is written around
    // them.
    EXPECT_NE(item->_amountText1->text().find("50"), std::string::npos);
    EXPECT_EQ(item->_infoText2->text(), "#REWARDS");
    EXPECT_EQ(item->_amountText2->text(), "");
    EXPECT_TRUE(item->_reclaimButton->interactable());
    EXPECT_TRUE(item->_claimAnimation->enabled());
    EXPECT_FALSE(item->_reflectionAnimation->enabled());
}

TEST_F(AchievementItemTest, AnAchievementInProgressShowsThePlayedMatchesAndTheFreeReward) {
    item->ConfigurateAchievement(Of(50, false), "bet-1");
    // The leading space is part of the text the row sets.
    EXPECT_EQ(item->_infoText1->text(), " #ACHIEVEMENT_BEFORE_FINISH");
    EXPECT_EQ(item->_amountText1->text(), "3/5");
    EXPECT_EQ(item->_infoText2->text(), "#FREE");
    EXPECT_NE(item->_amountText2->text().find("50"), std::string::npos);
    EXPECT_FALSE(item->_reclaimButton->interactable());
    EXPECT_FALSE(item->_claimAnimation->enabled());
    EXPECT_TRUE(item->_reflectionAnimation->enabled());
}

TEST_F(AchievementItemTest, AClaimPostsForTheBetReloadsTheBalanceAndFadesTheRowOut) {
    backEnd.RouteJson("POST", CLAIM_ACHIEVEMENT, 200, "{}");
    item->ConfigurateAchievement(Of(50, true), "bet-1");
    item->_reclaimButton->onClick.Invoke();
    // No frame has run since the tap, so the button is already off before the reply and a second
    // tap cannot post the claim again.
    EXPECT_FALSE(item->_reclaimButton->interactable());
    // The read of the player record is the balance reload that follows a granted claim.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(PLAYER).empty(); }));
    EXPECT_EQ(Posts(CLAIM_ACHIEVEMENT).size(), 1u);
    // Gives the fade time to play; the row is switched off at its end.
    run.RunFor(5);
    ASSERT_TRUE(StepUntil([&] { return !item->gameObject()->activeSelf(); }));
    // Configured again, the row is back whole.
    item->ConfigurateAchievement(Of(50, false), "bet-1");
    EXPECT_TRUE(item->gameObject()->activeSelf());
}

TEST_F(AchievementItemTest, AFailedClaimShowsTheErrorAndKeepsTheButtonDisabled) {
    backEnd.RouteJson("POST", CLAIM_ACHIEVEMENT, 500, R"({"message":"no"})");
    item->ConfigurateAchievement(Of(50, true), "bet-1");
    item->_reclaimButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    // The button stays off after the error too, while the row stays visible because the fade
    // belongs to a granted claim.
    EXPECT_FALSE(item->_reclaimButton->interactable());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    // Nothing was granted, so the balance is not read again.
    EXPECT_TRUE(RequestsTo(PLAYER).empty());
}

}  // namespace
