/*
 * Drives a ZUVManager through its life in a simulated app: start-up, a second instance, leaving
 * and re-entering, pauses, network loss, changed settings and destruction. Most tests call
 * BuildEntry, which loads an entry scene whose launcher creates the manager from its template,
 * then reach it through ZUVManager::Instance and observe it through logs, listeners and its
 * services. Preferences, reachability, the platform and the log source are static state, so the
 * fixture or the test sets them back. Frames pass when a test steps the runner, and that is what
 * moves routines and scene loads on.
 */
#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Code/Core/IModule.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Core/ZuvAPILauncher.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

struct RecordingModule : Engine::Behaviour, IModule {
    // Static because the launcher creates the module from a template and the tests hold no pointer
    // to it. The list outlives each module and would carry over to the next test, which is why
    // SetUp clears it.
    static inline std::vector<std::pair<ENVIRONMENT, BUILD_TYPE>> told;
    void SetEnviroment(ENVIRONMENT e, BUILD_TYPE t) override { told.emplace_back(e, t); }
};

class ZUVManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is changed first and the preferences are read again after it, so that they
        // come from this test's scratch folder and not from what an earlier test stored. TearDown
        // keeps the same order.
        Engine::DataFolder::SetPath(scratch.Path().string());
        Engine::Preferences::Reload();
        RecordingModule::told.clear();
    }
    void TearDown() override {
        Engine::DataFolder::SetPath("");
        Engine::Preferences::Reload();
    }

    // The entry scene with its launcher, as the app builds it, with a module that records what it was told.
    ZuvAPILauncher* BuildEntry(ENVIRONMENT environment = ENVIRONMENT::SAND_BOX) {
        std::string scene = "EntryUnderTest";
        ZuvAPILauncher* launcher = nullptr;
        // The callback fills the scene and sets the outer pointer. The launcher's fields are given
        // after AddComponent but before its Start, which works from them and runs in the step
        // below; a field set after that step would come too late for the start-up.
        run.LoadScene(scene, [&](Engine::Scene&) {
            launcher = Engine::GameObject::Create("ZuvAPILauncher")->AddComponent<ZuvAPILauncher>();
            launcher->managerTemplate = MakeZUVManagerTemplate();
            launcher->m_vedErireSettings = std::make_shared<SO_VedErireSettings>();
            launcher->m_vedErireSettings->Value.Environment = environment;
            launcher->m_vedErireSettings->Value.BuildType = BUILD_TYPE::NoPayments;
            launcher->m_vedErireSettings->Value.GameScene = "Bingo";
            launcher->m_modulesSettings.modules.push_back(Engine::Template(
                "Recorder", [](Engine::GameObject& root) { root.AddComponent<RecordingModule>(); }));
        });
        run.Step();  // the launcher's Start
        return launcher;
    }

    // Keeps the log lines that begin with "ZUVManager: ", which is 12 characters long, and cuts
    // that part off: "ZUVManager: data manager" gives "data manager". The steps stay in the order
    // they were logged.
    std::vector<std::string> StartupSteps() const {
        std::vector<std::string> steps;
        for (auto& [type, line] : run.logs())
            if (line.rfind("ZUVManager: ", 0) == 0) steps.push_back(line.substr(12));
        return steps;
    }

    // The runner is declared last and so destroyed first, while the scratch folder still exists.
    Tests::LoadingCounter loading;
    Engine::Testing::ScratchFolder scratch;
    Tests::FrameRunner run;
};

}  // namespace

