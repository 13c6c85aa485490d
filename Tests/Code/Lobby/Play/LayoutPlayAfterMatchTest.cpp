// The play tab after a match: the result view's next action runs the sequence of won-prize
// preview, level-up reward, registration-reward explanation and battle cups, each step once and
// in order; and the battle-cup checks that feed it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Offers/UpdateLevelAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Play/PlayTabFixture.h"

using namespace VEDErire;

namespace {

Player Entry(const std::string& id, const char* result) {
    Player player;
    player.id = id;
    player.nickname = id;
    player.result = result;
    return player;
}

// A finished duel of the player ("me") against Ana, in practice money.
MatchEndData Duel(const char* myResult) {
    MatchEndData match;
    match.id = match.matchId = "m-1";
    match.status = "E";
    match.bet.id = "b-gg";
    match.bet.name = "Duel";
    match.bet.type = "F";
    match.bet.multiPlayer = 2;
    match.bet.entry = {1, "GG"};
    match.bet.mainPrize = {1.8f, "GG"};
    PrizePosition first;
    first.position = 1;
    first.prizes = {PotPrize({1.8f, "GG"}, 0)};
    match.bet.prizesPot = {first};
    const std::string mine = myResult;
    const char* theirs = mine == "W" ? "L" : mine == "L" ? "W" : "D";
    match.players = {Entry("me", myResult), Entry("ana", theirs)};
    match.winner = mine == "W" ? "me" : mine == "L" ? "ana" : "";
    // The match's own result, as the server sends it: the result screen reads a draw there.
    match.result = mine == "D" ? MatchEndData::MATCH_RESULT_DRAWN : MatchEndData::MATCH_RESULT_ONE_WIN;
    return match;
}

// The popup's argument list as text: bools, ints and a results record.
std::string Describe(const std::vector<std::any>& args) {
    std::string out;
    for (const std::any& arg : args) {
        if (!out.empty()) out += ",";
        if (const bool* flag = std::any_cast<bool>(&arg))
            out += *flag ? "true" : "false";
        else if (const int* number = std::any_cast<int>(&arg))
            out += std::to_string(*number);
        else if (const auto* results = std::any_cast<ServerMiscCallsJson::BattleCupsData>(&arg))
            out += "results " + results->id;
        else
            out += "?";
    }
    return out;
}

class LayoutPlayAfterMatchTest : public Tests::PlayTabOnLoopback {
protected:
    void SetUp() override {
        PlayTabOnLoopback::SetUp();
        OpenPlayTab();
        kept = manager->GetDataManager();
        ASSERT_NE(kept, nullptr);
        levelUp = tab->_updateLevelAnimation.Get();
        ASSERT_NE(levelUp, nullptr);
    }

    void SetLevelReward(bool pending) {
        PlayerLevels& levels = data->GetPlayerData().playerExperienceData;
        levels.level = pending ? 3 : 0;
        levels.hasClaimedLevelReward = !pending;
    }

    // The match comes back, "Match result" shows it and the player taps next.
    void FinishAndTapNext(const MatchEndData& match) {
        data->SetLastMatchEndData(&match);
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        auto* result = dynamic_cast<ResultsView*>(views->Current());
        ASSERT_NE(result, nullptr);
        result->Populate({match, false});
        run.Steps(4);
        journal->Clear();
        backEnd.ClearRequests();
        result->buttonsPanelRV->_nextButton->onClick.Invoke();
    }

    std::vector<std::string> BattleCupsOpenings() const {
        std::vector<std::string> out;
        for (const std::string& line : Opened())
            if (line == std::string("Init ") + PopupTypes::BATTLE_CUPS) out.push_back(line);
        return out;
    }

