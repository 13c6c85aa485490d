// The league tab tour over the lobby: its stages on taps of the dim layer, and its skip button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Screens/TutorialLayoutLeague.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/UiDriver.h"
#include "Tests/Support/RecordingAnalyticsFramework.h"

using namespace VEDErire;

namespace {

// Positions in the bottom bar, counted from 0 in the order Games, Offers, Play, Wallet, League;
// NavButton looks the items up by them.
constexpr int OFFERS = 1;
constexpr int WALLET = 3;

// Each test puts the ranking on screen with ShowLeague, launches the tour over it and drives it
// with the finger. Progress is read from outside the tour: which element the overlay holds, what
// the bubble says and which view is current.
class LeagueTourTest : public Tests::LobbySceneFixture {
protected:
    // The screen the league pointer's height is reckoned from.
    LeagueTourTest() : LobbySceneFixture(1080, 1920, false) {}
    // The recorder goes in before the lobby scene loads, so calls made while the pages first show
    // are recorded too.
    void BeforeLobby() override { recording = RecordAnalytics(manager->analytics()); }
    // Null until BeforeLobby has run; TrophySkips turns that null into -1.
    RecordingAnalyticsFramework* recording = nullptr;

    // The money league's ranking shown on the league tab, as after its load.
    LayoutLeague* ShowLeague() {
        const std::optional<std::string> seasonText =
            Engine::BuildSettings::ReadAssetText("BackEnd/league-metadata.json");
        const std::optional<std::string> rankingText =
            Engine::BuildSettings::ReadAssetText("BackEnd/league-ranking-eur.json");
        // A missing or unreadable asset gives nullptr, not a failure here, so each caller has to
        // assert on the result before using the page.
        if (!seasonText || !rankingText) return nullptr;
        auto season = Engine::Json::FromJson<LeaguesData>(*seasonText);
        auto ranking = Engine::Json::FromJson<RankingData>(*rankingText);
        if (!season || !ranking) return nullptr;
        ui->viewManager()->OpenView(ViewTypes::LAYOUT_LEAGUE, true, false);
        run.Steps(3);
        auto* page = dynamic_cast<LayoutLeague*>(ui->viewManager()->GetView(ViewTypes::LAYOUT_LEAGUE));
        if (!page) return nullptr;
        // The season comes first and leaves the page at its league choice. The ranking must be in
        // the data manager before CheckServerResponse, because the empty optional carries no data
        // itself: it only tells the page to go on to the ranking.
        page->DataLeaguesLoaded(&*season);
        manager->GetDataManager()->SetRanking(*ranking, true);
        page->CheckServerResponse(std::nullopt);
        run.Steps(60);
        return page;
    }

    // Counts the SkipTutorial properties with the value Pressed over the recorded TrophyScreen
    // calls. Without a recorder the result is -1 and not 0, so a test that expects no skips cannot
    // pass just because nothing was recorded.
    int TrophySkips() {
        RecordingAnalyticsFramework* framework = recording;
        if (!framework) return -1;
        int count = 0;
        for (const auto& call : framework->Calls())
            if (call.name == "TrophyScreen")
                for (const auto& [key, value] : call.properties)
                    if (key == "SkipTutorial" && value == "Pressed") ++count;
        return count;
    }

    // Null when the bar has no item for the page; LiftedBy accepts that and answers false.
    Engine::RectTransform* NavButton(int page) {
        NavigationBarItem* item = ui->layoutManager()->GetNavigationItem(page);
        return item ? item->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    }
    // The overlay lifts an element by making it its own direct child, so the parent alone tells
    // whether it is lifted. A null element also gives false, so a check that something is back in
    // the bar means something only after an earlier check saw it lifted.
    static bool LiftedBy(HighlightElementList* overlay, Engine::RectTransform* element) {
        return element && element->parent() == overlay->transform();
    }
    // A tap on the dim layer, by the left edge clear of the bubbles, once its fade lets it take taps.
    void TapDim(HighlightElementList* overlay) {
        // The dim button has to be both active and interactable before the tap, or the tap would
        // not advance the tour. A failed ASSERT leaves only this helper: the test goes on and its
        // later checks fail as well.
        Engine::Button* dim = overlay->backgroundButton.Get();
        ASSERT_TRUE(run.StepUntil([&] { return dim->interactable() && dim->gameObject()->activeInHierarchy(); }, 300));
        finger.ClickAt({20, 700});
        run.Steps(1);
    }
    // An inactive bubble and one without a text object both read as empty, so a non-empty result
    // proves that the bubble is shown and has words in it.
    std::string Bubble(BubbleTipButtonTutorial* bubble) {
        return bubble->gameObject()->activeInHierarchy() && bubble->tutorialTipText ? bubble->tutorialTipText->text()
                                                                                   : std::string();
    }

