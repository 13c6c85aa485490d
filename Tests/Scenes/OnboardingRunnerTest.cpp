#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FakeMobileAnalyticsSdk.h"

using namespace VEDErire;

namespace {

// The onboarding's runner in the app on the local back end: what a start does with what the
// device holds.
class OnboardingRunnerTest : public Tests::LocalBackEndAppFixture {
protected:
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, line] : run.logs())
                if (type != Engine::LogType::Log || line.find("Tutorial") != std::string::npos || line.find("skip") != std::string::npos) std::cerr << line << "\n";
        LocalBackEndAppFixture::TearDown();
        Engine::MobileAnalyticsSdk::SetBackend(nullptr);
    }
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30), Tests::FrameRunner::FRAME);
    }
    static LocalDataManager* Local() { return Data() ? Data()->GetLocalData() : nullptr; }
    // A device with a guest account that went through the onboarding, stopped.
    void MakeAccount() {
        ASSERT_NE(StartAndSignIn(), nullptr);
        player = Data()->GetPlayerData().playerId;
        ASSERT_FALSE(player.empty());
        StopApp();
        Engine::Preferences::SetInt(OnBoardingTutorial::SHOW_ONBOARDING, 0);
        Engine::Preferences::Save();
    }
    // Changes what the stopped device holds.
    static void Stored(const std::function<void(LocalDataManager&)>& change) {
        Engine::Preferences::Reload();
        LocalDataManager stored;
        change(stored);
        Engine::Preferences::Save();
    }
    // Starts the app and notes the mobile-analytics events from then on: the launcher's binding
    // hands them to the service's SDK.
    void Start() {
        mobile = Tests::FakeMobileAnalyticsSdk::Install();
        StartApp();
        ASSERT_TRUE(run.StepUntil([] { return ZUVManager::Instance() && ZUVManager::Instance()->analytics(); }, 20));
    }
    void FailSignIn(bool connection) {
        MakeAccount();
        if (HasFatalFailure()) return;
        Stored([](LocalDataManager& local) {
            local.SetTutorialStep(OnBoardingTutorial::SHOW_GG_STEP, true);
            local.SetNotificationPermissionAsked(true, true);
            local.SetSounds(false, true);
        });
        if (connection) {
            Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
        } else {
            // A back end that no longer knows the account refuses it.
            backEnd->Stop();
            std::filesystem::remove_all(scratch.Path() / "backend");
            StartBackEnd();
        }
        Start();
        ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::ALERT && !Data()->IsLoginPending(); }));
        run.Steps(3);
        EXPECT_FALSE(Data()->logged);
        if (connection) {
            EXPECT_EQ(Local()->GetPlayerId(), player);
            EXPECT_EQ(Local()->GetTutorialStep(), OnBoardingTutorial::SHOW_GG_STEP);
        } else {
            EXPECT_EQ(Local()->GetPlayerId(), "");
            EXPECT_EQ(Local()->GetTutorialStep(), "");
        }
        EXPECT_TRUE(Local()->GetNotificationPermissionAsked());
        EXPECT_FALSE(Local()->IsSoundsOn());
        int exits = 0;
        auto exitId = ZuvEvents::OnZuvExit.Add([&] { ++exits; });
        UIEvents::Trigger_AlertOK();
        ZuvEvents::OnZuvExit.Remove(exitId);
        EXPECT_EQ(exits, 1);
    }
    int Mobile(const std::string& name) const {
        if (!mobile) return 0;
        const std::vector<std::string> names = mobile->Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    std::string player;
    std::shared_ptr<Tests::FakeMobileAnalyticsSdk> mobile;
};

