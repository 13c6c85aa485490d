/*
 * These tests check what a game sees through the manager's API object and what the manager does
 * when a game starts, ends or shows a tutorial. State goes in through the data manager, the
 * settings or the fixture's match flow, and comes back out through getters, the pending launch
 * action and the state id. Scene changes are two-step: a call first leaves an action pending, and
 * RunLauncher then carries it out, so tests that go on to a further step run the launcher in
 * between.
 */
#include "Code/Core/ZuvApiGames.h"

#include <gtest/gtest.h>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Tutorial/FinishTutorialController.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Core/SceneSwitchFixture.h"

using namespace VEDErire;
using Tests::SceneSwitchFixture;

namespace {

class ZuvApiGamesTest : public SceneSwitchFixture {
protected:
    ZuvApiGames& Api() { return *manager->ZuvApi(); }

    void HoldMatch(std::vector<std::string> nicknames, bool challenge = false) {
        MatchBeginData match;
        match.id = "m-1";
        match.token = "tok-9";
        match.tokenDate = "20240501102030123";
        match.chl = challenge;
        for (size_t i = 0; i < nicknames.size(); ++i) {
            PlayerData player;
            player.nickname = nicknames[i];
            player.level = static_cast<int32_t>(i) + 4;
            player.avatarUrl = "https://a/" + std::to_string(i);
            match.players.push_back(player);
        }
        Data()->SetMatchData(&match, false);
    }
};

}  // namespace

// A match against nobody answers empty rival values instead of reading past the player list.
TEST_F(ZuvApiGamesTest, TheRivalGettersAnswerEmptyValuesWithoutASecondPlayer) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> players;
        std::string rival;
        int32_t level;
        bool avatar;
    };
    // The rival is the second entry of the list, so "Bob" at index 1 has level 4 + 1 = 5. A list
    // with one name has to give the same empty answers as no match at all.
    const Case cases[] = {
        {"no match", std::nullopt, "", 0, false},
        {"the player alone", std::vector<std::string>{"Nick"}, "", 0, false},
        {"a rival", std::vector<std::string>{"Nick", "Bob"}, "Bob", 5, true},
    };
    // Registered under the URL of index 1, so an avatar can be found for the rival but not for the
    // player at index 0. An answer taken from the wrong entry would therefore show up as a missing
    // avatar.
    Data()->GetImageService()->Add("https://a/1", std::make_shared<Engine::Texture2D>(64, 64));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.players)
            HoldMatch(*c.players);
        else
            Data()->SetMatchData(nullptr, false);
        EXPECT_EQ(Api().GetRivalName(), c.rival);
        EXPECT_EQ(Api().GetRivalLevel(), c.level);
        EXPECT_EQ(Api().GetRivalAvatar().has_value(), c.avatar);
        // The match id depends on the match alone: with a single player it is still "m-1",
        // although the rival values are empty.
        EXPECT_EQ(Api().GetMatchID(), c.players ? "m-1" : "");
    }
}

TEST_F(ZuvApiGamesTest, TheMatchTypeAndModeFollowTheRoundInPlay) {
    HoldMatch({"Nick", "Bob"});
    EXPECT_EQ(Api().GetMatchType(), ZuvApiGames::GameType::Match);
    HoldMatch({"Nick", "Bob"}, true);
    EXPECT_EQ(Api().GetMatchType(), ZuvApiGames::GameType::Challenge);
    // The challenge flag from the last HoldMatch is still set here, so this also shows that a
    // tournament round takes precedence over a challenge.
    Data()->tournamentId = "t-1";
    Data()->turnId = "turn-1";
    EXPECT_EQ(Api().GetMatchType(), ZuvApiGames::GameType::Bracket);
    EXPECT_EQ(Api().GetTournamentID(), "t-1");

    Data()->gameMode = DataManager::GameMode::REAL;
    EXPECT_EQ(Api().GetMatchMode(), ZuvApiGames::GameMode::Real);
    Data()->gameMode = DataManager::GameMode::GG;
    EXPECT_EQ(Api().GetMatchMode(), ZuvApiGames::GameMode::GG);
    // ST has no counterpart among the modes told to the game, so it is reported as Unknown.
    Data()->gameMode = DataManager::GameMode::ST;
    EXPECT_EQ(Api().GetMatchMode(), ZuvApiGames::GameMode::Unknown);
}

TEST_F(ZuvApiGamesTest, ThePauseSwitchRaisesThePauseEventNotTheEnd) {
    int pauses = 0, ends = 0, resumes = 0;
    auto p = ZuvEvents::OnVideoPauseRecording.Add([&] { ++pauses; });
    auto e = ZuvEvents::OnEndVideoRecording.Add([&] { ++ends; });
    auto r = ZuvEvents::OnVideoResumeRecording.Add([&] { ++resumes; });
    Api().SetPauseVideoRecording();
    Api().SetResumeVideoRecording();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(ends, 0);
    // The events are static and outlive the test, while the handlers capture local counters by
    // reference. Left subscribed, they would write to dead stack memory at the next raise.
    ZuvEvents::OnVideoPauseRecording.Remove(p);
    ZuvEvents::OnEndVideoRecording.Remove(e);
    ZuvEvents::OnVideoResumeRecording.Remove(r);
}

