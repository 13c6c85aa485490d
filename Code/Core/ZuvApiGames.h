#pragma once

#include "Code/Analytics/AnalyticsValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

class DataManager;
class ImageService;
struct MatchBeginData;
struct PlayerData;
class ZUVManager;

// The facade the mini-games call: player and match data, best scores, recording switches,
// tutorials and scenes. Read-mostly; made by ZUVManager::ZuvApi on first use.
class ZuvApiGames {
public:
    enum class GameMode { GG = 0, Real = 1, Unknown = 2 };
    enum class GameType { Match = 0, Challenge = 1, Bracket = 2, Tournament = 3 };

    explicit ZuvApiGames(ZUVManager* zuvManager);

    // The signed-in player.
    std::string GetPlayerID() const;
    std::string GetPlayerName() const;
    int32_t GetPlayerLevel() const;
    std::optional<Engine::Sprite> GetPlayerAvatar() const;
    // The second player of the current match; empty values when the match has no rival.
    std::string GetRivalName() const;
    std::optional<Engine::Sprite> GetRivalAvatar() const;
    int32_t GetRivalLevel() const;

    GameMode GetMatchMode() const;
    // During a tournament turn always Bracket.
    GameType GetMatchType() const;
    // "" without match data.
    std::string GetMatchID() const;
    std::string GetTournamentID() const;
    // True while the first-run tutorial has not been started.
    bool GetTutorial() const;

    void SetBeginRecordVideo();
    void SetEndRecordVideo();
    void SetPauseVideoRecording();
    void SetResumeVideoRecording();

    int32_t GetBestScoreToday() const;
    int32_t GetBestScoreAllTime() const;

    bool ShowGameTutorialFirstTime() const;
    void SetTutorialShown();
    bool HasInteractiveTutorial() const;

    // By name when the game is part of the build, else as downloadable content by address.
    void LoadScene(const std::string& game, const std::string& scene, bool showDefaultLoading,
                   bool isAdditive);
    // Unloads it the same way it was loaded.
    void UnloadScene(const std::string& game, const std::string& scene);
    // "Games/<game>/Scenes/QuickTutorial" for the scene "QuickTutorial", else the scene unchanged.
    static std::string CheckQuickTutorial(const std::string& game, const std::string& scene);
    // Whether LoadScene takes the game's scenes by name (not as downloadable content).
    bool LoadsByName(const std::string& game) const { return ByName(game); }

    // The scene unloaded at the game's exit instead of the game scene.
    void SetPostLoadingScene(const std::string& scene);
    std::string GetPostLoadingScene() const;

    void FinishTutorial(std::function<void()> playGame, std::function<void()> repeatTutorial);
    // Set by the game start, cleared when a tutorial is opened from the lobby.
    bool IsLoadGame() const;
    // Leaves an interactive tutorial: on into the game during a match, else back to the lobby.
    void SkipInteractiveTutorial(const std::string& game);

    void SendEngagementEvent(const std::string& eventName, const std::string& key, AnalyticsValue value,
                             bool isCross, bool sendToServer);
    void SendEngagementEvent(const std::string& eventName, AnalyticsProperties properties, bool isCross,
                             bool sendToServer);

private:
    bool ByName(const std::string& game) const;
    // The current match's second player, when there is one.
    const PlayerData* Rival() const;

    ZUVManager* _zuvManager;
    DataManager* _dataManager = nullptr;
    ImageService* _imageService = nullptr;
};

}  // namespace VEDErire
