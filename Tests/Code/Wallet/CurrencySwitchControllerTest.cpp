// The currency switch: the slide, the cross-fade and the pulse step by step on the manual clock.
#include <gtest/gtest.h>

#include "Code/Wallet/CurrencySwitchController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using VEDErire::SwitchCurrencyController;

namespace {

class CurrencySwitchControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.LoadScene("Switch", [](Engine::Scene&) {});
        Engine::Canvas* canvas = driver.CreateCanvas("Host");
        widget = Engine::Instantiate(SwitchCurrencyController::PlaceholderTemplate(), canvas->transform())
                     ->GetComponent<SwitchCurrencyController>();
        ASSERT_NE(widget, nullptr);
        widget->m_animSpeed = 20;
        widget->m_shineFadeSpeed = 20;
        widget->m_shineStartSize = {100, 100};
        widget->m_shineEndSize = {140, 140};
    }
    float CircleX() const { return widget->m_circleSwitch->anchoredPosition().x; }
    static float Alpha(const Engine::Ref<Engine::Image>& image) { return image->color().a; }
    static Engine::Vector2 Size(const Engine::Ref<Engine::Image>& image) {
        return dynamic_cast<Engine::RectTransform*>(image->gameObject()->transform())->sizeDelta();
    }
    // Frames a little longer than one animation step each, so each frame runs exactly one step.
    void Steps(int count) { run.Steps(count, SwitchCurrencyController::STEP_SECONDS + 0.001); }

    Tests::FrameRunner run;
    Tests::UiDriver driver{run};
    SwitchCurrencyController* widget = nullptr;
};

TEST_F(CurrencySwitchControllerTest, AtSpeedTwentyTheSlideEndsInItsFirstStepAndTheOldIconGoesOneStepLater) {
    widget->SwitchToFake();
    // The first step runs at once: the circle is across, the shines crossed over, the new icon on.
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwitchFakeMoneyPosition);
    EXPECT_FLOAT_EQ(Alpha(widget->m_fakeMoneyShine), widget->m_shineAlphaMaxValue);
    EXPECT_FLOAT_EQ(Alpha(widget->m_realMoneyShine), 0);
    EXPECT_TRUE(widget->m_fakeMoneyIcon->activeSelf());
    EXPECT_TRUE(widget->m_realMoneyIcon->activeSelf());
    EXPECT_EQ(Size(widget->m_fakeMoneyShine), widget->m_shineEndSize);

    Steps(1);
    EXPECT_FALSE(widget->m_realMoneyIcon->activeSelf());
    // The pulse falls back to the rest size in its second step.
    EXPECT_EQ(Size(widget->m_fakeMoneyShine), widget->m_shineStartSize);

    widget->SwitchToReal();
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwithRealMoneyPosition);
    EXPECT_TRUE(widget->m_realMoneyIcon->activeSelf());
    Steps(1);
    EXPECT_FALSE(widget->m_fakeMoneyIcon->activeSelf());
}

TEST_F(CurrencySwitchControllerTest, ASecondSwitchStopsTheFirstWhereItStandsAndStartsFromItsFixedStart) {
    widget->m_animSpeed = 4;  // five steps to cross
    widget->SwitchToFake();
    Steps(1);
    const float halfway = CircleX();
    EXPECT_GT(halfway, widget->m_circleSwithRealMoneyPosition);
    EXPECT_LT(halfway, widget->m_circleSwitchFakeMoneyPosition);

    widget->SwitchToReal();
    // From the practice-money side, one step of the way.
    const float span = widget->m_circleSwithRealMoneyPosition - widget->m_circleSwitchFakeMoneyPosition;
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwitchFakeMoneyPosition + span * 0.2f);
    Steps(10);
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwithRealMoneyPosition);
    // The stopped slide never hid the real-money icon.
    EXPECT_TRUE(widget->m_realMoneyIcon->activeSelf());
    EXPECT_FALSE(widget->m_fakeMoneyIcon->activeSelf());
}

TEST_F(CurrencySwitchControllerTest, ASwitchToRealMoneyWhileHiddenRunsOnceWhenShown) {
    widget->SwitchToFake();
    Steps(2);
    widget->gameObject()->SetActive(false);
    widget->SwitchToReal();
    EXPECT_TRUE(widget->SwitchWhenEnabled());
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwitchFakeMoneyPosition);

    widget->gameObject()->SetActive(true);
    EXPECT_FALSE(widget->SwitchWhenEnabled());
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwithRealMoneyPosition);
    Steps(2);
    EXPECT_FALSE(widget->m_fakeMoneyIcon->activeSelf());

    // Shown again: nothing left to run.
    widget->SwitchToFake();
    Steps(2);
    widget->gameObject()->SetActive(false);
    widget->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(CircleX(), widget->m_circleSwitchFakeMoneyPosition);
}

}  // namespace
