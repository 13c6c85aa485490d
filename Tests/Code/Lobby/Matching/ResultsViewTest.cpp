// The match result view: headline and prize of a won and a lost match, the players of a
// multi-player match, the advert decisions, the next action and the clean-up when it is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AdController.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Lobby/Matching/Results/MultiPlayerPanelRV.h"
#include "Code/Lobby/Matching/Results/SubMedalPanelRV.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"
#include "Tests/Scenes/SampleMatches.h"
#include "Tests/Support/FakeAdverts.h"

using namespace VEDErire;

namespace {

class ResultsViewTest : public Tests::MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        adverts.interstitials = true;
        adverts.rewardedVideos = true;
        // The view stores a 1 here when it starts a rewarded video, and that holds back the next
        // one. A value left by an earlier test would change the advert decisions.
        Engine::Preferences::SetInt(ResultsView::SHOW_AD_PREFERENCE, 0);
        drawnId = 0;
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does, and while
        // the view can still be found.
        if (ResultsView* view = Result(); view && drawnId) view->OnEndDrawn.Remove(drawnId);
        MatchingOnLoopback::TearDown();
    }

    // Opens the view and fills it as one step; null if the view did not open. It can be called
    // repeatedly in a test, with the same view reused for each record.
    ResultsView* Show(const MatchEndData& match, bool fromGames) {
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        ResultsView* view = Result();
        if (!view) return nullptr;
        // Added before Populate, because the drawing can end inside that call. The id check keeps
        // it to one handler per test, so a second Show does not count double.
        if (!drawnId) drawnId = view->OnEndDrawn.Add([this] { ++drawn; });
        view->Populate({match, fromGames});
        return view;
    }
    // The view's next frames: the notification prompt, the scroll to the top, the advert decision.
    void Settle() { run.Steps(4); }

    static std::string TextOf(const Engine::Ref<Engine::Text>& text) {
        return text ? text->text() : std::string();
    }

    Tests::FakeAdverts adverts;
    int drawn = 0;
    // 0 means that no handler has been added.
    Engine::Event<>::Id drawnId = 0;
};

}  // namespace

TEST_F(ResultsViewTest, AWonAndALostMatchShowTheirHeadlineAndPrize) {
    // The two outcomes use different text fields: a win fills the normal headline, a loss the big
    // one, and the other stays empty.
    struct Case {
        bool won;
        const char* headline;
        const char* bigHeadline;
        const char* mainPrize;
    } cases[] = {{true, "#YOU_HAVE_WON", "", "2"}, {false, "", "#POP_HISTORIAL_GGANIM_LOSS", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        ResultsView* view = Show(Tests::PracticeDuel(c.won), false);
        ASSERT_NE(view, nullptr);
        // Already true when Show returns, with no frame run.
        EXPECT_TRUE(view->EndDrawn());
        EXPECT_TRUE(view->gameObject()->activeSelf());
        EXPECT_EQ(TextOf(view->m_headerTitle), "#POP_GAME_RESULT_HEADER_TEXT");
        EXPECT_EQ(TextOf(view->medalPanelRV->m_result), c.headline);
        EXPECT_EQ(view->medalPanelRV->_resultBig->gameObject()->activeSelf(), *c.bigHeadline != 0);
        if (*c.bigHeadline) {
            EXPECT_EQ(TextOf(view->medalPanelRV->_resultBig), c.bigHeadline);
        }
        // The main prize has counted up once the win sequence is over.
        run.RunFor(4);
        const std::string prize = TextOf(view->subMedalPanelRV->_mainPrizeText);
        if (*c.mainPrize) {
            // Searches for the number, as the text may carry more than the bare amount.
            EXPECT_NE(prize.find(c.mainPrize), std::string::npos) << "[" << prize << "]";
        } else {
            EXPECT_EQ(prize, "");
        }
        // A duel lists both players; the back button belongs to the my-games tab's results.
        EXPECT_TRUE(view->multiPlayersPanelRV->gameObject()->activeSelf());
        EXPECT_EQ(view->multiPlayersPanelRV->Rows().size(), 2u);
        EXPECT_FALSE(view->backButton->gameObject()->activeSelf());
        EXPECT_TRUE(view->buttonsPanelRV->_nextButton->gameObject()->activeSelf());
        // The buttons say what they do.
        EXPECT_EQ(TextOf(view->buttonsPanelRV->m_next), "#NEXT");
        EXPECT_EQ(TextOf(view->buttonsPanelRV->m_playAgain), "#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT");
        EXPECT_EQ(pops->Current(), nullptr) << "no error alert";
        // Runs the frames still pending from this record before the next one is shown.
        Settle();
    }
    // One report for each record shown.
    EXPECT_EQ(drawn, 2);
}

TEST_F(ResultsViewTest, AMatchWithoutTheirResultShowsTheCriticalErrorAndStillEndsItsDrawing) {
    MatchEndData match = Tests::PracticeDuel(true);
    // No player in the record is "me" any more, so the view cannot find its own result.
    match.players[0].id = "someone-else";
    ResultsView* view = Show(match, false);
    ASSERT_NE(view, nullptr);
    // The alert is looked for after some frames, not straight after Show.
    run.Steps(3);
    Tests::TestPopup* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Type, PopupTypes::ALERT);
    EXPECT_EQ(alert->Text(1), "#CRITICAL_ERROR");
    // Whoever waits for the end of the drawing must not be left waiting because of the error.
    EXPECT_TRUE(view->EndDrawn());
}

