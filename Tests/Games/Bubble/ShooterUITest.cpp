/*
 * Checks how the shooter's two ball slots and its exchange button behave while balls are swapped,
 * replaced by a booster or moved up after a shot. The scene holds the UI presenter without the
 * generator, so the tests send the bus notices themselves and then let frames run until an
 * animation is over. Results are read from the grid's two colours, the exchanging flag, the button
 * and the presenter's swapped flag.
 */
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Games/Bubble/ShooterFixture.h"

using Bubble::BoosterId;
using Bubble::BubbleColor;
using Bubble::ShooterUIPresenter;
using Bubble::ShooterUIView;
using Bubble::State;

namespace Tests {

// Nothing needs dressing here, but the scene's constructor calls Dress for whatever view it is
// given, so a definition has to exist.
template <>
void ShooterScene<ShooterUIPresenter, ShooterUIView>::Dress(ShooterUIView&) {}

}  // namespace Tests

namespace {

using Scene = Tests::ShooterScene<ShooterUIPresenter, ShooterUIView>;

TEST(ShooterUI, TheExchangeButtonSwapsTheTwoBallsOncePerAnimationAndOnceInATutorial) {
    struct Case {
        bool tutorial;
        std::vector<int> swapsAfterEachPress;  // a press, then the 0.2-second animation runs out
    };
    // A match swaps on all three presses. A tutorial swaps on the first and ignores the other two,
    // so its count stays at 1.
    const std::vector<Case> cases = {{false, {1, 2, 3}}, {true, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "match");
        Scene scene(4, c.tutorial);
        scene.runner.Step();
        EXPECT_FALSE(scene.view->IsButtonInteractable()) << "not on the start screen";
        scene.states->ClickedStartGame();
        ASSERT_TRUE(scene.view->IsButtonInteractable());
        scene.grid->ShootData()._type = BubbleColor::Red;
        scene.grid->WaitBubbleShootData()._type = BubbleColor::Blue;
        std::vector<std::string> tutorial;
        int exchanges = 0;
        scene.Bus()->AddListener(ShooterUIPresenter::EXCHANGE_BUBBLES, [&] { ++exchanges; });
        scene.Bus()->AddListener<std::string>("TUTORIAL", [&](const std::string& t) { tutorial.push_back(t); });
        for (std::size_t press = 0; press < c.swapsAfterEachPress.size(); ++press) {
            scene.view->Tap();
            scene.view->Tap();  // during the animation: nothing
            EXPECT_EQ(exchanges, c.swapsAfterEachPress[press]);
            // The extra 0.05 seconds carries the clock past the animation's end even when frames
            // don't line up with it.
            scene.runner.RunFor(ShooterUIPresenter::EXCHANGE_ANIMATION_TIME + 0.05);
            EXPECT_FALSE(scene.game->IsExchangingBubbles);
        }
        // An odd number of swaps leaves the colours crossed: three swaps turn red and blue into
        // blue and red, just as one does.
        const bool odd = c.swapsAfterEachPress.back() % 2 == 1;
        EXPECT_EQ(scene.Shooter(), odd ? BubbleColor::Blue : BubbleColor::Red);
        EXPECT_EQ(scene.Next(), odd ? BubbleColor::Red : BubbleColor::Blue);
        EXPECT_EQ(scene.presenter->WasSwapped(), odd);
        // One notice goes out per completed request, so ignored taps must not advance the
        // tutorial.
        EXPECT_EQ(tutorial, std::vector<std::string>(static_cast<std::size_t>(exchanges), "EXCHANGE"));
    }
}

TEST(ShooterUI, ABoosterBallTakesTheShootersSlotUntilItsShotAndLocksTheExchange) {
    struct Case {
        BoosterId booster;
        BoosterId slot;
    };
    const std::vector<Case> cases = {{BoosterId::Bicolor, BoosterId::Bicolor},
                                     {BoosterId::GoldBall, BoosterId::GoldBall},
                                     {BoosterId::SuperSonic, BoosterId::SuperSonic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.booster));
        Scene scene(5);
        scene.runner.Step();
        scene.states->ClickedStartGame();
        // The model is set before the notice, so a presenter that reads it on hearing the notice
        // finds the booster already loaded.
        scene.boosters->SetIsBoosterActive(true);
        scene.boosters->SetCurrentBoosterUsed(c.booster);
        scene.Bus()->Invoke(ShooterUIPresenter::USE_BALL_BOOSTER, c.booster);
        EXPECT_EQ(scene.presenter->SlotBooster(), c.slot);
        EXPECT_FALSE(scene.view->IsButtonInteractable());
        scene.states->ShootBubble();
        // Stands in for the generator's notice that the shot has left; the booster is still active
        // in the model at this point.
        scene.Bus()->Invoke("generateShootBubble");
        EXPECT_EQ(scene.presenter->SlotBooster(), BoosterId::None) << "the colour comes back";
        EXPECT_FALSE(scene.game->IsExchangingBubbles) << "a booster shot moves no ball";
        EXPECT_FALSE(scene.presenter->WasSwapped());
    }
}

TEST(ShooterUI, APlainShotBringsTheNextBallInAndFreesTheButtonWhenItLands) {
    Scene scene(6);
    scene.runner.Step();
    scene.states->ClickedStartGame();
    // No state change comes first: the notice alone starts the move and locks the button, which is
    // free again once the time has run out.
    scene.Bus()->Invoke("generateShootBubble");
    EXPECT_TRUE(scene.game->IsExchangingBubbles);
    EXPECT_FALSE(scene.view->IsButtonInteractable());
    scene.runner.RunFor(ShooterUIPresenter::GENERATE_ANIMATION_TIME + 0.05);
    EXPECT_FALSE(scene.game->IsExchangingBubbles);
    EXPECT_TRUE(scene.view->IsButtonInteractable());
    // Moving the next ball in flips the swapped flag just as an exchange does, whereas a booster
    // shot leaves it alone.
    EXPECT_TRUE(scene.presenter->WasSwapped());
}

}  // namespace
