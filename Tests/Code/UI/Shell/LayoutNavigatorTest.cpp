/*
 * Drives the lobby's navigation bar by invoking its buttons' click events and checks what follows:
 * page events, ScreenSelected analytics, the selected item and the panels the bar controls. The
 * fixture enters a lobby, takes the navigator from the layout manager and listens to two UI
 * events, so a tap can be followed from the button to the recorded page number. Recorded pages and
 * sent analytics pile up through a test, so expectations compare running totals. Some tests write
 * the navigator's fields directly to reach states the default lobby does not start in.
 */
#include "Code/UI/Shell/LayoutNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Lobby/Play/OpponentFinderPanel.h"
#include "Code/Offers/SpecialVideoController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class LayoutNavigatorTest : public Tests::LobbyTestBase {
protected:
    // The navigator belongs to the lobby's layout manager, so the lobby has to be entered before
    // it can be fetched.
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({});
        nav = ui->layoutManager()->GetNavigator();
        ASSERT_NE(nav, nullptr);
        goLayout = UIEvents::OnGoLayout.Add([this](int page) { pagesOpened.push_back(page); });
        chooser = UIEvents::OnForceShowGamesPanel.Add([this] { ++choosersOpened; });
    }
    // Both events are static and outlive the fixture, while the listeners capture this. They have
    // to be removed here, or a page event in a later test would write into a destroyed object.
    void TearDown() override {
        UIEvents::OnGoLayout.Remove(goLayout);
        UIEvents::OnForceShowGamesPanel.Remove(chooser);
        LobbyTestBase::TearDown();
    }

    // Runs the click listeners directly, without pointer input, so their effects can be checked as
    // soon as it returns. The index is passed on as it is; callers keep it within 0 to 4.
    void Tap(int index) { nav->navItem[static_cast<std::size_t>(index)]->ButtonItem->onClick.Invoke(); }
    // The "Screen" values of the "ScreenSelected" events sent so far.
    std::vector<std::string> ScreensSelected() const {
        std::vector<std::string> screens;
        for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent())
            if (sent.eventName == "ScreenSelected") {
                // These are EXPECT checks because the ASSERT macros need a function returning
                // void.
                EXPECT_EQ(sent.properties.size(), 1u);
                EXPECT_FALSE(sent.isCross);
                EXPECT_FALSE(sent.sendToServer);
                // front() on an empty list is undefined, so an event without properties gives an
                // empty name and the test fails on the comparison instead of crashing.
                screens.push_back(sent.properties.empty() ? "" : sent.properties.front().second.Text());
            }
        return screens;
    }

    LayoutNavigator* nav = nullptr;
    std::vector<int> pagesOpened;
    int choosersOpened = 0;
    Engine::Event<int>::Id goLayout = 0;
    Engine::Event<>::Id chooser = 0;
};

TEST_F(LayoutNavigatorTest, ATapOnEachPageIsAnnouncedByItsNameBeforeThePageOpensAndIsSelected) {
    // The lobby starts on page 2. That is why 2 comes last in the list: tapped first, it would be
    // a tap on the selected button, which opens no page.
    ASSERT_EQ(nav->GetItemShown(), 2);
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Castle"}, {1, "Rewards"}, {3, "Money"}, {4, "Trophy"}, {2, "Play"}};
    std::vector<std::string> expected;
    for (const auto& [page, name] : cases) {
        std::size_t openedBefore = pagesOpened.size();
        // The analytics go out before the page opens.
        std::size_t sentAtOpen = 0;
        // The probe counts the analytics from inside the page event. Were they sent after the page
        // opened, the first tap would record 0 here instead of 1.
        Engine::Event<int>::Id probe =
            UIEvents::OnGoLayout.Add([&](int) { sentAtOpen = ScreensSelected().size(); });
        Tap(page);
        UIEvents::OnGoLayout.Remove(probe);
        expected.push_back(name);
        EXPECT_EQ(ScreensSelected(), expected) << name;
        EXPECT_EQ(sentAtOpen, expected.size()) << name;
        ASSERT_EQ(pagesOpened.size(), openedBefore + 1);
        EXPECT_EQ(pagesOpened.back(), page);
        EXPECT_EQ(nav->GetItemShown(), page);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(nav->navItem[static_cast<std::size_t>(i)]->IsActive(), i == page);
        }
    }
    // An index above 4 has no analytics name.
    EXPECT_STREQ(LayoutNavigator::AnalyticsScreenName(5), "");
}

