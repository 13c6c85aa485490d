#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Games/Kits/GameLocalizationManager.h"

namespace Sumtor {

// The game's scene, which the stand-alone start loads.
inline constexpr const char* GAME_SCENE = "SumtorScene";
// The addresses of the title screen's other-games panel, and the games they are, in its order.
inline constexpr const char* OTHER_GAMES_LINKS = "Games/Sumtor/OtherGames.json";
inline constexpr std::array<const char*, 3> OTHER_GAMES{"WordSearch", "BubbleShooter", "Mahjong"};
// Sent once per match when the player sends the result.
inline constexpr const char* GAMEPLAY_EVENT = "GameplaySumtor";

using GameLocalizationManager = Kits::GameLocalizationManager;

// The game's door to the platform, under the game's own names; each call is the shared kit's.
// The kit lets everything through in the scripted tutorial: the game's callers check it, since
// the running scores still go out while it runs.
class VedErireAdapter {
public:
    VedErireAdapter() = delete;

    // Serves the kit with this game's event, record and rules; the match controller calls it first.
    static void Configure();

    // Takes the manager and, in a platform match, seeds the shared source once.
    static void StartGame();
    static int32_t GetRandomNumber(int32_t min, int32_t max);
    // Platform matches only; -1 announces the first placement.
    static void UploadPartialPoints(int32_t points);
    // The match record and "GameplaySumtor", then the platform's end; nothing without a manager.
    static void UploadPointsAndEndGame(int32_t points);
    // The results screen's first showing; nothing without a manager (the game runs by itself).
    static void SendFinalScore(int32_t points);
    // The player the results' stored history and bests are kept for; empty by itself.
    static std::string GetPlayerNickname();
    static void StartRecordVideo();
    static void SetGameplayPaused(bool paused);
    static void ResumeRecordVideo();
    static void EndRecordVideo();
    static void ShowTutorial();
    // 0 without a manager.
    static int32_t GetBestDayScore();
    static int32_t GetBestScoreAllTime();
    // The stand-alone title screen has faded out; nothing to tell the platform.
    static void HomeScreenRemoved() {}
    static std::string GetLocalizationSuffix() { return "en"; }
};

}  // namespace Sumtor
