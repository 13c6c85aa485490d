// The live panel of the matching view in the lobby scene, drawn off-screen: both cameras' boxes
// with their labels, the searching line, the prize and the tips, then the countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/PlayerMatchLive.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Permission.h"
#include "Engine/Native/VideoChannel.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FakePermission.h"
#include "Tests/Support/FakeVideoChannel.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Counts the pixels of the whole frame whose red, green and blue each lie within the tolerance,
// ends included; alpha is ignored. With the default 6, the colour 51, 140, 89 takes red 45 to 57,
// green 134 to 146 and blue 83 to 95.
int Count(const Engine::Texture2D& frame, int r, int g, int b, int tolerance = 6) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
                std::abs(p.b - b) <= tolerance)
                ++count;
        }
    return count;
}

class LiveMatchScreenshotTest : public Tests::LobbySceneFixture {
protected:
    LiveMatchScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, true) {}
    void SetUp() override {
        // The base goes first: it makes the manager whose player data and settings are changed
        // below.
        LobbySceneFixture::SetUp();
        DataManager* data = manager->GetDataManager();
        data->GetPlayerData().playerId = "me";
        // The same nickname stands in the opponents' answer later on, next to the real opponent's.
        data->GetPlayerData().nickname = "Mia";
        if (ConfigAppData* config = data->AppConfig()) {
            config->liveMatchesLobbyConfig.lobbyPopupConfig.secondsToShow = 60;
            config->gameTips.tips = {{{{"en",
                                        "Keep an eye on the clock: every second counts at the end of a "
                                        "match, and a quick move can still win it"}}}};
        }
        // Both fakes are in place before a test opens the matching view, and both permissions are
        // already held, so the panel can join a channel without a prompt, a camera or a network.
        permissions = Tests::FakePermission::Install();
        permissions->held = {Engine::Permission::CAMERA, Engine::Permission::MICROPHONE};
        channels = Tests::FakeVideoChannels::Install();
    }
    void Keep(Engine::Window& window, const std::string& name) {
        // With the variable set to out/run1, the picture live-waiting.png is also written as
        // out/run1-live-waiting.png. The scratch copy is written in either case, and it is the one
        // the test checks.
        if (const char* keep = std::getenv("ZUV_KEEP_SHOT"))
            window.SaveScreenshot(std::string(keep) + "-" + name);
        EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / name).string()));
    }

    std::shared_ptr<Tests::FakePermission> permissions;
    std::shared_ptr<Tests::FakeVideoChannels> channels;
};

}  // namespace

TEST_F(LiveMatchScreenshotTest, TheLiveLobbyShowsBothCamerasTheTipAndThenTheCountdown) {
    ASSERT_NE(ui, nullptr);
    // The cell repeats the id, fee, prize and live flag passed to OpenMatching, so both sources
    // describe one bet.
    auto cell = std::make_shared<MatchModeData>();
    cell->id = "bet-live";
    cell->isLive = true;
    cell->fee = Fee("F", 1, "GG");
    cell->pot.leftPanelPrize = AmountType(1.8f, "GG");
    ui->viewManager()->OpenMatching("bet-live", 1, 1.8f, "GG", true, {{"en", "Live duel"}}, cell);
    auto* view = dynamic_cast<MatchView*>(ui->viewManager()->Current());
    ASSERT_NE(view, nullptr);
    PlayerMatchLive* live = view->_playerMatchLive.Get();
    ASSERT_NE(live, nullptr);
    // The server's answers, handed to the panel as its requests would.
    live->JoinToMatchLive(MatchLiveBeginData("tok", "m-live-1"));
    // Last() is null until the panel has opened a channel, hence the null check before joined is
    // read.
    ASSERT_TRUE(run.StepUntil([&] { return channels->Last() && channels->Last()->joined; }, 20));
    // This lobby has no server: the panel's own request fails with its alert, which is put away.
    PopsManager* pops = ui->popsManager();
    // The alert has to be closed before the pictures are taken, or it would cover the panel. The
    // wait's own result is not used; the assertion below makes sure that no popup is left. Its
    // message follows Current() only on failure, when the pointer is not null.
    run.StepUntil([&] { return pops->Current() != nullptr; }, 60);
    pops->ForceClose(false);
    channels->Last()->PeerJoins(42);
    run.Steps(3);
    ASSERT_EQ(ui->popsManager()->Current(), nullptr)
        << "popup [" << ui->popsManager()->Current()->Type << "] "
        << ui->popsManager()->Current()->gameObject()->name();

    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& waiting = window.RenderToTexture();
    ASSERT_EQ(waiting.width(), WIDTH);
    // The player's green box with the own camera, the opponent's red box still covered until the
    // opponents' state arrives, the light tips panel.
    EXPECT_GT(Count(waiting, 51, 140, 89), 60 * 20) << "player box";
    // The limits are areas in pixels, well under the full size of the parts: 60 * 20 is 1200 for a
    // box's colour, 150 * 150 is 22500 for a camera surface. The dark surfaces are matched within
    // 3, not 6, to keep neighbouring shades out.
    EXPECT_GT(Count(waiting, 179, 64, 77), 60 * 20) << "opponent box";
    EXPECT_GT(Count(waiting, 13, 15, 26, 3), 150 * 150) << "own camera surface";
    EXPECT_GT(Count(waiting, 77, 84, 115, 3), 150 * 150) << "opponent's waiting cover";
    EXPECT_GT(Count(waiting, 214, 219, 235), 300 * 80) << "tips";
    Keep(window, "live-waiting.png");

    FindOpponentLiveData opponents;
    // The list holds the player too; the panel has to pick Ana as the opponent, which the name
    // check at the end confirms.
    opponents.players = {{"Mia", "ES"}, {"Ana", "FR"}};
    opponents.startCountDownTime = "2000-01-01T00:00:00.000Z";
    opponents.allPlayersReady = true;
    live->FindMatchOpponents(opponents);
    ASSERT_TRUE(run.StepUntil([&] { return live->_countdownPanel->activeInHierarchy(); }, 20));
    // The countdown panel became active during the last step; one more frame runs before it is
    // drawn.
    run.Step();
    const Engine::Texture2D& countdown = window.RenderToTexture();
    EXPECT_LT(Count(countdown, 214, 219, 235), 1000) << "the tips give way to the countdown";
    // Twice the earlier limit, 45000 pixels: with the waiting cover gone, the opponent's surface
    // shows the same colour as the player's own.
    EXPECT_GT(Count(countdown, 13, 15, 26, 3), 2 * 150 * 150) << "both camera surfaces";
    EXPECT_EQ(live->GetPlayerMatchPanel()->Opponent()->PlayerName()->text(), "Ana");
    Keep(window, "live-countdown.png");
}
