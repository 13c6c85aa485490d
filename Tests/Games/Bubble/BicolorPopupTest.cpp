/*
 * Opens the two-colour booster's popup in a match scene and checks the colours it offers, its
 * countdown and its hold on the match clock. Build makes a fresh scene and sets the visible
 * colours and the ball's colour, which must happen before UseBicolor, since the popup opens within
 * that event. From there a test either taps a colour, which loads the ball, or lets the countdown
 * run out, which spends the booster. The fixture records each loaded booster from the bus, so an
 * empty record means that no ball was changed.
 */
#include "Games/Bubble/Boosters/BicolorPopupPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"

namespace {

using Bubble::BicolorPanel;
using Bubble::BicolorPopupPresenter;
using Bubble::BoosterId;
using Bubble::BubbleColor;
using C = Bubble::BubbleColor;

class BicolorPopupTest : public ::testing::Test {
protected:
    void Build(std::vector<BubbleColor> visible, BubbleColor shooter = C::Red) {
        // The old scene is destroyed first; assigning the new one directly would build it while
        // the old one still lived.
        scene.reset();
        Tests::MatchPanelsScene::Options options;
        options.uiTemplates = {BicolorPopupPresenter::PlaceholderTemplate()};
        scene = std::make_unique<Tests::MatchPanelsScene>(std::move(options));
        popup = scene->Find<BicolorPopupPresenter>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->View(), nullptr);
        scene->game->VisibleBubbleColors() = std::move(visible);
        // The ball's own colour is left out of the offer: with red here, a visible red gets no
        // button.
        scene->grid->ShootData()._type = shooter;
        scene->Bus()->AddListener<BoosterId>(Bubble::ShooterUIPresenter::USE_BALL_BOOSTER,
                                             [this](BoosterId b) { loaded.push_back(b); });
    }
    // As the booster panel does when the bicolor booster is used.
    void UseBicolor() {
        // The booster is marked as in use before the event, as the tests check whether the popup
        // later keeps or clears that mark.
        scene->boosters->SetIsBoosterActive(true);
        scene->boosters->SetCurrentBoosterUsed(BoosterId::Bicolor);
        scene->Bus()->Invoke(Bubble::BoosterPanelPresenter::OPEN_BICOLOR_POPUP);
    }
    // The colour names on the row shown, buttons in order; hidden buttons left out.
    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        // No row shown reads as an empty list.
        BicolorPanel* panel = popup->View()->ShownPanel();
        if (!panel) return names;
        for (const auto& button : panel->_buttons)
            if (button->gameObject()->activeSelf())
                names.push_back(button->GetComponentInChildren<Engine::Text>()->text());
        return names;
    }
    std::string Countdown() const { return popup->View()->_countDownTimeText->text(); }

    std::unique_ptr<Tests::MatchPanelsScene> scene;
    BicolorPopupPresenter* popup = nullptr;
    std::vector<BoosterId> loaded;
};

TEST_F(BicolorPopupTest, TheRowMatchesTheNumberOfColoursOfferedAndShowsAtMostFour) {
    struct Case {
        std::vector<BubbleColor> visible;
        int rowButtons;
        std::vector<std::string> names;
    };
    // Red, the ball's colour, is dropped and the rest keep their order. Five visible colours with
    // red leave four; six without red are cut to the first four, so orange and pink get no button.
    const Case cases[] = {
        {{C::Red, C::Blue, C::Green}, 2, {"BLUE", "GREEN"}},
        {{C::Blue, C::Green, C::Yellow}, 3, {"BLUE", "GREEN", "YELLOW"}},
        {{C::Red, C::Blue, C::Green, C::Yellow, C::Purple}, 4, {"BLUE", "GREEN", "YELLOW", "PURPLE"}},
        {{C::Blue, C::Green, C::Yellow, C::Purple, C::Orange, C::Pink}, 4, {"BLUE", "GREEN", "YELLOW", "PURPLE"}},
    };
    for (const Case& c : cases) {
        Build(c.visible);
        UseBicolor();
        EXPECT_TRUE(popup->View()->IsShown());
        ASSERT_NE(popup->View()->ShownPanel(), nullptr);
        EXPECT_EQ(popup->View()->ShownPanel()->ButtonCount(), c.rowButtons);
        EXPECT_EQ(Row(), c.names);
        EXPECT_EQ(popup->View()->_currentColorName->text(), "RED");
        // Standalone, the title reads TEST like every text.
        EXPECT_EQ(popup->View()->_titleText->text(), "TEST");
    }
}

