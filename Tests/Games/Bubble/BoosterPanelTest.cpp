/*
 * Drives the booster panel with shot events and taps, and checks how its three buttons charge,
 * become usable, act and change places. Good shots fill the one charging button; when it is full
 * the next offer starts on the following button, and a used button goes to the end of the panel.
 * Build has to run first in each test, and Ready then gives the charging button a chosen booster,
 * so a test does not depend on the generated offers. Effects are read from the bus, the booster
 * data, the timer and the tutorial's record.
 */
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"

namespace {

using Bubble::BoosterButton;
using Bubble::BoosterId;
using Bubble::BoosterPanelPresenter;
using Bubble::State;

class BoosterPanelTest : public ::testing::Test {
protected:
    void Build(bool tutorial = false) {
        Tests::MatchPanelsScene::Options options;
        options.tutorial = tutorial;
        options.uiTemplates = {BoosterPanelPresenter::PlaceholderTemplate()};
        scene.reset();
        scene = std::make_unique<Tests::MatchPanelsScene>(std::move(options));
        panel = scene->Find<BoosterPanelPresenter>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->View(), nullptr);
        // Boosters can be used in this state; in others, such as GameOver, a tap would be refused.
        scene->states->ChangeState(State::WaitShoot);
    }
    // The index is a place in the panel, not a fixed button: after a use the same index can give
    // another one. An index out of range throws.
    BoosterButton* Button(std::size_t i) const { return panel->View()->BoosterButtons.at(i).Get(); }
    // "H" hidden, "C" charging, "U" usable, per button in panel order.
    std::string Conditions() const {
        std::string out;
        for (const auto& button : panel->View()->BoosterButtons)
            out += !button->IsBoosterVisible() ? 'H' : button->IsBoosterClaimable() ? 'U' : 'C';
        return out;
    }
    void Shots(const std::string& script) {
        // S is a good shot; whatever other letter is given counts as a miss.
        for (char shot : script)
            scene->Bus()->Invoke(shot == 'S' ? BoosterPanelPresenter::SUCCESSFUL_SHOOT : BoosterPanelPresenter::MISSED_SHOOT);
    }
    // Makes the charging button hold that booster and fills it.
    BoosterButton* Ready(BoosterId booster) {
        // Null when no button is charging, for instance when all three are usable.
        BoosterButton* charging = panel->List().GetRechargeableBooster();
        if (!charging) return nullptr;
        // Overwrites the type on the button only; the list of generated offers stays as it was and
        // its order still counts.
        charging->SetBoosterType(booster, nullptr, {1, 1, 1, 1});
        // Four quarters fill an empty bar. On a partly filled one the surplus would go to the next
        // button.
        Shots("SSSS");
        return charging;
    }
    // Raises the click event directly, without pointer input.
    void Tap(BoosterButton* button) { button->_button->onClick.Invoke(); }

    std::unique_ptr<Tests::MatchPanelsScene> scene;
    BoosterPanelPresenter* panel = nullptr;
};

TEST_F(BoosterPanelTest, ItStartsWithOneChargingButtonHoldingTheFirstOfferNamedInThePlayersWords) {
    Build();
    EXPECT_EQ(Conditions(), "CHH");
    const BoosterId first = scene->boosters->GeneratedBoosters().front();
    EXPECT_EQ(Button(0)->BoosterType(), first);
    EXPECT_EQ(Button(0)->_caption->text(), BoosterButton::Caption(first));
    EXPECT_FALSE(Button(0)->_button->interactable());
    EXPECT_TRUE(panel->_viewObject->activeSelf());
}

TEST_F(BoosterPanelTest, TheTutorialsFirstOfferIsSupersonic) {
    Build(true);
    EXPECT_EQ(Button(0)->BoosterType(), BoosterId::SuperSonic);
}

TEST_F(BoosterPanelTest, GoodShotsFillTheBarByQuartersAndMissedOnesTakeAQuarterBack) {
    struct Case {
        const char* shots;
        float fill;
        const char* conditions;
    };
    // SMSS runs 0.25, 0, 0.25, 0.5. Misses on an empty bar leave it at 0, so MMSSSS still fills
    // after four good shots. In SSSSM the miss falls on the next button, and the full one stays
    // usable.
    const Case cases[] = {
        {"S", 0.25f, "CHH"},  {"SS", 0.5f, "CHH"},     {"SSS", 0.75f, "CHH"},  {"SSSS", 0, "UCH"},
        {"SMSS", 0.5f, "CHH"}, {"SMSSS", 0.75f, "CHH"}, {"SMSSSS", 0, "UCH"}, {"MMM", 0, "CHH"},
        {"MMSSSS", 0, "UCH"},  {"SSSSM", 0, "UCH"},
    };
    for (const Case& c : cases) {
        Build();
        Shots(c.shots);
        EXPECT_EQ(Conditions(), c.conditions) << c.shots;
        // Once the first button is usable, the bar being charged is the second one's.
        EXPECT_FLOAT_EQ(Button(0)->IsBoosterClaimable() ? Button(1)->LoadBarFill() : Button(0)->LoadBarFill(), c.fill)
            << c.shots;
    }
}

