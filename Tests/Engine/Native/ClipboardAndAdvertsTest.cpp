/*
 * Checks the clipboard, the toasts and the Adverts calls, on the desktop and with fakes standing
 * in for them. Adverts answers through the callback passed to each call, never inside the call
 * itself in these tests, so they step frames until the answer is in. The fakes act while their
 * objects live.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Native/Adverts.h"
#include "Engine/Native/Clipboard.h"
#include "Tests/Support/FakeAdverts.h"
#include "Tests/Support/FakeClipboard.h"
#include "Tests/Support/FrameRunner.h"

namespace {

TEST(ClipboardTest, HeadlessTheClipboardIsTheProcessesAndAToastIsALogLine) {
    Tests::FrameRunner run;
    Engine::Clipboard::SetText("code-1");
    EXPECT_EQ(Engine::Clipboard::GetText(), "code-1");
    Engine::Toast::Show("Copied");
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Toast: Copied"));
}

TEST(ClipboardTest, AFakeTakesThePlaceOfTheDeviceWhileItLives) {
    Tests::FrameRunner run;
    Engine::Clipboard::SetText("before");
    {
        // While these two live they record the calls and nothing gets through to the process's
        // clipboard or the log.
        Tests::FakeClipboard clipboard;
        Tests::FakeToast toast;
        Engine::Clipboard::SetText("during");
        Engine::Toast::Show("shown");
        EXPECT_EQ(clipboard.copied, std::vector<std::string>{"during"});
        EXPECT_EQ(toast.shown, std::vector<std::string>{"shown"});
        EXPECT_FALSE(run.Logged(Engine::LogType::Log, "Toast: shown"));
    }
    EXPECT_EQ(Engine::Clipboard::GetText(), "before");
}

TEST(AdvertsTest, TheDesktopHasNoAdvertsAndAnswersInALaterFrame) {
    Tests::FrameRunner run;
    EXPECT_FALSE(Engine::Adverts::HasInterstitials());
    // Empty until the callback runs, so a missing answer cannot be mistaken for one of the
    // results.
    std::optional<Engine::RewardedVideoResult> result;
    bool closed = false;
    Engine::Adverts::ShowRewardedVideo("see_videos", [&](Engine::RewardedVideoResult r) { result = r; });
    Engine::Adverts::ShowInterstitial("video_challenge", [&] { closed = true; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(closed);
    // An interstitial still reports that it closed although there are none, so a caller waiting on
    // it can go on. This is an assertion because the next line reads the optional.
    ASSERT_TRUE(run.StepUntil([&] { return result && closed; }, 3));
    EXPECT_EQ(*result, Engine::RewardedVideoResult::Unavailable);
}

TEST(AdvertsTest, TheFakePlaysItsScriptOneVideoAtATimeAndHoldsInterstitialsUntilClosed) {
    Tests::FrameRunner run;
    Tests::FakeAdverts fake;
    // Two answers for three requests: once the script runs out the fake answers Watched, which is
    // the third result below.
    fake.rewardedScript = {Engine::RewardedVideoResult::Skipped, Engine::RewardedVideoResult::Unavailable};
    std::vector<Engine::RewardedVideoResult> results;
    for (int i = 0; i < 3; ++i)
        Engine::Adverts::ShowRewardedVideo("p", [&](Engine::RewardedVideoResult r) { results.push_back(r); });
    // All three are requested before any frame runs; the answers must then come in the order of
    // the requests.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(run.StepUntil([&] { return results.size() == 3; }, 3));
    EXPECT_EQ(results, (std::vector<Engine::RewardedVideoResult>{Engine::RewardedVideoResult::Skipped,
                                                                 Engine::RewardedVideoResult::Unavailable,
                                                                 Engine::RewardedVideoResult::Watched}));

    fake.interstitials = true;
    EXPECT_TRUE(Engine::Adverts::HasInterstitials());
    int closes = 0;
    Engine::Adverts::ShowInterstitial("video_challenge", [&] { ++closes; });
    run.Steps(3);
    // Three frames pass and the interstitial stays open, since only the test can close it.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(fake.OpenInterstitials(), 1u);
    fake.CloseInterstitial();
    // Closing does not call back on the spot either; the count rises in a later frame.
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(run.StepUntil([&] { return closes == 1; }, 3));
    EXPECT_EQ(fake.interstitialPlacements, std::vector<std::string>{"video_challenge"});
}

}  // namespace
