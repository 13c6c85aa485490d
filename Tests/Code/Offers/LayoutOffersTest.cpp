/*
 * Checks the scrolling list that stacks the wallet's sections, and the offers page built on it.
 * The first half fills the controller with small test sections of known height, which write what
 * they are asked to do into a shared log, so positions and calls can be compared exactly. The
 * second half opens the real page in the test lobby and follows the wallet data into its panels.
 * In both, a section that no longer applies goes away at the next layout and not at the moment the
 * data change.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Lobby/League/NewsPanel.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/LayoutOffersSectionController.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/Offers/SeasonPassPanel.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/OpenWebViewPanel.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

// Which test sections exist now and what they were asked to do, by name.
struct Sections {
    // Read each time the list is laid out, so a test makes a section vanish or return by changing
    // its entry between two calls.
    std::map<std::string, bool> exists;
    std::vector<std::string> setUps;
    std::vector<std::string> cleans;
};

class TestSection : public LayoutWalletSection {
public:
    bool CheckSectionExistence(const WalletData&) override { return log->exists[label]; }
    void SetUpPanelSection(const WalletData&) override { log->setUps.push_back(label); }
    // The section destroys its own object, so the controller's reference to it empties once a
    // frame has run.
    void CleanBeforeErasing() override {
        log->cleans.push_back(label);
        Engine::Destroy(gameObject());
    }
    std::string label;
    std::shared_ptr<Sections> log;
};

// Marks the section as existing as soon as the template is made; a test that wants it absent has
// to change the entry afterwards. The build step copies the log pointer, so the log lives as long
// as the template does.
Engine::Template Section(const std::string& name, float height, std::shared_ptr<Sections> log) {
    log->exists[name] = true;
    return Engine::Template(
        name,
        [=](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(&root)) {
                // Anchored and pivoted at the top edge, so a section's y is the distance of its
                // top below the top of the content, as a negative number.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({800, height});
            }
            auto* section = root.AddComponent<TestSection>();
            // The name and the log are set while the template is built, because the section's
            // answers depend on both.
            section->log = log;
            section->label = name;
        },
        true);
}

class LayoutOffersTest : public Tests::WalletTabFixture {
protected:
    // Builds by hand what the controller needs: a scroll area that is its own viewport, and a
    // content as wide as the list that grows downwards from the top. The visible height decides
    // whether the sections need scrolling.
    LayoutOffersSectionController* MakeList(float visibleHeight) {
        Engine::GameObject* list = WidgetBuild::Element("List", ui->transform(), {900, visibleHeight});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* content = Engine::GameObject::CreateUI("Content", list->transform());
        Engine::RectTransform* contentRect = WidgetBuild::RectOf(content);
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        scroll->SetContent(contentRect);
        scroll->SetViewport(WidgetBuild::RectOf(list));
        auto* controller = list->AddComponent<LayoutOffersSectionController>();
        controller->contentSV = contentRect;
        controller->scrollRect = scroll;
        return controller;
    }

    static float Y(const Engine::Ref<LayoutWalletSection>& panel) {
        return WidgetBuild::RectOf(panel.Get()->gameObject())->anchoredPosition().y;
    }

    // googletest makes a new fixture for each test, so no calls are carried over from another one.
    std::shared_ptr<Sections> log = std::make_shared<Sections>();
};

}  // namespace

TEST_F(LayoutOffersTest, SectionsStandThirtyUnitsApartAndNinetyFollowTheLast) {
    LayoutOffersSectionController* controller = MakeList(400);
    controller->m_layoutWalletSections = {Section("A", 200, log), Section("B", 100, log),
                                          Section("C", 300, log)};
    controller->PopulateScrollSectionsView({});
    const auto& panels = controller->Panels();
    ASSERT_EQ(panels.size(), 3u);
    // A starts 30 below the top. B follows at 30 + 200 + 30 = 260 and C at 260 + 100 + 30 = 390. C
    // ends at 690, and the 90 below it make 780.
    EXPECT_FLOAT_EQ(Y(panels[0]), -30);
    EXPECT_FLOAT_EQ(Y(panels[1]), -260);
    EXPECT_FLOAT_EQ(Y(panels[2]), -390);
    EXPECT_FLOAT_EQ(controller->ContentHeight(), 780);
    EXPECT_FLOAT_EQ(controller->contentSV.Get()->sizeDelta().y, 780);
    // The running offset is back at its starting value, so the next layout begins at the top
    // again.
    EXPECT_FLOAT_EQ(controller->offset, -30);
    // 780 units do not fit into 400, so scrolling is on, and position 1 is the top of the list.
    EXPECT_TRUE(controller->scrollRect.Get()->vertical());
    EXPECT_FLOAT_EQ(controller->scrollRect.Get()->verticalNormalizedPosition(), 1);
    EXPECT_EQ(log->setUps, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(LayoutOffersTest, NoSectionLeavesNinetyUnitsAndNoScrolling) {
    LayoutOffersSectionController* controller = MakeList(1000);
    controller->m_layoutWalletSections = {Section("A", 200, log)};
    log->exists["A"] = false;
    // Switched on beforehand, so the check below shows that the layout itself turns scrolling off
    // when 90 units fit into 1000.
    controller->scrollRect.Get()->SetVertical(true);
    controller->PopulateScrollSectionsView({});
    EXPECT_FLOAT_EQ(controller->ContentHeight(), 90);
    EXPECT_FALSE(controller->scrollRect.Get()->vertical());
    EXPECT_TRUE(log->setUps.empty());
}

TEST_F(LayoutOffersTest, PanelsAreKeptAndAnAbsentSectionCleansItselfAndTheRestMoveUp) {
    LayoutOffersSectionController* controller = MakeList(400);
    controller->m_layoutWalletSections = {Section("A", 200, log), Section("B", 100, log),
                                          Section("C", 300, log)};
    controller->PopulateScrollSectionsView({});
    // Kept to prove later that C was moved and not built again.
    const Engine::Ref<LayoutWalletSection> firstC = controller->Panels()[2];

    log->exists["B"] = false;
    controller->PopulateScrollSectionsView({});
    EXPECT_EQ(log->cleans, (std::vector<std::string>{"B"}));
    EXPECT_FLOAT_EQ(Y(controller->Panels()[2]), -260);  // up by 100 + 30
    EXPECT_TRUE(controller->Panels()[2] == firstC);
    // 780 less B's 100 and its gap of 30.
    EXPECT_FLOAT_EQ(controller->ContentHeight(), 650);
    run.Step();
    // The slot of the absent section stays in the list, empty, so C keeps index 2.
    EXPECT_FALSE(controller->Panels()[1].Get());

    // The section is back: a fresh panel takes its place again.
    log->exists["B"] = true;
    controller->PopulateScrollSectionsView({});
    ASSERT_TRUE(controller->Panels()[1].Get());
    EXPECT_FLOAT_EQ(Y(controller->Panels()[1]), -260);
    EXPECT_FLOAT_EQ(Y(controller->Panels()[2]), -390);
    // Coming back does not clean anything; the one entry is from B's removal.
    EXPECT_EQ(log->cleans.size(), 1u);
}

TEST_F(LayoutOffersTest, ThePrizesPanelIsKeptForTheOtherScreens) {
    LayoutOffersSectionController* controller = MakeList(400);
    controller->m_layoutWalletSections = {Section("A", 200, log), RewardsPrizesPanel::PlaceholderTemplate()};
    controller->PopulateScrollSectionsView({});
    ASSERT_NE(controller->RewardsPrizesPanel(), nullptr);
    // The accessor returns the same panel that stands in the list, not a second copy.
    EXPECT_TRUE(controller->Panels()[1] ==
                Engine::Ref<LayoutWalletSection>(controller->RewardsPrizesPanel()));
    // Sections that are not among the templates read as null, so callers have to check.
    EXPECT_EQ(controller->MissionPanel(), nullptr);
    EXPECT_EQ(controller->SharePanelSection(), nullptr);
}

namespace {

// The real offers page in the test lobby.
class OffersTabTest : public Tests::WalletTabFixture {
protected:
    // Calls the lobby's SetUp and passes over the wallet fixture's own, because this page enters
    // the lobby with a different set of screens.
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({.popups = {"Wallet", "Confirm", "Season Pack"},
               .realViews = {{ViewTypes::LAYOUT_OFFERS, LayoutOffers::PlaceholderTemplate()}}});
    }
    LayoutOffers* Tab() const {
        return dynamic_cast<LayoutOffers*>(ui->viewManager()->GetView(ViewTypes::LAYOUT_OFFERS));
    }
    // The three frames let the page finish opening before its panels are read.
    void Open() {
        ui->viewManager()->OpenView(ViewTypes::LAYOUT_OFFERS, true, false);
        run.Steps(3);
    }
    static WalletData::Payments Offer(double secondsToEnd) {
        WalletData::Payments offer;
        offer.id = "offer-1";
        offer.type = WalletData::SPECIAL_OFFER;
        offer.amount = 20;
        offer.bonus = 10;
        offer.currency = "USD";
        offer.viewed = true;
        offer.start = Engine::DateTime::UtcNow().AddSeconds(-60).ToRoundTrip();
        offer.end = Engine::DateTime::UtcNow().AddSeconds(secondsToEnd).ToRoundTrip();
        return offer;
    }
    // Returns the first panel of the type. The slot of an absent section holds null, which the
    // cast passes on as null, so it is skipped.
    template <class T>
    T* PanelOf() const {
        for (const auto& panel : Tab()->LayoutOffersSectionController()->Panels())
            if (auto* found = dynamic_cast<T*>(panel.Get())) return found;
        return nullptr;
    }
};

}  // namespace

TEST_F(OffersTabTest, OpeningTheTabLaysOutTheSectionsOfTheWalletData) {
    WalletData wallet;
    wallet.offers = {Offer(3600)};
    // A pass with a type is what makes the season section appear; the empty wallet further down
    // has none.
    wallet.seasonPass.type = "SEASON";
    manager->GetDataManager()->SetWalletData(wallet, true);
    Open();
    LayoutOffers* tab = Tab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->LayoutOffersSectionController(), nullptr);
    EXPECT_NE(PanelOf<BonusOffersPanel>(), nullptr);
    EXPECT_NE(PanelOf<SeasonPassPanel>(), nullptr);
    EXPECT_NE(tab->LayoutOffersSectionController()->RewardsPrizesPanel(), nullptr);
    EXPECT_EQ(tab->KeptWalletData(), wallet);
    EXPECT_FALSE(tab->_newsPanel.Get()->gameObject()->activeSelf());

    // Without the offer and the pass, the next opening from the bar drops both sections.
    manager->GetDataManager()->SetWalletData({}, true);
    // The page takes over the new wallet at once, while the panels built from the old one stay.
    EXPECT_EQ(tab->KeptWalletData(), WalletData{});
    EXPECT_NE(PanelOf<BonusOffersPanel>(), nullptr);  // new data alone do not rebuild
    // Goes to another page first, so that the second Open is a real opening and lays the sections
    // out again.
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, false);
    run.Steps(3);
    Open();
    EXPECT_EQ(PanelOf<BonusOffersPanel>(), nullptr);
    EXPECT_EQ(PanelOf<SeasonPassPanel>(), nullptr);
}

TEST_F(OffersTabTest, OnlyHttpsPagesOpenInTheNewsPanel) {
    Open();
    LayoutOffers* tab = Tab();
    ASSERT_NE(tab, nullptr);
    NewsPanel* news = tab->_newsPanel.Get();
    ASSERT_NE(news, nullptr);
    // Plain http, a script, a local path and the empty address are all refused: the panel stays
    // hidden and records nothing as opened.
    for (const char* url : {"http://example.test/offer", "javascript:alert(1)", "file:///etc/passwd", ""}) {
        tab->ClickGoUrl(url);
        EXPECT_FALSE(news->gameObject()->activeSelf()) << url;
        EXPECT_TRUE(news->LastOpened().empty()) << url;
    }
    // Opening the page has filled this hook, through which a web panel reaches the news panel
    // without knowing the page.
    ASSERT_TRUE(OpenWebViewPanel::OpenOffersNewsUrl);
    OpenWebViewPanel::OpenOffersNewsUrl("https://example.test/offer");
    EXPECT_TRUE(news->gameObject()->activeSelf());
    EXPECT_EQ(news->LastOpened(), "https://example.test/offer");
}