TEST_F(ZuvApiGamesTest, TheGameTutorialIsDueForAPlayerWhoNeverPlayedEvenWhenShown) {
    manager->SetGameTutorialShown();
    EXPECT_TRUE(manager->IsGameTutorialShown());
    EXPECT_FALSE(Api().ShowGameTutorialFirstTime());
    // Zero played matches outweighs the shown flag set above.
    flow.stats->nAllMatchesPlayed = 0;
    EXPECT_TRUE(Api().ShowGameTutorialFirstTime());
    // Without any statistics the player counts as one who never played, so the tutorial is due as
    // well.
    flow.stats.reset();
    EXPECT_TRUE(Api().ShowGameTutorialFirstTime());
}

TEST_F(ZuvApiGamesTest, ASeedThatCannotBeDerivedLeavesTheSeedsAndTheGamePlaysOn) {
    // Two different values, so that a swap, a reset or a copy of one seed into the other would be
    // noticed.
    manager->CurrentSeed = 77;
    manager->OldSeed = 88;
    MatchBeginData match;
    match.id = "m-1";
    match.token = "tok";
    match.tokenDate = "not a date";
    Data()->SetMatchData(&match, false);
    EXPECT_EQ(manager->GetASeed(), 77);
    EXPECT_EQ(manager->OldSeed, 88);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the match seed could not be derived"));

    // The same match with a date that can be read. The seed now has to move away from 77, which
    // proves that the earlier failure came from the date and not from the id or token.
    match.tokenDate = "20240501102030123";
    Data()->SetMatchData(&match, false);
    const int32_t seed = manager->GetASeed();
    EXPECT_NE(seed, 77);
    EXPECT_EQ(manager->CurrentSeed, seed);
    EXPECT_EQ(manager->GetASeed(true), seed);  // the same inputs give the same seed
}

TEST_F(ZuvApiGamesTest, TheGameStartSilencesTheLobbyAndTheGameEndBringsItBack) {
    EnterLobby();
    // A leftover score from another match, so that the empty score list checked below is the work
    // of the game start.
    Data()->StoredScore()->MatchId = "old";
    Data()->StoredScore()->AddScore(9);
    std::vector<std::string> order;
    // The handler notes the pending action at the moment it is called. "hidden" means the lobby
    // was already told to give way before the subscribers heard of the start.
    auto id = ZuvEvents::OnStartGame.Add(
        [&] { order.push_back(Action() == LaunchAction::EnterGame ? "hidden" : "shown"); });
    ZuvEvents::GameStart();
    ZuvEvents::OnStartGame.Remove(id);
    EXPECT_EQ(order, std::vector<std::string>{"hidden"});
    EXPECT_TRUE(Data()->IsLoadGame);
    EXPECT_FALSE(manager->IsZuvOpen());
    // Starting the game pushes one score of 0 to the match flow.
    EXPECT_EQ(flow.pushed, std::vector<float>{0});
    EXPECT_TRUE(Data()->StoredScore()->Scores.empty());
    EXPECT_FALSE(manager->eventSystem->activeSelf());
    EXPECT_FALSE(manager->audioListener->activeSelf());
    // The launcher has to finish entering the game before the game can end; GameEnds then leaves
    // the machine in the finishing state.
    ASSERT_TRUE(RunLauncher());

    manager->GameEnds(12.5f);
    EXPECT_TRUE(manager->eventSystem->activeSelf());
    EXPECT_TRUE(manager->audioListener->activeSelf());
    ASSERT_FALSE(manager->analytics()->sent().empty());
    EXPECT_EQ(manager->analytics()->sent().back().eventName, "MatchInfo");
    EXPECT_EQ(manager->analytics()->sent().back().properties,
              (VEDErire::AnalyticsProperties{{"Status", "Completed"}, {"Score", 12.5f}}));
    EXPECT_EQ(StateId(), ZuvGameFinishingState::ID);
}

TEST_F(ZuvApiGamesTest, TheRulesSceneClosesOnlyWhenTheBuildHasOne) {
    manager->HideQuickTutorial();
    EXPECT_EQ(Action(), LaunchAction::CloseQT);
    EXPECT_TRUE(manager->HasGamesRulesAvailable());
    settings->Value.GameRulesScene.clear();
    // Cleared by hand, because the CloseQT left by the first call would otherwise still be pending
    // and hide that the second call asks for nothing.
    settings->Value.action = LaunchAction::None;
    manager->HideQuickTutorial();
    EXPECT_EQ(Action(), LaunchAction::None);
    EXPECT_FALSE(manager->HasGamesRulesAvailable());
}

