// The twenty-one game's quick tutorial and advanced tips: automatic turns, texts, dots, closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventData.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Sumtor/Tutorial/OnboardingEvent.h"
#include "Games/Sumtor/Tutorial/TipsPages.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/FrameRunner.h"

namespace {

// The submit event has no event system behind it. The handler runs inside this call, so the tests
// read the page, the texts and the closed state straight after it, without stepping a frame.
void Press(Engine::Button* button) {
    Engine::BaseEventData submit(nullptr);
    button->OnSubmit(submit);
}

// The resolution is set before the scene is built, so the view starts out on a 1920x1080 screen.
// One frame runs before the lookup. The result is null when the scene holds no such view, which is
// why each test asserts it before use.
template <class View>
View* OpenExplainer(Tests::FrameRunner& run, Engine::SceneBuilder builder) {
    Engine::Screen::SetResolution(1920, 1080);
    run.LoadScene("SumtorExplainer", std::move(builder));
    run.Step();
    return Engine::FindObjectOfType<View>();
}

int Page(Sumtor::TipsExplainer* view) {
    return view->_scrollPages->CurrentPage();
}

// False means either a dark dot or a dot that is no PageIndicator, since the cast then gives null.
// A check for a dark dot therefore says something only about a dot that has been seen lit, as page
// 0's is before the first turn.
bool DotLit(Sumtor::TipsExplainer* view, int page) {
    auto* dot = dynamic_cast<Kits::PageIndicator*>(view->_scrollPages->DotAt(page));
    return dot && dot->IsShownActive();
}

TEST(SumtorTipsTest, LeftAloneTheTipsTurnEveryFiveSecondsAndStopOnTheLastPage) {
    Tests::FrameRunner run;
    auto* tips = OpenExplainer<Sumtor::AdvancedTips>(run, Sumtor::BuildAdvancedTipsScene);
    ASSERT_NE(tips, nullptr);
    int automatic = 0;
    tips->OnPageChangedAutomatically.Add([&] { ++automatic; });
    EXPECT_EQ(Page(tips), 0);
    EXPECT_TRUE(DotLit(tips, 0));
    // 0.3 s, then 5.2 s for each turn.
    run.RunFor(5.4);
    // The first turn is due at 0.3 + 5.2 = 5.5 s. The clock stands at 5.4 s here and at 5.6 s
    // after the next run, so the two checks close in on it from both sides.
    EXPECT_EQ(Page(tips), 0);
    run.RunFor(0.2);
    EXPECT_EQ(Page(tips), 1);
    EXPECT_TRUE(DotLit(tips, 1));
    EXPECT_FALSE(DotLit(tips, 0));
    // The turns to pages 2, 3 and 4 are due at 10.7, 15.9 and 21.1 s. Each check comes 0.1 s
    // later, at 10.8, 16.0 and 21.2 s.
    for (int page = 2; page <= 4; ++page) {
        run.RunFor(5.2);
        EXPECT_EQ(Page(tips), page);
    }
    // Twelve seconds would be enough for two more turns of 5.2 s. The page has to stay at 4, the
    // count of automatic turns at 4 (0 to 4 is four turns), and the tips have to stay open.
    run.RunFor(12.0);
    EXPECT_EQ(Page(tips), 4);
    EXPECT_EQ(automatic, 4);
    EXPECT_FALSE(tips->IsClosed());
}

TEST(SumtorTipsTest, APageThePlayerMovedAwayFromIsNotTurnedAgain) {
    Tests::FrameRunner run;
    auto* tips = OpenExplainer<Sumtor::AdvancedTips>(run, Sumtor::BuildAdvancedTipsScene);
    ASSERT_NE(tips, nullptr);
    // The clock stops at 10.8 s, 0.1 s after the second turn, so nearly the whole wait on page 2
    // is still ahead when the page is changed by hand.
    run.RunFor(0.3 + 5.2 * 2 + 0.1);
    ASSERT_EQ(Page(tips), 2);
    // Back to page 1 while the routine waits on page 2: its check finds another page.
    tips->_scrollPages->ShowPage(1);
    // This runs to 16.0 s, past the check due at 15.9 s. The check finds page 1 where it left page
    // 2 and turns nothing.
    run.RunFor(5.2);
    EXPECT_EQ(Page(tips), 1);
    // The next check expects page 3: page 1 stays too.
    run.RunFor(5.2);
    EXPECT_EQ(Page(tips), 1);
}

TEST(SumtorTipsTest, EachPageShowsItsTextsAndNextClosesOnlyFromTheLastPage) {
    Tests::FrameRunner run;
    auto* tips = OpenExplainer<Sumtor::AdvancedTips>(run, Sumtor::BuildAdvancedTipsScene);
    ASSERT_NE(tips, nullptr);
    // No time is run in this test after the opening, so the automatic turns stay out of it and
    // each page change below comes from a press.
    EXPECT_EQ(tips->_nextLabel->text(), "More");
    EXPECT_EQ(tips->_descriptionTop->text(), "");
    EXPECT_EQ(tips->_descriptionBot->text(), "Tips to score more points in every match.");
    // The fixed contents are filled whatever the page.
    ASSERT_TRUE(tips->_textPage2Turn);
    EXPECT_EQ(tips->_textPage2Streak->text(), "Streak");
    EXPECT_EQ(tips->_textPage4PointsPerSecond->text(), "10 points per second");
    EXPECT_EQ(tips->_textPage5Tip4->text(), "Finish without going over 21 and earn 100 points.");
    // The words for pages 1 to 4, read at index page - 1. Page 0 has its own word, "More", checked
    // above.
    const char* expectedNext[] = {"Next", "Next", "Next", "Done"};
    for (int page = 1; page <= 4; ++page) {
        Press(tips->_next.Get());
        EXPECT_EQ(Page(tips), page);
        EXPECT_FALSE(tips->IsClosed());
        EXPECT_EQ(tips->_nextLabel->text(), expectedNext[page - 1]);
    }
    EXPECT_EQ(tips->_descriptionBot->text(), "");
    // The fifth press: four turned the pages from 0 to 4, and this one, made on the last page,
    // closes the view.
    Press(tips->_next.Get());
    EXPECT_TRUE(tips->IsClosed());
}

TEST(SumtorTipsTest, TheQuickTutorialTurnsToThePageAfterTheOneItLeftAndClosesFromItsLastPage) {
    Tests::FrameRunner run;
    auto* view = OpenExplainer<Sumtor::QuickTutorialView>(run, Sumtor::BuildQuickTutorialScene);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_title->text(), "Twenty-one");
    EXPECT_EQ(view->_nextLabel->text(), "More");
    run.RunFor(5.6);
    EXPECT_EQ(Page(view), 1);
    EXPECT_EQ(view->_nextLabel->text(), "Next");
    // Solitaire words the same page keys for its own rules: these are the twenty-one's.
    EXPECT_EQ(view->_descriptionTop->text(), "Add cards to a column until it makes exactly 21.");
    // Jumps from page 1 straight to the last one. The label and the title have to follow within
    // the call, as no frame is run before they are read.
    view->_scrollPages->ShowPage(4);
    EXPECT_EQ(view->_nextLabel->text(), "Done");
    EXPECT_EQ(view->_title->text(), "The clock");
    // The close button closes at once, and once.
    Press(view->_close.Get());
    EXPECT_TRUE(view->IsClosed());
    EXPECT_TRUE(view->_scrollPages->IsClosed());
}

}  // namespace

