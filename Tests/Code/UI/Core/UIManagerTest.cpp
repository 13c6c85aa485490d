/*
 * Drives the UI manager inside a small lobby: deployment, the choice of start screen, the back
 * key, the playing-time warning and the loss of network. Most tests begin with EnterSignedIn,
 * which leaves the play page open, then change one condition such as the clock, the screen size or
 * the platform and step frames for the manager to react. Results are read from the current view,
 * the popup history, the number of times the alert was initialised, and the journal. The platform
 * override, the recorded activity calls and the tutorial scene are global, so TearDown resets
 * them.
 */
#include "Code/UI/Core/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/AppActivity.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// The lookup gives null for a scene that is not loaded, so this can be polled from StepUntil.
bool Loaded(const std::string& name) {
    return Engine::SceneManager::GetSceneByName(name) != nullptr;
}

class UIManagerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // A portrait size is the starting point because the playing-time warning is held back on a
        // landscape screen.
        Engine::Screen::SetResolution(1080, 1920);
        UseEmptyTutorialScene();
        screens.views = {ViewTypes::NOT_NETWORK, ViewTypes::REGISTER, ViewTypes::CREDIT_CARD};
        screens.sideMenus = {SideMenuManager::Type::MAIN};
        screens.popups = {PopupTypes::ALERT, PopupTypes::WALLET};
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(SceneLauncher::TUTORIAL_SCENE);
        // An empty value takes the platform override off again, so that the Android setting of one
        // test does not reach the next.
        Engine::Device::SetPlatformForTests(std::nullopt);
        Engine::AppActivity::ClearRecorded();
        LobbyTestBase::TearDown();
    }
    // A player signed in after the onboarding: the lobby opens on its play page, nothing else.
    void EnterSignedIn() {
        // Both flags must be set before Enter, since the start screen is chosen during deployment.
        // With the tutorial done but nobody signed in or stored, the tutorial would be loaded over
        // the lobby.
        Data()->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
        Data()->logged = true;
        Enter(screens);
        run.Step();
    }
    // Looks the text up through the same manager as the app, so the expected values do not depend
    // on the language in use.
    std::string Localized(const char* key, bool upper) const {
        return manager->GetLocalizationManager()->GetLocalizedText(key, upper);
    }

    Tests::LobbyScreens screens;
};

// The start-screen choice is made inside the layout manager's Deploy, after the whole chain and
// before its last steps open the play page.
TEST_F(UIManagerTest, AFreshInstallDeploysEverythingStartsTheTutorialThenOpensThePlayPage) {
    // These two handlers write into the screens' journal, which puts the events and the screens'
    // calls on one timeline.
    auto deployed = UIEvents::OnUIDeployed.Add([this] { Journal().Note("UIDeployed", "lobby"); });
    auto loadingAsked = UIEvents::OnShowLoading.Add([this] { Journal().Note("ShowLoading", "blocker"); });
    Enter(screens);
    UIEvents::OnUIDeployed.Remove(deployed);
    UIEvents::OnShowLoading.Remove(loadingAsked);

    // The blocker is requested once before and once after the UI is announced as deployed, and the
    // play page is initialised last.
    EXPECT_EQ(lobby.report().journal, (std::vector<std::string>{"ShowLoading blocker", "UIDeployed lobby",
                                                                "ShowLoading blocker", "Init Layout play"}));
    EXPECT_TRUE(ui->AllDeployed());
    EXPECT_EQ(ui->viewManager()->ViewsInPool().size(), 5u + 3u);
    EXPECT_EQ(ui->popsManager()->PopsInPool().size(), 2u);
    // One menu was asked for; the second is the tap-to-close layer that comes with any side menu.
    EXPECT_EQ(ui->sideMenuManager()->SideMenusInPool().size(), 2u);
    EXPECT_EQ(lobby.report().count("manager"), 4);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // The tutorial comes over the lobby; its loader releases the blocker while it loads.
    ASSERT_TRUE(run.StepUntil([] { return Loaded(SceneLauncher::TUTORIAL_SCENE); }, 20));
    run.Step();
    EXPECT_FALSE(ui->loadingObj->activeSelf());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
}

