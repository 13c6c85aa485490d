/*
 * Answers a mini-game's questions about the player, the rival, the match and the scores, and
 * passes its requests on to the manager, the recording events, analytics and scene loading.
 * Getters read the data manager's current records on each call, so their answers follow the match
 * in progress. Where there is nothing to read they return an empty or zero value, or a fallback
 * mode or type, instead of failing. Scene calls share one decision, made by ByName: load directly
 * through the engine or go through the manager's content loader.
 */
#include "Code/Core/ZuvApiGames.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// The data manager and image service are looked up once, here. The object therefore has to be made
// after the manager has built its data manager; made earlier, it would keep null and give fallback
// answers for good. _imageService is read from _dataManager, so _dataManager must be declared
// before it in the class.
ZuvApiGames::ZuvApiGames(ZUVManager* zuvManager)
    : _zuvManager(zuvManager),
      _dataManager(zuvManager ? zuvManager->GetDataManager() : nullptr),
      _imageService(_dataManager ? _dataManager->GetImageService() : nullptr) {}

// ---------------------------------------------------------------- player and rival

std::string ZuvApiGames::GetPlayerID() const {
    return _dataManager ? _dataManager->GetPlayerData().playerId : std::string();
}

std::string ZuvApiGames::GetPlayerName() const {
    return _dataManager ? _dataManager->GetPlayerData().nickname : std::string();
}

int32_t ZuvApiGames::GetPlayerLevel() const {
    return _dataManager ? _dataManager->GetPlayerData().level : 0;
}

std::optional<Engine::Sprite> ZuvApiGames::GetPlayerAvatar() const {
    // No sprite is returned when either service is absent; the avatar is looked up by the URL in
    // the player's record.
    if (!_dataManager || !_imageService) return std::nullopt;
    return _imageService->Get(_dataManager->GetPlayerData().avatarUrl);
}

// A match against nobody (a match record with fewer than two players) has no rival to show.
const PlayerData* ZuvApiGames::Rival() const {
    const MatchBeginData* match = _dataManager ? _dataManager->GetMatchData() : nullptr;
    if (!match || match->players.size() < 2) return nullptr;
    // Entry 1 is taken as the rival, which is why two players are required. The pointer leads into
    // the data manager's match record, so use it at once and do not store it.
    return &match->players[1];
}

std::string ZuvApiGames::GetRivalName() const {
    const PlayerData* rival = Rival();
    return rival ? rival->nickname : std::string();
}

std::optional<Engine::Sprite> ZuvApiGames::GetRivalAvatar() const {
    const PlayerData* rival = Rival();
    if (!rival || !_imageService) return std::nullopt;
    return _imageService->Get(rival->avatarUrl);
}

int32_t ZuvApiGames::GetRivalLevel() const {
    const PlayerData* rival = Rival();
    return rival ? rival->level : 0;
}

// ---------------------------------------------------------------- the match

ZuvApiGames::GameMode ZuvApiGames::GetMatchMode() const {
    if (!_dataManager) return GameMode::Unknown;
    switch (_dataManager->gameMode) {
        case DataManager::GameMode::REAL:
            return GameMode::Real;
        case DataManager::GameMode::GG:
            return GameMode::GG;
        // Modes other than REAL and GG give the same answer as having no data manager.
        default:
            return GameMode::Unknown;
    }
}

ZuvApiGames::GameType ZuvApiGames::GetMatchType() const {
    if (!_dataManager) return GameType::Match;
    // The turn id is tested before the match record, so it wins: with a turn id set and a match
    // that also has chl, the result is Bracket, not Challenge.
    if (!_dataManager->turnId.empty()) return GameType::Bracket;
    const MatchBeginData* match = _dataManager->GetMatchData();
    return match && match->chl ? GameType::Challenge : GameType::Match;
}

std::string ZuvApiGames::GetMatchID() const {
    const MatchBeginData* match = _dataManager ? _dataManager->GetMatchData() : nullptr;
    return match ? match->id : std::string();
}

std::string ZuvApiGames::GetTournamentID() const {
    return _dataManager ? _dataManager->tournamentId : std::string();
}

bool ZuvApiGames::GetTutorial() const {
    // The stored flag is inverted: this is true until the local data says the first tutorial has
    // started, and false without a data manager.
    return _dataManager && !_dataManager->GetLocalData()->GetFirstTutorialStarted();
}

// ---------------------------------------------------------------- recording

void ZuvApiGames::SetBeginRecordVideo() {
    ZuvEvents::BeginRecordVideo();
}

void ZuvApiGames::SetEndRecordVideo() {
    ZuvEvents::EndRecordVideo();
}

void ZuvApiGames::SetPauseVideoRecording() {
    ZuvEvents::PauseVideoRecording();
}

void ZuvApiGames::SetResumeVideoRecording() {
    ZuvEvents::ResumeVideoRecording();
}

// ---------------------------------------------------------------- best scores and tutorials

int32_t ZuvApiGames::GetBestScoreToday() const {
    const GameStats* stats = _dataManager ? _dataManager->PlayerGameStats() : nullptr;
    // A result of 0 can mean a best score of zero or no statistics at all; callers cannot tell the
    // two apart.
    return stats ? stats->scores.bestToday : 0;
}

int32_t ZuvApiGames::GetBestScoreAllTime() const {
    const GameStats* stats = _dataManager ? _dataManager->PlayerGameStats() : nullptr;
    return stats ? stats->scores.bestAllTime : 0;
}