// An account that never saw the onboarding signs in and finishes it at once.
TEST_F(OnboardingRunnerTest, AStoredAccountWithoutAStepSignsInAndFinishesAtOnce) {
    MakeAccount();
    if (HasFatalFailure()) return;
    Stored([](LocalDataManager& local) {
        local.SetTutorialStep("", true);
        local.SetInitialTutorialHasBeenSeen(false, true);
    });
    Start();
    ASSERT_TRUE(StepUntil([] { return Data() && Data()->logged && Local()->GetTutorialStep() == "DONE"; }));
    ASSERT_TRUE(StepUntil([] { return !Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE); }));
    EXPECT_EQ(Data()->GetPlayerData().playerId, player);
    EXPECT_TRUE(Local()->GetInitialTutorialHasBeenSeen());
    EXPECT_EQ(Mobile("Tutorial_End"), 1);
    EXPECT_NE(CurrentPopup(), PopupTypes::PROFILE_TUTORIAL);
}

// A failed automatic sign-in shows the critical error, whose OK leaves the platform once; the
// device keeps its account when the connection failed, and keeps only the permission question and
// the sounds otherwise.
TEST_F(OnboardingRunnerTest, AFailedAutomaticSignInByTheConnectionKeepsTheStoredAccount) {
    FailSignIn(true);
}

TEST_F(OnboardingRunnerTest, ARefusedAutomaticSignInResetsAllButThePermissionQuestionAndTheSounds) {
    FailSignIn(false);
}

// Losing the network twice during the onboarding shows the no-network alert once: the app
// manager hands the loss to the running onboarding.
TEST_F(OnboardingRunnerTest, TheNoNetworkAlertShowsOncePerOnboarding) {
    Start();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::PROFILE_TUTORIAL; }));
    TutorialBase* tutorial = TutorialBase::Running();
    ASSERT_NE(tutorial, nullptr);
    ZUVManager::Instance()->OnNetworkConnectionTurnedOff();
    run.Steps(5);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ALERT);
    EXPECT_TRUE(tutorial->noNetworkAlertShown);
    // The alert put away without its OK; the next loss shows nothing more.
    Pops()->ForceClose(false);
    run.Steps(5);
    ASSERT_EQ(CurrentPopup(), "");
    ZUVManager::Instance()->OnNetworkConnectionTurnedOff();
    run.Steps(5);
    EXPECT_EQ(CurrentPopup(), "");
    // Its OK, had it been pressed, leaves the platform.
    int exits = 0;
    auto exitId = ZuvEvents::OnZuvExit.Add([&] { ++exits; });
    UIEvents::Trigger_AlertOK();
    ZuvEvents::OnZuvExit.Remove(exitId);
    EXPECT_EQ(exits, 1);
}

// The skip acts only on the server's "OK": before the sign-up it has no account to tell and the
// onboarding stays; once signed up it ends the onboarding on the play page.
TEST_F(OnboardingRunnerTest, TheSkipActsOnlyOnTheServersOk) {
    Start();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::PROFILE_TUTORIAL; }));
    auto* tutorial = dynamic_cast<OnBoardingTutorial*>(TutorialBase::Running());
    ASSERT_NE(tutorial, nullptr);
    tutorial->SkipTutorial();
    int frames = 0;
    StepUntil([&] { return ++frames > 60; });
    EXPECT_EQ(Local()->GetTutorialStep(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE));

    ASSERT_TRUE(AcceptGuestProfile());
    ASSERT_TRUE(StepUntil([] { return Views()->CurrentType() == ViewTypes::SELECT_GAME; }));
    tutorial = dynamic_cast<OnBoardingTutorial*>(TutorialBase::Running());
    ASSERT_NE(tutorial, nullptr);
    // The transport drops a call repeated within a second.
    run.RunFor(2);
    tutorial->SkipTutorial();
    ASSERT_TRUE(StepUntil([] { return Local()->GetTutorialStep() == TutorialBase::TUTORIAL_DONE; }));
    ASSERT_TRUE(StepUntil([] { return !Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE); }));
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_TRUE(Local()->GetFirstTutorialEnded());
}

}  // namespace
