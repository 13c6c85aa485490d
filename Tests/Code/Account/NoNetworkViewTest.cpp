// The no-network view on the loopback back end: it waits for the device's reachability, then
// probes the connection check; three answers in a row (any HTTP status) bring the player back,
// three network errors in all start a new probe.
#include "Code/Account/NoNetworkView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Account/LoginView.h"
#include "Code/Account/RegisterView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {
namespace {

using VEDErire::NoNetworkView;
using VEDErire::ViewTypes;

constexpr const char* CHECK = "/v1/utils/check-connection";

class NoNetworkViewTest : public PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        backEnd.RouteJson("GET", CHECK, 200, "{}");
        Engine::SceneManager::Register(TestLobby::SCENE, [this](Engine::Scene&) {
            LobbyScreens screens;
            VEDErire::UIManager* made = TestLobby::Build(screens, journal);
            made->viewsDatabase->ViewIds.emplace_back(ViewTypes::NOT_NETWORK,
                                                      NoNetworkView::PlaceholderTemplate());
            made->viewsDatabase->ViewIds.emplace_back(ViewTypes::LOGIN,
                                                      VEDErire::LoginView::PlaceholderTemplate());
            made->viewsDatabase->ViewIds.emplace_back(ViewTypes::REGISTER,
                                                      VEDErire::RegisterView::PlaceholderTemplate());
            lobby = made;
        });
        auto op = Engine::SceneManager::LoadSceneAsync(TestLobby::SCENE, Engine::LoadSceneMode::Additive);
        run.StepUntil([&] { return op && op->isDone(); }, 10);
        manager->SetUI();
        manager->LaunchUI();
        run.Steps(2);
        ASSERT_NE(lobby.Get(), nullptr);
        UseKeysAsTexts(manager->GetLocalizationManager(), {"#NO_NETWORK", "#NO_NETWORK_INFO"});
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        backEnd.ClearRequests();
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::SceneManager::Unregister(TestLobby::SCENE);
        PlatformOnLoopback::TearDown();
    }

    VEDErire::ViewsManager* views() const { return lobby->viewManager(); }
    NoNetworkView* Open(VEDErire::IView* owner = nullptr) {
        if (View* view = views()->GetView(ViewTypes::NOT_NETWORK)) view->SetOwner(owner);
        views()->OpenView(ViewTypes::NOT_NETWORK, true, true);
        return dynamic_cast<NoNetworkView*>(views()->Current());
    }
    // A registering player: the view brings them back to the registration, which tells when.
    NoNetworkView* OpenWhileRegistering() { return Open(views()->GetView(ViewTypes::REGISTER)); }
    bool Back() const { return views()->CurrentType() == ViewTypes::REGISTER; }
    // Frames of scaled time pass (the probe waits between requests), but the clock stands still
    // while a check is in flight, so that none runs past its time-out on a loaded machine.
    bool Until(const std::function<bool()>& condition) {
        return StepUntilIoAnswered(run, condition, std::chrono::seconds(20), 0.05);
    }
    // The checks sent so far.
    std::size_t Checks() const { return RequestsTo(CHECK).size(); }

    using View = VEDErire::View;
    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    Engine::Ref<VEDErire::UIManager> lobby;
};

TEST_F(NoNetworkViewTest, OpeningShowsTheTextsAndNothingIsAskedWhileTheDeviceIsOffline) {
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    NoNetworkView* view = OpenWhileRegistering();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ContentShown());
    EXPECT_EQ(view->m_noNetworkTitle->text(), "#NO_NETWORK");
    run.Steps(30);
    EXPECT_FALSE(view->isThereConnection);
    EXPECT_EQ(Checks(), 0u);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Until([&] { return Back(); }));
    EXPECT_EQ(Checks(), 3u);
    const LoopbackRequest first = RequestsTo(CHECK)[0];
    EXPECT_EQ(first.method, "GET");
}

// Each step of a sequence is the reply of one check: E a network error, or the HTTP status.
TEST_F(NoNetworkViewTest, TheProbeSequences) {
    struct Case {
        const char* name;
        std::vector<int> replies;  // 0: a network error; the route answers 200 after them
        std::size_t checksWhenBack;
    };
    const Case cases[] = {
        {"HTTP errors count as answers", {403, 500, 403}, 3},
        {"the good count restarts after each error", {0, 200, 200, 0, 200, 200, 200}, 7},
        {"three errors in all end the probe; a new one starts", {0, 200, 0, 200, 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int reply : c.replies)
            backEnd.Fault(reply == 0 ? LoopbackFault::Drop() : LoopbackFault::Status(reply), CHECK);
        NoNetworkView* view = OpenWhileRegistering();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Until([&] { return Back(); }));
        EXPECT_EQ(Checks(), c.checksWhenBack);
        EXPECT_EQ(view->Owner(), nullptr) << "the owner is forgotten";
        backEnd.ClearFaults();
        backEnd.ClearRequests();
    }
}

TEST_F(NoNetworkViewTest, APlayerWithOnlyAPendingConfirmationIsSignedOutAndSentToTheLogin) {
    data->SetPendingConfirm();
    int exits = 0;
    auto exitId = VEDErire::ZuvEvents::OnZuvExit.Add([&] { ++exits; });
    NoNetworkView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return views()->CurrentType() == ViewTypes::LOGIN; }));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(data->hasPendingConfirm()) << "the stored preferences are reset";
    VEDErire::ZuvEvents::OnZuvExit.Remove(exitId);
}

TEST_F(NoNetworkViewTest, ANetworkLossWhileShownRestartsFromTheReachabilityWait) {
    backEnd.Fault(LoopbackFault::Hold(), CHECK);
    NoNetworkView* view = OpenWhileRegistering();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return backEnd.HeldCount() == 1; }));
    EXPECT_TRUE(view->Probing());
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    lobby->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(view->Probing());
    EXPECT_FALSE(view->isThereConnection);
    backEnd.Release();
    run.Steps(20);
    EXPECT_FALSE(Back());
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Until([&] { return Back(); }));
}

}  // namespace
}  // namespace Tests