    // Initialised from run, which belongs to the base class and is therefore built first.
    Tests::UiDriver finger{run};
};

TEST_F(LeagueTourTest, SkippingBeforeTheFirstTapLeavesForThePlayTabAndTouchesNoRow) {
    ASSERT_NE(ui, nullptr);
    LayoutLeague* league = ShowLeague();
    ASSERT_NE(league, nullptr);
    TutorialLayoutLeague* tour = TutorialLayoutLeague::Launch();
    ASSERT_NE(tour, nullptr);
    // The weak reference turns false once the tour is destroyed. After the skip only this may be
    // asked about the tour; the raw pointer must not be followed any more.
    Engine::Ref<TutorialLayoutLeague> alive(tour);
    run.Steps(2);
    HighlightElementList* overlay = tour->highlightElementTutorial.Get();
    ASSERT_NE(overlay, nullptr);
    // Stage 1: the wallet button lifted above the dim, the hand pointing at it, the coins bar away.
    EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
    EXPECT_TRUE(LiftedBy(overlay, NavButton(WALLET)));
    EXPECT_TRUE(tour->arrow->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->layoutManager()->GetCoinsBar()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Bubble(tour->pop.Get()).empty());
    // The pointer's size on a screen 1920 pixels high: 150 wide, 1920 * 350 / 2688 = 250 high.
    Engine::RectTransform* pointer = tour->arrow->arrow.Get();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->sizeDelta().x, 150);
    EXPECT_EQ(pointer->sizeDelta().y, 250);
    // The row button is fetched before the skip so that its state can be checked afterwards. Stage
    // 2 is what takes taps away from the top rows, so a skip during stage 1 must find and leave
    // them interactable.
    Engine::RectTransform* firstRow =
        dynamic_cast<Engine::RectTransform*>(league->GetRankingScroll()->GetContentTransform()->GetChild(0));
    ASSERT_NE(firstRow, nullptr);
    Engine::Button* rowButton = firstRow->gameObject()->GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(rowButton, nullptr);

    finger.Click(tour->SkipButton->gameObject());
    run.Steps(3);
    EXPECT_EQ(TrophySkips(), 1);
    EXPECT_FALSE(alive) << "the tour removes itself";
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_TRUE(ui->layoutManager()->GetCoinsBar()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(LiftedBy(overlay, NavButton(WALLET))) << "the wallet button is back in the bar";
    EXPECT_TRUE(rowButton->interactable());
    EXPECT_FALSE(overlay->gameObject()->activeInHierarchy());
}

TEST_F(LeagueTourTest, TheTourWalksItsFourStagesOnTapsAndGivesTheRowsBack) {
    ASSERT_NE(ui, nullptr);
    LayoutLeague* league = ShowLeague();
    ASSERT_NE(league, nullptr);
    TutorialLayoutLeague* tour = TutorialLayoutLeague::Launch();
    ASSERT_NE(tour, nullptr);
    Engine::Ref<TutorialLayoutLeague> alive(tour);
    run.Steps(2);
    HighlightElementList* overlay = tour->highlightElementTutorial.Get();
    BubbleTipButtonTutorial* bubble = tour->pop.Get();
    ASSERT_TRUE(overlay && bubble);
    // Each stage's text is kept and compared with the next one, which shows that a tap really
    // moved the tour on without tying the test to the wording.
    const std::string intro = Bubble(bubble);
    EXPECT_FALSE(intro.empty());

    // Stage 2, half a second after the tap: the top rows, which take no taps meanwhile.
    TapDim(overlay);
    // The extra tenth of a second carries the run past the end of the wait, so the stage has begun
    // when the rows are read.
    run.RunFor(LeagueTutorialStep1::FADE_WAIT + 0.1);
    LeagueTutorialStep1* step = tour->leagueStep1.get();
    ASSERT_NE(step->Row(0), nullptr);
    Engine::Button* rowButton = step->Row(0)->gameObject()->GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(rowButton, nullptr);
    EXPECT_FALSE(rowButton->interactable());
    const std::string ranking = Bubble(bubble);
    EXPECT_FALSE(ranking.empty());
    EXPECT_NE(ranking, intro);
    // A leftover {0} would mean that the text was shown without its value filled in.
    EXPECT_EQ(ranking.find("{0}"), std::string::npos);

    // The practice league's season panel, then stage 3 a second later without a tap.
    TapDim(overlay);
    run.Steps(2);
    // The tap has switched the page from the money league to the practice league, whose top panel
    // is lifted at once; the bubble's new text is read only after the wait below.
    EXPECT_FALSE(league->IsReal());
    EXPECT_TRUE(LiftedBy(overlay, dynamic_cast<Engine::RectTransform*>(league->m_topPanelPractice->transform())));
    run.RunFor(LeagueTutorialStep1::PRACTICE_WAIT + 0.1);
    const std::string practice = Bubble(bubble);
    EXPECT_FALSE(practice.empty());
    EXPECT_NE(practice, ranking);

    // Stage 4: the offers button of the bottom bar.
    TapDim(overlay);
    run.Steps(2);
    EXPECT_TRUE(LiftedBy(overlay, NavButton(OFFERS)));
    const std::string end = Bubble(bubble);
    EXPECT_NE(end, practice);

    TapDim(overlay);
    run.Steps(3);
    // The last tap ends the tour the way a skip does, back on the play tab, but reports no skip:
    // the count must be exactly 0.
    EXPECT_FALSE(alive);
    EXPECT_EQ(TrophySkips(), 0);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_FALSE(LiftedBy(overlay, NavButton(OFFERS)));
    // The same button that was off during stage 2, so this shows the rows were given back.
    EXPECT_TRUE(rowButton->interactable());
    EXPECT_TRUE(ui->layoutManager()->GetCoinsBar()->gameObject()->activeInHierarchy());
}

}  // namespace
