/*
 * Checks the dimmer behind the popups: its size, its fade out and what the next popup does to it.
 * The fixture opens a popup that asks for the dimmer and runs one frame, so the tests start with
 * the layer on and opaque.
 */
#include "Code/UI/Shell/PopUpBackgroundFade.h"

#include <gtest/gtest.h>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

class PopUpBackgroundFadeTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        pops->OpenPopup(OTHER, true, true);
        fade = pops->BackGroundFade();
        ASSERT_NE(fade, nullptr);
        group = fade->GetComponent<Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        run.Step();  // the dimmer's first frame
    }
    void TearDown() override {
        // The time scale is global and one test sets it to 0, so it is restored here even when
        // that test fails midway.
        Engine::Time::SetTimeScale(1);
        DialogsTestBase::TearDown();
    }

    Engine::GameObject* fade = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(PopUpBackgroundFadeTest, ItCoversTheLobbyAndAHundredUnitsMoreInHeight) {
    const Engine::Rect lobby = dynamic_cast<Engine::RectTransform*>(ui->transform())->rect();
    const Engine::Rect own = dynamic_cast<Engine::RectTransform*>(fade->transform())->rect();
    ASSERT_GT(lobby.height, 0);
    EXPECT_FLOAT_EQ(own.width, lobby.width);
    EXPECT_FLOAT_EQ(own.height, lobby.height + PopUpBackgroundFade::EXTRA_HEIGHT);
}

TEST_F(PopUpBackgroundFadeTest, TheFadeOutTakesPointEightSecondsOfRealTimeEvenWithTheGamePaused) {
    Engine::Time::SetTimeScale(0);  // popups run on unscaled time
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    pops->FadeOutBackground();
    // Each 0.1 s step of the 0.8 s fade takes off 0.1 / 0.8 = 0.125. The ninth step below checks
    // that alpha stays at 0 and does not go negative.
    const float expected[] = {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0};
    for (float alpha : expected) {
        run.Step(0.1);
        EXPECT_NEAR(group->alpha(), alpha, 1e-4) << alpha;
    }
    run.Step(0.1);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(PopUpBackgroundFadeTest, TheNextPopupShowsTheDimmerOpaqueAndStopsAFadeUnderWay) {
    pops->FadeOutBackground();
    run.Step(0.2);
    ASSERT_LT(group->alpha(), 1);
    pops->ShowAlertPopupLocalized("T", "D", "OK", false);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // Sixty steps of 0.1 s are 6 s, well past the 0.8 s a fade takes, so one still running would
    // show.
    run.Steps(60, 0.1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // Without a dimmer asked for, the layer is off.
    pops->OpenPopup(OTHER, true, false);
    EXPECT_FALSE(fade->activeSelf());
}

}  // namespace
