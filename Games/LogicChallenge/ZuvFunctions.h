#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Component.h"

// The logic challenge's door to the platform during a match: the seed, the draws, the running
// score, the end of the match and the recording. Without the platform manager (a stand-alone
// run) the draws come from the engine's generator and every platform call is skipped; in the
// tutorial the score, end and recording calls are skipped while the draws go on unseeded.
class ZuvFunctions : public Engine::Behaviour {
public:
    static ZuvFunctions* Instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whole numbers in [min, max); never skipped.
    static int32_t ZuvGameGetRandom(int32_t min, int32_t max);
    static void VedErireSaveCurrentScore(int32_t score);
    static void ZuvGameEndMatch(int32_t score);
    static void VedErireStartRecordVideo();
    static void VedErirePausetRecordVideo();
    static void VedErireResumeRecordVideo();
    static void VedErireEndRecordVideo();
    // The final score when the game-over screen opens: reported in the tutorial too, but not
    // without the platform manager, which has nothing to take it.
    static void SendFinalScore(int32_t score);
    // The player's best scores; none without the platform manager.
    static std::optional<int32_t> BestDayScore();
    static std::optional<int32_t> BestAllTimeScore();

    // No platform manager: a stand-alone run.
    static bool IsDebug();
    static bool IsTutorial();

    bool _isDebug = false;

private:
    static bool Skipped() { return IsDebug() || IsTutorial(); }

    static inline ZuvFunctions* _instance = nullptr;
};