TEST_F(ZUVManagerTest, BuildsItsServicesInOrderAndRaisesTheNoticeOnce) {
    int notices = 0;
    // Added before there is a manager, which works because the function is static. The listener
    // has to be kept until the start-up in BuildEntry raises the notice.
    ZUVManager::AddOnZUVManagerInitializedOneShootListener([&] { ++notices; });
    ZuvAPILauncher* launcher = BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(launcher->managerInstance(), manager);
    // The whole list is compared, so an extra, missing or moved start-up step fails the test, and
    // so does a changed log text.
    EXPECT_EQ(StartupSteps(),
              (std::vector<std::string>{
                  "network checker", "error manager, network status, push channel", "data manager",
                  "loyalty and offers visualisations, geolocation", "server errors, version updater",
                  "game and login handlers", "active game, tutorial preference, analytics",
                  "waiting for the data manager", "initialized", "app state machine", "games music off",
                  "entering the lobby: the lobby scenes are not part of this build yet"}));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(ZUVManager::IsInitialized());
    // The services exist, the checker on its own child object.
    Engine::Transform* checker = manager->transform()->Find("NetworkController");
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->GetComponent<NetworkController>()->initialized());
    EXPECT_TRUE(manager->GetDataManager()->IsInitialized());
    EXPECT_NE(manager->GetWebsocketsWrapper(), nullptr);
    EXPECT_NE(manager->geoLocalization(), nullptr);
    EXPECT_EQ(manager->StateMachine()->Current()->GetID(), "ZuvStateless");
    // The module heard the environment and build type; a listener added now runs at once, once.
    ASSERT_EQ(RecordingModule::told.size(), 1u);
    EXPECT_EQ(RecordingModule::told[0], std::make_pair(ENVIRONMENT::SAND_BOX, BUILD_TYPE::NoPayments));
    int late = 0;
    // Id 0 says that nothing was stored: the callback has already run, so there is nothing to
    // remove later. A second notice must not run it again either.
    EXPECT_EQ(ZUVManager::AddOnZUVManagerInitializedOneShootListener([&] { ++late; }), 0u);
    EXPECT_EQ(late, 1);
    ZUVManager::NotifyAddOnZUVManagerInitialized();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(late, 1);
    // The manager survives scene loads and the per-game tutorial preference was created.
    EXPECT_EQ(manager->gameObject()->scene()->name(), "DontDestroyOnLoad");
    // The key is the game scene's name from BuildEntry, "Bingo", with "tutorialShown" put straight
    // after it.
    EXPECT_TRUE(Engine::Preferences::HasKey("BingotutorialShown"));
    EXPECT_FALSE(manager->IsGameTutorialShown());
}

TEST_F(ZUVManagerTest, ASecondManagerDestroysItselfAndTheLauncherReusesTheFirst) {
    BuildEntry();
    ZUVManager* first = ZUVManager::Instance();
    // The Ref turns false once its object is destroyed, where a plain pointer would dangle. The
    // object is still there until the next step, so Init can be called on it and must leave the
    // first manager in place.
    Engine::Ref<Engine::GameObject> second(Engine::Instantiate(MakeZUVManagerTemplate()));
    second->GetComponent<ZUVManager>()->Init();  // returns at once for the doomed instance
    run.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ZUVManager::Instance(), first);
    // Loading the entry scene again finds the manager and only launches.
    BuildEntry();
    EXPECT_EQ(ZUVManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectOfType<ZUVManager>(), first);
}

TEST_F(ZUVManagerTest, VersionTextWithoutANumberLeavesNoServerVersion) {
    auto* a = Engine::GameObject::Create("m");
    // The object is switched off before the component is added, so that the version text can be
    // set before the manager wakes. Switching it on makes the manager read the text; "ZUV v 2.10.3
    // beta" below gives "2.10.3", without the words around the number.
    a->SetActive(false);
    auto* manager = a->AddComponent<ZUVManager>();
    manager->ZUV_VERSION = "no digits here";
    a->SetActive(true);
    EXPECT_FALSE(ZUVManager::ZuvVersionServer.has_value());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "not have the correct format"));
    auto* b = Engine::GameObject::Create("m2");
    b->SetActive(false);
    b->AddComponent<ZUVManager>()->ZUV_VERSION = "ZUV v 2.10.3 beta";
    b->SetActive(true);
    EXPECT_EQ(ZUVManager::ZuvVersionServer, "2.10.3");
}

