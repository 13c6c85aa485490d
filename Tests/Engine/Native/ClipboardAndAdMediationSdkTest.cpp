/*
 * Checks the clipboard, the toasts and the advert SDK, first as they behave on a desktop without a
 * device and then with fakes in their place. A fake takes over for as long as its object lives, so
 * the inner blocks decide when the desktop behaviour returns. Advert results arrive through static
 * events during a later frame, so the tests act, step the runner and then compare the strings that
 * AdvertCallbacks has gathered.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Native/AdMediationSdk.h"
#include "Engine/Native/Clipboard.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/FakeAdMediationSdk.h"
#include "Tests/Support/FakeClipboard.h"
#include "Tests/Support/FrameRunner.h"

namespace {

TEST(ClipboardTest, HeadlessTheClipboardIsTheProcessesAndAToastIsALogLine) {
    Tests::FrameRunner run;
    Engine::Clipboard::SetText("code-1");
    EXPECT_EQ(Engine::Clipboard::GetText(), "code-1");
    Engine::Toast::Show("Copied");
    // Without a device a toast leaves its text in the log, which is the only trace a test can look
    // for.
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Toast: Copied"));
}

TEST(ClipboardTest, AFakeTakesThePlaceOfTheDeviceWhileItLives) {
    Tests::FrameRunner run;
    Engine::Clipboard::SetText("before");
    {
        // These live only to the end of the block; the order of the checks depends on that.
        Tests::FakeClipboard clipboard;
        Tests::FakeToast toast;
        Engine::Clipboard::SetText("during");
        Engine::Toast::Show("shown");
        EXPECT_EQ(clipboard.copied, std::vector<std::string>{"during"});
        EXPECT_EQ(toast.shown, std::vector<std::string>{"shown"});
        // The fake has to replace the log line, not add to it.
        EXPECT_FALSE(run.Logged(Engine::LogType::Log, "Toast: shown"));
    }
    // The text set under the fake never reached the process's own clipboard, so the earlier one is
    // still there.
    EXPECT_EQ(Engine::Clipboard::GetText(), "before");
}

// Returns the first button whose object has the given name, or null if there is none. A null panel
// also gives null, so the result of Find can be passed straight in; callers assert on the result
// before clicking.
Engine::Button* ButtonNamed(Engine::GameObject* panel, const std::string& name) {
    if (!panel) return nullptr;
    for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

// What the desktop stand-in calls back, in order.
struct AdvertCallbacks {
    // Subscribes to the static events. The handlers hold this object's address, so it must stay
    // where it is until the destructor has removed them.
    AdvertCallbacks() {
        using Sdk = Engine::AdMediationSdk;
        // Builds one handler per event: the outer call fixes the label and the inner lambda
        // receives the event. An entry reads \"loaded unit-r\", label first and then the unit.
        auto note = [this](const char* name) {
            return [this, name](const std::string& unit, const Engine::AdMediationAdInfo& info) {
                seen.push_back(std::string(name) + " " + unit);
                revenue = info.revenue;
            };
        };
        ids.push_back({&Sdk::OnRewardedAdLoaded, Sdk::OnRewardedAdLoaded.Add(note("loaded"))});
        ids.push_back({&Sdk::OnRewardedAdDisplayed, Sdk::OnRewardedAdDisplayed.Add(note("displayed"))});
        ids.push_back({&Sdk::OnRewardedAdHidden, Sdk::OnRewardedAdHidden.Add(note("hidden"))});
        ids.push_back({&Sdk::OnInterstitialLoaded, Sdk::OnInterstitialLoaded.Add(note("inter loaded"))});
        ids.push_back({&Sdk::OnInterstitialHidden, Sdk::OnInterstitialHidden.Add(note("inter hidden"))});
        // This event and the failure event pass different arguments from the others, so they need
        // their own handlers, and their ids are kept apart from the list.
        reward = Sdk::OnRewardedAdReceivedReward.Add(
            [this](const std::string& unit, const Engine::AdMediationReward&,
                   const Engine::AdMediationAdInfo&) { seen.push_back("reward " + unit); });
        failed = Sdk::OnRewardedAdDisplayFailed.Add(
            [this](const std::string& unit, const Engine::AdMediationErrorInfo&,
                   const Engine::AdMediationAdInfo&) { seen.push_back("display failed " + unit); });
    }
    // The events outlive this object. A handler left behind would write into freed memory when a
    // later test loads an advert.
    ~AdvertCallbacks() {
        for (auto& [event, id] : ids) event->Remove(id);
        Engine::AdMediationSdk::OnRewardedAdReceivedReward.Remove(reward);
        Engine::AdMediationSdk::OnRewardedAdDisplayFailed.Remove(failed);
    }
    // Each id is stored with the event that issued it, so that the destructor can remove them all
    // in one loop.
    std::vector<std::pair<Engine::AdMediationSdk::AdEvent*, Engine::AdMediationSdk::AdEvent::Id>> ids;
    Engine::AdMediationSdk::RewardEvent::Id reward = 0;
    Engine::AdMediationSdk::DisplayFailedEvent::Id failed = 0;
    std::vector<std::string> seen;
    // Taken from the latest event that carries advert info through the shared handler; rewards and
    // failures leave it alone.
    double revenue = 0;
};

TEST(AdMediationSdkTest, TheDesktopLoadsInALaterFrameAndShowsAPanelWhoseButtonsGiveTheOutcomes) {
    Tests::FrameRunner run;
    AdvertCallbacks callbacks;
    Engine::AdMediationSdk::LoadRewardedAd("unit-r");
    // Loading only makes a request: until a frame has passed there is no callback and the advert
    // is not ready.
    EXPECT_TRUE(callbacks.seen.empty());
    EXPECT_FALSE(Engine::AdMediationSdk::IsRewardedAdReady("unit-r"));
    run.Step();
    EXPECT_EQ(callbacks.seen, std::vector<std::string>{"loaded unit-r"});
    EXPECT_TRUE(Engine::AdMediationSdk::IsRewardedAdReady("unit-r"));
    EXPECT_GT(callbacks.revenue, 0);

    struct Case {
        const char* button;
        std::vector<std::string> after;
    };
    // One case per button. Watching gives the reward before the advert is hidden, closing hides it
    // with no reward, and a failure reports neither a reward nor a hiding.
    for (const Case& c : {Case{Engine::AdMediationSdk::WATCHED_BUTTON, {"reward unit-r", "hidden unit-r"}},
                          Case{Engine::AdMediationSdk::CLOSED_BUTTON, {"hidden unit-r"}},
                          Case{Engine::AdMediationSdk::FAILED_BUTTON, {"display failed unit-r"}}}) {
        SCOPED_TRACE(c.button);
        // Showing uses up the loaded advert. The first case still has the one from above, while
        // the later cases must load again.
        if (!Engine::AdMediationSdk::IsRewardedAdReady("unit-r")) {
            Engine::AdMediationSdk::LoadRewardedAd("unit-r");
            run.Step();
        }
        // Drops the \"loaded\" entry so that each case compares only what follows the show.
        callbacks.seen.clear();
        Engine::AdMediationSdk::ShowRewardedAd("unit-r", "match_bet", "{}");
        // The advert is spent as soon as it is shown, a frame before the displayed callback is
        // seen.
        EXPECT_FALSE(Engine::AdMediationSdk::IsRewardedAdReady("unit-r"));
        Engine::GameObject* panel = Engine::GameObject::Find("StandIn Advert for a match entry");
        ASSERT_NE(panel, nullptr);
        run.Step();
        EXPECT_EQ(callbacks.seen, std::vector<std::string>{"displayed unit-r"});
        Engine::Button* button = ButtonNamed(panel, c.button);
        ASSERT_NE(button, nullptr);
        // The outcome is checked after one more step, by which time the panel must be gone as
        // well.
        button->onClick.Invoke();
        run.Step();
        std::vector<std::string> expected = {"displayed unit-r"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(callbacks.seen, expected);
        EXPECT_EQ(Engine::GameObject::Find("StandIn Advert for a match entry"), nullptr);
    }

    // An advert that has not loaded cannot be shown; an interstitial closes by its first button.
    callbacks.seen.clear();
    // Nothing was loaded for this unit, so the one callback is the failure, with no displayed
    // entry before it.
    Engine::AdMediationSdk::ShowRewardedAd("unit-none", "", "{}");
    run.Step();
    EXPECT_EQ(callbacks.seen, std::vector<std::string>{"display failed unit-none"});
    callbacks.seen.clear();
    Engine::AdMediationSdk::LoadInterstitial("unit-i");
    run.Step();
    Engine::AdMediationSdk::ShowInterstitial("unit-i", "insterstitial", "{}");
    Engine::Button* end = ButtonNamed(Engine::GameObject::Find("StandIn Advert after your match"),
                                      Engine::AdMediationSdk::WATCHED_BUTTON);
    ASSERT_NE(end, nullptr);
    end->onClick.Invoke();
    run.Step();
    // No displayed entry is expected because AdvertCallbacks does not listen for that event on
    // interstitials.
    EXPECT_EQ(callbacks.seen, (std::vector<std::string>{"inter loaded unit-i", "inter hidden unit-i"}));
}

TEST(AdMediationSdkTest, AScriptedSdkTakesThePlaceOfTheDesktopWhileItLives) {
    Tests::FrameRunner run;
    // Made outside the block so that the same handlers hear both the fake and the desktop that
    // follows it.
    AdvertCallbacks callbacks;
    {
        Tests::FakeAdMediationSdk fake;
        Engine::AdMediationSdk::SetSdkKey("key");
        Engine::AdMediationSdk::SetMuted(true);
        Engine::AdMediationSdk::LoadRewardedAd("unit-r");
        // The desktop would have answered by now; the fake stays silent until the test tells it
        // to.
        run.Steps(2);
        EXPECT_TRUE(callbacks.seen.empty()) << "the test answers the load";
        // Answering consumes the pending load, so the same answer a second time returns false. The
        // callback still waits for the next step.
        ASSERT_TRUE(fake.AnswerLoad(Tests::FakeAdMediationSdk::Format::Rewarded, "unit-r", 0.4));
        EXPECT_FALSE(fake.AnswerLoad(Tests::FakeAdMediationSdk::Format::Rewarded, "unit-r", 0.4));
        run.Step();
        EXPECT_EQ(callbacks.seen, std::vector<std::string>{"loaded unit-r"});
        // The figure given to AnswerLoad has to reach the handler unchanged.
        EXPECT_DOUBLE_EQ(callbacks.revenue, 0.4);
        EXPECT_EQ(fake.sdkKeys, std::vector<std::string>{"key"});
        EXPECT_EQ(fake.Muted(), true);
    }
    Engine::AdMediationSdk::LoadRewardedAd("unit-d");
    run.Step();
    // Only the last entry is compared, because the one from the fake is still in the list.
    EXPECT_EQ(callbacks.seen.back(), "loaded unit-d");
}

}  // namespace
