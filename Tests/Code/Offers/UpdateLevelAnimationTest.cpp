/*
 * Opens the level-up popup, claims its reward and checks what the player is led to afterwards. The
 * popup shows only while the after-match flag is set, and closing clears that flag. A close by
 * claim or tap runs the close action and prefers the missions; when there are none, or the close
 * comes from hiding the tab, the kept battle cups open instead. Tests therefore store the
 * missions, cups and flags before they open and close the popup.
 */
#include "Code/Offers/UpdateLevelAnimation.h"

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/MissionsFixture.h"

using namespace VEDErire;

namespace {

class UpdateLevelAnimationTest : public Tests::MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        popup = Engine::Instantiate(UpdateLevelAnimation::PlaceholderTemplate(), ui->transform())
                    ->GetComponent<UpdateLevelAnimation>();
        ASSERT_NE(popup, nullptr);
        // The flag must be set before SetUp is called on the popup, otherwise nothing opens; one
        // test turns it off again to show this.
        data->SetShowPrizesPlayAnimation(true);
    }
    // A reward of zero leaves the field unset, which stands for a level without a reward.
    static PlayerLevels Level(int level, const std::string& figure, float reward) {
        PlayerLevels levels;
        levels.level = level;
        levels.figure = figure;
        if (reward > 0) levels.XPLevelUpReward = AmountType(reward, "F");
        return levels;
    }
    // The 0.6 seconds let the opening fade finish, so that tests see full opacity and a popup
    // ready to be tapped.
    void Open(const PlayerLevels& levels) {
        popup->SetUp(levels, [this] { ++closeActions; });
        run.RunFor(0.6);
    }
    // Storing the cups is not enough: the popup must also be told to show them when it closes.
    void KeepCups(int cups) {
        BattleCupsMessage::BattleCupsSocketsData kept;
        kept.cups = cups;
        kept.showFullRankingAfter = true;
        data->SetBattleCupsEarnCupsSocketsData(kept);
        popup->SetOnCloseShowBattleCups(true);
    }

    UpdateLevelAnimation* popup = nullptr;
    int closeActions = 0;
};

TEST_F(UpdateLevelAnimationTest, WithoutTheAfterMatchFlagNothingShows) {
    data->SetShowPrizesPlayAnimation(false);
    Open(Level(3, LevelDesignData::DiamondGold, 10));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(popup->_panel->activeSelf());
}

