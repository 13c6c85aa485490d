/*
 * Checks what the restorers do when a match, a tournament turn or an interactive tutorial ends
 * while the lobby is hidden. The fixture brings up a test lobby with two result views and the
 * alert, hides it and empties the journal. The event tests then build a restorer on `manager`,
 * raise the ending event and read the outcome from the current view, the view's arguments, the
 * alert and the journal. The restorer must exist before the event is raised, because its handlers
 * are what the event has to reach.
 */
#include "Code/UI/Core/RestoreFrom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class RestoreFromTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // A finished tutorial is the normal case here; the onboarding test overrides this step to
        // see the versus restorer stay quiet.
        Data()->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
        Data()->logged = true;
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::MATCH_RESULT, ViewTypes::TOURNAMENT_RESULT};
        screens.popups = {PopupTypes::ALERT};
        Enter(screens);
        run.Step();
        alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
        ui->HideAllUI();  // as the finishing state leaves it
        // Clearing comes last, after the extra frame and the hiding, so the Init lines counted
        // later belong to the test's own events.
        Journal().Clear();
    }
    // A view that is not found gives an empty list, so a size check fails in the test instead of a
    // null view being read.
    std::vector<std::any> ArgumentsOf(const char* view) const {
        View* found = Tests::ViewNamed(ui, view);
        return found ? found->populateInfo : std::vector<std::any>{};
    }
    static MatchEndData ValidMatch() {
        MatchEndData match;
        match.bet.id = "bet-1";
        match.players.emplace_back();
        match.matchId = "match-9";
        return match;
    }

    Tests::TestPopup* alert = nullptr;
};

TEST_F(RestoreFromTest, AValidMatchEndOpensTheMatchResultWithItsDataOnce) {
    RestoreFromVersus restore(manager);
    const MatchEndData match = ValidMatch();
    EventsManager::MatchEnd(&match);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::MATCH_RESULT);
    std::vector<std::any> args = ArgumentsOf(ViewTypes::MATCH_RESULT);
    ASSERT_EQ(args.size(), 2u);
    // any_cast throws unless the stored type matches exactly, so this pins the argument's type as
    // well as its value.
    EXPECT_EQ(std::any_cast<MatchEndData>(args[0]).matchId, "match-9");
    EXPECT_FALSE(std::any_cast<bool>(args[1]));
    // The handler is gone once used.
    Journal().Clear();
    EventsManager::MatchEnd(&match);
    EXPECT_TRUE(Journal().Of("Init").empty());
}

TEST_F(RestoreFromTest, AMissingOrInvalidMatchEndGoesToThePlayPageWithTheAfterMatchAlert) {
    MatchEndData noBet;
    noBet.players.emplace_back();
    const MatchEndData* cases[] = {nullptr, &noBet};
    for (const MatchEndData* match : cases) {
        SCOPED_TRACE(match ? "no bet" : "no data");
        // The alert lives on from one case to the next, so the count is compared with its value
        // before this case: 0 to 1, then 1 to 2.
        const int before = alert->inits;
        RestoreFromVersus restore(manager);
        EventsManager::MatchEnd(match);
        EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
        ASSERT_EQ(alert->inits, before + 1);
        EXPECT_EQ(alert->Text(1),
                  manager->GetLocalizationManager()->GetLocalizedText("#ERROR_AFTER_MATCH", false));
        EXPECT_TRUE(Tests::ViewNamed(ui, ViewTypes::MATCH_RESULT)->populateInfo.empty());
    }
}

TEST_F(RestoreFromTest, DuringTheOnboardingTheVersusRestorerOpensNothing) {
    // The match below is as valid as in the first test, so the tutorial step is what makes the
    // difference.
    Data()->GetLocalData()->SetTutorialStep("STEP_3", true);
    RestoreFromVersus restore(manager);
    const MatchEndData match = ValidMatch();
    EventsManager::MatchEnd(&match);
    EXPECT_NE(ui->viewManager()->CurrentType(), ViewTypes::MATCH_RESULT);
    EXPECT_EQ(alert->inits, 0);
}

TEST_F(RestoreFromTest, ASecondTournamentRestorerDoesNotDoubleItsHandlers) {
    Data()->tournamentId = "tourn-4";
    auto play = std::make_shared<TournamentModeData>();
    play->id = "play-4";
    Data()->SetPlayData(play);
    // The first restorer is cleared by hand and then destroyed, before the second one subscribes.
    // A handler left behind would show up as a second Init line for the same event.
    auto first = std::make_unique<RestoreFromTournament>(manager);
    first->ClearEvents();
    first.reset();
    RestoreFromTournament restore(manager);
    EventsManager::Trigger_TournamentTurnFinished();
    EXPECT_EQ(Journal().Of("Init"), (std::vector<std::string>{"Init Tournament result"}));
    std::vector<std::any> args = ArgumentsOf(ViewTypes::TOURNAMENT_RESULT);
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(std::any_cast<std::string>(args[0]), "tourn-4");
    // This argument is false here and true in the server error test, which sets
    // errorEndingTournament before building its restorer.
    EXPECT_FALSE(std::any_cast<bool>(args[2]));
    EXPECT_EQ(std::any_cast<std::shared_ptr<TournamentModeData>>(args[5])->id, "play-4");
    EXPECT_EQ(std::any_cast<std::string>(args[6]), "");
    // Spent: another end opens nothing more.
    EventsManager::Trigger_TournamentTurnFinished();
    EXPECT_EQ(Journal().Of("Init").size(), 1u);
}

TEST_F(RestoreFromTest, AServerErrorThenALateTurnEndStillOpensTheResultAndTheOkShowsTheLobby) {
    Data()->errorEndingTournament = true;
    RestoreFromTournament restore(manager);
    // The error raises the alert but must not use up the turn-end handler, since the late turn end
    // below still has to open the result view.
    ErrorManager::OnServerError.Invoke(FullLocalizedError{"boom", ""});
    ASSERT_EQ(alert->inits, 1);
    EXPECT_EQ(alert->Text(1), manager->GetLocalizationManager()->GetLocalizedText("#CRITICAL_ERROR", false));
    EventsManager::Trigger_TournamentTurnFinished();
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::TOURNAMENT_RESULT);
    EXPECT_TRUE(std::any_cast<bool>(ArgumentsOf(ViewTypes::TOURNAMENT_RESULT).at(2)));
    UIEvents::OnAlertOk.Invoke();
    EXPECT_FALSE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // Acknowledged once: a later OK is not this restorer's.
    ui->HideAllUI();
    UIEvents::OnAlertOk.Invoke();
    EXPECT_TRUE(ui->IsAllUIHidden());
}

TEST_F(RestoreFromTest, AfterAnInteractiveTutorialThePlayPageIsBack) {
    Data()->AllowBannersSafeArea = false;
    // Construction alone does the work here: no event is raised before the checks.
    RestoreFromInteractiveTutorial restore(manager);
    EXPECT_TRUE(Data()->AllowBannersSafeArea);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
}

}  // namespace
