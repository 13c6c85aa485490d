/*
 * Follows the automatic sign-in that starts when the lobby is entered with a stored player id and
 * a finished tutorial. A test first sets the back end's replies or faults, then enters the lobby
 * and steps frames until the sign-in settles. The result is read from the login flags, the current
 * view, whether the UI is hidden, and a count of platform exits. Replies have to be in place
 * before the lobby is entered, since entering it already launches the sign-in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

constexpr const char* KEY_ID = "ASIA-SESSION-KEY";
constexpr const char* SECRET = "session-SECRET-key";
constexpr const char* TOKEN = "session-TOKEN-value";

// The lobby entered with a stored quick account after the onboarding: the automatic sign-in runs
// against the loopback back end.
class UIManagerSignInTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        exits = ZuvEvents::OnZuvExit.Add([this] { ++exited; });
        // Both values are needed. With the tutorial done but no player id, the lobby would clear
        // the local account and load the tutorial instead of signing in.
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
        data->GetLocalData()->SetPlayerId("player-7", true);
        screens.views = {ViewTypes::REGISTER, ViewTypes::LOGIN};
        screens.popups = {PopupTypes::ALERT, PopupTypes::WALLET};
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture goes away.
        ZuvEvents::OnZuvExit.Remove(exits);
        PlatformOnLoopback::TearDown();
    }

    static std::string SessionReply() {
        // The expiry inside the credentials is computed as 3600 seconds after the call, so the
        // session is still valid whenever the test runs.
        return R"({"Credentials":{"AccessKeyId":")" + std::string(KEY_ID) + R"(","Expiration":")" +
               Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip() + R"(","SecretKey":")" + SECRET +
               R"(","SessionToken":")" + TOKEN +
               R"("},"playerId":"player-7","Auth":"auth-text","SessionId":"session-7","identityProvider":"",)"
               R"("Expiration":"","RefreshToken":""})";
    }
    // The argument replaces only the player's own reply, so a test can change the balance or
    // deposit state and keep the rest of the sign-in the same.
    void ServeLogin(const std::string& player = R"({"playerId":"player-7","nickname":"Nick"})") {
        backEnd.RouteJson("GET", "/v1/auth/vederire/credentials", 200, SessionReply());
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, player);
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
    }
    UIManager* EnterLobby() { return ui = lobby.Enter(manager, screens); }

    Tests::TestLobby lobby{run};
    Tests::LobbyScreens screens;
    UIManager* ui = nullptr;
    Engine::Event<>::Id exits = 0;
    int exited = 0;
};

TEST_F(UIManagerSignInTest, AStoredAccountHidesTheLobbySignsInAndThenShowsThePlayPage) {
    ServeLogin();
    EnterLobby();
    // The sign-in started hidden; the deployment's last steps opened the play page anyway.
    EXPECT_TRUE(ui->IsAllUIHidden());
    EXPECT_TRUE(data->IsLoginPending());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // Lies far outside the tolerance of 1.0 checked below, so that check passes only if the
    // sign-in really restarted the clock.
    manager->playedTime = -100;
    ASSERT_TRUE(StepUntil([&] { return data->logged && !data->IsLoginPending(); }));
    run.Steps(2);
    EXPECT_FALSE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_NEAR(manager->playedTime, Engine::Time::time(), 1.0);
    EXPECT_EQ(exited, 0);
    EXPECT_FALSE(data->isRelogin);
}

TEST_F(UIManagerSignInTest, AGuestWithRealMoneyAboveTheBonusIsSentToRegisterFromTheWallet) {
    // A deposit has been made and the real balance of 20 exceeds the bonus of 5, while the account
    // is still a guest's.
    ServeLogin(R"({"playerId":"player-7","nickname":"Nick","depositDone":true,"real":20,"bonus":5})");
    EnterLobby();
    ASSERT_TRUE(StepUntil([&] { return data->logged && !data->IsLoginPending(); }));
    run.Steps(2);
    EXPECT_TRUE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::REGISTER);
    View* registerView = ui->viewManager()->GetView(ViewTypes::REGISTER);
    ASSERT_NE(registerView, nullptr);
    // The register view belongs to the wallet popup although the wallet was not opened by the
    // test. The cast makes both sides IView pointers, so the same object compares equal.
    EXPECT_EQ(registerView->Owner(), static_cast<IView*>(ui->popsManager()->GetPopup(PopupTypes::WALLET)));
}

TEST_F(UIManagerSignInTest, ARefusedAutomaticSignInForgetsTheAccountAndLeavesThePlatform) {
    backEnd.Fault(LoopbackFault::Status(401), "/v1/auth/vederire/credentials", -1);
    EnterLobby();
    ASSERT_TRUE(StepUntil([&] { return exited > 0; }));
    // The wait ends at the first exit; this makes sure it was not raised twice.
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(data->logged);
    EXPECT_FALSE(data->hasPlayerId());
}

TEST_F(UIManagerSignInTest, WithoutNetworkTheFailedSignInKeepsTheAccountAndLeavesThePlatform) {
    // The device reports no network and the credentials call is dropped as well. The platform is
    // left just as after a 401, but here the stored player id survives, whereas the refusal erases
    // it.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    backEnd.Fault(LoopbackFault::Drop(), "/v1/auth/vederire/credentials", -1);
    EnterLobby();
    ASSERT_TRUE(StepUntil([&] { return exited > 0; }));
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(data->logged);
    EXPECT_TRUE(data->hasPlayerId());
}

}  // namespace
