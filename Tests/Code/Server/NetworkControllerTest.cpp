#include "Code/Server/NetworkController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Support/FrameRunner.h"

namespace VEDErire {
namespace {

using Engine::NetworkReachability;

// A listener that writes what it is told into a log shared with the other listeners.
struct Listener final : INotifyNetworkConnectionStatus {
    Listener(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    int GetNetworkConnectionStatus() const override { return status; }
    void SetNetworkConnectionStatus(int s) override { status = s; }
    void OnNetworkConnectionTurnedOn() override { log.push_back(name + " on " + std::to_string(status)); }
    void OnNetworkConnectionTurnedOff() override { log.push_back(name + " off " + std::to_string(status)); }

    std::string name;
    std::vector<std::string>& log;
    int status = -1;
};

class NetworkControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reachability::SetForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Reachability::ResetQueryCount();
        run.Step();
        // Kept across scene loads, as the app manager's child is.
        Engine::GameObject* object = Engine::GameObject::Create("NetworkController");
        Engine::DontDestroyOnLoad(object);
        controller = object->AddComponent<NetworkController>();
        controller->Initialize();
        controller->InjectDependencies(&manager);
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::Reachability::ResetQueryCount();
    }

    // One check with the screen as the asking listener; returns the status it called back with.
    int Check(bool skip = false) {
        int answer = -1;
        controller->StartRoutine(controller->CheckNetworkConnection(
            &screen, [&](int status) { answer = status; }, skip));
        return answer;
    }

    Tests::FrameRunner run;
    std::vector<std::string> log;
    Listener screen{"screen", log};
    Listener manager{"manager", log};
    Engine::Ref<NetworkController> controller;
};

TEST_F(NetworkControllerTest, ChecksWithin200MsReuseTheStateAndOnlyAChangeIsAnnounced) {
    EXPECT_EQ(controller->GetConnectionType(), 3);  // starts active
    EXPECT_EQ(Check(), 3);
    EXPECT_EQ(screen.status, 3);
    EXPECT_EQ(manager.status, 3);
    EXPECT_TRUE(log.empty());  // no change: values only
    EXPECT_EQ(Engine::Reachability::QueryCount(), 1);

    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    run.Step(0.1);
    EXPECT_EQ(Check(), 3);  // 100 ms later: the first result is reused
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Engine::Reachability::QueryCount(), 1);

    run.Step(0.15);
    EXPECT_EQ(Check(), 0);
    // The asking listener first, then the app manager, each told once.
    EXPECT_EQ(log, (std::vector<std::string>{"screen off 0", "manager off 0"}));
    EXPECT_EQ(Engine::Reachability::QueryCount(), 2);

    run.Step(0.3);
    screen.status = 99;
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(log.size(), 2u);  // the same result again calls nothing
    EXPECT_EQ(screen.status, 0);

    Engine::Reachability::SetForTests(NetworkReachability::ReachableViaCarrierDataNetwork);
    run.Step(0.3);
    EXPECT_EQ(Check(), 3);  // carrier data counts as connected
    EXPECT_EQ(log,
              (std::vector<std::string>{"screen off 0", "manager off 0", "screen on 3", "manager on 3"}));
}

TEST_F(NetworkControllerTest, ASkippingCheckNeverAsksTheDeviceNorUsesUpTheWindow) {
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Check(true), 3);
        run.Step(0.5);
    }
    EXPECT_EQ(Engine::Reachability::QueryCount(), 0);
    EXPECT_EQ(screen.status, 3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Check(), 0);  // a real check right after the skipping ones asks the device
    EXPECT_EQ(Engine::Reachability::QueryCount(), 1);
}

TEST_F(NetworkControllerTest, ASceneLoadOrAStoppedGameClockDoesNotReuseAStaleState) {
    run.RunFor(10);
    EXPECT_EQ(Check(), 3);
    // A new scene restarts the scene clock; the check must still ask the device 300 ms later.
    run.LoadScene("NetworkControllerNextScene", [](Engine::Scene&) {});
    ASSERT_TRUE(controller);
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    run.RunFor(0.3);
    EXPECT_LT(Engine::Time::timeSinceLevelLoad(), 10.f);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"screen off 0", "manager off 0"}));

    // Paused game time: real time still moves the throttle on.
    Engine::Time::SetTimeScale(0);
    Engine::Reachability::SetForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
    run.RunFor(0.3);
    EXPECT_EQ(Check(), 3);
    Engine::Time::SetTimeScale(1);
}

TEST_F(NetworkControllerTest, ResetReturnsToActiveSilentlyAndForgetsTheThrottle) {
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    EXPECT_EQ(Check(), 0);
    log.clear();
    controller->ResetConnectionStatus();
    EXPECT_EQ(controller->GetConnectionType(), 3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Check(), 0);  // at once, within 200 ms of the last check: asked again
    EXPECT_EQ(Engine::Reachability::QueryCount(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"screen off 0", "manager off 0"}));
}

TEST_F(NetworkControllerTest, TheStatusCheckAnswersWithoutAListenerAndTheManagerHearsOnce) {
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    std::vector<int> answers;
    controller->CheckStatusNetworkConnection([&](int status) { answers.push_back(status); });
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(log, std::vector<std::string>{"manager off 0"});

    // The app manager asking for itself is told once, not twice.
    Engine::Reachability::SetForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
    run.Step(0.3);
    controller->StartRoutine(controller->CheckNetworkConnection(&manager));
    EXPECT_EQ(log, (std::vector<std::string>{"manager off 0", "manager on 3"}));

    // An inactive controller still answers.
    controller->gameObject()->SetActive(false);
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    run.Step(0.3);
    controller->CheckStatusNetworkConnection([&](int status) { answers.push_back(status); });
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

TEST_F(NetworkControllerTest, UntilActiveCallsBackOnceAndEndsAfterAFrame) {
    Engine::Reachability::SetForTests(NetworkReachability::NotReachable);
    std::vector<bool> answers;
    Engine::RoutineHandle routine = controller->StartRoutine(
        controller->CheckNetworkUntilActiveStatus([&](bool up) { answers.push_back(up); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(routine.IsRunning());
    run.Steps(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(answers, std::vector<bool>{false});  // it does not repeat
}

}  // namespace
}  // namespace VEDErire
