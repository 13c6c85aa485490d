// The wallet tab of the lobby scene drawn off-screen with its deposit and practice-money sections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Compares channel by channel with both limits included, so a red of 51 matches anything from 45
// to 57.
bool Near(Engine::Color32 p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Scans the whole frame, so the checks below depend on how much of a colour is drawn and not on
// where it sits.
int Count(const Engine::Texture2D& frame, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (Near(frame.GetPixel(x, y), r, g, b)) ++count;
    return count;
}

// Builds one preset tile's payment. The gg amount is stored in the field named fake and stays 0
// for ordinary deposits.
WalletData::Payments Pay(const std::string& id, float amount, float bonus, float gg = 0) {
    WalletData::Payments p;
    p.id = id;
    p.currency = "EUR";
    p.amount = amount;
    p.bonus = bonus;
    p.fake = gg;
    return p;
}

class WalletTabScreenshotTest : public Tests::LobbySceneFixture {
protected:
    WalletTabScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, false) {}
};

}  // namespace

TEST_F(WalletTabScreenshotTest, TheWalletTabDrawsItsDepositSections) {
    ASSERT_NE(ui, nullptr);
    WalletData wallet;
    // Four deposits and three practice-money offers; the tile check at the end counts on at least
    // four tiles being drawn.
    wallet.payments = {Pay("p1", 20, 0), Pay("p2", 50, 5), Pay("p3", 100, 15), Pay("p4", 200, 40)};
    wallet.paymentsGG = {Pay("g1", 1, 0, 100), Pay("g2", 5, 0, 600), Pay("g3", 10, 0, 1500)};
    // The data manager is filled before the tab opens, so the tab finds its payments when it
    // builds its sections.
    manager->GetDataManager()->SetWalletData(wallet, false);
    // Lies above the largest deposit in the list, which is 200.
    manager->GetDataManager()->GetPlayerData().freeDepositLimit = 500;

    Engine::Window& window = Engine::Window::Get();
    // A copy of the screen without the tab, kept to show later that the tile colour was not there
    // beforehand.
    const Engine::Texture2D before = window.RenderToTexture();
    // The bottom bar's wallet button.
    UIEvents::Trigger_GoLayout(3);
    // Index 3 is sent in both events: the first asks for the layout and the second reports its
    // item as shown.
    UIEvents::Trigger_LayoutItemShown(3);
    run.Steps(3);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_WALLET);
    auto* tab = dynamic_cast<LayoutWallet*>(ui->viewManager()->Current());
    ASSERT_NE(tab, nullptr);
    LayoutWalletSectionController* controller = tab->LayoutWalletSectionController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->DepositPanelSection(), nullptr);
    // Checked separately from the cast below, so a missing panel and a panel of another type fail
    // on different lines.
    ASSERT_TRUE(controller->Panels()[1].Get());
    EXPECT_NE(dynamic_cast<BuyGGPanel*>(controller->Panels()[1].Get()), nullptr);
    // The deposit section is taller than the visible list: the list scrolls.
    EXPECT_GT(controller->ContentHeight(), 1000);

    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // The section panel and the light preset tiles appear.
    EXPECT_GT(Count(shot, 51, 64, 97), 20000) << "section pixels";
    // Four tiles of 150 by 40 pixels make 24000, the least that must appear in the tile colour.
    EXPECT_GT(Count(shot, 237, 240, 247), 4 * 150 * 40) << "tile pixels";
    // Counterpart of the check above: the lobby alone has fewer than 1000 such pixels, so the
    // 24000 must come from the tab.
    EXPECT_LT(Count(before, 237, 240, 247), 1000);
    // Uses its own variable, so this picture can be kept without also writing those that depend on
    // ZUV_KEEP_SHOT.
    if (const char* keep = std::getenv("ZUV_KEEP_WALLET_SHOT")) window.SaveScreenshot(keep);
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "wallet-tab.png").string()));
}
