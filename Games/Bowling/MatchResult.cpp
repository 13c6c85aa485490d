/*
 * Values a finished match and passes the outcome to the platform adapter. Both results views go
 * through Compute, let the caller's fill callback use the result, and then announce the result
 * screen; the popup also sends the score. RunningTotalReport separately uploads partial totals as
 * they rise.
 */
#include "Games/Bowling/MatchResult.h"

#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/TimeManager.h"

namespace Bowling {

MatchResult MatchReport::Compute(bool tutorial, BowlingRoundsProgress& rounds, int32_t goldenBonus,
                                 float restTime) {
    MatchResult result;
    result.framePoints =
        tutorial ? rounds.FinishGameAndSetTutorialPoints() : rounds.FinishGameAndCalculatePoints();
    result.goldenBonus = goldenBonus;
    // The cast drops the fraction: a perfect game with 42.9 left earns 42.
    result.timeBonus = result.framePoints >= PERFECT_GAME ? static_cast<int32_t>(restTime) : 0;
    result.total = result.framePoints + result.goldenBonus + result.timeBonus;
    result.shownBonus = tutorial ? TUTORIAL_SHOWN_BONUS : result.goldenBonus;
    // In the tutorial, 200 frame points and a golden bonus of 20 show 320, while total stays 220.
    result.shownTotal = tutorial ? result.total + TUTORIAL_SHOWN_BONUS : result.total;
    return result;
}

MatchResult MatchReport::Compute() {
    GameManager* manager = GameManager::sharedManager();
    // Without a manager or rounds the result is all zeros, and the callers carry on with it.
    if (!manager || !manager->roundsProgress) return {};
    const TimeManager* clock = TimeManager::Instance();
    // The frames are valued first: the bonus reads their padded counts.
    BowlingRoundsProgress& rounds = *manager->roundsProgress;
    const bool tutorial = manager->IsTutorial;
    if (tutorial)
        rounds.FinishGameAndSetTutorialPoints();
    else
        rounds.FinishGameAndCalculatePoints();
    const int32_t bonus = manager->goldenBowlSpawner ? manager->goldenBowlSpawner->GetTotalBonusPoints() : 0;
    // This overload finishes the rounds a second time, so finishing must give the same points when
    // repeated.
    return Compute(tutorial, rounds, bonus, clock ? clock->GetRestTime() : TimeManager::GAMEPLAY_TIME);
}

MatchResult MatchReport::ResultsPopupOpened(const FillResults& fill) {
    const MatchResult result = Compute();
    if (fill) fill(result);
    VedErireAdapter::SendFinalScore(result.total);
    VedErireAdapter::ShowingResultScreen();
    return result;
}

MatchResult MatchReport::FullScreenResultsOpened(const FillResults& fill) {
    VedErireAdapter::StopRecording();
    const MatchResult result = Compute();
    if (fill) fill(result);
    VedErireAdapter::ShowingResultScreen();
    return result;
}

void RunningTotalReport::Refresh(int32_t accumulated) {
    // Equal or lower totals are dropped, so uploads strictly increase.
    if (accumulated <= m_lastReported) return;
    m_lastReported = accumulated;
    VedErireAdapter::UploadPartialPoints(accumulated);
}

}  // namespace Bowling