    DataManager* kept = nullptr;
    UpdateLevelAnimation* levelUp = nullptr;
};

TEST_F(LayoutPlayAfterMatchTest, AWinPlaysThePreviewThenTheLevelUpWhichOpensTheKeptCupsAndNothingMore) {
    SetLevelReward(true);
    BattleCupsMessage::BattleCupsSocketsData cups;
    cups.cups = 4;
    cups.showFullRankingAfter = true;
    kept->SetBattleCupsEarnCupsSocketsData(cups);

    FinishAndTapNext(Duel("W"));
    ASSERT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // First the preview, with the level-up still closed.
    EXPECT_TRUE(tab->ShowedWinMatchPrize());
    EXPECT_TRUE(data->IsPrizesPlayAnimationPlaying());
    EXPECT_FALSE(levelUp->IsShowing());
    EXPECT_TRUE(tab->CheckingShowAnimations());

    // When it ends, the level-up opens, told to open the kept cups as it closes.
    ASSERT_TRUE(StepTimedUntil([&] { return levelUp->IsShowing(); }));
    EXPECT_EQ(levelUp->ShownLevel(), 3);
    EXPECT_TRUE(levelUp->OnCloseShowBattleCups());
    EXPECT_TRUE(tab->ShowedLevelUpPanel());
    EXPECT_TRUE(BattleCupsOpenings().empty());
    EXPECT_EQ(levelUp->_congratText->text(), "#CONGRATS_LEVELUP");

    levelUp->_claimButton->onClick.Invoke();
    run.RunFor(1);
    EXPECT_FALSE(levelUp->IsShowing());
    ASSERT_EQ(BattleCupsOpenings().size(), 1u);
    EXPECT_EQ(Describe(Popup(PopupTypes::BATTLE_CUPS)->args), "false,4,true,true");
    EXPECT_FALSE(kept->BattleCupsEarnCupsSocketsData());
    // The last pass ends the sequence and opens nothing more in this visit.
    EXPECT_FALSE(tab->CheckingShowAnimations());
    run.RunFor(3);
    EXPECT_EQ(BattleCupsOpenings().size(), 1u);
    EXPECT_FALSE(levelUp->IsShowing());
}

// The close button is a tap too: nothing is claimed and the kept cups open.
TEST_F(LayoutPlayAfterMatchTest, TheLevelUpsCloseButtonClosesWithoutAClaimAndOpensTheKeptCups) {
    SetLevelReward(true);
    BattleCupsMessage::BattleCupsSocketsData cups;
    cups.cups = 2;
    kept->SetBattleCupsEarnCupsSocketsData(cups);
    FinishAndTapNext(Duel("W"));
    ASSERT_TRUE(StepTimedUntil([&] { return levelUp->IsShowing(); }));
    levelUp->_closeButton->onClick.Invoke();
    run.RunFor(1);
    EXPECT_FALSE(levelUp->IsShowing());
    EXPECT_TRUE(RequestsTo("/v1/rewards/claim").empty());
    ASSERT_EQ(BattleCupsOpenings().size(), 1u);
    EXPECT_EQ(Describe(Popup(PopupTypes::BATTLE_CUPS)->args), "false,2,true,false");
}

TEST_F(LayoutPlayAfterMatchTest, ADrawWithoutALevelRewardChecksTheCupsAtOnceAndOpensTheEarnedOnes) {
    SetLevelReward(false);
    backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200,
                      R"({"cups":3,"showFullRankingAfter":false})");
    FinishAndTapNext(Duel("D"));
    // Asked before the sequence ran: the results, then (none) the cups earned in any match.
    ASSERT_TRUE(StepTimedUntil([&] { return !BattleCupsOpenings().empty(); }));
    ASSERT_EQ(RequestsTo("/v1/battle-cups/results").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/battle-cups/results")[0].query.find("battleCupId"), std::string::npos);
    ASSERT_EQ(RequestsTo("/v1/battle-cups/earned-cups").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/battle-cups/earned-cups")[0].query.find("matchId"), std::string::npos);
    EXPECT_EQ(Describe(Popup(PopupTypes::BATTLE_CUPS)->args), "false,3,true,false");
    EXPECT_FALSE(tab->ShowedWinMatchPrize());
    EXPECT_FALSE(levelUp->IsShowing());
    run.RunFor(2);
    EXPECT_EQ(BattleCupsOpenings().size(), 1u);
}

TEST_F(LayoutPlayAfterMatchTest, ALossAtTheRegistrationCountStartsTheRegistrationRewardWithoutAPreview) {
    SetLevelReward(false);
    int explanations = 0;
    tab->_tutorialRegisterReward = [&] { ++explanations; };
    Stats stats;
    stats.nAllMatchesPlayed = data->AppConfig()->numMatchesRegistrationReward;
    data->SetStats(stats);
    ASSERT_FALSE(data->IsRegisteredUser());
    data->SetIsPrizesPlayAnimationPlaying(true);

    FinishAndTapNext(Duel("L"));
    EXPECT_EQ(explanations, 1);
    EXPECT_FALSE(tab->ShowedWinMatchPrize());
    EXPECT_FALSE(data->IsPrizesPlayAnimationPlaying());
    // The explanation carries on from here: the sequence holds the cups back meanwhile.
    EXPECT_TRUE(tab->CheckingShowAnimations());
    run.RunFor(2);
    EXPECT_EQ(explanations, 1);
    EXPECT_TRUE(BattleCupsOpenings().empty());
}

TEST_F(LayoutPlayAfterMatchTest, KeptResultsOrCupsOpenAfterTheirDelayOnTheAppManager) {
    SetLevelReward(false);
    ServerMiscCallsJson::BattleCupsData results;
    results.id = "cup-9";
    kept->SetBattleCupsResultsData(results);
    FinishAndTapNext(Duel("L"));
    EXPECT_FALSE(tab->CheckingShowAnimations());
    run.RunFor(0.3);
    EXPECT_TRUE(BattleCupsOpenings().empty());
    // The routine outlives the page.
    views->Go(LayoutManager::LAYOUT_WALLET);
    run.RunFor(0.4);
    ASSERT_EQ(BattleCupsOpenings().size(), 1u);
    // The results go to the popup's own display of a finished cup, not through its arguments.
    EXPECT_EQ(Describe(Popup(PopupTypes::BATTLE_CUPS)->args), "");
    EXPECT_FALSE(kept->BattleCupsResultsData());
}

TEST_F(LayoutPlayAfterMatchTest, BeforeTheTutorialIsDoneTheSequenceShowsNothingAndHoldsTheCupsBack) {
    SetLevelReward(true);
    data->GetLocalData()->SetTutorialStep("STEP_2", false);
    data->showPrizesPlayAnimation = true;
    MatchEndData match = Duel("W");
    data->SetLastMatchEndData(&match);
    tab->CheckShowLayoutPlayAnimations();
    EXPECT_TRUE(tab->CheckingShowAnimations());
    EXPECT_FALSE(tab->ShowedWinMatchPrize());
    EXPECT_FALSE(levelUp->IsShowing());
    backEnd.ClearRequests();
    tab->CheckBattleCupsEarnCups(false);
    run.RunFor(1);
    EXPECT_TRUE(RequestsTo("/v1/battle-cups/earned-cups").empty());
}

// What the header's cups button (and the back to the grid, the resume) finds, as one table.
TEST_F(LayoutPlayAfterMatchTest, CheckBattleCupsOpensWhatTheServerHasOrNothing) {
    struct Case {
        const char* results;
        const char* earned;
        const char* popupArgs;  // nullptr: no popup
    };
    const Case cases[] = {
        {R"({"id":"cup-1"})", R"({"cups":2})", ""},  // shown by the popup's finished-cup display
        {"{}", R"({"cups":2,"showFullRankingAfter":true})", "false,2,true,true"},
        {"{}", R"({"cups":0,"forceShowPopup":true})", "true,1,false,false,true"},
        {"{}", R"({"cups":0})", nullptr},
        {"{}", "ERROR", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.results) + " " + c.earned);
        backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, c.results);
        if (std::string(c.earned) == "ERROR")
            backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 500, R"({"code":"1"})");
        else
            backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200, c.earned);
        pops->ForceClose(false);
        run.RunFor(1.1);  // past the guard against a repeated call
        journal->Clear();
        backEnd.ClearRequests();
        tab->CheckBattleCups();
        // Either a popup opens, or the earned cups' request ends (its loading request released).
        ASSERT_TRUE(StepTimedUntil([&] {
            return !BattleCupsOpenings().empty() ||
                   (!RequestsTo("/v1/battle-cups/earned-cups").empty() && loading.Requests() == 0);
        }));
        run.Steps(2);
        if (c.popupArgs) {
            ASSERT_EQ(BattleCupsOpenings().size(), 1u);
            EXPECT_EQ(Describe(Popup(PopupTypes::BATTLE_CUPS)->args), c.popupArgs);
        } else {
            EXPECT_TRUE(BattleCupsOpenings().empty());
        }
    }
}

