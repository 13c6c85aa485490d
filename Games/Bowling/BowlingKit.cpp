/*
 * Connects the bowling game to the shared kit in both directions. Configure hands the kit a set of
 * callbacks through which it drives the clock, the home screen and the match start, while the
 * other functions forward the game's requests to the kit or the platform. One flag, ResultShown,
 * is kept here: it is cleared at scene start, set when the results open, and holds back running
 * scores in between.
 */
#include "Games/Bowling/BowlingKit.h"

#include "Code/Core/ZuvRandom.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bowling {

using Kit = Kits::VedErireAdapter;

namespace {

// Set when a results view opens; a new scene start clears it.
bool& ResultShown() {
    static bool shown = false;
    return shown;
}

}  // namespace

bool VedErireAdapter::IsTutorial() {
    const GameManager* manager = GameManager::sharedManager();
    return manager && manager->IsTutorial;
}

void VedErireAdapter::Configure() {
    Kits::AdapterGame game;
    game.isTutorial = [] { return IsTutorial(); };
    game.tutorialCheck = Kits::TutorialCheck::Kit;
    // Free play ends through the platform too, or the player could not leave the results.
    game.endNeedsMatch = false;
    // With this sense true means "keep going", so SetGameplayPaused can pass its argument on
    // unchanged.
    game.pauseSense = Kits::PauseSense::Running;
    game.clock.pause = [] {
        // The clock and the manager are looked up at each call, not captured, so the kit holds no
        // pointer to an object of an earlier scene, and a missing one is skipped.
        if (TimeManager* clock = TimeManager::Instance()) clock->Pause();
    };
    game.clock.resume = [] {
        if (TimeManager* clock = TimeManager::Instance()) clock->Resume();
    };
    game.clock.finished = [] {
        const TimeManager* clock = TimeManager::Instance();
        // Without a clock the answer is false: the time has not run out.
        return clock && clock->Finished();
    };
    game.showHome = [] {
        if (GameManager* manager = GameManager::sharedManager()) manager->ShowHome();
    };
    game.startMatch = [] {
        if (GameManager* manager = GameManager::sharedManager()) manager->StartGame();
    };
    Kit::Configure(std::move(game));
}

void VedErireAdapter::OnAppLaunched() {
    // Cleared before the launch, so a flag left from the last scene cannot block the new match's
    // running scores.
    ResultShown() = false;
    Kit::LaunchGame();
}

void VedErireAdapter::HomeScreenRemoved() {
    Kit::HomeScreenRemoved();
}

int32_t VedErireAdapter::GetRandomNumber(int32_t min, int32_t max) {
    return Kit::GetRandomNumber(min, max);
}

float VedErireAdapter::GetRandomNumber(float min, float max) {
    return VEDErire::ZuvRandom::Range(min, max);
}

void VedErireAdapter::SetGameplayPaused(bool running) {
    Kit::SetGameplayPaused(running);
}

void VedErireAdapter::ShowingResultScreen() {
    // Set first, so that running scores are already refused while the recording and the clock are
    // being stopped.
    ResultShown() = true;
    Kit::ResumeRecordVideo();
    if (TimeManager* clock = TimeManager::Instance()) clock->Pause();
    Kit::StopRecordVideo();
}

void VedErireAdapter::StopRecording() {
    Kit::StopRecordVideo();
}

void VedErireAdapter::UploadPartialPoints(int32_t points) {
    if (ResultShown()) return;
    Kit::UploadPartialPoints(points);
}

void VedErireAdapter::SendFinalScore(int32_t points) {
    // Not held back by ResultShown, unlike the running scores, because the final score is handed
    // over with the results already open.
    Kits::MatchPlatform::SendFinalScore(false, points);
}

void VedErireAdapter::UploadPointsAndEndGame(int32_t points) {
    Kit::GameFinished(points);
}

int32_t VedErireAdapter::GetOilValue() {
    // The upper bound is left out, so the draw is 1 to 10 and the result a multiple of ten from 10
    // to 100; a draw of 7 gives 70.
    return GetRandomNumber(1, 11) * 10;
}

int32_t VedErireAdapter::GetBestDayScore() {
    return Kit::GetBestDayScore();
}

int32_t VedErireAdapter::GetBestScoreAllTime() {
    return Kit::GetBestScoreScore();
}

void VedErireAdapter::ShowZuv() {
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    if (platform.IsPresent()) platform.ShowZuv();
}

bool VedErireAdapter::IsResultShown() {
    return ResultShown();
}

}  // namespace Bowling
