// "Promo" on the manual clock: a 9-second timer in steps of 1 turns the strip at its third and
// sixth steps and finishes one interval after the bar is full; skipping raises the event once;
// any view hidden stops the timer without raising it.
#include "Code/Account/PromoView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Widgets/PromoScrollController.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/AccountFormsLobby.h"

using namespace VEDErire;

namespace {

constexpr double FRAME = Tests::FrameRunner::FRAME;

class PromoViewTest : public Tests::AccountFormsLobby {
protected:
    void SetUp() override {
        AccountFormsLobby::SetUp();
        Enter({"#PROMO_PANEL_1_TITLE", "#PROMO_SKIP", "#PROMO_VIEW_LOGIN_BUTTON"}, {}, {},
              {{ViewTypes::PROMO, PromoView::PlaceholderTemplate()}});
    }
    PromoView* OpenView() {
        viewsManager->OpenView(ViewTypes::PROMO, true, true);
        opened = run.clock().MonotonicSeconds();
        auto* view = dynamic_cast<PromoView*>(viewsManager->Current());
        if (view)
            view->OnPromoFinishedOrSkipped.Add(
                [this] { finished.push_back(run.clock().MonotonicSeconds() - opened); });
        return view;
    }
    void RunUntil(double secondsAfterOpening) {
        while (run.clock().MonotonicSeconds() - opened < secondsAfterOpening) run.Step();
    }
    // The page the strip is going to.
    static int Page(const PromoView* view) {
        const PromoScrollController* scroller = view->promoScrollController.Get();
        for (std::size_t i = 0; i < scroller->points.size(); ++i)
            if (scroller->points[i] == scroller->targetH) return static_cast<int>(i);
        return -1;
    }

    double opened = 0;
    std::vector<double> finished;
};

TEST_F(PromoViewTest, ANineSecondTimerInStepsOfOneTurnsAtItsThirdAndSixthStepsAndFinishesAtNine) {
    data->GetLocalData()->SetPromoViewHasBeenSeen(false, false);
    PromoView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(data->GetLocalData()->GetPromoViewHasBeenSeen());
    EXPECT_EQ(view->m_title1->text(), "#PROMO_PANEL_1_TITLE");
    EXPECT_EQ(view->contentRectTransform->sizeDelta().x, 3 * view->viewPort->rect().width);
    EXPECT_EQ(view->contentRectTransform->sizeDelta().y, 0);
    EXPECT_TRUE(view->TimerRunning());
    EXPECT_FLOAT_EQ(view->timerSlider->maxValue(), 9);

    struct Check {
        double at;
        float bar;
        int page;
    };
    // Steps at 0, 1, 2, ... seconds: the bar passes 2.97 at the third (2 s) and 5.94 at the sixth (5 s).
    const Check checks[] = {{0.5, 1, 0}, {1.5, 2, 0}, {2.5, 3, 1}, {4.5, 5, 1}, {5.5, 6, 2}, {8.5, 9, 2}};
    for (const Check& check : checks) {
        SCOPED_TRACE(check.at);
        RunUntil(check.at);
        EXPECT_FLOAT_EQ(view->timerSlider->value(), check.bar);
        EXPECT_EQ(Page(view), check.page);
        EXPECT_TRUE(finished.empty());
    }
    RunUntil(11);
    ASSERT_EQ(finished.size(), 1u);
    // Nine waits of one second, each ending on the first frame at or after its deadline.
    EXPECT_GE(finished[0], 9 - 1e-9) << "one interval after the bar reached 9";
    EXPECT_LE(finished[0], 9 + 9 * FRAME + 1e-9);
    EXPECT_FALSE(view->TimerRunning());
    EXPECT_EQ(view->m_currentValue, 0);
}

TEST_F(PromoViewTest, SkippingRaisesTheEventOnceAndTheStoppedTimerNothingMore) {
    PromoView* view = OpenView();
    ASSERT_NE(view, nullptr);
    RunUntil(3.5);
    view->skipButton->onClick.Invoke();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(view->TimerRunning());
    const float bar = view->timerSlider->value();
    RunUntil(15);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FLOAT_EQ(view->timerSlider->value(), bar);
}

TEST_F(PromoViewTest, AnyViewHiddenStopsTheTimerWithoutTheEvent) {
    PromoView* view = OpenView();
    ASSERT_NE(view, nullptr);
    RunUntil(1.5);
    UIEvents::Trigger_ViewHidden("Some other view");
    EXPECT_FALSE(view->TimerRunning());
    RunUntil(15);
    EXPECT_TRUE(finished.empty());
    EXPECT_FLOAT_EQ(view->timerSlider->value(), 2);

    // Re-entered from the history: the kept value back on the bar and the timer going again.
    view->m_currentValue = 2;
    view->FastInit();
    EXPECT_TRUE(view->TimerRunning());
    EXPECT_FLOAT_EQ(view->timerSlider->value(), 3) << "the restarted timer steps at once";
    EXPECT_EQ(Page(view), 1);
}

}  // namespace
