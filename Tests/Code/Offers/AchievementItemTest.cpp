#include "Code/Offers/AchievementItem.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

class AchievementItemTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#ACHIEVEMENT_AFTER_CLAIM", "#ACHIEVEMENT_BEFORE_FINISH", "#FREE"});
        item = Engine::Instantiate(AchievementItem::PlaceholderTemplate())->GetComponent<AchievementItem>();
    }
    static Achievement Of(float reward, bool claimable) {
        Achievement achievement;
        achievement.reward = AmountType(reward, "GG");
        achievement.timesToClaimReward = 5;
        achievement.timesToClaimRewardPlayed = 3;
        achievement.ableToClaim = claimable;
        return achievement;
    }

    AchievementItem* item = nullptr;
};

}  // namespace

TEST_F(AchievementItemTest, WithoutARewardTheWidgetStaysHidden) {
    item->ConfigurateAchievement(Of(0, true), "bet-1");
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->BetId(), "bet-1");
}

TEST_F(AchievementItemTest, AClaimableAchievementShowsItsRewardAndTheClaimButton) {
    item->ConfigurateAchievement(Of(50, true), "bet-1");
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->_titleText->text(), "#ACHIEVEMENT_AFTER_CLAIM");
    EXPECT_NE(item->_rewardText->text().find("50"), std::string::npos);
    EXPECT_TRUE(item->_claimButton->gameObject()->activeSelf());
}

TEST_F(AchievementItemTest, AnAchievementInProgressShowsThePlayedMatchesAndTheFreeReward) {
    item->ConfigurateAchievement(Of(50, false), "bet-2");
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->_titleText->text(), "#ACHIEVEMENT_BEFORE_FINISH");
    EXPECT_EQ(item->_progressText->text(), "3/5");
    EXPECT_EQ(item->_rewardText->text().rfind("#FREE ", 0), 0u);
    EXPECT_FALSE(item->_claimButton->gameObject()->activeSelf());
}