bool ZuvApiGames::ShowGameTutorialFirstTime() const {
    return _zuvManager && _zuvManager->ShowGameTutorial();
}

void ZuvApiGames::SetTutorialShown() {
    if (_zuvManager) _zuvManager->SetGameTutorialShown();
}

bool ZuvApiGames::HasInteractiveTutorial() const {
    // Read from the build settings, not from the current game's configuration.
    return _zuvManager && _zuvManager->Settings() && _zuvManager->Settings()->Value.HasInteractiveTutorial;
}

void ZuvApiGames::FinishTutorial(std::function<void()> playGame, std::function<void()> repeatTutorial) {
    if (_zuvManager) _zuvManager->ShowFinishTutorial(std::move(playGame), std::move(repeatTutorial));
}

bool ZuvApiGames::IsLoadGame() const {
    return _dataManager && _dataManager->IsLoadGame;
}

void ZuvApiGames::SkipInteractiveTutorial(const std::string& game) {
    if (!_zuvManager) return;
    // IsLoadGame is true only with a data manager, so the branch may use _dataManager without
    // testing it again.
    if (IsLoadGame()) {
        // The tutorial came before the game's first match: on into the match.
        const GameConfig* config = _dataManager->CurrentGameConfig();
        const SO_VedErireSettings* settings = _zuvManager->Settings();
        // The current game's configuration decides whenever there is one, even if its scene name
        // is empty; the settings' name is used only without a configuration. An empty result skips
        // the unload below.
        const std::string tutorial = config     ? config->InteractiveTutorialScene
                                     : settings ? settings->Value.InteractiveTutorialScene
                                                : std::string();
        LoadScene(game, game, false, false);
        if (!tutorial.empty()) UnloadScene(game, tutorial);
        return;
    }
    // Outside a game load the player goes back to the launcher. The manager's audio listener and
    // event system are switched on again, and the launch action is set before the launcher scene
    // starts to load. The empty last argument means nothing runs on completion.
    _zuvManager->SetEnableApiComponents(true);
    _zuvManager->SetLaunchAction(LaunchAction::ExitInteractiveTutorial);
    _zuvManager->StartToLoadAsyncScene(SceneLauncher::LAUNCHER_SCENE, Engine::LoadSceneMode::Additive, {});
}

// ---------------------------------------------------------------- analytics

void ZuvApiGames::SendEngagementEvent(const std::string& eventName, const std::string& key, AnalyticsValue value,
                                      bool isCross, bool sendToServer) {
    // Without an analytics connector the event is dropped silently, and the game need not check
    // first.
    if (AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(eventName, key, std::move(value), isCross, sendToServer);
}

void ZuvApiGames::SendEngagementEvent(const std::string& eventName, AnalyticsProperties properties,
                                      bool isCross, bool sendToServer) {
    if (AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent(eventName, std::move(properties), isCross,
                                                               sendToServer);
}

// ---------------------------------------------------------------- scenes

void ZuvApiGames::SetPostLoadingScene(const std::string& scene) {
    const GameConfig* current = _dataManager ? _dataManager->CurrentGameConfig() : nullptr;
    if (!current) return;
    // The current configuration is only readable through this pointer, so a full copy is changed
    // and handed back; the other fields keep their values. Without a current game the call does
    // nothing.
    GameConfig changed = *current;
    changed.PostLoadingScene = scene;
    _dataManager->SetCurrentGameConfig(std::move(changed));
}

std::string ZuvApiGames::GetPostLoadingScene() const {
    const GameConfig* current = _dataManager ? _dataManager->CurrentGameConfig() : nullptr;
    return current ? current->PostLoadingScene : std::string();
}

std::string ZuvApiGames::CheckQuickTutorial(const std::string& game, const std::string& scene) {
    // For a game called "Puzzle", the scene "QuickTutorial" becomes
    // "Games/Puzzle/Scenes/QuickTutorial"; other names pass through unchanged.
    return scene == "QuickTutorial" ? "Games/" + game + "/Scenes/QuickTutorial" : scene;
}

// True means the engine can load the game's scenes directly. That holds without a manager, in a
// single-game build, and in a multi-game build that includes the game's scene; only a multi-game
// build without that scene gives false.
bool ZuvApiGames::ByName(const std::string& game) const {
    return !_zuvManager || !_zuvManager->IsMultiGames() || _zuvManager->IsGameIncludedInBuildByScene(game);
}

void ZuvApiGames::LoadScene(const std::string& game, const std::string& scene, bool showDefaultLoading,
                            bool isAdditive) {
    // The order of this test matters: ByName is true without a manager, so the manager is never
    // dereferenced when null. If no content loader is set, the engine is used as well. On that
    // route showDefaultLoading has no effect.
    if (ByName(game) || !_zuvManager->sceneContentLoader()) {
        Engine::SceneManager::LoadScene(CheckQuickTutorial(game, scene), isAdditive
                                                                             ? Engine::LoadSceneMode::Additive
                                                                             : Engine::LoadSceneMode::Single);
        return;
    }
    _zuvManager->sceneContentLoader()->LoadSceneByName(game, scene, showDefaultLoading, isAdditive);
}

void ZuvApiGames::UnloadScene(const std::string& game, const std::string& scene) {
    // The same test as in LoadScene, so passing the same game name sends a scene out by the route
    // it came in.
    if (ByName(game) || !_zuvManager->sceneContentLoader()) {
        Engine::SceneManager::UnloadSceneAsync(scene);
        return;
    }
    _zuvManager->sceneContentLoader()->UnloadScene(game, scene);
}

}  // namespace VEDErire
