/*
 * Checks when the season-end popup opens and with which result. LoadRankingEnd asks the back end
 * for the award, while RankingEndResult is handed one directly. The popup object stays from case
 * to case, so the tests compare its count of inits before and after. Nothing is requested until
 * the tutorial is done, so the first test marks it done.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/UI/SideMenus/SideMenusLobby.h"

namespace VEDErire {
namespace {

constexpr const char* AWARD = "/v1/player/rank/end/award";

class ZUVManagerRankingEndTest : public Tests::SideMenusLobby {
protected:
    Tests::TestPopup* EndSeason() const { return Tests::PopupNamed(ui(), PopupTypes::END_SEASON); }
};

// A prize counts by its amount, not by being listed: in the second case the real result has a
// prize of 0, so the practice result is shown.
TEST_F(ZUVManagerRankingEndTest, OnSignInTheSeasonEndOpensWithTheResultThatHasPrizes) {
    struct Case {
        const char* name;
        const char* reply;
        const char* shownType;  // "" when nothing opens
    } cases[] = {
        {"real first",
         R"({"real":{"type":"r","prizes":[{"amount":5,"currencyId":"EUR"}]},"fake":{"type":"f","prizes":[{"amount":50,"currencyId":"GG"}]}})",
         "r"},
        {"practice when real has none",
         R"({"real":{"type":"r","prizes":[{"amount":0,"currencyId":"EUR"}]},"fake":{"type":"f","prizes":[{"amount":50,"currencyId":"GG"}]}})",
         "f"},
        {"no prizes", R"({"real":{"type":"r","prizes":[]},"fake":{"type":"f"}})", ""},
    };
    data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.1);  // past the transport's guard against a repeated call
        backEnd.ClearRequests();
        backEnd.RouteJson("GET", AWARD, 200, c.reply);
        const int before = EndSeason()->inits;
        manager->LoadRankingEnd();
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(AWARD).size() == 1; }));
        // Leaves a popup time to open after the request has arrived, so that an unchanged count
        // means none was opened.
        run.Steps(5);
        if (*c.shownType == '\0') {
            EXPECT_EQ(EndSeason()->inits, before);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return EndSeason()->inits == before + 1; }));
        ASSERT_EQ(EndSeason()->args.size(), 1u);
        const auto* shown = std::any_cast<RankingResultsData>(&EndSeason()->args[0]);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->type, c.shownType);
        // Closes the popup so that the next case starts with none open.
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(ZUVManagerRankingEndTest, BeforeTheTutorialIsDoneNothingIsAsked) {
    data->GetLocalData()->SetTutorialStep("Onboarding", false);
    manager->LoadRankingEnd();
    run.Steps(5);
    EXPECT_TRUE(RequestsTo(AWARD).empty());
}

// The same award is given twice, refused while the confirmation is pending and shown once that is
// deleted, so the pending mark is what held it back.
TEST_F(ZUVManagerRankingEndTest, NoDataOrAPendingEMailConfirmationKeepsTheAwardClosed) {
    RankingEndData award;
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(
        R"({"real":{"type":"r","prizes":[{"amount":5,"currencyId":"EUR"}]}})", award));
    const int before = EndSeason()->inits;
    manager->RankingEndResult(nullptr);
    data->SetPendingConfirm();
    manager->RankingEndResult(&award);
    run.Steps(3);
    EXPECT_EQ(EndSeason()->inits, before);
    data->DeletePendingConfirm();
    manager->RankingEndResult(&award);
    ASSERT_TRUE(StepUntil([&] { return EndSeason()->inits == before + 1; }));
}

}  // namespace
}  // namespace VEDErire