TEST_F(ZUVManagerTest, ProductionAndTestBuildsSwitchTheEngineLogOff) {
    BuildEntry(ENVIRONMENT::PRODUCTION);
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    // The switch is static, so it is turned on again for the tests that read the log.
    Engine::Debug::SetEnabled(true);
}

#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"

TEST_F(ZUVManagerTest, LeavingThePlatformReentersOnceTheLauncherSceneHasGone) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    manager->Settings()->Value.EnterZuvAutomatically = true;
    int launcherLoads = 0;
    // Stands in for the launcher scene and counts its loads. The callback refers to a local
    // variable, so the scene has to be unregistered before the test returns, like the
    // OnUnSubscribe listener.
    Engine::SceneManager::Register("Launcher", [&](Engine::Scene&) { ++launcherLoads; });
    manager->zuvIsOpen = true;
    int unsubscribed = 0;
    auto id = EventsManager::OnUnSubscribe.Add([&] { ++unsubscribed; });
    ZuvEvents::ZuvExit();  // the manager leaves with ExitZuv; the launcher waits for "Launcher" to go
    EXPECT_FALSE(manager->IsZuvOpen());
    EXPECT_EQ(unsubscribed, 1);
    EXPECT_EQ(manager->Settings()->Value.action, LaunchAction::ExitZuv);
    run.Steps(3);
    EXPECT_EQ(launcherLoads, 1);
    // The scene had to finish loading in the steps above before it can be unloaded. Its going is
    // the signal to enter again, which happens without a further call because
    // EnterZuvAutomatically is set.
    auto unload = Engine::SceneManager::UnloadSceneAsync("Launcher");
    ASSERT_TRUE(unload);
    run.Steps(2);
    // Entering again asks for the lobby: the action is EnterZuv and "Launcher" loads once more.
    EXPECT_EQ(manager->Settings()->Value.action, LaunchAction::EnterZuv);
    run.Steps(3);
    EXPECT_EQ(launcherLoads, 2);
    EventsManager::OnUnSubscribe.Remove(id);
    Engine::SceneManager::Unregister("Launcher");
}

TEST_F(ZUVManagerTest, NetworkChangesPostTheirDispatcherNotices) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    ASSERT_NE(manager->GetDispatcher(), nullptr);
    std::vector<std::string> heard;
    manager->GetDispatcher()->AddListener("networkConnectionTurnedOff", [&] { heard.push_back("off"); });
    manager->GetDispatcher()->AddListener("networkConnectionTurnedOn", [&] { heard.push_back("on"); });
    manager->OnNetworkConnectionTurnedOff();
    manager->OnNetworkConnectionTurnedOn();
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
    // The flag records that a loss has happened, so it stays set after the connection is back.
    EXPECT_TRUE(manager->HasBeenNotNetwork);
}

#include "Code/Core/Storage/LocalDataManager.h"

// Both resumes find the same stored credentials, so the logged flag alone decides whether the
// channel opens. The first two headers come from those credentials and the last from the GameID in
// the settings; the comparison is of a list, so their order counts.
TEST_F(ZUVManagerTest, ResumeOpensThePushChannelOnlyWhenSignedInWithTheHeadersInOrder) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    manager->Settings()->Value.GameID = "game-7";
    manager->GetDataManager()->GetLocalData()->SetCredentials(
        R"({"playerId":"p1","Auth":"auth-token","SessionId":"session-9"})", true);
    run.app().SetPaused(true);
    run.app().SetPaused(false);
    EXPECT_TRUE(manager->GetWebsocketsWrapper()->IsClosed());  // logged out: left closed
    manager->GetDataManager()->logged = true;
    run.app().SetPaused(false);
    ASSERT_TRUE(manager->GetWebsocketsWrapper()->IsOpenning());  // closed until the server answers
    EXPECT_EQ(manager->GetWebsocketsWrapper()->headers(),
              (WebsocketsWrapper::Headers{
                  {"Auth", "auth-token"}, {"SessionId", "session-9"}, {"GameId", "game-7"}}));
}

