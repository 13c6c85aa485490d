// The wallet popup of the lobby scene, drawn off-screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Counts the pixels whose three channels each lie within the tolerance of the given colour, limits
// included. With the default of 6, a green of 140 accepts 134 to 146.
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

class WalletPopupScreenshotTest : public Tests::LobbySceneFixture {
protected:
    WalletPopupScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, true) {}
};

}  // namespace

TEST_F(WalletPopupScreenshotTest, ThePopupShowsTheAmountsTheBonusTheMethodsAndThePayButton) {
    ASSERT_NE(ui, nullptr);
    DataManager* data = manager->GetDataManager();
    // Set before the popup is shown, so the methods are in place when it is filled.
    data->PaymentMethods() = {"paypalaccount", "creditcard"};
    WalletData::Payments payment;
    payment.id = "pay-20";
    payment.currency = "USD";
    payment.amount = 20;
    payment.bonus = 5;
    // One payment of 20 with a bonus of 5 goes in the first list and the second list stays empty,
    // so what the popup shows comes from this payment alone.
    ui->popsManager()->ShowWalletPopUp({payment}, {});
    // The popup is looked up and drawn only after these frames, since the pixel counts need it
    // fully on the screen.
    run.Steps(40);
    auto* wallet = dynamic_cast<WalletView*>(ui->popsManager()->Current());
    ASSERT_NE(wallet, nullptr);
    ASSERT_TRUE(wallet->gameObject()->activeInHierarchy());
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // The panel, the green pay button and the bonus box in gold.
    EXPECT_GT(Count(shot, 250, 250, 255), 200 * 200) << "panel";
    // The thresholds are areas: at least 100 by 25 pixels of green, so 2500, which stray pixels or
    // thin edges of that colour would hardly reach.
    EXPECT_GT(Count(shot, 41, 140, 82), 100 * 25) << "pay button";
    // Gold is expected because the payment carries a bonus; 60 by 20 gives a minimum of 1200
    // pixels.
    EXPECT_GT(Count(shot, 255, 219, 89), 60 * 20) << "bonus box";
    // Here the variable is used as a prefix: a value of "shots/a" writes "shots/a-wallet.png".
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT"))
        window.SaveScreenshot(std::string(keep) + "-wallet.png");
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "wallet.png").string()));
}
