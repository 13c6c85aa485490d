#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/Play/GameSelectionView.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/Steps/BonusSteps.h"
#include "Code/Tutorial/TutorialManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Tests/Games/TestGame/TestGame.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

constexpr const char* SOLITAIRE = "2f42ff5b-ef7b-47d7-832c-23da4734549f";

// A new device's first run against the local back end, as `./zuv run` makes it, through every
// step of the onboarding; the guided matches are played by the smallest game in Solitaire's place.
class OnboardingRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, line] : run.logs())
                if (type != Engine::LogType::Log || line.find("Tutorial") != std::string::npos) std::cerr << line << "\n";
        LocalBackEndAppFixture::TearDown();
    }
    void StartWithTestGame(bool testGame = true) {
        Engine::Preferences::SetInt(OnBoardingTutorial::SHOW_ONBOARDING, 0);
        Engine::Preferences::Save();
        StartApp();
        // The guided matches open Solitaire's match scene: the test game plays them.
        if (testGame) Engine::SceneManager::Register(Solitaire::PLATFORM_GAME_SCENE, Tests::TestGame::BuildScene);
    }
    // The guest profile accepted and Solitaire chosen, as a new player does.
    void ToTheFirstMatch() {
        ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::PROFILE_TUTORIAL; }));
        ASSERT_TRUE(AcceptGuestProfile());
        ASSERT_TRUE(StepUntil([] { return CurrentView() == ViewTypes::SELECT_GAME; }))
            << "step " << Step() << ", view " << CurrentView();
        auto* chooserView = dynamic_cast<SelectGameView*>(Views()->Current());
        ASSERT_NE(chooserView, nullptr);
        for (const GameConfig& game : ZUVManager::Instance()->_gamesConfig->Games)
            if (game.GameID == SOLITAIRE) chooserView->OnClickGameButton(game, false);
    }
    bool StepUntil(const std::function<bool()>& condition, int seconds = 60) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(seconds), Tests::FrameRunner::FRAME);
    }
    static std::string Step() {
        DataManager* data = Data();
        return data ? data->GetLocalData()->GetTutorialStep() : std::string();
    }
    static std::string CurrentView() {
        ViewsManager* views = Views();
        return views ? views->CurrentType() : std::string();
    }
    // The steps the onboarding stored and entered, in order.
    std::vector<std::string> Road() const {
        constexpr const char* MARK = "Tutorial: step ";
        std::vector<std::string> steps;
        for (const auto& [type, line] : run.logs())
            if (const auto at = line.find(MARK); at != std::string::npos) steps.push_back(line.substr(at + 15));
        return steps;
    }
    static OnBoardingCharacterStep* Character() {
        TutorialElements* elements = TutorialElements::Find();
        CharacterStepController* characters = elements ? elements->characterSteps.Get() : nullptr;
        OnBoardingCharacterStep* shown = characters ? characters->Current() : nullptr;
        return shown && shown->gameObject()->activeInHierarchy() ? shown : nullptr;
    }
    // Plays the guided match that the matching view started, in the test game.
    void PlayGuidedMatch(const char* resumeStep) {
        ASSERT_TRUE(StepUntil([] { return Engine::FindObjectOfType<Tests::TestGame>() != nullptr; }))
            << "step " << Step() << ", view " << CurrentView() << ", popup " << CurrentPopup();
        EXPECT_EQ(Step(), resumeStep);
        Tests::TestGame* game = Engine::FindObjectOfType<Tests::TestGame>();
        run.Steps(3);
        ASSERT_TRUE(game->platformMatch());
        game->Score(2000);
        game->ShowResult();
        run.Steps(3);
        game->Confirm();
        // The lobby and the onboarding come back; the result opens and its step is entered again.
        ASSERT_TRUE(StepUntil([] { return CurrentView() == ViewTypes::MATCH_RESULT; }))
            << "step " << Step() << ", view " << CurrentView() << ", popup " << CurrentPopup();
    }
};