TEST_F(UIManagerTest, WithoutAStoredPlayerTheLocalAccountIsClearedAndTheTutorialLoadedAgain) {
    LocalDataManager* local = Data()->GetLocalData();
    local->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    // Filled with values first, so the checks below prove that they were cleared rather than never
    // set.
    Data()->SetRefreshToken("refresh-OLD");
    Data()->SetPendingConfirm();
    Data()->SetRandomNickname("Guest-12");
    Enter(screens);
    EXPECT_FALSE(Data()->hasRefreshToken());
    EXPECT_FALSE(Data()->hasPendingConfirm());
    EXPECT_FALSE(Data()->hasPlayerId());
    EXPECT_EQ(Data()->RandomNickname(), "");
    EXPECT_FALSE(Data()->IsLoginPending());
    EXPECT_TRUE(run.StepUntil([] { return Loaded(SceneLauncher::TUTORIAL_SCENE); }, 20));
}

TEST_F(UIManagerTest, ASecondInitAndALaterEntryDoNotDeployAgain) {
    EnterSignedIn();
    ViewsManager* views = ui->viewManager();
    PopsManager* pops = ui->popsManager();
    ui->Init();
    // The same manager objects after the second Init show that nothing was rebuilt.
    EXPECT_EQ(ui->viewManager(), views);
    EXPECT_EQ(ui->popsManager(), pops);
    int items = 0;
    auto counted = UIEvents::OnItemDeploy.Add([&] { ++items; });
    // Enters the platform again. A renewed deployment would raise the item event, so the count
    // must stay at 0 and the pool at 5 + 3 = 8 views.
    ZuvEvents::ZuvMode();
    UIEvents::OnItemDeploy.Remove(counted);
    EXPECT_EQ(items, 0);
    EXPECT_EQ(views->ViewsInPool().size(), 8u);
    EXPECT_FALSE(Loaded(SceneLauncher::TUTORIAL_SCENE));
}

TEST_F(UIManagerTest, TheHeldBackKeySendsTheAppToTheBackgroundEachFrameButNotDuringAMatch) {
    EnterSignedIn();
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Engine::AppActivity::ClearRecorded();
    // The key counts as held until it is injected as released, so three frames give three calls,
    // one per frame.
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    run.Steps(3);
    EXPECT_EQ(Engine::AppActivity::recorded(),
              (std::vector<Engine::AppActivity::Call>(3, Engine::AppActivity::Call::MoveTaskToBack)));
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);  // no stepping back
    // The key is still down here; the match flag alone stops the calls.
    manager->isZuvGame = true;
    Engine::AppActivity::ClearRecorded();
    run.Steps(3);
    EXPECT_TRUE(Engine::AppActivity::recorded().empty());
    manager->isZuvGame = false;
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    run.Steps(2);
    EXPECT_TRUE(Engine::AppActivity::recorded().empty());
}

TEST_F(UIManagerTest, TheTwoHourWarningWaitsForAPortraitScreenOffThePaymentPages) {
    EnterSignedIn();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    ASSERT_NE(alert, nullptr);
    // One second short of the limit, a margin that the three frames must not use up.
    manager->playedTime = Engine::Time::time() - UIManager::WARNING_PLAYING_TIME + 1;
    run.Steps(3);
    EXPECT_EQ(alert->inits, 0);  // not two hours yet
    manager->playedTime = Engine::Time::time() - UIManager::WARNING_PLAYING_TIME - 1;
    // The time is now one second past the limit, so only the payment page holds the warning back.
    ui->viewManager()->OpenView(ViewTypes::CREDIT_CARD, true, true);
    run.Steps(3);
    EXPECT_EQ(alert->inits, 0);
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
    // The page no longer stands in the way, but the landscape size does. Once the screen is
    // portrait again, a single frame is enough for the alert.
    Engine::Screen::SetResolution(1920, 1080);
    run.Steps(3);
    EXPECT_EQ(alert->inits, 0);
    Engine::Screen::SetResolution(1080, 1920);
    run.Step();
    ASSERT_EQ(alert->inits, 1);
    EXPECT_EQ(alert->Text(0), Localized("#VIEW_LOGIN_ERROR0", true));
    EXPECT_EQ(alert->Text(1), Localized("#TIME_WARNING", false));
    EXPECT_TRUE(manager->timeWarningShown);
    // Showing the warning also restarts the playing clock.
    EXPECT_NEAR(manager->playedTime, Engine::Time::time(), 0.1);
    // Once until the next sign-in restarts the clock.
    manager->playedTime = Engine::Time::time() - UIManager::WARNING_PLAYING_TIME - 1;
    run.Steps(3);
    EXPECT_EQ(alert->inits, 1);
}