TEST_F(BicolorPopupTest, ARowNeverReadsPastTheColoursItWasGiven) {
    Build({C::Red, C::Blue});
    UseBicolor();
    BicolorPanel* panel = popup->View()->ShownPanel();
    ASSERT_NE(panel, nullptr);
    // One colour is left once red is dropped, and the row used for it has four buttons.
    // ButtonCount counts hidden buttons too, Row does not.
    EXPECT_EQ(panel->ButtonCount(), 4);
    EXPECT_EQ(Row(), std::vector<std::string>{"BLUE"});
    // Only index 0 has a colour behind it, so 3 and -1 must both be ignored: nothing is loaded and
    // the popup stays open.
    panel->OnClickAction(3);
    panel->OnClickAction(-1);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(BicolorPopupTest, TheCountdownShowsFiveThenOneLessEachSecondAndTheBoosterIsSpentAtZero) {
    Build({C::Blue, C::Green, C::Yellow});
    scene->timer->InitPlayTime();
    ASSERT_TRUE(scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == 88; }, 400));
    UseBicolor();
    EXPECT_EQ(Countdown(), "5");
    std::vector<std::string> seen;
    // The text is read inside the event, so the popup must have written the new second by then.
    // The opening 5 came before this listener, and the final 0 is shown too.
    scene->Bus()->AddListener<int>(Bubble::TimerData::SECOND_BICOLOR_ELAPSED,
                                   [&](int) { seen.push_back(Countdown()); });
    ASSERT_TRUE(scene->runner.StepUntil([&] { return !popup->IsOpen(); }, 600));
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // The match clock stood still meanwhile.
    EXPECT_EQ(scene->timer->GameTimeRemaining(), 88);
    // Running out refunds nothing and loads nothing; the booster is simply cleared.
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(scene->boosters->IsBoosterActive());
    EXPECT_EQ(scene->boosters->CurrentBoosterUsed(), BoosterId::None);
    // The popup counts as closed before its view has gone, so the view is waited for separately.
    EXPECT_TRUE(scene->runner.StepUntil([&] { return !popup->View()->IsShown(); }, 120));
    EXPECT_TRUE(scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == 87; }, 120));
}

TEST_F(BicolorPopupTest, ATappedColourLoadsTheBicolorBallClosesThePopupAndTheClockGoesOn) {
    Build({C::Blue, C::Green, C::Yellow});
    scene->timer->InitPlayTime();
    ASSERT_TRUE(scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == 89; }, 400));
    UseBicolor();
    // Shorter than the five-second countdown, so the popup is still open for the tap.
    scene->runner.RunFor(3);
    EXPECT_EQ(scene->timer->GameTimeRemaining(), 89);
    popup->View()->ShownPanel()->_buttons[2]->onClick.Invoke();
    EXPECT_EQ(loaded, std::vector<BoosterId>{BoosterId::Bicolor});
    EXPECT_EQ(scene->boosters->OriginalColor(), C::Red);
    EXPECT_EQ(scene->boosters->SubColor(), C::Yellow);
    EXPECT_FALSE(popup->IsOpen());
    // The countdown stopped: its end no longer spends the booster; the match clock goes on.
    ASSERT_TRUE(scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == 83; }, 800));
    EXPECT_TRUE(scene->boosters->IsBoosterActive());
    EXPECT_FALSE(popup->View()->IsShown());
}

TEST_F(BicolorPopupTest, ASecondCloseOnceThePopupHasGoneResumesNothing) {
    Build({C::Blue, C::Green, C::Yellow});
    scene->timer->InitPlayTime();
    UseBicolor();
    popup->View()->ShownPanel()->_buttons[0]->onClick.Invoke();
    ASSERT_TRUE(scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == 89; }, 400));
    // The pause popup now holds the clocks; a stray close must not let them go.
    scene->timer->PausePlayTime();
    scene->Bus()->Invoke(Bubble::TimerData::CLOSE_BICOLOR_POPUP);
    // Long enough for a released clock to drop to about 86.
    scene->runner.RunFor(3);
    EXPECT_EQ(scene->timer->GameTimeRemaining(), 89);
}

}  // namespace
