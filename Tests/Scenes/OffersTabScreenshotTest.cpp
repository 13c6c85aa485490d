/*
 * Fills the wallet with a bonus offer and a season pass, goes from the play page to the offers tab
 * through the bottom bar, and checks the result twice. The controller's panels must be active in
 * the hierarchy, and the rendered frame must differ from the play page's. The wallet is set before
 * the tab opens, and the play page is captured before the navigation, since it is the baseline.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/LayoutOffersSectionController.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/Offers/SeasonPassPanel.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/OfferLayoutButton.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class OffersTabScreenshotTest : public Tests::LobbySceneFixture {
public:
    OffersTabScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    // Compares one pixel in every 8 by 8 block: 80 rows (y 160 to 792) by 58 columns (x 40 to
    // 496), 4640 samples in all. The top and bottom of the screen are left out, so a change there
    // does not count. Both textures must cover that range.
    static int Differing(const Engine::Texture2D& before, const Engine::Texture2D& after) {
        int differing = 0;
        for (int y = 160; y < 800; y += 8)
            for (int x = 40; x < 500; x += 8)
                if (before.GetPixel(x, y) != after.GetPixel(x, y)) ++differing;
        return differing;
    }
    template <class T>
    static bool Laid(const LayoutOffersSectionController& controller) {
        // A null panel fails the cast and is skipped; a panel of the right type that is inactive
        // does not count either.
        for (const auto& panel : controller.Panels())
            if (dynamic_cast<T*>(panel.Get()) && panel.Get()->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};

// The offers tab reached from the bottom bar with a bonus offer, the season pass and the prizes
// panel, drawn off-screen: it replaces the play page in the middle of the screen.
TEST_F(OffersTabScreenshotTest, TheTabShowsItsSectionsFromTheBottomBar) {
    WalletData wallet;
    WalletData::Payments offer;
    offer.id = "offer-1";
    offer.type = WalletData::SPECIAL_OFFER;
    offer.amount = 20;
    offer.bonus = 10;
    offer.currency = "USD";
    offer.viewed = true;
    // Starting a minute ago and ending in three hours puts the present inside the offer's period.
    offer.start = Engine::DateTime::UtcNow().AddSeconds(-60).ToRoundTrip();
    offer.end = Engine::DateTime::UtcNow().AddSeconds(3 * 3600).ToRoundTrip();
    wallet.offers = {offer};
    wallet.seasonPass.type = "SEASON";
    wallet.seasonPass.price = 14.99f;
    wallet.seasonPass.offerPrice = 9.99f;
    manager->GetDataManager()->SetWalletData(wallet, true);

    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::LAYOUT_PLAY, true, false);
    run.Steps(30);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D play = window.RenderToTexture();

    auto* bar = ui->GetComponentInChildren<LayoutNavigator>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponentInChildren<OfferLayoutButton>(true), nullptr);
    // Item 1 is the offers tab, as the view type checked below confirms.
    bar->NavItemClick(1);
    run.Steps(60);
    EXPECT_EQ(views->CurrentType(), ViewTypes::LAYOUT_OFFERS);
    auto* tab = dynamic_cast<LayoutOffers*>(views->GetView(ViewTypes::LAYOUT_OFFERS));
    ASSERT_NE(tab, nullptr);
    const LayoutOffersSectionController* controller = tab->LayoutOffersSectionController();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(Laid<BonusOffersPanel>(*controller));
    EXPECT_TRUE(Laid<SeasonPassPanel>(*controller));
    ASSERT_NE(controller->RewardsPrizesPanel(), nullptr);
    EXPECT_TRUE(controller->RewardsPrizesPanel()->gameObject()->activeInHierarchy());

    const Engine::Texture2D offers = window.RenderToTexture();
    // The sampling reads up to x 496, so the width is settled before any pixels are compared.
    ASSERT_EQ(offers.width(), 540);
    // More than 400 of 4640 samples, about 9 percent, must have changed.
    EXPECT_GT(Differing(play, offers), 400);
}

}  // namespace
