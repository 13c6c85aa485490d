// The result screen's buttons: which a match offers, play again, the replay button's set-up and
// the double-spins advert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AdController.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Replays/ReplayButton.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Lobby/Matching/Results/ResultsFixture.h"
#include "Tests/Support/FakeAdverts.h"

using namespace VEDErire;

namespace {

// Fixture for the buttons of an open result view. Adverts come from a script and requests go to
// the loopback back end. The tests run tables of cases on the same panel: each builds a match with
// Bet, adjusts it, calls SetUp on the panel and then reads the buttons or presses one. What one
// case leaves behind has to be cleared before the next.
class ButtonsPanelTest : public Tests::ResultsOnLoopback {
protected:
    void SetUp() override {
        ResultsOnLoopback::SetUp();
        // Rewarded videos are made available before the fake is registered with the advert
        // controller.
        adverts.rewardedVideos = true;
        adverts.RegisterWith(*manager->adController());
    }

    // Goes through the view on each call, so no reference to the panel is kept between steps.
    ButtonsPanelRV& Buttons() { return *view->buttonsPanelRV; }
    // The layout's own state of every button before a set-up.
    void LaidOut() {
        // The cases share one panel. Without this reset, a button hidden by one case could still
        // be hidden in the next and pass for that case's own result.
        for (Engine::Button* b : {Buttons().playAgainButton.Get(), Buttons()._nextButton.Get(),
                                  Buttons().homeButton.Get(), Buttons()._doubleSpinsButton.Get()})
            b->gameObject()->SetActive(true);
        Buttons().challengeHomeButton->gameObject()->SetActive(false);
        Buttons().twoButtonsPanel->SetActive(true);
    }
    // Builds a duel whose entry currency and bet type are chosen separately, because the buttons
    // depend on the pair: EUR with R is a money match, EUR with F is practice. The first player
    // gets the video address that the replay tests expect to get back.
    static MatchEndData Bet(const char* entry, const char* type) {
        MatchEndData match = Duel("W", "L", 5, entry);
        match.bet.type = type;
        match.players[0].video = "https://127.0.0.1:1/cdn/me.mp4";
        return match;
    }

    Tests::FakeAdverts adverts;
};

}  // namespace

