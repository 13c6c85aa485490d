/*
 * Feeds offer data to two panels and checks which offer buttons are shown, grey or pressable. A
 * test stores the offers in the data manager through one helper, then lets a panel read them. The
 * popup panel reads them on an explicit CheckOffersAvailable call, so one panel can be checked
 * again after each change. The strip panel is built from them, so its tests set the offers and the
 * player's deposit flag before making it. Its fixture derives from the popup panel's fixture and
 * shares that set-up and helper.
 */
#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Offers/CarouselOffersPanel.h"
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
    void SetUp() override {
        // Names the base to run, so a SetUp override between LobbyTestBase and this class would
        // not run; the lobby is entered here instead.
        LobbyTestBase::SetUp();
        Enter({.popups = {"Wallet", "Confirm", "Alert"}});
        // With the key standing as its own text, the alert can be compared without depending on a
        // translation.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#POP_BONUS_OFFER_USED"});
    }
    OffersPopUpPanel* MakePanel() {
        Engine::GameObject* go =
            Engine::Instantiate(OffersPopUpPanel::PlaceholderTemplate(), ui->transform());
        auto* panel = go->GetComponent<OffersPopUpPanel>();
        panel->SetUpPanelSection({});
        return panel;
    }
    // Builds a new PopupOffers and replaces the stored one, so nothing carries over from an
    // earlier call. Without claimable, the claimed flag has no effect: (false, true, ...) stores
    // the same data as (false, false, ...).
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
    // One panel serves the three cases, so a check must also undo the one before: the claim button
    // shown for "waiting" has to vanish for "claimed".
    OffersPopUpPanel* panel = MakePanel();
    for (const Case& c : cases) {
        // The plan is on offer in all three cases, so a grey deposit button can only be due to the
        // waiting reward.
        Serve(c.claimable, c.claimed, true, true);
        panel->CheckOffersAvailable();
        EXPECT_EQ(Shown(panel->_claimDepositOffer), c.claimShown) << c.name;
        // A waiting reward greys the deposit offer; otherwise the offered plan keeps it in colour.
        EXPECT_EQ(Grey(panel->_depositOffer), c.claimShown) << c.name;
    }
    // The loop ended with no reward, so one is served again; its bonus of 15 must read "$15".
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

    // The same panel now gets both offers, which proves that the disabled, grey state is
    // reversible.
    Serve(false, false, true, true);
    panel->CheckOffersAvailable();
    EXPECT_TRUE(panel->_depositOffer.Get()->interactable());
    EXPECT_TRUE(panel->_rouletteOffer.Get()->interactable());
    EXPECT_FALSE(Grey(panel->_depositOffer));
    EXPECT_FALSE(Grey(panel->_rouletteOffer));
}

namespace {

class CarouselOffersPanelTest : public OffersPopUpPanelTest {
protected:
    CarouselOffersPanel* MakeCarousel() {
        Engine::GameObject* go =
            Engine::Instantiate(CarouselOffersPanel::PlaceholderTemplate(), ui->transform());
        auto* panel = go->GetComponent<CarouselOffersPanel>();
        panel->SetUpPanelSection({});
        // Callers read the strip as soon as they get it, so two steps run first.
        run.Steps(2);
        return panel;
    }
    // The deposit-offer buttons of the strip, originals and copies.
    static std::vector<Engine::Image*> DepositButtons(CarouselOffersPanel* panel, const std::string& name) {
        std::vector<Engine::Image*> found;
        Engine::RectTransform* strip = panel->_content.Get();
        for (int i = 0; i < strip->childCount(); ++i) {
            Engine::GameObject* child = strip->GetChild(i)->gameObject();
            // Matching part of the name also finds copies whose names extend the original's.
            if (child->name().find(name) != std::string::npos)
                found.push_back(child->GetComponent<Engine::Image>());
        }
        return found;
    }
};

}  // namespace

TEST_F(CarouselOffersPanelTest, AUsedDepositOfferIsGreyAndAnswersWithTheUsedAlert) {
    // Must be set before MakeCarousel, because the strip is not refreshed afterwards in this test.
    manager->GetDataManager()->GetPlayerData().depositDone = true;
    Serve(true, true, true, true);
    CarouselOffersPanel* panel = MakeCarousel();
    const std::vector<Engine::Image*> deposits = DepositButtons(panel, "SuperValueOffer");
    // Two or more means a copy is checked along with its original; the assertion also guards the
    // front() call below.
    ASSERT_GE(deposits.size(), 2u);
    EXPECT_TRUE(DepositButtons(panel, "MoreOffer").empty());
    for (Engine::Image* image : deposits) {
        const Engine::Button* button = image->gameObject()->GetComponent<Engine::Button>();
        EXPECT_EQ(image->color(), button->colors().disabledColor);
    }
    EXPECT_FALSE(CarouselOffersPanel::IsDepositOfferOpen());
    // The button wears its disabled colour, yet its click must still be answered, here with an
    // alert.
    deposits.front()->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    run.Steps(3);
    ASSERT_NE(Popup("Alert"), nullptr);
    EXPECT_EQ(Popup("Alert")->Text(1), "#POP_BONUS_OFFER_USED");
}

TEST_F(CarouselOffersPanelTest, BeforeTheFirstDepositTheOfferIsOpen) {
    manager->GetDataManager()->GetPlayerData().depositDone = false;
    Serve(true, false, true, true);
    CarouselOffersPanel* panel = MakeCarousel();
    const std::vector<Engine::Image*> deposits = DepositButtons(panel, "MoreOffer");
    ASSERT_GE(deposits.size(), 2u);
    for (Engine::Image* image : deposits) EXPECT_EQ(image->color(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(CarouselOffersPanel::IsDepositOfferOpen());
}