TEST_F(LayoutNavigatorTest, TheSelectedButtonGrowsOverItsAnimationAndTheOthersShrinkAtOnce) {
    Tap(0);
    NavigationBarItem* games = nav->navItem[0].Get();
    NavigationBarItem* play = nav->navItem[2].Get();
    ASSERT_TRUE(games->icon && games->panel);
    EXPECT_FLOAT_EQ(play->icon->localScale().x, 1);
    // At 0.05 s the icon is still between scale 1 and SELECTED_SCALE; at 0.15 s in all the
    // animation has ended and both scale and rise are at their final values.
    run.RunFor(0.05);
    EXPECT_GT(games->icon->localScale().x, 1);
    EXPECT_LT(games->icon->localScale().x, NavigationBarItem::SELECTED_SCALE);
    run.RunFor(0.1);
    EXPECT_FLOAT_EQ(games->icon->localScale().x, NavigationBarItem::SELECTED_SCALE);
    EXPECT_NEAR(games->panel->anchoredPosition().y, NavigationBarItem::SELECTED_RISE, 0.01);
    Tap(3);
    // No frame runs between the tap and these checks, so the deselected item has to be reset
    // within the tap itself.
    EXPECT_FLOAT_EQ(games->icon->localScale().x, 1);
    EXPECT_FLOAT_EQ(games->panel->anchoredPosition().y, 0);
}

TEST_F(LayoutNavigatorTest, ATapOnTheSelectedButtonDoesNothingInASingleGameBuild) {
    // Confirms that the play page is current. Otherwise the tap on 2 would be an ordinary page
    // change, and the empty results would mean something else.
    ASSERT_NE(ui->viewManager()->Current(), nullptr);
    ASSERT_EQ(ui->viewManager()->Current()->Type, ViewTypes::LAYOUT_PLAY);
    Tap(2);
    EXPECT_TRUE(pagesOpened.empty());
    EXPECT_EQ(choosersOpened, 0);
    EXPECT_TRUE(ScreensSelected().empty());
}

TEST_F(LayoutNavigatorTest, ASecondTapOnThePlayPageOfAMultiGameBuildOpensTheGameChooserSilently) {
    // The flag is set after the lobby was entered, so the navigator has to read it when the tap
    // comes.
    manager->Settings()->Value.IsMultiGames = true;
    Tap(2);
    EXPECT_EQ(choosersOpened, 1);
    EXPECT_TRUE(pagesOpened.empty());
    EXPECT_TRUE(ScreensSelected().empty());
    // On another page a tap on its own selected button opens nothing.
    Tap(4);
    // The first tap on 4 changed the page, so the next one is a repeat tap. The count stays at the
    // 1 left by the play page.
    ASSERT_EQ(ui->viewManager()->Current()->Type, ViewTypes::LAYOUT_LEAGUE);
    Tap(4);
    EXPECT_EQ(choosersOpened, 1);
}

TEST_F(LayoutNavigatorTest, WithNoButtonSelectedTheShownItemIsTheSmallestInteger) {
    // Both -1 and 7 lie outside the five items, so nothing is selected and the sentinel comes back
    // instead of the index passed in.
    nav->LayoutItemShown(-1);
    EXPECT_EQ(nav->GetItemShown(), -2147483648);
    EXPECT_EQ(LayoutNavigator::NONE_SHOWN, -2147483648);
    nav->LayoutItemShown(7);
    EXPECT_EQ(nav->GetItemShown(), LayoutNavigator::NONE_SHOWN);
}