// The loss during a match is tried first. Once the flag is set, a later call that wrongly set it
// could no longer be told apart.
TEST_F(ZUVManagerTest, NetworkLossOutsideAMatchSetsThePrizeAnimationFlag) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    manager->isZuvGame = true;
    manager->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(manager->GetDataManager()->showPrizesPlayAnimation);
    manager->isZuvGame = false;
    manager->OnNetworkConnectionTurnedOff();
    EXPECT_TRUE(manager->GetDataManager()->showPrizesPlayAnimation);
}

// The launcher is built here and not by BuildEntry, because the single-game settings must be in
// place before its Start. One step later the game id is stored as the active one, although no game
// was picked.
TEST_F(ZUVManagerTest, ASingleGameBuildStoresItsGameAsTheActiveOne) {
    std::string scene = "SingleGameEntry";
    run.LoadScene(scene, [&](Engine::Scene&) {
        auto* launcher = Engine::GameObject::Create("ZuvAPILauncher")->AddComponent<ZuvAPILauncher>();
        launcher->managerTemplate = MakeZUVManagerTemplate();
        launcher->m_vedErireSettings = std::make_shared<SO_VedErireSettings>();
        launcher->m_vedErireSettings->Value.IsMultiGames = false;
        launcher->m_vedErireSettings->Value.GameID = "solo-game";
        launcher->m_vedErireSettings->Value._gameMusicSetting = false;
    });
    run.Step();
    LocalDataManager* local = ZUVManager::Instance()->GetDataManager()->GetLocalData();
    EXPECT_EQ(local->GetActiveGameId(), "solo-game");
    EXPECT_FALSE(local->IsGamesMusicOn());  // the build's music switch is off
}

#include "Code/Analytics/AnalyticsConnector.h"
#include "Engine/Device/Device.h"

TEST_F(ZUVManagerTest, AppOpenAndCloseReachAnalyticsAndTheStoreIsReadOnce) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    ASSERT_NE(manager->analytics(), nullptr);
    run.Step();  // ControlAppFocus starts: the first opening is reported once
    run.app().SetPaused(true);
    run.app().SetPaused(false);
    std::vector<std::string> names;
    for (auto& e : manager->analytics()->sent()) {
        names.push_back(e.eventName);
        // The whole property set is compared, so each event carries "When" and nothing else.
        EXPECT_EQ(e.properties, (VEDErire::AnalyticsProperties{{"When", "TRUE"}}));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AppOpened", "AppClose", "AppOpened"}));

    EXPECT_EQ(manager->GetTargetStore(), "Apple");
    // With "Default" the store is worked out from the platform, so Android gives "GooglePlay". The
    // answer is then kept: taking the platform override away again does not change it.
    manager->TargetStore = "Default";
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    EXPECT_EQ(manager->GetTargetStore(), "GooglePlay");
    Engine::Device::SetPlatformForTests(std::nullopt);
    EXPECT_EQ(manager->GetTargetStore(), "GooglePlay");  // kept after the first read
}

#include "Engine/Native/Browser.h"

TEST_F(ZUVManagerTest, TermsPageAndLinksComeFromTheSettings) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    // Empties the list of opened addresses, so that the comparison sees only what GoToc opens.
    Engine::Browser::Clear();
    manager->GoToc();
    EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{"https://127.0.0.1/terms"});
    manager->AppLinks = {{"help", "https://127.0.0.1/help"}};
    EXPECT_EQ(manager->GetLink("help"), "https://127.0.0.1/help");
    // A name without a link comes back as it is, so a caller cannot tell a missing link by an
    // empty text.
    EXPECT_EQ(manager->GetLink("unknown"), "unknown");
}

#include "Code/Core/Log.h"
#include "Code/Core/VersionUpdater.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

