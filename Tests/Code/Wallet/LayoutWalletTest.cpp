/*
 * These tests cover how the wallet tab picks, stacks and rebuilds its sections, and two yes-or-no
 * checks it makes on player and wallet data. The layout tests fill a hand-made list with fake
 * sections whose height, variant and existence are chosen per test, and a shared log records the
 * calls made on them. The other tests instantiate the tab's placeholder template and read the
 * controller's slots after Init. In both, the data and the build type are set first, because a
 * build reads them as it runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Code/Wallet/PromoCodePanel.h"
#include "Code/Wallet/WithdrawingPanel.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

// What the test sections were asked to do, by section name.
struct SectionLog {
    // Names are added in call order, so comparing the vectors checks the order of the calls as
    // well as their number.
    std::vector<std::string> setUps;
    std::vector<std::string> cleans;
};

// A section of a given height whose test of the wallet data is a flag.
class TestSection : public LayoutWalletSection {
public:
    // The wallet data is ignored, which lets the layout tests pass an empty record and still
    // decide which sections appear.
    bool CheckSectionExistence(const WalletData&) override { return exists; }
    void SetUpPanelSection(const WalletData&) override {
        if (log) log->setUps.push_back(label);
    }
    // The section destroys its own object here, so the log entry is written first. The log
    // outlives the panel because the test fixture shares ownership of it.
    void CleanBeforeErasing() override {
        if (log) log->cleans.push_back(label);
        Engine::Destroy(gameObject());
    }
    bool exists = true;
    std::string label;
    std::shared_ptr<SectionLog> log;
};

// Builds a template whose panel hangs from the top centre of its parent. With anchors and pivot on
// the top edge, anchoredPosition.y is the offset of the panel's top from the top of the content,
// and it is negative going down. The lambda captures by value because it runs when the template is
// instantiated, after these parameters are gone.
Engine::Template Section(const std::string& name, float height, ABTestingType type, bool exists,
                         std::shared_ptr<SectionLog> log) {
    return Engine::Template(
        name,
        [=](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(&root)) {
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({800, height});
            }
            auto* section = root.AddComponent<TestSection>();
            section->type = type;
            section->exists = exists;
            section->log = log;
            section->label = name;
        },
        true);
}

class LayoutWalletTest : public Tests::WalletTabFixture {
protected:
    // A list of the given visible height with its content and scroll view.
    LayoutWalletSectionController* MakeList(float visibleHeight) {
        // The list's own rect serves as the viewport, so visibleHeight is the height that the
        // content is measured against when scrolling is decided.
        Engine::GameObject* list = WidgetBuild::Element("List", ui->transform(), {900, visibleHeight});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* content = Engine::GameObject::CreateUI("Content", list->transform());
        Engine::RectTransform* contentRect = WidgetBuild::RectOf(content);
        // Both vertical anchors are 1, so sizeDelta.y is the full height of the content and can be
        // compared directly with ContentHeight. The top pivot makes the content grow downwards.
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        scroll->SetContent(contentRect);
        scroll->SetViewport(WidgetBuild::RectOf(list));
        auto* controller = list->AddComponent<LayoutWalletSectionController>();
        controller->contentSV = contentRect;
        controller->scrollRect = scroll;
        return controller;
    }

    // Slots without a panel are passed over, since a dynamic_cast of a null pointer gives null.
    // The result is the visible sections in list order, without their slot numbers.
    static std::vector<std::string> Shown(const LayoutWalletSectionController& controller) {
        std::vector<std::string> names;
        for (const auto& panel : controller.Panels())
            if (auto* section = dynamic_cast<TestSection*>(panel.Get())) names.push_back(section->label);
        return names;
    }

    static float Y(const LayoutWalletSection* section) {
        return WidgetBuild::RectOf(section->gameObject())->anchoredPosition().y;
    }

    std::shared_ptr<SectionLog> log = std::make_shared<SectionLog>();
};

}  // namespace

TEST_F(LayoutWalletTest, TheVariantDecidesWhichSectionsTakePart) {
    // An empty bankView behaves like "v1". A name that matches no section's variant, here "v3",
    // leaves just the DEFAULT section, which takes part whatever the variant is.
    struct Case {
        const char* bankView;
        std::vector<std::string> shown;
    } cases[] = {
        {"", {"Default", "OnlyV1"}},
        {"v1", {"Default", "OnlyV1"}},
        {"v2", {"Default", "OnlyV2"}},
        {"v3", {"Default"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankView);
        Data()->GetPlayerData().ABTestingConfig.bankView = c.bankView;
        LayoutWalletSectionController* controller = MakeList(2000);
        // The three sections exist for any wallet data, so a missing name can only come from the
        // variant.
        controller->m_layoutWalletSections = {Section("Default", 100, ABTestingType::DEFAULT, true, log),
                                              Section("OnlyV1", 100, ABTestingType::v1, true, log),
                                              Section("OnlyV2", 100, ABTestingType::v2, true, log)};
        controller->PopulateScrollSectionsView({});
        EXPECT_EQ(Shown(*controller), c.shown);
        Engine::Destroy(controller->gameObject());
        run.Step();
    }
}

TEST_F(LayoutWalletTest, ShownSectionsStandThirtyUnitsApartWithoutGaps) {
    LayoutWalletSectionController* controller = MakeList(2000);
    controller->m_layoutWalletSections = {Section("First", 100, ABTestingType::DEFAULT, true, log),
                                          Section("Failing", 400, ABTestingType::DEFAULT, false, log),
                                          Section("Second", 200, ABTestingType::DEFAULT, true, log),
                                          Section("Third", 50, ABTestingType::DEFAULT, true, log)};
    controller->PopulateScrollSectionsView({});
    const auto& panels = controller->Panels();
    // A section that fails its existence test keeps an empty slot. Panel indices therefore match
    // the positions in m_layoutWalletSections, which is why Second is found at index 2.
    ASSERT_EQ(panels.size(), 4u);
    ASSERT_TRUE(panels[0].Get() && panels[2].Get() && panels[3].Get());
    EXPECT_FALSE(panels[1].Get());
    EXPECT_FLOAT_EQ(Y(panels[0].Get()), -30);
    EXPECT_FLOAT_EQ(Y(panels[2].Get()), -160);  // -30 - 100 - 30
    EXPECT_FLOAT_EQ(Y(panels[3].Get()), -390);  // -160 - 200 - 30
    // The last panel starts at 390 and is 50 high, and a margin of 30 follows it: 390 + 50 + 30 =
    // 470. The 400 units of the failing section count nowhere.
    EXPECT_FLOAT_EQ(controller->ContentHeight(), 470);
    EXPECT_FLOAT_EQ(controller->contentSV.Get()->sizeDelta().y, 470);
    EXPECT_EQ(log->setUps, (std::vector<std::string>{"First", "Second", "Third"}));

    // A rebuild removes every live panel first and sets up the chosen ones anew.
    controller->PopulateScrollSectionsView({});
    EXPECT_EQ(log->cleans, (std::vector<std::string>{"First", "Second", "Third"}));
    // The log is not cleared between the two builds, so three set-ups from each make six.
    EXPECT_EQ(log->setUps.size(), 6u);
    // The children are counted after a frame, so that the panels destroyed by the rebuild are gone
    // and just the three new ones remain.
    run.Step();
    EXPECT_EQ(controller->contentSV.Get()->childCount(), 3);
}

TEST_F(LayoutWalletTest, ShortContentDoesNotScrollAndTallContentScrollsFromTheTop) {
    LayoutWalletSectionController* controller = MakeList(1000);
    controller->m_layoutWalletSections = {Section("Small", 300, ABTestingType::DEFAULT, true, log)};
    // The content comes to 30 + 300 + 30 = 360 units, which fits into the 1000 visible ones.
    controller->PopulateScrollSectionsView({});
    EXPECT_FALSE(controller->scrollRect.Get()->vertical());

    // This list needs 30 + 900 + 30 + 300 + 30 = 1290 units and so exceeds the 1000 visible ones.
    controller->m_layoutWalletSections = {Section("Tall", 900, ABTestingType::DEFAULT, true, log),
                                          Section("More", 300, ABTestingType::DEFAULT, true, log)};
    // Scrolling is switched off by hand because the EXPECT above does not end the test when it
    // fails. The true value checked below must then come from this rebuild.
    controller->scrollRect.Get()->SetVertical(false);
    controller->PopulateScrollSectionsView({});
    run.Step();
    EXPECT_TRUE(controller->scrollRect.Get()->vertical());
    // A normalized position of 1 is the top of the list and 0 is the bottom.
    EXPECT_FLOAT_EQ(controller->scrollRect.Get()->verticalNormalizedPosition(), 1);
}

TEST_F(LayoutWalletTest, TheFullBuildShowsDepositsAndPracticeMoneyAndTheOtherBuildTheCodeAndTheBanner) {
    // Both kinds of payment are filled in, so when a section is missing in the loop below the
    // build type is the cause and not empty data.
    WalletData wallet;
    wallet.payments = {Pay("p1", 20), Pay("p2", 50, 5)};
    wallet.paymentsGG = {Pay("g1", 1)};
    Data()->SetWalletData(wallet, false);

    struct Case {
        BUILD_TYPE build;
        bool deposits, practice, promo, banner;
    } cases[] = {{BUILD_TYPE::Full, true, true, false, false},
                 {BUILD_TYPE::NoPayments, false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build));
        // The build type has to be in place before the tab is created and initialised, as the
        // sections are already chosen when Init returns.
        SetBuild(c.build);
        Engine::GameObject* go = Engine::Instantiate(LayoutWallet::PlaceholderTemplate(), ui->transform());
        auto* tab = go->GetComponent<LayoutWallet>();
        tab->Init();
        LayoutWalletSectionController* controller = tab->LayoutWalletSectionController();
        ASSERT_NE(controller, nullptr);
        const auto& panels = controller->Panels();
        // One slot per section: deposits, practice money, the prizes, the video rewards, codes, the
        // special offer, withdrawing, the bonus offer.
        ASSERT_EQ(panels.size(), 8u);
        // Comparing the cast with the flag tests both directions in one line: an empty slot casts
        // to null, which must match a false flag.
        EXPECT_EQ(dynamic_cast<DepositsPanel*>(panels[0].Get()) != nullptr, c.deposits);
        EXPECT_EQ(dynamic_cast<BuyGGPanel*>(panels[1].Get()) != nullptr, c.practice);
        EXPECT_NE(dynamic_cast<RewardsPrizesPanel*>(panels[2].Get()), nullptr);
        EXPECT_NE(dynamic_cast<RewardsGGPanel*>(panels[3].Get()), nullptr);
        EXPECT_EQ(dynamic_cast<PromoCodePanel*>(panels[4].Get()) != nullptr, c.promo);
        // The withdrawing section is there in every build.
        EXPECT_NE(dynamic_cast<WithdrawingPanel*>(panels[6].Get()), nullptr);
        EXPECT_EQ(controller->DepositPanelSection() != nullptr, c.deposits);
        EXPECT_EQ(tab->_download.Get() != nullptr, c.banner);
        if (c.banner) {
            EXPECT_TRUE(Data()->GetLocalData()->GetWalletTutorialHasBeenSeen());
            // A second showing keeps the one banner.
            Engine::GameObject* banner = tab->_download.Get();
            tab->Init();
            EXPECT_EQ(tab->_download.Get(), banner);
        }
        // The tab is removed, with a frame for the removal, before the next case changes the build
        // type, so the two tabs do not stand side by side.
        Engine::Destroy(go);
        run.Step();
    }
}

TEST_F(LayoutWalletTest, WalletDataWithoutPresetsHideTheDepositSectionAndNewDataRebuild) {
    WalletData wallet;
    wallet.paymentsGG = {Pay("g1", 1)};
    // With false the data is just stored, and Init picks it up below. Passing true, as further
    // down, also makes a listening tab rebuild at once.
    Data()->SetWalletData(wallet, false);
    Engine::GameObject* go = Engine::Instantiate(LayoutWallet::PlaceholderTemplate(), ui->transform());
    auto* tab = go->GetComponent<LayoutWallet>();
    tab->Init();
    LayoutWalletSectionController* controller = tab->LayoutWalletSectionController();
    EXPECT_FALSE(controller->Panels()[0].Get());
    ASSERT_TRUE(controller->Panels()[1].Get());
    // The hidden deposits section takes no space, so the practice section moves up to the first
    // position, 30 units below the top.
    EXPECT_FLOAT_EQ(Y(controller->Panels()[1].Get()), -30);

    wallet.payments = {Pay("p1", 20)};
    Data()->SetWalletData(wallet, true);
    EXPECT_TRUE(controller->DepositPanelSection());
    // The deposits section is 1000 units high and now stands first, which pushes the practice
    // section from -30 down to -1060.
    EXPECT_FLOAT_EQ(Y(controller->Panels()[1].Get()), -30 - 1000 - 30);

    // Once the platform UI is left the tab no longer follows the wallet data.
    EventsManager::OnUnSubscribe.Invoke();
    // A rebuild from this data would remove the deposits section, because the payments are empty.
    // Finding the panel still there shows that the tab did not react.
    wallet.payments.clear();
    Data()->SetWalletData(wallet, true);
    EXPECT_TRUE(controller->DepositPanelSection());
    Engine::Destroy(go);
    run.Step();
}

TEST_F(LayoutWalletTest, SpecialPaymentsAreSeenUnlessAnOfferIsUnviewed) {
    // The component sits on a bare element and Init is not called, since this check needs nothing
    // but the stored data.
    auto& tabLogic = *WidgetBuild::Element("Tab", ui->transform(), {10, 10})->AddComponent<LayoutWallet>();
    // With no offers at all there is nothing left to view, so the answer is true.
    EXPECT_TRUE(tabLogic.CheckSpecialPaymentHaveBeenSeen());
    WalletData wallet;
    wallet.offers = {Pay("o1", 10), Pay("o2", 20)};
    wallet.offers[0].viewed = true;
    Data()->SetWalletData(wallet, false);
    // One unviewed offer is enough for a false answer, even though the first is marked as viewed.
    EXPECT_FALSE(tabLogic.CheckSpecialPaymentHaveBeenSeen());
    wallet.offers[1].viewed = true;
    Data()->SetWalletData(wallet, false);
    EXPECT_TRUE(tabLogic.CheckSpecialPaymentHaveBeenSeen());
}

TEST_F(LayoutWalletTest, TheDailyRewardIsGivenUntilTheFrequencyHasPassed) {
    auto& tabLogic = *WidgetBuild::Element("Tab", ui->transform(), {10, 10})->AddComponent<LayoutWallet>();
    PlayerData& player = Data()->GetPlayerData();
    // No prize has been put into the player data yet, and without a last date the reward counts as
    // not given.
    EXPECT_FALSE(tabLogic.CheckDailyRewardHasBeenGiven());
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // With a frequency of 30, a reward 10 minutes old still counts as given and one 40 minutes old
    // does not. A frequency of 0 does not mean "no waiting": 100 minutes still counts and 130 does
    // not, so a default limit between the two applies.
    struct Case {
        double minutesAgo;
        int frequency;
        bool given;
    } cases[] = {{10, 30, true}, {40, 30, false}, {100, 0, true}, {130, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        player.prizes.resize(1);
        // The date is stored as text in the round-trip format, and the check has to parse it back
        // before it can compare times.
        player.prizes[0].lastDate = now.AddMinutes(-c.minutesAgo).ToRoundTrip();
        player.ad.rewardFrequency = c.frequency;
        EXPECT_EQ(tabLogic.CheckDailyRewardHasBeenGiven(), c.given);
    }
    // Text that cannot be parsed is treated like a missing date, so the reward counts as not given
    // and the check does not fail.
    player.prizes[0].lastDate = "not a date";
    EXPECT_FALSE(tabLogic.CheckDailyRewardHasBeenGiven());
}