TEST_F(ResultsViewTest, AMultiPlayerMatchListsItsPlayersByScoreAndTakesItsTypeFromThePrize) {
    MatchEndData match = Tests::PracticeDuel(true);
    match.bet.multiPlayer = 4;
    // Set against the practice-money prize on purpose, so the last check can tell which of the two
    // decides the type.
    match.bet.type = "R";
    // Listed out of score order, so the names can come out right only if the view sorts them by
    // score.
    match.players = {
        Tests::MatchPlayer("r-2", "Bob", "L", 300, 3), Tests::MatchPlayer("me", "Mia", "W", 900, 1),
        Tests::MatchPlayer("r-3", "Cai", "L", 100, 4), Tests::MatchPlayer("r-1", "Ana", "L", 700, 2)};
    ResultsView* view = Show(match, false);
    ASSERT_NE(view, nullptr);
    std::vector<std::string> names;
    for (RankingScrollItem* row : view->multiPlayersPanelRV->Rows()) names.push_back(TextOf(row->m_playerNickname));
    EXPECT_EQ(names, (std::vector<std::string>{"Mia", "Ana", "Bob", "Cai"}));
    EXPECT_EQ(view->multiPlayersPanelRV->Ranks(), (std::vector<int>{1, 2, 3, 4}));
    // The pot of a practice-money prize is a practice-money bet, whatever the server said.
    ASSERT_TRUE(view->MatchShown().has_value());
    EXPECT_EQ(view->MatchShown()->bet.type, "F");
}

TEST_F(ResultsViewTest, TheInterstitialFollowsAMatchJustPlayedWhenTheServerAsksAndAdvertsExist) {
    // A shown interstitial needs all three: a provider, the server's request and a match just
    // played. Each of the other rows takes one of them away.
    struct Case {
        const char* name;
        bool hasAds;
        bool showInterstitial;
        bool fromGames;
        bool shown;
    // No provider first: once one has plugged in, the facade has adverts for good.
    } cases[] = {{"no adverts", false, true, false, false},
                 {"asked", true, true, false, true},
                 {"not asked", true, false, false, false},
                 {"from my games", true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list keeps growing from case to case, so it is emptied to see just what this one
        // asked for.
        adverts.interstitialPlacements.clear();
        if (c.hasAds) adverts.RegisterWith(*manager->adController());
        ASSERT_EQ(manager->adController()->HasAds(), c.hasAds);
        MatchEndData match = Tests::PracticeDuel(false);
        match.noFtdPlayersMonetizationActions.showInterstitial = c.showInterstitial;
        ASSERT_NE(Show(match, c.fromGames), nullptr);
        Settle();
        // Compares the whole list, so a second request or a wrong placement fails as well.
        EXPECT_EQ(adverts.interstitialPlacements,
                  c.shown ? std::vector<std::string>{ResultsView::INTERSTITIAL_PLACEMENT}
                          : std::vector<std::string>{});
        // Closed so that an advert still open does not run into the next case.
        adverts.CloseInterstitial();
        run.Steps(2);
    }
}

TEST_F(ResultsViewTest, TheRewardedVideoFollowsEverySecondWinOfAGuestAndEveryFifthOfARegisteredPlayer) {
    // An empty email makes the player a guest, who gets the video at 4 wins but not at 5. A
    // registered player gets it at 5 and 10 but not at 4. A result opened from my games gives
    // none, even with a fitting count.
    struct Case {
        const char* email;
        int wonMatches;
        bool fromGames;
        bool video;
    } cases[] = {{"", 4, false, true},
                 {"", 5, false, false},
                 {"mia@example.com", 5, false, true},
                 {"mia@example.com", 10, false, true},
                 {"mia@example.com", 4, false, false},
                 {"", 4, true, false}};
    adverts.RegisterWith(*manager->adController());
    PlayerData& player = data->GetPlayerData();
    player.ad.mediation = true;
    // Below the 6 matches played that each case sets, so this limit does not decide and just the
    // email, the wins and the origin do.
    player.ad.minMatches = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " " + std::to_string(c.wonMatches) +
                     (c.fromGames ? " from games" : ""));
        player.email = c.email;
        Stats stats;
        stats.noFtdMatchesGG = 6;
        stats.noFtdWonMatchesGG = c.wonMatches;
        data->SetStats(stats);
        // A video started by the row before has set this to 1, which would hold back the video of
        // this row.
        Engine::Preferences::SetInt(ResultsView::SHOW_AD_PREFERENCE, 0);
        adverts.rewardedPlacements.clear();
        ASSERT_NE(Show(Tests::PracticeDuel(true), c.fromGames), nullptr);
        Settle();
        EXPECT_EQ(adverts.rewardedPlacements.size(), c.video ? 1u : 0u);
        // The mark is written just when a video was started, not at each decision.
        EXPECT_EQ(Engine::Preferences::GetInt(ResultsView::SHOW_AD_PREFERENCE, 0), c.video ? 1 : 0);
        run.Steps(2);
    }
    // A video already started from a result holds the next one back.
    player.email.clear();
    Stats stats;
    stats.noFtdMatchesGG = 6;
    // The same guest and wins as in the first row, which got a video; what differs is the
    // preference set to 1 below.
    stats.noFtdWonMatchesGG = 4;
    data->SetStats(stats);
    Engine::Preferences::SetInt(ResultsView::SHOW_AD_PREFERENCE, 1);
    adverts.rewardedPlacements.clear();
    ASSERT_NE(Show(Tests::PracticeDuel(true), false), nullptr);
    Settle();
    EXPECT_TRUE(adverts.rewardedPlacements.empty());
}

