/*
 * Checks the loading blocker, which covers the screen while requests are pending and counts them
 * so that overlapping requests share one cover. Show and hide requests arrive through UIEvents,
 * and the blocker goes down when the count reaches zero or a release is forced. A spinner appears
 * only when the wait passes one second. While the onboarding is unfinished, each wait also sends
 * analytics events, which the fixture collects from a mark set at the end of its set-up.
 */
#include "Code/UI/Core/Loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// The blocker under a lobby canvas, with the platform UI open and the onboarding not yet done.
class LoadingTest : public ::testing::Test {
protected:
    // The order matters: the preferences are reloaded before the manager reads them, and the
    // platform UI is marked open because requests are dropped otherwise. The count of sent events
    // is taken last, so events from the set-up itself are not mistaken for waiting events.
    void SetUp() override {
        Engine::Preferences::Reload();
        run.LoadScene("Lobby", [&](Engine::Scene&) { canvas = ui.CreateCanvas("UIManager"); });
        manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
        manager->SetSettings(std::make_shared<SO_VedErireSettings>());
        manager->Init();
        manager->zuvIsOpen = true;
        loading = Loading::CreateBlocker(canvas->transform());
        loading->Init();
        sentBefore = manager->analytics()->sent().size();
    }

    bool Up() const { return loading->gameObject()->activeSelf(); }
    // Uses the state in the hierarchy, so the spinner also counts as off when the blocker above it
    // is down.
    bool Spinning() const { return loading->m_animationSpinner->activeInHierarchy(); }
    // The "Ob_Waiting_Server" events since the set-up, as "status seconds".
    std::vector<std::string> WaitingEvents() const {
        std::vector<std::string> out;
        const auto& sent = manager->analytics()->sent();
        for (std::size_t i = sentBefore; i < sent.size(); ++i) {
            if (sent[i].eventName != "Ob_Waiting_Server") continue;
            // The first property is the status. Only some events carry a second one with the
            // seconds, so the lines read "Started" or "Completed 0.5".
            std::string line = sent[i].properties.at(0).second.Text();
            if (sent[i].properties.size() > 1) line += " " + sent[i].properties[1].second.Text();
            out.push_back(line);
        }
        return out;
    }

    // The order of these members matters: the driver is built from the frame runner, so the runner
    // must come before it. The scratch folder is declared first and so is destroyed last.
    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    ZUVManager* manager = nullptr;
    Loading* loading = nullptr;
    std::size_t sentBefore = 0;
};

TEST_F(LoadingTest, RequestsAreCountedAndAForcedReleaseClearsThemAll) {
    EXPECT_FALSE(Up());
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    // Two requests minus one release leave a count of 1, so the cover has to stay up.
    UIEvents::Trigger_HideLoading(false);
    EXPECT_TRUE(Up());
    EXPECT_EQ(loading->LoadingQueue(), 1);
    UIEvents::Trigger_HideLoading(false);
    EXPECT_FALSE(Up());
    EXPECT_EQ(loading->LoadingQueue(), 0);

    // A release while down is ignored: the count never goes below zero.
    UIEvents::Trigger_HideLoading(false);
    EXPECT_EQ(loading->LoadingQueue(), 0);
    UIEvents::Trigger_ShowLoading();
    EXPECT_TRUE(Up());

    // One request is still open from above, so the count is 3 here, and a single forced release
    // must bring it to 0.
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_HideLoading(true);
    EXPECT_FALSE(Up());
    EXPECT_EQ(loading->LoadingQueue(), 0);
}

TEST_F(LoadingTest, TheSpinnerComesAfterOneSecondAndAShortWaitNeverShowsIt) {
    UIEvents::Trigger_ShowLoading();
    run.RunFor(0.5);
    EXPECT_TRUE(Up());
    EXPECT_FALSE(Spinning());
    UIEvents::Trigger_HideLoading(false);
    // The first request's one-second mark passes during this run. The release must have cancelled
    // its timer, or the spinner would come on after the wait was over.
    run.RunFor(1.0);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(WaitingEvents(), (std::vector<std::string>{"Started", "Completed 0.5"}));

    UIEvents::Trigger_ShowLoading();
    // The second wait is timed from its own start: at 0.95 seconds the spinner is still off, and
    // at 1.05 it is on.
    run.RunFor(0.95);
    EXPECT_FALSE(Spinning());
    run.RunFor(0.1);
    EXPECT_TRUE(Spinning());
    // A spinner a person can read: its word large enough, its ring turning.
    ASSERT_NE(loading->m_label.Get(), nullptr);
    EXPECT_GE(loading->m_label->textInfo().fontSize, 28);
    // Gives the index of the first dot that is nearly opaque, or -1 if there is none. A different
    // index a quarter of a second later shows that the ring is turning.
    auto lit = [&] {
        for (std::size_t i = 0; i < loading->m_dots.size(); ++i)
            if (loading->m_dots[i]->color().a > 0.9f) return static_cast<int>(i);
        return -1;
    };
    const int first = lit();
    run.RunFor(0.25);
    EXPECT_NE(lit(), first);
    // A further request while up only adds to the count.
    UIEvents::Trigger_ShowLoading();
    EXPECT_TRUE(Spinning());
    UIEvents::Trigger_HideLoading(true);
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(Up());
}

TEST_F(LoadingTest, RequestsWhileThePlatformUIIsClosedAreDropped) {
    manager->zuvIsOpen = false;
    // The request is dropped, not kept for later: the count stays at 0 even after the platform UI
    // opens again.
    UIEvents::Trigger_ShowLoading();
    EXPECT_FALSE(Up());
    EXPECT_EQ(loading->LoadingQueue(), 0);
    manager->zuvIsOpen = true;
    // Its release arrives later, unmatched, and takes one count of another request.
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_HideLoading(false);
    EXPECT_TRUE(Up());
    EXPECT_EQ(loading->LoadingQueue(), 1);
}

TEST_F(LoadingTest, TheOnboardingEventsStopOnceTheTutorialIsDone) {
    // The fixture leaves the onboarding undone, so the step has to be set before the first
    // request. After that neither the start nor the end of a wait is sent.
    manager->GetDataManager()->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_HideLoading(false);
    EXPECT_TRUE(WaitingEvents().empty());
}

TEST_F(LoadingTest, ADestroyedBlockerNoLongerListens) {
    // The object is destroyed at once, so a handler still subscribed would run on a dead blocker
    // when the events below are raised.
    Engine::DestroyImmediate(loading->gameObject());
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_HideLoading(true);
    EXPECT_EQ(run.ErrorCount(), 0);
}

}  // namespace
