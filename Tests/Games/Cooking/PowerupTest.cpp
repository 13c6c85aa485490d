// The power bar, the stack of seeded power-ups and their four effects.
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::DeliveryFeedback;
using Cooking::PowerUpKind;

// Charge from deliveries fills `powerUpSlider`; when it overflows, an icon flies and then lands as
// an entry in `availablePowerUps`. `ActivateNextPowerUp()` takes the last entry and changes the
// clock, the score factor or the next click on a client. The timed effects are checked a quarter
// of a second before or after their ten seconds. Most tests put entries on the stack by hand,
// which leaves out the charging and the random order. The kitchen is already in play when a test
// begins, so clients arrive and the match clock runs.
class CookingPowerups : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        Open();
        Play();
    }
    Cooking::PowerupController& powerups() { return *parts.powerups; }
    // This adds the entry without refreshing the shown icons, so a test that reads them before
    // firing anything calls `UpdatePowerUpGUI()` itself.
    void Push(PowerUpKind kind) { powerups().availablePowerUps.push_back(Cooking::MakePowerUpEntry(kind)); }
};

TEST_F(CookingPowerups, ChargesOverflowIntoTheStackAndTheBarKeepsTheRest) {
    EXPECT_FLOAT_EQ(0.2f, powerups().powerUpSlider);
    const struct {
        DeliveryFeedback grade;
        float bar;
        std::size_t stacked;
    } steps[] = {
        {DeliveryFeedback::AWESOME, 0.52f, 0}, {DeliveryFeedback::AWESOME, 0.84f, 0},
        {DeliveryFeedback::AWESOME, 0.36f, 1}, {DeliveryFeedback::GOOD, 0.56f, 1},
        {DeliveryFeedback::OK, 0.68f, 1},      {DeliveryFeedback::PERFECT, 0.96f, 1},
    };
    // AWESOME adds 0.32, so the third one lifts 0.84 to 1.16. That earns a power-up and leaves
    // 0.36 on the bar: the 0.16 left over plus the 0.2 the bar also starts with.
    for (const auto& step : steps) {
        const std::size_t before = powerups().availablePowerUps.size();
        powerups().AddValueToSlider(powerups().GetPowerChargeFromDeliveryFeedback(step.grade));
        EXPECT_NEAR(step.bar, powerups().powerUpSlider, 1e-5f);
        // The icon flies for half a second before it lands in the stack.
        EXPECT_EQ(before, powerups().availablePowerUps.size());
        EXPECT_EQ(step.stacked > before, !powerups().newPowerIcon.empty());
        // The pause outlasts the icon's flight, so every row starts with nothing in the air.
        Run(0.75);
        EXPECT_EQ(step.stacked, powerups().availablePowerUps.size());
    }
    // The stacked one is the first of the seeded sequence.
    EXPECT_EQ(powerups().PowerUpList()[0].action, powerups().availablePowerUps[0].action);
    EXPECT_EQ(powerups().availablePowerUps[0].icon, powerups().nextPowerUpImage);
    EXPECT_EQ("", powerups().nextPowerUpImage2);
}

TEST_F(CookingPowerups, AtMostTheTwentyDrawnAreStacked) {
    // Each charge of 1.2 fills the bar by itself, so 25 of them ask for more power-ups than the 20
    // available.
    for (int i = 0; i < 25; ++i) powerups().AddValueToSlider(1.2f);
    Run(3);
    EXPECT_EQ(20u, powerups().availablePowerUps.size());
    EXPECT_EQ(20, powerups().PowerUpIndex());
}

TEST_F(CookingPowerups, TheLastStackedFiresFirst) {
    Push(PowerUpKind::DOUBLE_POINTS);
    Push(PowerUpKind::FREEZE);
    Push(PowerUpKind::BONUS_TIME);
    // The three were pushed by hand, so the icons have to be refreshed before they are read.
    powerups().UpdatePowerUpGUI();
    EXPECT_EQ("+10 s", powerups().nextPowerUpImage);
    EXPECT_EQ("Freeze", powerups().nextPowerUpImage2);
    EXPECT_EQ("Double points", powerups().nextPowerUpImage3);
    powerups().ActivateNextPowerUp();
    // The second call fires Freeze. Double points is still at the bottom of the stack, which is
    // why the score factor stays 1 below.
    powerups().ActivateNextPowerUp();
    EXPECT_FLOAT_EQ(0.5f, parts.clients->timeFactor);
    EXPECT_FLOAT_EQ(1, parts.score->scoreFactor);
    EXPECT_EQ("Double points", powerups().nextPowerUpImage);
    powerups().ActivateNextPowerUp();
    EXPECT_FLOAT_EQ(2, parts.score->scoreFactor);
    EXPECT_EQ("", powerups().nextPowerUpImage);
    powerups().ActivateNextPowerUp();  // an empty stack does nothing
    Run(10.25);
    EXPECT_FLOAT_EQ(1, parts.score->scoreFactor);
}

