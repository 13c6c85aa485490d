#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Games/Kits/GamePlatform.h"

namespace Kits {

// Sent when a button of a stand-alone title screen is pressed.
inline constexpr const char* WELCOME_SCREEN_EVENT = "WelcomeScreen";

// The ids a finished match carries into the game's analytics record.
struct MatchIds {
    std::string matchID;
    std::string tournamentID;
    std::string playerID;
    int32_t score = 0;
};

// Who holds the platform calls back while the game's tutorial runs.
enum class TutorialCheck {
    // The adapter asks isTutorial before each call.
    Kit,
    // The game asks before it calls; the adapter lets everything through (the twenty-one game
    // sends running scores during its scripted tutorial).
    Callers,
};

// What the argument of SetGameplayPaused says.
enum class PauseSense {
    // true pauses the gameplay.
    Paused,
    // true lets the gameplay run again (bowling's pause button passes false).
    Running,
};

// A game's own match clock, which the adapter stops and restarts with the gameplay.
struct GameClock {
    std::function<void()> pause;
    std::function<void()> resume;
    // Once the clock has run out, pausing and resuming leave it and the recording alone.
    std::function<bool()> finished;
};

// What the adapter needs to know of the game it serves; everything else is the same for all games.
struct AdapterGame {
    // The analytics event sent when the player sends the result ("GameplaySolitaire"); none when
    // empty.
    std::string gameplayEvent;
    // True while the game runs its interactive tutorial, which reaches nothing of the platform.
    std::function<bool()> isTutorial;
    TutorialCheck tutorialCheck = TutorialCheck::Kit;
    // The end of the match goes to the platform only in a platform match; otherwise the manager
    // being there is enough (free play ends through it too).
    bool endNeedsMatch = false;
    // Writes the ids and the score into the game's match record and answers its properties.
    std::function<EventProperties(const MatchIds&)> matchRecord;
    PauseSense pauseSense = PauseSense::Paused;
    // Driven by SetGameplayPaused, in the tutorial too; none for games that pause their clock
    // themselves.
    GameClock clock;
    // Shows the game's home screen once the match is seeded; none when the game shows it itself.
    std::function<void()> showHome;
    // Starts the match when the home screen has faded out, and the recording with it; none when
    // the game starts at its first move.
    std::function<void()> startMatch;
};

// The one door of a game to the platform: the seed and the seeded random source, best scores,
// running and final scores, the recording switches, the quick tutorial and the end of the match.
// Each call acts or does nothing by three conditions: tutorial mode, the platform being present,
// and a platform match being played.
class VedErireAdapter {
public:
    VedErireAdapter() = delete;

    // Set once a recording has been begun in this run of the app; never set back.
    static inline bool _startRecording = false;

    // The game that the calls below serve; a game sets it before it launches.
    static void Configure(AdapterGame game);
    static const AdapterGame& Game();

    // Takes the manager and, in a platform match, seeds the shared random source with the match
    // seed. Outside a match the source keeps its state. Then the game's home screen, if it has one.
    static void LaunchGame();
    // The stand-alone title or home screen has faded out: the game's match starts, when the game
    // starts it there, and the recording begins (not in the tutorial).
    static void HomeScreenRemoved();
    // From min up to but not including max, from the shared seeded source. Every random draw of a
    // game goes through here.
    static int32_t GetRandomNumber(int32_t min, int32_t max);
    // 0 without the platform.
    static int32_t GetBestDayScore();
    static int32_t GetBestScoreScore();
    // Empty without the platform.
    static std::string GetPlayerNickname();
    // The player sends the result: the match record, its analytics event, then the game's end.
    static void GameFinished(int32_t points);
    static void ShowTutorial();
    // Closes the quick tutorial's scene; nothing without the platform.
    static void HideTutorial();
    static void StartRecordVideo();
    static void StopRecordVideo();
    static void ResumeRecordVideo();
    // Pausing pauses the recording; resuming resumes it, or begins it when none has begun yet.
    // The game's clock goes with it; the argument's sense is the game's (PauseSense).
    static void SetGameplayPaused(bool paused);
    // The running score of a platform match.
    static void UploadPartialPoints(int32_t points);
    // The result screen's first showing: the final score of the match, also outside a match.
    static void SendFinalScore(int32_t points);

    // The stand-alone title screen's button named by property was pressed: "WelcomeScreen" with
    // property = "Pressed", for the engagement service alone; nothing without the platform.
    static void SendWelcomeScreenPress(const std::string& property);

    static bool IsTutorial();
    // The platform manager exists (absent when the game scene runs by itself).
    static bool IsPlatformPresent();
    // The end of the game's interactive tutorial hands back to the platform; nothing without it.
    static void SkipInteractiveTutorial(const std::string& game);
    // The platform opens the game's interactive tutorial itself on this entry.
    static bool PlatformOpensInteractiveTutorial();

    // Tests: a platform that records the calls, and a generator that answers the draws.
    static void SetPlatformForTests(std::shared_ptr<IGamePlatform> platform);
    static void SetRandomSourceForTests(std::function<int32_t(int32_t, int32_t)> source);
    // Back to the app's platform and generator, no game, no recording begun.
    static void ResetForTests();

private:
    static IGamePlatform& Platform();
};

}  // namespace Kits
