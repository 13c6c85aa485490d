/*
 * Checks which offer popup opens, in what order, and which conditions hold it back. The fixture
 * enters a test lobby with the offer popups and puts the player in a state where offers may
 * appear; a test then changes one part of that state, stores offers and calls CheckShowOffers.
 * Opening a popup marks its offer as displayed in the stored data, and closing it asks for the
 * next, so the order can be followed by closing popups one by one. A counter records calls of the
 * finished action, which tells a check that ran out of offers from one that was stopped.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

using namespace VEDErire;

namespace {

class OffersVisualizationTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::REGISTER, ViewTypes::MATCH_RESULT};
        screens.popups = {OffersVisualization::CLAIM_DEPOSIT_PLAN_POPUP,
                          OffersVisualization::OFFER_ROULETTE_POPUP, OffersVisualization::STARTER_PACK_POPUP,
                          OffersVisualization::DEPOSIT_PLAN_POPUP};
        ui = lobby.Enter(manager, screens);
        pops = ui->popsManager();
        offers = manager->GetOffersVisualization();
        offers->SetFinishedShowOffers([this] { ++finished; });
        // Both tutorial flags are needed: an unfinished first-run tutorial stops the offers, and
        // an unseen play tutorial keeps the offer popups waiting.
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
        data->GetLocalData()->SetPlayTutorialHasBeenSeen(true, true);
        // The record needs an id even though the pass is inactive, since a wallet without a pass
        // record ends the check before the plain offers.
        WalletData wallet;
        wallet.seasonPass.id = "pass";  // a pass record that is not active
        data->SetWalletData(wallet, false);
    }
    void TearDown() override {
        // Preferences are stored outside the fixture, so a switch written by one test would
        // otherwise reach the next.
        Engine::Preferences::DeleteKey(OffersVisualization::SHOW_OFFERS_KEY);
        PlatformOnLoopback::TearDown();
    }

    // Two claimable offers and three plain ones, none of them displayed yet. Returned by value, so
    // a test can alter its copy and still compare the stored data with a new one.
    static PopupOffers AllOffers() {
        PopupOffers all;
        all.claimableOffers = {{"DEPOSIT-PLAN", false, false}, {"DEPOSIT-ROULETTE", false, false}};
        all.offers.starterPack = {"STARTER-PACK", false, true};
        all.offers.starterPack.packs = {{"pack-10", "Pack 10", 10, 5}};
        all.offers.depositRoulette = {"ROULETTE", false, true};
        all.offers.depositPlan = {"PLAN", false, true};
        return all;
    }

    std::string CurrentPopup() const { return pops->Current() ? pops->Current()->Type : std::string(); }
    bool AnyOpen() const { return pops->Current() != nullptr; }
    // The player closes the offer on screen: its close event runs once and forgets its listeners,
    // then the popup goes unless a listener has put the next offer in its place.
    void CloseCurrent() {
        // The popup is remembered before its close event runs, because a listener may open the
        // next offer during GoBack. Hiding without the comparison would then remove the new popup.
        // The comparison relies on successive offers using different popups, as they do in these
        // tests.
        PopUp* closing = pops->Current();
        // The qualified call runs PopUp's own GoBack even if the popup's class overrides it.
        closing->PopUp::GoBack();
        if (pops->Current() == closing) pops->HidePopup(false, false);
    }
    // What the popup on screen was handed.
    const std::vector<std::any>& Arguments() const { return Tests::PopupNamed(ui, CurrentPopup())->args; }
    // An empty name means no view at all, which also clears a view left by an earlier case.
    void ShowView(const std::string& view) {
        if (view.empty())
            ui->viewManager()->ForceClose();
        else
            ui->viewManager()->OpenView(view, true, true);
    }

    void SetEnvironment(ENVIRONMENT environment, BUILD_TYPE build = BUILD_TYPE::Full) {
        // Works on a copy and writes it back whole, so the other settings survive. The build type
        // is set as well: leaving it out returns it to Full.
        VedErireSettings value = manager->Settings()->Value;
        value.Environment = environment;
        value.BuildType = build;
        manager->Settings()->Value = value;
    }

    // Built from the base fixture's run, which exists by then because base classes are constructed
    // before members.
    Tests::TestLobby lobby{run};
    PopsManager* pops = nullptr;
    UIManager* ui = nullptr;
    OffersVisualization* offers = nullptr;
    int finished = 0;
};

}  // namespace

// The first row passes the gate; the others vary the conditions, and the production row shows that
// a switch of 1 has no effect there.
TEST_F(OffersVisualizationTest, EachTestOfTheGateStopsEveryOffer) {
    struct Case {
        const char* name;
        const char* tutorialStep;
        ENVIRONMENT environment;
        BUILD_TYPE build;
        int showOffersSwitch;
        const char* view;
        bool shown;
    } cases[] = {
        {"all clear", "DONE", ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full, 0, "", true},
        {"first-run tutorial not finished", "STEP_2", ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full, 0, "", false},
        {"developer switch hides offers", "DONE", ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full, 1, "", false},
        {"the switch is ignored in production", "DONE", ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full, 1, "",
         true},
        {"a build without payments", "DONE", ENVIRONMENT::PRODUCTION, BUILD_TYPE::NoPayments, 0, "", false},
        {"the register view", "DONE", ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full, 0, "Register", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that shows an offer leaves its popup open, which would make AnyOpen true for the
        // next row.
        pops->ForceClose(false);
        // Stored anew for each row, because a shown offer stays marked as displayed and would
        // spoil the rows after it.
        data->SetOffersData(AllOffers());
        data->GetLocalData()->SetTutorialStep(c.tutorialStep, true);
        SetEnvironment(c.environment, c.build);
        Engine::Preferences::SetInt(OffersVisualization::SHOW_OFFERS_KEY, c.showOffersSwitch);
        ShowView(c.view);

        // Asked before CheckShowOffers, which marks offers as displayed and so could change the
        // answer.
        EXPECT_EQ(offers->HasOffersToShow(), c.shown);
        offers->CheckShowOffers(false);
        EXPECT_EQ(AnyOpen(), c.shown);
        EXPECT_EQ(data->GetOffersData().claimableOffers.at(0).displayed, c.shown);
    }
}

TEST_F(OffersVisualizationTest, ClaimableOffersComeFirstThenStarterPackRouletteAndPlanOneAfterTheOther) {
    data->SetOffersData(AllOffers());
    offers->CheckShowOffers(false);
    // Both claimable offers in one walk: the later one replaces the claim-plan popup.
    EXPECT_EQ(CurrentPopup(), OffersVisualization::OFFER_ROULETTE_POPUP);
    ASSERT_EQ(Arguments().size(), 1u);
    // The pointer form of any_cast gives null on a wrong type, so the test stops here and the
    // by-value cast below cannot throw.
    ASSERT_NE(std::any_cast<ClaimableOffers>(&Arguments()[0]), nullptr);
    EXPECT_EQ(std::any_cast<ClaimableOffers>(Arguments()[0]).type, "DEPOSIT-ROULETTE");
    EXPECT_TRUE(pops->BackGroundFade()->activeSelf());
    EXPECT_TRUE(data->GetOffersData().claimableOffers.at(0).displayed);

    // Each close asks for the next one; a replaced popup raises no close event of its own.
    std::vector<std::string> order;
    while (AnyOpen()) {
        order.push_back(CurrentPopup());
        CloseCurrent();
        // Ends the loop if offers keep coming back; the expected run has only four entries.
        ASSERT_LT(order.size(), 10u);
    }
    // Five offers give four entries: the claim-plan popup was replaced before it could be closed.
    // The first roulette entry is the claimable one, the second the plain offer.
    EXPECT_EQ(order,
              (std::vector<std::string>{
                  OffersVisualization::OFFER_ROULETTE_POPUP, OffersVisualization::STARTER_PACK_POPUP,
                  OffersVisualization::OFFER_ROULETTE_POPUP, OffersVisualization::DEPOSIT_PLAN_POPUP}));
    // Once, after the plan closed with nothing left to show.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(offers->HasOffersToShow());
}

TEST_F(OffersVisualizationTest, AnActiveSeasonPassStopsTheOffersButNotTheClaimableOnes) {
    WalletData wallet = data->GetWalletData();
    wallet.seasonPass.active = true;
    data->SetWalletData(wallet, false);
    PopupOffers all = AllOffers();
    // Keeps only the deposit plan claim, so no roulette claim follows to replace its popup.
    all.claimableOffers.resize(1);
    data->SetOffersData(all);

    offers->CheckShowOffers(false);
    ASSERT_TRUE(AnyOpen());
    EXPECT_EQ(CurrentPopup(), OffersVisualization::CLAIM_DEPOSIT_PLAN_POPUP);
    // Closing asks for the next offer; three plain ones are waiting, but the active pass holds
    // them back.
    CloseCurrent();
    EXPECT_FALSE(AnyOpen());
    EXPECT_EQ(finished, 0);  // nothing was left to show, but the check ended on the pass
    EXPECT_FALSE(offers->HasOffersToShow());
}

TEST_F(OffersVisualizationTest, OnlyClaimableAndNoSeasonPassRecordEndTheCheckWithoutTheFinishedAction) {
    PopupOffers all = AllOffers();
    all.claimableOffers.clear();
    data->SetOffersData(all);
    // True limits the check to claimable offers. There are none, so nothing opens although three
    // plain offers are stored.
    offers->CheckShowOffers(true);
    EXPECT_FALSE(AnyOpen());

    // A default wallet has no pass record, which stops the plain offers even when the check is not
    // limited.
    data->SetWalletData(WalletData{}, false);
    offers->CheckShowOffers(false);
    EXPECT_FALSE(AnyOpen());
    EXPECT_FALSE(offers->HasOffersToShow());
    EXPECT_EQ(finished, 0);
}

TEST_F(OffersVisualizationTest, TheMatchResultViewStopsTheCheckButNotTheQuestion) {
    data->SetOffersData(AllOffers());
    // Unlike the register view, which makes HasOffersToShow false as well, this view only holds
    // back the popups.
    ShowView(OffersVisualization::MATCH_RESULT_VIEW);
    offers->CheckShowOffers(false);
    EXPECT_FALSE(AnyOpen());
    EXPECT_TRUE(offers->HasOffersToShow());
}

TEST_F(OffersVisualizationTest, AnOfferWithoutShowPopupIsSkippedForTheNextOne) {
    PopupOffers all = AllOffers();
    all.claimableOffers.clear();
    all.offers.starterPack.showPopup = false;
    data->SetOffersData(all);
    offers->CheckShowOffers(false);
    EXPECT_EQ(CurrentPopup(), OffersVisualization::OFFER_ROULETTE_POPUP);
    // A skipped offer stays unmarked; only the roulette that took its place counts as displayed.
    EXPECT_FALSE(data->GetOffersData().offers.starterPack.displayed);
    EXPECT_TRUE(data->GetOffersData().offers.depositRoulette.displayed);
}

TEST_F(OffersVisualizationTest, TheOfferPopupsWaitForThePlayTutorial) {
    PopupOffers all = AllOffers();
    all.claimableOffers.clear();
    data->SetOffersData(all);
    data->GetLocalData()->SetPlayTutorialHasBeenSeen(false, true);
    offers->CheckShowOffers(false);
    // Five steps without a popup show that the offer is really held back and not just a frame
    // late.
    run.Steps(5);
    EXPECT_FALSE(AnyOpen());
    // No second CheckShowOffers follows: the check made earlier is still pending and goes on once
    // the flag is set.
    data->GetLocalData()->SetPlayTutorialHasBeenSeen(true, true);
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), OffersVisualization::STARTER_PACK_POPUP);
}

TEST_F(OffersVisualizationTest, WithAdvertisingOffNoPopupOpensAndNothingIsMarked) {
    data->SetOffersData(AllOffers());
    data->IsActiveAdvertising = false;
    // The direct call is tried too, so the switch must block a single popup as well as the walk
    // through the offers.
    offers->OpenOfferPopUp(OffersVisualization::STARTER_PACK_POPUP, data->GetOffersData().offers.starterPack,
                           "STARTER-PACK");
    offers->CheckShowOffers(false);
    EXPECT_FALSE(AnyOpen());
    // Comparing with a new full set catches a change to any compared field, not only to the
    // displayed marks.
    EXPECT_EQ(data->GetOffersData(), AllOffers());
    data->IsActiveAdvertising = true;
}

TEST_F(OffersVisualizationTest, TheOnDemandOperationsOpenTheirPopup) {
    PopupOffers all = AllOffers();
    data->SetOffersData(all);
    EXPECT_TRUE(offers->IsRouletteAvailable());
    EXPECT_TRUE(offers->IsDepositPlanAvailable());
    ASSERT_NE(offers->IsDepositPlanClaimAvailable(), nullptr);
    EXPECT_EQ(offers->IsDepositPlanClaimAvailable()->type, "DEPOSIT-PLAN");
    // These calls replace the popup on screen, so no close is needed between them.
    offers->ShowStarterDepositPlan();
    EXPECT_EQ(CurrentPopup(), OffersVisualization::DEPOSIT_PLAN_POPUP);
    offers->ShowRoulettePopup();
    EXPECT_EQ(CurrentPopup(), OffersVisualization::OFFER_ROULETTE_POPUP);
    offers->ShowClaimableDepositPlan();
    EXPECT_EQ(CurrentPopup(), OffersVisualization::CLAIM_DEPOSIT_PLAN_POPUP);

    // An empty type is what makes an offer unavailable; the rest of the record may stay.
    all.offers.depositPlan.type.clear();
    all.offers.depositRoulette.type.clear();
    all.claimableOffers.clear();
    data->SetOffersData(all);
    EXPECT_FALSE(offers->IsRouletteAvailable());
    EXPECT_EQ(offers->IsDepositPlanClaimAvailable(), nullptr);
    // The claim popup is still open from above and would hide the fact that the roulette call
    // opens nothing.
    pops->ForceClose(false);
    offers->ShowRoulettePopup();
    EXPECT_FALSE(AnyOpen());
    // With no plan on offer, the same call that opened the plan popup falls back to the starter
    // pack.
    offers->ShowStarterDepositPlan();
    EXPECT_EQ(CurrentPopup(), OffersVisualization::STARTER_PACK_POPUP);

    // A starter pack without packs (a server that offers none) is not an empty popup.
    all.offers.starterPack.packs.clear();
    data->SetOffersData(all);
    pops->ForceClose(false);
    offers->ShowStarterDepositPlan();
    EXPECT_NE(CurrentPopup(), OffersVisualization::STARTER_PACK_POPUP);
}
