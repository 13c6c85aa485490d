// "Withdraw" in the real lobby scene, drawn off-screen, with its information from the loopback
// back end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/Wallet/PayoutPanels.h"
#include "Code/Wallet/WithdrawPopup.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// A pixel matches only if no channel is more than the tolerance away from the wanted value.
bool Near(Engine::Color32 p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

int Count(const Engine::Texture2D& frame, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (Near(frame.GetPixel(x, y), r, g, b)) ++count;
    return count;
}

// Runs the lobby scene against a loopback back end whose payout answer is fixed, so both tests
// know the figures the popup receives.
class WithdrawScreenshot : public Tests::LobbySceneFixture {
protected:
    WithdrawScreenshot() : LobbySceneFixture(540, 960) {}

    // The back end's certificate authority is added before the base class starts the scene, so
    // connections made while it loads can already be verified. Credentials and the payout route
    // follow only once the data manager is initialised and has its configuration.
    void SetUp() override {
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        LobbySceneFixture::SetUp();
        DataManager* data = manager->GetDataManager();
        ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return data->IsInitialized() && data->AppConfig(); }));
        // The session is filled in by hand and given a new expiry, so the tests need no sign-in of
        // their own.
        data->ServerManager()->serverSessionData.Credentials = {"AKIDSHOT", "", "shot-secret", "shot-token"};
        data->UpdateLoggedExpires(3600);
        // Balance and available amount differ on purpose in what they prove: the tests wait for
        // available to become 100, while the text check looks for the 120 of the balance.
        backEnd.RouteJson(
            "GET", "/v1/player/payouts/", 200,
            R"({"currency":"EUR","balance":120.5,"bonus":5,"available":100,"minimum":10,"minReals":3,)"
            R"("numReals":8,"pending":{"id":""},"payoutMethods":["PAYPAL","BANK_ACCOUNT"]})");
    }
    // The back end is released before the scene is torn down. The reachability override and the
    // extra authorities are static settings that would outlast this test, so they are reset last.
    void TearDown() override {
        backEnd.Release();
        LobbySceneFixture::TearDown();
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    Tests::LoopbackBackEnd backEnd;
    // Must stay declared after backEnd, because its initialiser points the settings at it. Members
    // are destroyed in reverse order, so the override also goes before the back end does.
    Tests::SettingsOverride settings{scratch.Path(), Tests::SettingsOverride::PointAt(backEnd)};
};

TEST_F(WithdrawScreenshot, ThePopupShowsItsBalancesFieldMethodsAndButtonOverTheLobby) {
    ASSERT_NE(ui, nullptr);
    PopsManager* pops = ui->popsManager();
    pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
    pops->Populate({});
    auto* popup = dynamic_cast<WithdrawPopup*>(pops->GetPopup(PopupTypes::WITHDRAW));
    ASSERT_NE(popup, nullptr);
    // The value 100 occurs only in the routed answer, so reaching it shows that the request went
    // out and its reply was read.
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return popup->currentWithdrawData.available == 100; }));
    run.Steps(30);
    ASSERT_EQ(pops->Current(), popup);
    EXPECT_NE(popup->MoneyAvailablePaypal->text().find("120"), std::string::npos);

    const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(frame.width(), 540);
    // The panel (900 by 1400 at half scale), the white amount field and the method toggles.
    EXPECT_GT(Count(frame, 33, 41, 61), 120000);
    EXPECT_GT(Count(frame, 242, 242, 247), 10000);
    EXPECT_GT(Count(frame, 77, 82, 102), 8000);
    // Labels: light glyph pixels in the panel's upper half, where the balances are written.
    int light = 0;
    // The region is 420 by 260 pixels, with y growing upward in the 960-pixel-high frame. A pixel
    // counts as part of a letter only when all three channels exceed 200, which the dark panel
    // does not reach.
    for (int y = 560; y < 820; ++y)
        for (int x = 60; x < 480; ++x)
            if (const Engine::Color32 p = frame.GetPixel(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++light;
    EXPECT_GT(light, 300);
}

TEST_F(WithdrawScreenshot, TheBankPanelShowsItsPhotoBoxesAndFiveFieldsWithTheCountryList) {
    ASSERT_NE(ui, nullptr);
    // Set before the popup opens, so it already applies when TryWithdraw runs.
    manager->GetDataManager()->GetPlayerData().depositDone = true;
    PopsManager* pops = ui->popsManager();
    pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
    pops->Populate({});
    auto* popup = dynamic_cast<WithdrawPopup*>(pops->GetPopup(PopupTypes::WITHDRAW));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return popup->currentWithdrawData.available == 100; }));
    run.Steps(30);
    // An amount the routed figures allow: above the minimum of 10 and below the 100 available.
    popup->WithdrawPaypalInput->SetText("25");
    // The method has to be chosen before TryWithdraw, as the choice decides that the bank panel
    // opens.
    popup->_bankAccountToggle->SetIsOn(true);
    popup->TryWithdraw();
    run.Steps(5);
    // Six boxes of 300 by 35 pixels cover 63000 pixels, so the threshold of 50000 below cannot be
    // met by the single amount field of the first page.
    const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
    ASSERT_TRUE(popup->_bankAccountPanel->gameObject()->activeInHierarchy());
    // Five fields and the country list (600 by 70 each at half scale) where the amount field was.
    EXPECT_GT(Count(frame, 242, 242, 247), 50000);
}

}  // namespace