TEST_F(ButtonsPanelTest, EachKindOfMatchOffersItsButtons) {
    // The first flags are the input and the second row of flags the expected buttons. Two pairs of
    // cases show what overrides what: the double-spins offer disappears when the same match is
    // opened from the player's games, and onboarding takes the pair row away from a money match.
    // The lower-case r shows that the letter's case does not matter.
    struct Case {
        const char* name;
        const char* entry;
        const char* type;
        bool showPlayAgain, multiplier, onboarding, challenge, fromGames;
        // Shown afterwards: play again, next, home, the pair row, double spins, challenge home.
        bool playAgain, next, home, pair, spins, challengeHome;
    } cases[] = {
        {"videos", "VID", "F", true, false, false, false, false, true, true, true, false, false, false},
        {"videos without play again", "VID", "F", false, false, false, false, false, false, true, true, false, false,
         false},
        {"spins with the offer", "GG", "F", true, true, false, false, false, false, false, true, true, true, false},
        {"spins with the offer from my games", "GG", "F", true, true, false, false, true, false, true, true, false,
         false, false},
        {"spins", "GG", "F", true, false, false, false, false, false, true, true, false, false, false},
        {"onboarding", "EUR", "R", true, false, true, false, false, false, true, true, false, false, false},
        {"money", "EUR", "R", true, false, false, false, false, true, false, true, true, false, false},
        {"money without play again", "EUR", "r", false, false, false, false, false, false, false, true, true, false,
         false},
        {"money challenge", "EUR", "R", true, false, false, true, false, false, false, false, false, false, false},
        {"practice", "EUR", "F", true, false, false, false, false, false, true, false, false, false, false},
        {"stars", "ST", "ST", true, false, false, false, false, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOut();
        MatchEndData match = Bet(c.entry, c.type);
        match.showPlayAgainButton = c.showPlayAgain;
        match.showVideoRewardMultiplierButton = c.multiplier;
        match.bet.isOnBoarding = c.onboarding;
        match.chl = c.challenge;
        Buttons().SetUp(match, c.fromGames, nullptr);
        EXPECT_EQ(Shown(Buttons().playAgainButton), c.playAgain);
        EXPECT_EQ(Shown(Buttons()._nextButton), c.next);
        EXPECT_EQ(Shown(Buttons().homeButton), c.home);
        EXPECT_EQ(Buttons().twoButtonsPanel->activeSelf(), c.pair);
        EXPECT_EQ(Shown(Buttons()._doubleSpinsButton), c.spins);
        EXPECT_EQ(Shown(Buttons().challengeHomeButton), c.challengeHome);
    }
    // These texts do not depend on the kind of match, so they are read once, after the last
    // set-up.
    EXPECT_EQ(TextOf(Buttons()._doubleSpinsText), "#DOUBLE_SPINS");
    EXPECT_EQ(TextOf(Buttons().replayButton->m_text), "#REPLAY_VIEWS_TITLE");
}

TEST_F(ButtonsPanelTest, OnlyAMoneyMatchInThePlatformCurrencyOffersTheReplay) {
    // Showing the replay and polling for it are separate results: a match opened from the player's
    // games shows the button without polling. Euros are accepted on the dollar platform too, while
    // dollars on the euro platform are not. An empty type is worked out from the entry: GG gives
    // F, EUR gives R and an unknown currency gives VID.
    struct Case {
        const char* name;
        const char* platform;
        const char* entry;
        const char* type;
        bool onboarding, fromGames;
        const char* typeAfter;
        bool replay, polling;
    } cases[] = {
        {"euros", "EUR", "EUR", "R", false, false, "R", true, true},
        {"euros on a dollar platform", "USD", "EUR", "R", false, false, "R", true, true},
        {"dollars on a euro platform", "EUR", "USD", "R", false, false, "R", false, false},
        {"from my games: one check", "EUR", "EUR", "R", false, true, "R", true, false},
        {"onboarding", "EUR", "EUR", "R", true, false, "R", false, false},
        {"practice", "EUR", "GG", "F", false, false, "F", false, false},
        {"no type, spins entry", "EUR", "GG", "", false, false, "F", false, false},
        {"no type, money entry", "EUR", "EUR", "", false, false, "R", true, true},
        {"no type, unknown entry", "EUR", "XYZ", "", false, false, "VID", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before SetUp, which decides on the replay from the platform's currency.
        SetPlatformCurrency(c.platform);
        MatchEndData match = Bet(c.entry, c.type);
        match.bet.isOnBoarding = c.onboarding;
        // Works on the caller's record, so a type that was empty before the call is filled in
        // after it.
        Buttons().SetUp(match, c.fromGames, nullptr);
        // The shared record keeps the type it was given.
        EXPECT_EQ(match.bet.type, c.typeAfter);
        ReplayButton& replay = *Buttons().replayButton;
        EXPECT_EQ(Shown(&replay), c.replay);
        EXPECT_EQ(replay.Polling(), c.polling);
        if (c.replay) {
            EXPECT_EQ(replay.CurrentVideoURL(), "https://127.0.0.1:1/cdn/me.mp4");
        }
        // Switched off so that a case which polls does not carry on into the next one.
        replay.SetActive(false);
    }
}

TEST_F(ButtonsPanelTest, PlayAgainOpensTheMatchingOfTheSameBetWithTheEntryAsFeeWhenItsAmountIsZero) {
    // Both cases have an entry of 2 GG. An amount of 0 falls back to it and gives a fee of 2 GG;
    // an amount of 3 GG is used as it is.
    struct Case {
        float amount;
        const char* currency;
        float fee;
        const char* feeCurrency;
    } cases[] = {{0, "", 2, "GG"}, {3, "GG", 3, "GG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The case before ended in the matching view, so the result view is opened again.
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        MatchEndData match = Bet("GG", "F");
        match.bet.amount = c.amount;
        match.bet.currency = c.currency;
        match.bet.entry = {2, "GG"};
        // Both balances are well above the fees of 2 and 3, so a lack of funds cannot stop the
        // match from opening.
        data->GetBalance()->fake = 100;
        data->GetBalance()->real = 100;
        Buttons().SetUp(match, false, nullptr);
        Buttons().GoToPlayAgain();
        ASSERT_EQ(views->CurrentType(), ViewTypes::MATCHING);
        const std::vector<std::any>& args = views->Current()->populateInfo;
        // The matching view receives the bet's id first, the fee second and the fee's currency
        // fourth; the size check comes first because the positions are read directly.
        ASSERT_GE(args.size(), 4u);
        EXPECT_EQ(std::any_cast<std::string>(args[0]), "bet-1");
        EXPECT_FLOAT_EQ(std::any_cast<float>(args[1]), c.fee);
        EXPECT_EQ(std::any_cast<std::string>(args[3]), c.feeCurrency);
        views->ForceClose();
        run.Steps(2);
    }
}

TEST_F(ButtonsPanelTest, AWaitingMatchBlocksPlayAgainWithItsAlert) {
    MatchEndData match = Bet("GG", "F");
    match.waiting = true;
    Buttons().SetUp(match, false, nullptr);
    Buttons().GoToPlayAgain();
    // The alert is looked for after a few frames, which also gives a wrong change of view time to
    // show.
    run.Steps(3);
    Tests::TestPopup* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(0), "#WAITING_MATCHES_TITLE");
    EXPECT_EQ(alert->Text(1), "#WAITING_COMPLETED_MATCHES");
    EXPECT_EQ(views->CurrentType(), ViewTypes::MATCH_RESULT);
}

TEST_F(ButtonsPanelTest, TheDoubleSpinsAdvertClaimsOnlyWhenWatchedAndTheButtonComesBackOnlyWhenSkipped) {
    struct Case {
        const char* name;
        VEDErire::ShowAdResult result;
        const char* claimReply;
        bool claimed, interactable;
        const char* alert;
    } cases[] = {
        // A reply that is no reward: the claim failed.
        {"claim refused", VEDErire::ShowAdResult::Finished, R"({"amount":25})", false, false, "#ERROR_GENERAL"},
        {"watched", VEDErire::ShowAdResult::Finished, R"({"amount":25.7,"currencyId":"GG"})", true, false, ""},
        {"skipped", VEDErire::ShowAdResult::Skipped, "", false, true, ""},
        {"failed", VEDErire::ShowAdResult::Failed, "", false, false, "#VIDEO_AD_NOT_AVAILABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases without a claim have an empty reply here, which is turned into an empty object
        // so that the route still answers with valid JSON.
        backEnd.RouteJson("POST", "/v1/rewards/claim", 200, *c.claimReply ? c.claimReply : "{}");
        MatchEndData match = Bet("GG", "F");
        match.showVideoRewardMultiplierButton = true;
        // A claim of its own: the platform answers a repeated claim only once.
        match.id = std::string("m-") + c.name;
        data->SetLastMatchEndData(&match);
        Buttons().SetUp(match, false, nullptr);
        // Earlier requests are dropped, so the count below belongs to this case.
        backEnd.ClearRequests();
        adverts.rewardedScript = {c.result};
        adverts.rewardedPlacements.clear();
        Buttons()._doubleSpinsButton->onClick.Invoke();
        // The click disables the button at once, before the advert's result is known, so a second
        // click cannot start another advert.
        EXPECT_FALSE(Buttons()._doubleSpinsButton->interactable());
        ASSERT_TRUE(StepTimedUntil([&] {
            // Each outcome has its own sign of being finished: the spins stored in the match, an
            // alert, or the button coming back.
            return c.claimed ? data->GetLastMatchEndData()->extraSpins == 25
                             : (*c.alert ? Alert() != nullptr : Buttons()._doubleSpinsButton->interactable());
        }));
        run.Steps(3);
        EXPECT_EQ(adverts.rewardedPlacements, std::vector<std::string>{ButtonsPanelRV::SPINS_ADVERT});
        const bool asked = c.result == VEDErire::ShowAdResult::Finished;
        // At least one and not exactly one, as a claim may be sent again. For the other cases this
        // holds for any count, so the check below asks for none.
        EXPECT_GE(RequestsTo("/v1/rewards/claim").size(), asked ? 1u : 0u);
        if (!asked) {
            EXPECT_TRUE(RequestsTo("/v1/rewards/claim").empty());
        }
        // The fraction of the reward is cut off: 25.7 is stored as 25, not rounded up to 26.
        EXPECT_EQ(data->GetLastMatchEndData()->extraSpins, c.claimed ? 25 : 0);
        EXPECT_EQ(Buttons()._doubleSpinsButton->interactable(), c.interactable);
        if (c.claimed) {
            // The count runs from the first prize to twice it.
            auto* count = view->subMedalPanelRV->_mainPrizeAnimation.Get();
            // The main prize of 5 is doubled to 10; the 25 spins of the claim do not enter into
            // this count.
            EXPECT_FLOAT_EQ(count->_initialAmount, 5);
            EXPECT_FLOAT_EQ(count->GetFinalAmount(), 10);
        }
        if (*c.alert) {
            ASSERT_NE(Alert(), nullptr);
            EXPECT_EQ(Alert()->Text(1), c.alert);
            // Closed so that the next case's wait cannot be ended by this alert.
            Alert()->GoBack();
            run.Steps(2);
        }
    }
}

TEST_F(ButtonsPanelTest, ReplayOpensTheOneVideoViewBeforeTheEndAndThePairAcrossTheOrientationAfterIt) {
    SO_VedErireSettings* settings = manager->Settings();
    ASSERT_NE(settings, nullptr);
    // The settings are shared beyond this test, so the orientation is kept here and put back after
    // the cases.
    const ORIENTATION kept = settings->Value.GameOrientation;
    struct Case {
        const char* name;
        const char* status;
        ORIENTATION orientation;
        int players;
        bool firstPrize;
        const char* view;
        float amount;
        const char* currency;
    } cases[] = {
        {"pending, portrait", "T", ORIENTATION::PORTRAIT, 2, true, ViewTypes::SIMPLE_REPLAY_PORTRAIT, 0, ""},
        {"pending, landscape", "m", ORIENTATION::LANDSCAPE, 2, true, ViewTypes::SIMPLE_REPLAY_LANDSCAPE, 0, ""},
        {"ended, portrait", "E", ORIENTATION::PORTRAIT, 2, true, ViewTypes::REPLAY_LANDSCAPE, 5, "EUR"},
        {"ended, landscape", "e", ORIENTATION::LANDSCAPE, 2, true, ViewTypes::REPLAY_PORTRAIT, 5, "EUR"},
        {"ended, three players", "E", ORIENTATION::PORTRAIT, 3, true, ViewTypes::REPLAY_LANDSCAPE, 12, "USD"},
        {"ended, three players, no first prize", "E", ORIENTATION::PORTRAIT, 3, false, ViewTypes::REPLAY_LANDSCAPE,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->Value.GameOrientation = c.orientation;
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        MatchEndData match = Bet("EUR", "R");
        match.status = c.status;
        // The first prize differs from the duel's 5 EUR in both amount and currency, so the
        // arguments show which one was used: two players give 5 EUR, three give 12 USD, and three
        // without a prize list give 0 and no currency.
        match.bet.prizesPot = {{{PotPrize({12, "USD"}, 0)}, 1}};
        if (!c.firstPrize) match.bet.prizesPot.clear();
        if (c.players > 2) match.players.push_back(P("cai", "L", 100));
        Buttons().SetUp(match, false, nullptr);
        // Switched on by hand, so that finding it off afterwards is the work of GoToReplay.
        view->animPanelRV->Anim = true;
        Buttons().GoToReplay();
        EXPECT_FALSE(view->animPanelRV->Anim) << "the rain stops";
        // An ended match opens the view across the game's orientation, so a portrait game leads to
        // the landscape replay; a pending one keeps the game's own.
        ASSERT_EQ(views->CurrentType(), c.view);
        const std::vector<std::any>& args = views->Current()->populateInfo;
        if (std::string(c.status) == "T" || std::string(c.status) == "m") {
            // Before the end the player's own video is the single argument; after it the view gets
            // the list of players, the prize and its currency.
            ASSERT_EQ(args.size(), 1u);
            EXPECT_EQ(std::any_cast<std::string>(args[0]), "https://127.0.0.1:1/cdn/me.mp4");
        } else {
            ASSERT_EQ(args.size(), 3u);
            EXPECT_EQ(std::any_cast<std::vector<Player>>(args[0]).size(), static_cast<std::size_t>(c.players));
            EXPECT_FLOAT_EQ(std::any_cast<float>(args[1]), c.amount);
            EXPECT_EQ(std::any_cast<std::string>(args[2]), c.currency);
        }
        // Closes the replay and lets a few frames pass before the next case opens the result view
        // again.
        views->ForceClose();
        run.Steps(2);
    }
    settings->Value.GameOrientation = kept;
}