TEST_F(ResultsViewTest, NextAsksThePlayTabForTheAfterMatchSequence) {
    ResultsView* view = Show(Tests::PracticeDuel(true), false);
    ASSERT_NE(view, nullptr);
    Settle();
    // Cleared first, so a true value afterwards must come from the click.
    data->showPrizesPlayAnimation = false;
    view->buttonsPanelRV->_nextButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_TRUE(data->showPrizesPlayAnimation);
    EXPECT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
}

TEST_F(ResultsViewTest, AResultFromMyGamesHasItsBackButtonAndNoWinFeedback) {
    // The recorded haptics are shared between tests, so what earlier ones left must go before the
    // empty check at the end.
    Engine::Haptics::ClearRecorded();
    ResultsView* view = Show(Tests::PracticeDuel(true), true);
    ASSERT_NE(view, nullptr);
    // Leaves time for a win sequence to play, so that the check for no haptics means something.
    run.RunFor(3);
    EXPECT_TRUE(view->backButton->gameObject()->activeSelf());
    // A practice-money match goes on with next, also from the my-games tab.
    EXPECT_TRUE(view->buttonsPanelRV->_nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->buttonsPanelRV->playAgainButton->gameObject()->activeSelf());
    EXPECT_TRUE(Engine::Haptics::recorded().empty());
}

TEST_F(ResultsViewTest, HidingTheViewDestroysTheFlyingMoneyAndPutsThePanelsBack) {
    ResultsView* view = Show(Tests::PracticeDuel(true), false);
    ASSERT_NE(view, nullptr);
    // Far enough into the win sequence for money to be in the air; the next line makes sure of it.
    run.RunFor(1.5);
    ASSERT_FALSE(view->itemList.empty());
    // A copy of the refs, since the view empties its own list. They do not keep the objects alive:
    // each turns false once its coin is destroyed.
    std::vector<Engine::Ref<Engine::GameObject>> flying = view->itemList;
    Engine::Transform* home = view->medalPanelRV->transform()->parent();
    // While the view is shown, its panels hang under verticalContent. This is checked first so
    // that the opposite check after hiding proves a move.
    ASSERT_EQ(home, view->verticalContent.Get());

    views->GoBack();
    run.Steps(2);
    EXPECT_TRUE(view->itemList.empty());
    for (const Engine::Ref<Engine::GameObject>& coin : flying)
        EXPECT_FALSE(coin) << "a coin outlived the view";
    EXPECT_NE(view->medalPanelRV->transform()->parent(), view->verticalContent.Get());
    // The rain has to be stopped too, or new coins could follow the destroyed ones.
    EXPECT_FALSE(view->animPanelRV->Anim);

    // Leaving the platform UI takes every handler of the view back.
    const std::size_t hiddenBefore = UIEvents::OnViewHidden.Count();
    const std::size_t unsubscribeBefore = EventsManager::OnUnSubscribe.Count();
    EventsManager::Trigger_Unsuscribe();
    EXPECT_LT(UIEvents::OnViewHidden.Count(), hiddenBefore);
    EXPECT_LT(EventsManager::OnUnSubscribe.Count(), unsubscribeBefore);
    // Fired by hand once the handlers are gone. The view object still exists, and its emptied list
    // must stay as it is.
    UIEvents::Trigger_ViewHidden(ViewTypes::MATCH_RESULT);
    EXPECT_TRUE(view->itemList.empty());
}
