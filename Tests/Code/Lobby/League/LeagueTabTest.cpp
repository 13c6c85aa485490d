/*
 * Checks the league tab's rules and popups without a back end. The LeagueRules tests call static
 * and free functions directly: division numbers, when the explanation opens, the order of prizes
 * and games, and which links may open. The fixture tests create a page or popup from its template,
 * hand it data as a loaded answer would, and read which widgets are shown. Several fill the same
 * object twice, since a second fill must undo what the first one hid or showed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueAccess.h"
#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Code/Lobby/League/LeaguePopups.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class LeagueTabTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({});
    }

    // Places the object under the test's canvas and returns the component found on it, which stays
    // owned by that object.
    template <class T>
    T* Make(const Engine::Template& templ) {
        Engine::GameObject* go = Engine::Instantiate(templ, ui->transform());
        return go->GetComponent<T>();
    }
};

TEST(LeagueRules, DivisionIndexAndExplanation) {
    // Leagues 1 to 3 keep their number. Values outside that range, such as 0, 7 and -2, fall back
    // to division 1.
    const std::vector<std::pair<int, int>> divisions = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {7, 1}, {-2, 1}};
    for (const auto& [league, division] : divisions)
        EXPECT_EQ(LayoutLeague::DivisionIndex(league), division) << league;

    struct Case {
        bool shown, deposit;
        int matches;
        bool opens;
    };
    // The explanation opens only if it has not been shown before and the player has either
    // deposited or played at least 5 matches. So 4 matches are too few and 5 are enough, a deposit
    // is enough with 0 matches, and once shown it stays closed even with 9 matches and a deposit.
    const std::vector<Case> cases = {
        {false, false, 4, false}, {false, false, 5, true}, {false, true, 0, true}, {true, true, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LayoutLeague::QualifiesForLeagueInfo(c.shown, c.deposit, c.matches, 5), c.opens)
            << c.matches;
}

TEST(LeagueRules, PracticePrizeOrderAndGameOrder) {
    const std::string gg = StringUtilities::GetGGEmoji();
    // The real money prize goes into the first text and the GG prize into the second, whatever
    // order the server lists them in.
    const auto a = ChooseLeague::PracticePrizeTexts({{500, "GG"}, {20, "EUR"}});
    const auto b = ChooseLeague::PracticePrizeTexts({{20, "EUR"}, {500, "GG"}});
    EXPECT_EQ(a, b);
    EXPECT_NE(a.first.find("20"), std::string::npos);
    EXPECT_EQ(a.second, gg + "500");
    // A single GG prize moves up to the first text and leaves the second empty, so the panel has
    // no gap in front of it.
    const auto single = ChooseLeague::PracticePrizeTexts({{300, "GG"}});
    EXPECT_EQ(single.first, gg + "300");
    EXPECT_TRUE(single.second.empty());

    std::vector<GameLeagueButtonData> data(3);
    data[0].gameId = "a";
    data[1].gameId = "b";
    data[2].gameId = "c";
    // The chosen game moves to the front and the others keep their order, so "c" turns abc into
    // cab. An id that is not in the list leaves the order as it was.
    auto ordered = ChooseGameLeague::OrderArrayByGameId(data, "c");
    EXPECT_EQ(ordered[0].gameId + ordered[1].gameId + ordered[2].gameId, "cab");
    ordered = ChooseGameLeague::OrderArrayByGameId(data, "zz");
    EXPECT_EQ(ordered[0].gameId + ordered[1].gameId + ordered[2].gameId, "abc");
}

TEST(LeagueRules, OnlyHttpsLinksOpen) {
    EXPECT_FALSE(OpenSecureLeagueLink("http://example.com/install"));
    EXPECT_FALSE(OpenSecureLeagueLink("javascript:alert(1)"));
    EXPECT_FALSE(OpenSecureLeagueLink(""));
    EXPECT_TRUE(IsSecureLeagueLink("HTTPS://example.com/install"));
    EXPECT_FALSE(IsSecureLeagueLink("https://"));
}

// The link is looked up in three steps: the entry for the asked game id, then the game's DEFAULT
// entry, then the shared fallback when the owning game itself is unknown.
TEST_F(LeagueTabTest, InstallLinkFallbacks) {
    ServerMiscCalls::ActiveGame own;
    own.id = "own";
    own.appsFlyerUrls = {{"Solitaire", "https://link/sol", "sol"}, {"DEFAULT", "https://link/default", ""}};
    Data()->OnActiveGamesLoaded(std::vector<ServerMiscCalls::ActiveGame>{own});
    EXPECT_EQ(LayoutLeague::GetAttributionLinkUrl("own", "sol"), "https://link/sol");
    EXPECT_EQ(LayoutLeague::GetAttributionLinkUrl("own", "other"), "https://link/default");
    EXPECT_EQ(LayoutLeague::GetAttributionLinkUrl("unknown", "sol"),
              LeagueInstallLinks::Shared().fallbackInstallLink);
    // Without this check, the comparison above would also pass if both links were empty.
    EXPECT_FALSE(LeagueInstallLinks::Shared().fallbackInstallLink.empty());
}

TEST_F(LeagueTabTest, EndSeasonMedalsPrizesAndCups) {
    auto* popup = Make<EndSeasonPopup>(EndSeasonPopup::MakeTemplate());
    RankingResultsData result;
    result.type = "B";
    // The medals of the first three already tell the position, so the number is hidden. With a
    // single prize there is nothing to add, so the plus sign and the GG text are hidden too.
    result.position = 2;
    result.crowns = 40;
    result.prizes = {{10, "EUR"}};
    popup->Populate({result});
    ASSERT_NE(popup->_seasonPositionMedal->sprite(), nullptr);
    EXPECT_EQ(popup->_seasonPositionMedal->sprite()->name, "SILVER MEDAL");
    EXPECT_FALSE(popup->_seasonPositionText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_plusPrizeText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_ggsPrizeText->gameObject()->activeSelf());
    // The result type is read without regard to case: "B" and "r" count as real money results, "f"
    // does not.
    EXPECT_TRUE(EndSeasonPopup::IsRealResult("B"));
    EXPECT_TRUE(EndSeasonPopup::IsRealResult("r"));
    EXPECT_FALSE(EndSeasonPopup::IsRealResult("f"));

    // Beyond third place the common medal says nothing about the position, so the number 12 has to
    // appear. The second prize brings back the plus sign and the GG text that the first fill had
    // hidden.
    result.position = 12;
    result.prizes = {{10, "EUR"}, {500, "GG"}};
    popup->Populate({result});
    EXPECT_EQ(popup->_seasonPositionText->text(), "12");
    EXPECT_EQ(popup->_seasonPositionMedal->sprite()->name, "MEDAL");
    EXPECT_TRUE(popup->_seasonPositionText->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_plusPrizeText->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_ggsPrizeText->gameObject()->activeSelf());
    // A position of 0 also lands on index 3, so a missing position cannot lead to an index below
    // the first medal.
    EXPECT_EQ(EndSeasonPopup::MedalIndex(0), 3);
}

TEST_F(LeagueTabTest, InfoLeagueHeights) {
    auto* popup = Make<InfoLeaguePopup>(InfoLeaguePopup::MakeTemplate());
    // The values are passed by position as std::any, so their order and exact types matter: a
    // bool, an int and a bool.
    popup->Populate({std::any(true), std::any(30), std::any(true)});
    EXPECT_FLOAT_EQ(popup->_background->sizeDelta().y, 1204);
    EXPECT_FALSE(popup->_middlePanel->activeSelf());
    EXPECT_FALSE(popup->_headerLine->activeSelf());
    // With both flags false the middle panel returns and the background grows from 1204 to 2457 to
    // make room for it.
    popup->Populate({std::any(false), std::any(30), std::any(false)});
    EXPECT_FLOAT_EQ(popup->_background->sizeDelta().y, 2457);
    EXPECT_TRUE(popup->_middlePanel->activeSelf());
}

TEST_F(LeagueTabTest, AccessPanelProgress) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element("Access", ui->transform(), {600, 400});
    auto* access = go->AddComponent<LeagueAccess>();
    Engine::Transform* t = go->transform();
    access->m_inProgressPanel = Element("InProgress", t, {10, 10});
    access->m_completePanel = Element("Complete", t, {10, 10});
    access->m_progressSlider = Element("Bar", t, {200, 20})->AddComponent<Engine::Slider>();
    access->m_playMoreToUnlockText = Label("Left", t, {200, 40});
    access->m_playButton = TextButton("Play", t, {100, 40}, {});
    // The bar moves towards its target over several frames, which is why frames are run before its
    // value is read.
    access->m_progressBarAnimationSpeed = 4;
    access->SetProgress(3, 5, 10, 500, "es");
    EXPECT_TRUE(access->m_inProgressPanel->activeSelf());
    EXPECT_FALSE(access->m_completePanel->activeSelf());
    run.Steps(30);
    // 3 of 5 matches fill the bar to 0.6, and the text names the 2 that are left.
    EXPECT_FLOAT_EQ(access->m_progressSlider->value(), 0.6f);
    EXPECT_NE(access->m_playMoreToUnlockText->text().find('2'), std::string::npos);

    // Reaching the required number swaps the panels: 5 of 5 shows the complete one and fills the
    // bar.
    access->SetProgress(5, 5, 10, 500, "es");
    run.Steps(30);
    EXPECT_TRUE(access->m_completePanel->activeSelf());
    EXPECT_FLOAT_EQ(access->m_progressSlider->value(), 1);
}

TEST_F(LeagueTabTest, ChoicePanelKeepsOnlyTheLastNewsButtons) {
    auto* page = Make<LayoutLeague>(LayoutLeague::PlaceholderTemplate());
    ChooseLeague* choose = page->_chooseLeaguePanel.Get();
    LeaguesData data;
    data.totalPrizesReal = {{100, "EUR"}};
    data.totalPrizesFake = {{500, "GG"}};
    data.infoCards.resize(3);
    // Only one of the three cards is given the type "link", yet each card gets a button item.
    data.infoCards[1].type = "link";
    choose->SetData(data, {}, {}, {}, {}, {});
    EXPECT_EQ(choose->LinkButtonItems().size(), 3u);
    data.infoCards.resize(1);
    choose->SetData(data, {}, {}, {}, {}, {});
    // The old buttons get a frame to leave the content before its children are counted. One child
    // must remain, so a refill replaces the buttons and does not add to them.
    run.Step();
    EXPECT_EQ(choose->LinkButtonItems().size(), 1u);
    EXPECT_EQ(choose->_leaguesContent->childCount(), 1);
}

TEST_F(LeagueTabTest, PracticePrizeDisplay) {
    auto* page = Make<LayoutLeague>(LayoutLeague::PlaceholderTemplate());
    page->SwapCurrency(false, false, {});  // practice league
    RankingData ranking;
    // With GG alone there is nothing to add up, so the sum sign and the real money text are
    // hidden.
    ranking.totalPrizes = {{300, "GG"}};
    page->SetPrizes(ranking, 1);
    EXPECT_TRUE(page->m_topPanelPractice->activeSelf());
    EXPECT_FALSE(page->sumSymbol->activeSelf());
    EXPECT_TRUE(page->m_fakePracticePrize->gameObject()->activeSelf());
    EXPECT_FALSE(page->m_realPracticePrize->gameObject()->activeSelf());
    EXPECT_EQ(page->m_fakePracticePrize->text(), StringUtilities::GetGGEmoji() + "300");

    // With two prizes the sum sign returns, and each amount goes to the text for its own currency.
    ranking.totalPrizes = {{20, "EUR"}, {500, "GG"}};
    page->SetPrizes(ranking, 1);
    EXPECT_TRUE(page->sumSymbol->activeSelf());
    EXPECT_NE(page->m_realPracticePrize->text().find("20"), std::string::npos);
    EXPECT_EQ(page->m_fakePracticePrize->text(), StringUtilities::GetGGEmoji() + "500");
}

TEST_F(LeagueTabTest, MissingSeasonShowsFinishedWithRetry) {
    auto* page = Make<LayoutLeague>(LayoutLeague::PlaceholderTemplate());
    // A null season leads to the message panel with a retry, since asking again may bring one.
    page->DataLeaguesLoaded(nullptr);
    EXPECT_TRUE(page->m_messagePanel->activeSelf());
    EXPECT_TRUE(page->m_messagePanelTryAgain->gameObject()->activeSelf());
    // For this error code the server's own words are shown unchanged and the retry button
    // disappears, although the call before had switched it on.
    page->CheckServerResponse(FullLocalizedError{"not open", "ranking_not_available"});
    EXPECT_EQ(page->m_messagePanelMessage->text(), "not open");
    EXPECT_FALSE(page->m_messagePanelTryAgain->gameObject()->activeSelf());
}

}  // namespace