TEST_F(ZUVManagerTest, AnAnnouncedForcedUpdateErrorAsksForTheUpdatePromptAndOnlyItsCodeIsLogged) {
    // Static, because the lambda captures nothing and returns the address, which must stay valid
    // until the config source is cleared at the end.
    static const ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([] { return &debug; });  // the program's log on, so that a leak would show
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    ErrorManager* errors = manager->GetErrorManager();
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->localization, manager->GetLocalizationManager());
    // Makes this text equal its key, so that the expected log line does not depend on a
    // translation.
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#ERROR_GENERAL"});
    ASSERT_NE(manager->GetErrorTranslator(), nullptr);

    // The code "abc" is logged as 999, not as received. The name in the message holds a marked
    // text that must stay out of the log, and the loop further down looks for it in every line of
    // the run.
    errors->ReleaseError(
        errors->GetError(R"({"message":[{"lang":"en","name":"old tok-SECRET"}],"code":"abc"})"));
    EXPECT_FALSE(manager->GetVersionUpdater()->quiting());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Error = #ERROR_GENERAL"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Error Full Data = code 999, "));

    // The shipped translator maps the back end's "need_update" to "400": the prompt is asked for,
    // but outside the lobby there is no alert to show it in, so nothing is armed.
    errors->ReleaseError(
        errors->GetError(R"({"message":[{"lang":"en","name":"Update tok-SECRET"}],"code":"need_update"})"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the forced-update prompt is not shown"));
    EXPECT_FALSE(manager->GetVersionUpdater()->quiting());
    for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    loading.Reset();
    Log::SetConfigSource({});
}

// The change is found by the checker here and passed on to the manager; the test calls none of the
// manager's network handlers itself.
TEST_F(ZUVManagerTest, TheCheckerTellsTheManagerOfALossAndItsReturn) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    std::vector<std::string> heard;
    manager->GetDispatcher()->AddListener("networkConnectionTurnedOff", [&] { heard.push_back("off"); });
    manager->GetDispatcher()->AddListener("networkConnectionTurnedOn", [&] { heard.push_back("on"); });
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    // Starts at -1, which is neither of the expected answers, so a callback that did not run would
    // show. It runs before the call returns, so no step is needed. The expected status is 0
    // without a connection and 3 on a local network.
    int answer = -1;
    manager->GetNetworkController()->CheckStatusNetworkConnection([&](int status) { answer = status; });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(manager->GetNetworkConnectionStatus(), 0);
    EXPECT_TRUE(manager->HasBeenNotNetwork);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    run.Step(0.25);
    manager->GetNetworkController()->CheckStatusNetworkConnection([&](int status) { answer = status; });
    EXPECT_EQ(answer, 3);
    EXPECT_EQ(manager->GetNetworkConnectionStatus(), 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
    Engine::Reachability::SetForTests(std::nullopt);
}

#include "Code/Account/SocialFacade.h"
#include "Code/Analytics/AdController.h"
#include "Code/Core/Localization.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/DeviceInfo.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Support/EnvVar.h"

TEST_F(ZUVManagerTest, ALanguageChangeIsHeardUntilTheListenerIsRemoved) {
    // Set before the manager is built, so that the device language is in place at start-up. The
    // player's own "fr" is what Language gives, while GetSystemLanguageCode still answers with the
    // device's "es".
    Engine::Testing::EnvVar device("LANGUAGE", "es");
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* texts = manager->GetLocalizationManager();
    ASSERT_NE(texts, nullptr);
    manager->GetDataManager()->GetPlayerData().language = "fr";
    EXPECT_EQ(manager->Language(), "fr");
    EXPECT_EQ(manager->GetSystemLanguageCode(), "es");

    int heard = 0;
    const Engine::Event<>::Id id = manager->AddOnPlayerLanguageChanged([&] { ++heard; });
    // An id other than 0 shows that the listener was stored; RemoveOnPlayerLanguageChanged needs
    // it to find the listener again.
    ASSERT_NE(id, 0u);
    texts->OnUserLogged();
    EXPECT_EQ(heard, 1);
    manager->RemoveOnPlayerLanguageChanged(id);
    texts->OnUserLogged();
    EXPECT_EQ(heard, 1);
}

// With waitWhile false the action waits until the condition becomes true; with waitWhile true it
// waits for as long as the condition stays true. Each case starts on the value that keeps the wait
// going, so five steps run nothing and a single flip ends it in the next step.
TEST_F(ZUVManagerTest, WaitAndExecuteRunsTheActionOnceInTheFirstFrameTheWaitIsOver) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    struct Case {
        const char* name;
        bool waitWhile;
        bool conditionAtStart;
    } cases[] = {{"until it holds", false, false}, {"while it holds", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two lambdas refer to these locals, so the wait has to be over before this pass of
        // the loop ends.
        bool condition = c.conditionAtStart;
        int runs = 0;
        manager->WaitAndExecute([&] { return condition; }, [&] { ++runs; }, c.waitWhile);
        run.Steps(5);
        EXPECT_EQ(runs, 0);
        condition = !condition;
        run.Step();
        EXPECT_EQ(runs, 1);
        condition = !condition;  // the wait is over: a later change runs nothing
        run.Steps(3);
        condition = !condition;
        run.Steps(3);
        EXPECT_EQ(runs, 1);
    }
    // Nothing to wait on or nothing to run: no routine at all.
    manager->WaitAndExecute(
        {}, [] { FAIL(); }, false);
    manager->WaitAndExecute([] { return true; }, {}, false);
    run.Steps(2);
}

TEST_F(ZUVManagerTest, AWaitStopsWithTheManagerAndItsActionNeverRuns) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    bool ready = false;
    int runs = 0;
    manager->WaitAndExecute([&] { return ready; }, [&] { ++runs; }, false);
    // The condition turns true only after the manager's object is gone, so a routine that outlived
    // it would run the action and be counted.
    Engine::Destroy(manager->gameObject());
    run.Step();
    ready = true;
    run.Steps(3);
    EXPECT_EQ(runs, 0);
}