TEST_F(LayoutPlayAfterMatchTest, LoadingBeforeTheSequenceKeepsResultsElseNonZeroCupsAndNothingOnFailure) {
    SetLevelReward(true);
    data->showPrizesPlayAnimation = true;
    // A level reward due: a draw keeps the data too.
    backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, "{}");
    backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200, R"({"cups":5,"showFullRankingAfter":true})");
    tab->LoadBattleCupsData(true);
    ASSERT_TRUE(StepTimedUntil([&] { return kept->BattleCupsEarnCupsSocketsData().has_value(); }));
    EXPECT_EQ(kept->BattleCupsEarnCupsSocketsData()->cups, 5);
    EXPECT_TRUE(kept->BattleCupsEarnCupsSocketsData()->showFullRankingAfter);
    EXPECT_TRUE(BattleCupsOpenings().empty());

    kept->SetBattleCupsEarnCupsSocketsData(std::nullopt);
    run.RunFor(1.1);  // past the guard against a repeated call
    backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, R"({"id":"cup-3"})");
    tab->LoadBattleCupsData(false);
    ASSERT_TRUE(StepTimedUntil([&] { return kept->BattleCupsResultsData().has_value(); }));
    EXPECT_EQ(kept->BattleCupsResultsData()->id, "cup-3");
    EXPECT_FALSE(kept->BattleCupsEarnCupsSocketsData());

    kept->SetBattleCupsResultsData(std::nullopt);
    run.RunFor(1.1);
    backEnd.RouteJson("GET", "/v1/battle-cups/results", 500, R"({"code":"1"})");
    backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 500, R"({"code":"1"})");
    backEnd.ClearRequests();
    tab->LoadBattleCupsData(false);
    ASSERT_TRUE(StepTimedUntil(
        [&] { return !RequestsTo("/v1/battle-cups/earned-cups").empty() && loading.Requests() == 0; }));
    run.Steps(2);
    EXPECT_FALSE(kept->BattleCupsResultsData());
    EXPECT_FALSE(kept->BattleCupsEarnCupsSocketsData());
}

}  // namespace
