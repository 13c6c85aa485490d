/*
 * Checks the request counter behind the loading blocker and the delivery of its events. A show
 * adds one, a plain hide takes one off and a forced hide drops the count to zero. Counter and
 * listeners are static, so the fixture resets them around the tests.
 */
#include "Code/UI/UIEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace VEDErire {
namespace {

class UIEventsTest : public ::testing::Test {
protected:
    void SetUp() override { UIEvents::ResetLoadingForTests(); }
    void TearDown() override {
        // The listeners capture locals of a test by reference, so none may outlive it.
        UIEvents::OnShowLoading.Clear();
        UIEvents::OnHideLoading.Clear();
        UIEvents::OnAlertOk.Clear();
        UIEvents::ResetLoadingForTests();
    }
};

TEST_F(UIEventsTest, TheLoadingBlockerCountsRequestsAndAForcedHideClearsThemAll) {
    std::vector<std::string> heard;
    UIEvents::OnShowLoading.Add([&] { heard.push_back("show"); });
    UIEvents::OnHideLoading.Add([&](bool all) { heard.push_back(all ? "hide all" : "hide"); });

    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    EXPECT_EQ(UIEvents::LoadingRequests(), 3);
    UIEvents::Trigger_HideLoading(false);
    EXPECT_EQ(UIEvents::LoadingRequests(), 2);
    // The count goes from 2 to 0 in one step, and listeners hear a single "hide all".
    UIEvents::Trigger_HideLoading(true);
    EXPECT_EQ(UIEvents::LoadingRequests(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "show", "show", "hide", "hide all"}));
    EXPECT_EQ(UIEvents::UnmatchedHides(), 0);
}

TEST_F(UIEventsTest, AReleaseWithoutARequestIsCountedAndDoesNotEatTheNextOne) {
    UIEvents::Trigger_HideLoading(false);
    EXPECT_EQ(UIEvents::LoadingRequests(), 0);
    EXPECT_EQ(UIEvents::UnmatchedHides(), 1);
    UIEvents::Trigger_ShowLoading();
    // One, not zero: the earlier hide did not push the count to -1.
    EXPECT_EQ(UIEvents::LoadingRequests(), 1);

    int oks = 0;
    UIEvents::OnAlertOk.Add([&] { ++oks; });
    UIEvents::Trigger_AlertOk();
    EXPECT_EQ(oks, 1);
}

}  // namespace
}  // namespace VEDErire