// SetInitializedEngagement is called three times but runs its listeners just the first time. The
// listener added afterwards runs on being added and gets id 0, and the third call does not run it
// again.
TEST_F(ZUVManagerTest, TheEngagementNoticeIsRaisedOnceAndLateListenersRunAtOnce) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    std::vector<std::string> heard;
    manager->AddOnInitializedListenerEngagement([&] { heard.push_back("early"); });
    const Engine::Event<>::Id removed =
        manager->AddOnInitializedListenerEngagement([&] { heard.push_back("removed"); });
    manager->RemoveInitializedListenerEngagement(removed);
    EXPECT_FALSE(manager->m_hasEngagement);
    EXPECT_TRUE(heard.empty());

    manager->SetInitializedEngagement();
    EXPECT_TRUE(manager->m_hasEngagement);
    EXPECT_EQ(heard, std::vector<std::string>{"early"});
    manager->SetInitializedEngagement();
    EXPECT_EQ(heard, std::vector<std::string>{"early"});

    EXPECT_EQ(manager->AddOnInitializedListenerEngagement([&] { heard.push_back("late"); }), 0u);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late"}));
    manager->SetInitializedEngagement();
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late"}));
}

TEST_F(ZUVManagerTest, TheAccessorsAnswerFromTheServicesTheManagerOwns) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    const std::string deviceData = manager->GetDeviceData();
    EXPECT_EQ(deviceData, Engine::Json::ToJson(DeviceInfo::Current()));
    // Reads the text back into a DeviceInfo, which shows that the JSON can be parsed and carries a
    // device identifier.
    DeviceInfo device;
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(deviceData, device));
    EXPECT_FALSE(device.deviceUniqueIdentifier.empty());

    EXPECT_EQ(manager->GetLocalPlayerId(), "");
    manager->GetDataManager()->SetLocalPlayerId("player-3", true);
    EXPECT_EQ(manager->GetLocalPlayerId(), "player-3");

    EXPECT_EQ(manager->networStatus(), manager->GetNetworkStatus()->UpdateStatus());
    EXPECT_NE(manager->AdController(), nullptr);
    EXPECT_EQ(manager->AdController(), manager->adController());
    EXPECT_EQ(manager->PopsManager(), nullptr);  // no lobby scene here
    EXPECT_FALSE(manager->BlockUpdate);
    manager->SetUpdateOnApplicationFocus(true);
    EXPECT_TRUE(manager->BlockUpdate);
}

