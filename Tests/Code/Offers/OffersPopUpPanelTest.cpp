#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Offers/OffersPopUpPanel.h"
#include "Code/Offers/OffersVisualization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class OffersPopUpPanelTest : public Tests::WalletTabFixture {
protected:
    OffersPopUpPanel* MakePanel() {
        Engine::GameObject* go =
            Engine::Instantiate(OffersPopUpPanel::PlaceholderTemplate(), ui->transform());
        auto* panel = go->GetComponent<OffersPopUpPanel>();
        panel->SetUpPanelSection({});
        return panel;
    }
    void Serve(bool claimable, bool claimed, bool plan, bool roulette) {
        PopupOffers offers;
        if (claimable) {
            ClaimableOffers reward;
            reward.id = "claim-1";
            reward.type = OffersVisualization::DEPOSIT_PLAN;
            reward.bonus = 15;
            reward.claimed = claimed;
            offers.claimableOffers = {reward};
        }
        if (plan) offers.offers.depositPlan.type = OffersVisualization::DEPOSIT_PLAN;
        if (roulette) offers.offers.depositRoulette.type = OffersVisualization::DEPOSIT_ROULETTE;
        manager->GetDataManager()->SetOffersData(offers);
    }
    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        return button.Get()->gameObject()->activeSelf();
    }
    static bool Grey(const Engine::Ref<Engine::Button>& button) {
        return button.Get()->GetComponent<Engine::Image>()->greyscale();
    }
};

}  // namespace

TEST_F(OffersPopUpPanelTest, TheClaimButtonStandsOnlyWhileTheRewardWaits) {
    struct Case {
        const char* name;
        bool claimable, claimed;
        bool claimShown;
    } cases[] = {
        {"waiting", true, false, true}, {"claimed", true, true, false}, {"none", false, false, false}};
    OffersPopUpPanel* panel = MakePanel();
    for (const Case& c : cases) {
        Serve(c.claimable, c.claimed, true, true);
        panel->CheckOffersAvailable();
        EXPECT_EQ(Shown(panel->_claimDepositOffer), c.claimShown) << c.name;
        // A waiting reward greys the deposit offer; otherwise the offered plan keeps it in colour.
        EXPECT_EQ(Grey(panel->_depositOffer), c.claimShown) << c.name;
    }
    Serve(true, false, true, true);
    panel->CheckOffersAvailable();
    EXPECT_EQ(panel->_claimValueText.Get()->text(), "$15");
}

TEST_F(OffersPopUpPanelTest, OffersThatAreNotThereAreGreyAndCannotBePressed) {
    OffersPopUpPanel* panel = MakePanel();
    Serve(false, false, false, false);
    panel->CheckOffersAvailable();
    EXPECT_FALSE(panel->_depositOffer.Get()->interactable());
    EXPECT_FALSE(panel->_rouletteOffer.Get()->interactable());
    EXPECT_TRUE(Grey(panel->_depositOffer));
    EXPECT_TRUE(Grey(panel->_rouletteOffer));

    Serve(false, false, true, true);
    panel->CheckOffersAvailable();
    EXPECT_TRUE(panel->_depositOffer.Get()->interactable());
    EXPECT_TRUE(panel->_rouletteOffer.Get()->interactable());
    EXPECT_FALSE(Grey(panel->_depositOffer));
    EXPECT_FALSE(Grey(panel->_rouletteOffer));
}