TEST_F(UpdateLevelAnimationTest, TheLevelsLookColoursTheNumberTheShineAndTheParticles) {
    // Expected colours come from the same shared looks the popup uses, so a change of palette does
    // not break the test.
    const LevelDesignData& looks = *LevelDesignData::Shared();
    Open(Level(3, LevelDesignData::DiamondGold, 25));
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->_congratText->text(), "#CONGRATS_LEVELUP");
    EXPECT_EQ(popup->_claimText->text(), "#POPUP_BONUS_OFFER_CLAIM");
    EXPECT_EQ(popup->_levelNumber->text(), "3");
    EXPECT_EQ(popup->_levelNumber->outlineColor(), looks.GetLevelColor(LevelDesignData::DiamondGold));
    EXPECT_EQ(popup->_shine->color(), looks.GetLevelShineColor(LevelDesignData::DiamondGold));
    EXPECT_EQ(popup->_particles->main.startColor, looks.GetLevelShineColor(LevelDesignData::DiamondGold));
    EXPECT_NE(popup->_badge->sprite(), nullptr);
    EXPECT_NE(popup->_rewardText->text().find("25"), std::string::npos);
    EXPECT_FLOAT_EQ(popup->_canvasGroup->alpha(), 1);

    // An unknown level: no badge, a black outline and a white shine; no reward, an empty text.
    Open(Level(4, "square_green", 0));
    // The same popup is set up again without a close in between, so a badge, colour or reward left
    // over from level 3 would show up here.
    EXPECT_EQ(popup->_badge->sprite(), nullptr);
    EXPECT_EQ(popup->_levelNumber->outlineColor(), (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(popup->_shine->color(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(popup->_rewardText->text(), "");
    EXPECT_TRUE(popup->_claimButton->interactable());
}

// The claim posts the level, reloads the balance, tells the header, closes and leads on to the
// missions; a battle-cups result waits for later.
TEST_F(UpdateLevelAnimationTest, AClaimPaysThenLeadsToTheMissions) {
    backEnd.RouteJson("POST", CLAIM, 200, R"({"amount":25,"currencyId":"F"})");
    ServeBalance(100, 1025);
    // Having missions sends the close to them, and the cups kept on the next line must then remain
    // stored.
    data->GetPlayerData().missions = FourMissions();
    KeepCups(4);
    int finished = 0;
    const auto id =
        manager->GetDispatcher()->AddListener("finishedUpdateLevelAnimation", [&] { ++finished; });
    Open(Level(3, LevelDesignData::DiamondGold, 25));
    popup->_claimButton->onClick.Invoke();
    // The button is disabled at once, while the request is still under way, so a second tap cannot
    // send a second claim. Later the test counts exactly one.
    EXPECT_FALSE(popup->_claimButton->interactable());
    ASSERT_TRUE(StepUntil([&] { return !popup->IsShowing(); }));
    // The listener holds a reference to a local counter, so it is removed before the test returns.
    manager->GetDispatcher()->RemoveListener("finishedUpdateLevelAnimation", id);
    ASSERT_EQ(Posts(CLAIM).size(), 1u);
    const std::string body = Posts(CLAIM)[0].body;
    EXPECT_NE(body.find(R"("rewardType":"XP_LEVEL_UP")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("level":3)"), std::string::npos) << body;
    EXPECT_FALSE(RequestsTo(PLAYER).empty());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closeActions, 1);
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::MISSIONS);
    EXPECT_TRUE(data->BattleCupsEarnCupsSocketsData().has_value());
    EXPECT_FALSE(data->GetShowPrizesPlayAnimation());
    EXPECT_TRUE(manager->UpdateOnApplicationFocusBlocked());
    // The popup stops counting as showing when it starts to close, and its panel gets half a
    // second to go inactive.
    run.RunFor(0.5);
    EXPECT_FALSE(popup->_panel->activeSelf());
}

TEST_F(UpdateLevelAnimationTest, AFailedClaimShowsTheErrorAndClosesAsIfTapped) {
    backEnd.RouteJson("POST", CLAIM, 500, R"({"message":"no"})");
    KeepCups(2);
    Open(Level(2, LevelDesignData::TrianglePurple, 10));
    popup->_claimButton->onClick.Invoke();
    // The popup closes even though the claim failed, so a server error does not leave the player
    // stuck in it.
    ASSERT_TRUE(StepUntil([&] { return !popup->IsShowing(); }));
    EXPECT_EQ(closeActions, 1);
    run.Steps(3);
    // No missions: the kept cups open (the alert then waits behind them in the history).
    ASSERT_NE(Popup(PopupTypes::BATTLE_CUPS), nullptr);
    EXPECT_GE(Popup(PopupTypes::BATTLE_CUPS)->inits, 1);
    // Opening the cups uses up the stored result, so it cannot be shown a second time.
    EXPECT_FALSE(data->BattleCupsEarnCupsSocketsData().has_value());
}

TEST_F(UpdateLevelAnimationTest, HidingThePlayTabClosesWithoutMissionsOrTheCloseActionButOpensTheCups) {
    data->GetPlayerData().missions = FourMissions();
    KeepCups(4);
    Open(Level(3, LevelDesignData::DiamondGold, 25));
    // False means that the player did not close it. The four missions are there but must not open,
    // and the close action must not run.
    popup->CloseLevelUp(false);
    run.Steps(3);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(closeActions, 0);
    EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    EXPECT_EQ(Popup(PopupTypes::BATTLE_CUPS)->args.size(), 4u);
    EXPECT_FALSE(data->GetShowPrizesPlayAnimation());
}

TEST_F(UpdateLevelAnimationTest, TheOwedInactiveCupsOpenHalfASecondAfterTheClose) {
    // No cups result is stored here; this flag alone makes the popup open the cups after the
    // close.
    data->ShowInactiveBattleCupsPopup = true;
    popup->SetOnCloseShowBattleCups(true);
    Open(Level(3, LevelDesignData::DiamondGold, 0));
    popup->CloseLevelUp(true);
    // The two steps of 0.3 seconds bracket the half-second delay: nothing yet at 0.3, open at 0.6.
    run.RunFor(0.3);
    EXPECT_NE(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    run.RunFor(0.3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    // The flag is cleared once the popup has opened, so the debt is paid only once.
    EXPECT_FALSE(data->ShowInactiveBattleCupsPopup);
    EXPECT_EQ(closeActions, 1);
}

}  // namespace
