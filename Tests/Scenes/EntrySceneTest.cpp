/*
 * Runs the app from its entry scene against a loopback back end and checks two journeys: a stored
 * account reaching the play page, and a lost network leading through one alert to the no-network
 * page. SetUp prepares the trusted authority, reachability, stored player and replies before any
 * scene loads, since the app meets them as it starts. Both tests then go through StartAndSignIn,
 * which steps frames until sign-in has settled and hands back the UI manager, or null on a
 * timeout. TearDown takes the app down and puts the process-wide overrides back for the next test.
 */
#include "Scenes/EntryScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// The app as `./zuv run` starts it, from the entry scene, with its settings pointed at the loopback
// back end and a player who has an account on this device and has done the onboarding.
class EntrySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Preferences::Reload();
        {
            // The block ends this manager's life before the preferences are reloaded, so the app
            // starts from the stored values and shares no object with the setup.
            LocalDataManager stored;
            stored.SetTutorialStep(DataManager::TUTORIAL_DONE, true);
            stored.SetPlayerId("player-7", true);
        }
        Engine::Preferences::Reload();
        // The id player-7 is the same in the stored data, this session reply and the player reply
        // below; the first test compares against it after sign-in.
        backEnd.RouteJson("GET", "/v1/auth/vederire/credentials", 200, SessionReply());
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick"})");
    }
    void TearDown() override {
        backEnd.Release();
        // The manager may be missing if a test failed early. It is destroyed and a frame is
        // stepped before the scenes it came from are unregistered.
        if (ZUVManager* manager = ZUVManager::Instance()) Engine::Destroy(manager->gameObject());
        run.Step();
        for (const char* scene : {Scenes::ENTRY_SCENE, SceneLauncher::LAUNCHER_SCENE, SceneLauncher::UI_SCENE,
                                  SceneLauncher::TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(scene);
        // Reachability, the extra authorities and the preferences are process-wide, so they would
        // otherwise carry over into later tests.
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::Preferences::Reload();
    }

    static std::string SessionReply() {
        // The expiry is worked out as one hour from now, because a fixed date would sooner or
        // later lie in the past and hand the app expired credentials.
        return R"({"Credentials":{"AccessKeyId":"ASIA-SESSION-KEY","Expiration":")" +
               Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip() +
               R"(","SecretKey":"session-SECRET-key","SessionToken":"session-TOKEN-value"},)"
               R"("playerId":"player-7","Auth":"auth-text","SessionId":"session-7","identityProvider":"",)"
               R"("Expiration":"","RefreshToken":""})";
    }

    // Starts the app and steps until the lobby is signed in and on a settled page.
    UIManager* StartAndSignIn() {
        Scenes::RegisterAll();
        Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
        bool signedIn = Tests::StepUntilIoAnswered(
            run,
            [] {
                // The first polls may come before the manager or its parts exist, so each pointer
                // is checked and a missing one counts as not ready yet.
                ZUVManager* manager = ZUVManager::Instance();
                UIManager* ui = manager ? manager->GetUIManager() : nullptr;
                DataManager* data = manager ? manager->GetDataManager() : nullptr;
                // A login that is still pending keeps the wait going even when `logged` is already
                // set.
                return ui && ui->AllDeployed() && data && data->logged && !data->IsLoginPending();
            },
            std::chrono::seconds(20), Tests::FrameRunner::FRAME);
        if (!signedIn) {
            // On a timeout the app's log lines become the failure text, and the null result stops
            // the calling test at its ASSERT_NE.
            for (const auto& [type, line] : run.logs()) ADD_FAILURE() << line;
            return nullptr;
        }
        run.Steps(3);
        return ZUVManager::Instance()->GetUIManager();
    }

    // Declaration order matters: `settings` is built from the scratch path and the back end, so
    // both must come before it. Destruction runs in reverse, with `run` going first.
    Engine::Testing::ScratchDataFolder scratch;
    Tests::LoopbackBackEnd backEnd;
    Tests::SettingsOverride settings{scratch.Path(), Tests::SettingsOverride::PointAt(backEnd)};
    Tests::FrameRunner run;
};

TEST_F(EntrySceneTest, AStoredAccountSignsInAndReachesThePlayPage) {
    UIManager* ui = StartAndSignIn();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // Counts exact path matches, so a repeated credentials request would show up as 2.
    int signIns = 0;
    for (const Tests::LoopbackRequest& request : backEnd.Requests())
        if (request.path == "/v1/auth/vederire/credentials") ++signIns;
    EXPECT_EQ(signIns, 1);
    // The stored account was used, not a new quick sign-up.
    EXPECT_EQ(ZUVManager::Instance()->GetDataManager()->GetLocalData()->GetPlayerId(), "player-7");
}

TEST_F(EntrySceneTest, ADroppedNetworkShowsOneAlertAndThenTheNoNetworkPage) {
    UIManager* ui = StartAndSignIn();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // The network is cut only after sign-in has settled on the play page, so the alert can't come
    // from a failed start.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    backEnd.Fault(Tests::LoopbackFault::Drop(), "*", -1);
    // Two calls go out on the lost network; each one checks the connection first.
    run.RunFor(2.0);
    DataManager* data = ZUVManager::Instance()->GetDataManager();
    data->ServerManager()->playerCalls()->UpdateBalance(false);
    run.RunFor(2.0);
    data->ServerManager()->playerCalls()->UpdateBalance(false);
    ASSERT_TRUE(Tests::StepUntilIo(
        run, [&] { return ui->NoNetworkShown(); }, std::chrono::seconds(10), Tests::FrameRunner::FRAME));
    run.Steps(3);
    // The cast gives null when the popup is missing or is of another type, and the next line
    // catches both.
    auto* alert = dynamic_cast<AlertPopup*>(ui->popsManager()->GetPopup(PopupTypes::ALERT));
    ASSERT_NE(alert, nullptr);
    // Two balance calls were made, yet the history must hold a single entry: the second one must
    // not stack another alert.
    EXPECT_EQ(ui->popsManager()->History(), (std::vector<std::string>{PopupTypes::ALERT}));
    ASSERT_TRUE(alert->_descriptionText);
    EXPECT_FALSE(alert->_descriptionText->text().empty());
    ASSERT_TRUE(alert->_confirmButton);
    // Confirming has to empty the popup history and leave the no-network page as the current view.
    alert->_confirmButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::NOT_NETWORK);
    EXPECT_TRUE(ui->popsManager()->History().empty());
}

}  // namespace