TEST_F(UIManagerTest, TwoNetworkLossesShowOneAlertThenNotNetworkWhichALaterLossRefreshes) {
    EnterSignedIn();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    ASSERT_NE(alert, nullptr);
    // An open wallet lets the history check below show that the alert replaces what was open
    // instead of stacking on top of it.
    ui->popsManager()->OpenPopup(PopupTypes::WALLET, true, true);
    run.Step();
    ui->OnNetworkConnectionTurnedOff();
    // The second loss arrives before the frame has ended and must not bring up a second alert.
    ui->OnNetworkConnectionTurnedOff();
    run.Step();
    EXPECT_EQ(alert->inits, 1);
    EXPECT_EQ(alert->Text(1), Localized("#NOT_NETWORK", false));
    EXPECT_TRUE(ui->NoNetworkShown());
    EXPECT_EQ(ui->popsManager()->History(), (std::vector<std::string>{PopupTypes::ALERT}));
    // Acknowledging the alert is what leads to the Not network view.
    UIEvents::OnAlertOk.Invoke();
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::NOT_NETWORK);
    // Emptied so that the only FastInit found below is the refresh caused by the next loss.
    Journal().Clear();
    ui->OnNetworkConnectionTurnedOff();
    EXPECT_EQ(Journal().Of("FastInit"), (std::vector<std::string>{"FastInit Not network"}));
    EXPECT_EQ(alert->inits, 1);
    // Back and lost again: a new warning.
    ui->OnNetworkConnectionTurnedOn();
    EXPECT_FALSE(ui->NoNetworkShown());
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
    ui->OnNetworkConnectionTurnedOff();
    run.Step();
    EXPECT_EQ(alert->inits, 2);
}

TEST_F(UIManagerTest, OnAPhoneTheScreenTurnsToPortraitBeforeTheAlert) {
    EnterSignedIn();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Engine::Screen::SetResolution(1920, 1080);
    ui->OnNetworkConnectionTurnedOff();
    // The orientation changes within the call itself, while the alert and the flag wait for the
    // frame, so the popup appears on a screen that is already portrait.
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(alert->inits, 0);  // at the end of the frame at the earliest
    EXPECT_FALSE(ui->NoNetworkShown());
    run.Step();
    EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
    EXPECT_EQ(alert->inits, 1);
    EXPECT_TRUE(ui->NoNetworkShown());
}

TEST_F(UIManagerTest, AClosedPlatformUIShowsNoNetworkWarning) {
    EnterSignedIn();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    // With the platform UI closed the loss is passed over entirely: neither the alert nor the flag
    // follows.
    manager->zuvIsOpen = false;
    ui->OnNetworkConnectionTurnedOff();
    run.Step();
    EXPECT_EQ(alert->inits, 0);
    EXPECT_FALSE(ui->NoNetworkShown());
}

TEST_F(UIManagerTest, TheEndOfSeasonGateAndTheStarterPackLevel) {
    EnterSignedIn();
    // The gate opens with true on the play page and no popup open. The checks after it break one
    // condition at a time: the argument, the current view, then an open popup. Going back to the
    // play page in between keeps the popup as the only obstacle in the last case.
    EXPECT_TRUE(ui->CheckConditionsForOpenEndSeasonPopup(true));
    EXPECT_FALSE(ui->CheckConditionsForOpenEndSeasonPopup(false));
    ui->viewManager()->OpenView(ViewTypes::REGISTER, true, true);
    EXPECT_FALSE(ui->CheckConditionsForOpenEndSeasonPopup(true));
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
    ui->popsManager()->OpenPopup(PopupTypes::WALLET, true, true);
    EXPECT_FALSE(ui->CheckConditionsForOpenEndSeasonPopup(true));
    EXPECT_FALSE(ui->CheckStarterPackLevel("any", true));  // no level stored
}

}  // namespace