TEST_F(ZuvApiGamesTest, TheLobbysTutorialEntryPicksVideoRulesOrTheInteractiveTutorial) {
    EnterLobby();
    settings->Value.HasVideoTutorial = true;
    manager->ShowOnlyTutorial();
    // The video is a view inside the lobby, so the launcher gets no action, unlike the interactive
    // tutorial further down.
    EXPECT_EQ(manager->GetUIManager()->viewManager()->CurrentType(), ZUVManager::VIDEO_TUTORIAL_VIEW);
    EXPECT_TRUE(manager->GetUIManager()->IsAllUIHidden());
    EXPECT_EQ(Action(), LaunchAction::None);

    settings->Value.HasVideoTutorial = false;
    settings->Value.HasInteractiveTutorial = true;
    // Set to true first, so that the false expected afterwards must come from ShowOnlyTutorial.
    // The flag is how the end of a round later tells a match from a tutorial.
    Data()->IsLoadGame = true;
    manager->ShowOnlyTutorial();
    EXPECT_FALSE(Data()->IsLoadGame);
    EXPECT_TRUE(manager->IsGameTutorialShown());
    EXPECT_FALSE(manager->eventSystem->activeSelf());
    EXPECT_EQ(Action(), LaunchAction::EnterInteractiveTutorial);
    EXPECT_FALSE(Api().IsLoadGame());
    ASSERT_TRUE(RunLauncher());

    // Skipped from the lobby: back through the launcher with the lobby's components on.
    Api().SkipInteractiveTutorial(GAME);
    EXPECT_TRUE(manager->eventSystem->activeSelf());
    EXPECT_EQ(Action(), LaunchAction::ExitInteractiveTutorial);
}

TEST_F(ZuvApiGamesTest, TheFinishTutorialScreenOffersPlayOrRepeatAndRunsEachOnlyOnceFadedOut) {
    GameConfig game;
    game.Scene = GAME;
    game.GameID = "bingo-id";
    game.TitleImage = "bingo-title";
    // The panel's title image is expected to come from this entry, whose Scene is the fixture's
    // game scene.
    manager->_gamesConfig->Games.push_back(game);
    int played = 0, repeated = 0;
    // Opens the screen and searches the active scene's root objects for its panel. Panels that are
    // already leaving are skipped, so one still fading out is not mistaken for the new one; the
    // result is empty if none is found.
    auto open = [&] {
        Api().FinishTutorial([&] { ++played; }, [&] { ++repeated; });
        Engine::Ref<FinishTutorialController> found;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* panel = root->GetComponent<FinishTutorialController>(); panel && !panel->IsLeaving())
                found = panel;
        return found;
    };
    struct Case {
        const char* button;
        int played, repeated;
    };
    // The counters run on across both cases: "play" gives 1 and 0, then "repeat" must leave played
    // at 1 and raise repeated to 1.
    for (const Case& c : {Case{"play", 1, 0}, Case{"repeat", 1, 1}}) {
        SCOPED_TRACE(c.button);
        Engine::Ref<FinishTutorialController> panel = open();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->titleImage(), "bingo-title");
        EXPECT_EQ(panel->_subTitleText->text(), "You are ready!");
        EXPECT_EQ(panel->_playButtonText->text(), "Play");
        EXPECT_EQ(panel->_repeatButtonText->text(), "Repeat the tutorial");
        Engine::Button* button = std::string(c.button) == "play" ? panel->_playButton.Get() : panel->_repeatButton.Get();
        const int ranBefore = played + repeated;
        button->onClick.Invoke();
        // A second tap while it fades counts once; nothing runs before the fade is over.
        button->onClick.Invoke();
        EXPECT_EQ(played + repeated, ranBefore);
        // Runs 0.2 beyond the fade time, so the callback has run and the panel is gone, which the
        // reference reports by testing false.
        run.RunFor(FinishTutorialController::FADE_TIME + 0.2);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(repeated, c.repeated);
        EXPECT_FALSE(panel);
    }
}

TEST_F(ZuvApiGamesTest, ThePlayerAndBestScoresComeFromTheModel) {
    PlayerData player;
    player.playerId = "player-7";
    player.nickname = "Nick";
    player.level = 6;
    player.avatarUrl = "https://a/me";
    Data()->SetPlayerData(player, false);
    GameStats stats;
    stats.scores.bestToday = 120;
    stats.scores.bestAllTime = 900;
    Data()->SetStats(stats);
    EXPECT_EQ(Api().GetPlayerID(), "player-7");
    EXPECT_EQ(Api().GetPlayerName(), "Nick");
    EXPECT_EQ(Api().GetPlayerLevel(), 6);
    // The URL alone is not enough: the avatar stays empty until the image service holds a picture
    // for it.
    EXPECT_FALSE(Api().GetPlayerAvatar().has_value());
    Data()->GetImageService()->Add("https://a/me", std::make_shared<Engine::Texture2D>(32, 32));
    ASSERT_TRUE(Api().GetPlayerAvatar().has_value());
    EXPECT_EQ(Api().GetPlayerAvatar()->name, "me");
    EXPECT_EQ(Api().GetBestScoreToday(), 120);
    EXPECT_EQ(Api().GetBestScoreAllTime(), 900);
}