TEST_F(BoosterPanelTest, AFullBoosterBecomesUsableAndTheNextOfferStartsChargingInOrder) {
    Build();
    const std::vector<BoosterId>& offers = scene->boosters->GeneratedBoosters();
    Shots("SSSS");
    EXPECT_TRUE(Button(0)->_button->interactable());
    EXPECT_EQ(Button(0)->_boosterBackground->color(), Button(0)->_boosterBackgroundActive);
    EXPECT_EQ(Button(1)->BoosterType(), offers[1]);
    // Eight good shots in all: two buttons full and the third starting on the third offer.
    Shots("SSSS");
    EXPECT_EQ(Conditions(), "UUC");
    EXPECT_EQ(Button(2)->BoosterType(), offers[2]);
    // Each reveal plays its sound and tells the tutorial.
    EXPECT_EQ(std::count(scene->tutorial.begin(), scene->tutorial.end(), "BOOSTERACTIVE"), 2);
}

TEST_F(BoosterPanelTest, WithEveryButtonUsableShotsChangeNothingAndAUsePutsTheNextOfferInTheLastSlot) {
    Build();
    Ready(BoosterId::ExtraTime);
    Ready(BoosterId::GoldBall);
    BoosterButton* third = Ready(BoosterId::ExtraTime);
    EXPECT_EQ(Conditions(), "UUU");
    // With no button charging there is no bar to fill, and a miss takes nothing from a usable
    // booster.
    Shots("SSMM");
    EXPECT_EQ(Conditions(), "UUU");
    BoosterButton* first = Button(0);
    // The order goes from first, second, third to second, third, first.
    Tap(first);
    // The used one moves to the last slot and charges the next offer at once.
    EXPECT_EQ(Button(2), first);
    EXPECT_EQ(Button(1), third);
    EXPECT_EQ(Conditions(), "UUC");
    EXPECT_EQ(first->BoosterIndex(), 2);
    // Offers 0 to 2 went to the three buttons in turn, even though Ready then replaced their
    // types, so the next one is at index 3.
    EXPECT_EQ(first->BoosterType(), scene->boosters->GeneratedBoosters()[3]);
    EXPECT_EQ(scene->timer->DurationPlayTime(), 101);
}

TEST_F(BoosterPanelTest, AUseWhileAnotherChargesLeavesTheSlotEmptyUntilTheChargingOneIsFull) {
    Build();
    BoosterButton* used = Ready(BoosterId::ExtraTime);
    Tap(used);
    // The panel was UCH. The used button goes to the end and hides, so the charging one is now
    // first. Only one button charges at a time, so the free slot waits for it to fill.
    EXPECT_EQ(Conditions(), "CHH");
    EXPECT_EQ(Button(2), used);
    Shots("SSSS");
    EXPECT_EQ(Conditions(), "UCH");
}

TEST_F(BoosterPanelTest, EachBoosterDoesWhatItSaysAndTellsTheTutorial) {
    Build();
    std::vector<BoosterId> loaded;
    scene->Bus()->AddListener<BoosterId>(Bubble::ShooterUIPresenter::USE_BALL_BOOSTER,
                                         [&](BoosterId b) { loaded.push_back(b); });
    auto opened = scene->Count(BoosterPanelPresenter::OPEN_BICOLOR_POPUP);
    auto bonus = scene->Count(Bubble::TimerData::ADD_TIME_BONUS);

    Tap(Ready(BoosterId::GoldBall));
    EXPECT_EQ(loaded, std::vector<BoosterId>{BoosterId::GoldBall});
    EXPECT_TRUE(scene->boosters->IsBoosterActive());
    EXPECT_EQ(scene->boosters->CurrentBoosterUsed(), BoosterId::GoldBall);
    // A ball that is already loaded makes the panel refuse another ball booster, so the mark is
    // cleared before the next tap.
    scene->boosters->ResetBoosterType();

    Tap(Ready(BoosterId::Bicolor));
    EXPECT_EQ(*opened, 1);
    // Bicolor only opens the popup at this point; the ball is not loaded until a colour is chosen,
    // so the count stays at one.
    EXPECT_TRUE(loaded.size() == 1);
    EXPECT_EQ(scene->boosters->CurrentBoosterUsed(), BoosterId::Bicolor);
    // This scene holds no bicolor popup, so the test sends the closing event itself.
    scene->Bus()->Invoke(Bubble::TimerData::CLOSE_BICOLOR_POPUP);
    scene->boosters->ResetBoosterType();

    Tap(Ready(BoosterId::ExtraTime));
    EXPECT_EQ(*bonus, 1);
    EXPECT_EQ(scene->timer->DurationPlayTime(), 101);
    EXPECT_EQ(std::count(scene->tutorial.begin(), scene->tutorial.end(), "USEBOOSTER"), 3);
}

