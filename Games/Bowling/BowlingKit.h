#pragma once

#include <cstdint>
#include <string>

namespace Bowling {

// The game's door to the platform, under the game's own names, over the shared kit: the kit
// seeds and shows the home screen, starts the match when the home screen goes, drives the match
// clock with the pause (whose sense here is "running"), checks the game's tutorial flag and
// sends no analytics event of its own.
class VedErireAdapter {
public:
    VedErireAdapter() = delete;

    // Serves the kit with this game; the game manager calls it when it wakes.
    static void Configure();

    // Scene start: takes the manager, seeds a platform match, shows the home screen.
    static void OnAppLaunched();
    // The home screen has faded out: the match starts, and its recording (not in the tutorial).
    static void HomeScreenRemoved();
    static int32_t GetRandomNumber(int32_t min, int32_t max);
    // From min to max, both reachable, from the same seeded source.
    static float GetRandomNumber(float min, float max);
    // true lets the clock and the recording go on, false pauses both; nothing once the clock has
    // run out.
    static void SetGameplayPaused(bool running);
    // A results view has opened: the recording ends and the clock stops. Running scores stop here
    // too: a ball finishing behind the view must not overwrite the final score.
    static void ShowingResultScreen();
    static void StopRecording();
    // A running total of a platform match; none once the results are shown.
    static void UploadPartialPoints(int32_t points);
    // The results popup hands the final score over whenever the manager exists, tutorial too.
    static void SendFinalScore(int32_t points);
    // The send button: the platform leaves the game, in free play too (no seed nor running scores
    // went out there).
    static void UploadPointsAndEndGame(int32_t points);
    // The bowling game has no quick tutorial to open from its pause.
    static void ShowTutorial() {}
    static std::string GetLocalizationSuffix() { return "en"; }
    static int32_t GetOilValue();
    static int32_t GetBestDayScore();
    static int32_t GetBestScoreAllTime();

    // A stand-alone screen's button: the platform's own interface opens.
    static void ShowZuv();

    // True once a results view has opened in this scene.
    static bool IsResultShown();
    static bool IsTutorial();
};

}  // namespace Bowling