namespace {

// The app manager over a scratch folder, whose analytics connector keeps what it is handed.
class SumtorOnboardingEventTest : public ::testing::Test {
protected:
    // The order matters: the manager gets its settings before Init, and the onboarding id is set
    // once Init has run. That id is the "Variant" value each event is checked against.
    void SetUp() override {
        Engine::Preferences::Reload();
        run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        manager = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
        manager->SetSettings(std::make_shared<VEDErire::SO_VedErireSettings>());
        manager->Init();
        manager->GetDataManager()->CurrentOnboardingId = "variant-b";
    }
    void TearDown() override { Engine::Preferences::Reload(); }

    // Counts every such event kept since the connector began, so a second call that still gives 1
    // means nothing was added in between. The properties are checked with EXPECT because the fatal
    // ASSERT form cannot be used in a function that returns a value.
    int QuickTutorialEvents() const {
        int events = 0;
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == "QuickTutorial") {
                ++events;
                EXPECT_EQ(sent.properties, (VEDErire::AnalyticsProperties{{"Variant", "variant-b"}}));
            }
        return events;
    }

    // Declared first, so it is built before the frame runner and destroyed after it: the folder is
    // there for as long as the scenes are.
    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    VEDErire::ZUVManager* manager = nullptr;
};

TEST_F(SumtorOnboardingEventTest, TheQuickTutorialEventGoesOutOnlyWhileTheOnboardingIsUnfinished) {
    ASSERT_NE(manager->analytics(), nullptr);
    VEDErire::LocalDataManager* local = manager->GetDataManager()->GetLocalData();
    ASSERT_NE(local, nullptr);
    local->SetTutorialStep("SIGN_UP", false);
    Sumtor::SendQuickTutorialEvent();
    EXPECT_EQ(QuickTutorialEvents(), 1);
    // With the step at "DONE" the same call must send nothing, so the count stays at 1 instead of
    // going to 2.
    local->SetTutorialStep("DONE", false);
    Sumtor::SendQuickTutorialEvent();
    EXPECT_EQ(QuickTutorialEvents(), 1);
}

}  // namespace