TEST_F(BoosterPanelTest, WhenABoosterCannotBeUsed) {
    struct Case {
        BoosterId booster;
        State state;
        bool exchanging, doubleScore, ballLoaded, refused;
    };
    // GameOver and a running exchange refuse even extra time. A running double score refuses only
    // a second multiplier. A loaded ball refuses gold and bicolor but not extra time or the
    // multiplier. During Shoot, bicolor is refused while supersonic is still allowed.
    const Case cases[] = {
        {BoosterId::ExtraTime, State::WaitShoot, false, false, false, false},
        {BoosterId::ExtraTime, State::GameOver, false, false, false, true},
        {BoosterId::ExtraTime, State::WaitShoot, true, false, false, true},
        {BoosterId::ExtraTime, State::WaitShoot, false, true, true, false},
        {BoosterId::MultiplierBy2, State::WaitShoot, false, true, false, true},
        {BoosterId::MultiplierBy2, State::Shoot, false, false, true, false},
        {BoosterId::GoldBall, State::WaitShoot, false, false, true, true},
        {BoosterId::SuperSonic, State::WaitShoot, false, true, false, false},
        {BoosterId::SuperSonic, State::Shoot, false, false, false, false},
        {BoosterId::Bicolor, State::Shoot, false, false, false, true},
        {BoosterId::Bicolor, State::Shoot, false, false, true, true},
        {BoosterId::Bicolor, State::WaitFirstShoot, false, false, false, false},
        {BoosterId::GoldBall, State::GameOver, false, false, false, true},
    };
    Build();
    for (const Case& c : cases) {
        // One scene serves every case, so all four conditions are set each time and none carries
        // over from the case before.
        scene->states->ChangeState(c.state);
        scene->game->IsExchangingBubbles = c.exchanging;
        scene->boosters->SetIsX2booster(c.doubleScore);
        scene->boosters->SetIsBoosterActive(c.ballLoaded);
        EXPECT_EQ(panel->CheckIfCantApplyBooster(c.booster), c.refused)
            << static_cast<int>(c.booster) << " in state " << static_cast<int>(c.state);
    }
}

TEST_F(BoosterPanelTest, DoubleScoreDrainsForTenSecondsOfPlayFrozenWhilePausedThenLeavesThePanel) {
    Build();
    scene->timer->InitPlayTime();
    BoosterButton* multiplier = Ready(BoosterId::MultiplierBy2);
    Tap(multiplier);
    EXPECT_TRUE(scene->boosters->IsX2booster());
    EXPECT_TRUE(multiplier->IsMultiplierAnimationPlaying());
    Tap(multiplier);  // a second one cannot start while it runs
    scene->runner.RunFor(4);
    const float drained = multiplier->IconFill();
    // Four of the ten seconds are gone, so 0.6 of the icon is left; the tolerance allows for half
    // a second.
    EXPECT_NEAR(drained, 0.6f, 0.05f);
    // The pause stops the double-score clock and freezes the drain.
    scene->states->ChangeState(State::Pause);
    scene->timer->PausePlayTime();
    // Twice the booster's whole length, so a clock that kept running would have ended it.
    scene->runner.RunFor(20);
    EXPECT_TRUE(scene->boosters->IsX2booster());
    EXPECT_FLOAT_EQ(multiplier->IconFill(), drained);
    scene->timer->ContinuePlayTime();
    scene->states->ChangeState(State::WaitShoot);
    // Four seconds before the pause and five after make nine, still inside the ten. The further
    // 1.5 make 10.5 and end it.
    scene->runner.RunFor(5);
    EXPECT_TRUE(scene->boosters->IsX2booster());
    scene->runner.RunFor(1.5);
    EXPECT_FALSE(scene->boosters->IsX2booster());
    EXPECT_FALSE(multiplier->IsBoosterVisible());
    // Unlike the other boosters, the multiplier keeps its button until its time is up; only then
    // is it hidden and moved to the end.
    EXPECT_EQ(panel->View()->BoosterButtons.back().Get(), multiplier);
}

}  // namespace