TEST_F(OnboardingRoadTest, ANewPlayerGoesThroughTheOnboardingToThePlayPage) {
    StartWithTestGame();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::PROFILE_TUTORIAL; }));
    EXPECT_EQ(Data()->CurrentOnboardingId, "X005");
    TutorialManager* chooser = Engine::FindObjectOfType<TutorialManager>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->Tutorial(), nullptr);
    EXPECT_EQ(chooser->Tutorial()->Id, "X005");
    EXPECT_EQ(Step(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_FALSE(Data()->RandomNickname().empty());
    ASSERT_TRUE(AcceptGuestProfile());

    // A build of several games: the new player picks the first one.
    ASSERT_TRUE(StepUntil([] { return CurrentView() == ViewTypes::SELECT_GAME; }))
        << "step " << Step() << ", view " << CurrentView();
    EXPECT_TRUE(Data()->logged);
    auto* chooserView = dynamic_cast<SelectGameView*>(Views()->Current());
    ASSERT_NE(chooserView, nullptr);
    const GameConfig* solitaire = nullptr;
    for (const GameConfig& game : ZUVManager::Instance()->_gamesConfig->Games)
        if (game.GameID == SOLITAIRE) solitaire = &game;
    ASSERT_NE(solitaire, nullptr);
    chooserView->OnClickGameButton(*solitaire, false);

    PlayGuidedMatch(OnBoardingTutorial::MATCH_RESULT_1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Step(), OnBoardingTutorial::MATCH_RESULT_1);

    // From the first result on, a person presses what the onboarding shows: the result's Next, the
    // character's Next (which declines the bonus offer at the end), and plays the second match.
    bool secondPlayed = false;
    const bool done = StepUntil(
        [&] {
            const std::string step = Step();
            if (step == TutorialBase::TUTORIAL_DONE) return true;
            if (auto* result = Views() ? dynamic_cast<ResultsView*>(Views()->Current()) : nullptr;
                result && result->gameObject()->activeInHierarchy() && result->buttonsPanelRV &&
                result->buttonsPanelRV->NextButton() && result->buttonsPanelRV->NextButton()->IsInteractable() &&
                (step == OnBoardingTutorial::MATCH_RESULT_1 || step == OnBoardingTutorial::MATCH_RESULT_2)) {
                result->buttonsPanelRV->NextButton()->onClick.Invoke();
            } else if (OnBoardingCharacterStep* character = Character(); character && character->NextEnabled()) {
                character->ExecuteNextButton();
            } else if (!secondPlayed && step == OnBoardingTutorial::MATCH_RESULT_2 &&
                       Engine::FindObjectOfType<Tests::TestGame>()) {
                secondPlayed = true;
                PlayGuidedMatch(OnBoardingTutorial::MATCH_RESULT_2);
            }
            return false;
        },
        240);
    const std::vector<std::string> road = Road();
    std::string seen;
    for (const std::string& step : road) seen += step + " ";
    ASSERT_TRUE(done) << "road: " << seen << "; view " << CurrentView() << ", popup " << CurrentPopup();
    EXPECT_TRUE(secondPlayed);
    // The wallet's bonus offer was shown and declined, not skipped for want of a panel.
    for (const auto& [type, line] : run.logs())
        EXPECT_EQ(line.find(ShowBonusExplanationStep::MISSING_PANEL_ERROR), std::string::npos) << line;
    EXPECT_EQ(road, (std::vector<std::string>{
                        OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR, OnBoardingTutorial::MATCH_MAKING_1,
                        OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_MATCHES_EXPLANATION,
                        OnBoardingTutorial::MATCH_MAKING_2, OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP}))
        << seen;
    EXPECT_TRUE(Data()->GetLocalData()->GetFirstTutorialEnded());
    EXPECT_TRUE(Data()->GetLocalData()->GetInitialTutorialHasBeenSeen());
    ASSERT_TRUE(StepUntil([] { return !Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE); }));
    EXPECT_EQ(CurrentView(), ViewTypes::LAYOUT_PLAY);
    EXPECT_FALSE(Ui()->IsAllUIHidden());

    // The back end kept the onboarding's start, from the device, and its end, from the player.
    const std::string player = Data()->GetPlayerData().playerId;
    int settle = 0;
    StepUntil([&] { return ++settle > 60; }, 5);
    StopApp();
    backEnd->Stop();
    BackEnd::AnalyticsStore& store = BackEndAnalytics();
    auto count = [&store](const std::string& who, const std::string& name) {
        auto events = store.Events(who);
        int found = 0;
        if (events)
            for (const BackEnd::AnalyticsEventRow& event : *events) found += event.name == name;
        return found;
    };
    EXPECT_EQ(count(player, "tutorialEnd"), 1);
    EXPECT_EQ(count("", "tutorialStart"), 1);
}

// A run stopped after the first guided match's result comes back, signed in with the stored
// account, on the play page with the practice money explained.
TEST_F(OnboardingRoadTest, ARunStoppedAfterTheFirstMatchResumesAtThePracticeMoney) {
    StartWithTestGame();
    ToTheFirstMatch();
    if (HasFatalFailure()) return;
    PlayGuidedMatch(OnBoardingTutorial::MATCH_RESULT_1);
    if (HasFatalFailure()) return;
    const std::string player = Data()->GetPlayerData().playerId;

    StopApp();
    const std::size_t before = Road().size();
    StartWithTestGame();
    // The practice money's step can end within a few frames of a loaded machine, so the road is
    // read rather than the current step.
    auto resumed = [this, before] { return Road().size() > before; };
    ASSERT_TRUE(StepUntil(resumed)) << "step " << Step() << ", view " << CurrentView() << ", popup " << CurrentPopup();
    const std::vector<std::string> road = Road();
    EXPECT_EQ(road[before], OnBoardingTutorial::SHOW_GG_STEP);
    EXPECT_TRUE(Data()->logged);
    EXPECT_EQ(Data()->GetPlayerData().playerId, player);
    EXPECT_EQ(CurrentView(), ViewTypes::LAYOUT_PLAY);
    // No second profile or nickname on the way.
    EXPECT_EQ(std::count(road.begin(), road.end(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR), 1);
}

// As `./zuv run` plays it: the first guided match opens Solitaire's own table, and the match's end
// through the platform brings back the lobby with the result.
TEST_F(OnboardingRoadTest, TheFirstGuidedMatchIsPlayedOnSolitairesTable) {
    StartWithTestGame(false);
    ToTheFirstMatch();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetSceneByName(Solitaire::PLATFORM_GAME_SCENE); }))
        << "step " << Step() << ", view " << CurrentView() << ", popup " << CurrentPopup();
    EXPECT_EQ(Step(), OnBoardingTutorial::MATCH_RESULT_1);
    run.Steps(5);
    ZUVManager* app = ZUVManager::Instance();
    app->SendFinalScore(3000);
    run.Steps(3);
    app->GameEnds(3000);
    ASSERT_TRUE(StepUntil([] { return CurrentView() == ViewTypes::MATCH_RESULT; }))
        << "step " << Step() << ", view " << CurrentView() << ", popup " << CurrentPopup();
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(Solitaire::PLATFORM_GAME_SCENE));
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE));
}

}  // namespace