TEST_F(CookingPowerups, AFreezeFiredDuringAFreezeLastsTenSecondsFromTheSecond) {
    Push(PowerUpKind::FREEZE);
    Push(PowerUpKind::FREEZE);
    powerups().ActivateNextPowerUp();
    Run(4);
    powerups().ActivateNextPowerUp();
    // This is 13.75 s after the first freeze and 9.75 s after the second. If the first one's end
    // still counted, the factor would already be back at 1.
    Run(9.75);
    EXPECT_FLOAT_EQ(0.5f, parts.clients->timeFactor);
    EXPECT_TRUE(powerups().powerUpTimeShown);
    Run(0.5);
    EXPECT_FLOAT_EQ(1, parts.clients->timeFactor);
    // The frost fades out over a second.
    Run(1.25);
    EXPECT_FLOAT_EQ(0, powerups().freezeOverlay);
    EXPECT_FALSE(powerups().powerUpTimeShown);
}

TEST_F(CookingPowerups, TheCountdownShowsTheWholeSecondsLeftOfTheLastFired) {
    Push(PowerUpKind::DOUBLE_POINTS);
    powerups().ActivateNextPowerUp();
    // The seconds are rounded up here, unlike on the match clock: 9.75 left shows "10", and 6.75
    // left shows "7".
    Run(0.25);
    EXPECT_EQ("10", powerups().powerUpTimeText);
    Run(3);
    EXPECT_EQ("7", powerups().powerUpTimeText);
    EXPECT_EQ(Cooking::MakePowerUpEntry(PowerUpKind::DOUBLE_POINTS).color, powerups().powerUpTimeColor);
}

TEST_F(CookingPowerups, CancelSendsTheNextTappedClientAwayWithoutPenaltyOrWalk) {
    Cooking::KitchenClient* client = WaitingClient(0);
    ASSERT_TRUE(client);
    Push(PowerUpKind::CANCEL_CLIENT);
    powerups().ActivateNextPowerUp();
    // The clients are marked as selectable in the frame after the power-up is fired.
    runner->Step(STEP);
    EXPECT_TRUE(client->showOnSelectable);
    // The position is kept to show later that this click was used up by the power-up and did not
    // also send the cook over.
    const Engine::Vector3 cookAt = parts.cook->transform()->position();
    client->OnClientClick();
    EXPECT_TRUE(client->IsLeaving());
    EXPECT_FALSE(parts.chairs[0]->activeClient);
    EXPECT_FALSE(parts.chairs[0]->pendingReward);
    EXPECT_EQ(0, parts.score->clientsLostCount);
    // Using the cancel ends its countdown at once instead of letting the ten seconds run out.
    EXPECT_FLOAT_EQ(0, powerups().powerTimer);
    Run(1);
    EXPECT_EQ(cookAt, parts.cook->transform()->position());
    EXPECT_FALSE(parts.clients->HasNextClientClick());
}

TEST_F(CookingPowerups, AnUnusedCancelDisarmsAfterTenSeconds) {
    Cooking::KitchenClient* client = WaitingClient(0);
    ASSERT_TRUE(client);
    Push(PowerUpKind::CANCEL_CLIENT);
    powerups().ActivateNextPowerUp();
    Run(9.75);
    EXPECT_TRUE(parts.clients->HasNextClientClick());
    EXPECT_TRUE(client->showOnSelectable);
    // At 10.25 s both the pending click and the mark on the client must be gone, or a later normal
    // click would still send someone away.
    Run(0.5);
    EXPECT_FALSE(parts.clients->HasNextClientClick());
    EXPECT_FALSE(client->showOnSelectable);
}

TEST_F(CookingPowerups, BonusTimeAddsTenSecondsToTheClock) {
    // Playing 30 seconds first makes room under the time limit, where a bonus at the very start
    // would be cut.
    Run(30);
    Push(PowerUpKind::BONUS_TIME);
    const float remaining = parts.clients->Remaining();
    powerups().ActivateNextPowerUp();
    Run(2);
    // Two seconds of play are lost and ten gained, and the flight of the bonus fits inside those
    // two seconds.
    EXPECT_NEAR(remaining - 2 + 10, parts.clients->Remaining(), 0.01f);
}

}  // namespace
}  // namespace Tests
