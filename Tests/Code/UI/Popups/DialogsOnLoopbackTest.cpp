// The dialogs as the platform opens them from server replies, against the loopback back end.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ServerEndpointCallByWebRequest.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/MaintenancePopup.h"
#include "Engine/Native/Browser.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Popups/DialogsLobby.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr const char* KEY_ID = "AKIDDIALOGS";
constexpr const char* SECRET = "dialogs-secret";
constexpr const char* TOKEN = "dialogs-token";
constexpr const char* MAINTENANCE_OK = "MaintenancePopup(Clone)/Panel/OkButton";
constexpr const char* MAINTENANCE_MESSAGE = "MaintenancePopup(Clone)/Panel/Message";
constexpr const char* MAINTENANCE_REPLY =
    R"({"en":"Back at six","es":"Volvemos a las seis","fr":"Retour à six heures"})";

// Runs the platform against the loopback back end with a signed-in player and a lobby that each
// test enters only if it needs one. A test first routes the reply, then makes the call and steps
// frames until the dialog appears, since the reply does not arrive within the call. Replies that
// reach the caller, and exits from the platform, are recorded so that a test can also prove that
// neither happened.
class DialogsOnLoopbackTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // The entry scene the settings name is not on screen: the lobby is.
        manager->Settings()->Value.InitialScene = "Entry";
        Engine::Browser::Clear();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // Requests under the player path are expected to be signed with the same credentials that
        // SignInAs has just set.
        backEnd.ExpectSignature("/v1/player/*", {KEY_ID, SECRET, TOKEN});
        data->logged = true;
        // Decides which text of the maintenance reply is shown: with "es" it is the Spanish one.
        manager->GetDataManager()->GetPlayerData().language = "es";
        exitId = ZuvEvents::OnZuvExit.Add([this] { ++exits; });
    }
    void TearDown() override {
        // The listener captures this and has to go before the fixture does.
        ZuvEvents::OnZuvExit.Remove(exitId);
        Engine::Browser::Clear();
        PlatformOnLoopback::TearDown();
    }

    void EnterLobby() { ASSERT_NE(dialogs.Enter(manager), nullptr); }
    // A signed read of the player's balance; its reply is what the back end is told to send.
    void ReadBalance() {
        manager->StartRoutine(
            data->ServerManager()->AWSGet(data->ServerManager()->BASE_API_URL() + "player/balance",
                                          [this](const std::string& reply) { replies.push_back(reply); }));
    }
    std::string OnScreen() const {
        PopsManager* pops = dialogs.pops();
        // Being current is not enough: the popup also has to sit directly under the container to
        // count as on screen. Before the lobby is entered there is no popups manager, and the
        // result is an empty string.
        PopUp* current = pops ? pops->Current() : nullptr;
        return current && current->transform()->parent() == pops->Container()->transform() ? current->Type
                                                                                           : std::string();
    }

    Tests::DialogsLobby dialogs{run};
    Tests::UiDriver driver{run};
    std::vector<std::string> replies;
    int exits = 0;
    Engine::Event<>::Id exitId = 0;
};

TEST_F(DialogsOnLoopbackTest, AMaintenanceReplyToACallInTheLobbyShowsTheMessageAndOkLeavesThePlatform) {
    EnterLobby();
    // The reply holds one message for each language, and the player's language picks "Volvemos a
    // las seis" from it.
    backEnd.RouteJson("GET", "/v1/player/balance", 599, MAINTENANCE_REPLY);
    ReadBalance();
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentMaintenancePopup() != nullptr; }));
    MaintenancePopup* popup = manager->CurrentMaintenancePopup();
    // In the lobby the popup is marked to leave the platform, which is what the checks after the
    // click confirm.
    EXPECT_TRUE(popup->goExit());
    run.Step();
    EXPECT_EQ(Tests::UiDriver::TextOf(MAINTENANCE_MESSAGE), "Volvemos a las seis");
    EXPECT_TRUE(data->IsMaintenance);
    EXPECT_TRUE(replies.empty());  // the call ends with the popup

    ASSERT_TRUE(driver.Click(MAINTENANCE_OK));
    // The popup's object is looked up by name below, so a frame runs first to let its removal take
    // effect.
    run.Step();
    EXPECT_EQ(manager->CurrentMaintenancePopup(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("MaintenancePopup(Clone)"), nullptr);  // one popup, gone
    EXPECT_FALSE(data->logged);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(manager->IsZuvOpen());
}

