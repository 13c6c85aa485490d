/*
 * Checks the offers banner: it is absent for an empty special reward config, present once a link
 * and an image are set, and its button opens the link on the offers page but not on the wallet
 * page. The test is one sequence, because the link taken by SetUpPanelSection is the one a later
 * click uses.
 */
#include <gtest/gtest.h>

#include "Code/Wallet/OpenWebViewPanel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

using VEDErire::OpenWebViewPanel;

class WalletViewSpecialOfferTest : public WalletLobby {
protected:
    // The test's hook captures a local vector by reference, so it is dropped before anything can
    // call it again.
    void TearDown() override {
        OpenWebViewPanel::OpenOffersNewsUrl = {};
        WalletLobby::TearDown();
    }
};

TEST_F(WalletViewSpecialOfferTest, TheBannerExistsWithALinkAndOpensItOnlyOnTheOffersPage) {
    Engine::GameObject* made =
        Engine::Instantiate(OpenWebViewPanel::PlaceholderTemplate(), ui()->transform());
    auto* section = made->GetComponent<OpenWebViewPanel>();
    ASSERT_NE(section, nullptr);
    const VEDErire::WalletData wallet;
    data->GetPlayerData().specialRewardConfig = {};
    EXPECT_FALSE(section->CheckSectionExistence(wallet));
    data->GetPlayerData().specialRewardConfig.url = "https://offers.example.test/special";
    data->GetPlayerData().specialRewardConfig.imgUrl = "https://cdn.example.test/banner.png";
    EXPECT_TRUE(section->CheckSectionExistence(wallet));

    std::vector<std::string> opened;
    // The offers tab takes the hook when it starts: the test's goes in after it.
    const auto record = [&] {
        OpenWebViewPanel::OpenOffersNewsUrl = [&](const std::string& url) { opened.push_back(url); };
    };
    section->SetUpPanelSection(wallet);
    EXPECT_FLOAT_EQ(made->GetComponent<Engine::CanvasGroup>()->alpha(), 1.f);
    views()->OpenView(ViewTypes::LAYOUT_WALLET, true, false);
    run.Steps(2);
    record();
    section->_openWebViewButton->onClick.Invoke();
    EXPECT_TRUE(opened.empty()) << "the wallet tab does nothing with the banner";
    views()->OpenView(ViewTypes::LAYOUT_OFFERS, true, false);
    run.Steps(2);
    // The link read at set-up, even when the record changed since.
    data->GetPlayerData().specialRewardConfig.url = "https://offers.example.test/later";
    record();
    section->_openWebViewButton->onClick.Invoke();
    // The single entry proves two things: the click on the wallet tab added nothing, and changing
    // the config to the later address had no effect on a panel already set up.
    EXPECT_EQ(opened, std::vector<std::string>{"https://offers.example.test/special"});
}

}  // namespace
}  // namespace Tests
