#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Games/Kits/GamePlatform.h"

namespace Kits {

// What every game's bridge does with the platform, once for all of them: the match seed, the
// running and final scores, the recording switches and the end of the match. A call made in
// tutorial mode, or with the platform manager absent, reaches nothing.
class MatchPlatform {
public:
    MatchPlatform() = delete;

    static IGamePlatform& Platform();
    // The manager exists (it is absent when a game scene runs by itself).
    static bool IsPresent();

    // Takes the manager and, in a platform match, seeds the shared random source with the match
    // seed; answers whether it did (outside a match the source keeps its state).
    static bool SeedMatch();
    // Takes the manager and answers the match seed in a platform match; none outside one.
    static std::optional<int32_t> MatchSeed();
    // The seed the last SeedMatch put in; none when it did not seed.
    static std::optional<int32_t> SeededWith();
    // The topic id of the current play mode; empty outside a platform match.
    static std::string TopicId();
    // The game id of the platform settings and the file repository's base address; empty without
    // the manager.
    static std::string GameID();
    static std::string StorageBaseUrl();
    // The game's analytics record of a finished match, with the match's ids filled by the caller.
    static void SendGameplayEvent(bool tutorial, const std::string& name, const EventProperties& properties);
    static void SaveRunningScore(bool tutorial, int32_t points);
    static void SendFinalScore(bool tutorial, int32_t points);
    // The player's best scores from the platform; none in tutorial mode or without the manager.
    static std::optional<int32_t> BestScoreToday(bool tutorial);
    static std::optional<int32_t> BestScoreAllTime(bool tutorial);
    // Ends the match on the platform, which leaves the game scene.
    static void EndMatch(bool tutorial, int32_t points);

    // The recorder hears these without the manager as well; only tutorial mode silences them.
    static void BeginRecording(bool tutorial);
    static void PauseRecording(bool tutorial);
    static void ResumeRecording(bool tutorial);
    static void EndRecording(bool tutorial);

    // Tests: a platform that records the calls; null puts the app's one back.
    static void SetPlatformForTests(std::shared_ptr<IGamePlatform> platform);
};

}  // namespace Kits