// The change goes to the friends model only after the tutorial is saved as done. Until then the
// model keeps its connected state and the player stays logged in, even though the network is
// reported as lost.
TEST_F(ZUVManagerTest, NetworkChangesReachTheFriendsModelOnceTheFirstRunTutorialIsDone) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager->GetDataManager();
    SocialFacade* social = data->GetSocialFacade();
    ASSERT_NE(social, nullptr);
    std::vector<std::pair<bool, bool>> told;
    social->OnSocialConnectionStateChange.Add([&](bool api, bool socket) { told.emplace_back(api, socket); });

    // The first-run tutorial runs: the change is the tutorial's alone.
    data->logged = true;
    manager->OnNetworkConnectionTurnedOff();
    EXPECT_TRUE(social->APIServerConnected());
    EXPECT_TRUE(data->logged);

    data->SaveTutorialData(DataManager::TUTORIAL_DONE);
    manager->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(social->APIServerConnected());
    EXPECT_FALSE(data->logged);  // the sign-in is taken again when the network is back
    manager->OnNetworkConnectionTurnedOff();
    manager->OnNetworkConnectionTurnedOn();
    EXPECT_TRUE(social->APIServerConnected());
    manager->OnNetworkConnectionTurnedOn();
    // After the tutorial come four changes, off, off, on, on, but just two entries: a change to
    // the state already held is not reported. The second value, for the socket, is false in both.
    EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}}));
}

TEST_F(ZUVManagerTest, SettingTheGameIdReopensThePushChannelOnlyWhenItChanges) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager->GetDataManager();
    // Credentials and the logged flag come first, so that a changed game id finds a signed-in
    // player and can open the channel.
    data->GetLocalData()->SetCredentials(R"({"playerId":"p1","Auth":"auth-token","SessionId":"session-9"})",
                                         true);
    data->logged = true;
    manager->SetGameID("game-8");
    EXPECT_EQ(manager->Settings()->Value.GameID, "game-8");
    ASSERT_TRUE(manager->GetWebsocketsWrapper()->IsOpenning());
    EXPECT_EQ(manager->GetWebsocketsWrapper()->headers().back(),
              (std::pair<std::string, std::string>{"GameId", "game-8"}));

    // Closes the channel by hand, so that a reopening by the next call would show. Setting the
    // same id again must leave it closed.
    manager->GetWebsocketsWrapper()->Disconnect();
    manager->SetGameID("game-8");
    EXPECT_TRUE(manager->GetWebsocketsWrapper()->IsClosed());
}

TEST_F(ZUVManagerTest, OnlyProductionTakesTheProductionMerchant) {
    struct Case {
        ENVIRONMENT environment;
        const char* merchant;
    } cases[] = {{ENVIRONMENT::SAND_BOX, "sandbox"},
                 {ENVIRONMENT::BETA, "sandbox"},
                 {ENVIRONMENT::DEVELOPMENT, "sandbox"},
                 {ENVIRONMENT::PRODUCTION, "production"}};
    AppleMerchantIdSettings merchants;
    EXPECT_EQ(merchants.GetCurrentMerchantId(), "sandbox");  // no manager yet
    BuildEntry();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnvironmentName(c.environment));
        // Changes the settings of the running manager, so the merchant has to be worked out at
        // each call and not kept from the first answer.
        ZUVManager::Instance()->Settings()->Value.Environment = c.environment;
        EXPECT_EQ(merchants.GetCurrentMerchantId(), c.merchant);
    }
}