TEST_F(DialogsOnLoopbackTest, TheConfigurationInMaintenanceAtTheEntryShowsTheMessageThatOnlyCloses) {
    // The entry scene is the one on screen: the reply's own handling shows nothing, the arriving
    // configuration shows the message without leaving.
    manager->Settings()->Value.InitialScene = run.LoadScene("Entry", [](Engine::Scene&) {});
    backEnd.RouteJson("GET", "/v1/games/config", 599, MAINTENANCE_REPLY);
    // Past the time in which the start-up's own request counts as a repeat.
    run.RunFor(ServerDataManager::CALL_MEMORY_SECONDS + 0.1);
    // Asks for the configuration again, this time answered by the maintenance route set above.
    data->GetConfigAppData(false);
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentMaintenancePopup() != nullptr; }));
    // The flag is the difference from the lobby case: OK removes the popup, but the player stays
    // logged in and no exit is raised.
    EXPECT_FALSE(manager->CurrentMaintenancePopup()->goExit());
    run.Steps(3);
    ASSERT_TRUE(driver.Click(MAINTENANCE_OK));
    run.Step();
    EXPECT_EQ(manager->CurrentMaintenancePopup(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("MaintenancePopup(Clone)"), nullptr);  // one popup, gone
    EXPECT_TRUE(data->logged);
    EXPECT_EQ(exits, 0);
}

TEST_F(DialogsOnLoopbackTest, AForcedUpdateErrorOpensThePromptAndItsOkQuitsTheApp) {
    EnterLobby();
    // The code in the body, not the status alone, marks the forced update. The prompt shows the
    // app's own localized texts, not the "Update" sent in the message.
    backEnd.RouteJson("GET", "/v1/player/balance", 400,
                      R"({"message":[{"lang":"en","name":"Update"}],"code":"need_update"})");
    ReadBalance();
    ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
    LocalizationManager* texts = manager->GetLocalizationManager();
    run.Step();
    EXPECT_EQ(Tests::UiDriver::TextOf(Tests::DialogsLobby::OnScreen("AlertPopup", "Title")),
              texts->GetLocalizedText("#UPDATE_AVAILABLE", true));
    EXPECT_EQ(Tests::UiDriver::TextOf(Tests::DialogsLobby::OnScreen("AlertPopup", "ConfirmButton/Label")),
              texts->GetLocalizedText("#UPDATE", true));
    // Here the caller does get an answer, the single text "ERROR", whereas a maintenance reply
    // leaves it with none.
    EXPECT_EQ(replies, std::vector<std::string>{"ERROR"});
    const std::string store = data->AppConfig() ? data->AppConfig()->storeUrl : std::string();
    // An empty address would make the check on the opened pages meaningless, so the test stops
    // here without one.
    ASSERT_FALSE(store.empty());
    // Opening the prompt must not quit by itself; the request comes from the click.
    EXPECT_FALSE(run.app().isQuitRequested());

    ASSERT_TRUE(driver.Click(Tests::DialogsLobby::OnScreen("AlertPopup", "ConfirmButton")));
    EXPECT_TRUE(run.app().isQuitRequested());
    // The whole list is compared, so a second opening of the store would fail as well.
    EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{store});
}

TEST_F(DialogsOnLoopbackTest, ARetriedCallAsksThePlayerAndClosingTheAlertCallsAgain) {
    EnterLobby();
    // Atomic, so that the count can be read here whichever thread the route's handler runs on.
    std::atomic<int> served{0};
    backEnd.Route("POST", "/v1/auth/flaky", [&](const Tests::LoopbackRequest&) {
        // The first request gets status 500 and each later one gets 200, so the retry is the call
        // that succeeds.
        return ++served == 1 ? Tests::LoopbackReply{500, {}, "{}"} : Tests::LoopbackReply{200, {}, "ok"};
    });
    bool failed = false;
    auto call = ServerEndpointCallByWebRequest<std::string>::Create(
        data->ServerManager()->BASE_API_URL() + "auth/flaky", {}, "x=1", 1, true, [](const std::string&) {},
        [&](const std::string&) { failed = true; });
    ASSERT_TRUE(StepUntil([&] { return failed; }));
    // Asks for another attempt after the failure. The attempt does not go out at once: a waiting
    // time passes first, and then the alert is shown.
    ASSERT_TRUE(call->TryAccessEndpoint());
    run.RunFor(call->m_waitingTime + 0.1);
    ASSERT_EQ(OnScreen(), PopupTypes::ALERT);
    // The count is still 1 with the alert on screen, which proves that the second request waits
    // for the player's answer.
    EXPECT_EQ(served.load(), 1);
    ASSERT_TRUE(driver.Click(Tests::DialogsLobby::OnScreen("AlertPopup", "ConfirmButton")));
    // Waits for the call's routine to end as well as for the second request, because the back end
    // counts a request before the reply has been handled.
    ASSERT_TRUE(StepUntil([&] { return served.load() == 2 && !call->m_callEndpointRoutine; }));
    EXPECT_EQ(OnScreen(), "");
    // A retry that showed the loading screen must also have released it by now.
    EXPECT_EQ(loading.Requests(), 0);
}

}  // namespace