TEST_F(LayoutNavigatorTest, PagesFoundByNameLinesCanvasOrderAndTheHotMatchesPanel) {
    EXPECT_EQ(nav->GetNavigationItem(ViewTypes::LAYOUT_WALLET), nav->navItem[3].Get());
    EXPECT_EQ(nav->GetNavigationItem("Layout nowhere"), nullptr);
    nav->ShowLines(true);
    for (const auto& item : nav->navItem) {
        EXPECT_TRUE(item->line->enabled());
    }
    // With one line missing, ShowLines has to pass over the null entry and still switch the
    // others.
    nav->navItem[1]->line = nullptr;
    nav->ShowLines(false);
    EXPECT_FALSE(nav->navItem[0]->line->enabled());
    // Without a canvas nothing happens; with one it is lifted.
    nav->ChangeCanvasOrder(9);
    auto* canvas = nav->gameObject()->AddComponent<Engine::Canvas>();
    nav->_canvas = canvas;
    nav->ChangeCanvasOrder(9);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 9);
    // No panel has been assigned yet, so this call checks that hiding tolerates a missing one.
    nav->HideOpponentFinder();
    Engine::GameObject* finder =
        Engine::Instantiate(OpponentFinderPanel::PlaceholderTemplate(), nav->transform());
    auto* panel = finder->GetComponentInChildren<OpponentFinderPanel>(true);
    nav->_opponentfinderPanel = panel;
    panel->Show(30);
    nav->HideOpponentFinder();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(LayoutNavigatorTest, TheGamesBadgeShowsOnlyWhileTheHistoryTutorialHasNotBeenSeen) {
    NavigationBarItem* games = nav->GetNavigationItem(ViewTypes::LAYOUT_GAMES);
    ASSERT_TRUE(games->HasOnboardingNotification());
    LocalDataManager* local = Data()->GetLocalData();
    // The lobby starts with the tutorial recorded as seen, hence no badge at first.
    ASSERT_TRUE(local->GetHistoryTutorialHasBeenSeen());
    EXPECT_FALSE(games->OnboardingNotification->activeSelf());

    // The next deployment while the tutorial has not been seen.
    local->SetHistoryTutorialHasBeenSeen(false, false);
    // The navigator is unsubscribed before Init runs a second time, and the flag is already
    // changed so that Init finds the new value.
    nav->UnSuscribe();
    nav->Init();
    EXPECT_TRUE(games->OnboardingNotification->activeSelf());
    // Only the games page carries the badge.
    EXPECT_FALSE(nav->navItem[2]->HasOnboardingNotification());
}

TEST_F(LayoutNavigatorTest, OnceActiveTheBarShowsTheHotMatchesPanelWhenTheConfigurationHasCome) {
    // The stage before the configuration can be observed only if the lobby has none yet, so that
    // check depends on this.
    const bool configured = Data()->AppConfig() != nullptr;
    Engine::GameObject* made = Engine::Instantiate(LayoutNavigator::PlaceholderTemplate(), ui->transform());
    auto* bar = made->GetComponent<LayoutNavigator>();
    Engine::GameObject* finder =
        Engine::Instantiate(OpponentFinderPanel::PlaceholderTemplate(), made->transform());
    auto* panel = finder->GetComponentInChildren<OpponentFinderPanel>(true);
    auto* countdown = finder->GetComponent<Timer>();
    bar->_opponentfinderPanel = panel;
    if (!configured) {
        run.Steps(5);
        EXPECT_FALSE(countdown->IsRunning());
    }
    ConfigAppData config;
    // The two waits differ, 45 and 30, so that mixing up the panel's and the video offers'
    // settings would show in the durations.
    config.hotMatchesDisplayFrequency.afterGameFreq = 45;
    config.premiumAdsPopupConfig.afterGameFreq = 30;
    Data()->OnAppConfigDataLoaded(config);
    run.Steps(2);
    // The bar arms the panel with the after-game wait; it comes up only when that has passed.
    EXPECT_TRUE(countdown->IsRunning());
    EXPECT_EQ(countdown->Duration(), 45);
    EXPECT_EQ(panel->ArmedWait(), 45);
    EXPECT_FALSE(panel->IsShown());
    // The premium-video offers get their own after-game wait, with nothing shown meanwhile.
    ScpecialVideoController* premium = bar->_scpecialVideoController.Get();
    ASSERT_NE(premium, nullptr);
    EXPECT_TRUE(premium->_timer->IsRunning());
    EXPECT_EQ(premium->_timer->Duration(), 30);
    EXPECT_FALSE(premium->_specialVideoButton->gameObject()->activeSelf());
}

TEST_F(LayoutNavigatorTest, LeavingThePlatformUIDropsTheTapsAndTheSelectionEvents) {
    EventsManager::Trigger_Unsuscribe();
    Tap(0);
    EXPECT_TRUE(pagesOpened.empty());
    // A navigator still listening would select item 4; the selection stays at the 2 it had on
    // entry.
    UIEvents::Trigger_LayoutItemShown(4);
    EXPECT_EQ(nav->GetItemShown(), 2);
}

}  // namespace
