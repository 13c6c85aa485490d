#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"

namespace QNU {

class GamePlay;

// The block puzzle's one door to the platform, a thin face over the kit's shared match platform.
// Every call does nothing unless IS_ZUV_SDK is set and the board is not the tutorial's; the score,
// end and final-score calls also need the manager and a platform match (not free play).
class VedErireController final : public Engine::Behaviour {
public:
    // The board whose tutorial flag silences the calls; none counts as not the tutorial.
    static inline const GamePlay* gamePlay = nullptr;
    static inline int32_t _seed = 0;

    static VedErireController* Instance() { return _instance; }

    // Seeds the shared source with the match seed in a platform match (the glue's creation).
    static void SeedFromMatch();

    static void InitVedErire();
    static void BeginRecordVideo();
    static void UpdateScore(int32_t score);
    static void SubmitScore(int32_t score);
    static void EndGame(int32_t score);
    static void OpenQuickTutorial();
    static void PauseRecording(bool pause);
    // The first touch of a match tells the server that play began.
    static void PushFirstTouch();
    // Game over: the end of the recording, the final score as the running one, then as the final.
    static void SendFinalScore(int32_t score);
    // x <= n < y, from the platform's source (seeded in a match), else the engine's; no tutorial guard.
    static int32_t ZuvRandomRange(int32_t x, int32_t y);

    // The guards: of the recording calls, and of the score and end calls.
    static bool CanCall();
    static bool CanScore();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline VedErireController* _instance = nullptr;
};

}  // namespace QNU