// Both spellings find the entry "Bingo". The two false answers have different causes: "Pool" is
// found but marked as not in the build, and "Bowling" is not in the catalogue.
TEST_F(ZUVManagerTest, TheSceneLookupOfTheCatalogueIgnoresLetterCase) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    auto catalogue = std::make_shared<GamesConfig>();
    GameConfig bingo;
    bingo.Scene = "Bingo";
    bingo.includeInBuild = true;
    GameConfig pool;
    pool.Scene = "Pool";
    pool.includeInBuild = false;
    catalogue->Games = {bingo, pool};
    manager->_gamesConfig = catalogue;
    EXPECT_TRUE(manager->IsGameIncludedInBuildByScene("bingo"));
    EXPECT_TRUE(manager->IsGameIncludedInBuildByScene("BINGO"));
    EXPECT_FALSE(manager->IsGameIncludedInBuildByScene("pool"));
    EXPECT_FALSE(manager->IsGameIncludedInBuildByScene("Bowling"));
}

#include "Engine/Core/Time.h"

TEST_F(ZUVManagerTest, AGamesPhysicsOrTheDefaultBecomesThePhysicsInForce) {
    BuildEntry();
    ZUVManager* manager = ZUVManager::Instance();
    // The two entries differ in gravity and fixed time step, so the values read back show which of
    // them was applied.
    auto physics = std::make_shared<Physics2DConfig>();
    Physics2DValues fallback;
    fallback.IdGame = "Default";
    fallback.Gravity = {0, -5};
    fallback.FixedTimeStep = 0.02f;
    Physics2DValues pool;
    pool.IdGame = "pool-id";
    pool.Gravity = {0, 0};
    pool.VelocityIterations = 12;
    pool.PositionIterations = 6;
    pool.TimeToSleep = 1.5f;
    pool.LinearSleepTolerance = 0.05f;
    pool.AngularSleepTolerance = 4;
    pool.FixedTimeStep = 0.01f;
    pool.MaximumAllowedTimestep = 0.1f;
    physics->Values = {fallback, pool};
    manager->_physics2DConfig = physics;

    manager->SetPhysics2D("pool-id");
    const Physics2DValues& applied = Physics2DConfig::Applied();
    EXPECT_EQ(applied.IdGame, "pool-id");
    EXPECT_EQ(applied.Gravity.y, 0);
    EXPECT_EQ(applied.VelocityIterations, 12);
    EXPECT_EQ(applied.PositionIterations, 6);
    EXPECT_FLOAT_EQ(applied.TimeToSleep, 1.5f);
    EXPECT_FLOAT_EQ(applied.LinearSleepTolerance, 0.05f);
    EXPECT_FLOAT_EQ(applied.AngularSleepTolerance, 4);
    // Applying an entry also changes the engine's own clock settings, not just the values that
    // Applied returns.
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Engine::Time::maximumDeltaTime(), 0.1f);

    // For an id without an entry the manager turns to the one named "Default". SetValuesToPhysics,
    // called directly on the config below, has no such fallback and leaves the values in force as
    // they are.
    manager->SetPhysics2D("bingo-id");  // no entry of its own
    EXPECT_EQ(Physics2DConfig::Applied().IdGame, "Default");
    EXPECT_EQ(Physics2DConfig::Applied().Gravity.y, -5);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
    physics->SetValuesToPhysics("no-such-entry");  // changes nothing
    EXPECT_EQ(Physics2DConfig::Applied().IdGame, "Default");
    // The limit is static state of the engine. The fallback entry never set this field, so it
    // still holds the struct's own default, which is put back here for later tests.
    Engine::Time::SetMaximumDeltaTime(fallback.MaximumAllowedTimestep);
}
