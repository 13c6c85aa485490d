/*
 * Checks the static UI events by subscribing handlers, calling the matching triggers and comparing
 * what was heard, in order. The handlers append text to a list local to the test, so one
 * comparison covers which event fired, its arguments and its place in the sequence. The events
 * outlive a single test, which is why the first two tests remove their own subscriptions and then
 * raise again to see silence. The last test turns to the loading counter that other tests rely on.
 */
#include "Code/UI/Core/UIEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Support/LoadingCounter.h"

namespace VEDErire {
namespace {

// Subscribes through an object and a method, which are also what Remove takes, so no id has to be
// kept. The list belongs to the test and must outlive the subscription.
struct Listener {
    std::vector<std::string>* heard = nullptr;
    void OnGo(int item) { heard->push_back("go " + std::to_string(item)); }
    void OnShown(int item) { heard->push_back("shown " + std::to_string(item)); }
};

TEST(UIEventsTest, EveryTriggerRaisesItsOwnEventWithItsArguments) {
    std::vector<std::string> heard;
    std::vector<Engine::Event<>::Id> ids;
    // The returned handler copies only the pointer to the text, which is fine for the string
    // literals passed here, and refers to the test's own list.
    auto note = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    const auto rootId = UIEvents::OnRootEventDeployed.Add(note("root"));
    const auto itemId = UIEvents::OnItemDeploy.Add(note("item"));
    const auto managerId = UIEvents::OnManagerDeployed.Add(note("manager"));
    const auto uiId = UIEvents::OnUIDeployed.Add(note("ui"));
    const auto confirmId = UIEvents::OnConfirmSent.Add(note("confirm"));
    const auto alertId = UIEvents::OnAlertOk.Add(note("alert"));
    const auto scrollId = UIEvents::OnInfiniteScrollReady.Add(note("scroll"));
    const auto forceId = UIEvents::OnForceShowGamesPanel.Add(note("force games panel"));
    const auto hideId =
        UIEvents::OnHideLoading.Add([&](bool all) { heard.push_back(all ? "hide all" : "hide"); });
    const auto progressId = UIEvents::OnLoadingProgressCounter.Add(
        [&](int n, int t) { heard.push_back(std::to_string(n) + "/" + std::to_string(t)); });
    const auto viewId =
        UIEvents::OnViewHidden.Add([&](const std::string& type) { heard.push_back("hidden " + type); });
    // Only the number of types is recorded, so the two sent below appear as "hide items 2".
    const auto itemsId = UIEvents::OnLayoutHideItems.Add([&](const std::vector<LayoutManager::Type>& types) {
        heard.push_back("hide items " + std::to_string(types.size()));
    });

    UIEvents::Trigger_RootItemDeployed();
    UIEvents::Trigger_ItemDeployed();
    UIEvents::Trigger_ManagerDeployed();
    UIEvents::Trigger_UIDeployed();
    UIEvents::Trigger_ConfirmSent();
    UIEvents::Trigger_AlertOK();
    UIEvents::Trigger_InfiniteScrollReady();
    UIEvents::Trigger_ForceShowGamesPanel();
    UIEvents::Trigger_HideLoading(true);
    UIEvents::Trigger_UpdateLoadingProgressCounter(3, 7);
    UIEvents::Trigger_ViewHidden("Match result");
    UIEvents::Trigger_LayoutHideItems({LayoutManager::Type::TOPBAR, LayoutManager::Type::NAVIGATION});
    EXPECT_EQ(heard, (std::vector<std::string>{"root", "item", "manager", "ui", "confirm", "alert", "scroll",
                                               "force games panel", "hide all", "3/7", "hidden Match result",
                                               "hide items 2"}));

    // The handlers refer to this test's locals, so they must be gone before it returns. The checks
    // above are EXPECTs, which carry on after a failure and so still reach these removals; an
    // ASSERT would skip them.
    UIEvents::OnRootEventDeployed.Remove(rootId);
    UIEvents::OnItemDeploy.Remove(itemId);
    UIEvents::OnManagerDeployed.Remove(managerId);
    UIEvents::OnUIDeployed.Remove(uiId);
    UIEvents::OnConfirmSent.Remove(confirmId);
    UIEvents::OnAlertOk.Remove(alertId);
    UIEvents::OnInfiniteScrollReady.Remove(scrollId);
    UIEvents::OnForceShowGamesPanel.Remove(forceId);
    UIEvents::OnHideLoading.Remove(hideId);
    UIEvents::OnLoadingProgressCounter.Remove(progressId);
    UIEvents::OnViewHidden.Remove(viewId);
    UIEvents::OnLayoutHideItems.Remove(itemsId);
    heard.clear();
    // With nobody listening a raise does nothing at all.
    UIEvents::Trigger_RootItemDeployed();
    UIEvents::Trigger_ViewHidden("Profile");
    UIEvents::Trigger_UpdateLoadingProgress(0.5f);
    EXPECT_TRUE(heard.empty());
}

TEST(UIEventsTest, HandlersRunInOrderTwiceWhenAddedTwiceAndANestedRaiseRunsAtOnce) {
    std::vector<std::string> heard;
    Listener listener{&heard};
    // Adding the same object and method twice makes two separate subscriptions, not one.
    UIEvents::OnGoLayout.Add(&listener, &Listener::OnGo);
    UIEvents::OnGoLayout.Add(&listener, &Listener::OnGo);
    UIEvents::OnLayoutItemShown.Add(&listener, &Listener::OnShown);
    // A page change announced from inside another page change's handler.
    const auto nested = UIEvents::OnGoLayout.Add(UIEvents::GoLayout([](int item) {
        // Raises the second event for item 2 only, so the later raise with item 0 leaves no
        // "shown" line.
        if (item == 2) UIEvents::Trigger_LayoutItemShown(item);
    }));
    UIEvents::Trigger_GoLayout(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"go 2", "go 2", "shown 2"}));

    // A screen removes exactly the handler it added, one subscription at a time.
    UIEvents::OnGoLayout.Remove(&listener, &Listener::OnGo);
    heard.clear();
    UIEvents::Trigger_GoLayout(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"go 0"}));
    // Takes off the second of the two identical subscriptions; the first Remove left it in place,
    // which is why "go 0" was heard once.
    UIEvents::OnGoLayout.Remove(&listener, &Listener::OnGo);
    UIEvents::OnGoLayout.Remove(nested);
    UIEvents::OnLayoutItemShown.Remove(&listener, &Listener::OnShown);
    heard.clear();
    UIEvents::Trigger_GoLayout(1);
    UIEvents::Trigger_LayoutItemShown(1);
    EXPECT_TRUE(heard.empty());
}

TEST(UIEventsTest, TheTestCounterPairsShowsWithHidesAndCountsReleasesWithoutARequest) {
    Tests::LoadingCounter loading;
    // The count runs 2 after both shows, 1 after the single hide and 0 after the hide with true.
    // One more hide leaves it at 0 and is tallied as unmatched, and that surplus does not swallow
    // the next show, which brings the count to 1.
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_HideLoading(false);
    EXPECT_EQ(loading.Requests(), 1);
    UIEvents::Trigger_HideLoading(true);
    EXPECT_EQ(loading.Requests(), 0);
    UIEvents::Trigger_HideLoading(false);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 1);
    UIEvents::Trigger_ShowLoading();
    EXPECT_EQ(loading.Requests(), 1);
}

}  // namespace
}  // namespace VEDErire
