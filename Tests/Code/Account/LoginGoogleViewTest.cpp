// "Login google" on the manual clock: the intro pages turn by themselves at 3.5 and 6.7 seconds,
// a swipe holds the turns back until their count catches up, and the page texts come from the
// remote configuration when it has intro steps.
#include "Code/Account/LoginGoogleView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigData.h"
#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/AccountFormsLobby.h"

using namespace VEDErire;

namespace {

constexpr double FRAME = Tests::FrameRunner::FRAME;

// A wait ends on the first frame at or after its deadline and the next wait counts from there:
// after n waits a turn may be up to n frames late.
double Late(int waits) {
    return waits * FRAME + 1e-9;
}

class LoginGoogleViewTest : public Tests::AccountFormsLobby {
protected:
    void SetUp() override {
        AccountFormsLobby::SetUp();
        Enter({"#LOGIN_GOOGLE_TITLE", "#LOGIN_GOOGLE_DESCRIPTION_1", "#LOGIN_GOOGLE_DESCRIPTION_2",
               "#LOGIN_GOOGLE_DESCRIPTION_3", "#LOGIN_START_SESSION", "#PLAY_AS_GUEST",
               "#LOGIN_SIGN_IN_BUTTON_TEXT"},
              {}, {}, {{ViewTypes::LOGIN_GOOGLE, LoginGoogleView::PlaceholderTemplate()}});
    }
    LoginGoogleView* OpenView() {
        viewsManager->OpenView(ViewTypes::LOGIN_GOOGLE, true, true);
        opened = run.clock().MonotonicSeconds();
        auto* view = dynamic_cast<LoginGoogleView*>(viewsManager->Current());
        if (view)
            view->OnPageChangedAutomatically.Add(
                [this] { turns.push_back(run.clock().MonotonicSeconds() - opened); });
        return view;
    }
    // Frames until the clock has passed the seconds since the opening.
    void RunUntil(double secondsAfterOpening) {
        while (run.clock().MonotonicSeconds() - opened < secondsAfterOpening) run.Step();
    }

    double opened = 0;
    std::vector<double> turns;
};

TEST_F(LoginGoogleViewTest, TheIntroTurnsAt3Point5And6Point7SecondsAndThenStops) {
    LoginGoogleView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleLabel->text(), "#LOGIN_GOOGLE_TITLE");
    EXPECT_EQ(view->skipLabel->text(), "#PLAY_AS_GUEST");
    RunUntil(0.5);
    ASSERT_TRUE(view->scrollPages->IsInitialized());
    EXPECT_EQ(view->scrollPages->GetTotalPages(), 3);
    RunUntil(3.45);
    EXPECT_TRUE(turns.empty());
    EXPECT_EQ(view->scrollPages->GetCurrentPage(), 0);
    RunUntil(12);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_GE(turns[0], 3.5 - 1e-9);
    EXPECT_LE(turns[0], 3.5 + Late(2));
    EXPECT_GE(turns[1], 6.7 - 1e-9);
    EXPECT_LE(turns[1], 6.7 + Late(3));
    EXPECT_EQ(view->scrollPages->GetCurrentPage(), 2);
    EXPECT_EQ(view->descriptionLabel->text(), "#LOGIN_GOOGLE_DESCRIPTION_3");
}

TEST_F(LoginGoogleViewTest, ASwipeToPageOneSkipsTheFirstTurnAndTheSecondStillComes) {
    LoginGoogleView* view = OpenView();
    ASSERT_NE(view, nullptr);
    RunUntil(2);
    view->scrollPages->LerpToPage(1);
    EXPECT_EQ(view->descriptionLabel->text(), "#LOGIN_GOOGLE_DESCRIPTION_2");
    RunUntil(5);
    EXPECT_TRUE(turns.empty()) << "the first check saw page 1, not 0";
    EXPECT_EQ(view->scrollPages->GetCurrentPage(), 1);
    RunUntil(12);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_GE(turns[0], 6.7 - 1e-9);
    EXPECT_LE(turns[0], 6.7 + Late(3));
    EXPECT_EQ(view->scrollPages->GetCurrentPage(), 2);
}

TEST_F(LoginGoogleViewTest, IntroStepsOfTheRemoteConfigurationGiveThePageTexts) {
    ConfigData config;
    config.initialPromo.steps = {
        StepsPromo{{{"en", "First title"}}, {{"en", "First text"}}},
        StepsPromo{{{"en", "Second title"}}, {{"en", "Second text"}}},
    };
    data->SetConfig(config);
    LoginGoogleView* view = OpenView();
    ASSERT_NE(view, nullptr);
    RunUntil(0.5);
    view->scrollPages->LerpToPage(1);
    EXPECT_EQ(view->titleLabel->text(), "Second title");
    EXPECT_EQ(view->descriptionLabel->text(), "Second text");
    view->scrollPages->LerpToPage(2);
    EXPECT_EQ(view->titleLabel->text(), "Second title") << "no step for page 3: the title stays";
    EXPECT_EQ(view->descriptionLabel->text(), "#LOGIN_GOOGLE_DESCRIPTION_3");
}

}  // namespace
