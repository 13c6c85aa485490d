/*
 * Passes a game's calls on to the platform, filtered by tutorial mode, platform presence and match
 * state. The game's description and the optional random source sit in function-local statics, and
 * together with _startRecording they are the state that all the static methods share. Configure
 * has to come before LaunchGame, since the launch, the match start, the pause and the match end
 * read their callbacks from that description. Some methods return early in the tutorial, while
 * others hand the tutorial flag on to MatchPlatform.
 */
#include "Games/Kits/VedErireAdapter.h"

#include "Code/Core/ZuvRandom.h"
#include "Games/Kits/MatchPlatform.h"

namespace Kits {

using VEDErire::ZuvRandom;

namespace {

// Created on first use with empty callbacks, so calls made before Configure find nothing to run
// and skip it.
AdapterGame& CurrentGame() {
    static AdapterGame game;
    return game;
}

std::function<int32_t(int32_t, int32_t)>& RandomSource() {
    static std::function<int32_t(int32_t, int32_t)> source;
    return source;
}

}  // namespace

void VedErireAdapter::Configure(AdapterGame game) {
    // Assigns into the same object, so a reference obtained earlier from Game() now shows the new
    // game.
    CurrentGame() = std::move(game);
}

const AdapterGame& VedErireAdapter::Game() {
    return CurrentGame();
}

IGamePlatform& VedErireAdapter::Platform() {
    return MatchPlatform::Platform();
}

bool VedErireAdapter::IsTutorial() {
    const AdapterGame& game = CurrentGame();
    // With TutorialCheck::Callers this is false even while the tutorial runs, so nothing here is
    // held back; a game without an isTutorial callback also counts as not in its tutorial.
    return game.tutorialCheck == TutorialCheck::Kit && game.isTutorial && game.isTutorial();
}

void VedErireAdapter::LaunchGame() {
    // Seeding comes first, so that draws made while the home screen is built already follow the
    // match seed.
    MatchPlatform::SeedMatch();
    if (const auto& showHome = CurrentGame().showHome) showHome();
}

void VedErireAdapter::HomeScreenRemoved() {
    const auto& startMatch = CurrentGame().startMatch;
    // A game without startMatch gets no recording here either; its first StartRecordVideo or
    // resume begins it.
    if (!startMatch) return;
    startMatch();
    StartRecordVideo();
}

int32_t VedErireAdapter::GetRandomNumber(int32_t min, int32_t max) {
    if (const auto& source = RandomSource()) return source(min, max);
    return ZuvRandom::Range(min, max);
}

int32_t VedErireAdapter::GetBestDayScore() {
    IGamePlatform& platform = Platform();
    return platform.IsPresent() ? platform.GetBestScoreToday() : 0;
}

int32_t VedErireAdapter::GetBestScoreScore() {
    IGamePlatform& platform = Platform();
    return platform.IsPresent() ? platform.GetBestScoreAllTime() : 0;
}

std::string VedErireAdapter::GetPlayerNickname() {
    IGamePlatform& platform = Platform();
    return platform.IsPresent() ? platform.GetPlayerNickname() : std::string();
}

void VedErireAdapter::GameFinished(int32_t points) {
    IGamePlatform& platform = Platform();
    if (IsTutorial() || !platform.IsPresent()) return;
    const AdapterGame& game = CurrentGame();
    // With endNeedsMatch set, a finish in free play stops here; without it, free play goes on to
    // EndMatch.
    if (game.endNeedsMatch && !platform.IsZuvGame()) return;
    MatchIds ids{platform.GetMatchID(), platform.GetTournamentID(), platform.GetPlayerID(), points};
    // The record is written even when gameplayEvent is empty; only the sending depends on the
    // name. EndMatch stays last, after the record and its event.
    EventProperties properties = game.matchRecord ? game.matchRecord(ids) : EventProperties{};
    if (!game.gameplayEvent.empty()) platform.SendEngagementEvent(game.gameplayEvent, properties);
    MatchPlatform::EndMatch(false, points);
}

void VedErireAdapter::ShowTutorial() {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent() && platform.HasGameRules()) platform.ShowQuickTutorial();
}

void VedErireAdapter::HideTutorial() {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent()) platform.HideQuickTutorial();
}

void VedErireAdapter::SendWelcomeScreenPress(const std::string& property) {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent()) platform.SendEngagementOnlyEvent(WELCOME_SCREEN_EVENT, {{property, "Pressed"}});
}

bool VedErireAdapter::IsPlatformPresent() {
    return Platform().IsPresent();
}

void VedErireAdapter::SkipInteractiveTutorial(const std::string& game) {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent()) platform.SkipInteractiveTutorial(game);
}

bool VedErireAdapter::PlatformOpensInteractiveTutorial() {
    IGamePlatform& platform = Platform();
    return platform.IsPresent() && platform.OpensInteractiveTutorial();
}

void VedErireAdapter::StartRecordVideo() {
    // Returning before the flag is set matters: a tutorial leaves it false, so the first real
    // match begins a recording instead of resuming one.
    if (IsTutorial()) return;
    MatchPlatform::BeginRecording(false);
    _startRecording = true;
}

void VedErireAdapter::StopRecordVideo() {
    MatchPlatform::EndRecording(IsTutorial());
}

void VedErireAdapter::ResumeRecordVideo() {
    MatchPlatform::ResumeRecording(IsTutorial());
}

void VedErireAdapter::SetGameplayPaused(bool paused) {
    const AdapterGame& game = CurrentGame();
    // Turns the argument into "pause" for the rest of the method: a Running game that passes false
    // ends up with paused = true, which stops its clock and pauses the recording.
    if (game.pauseSense == PauseSense::Running) paused = !paused;
    const GameClock& clock = game.clock;
    if (clock.finished && clock.finished()) return;
    // The clock is driven before the tutorial check, so a tutorial can still be paused while the
    // recording stays untouched. A missing callback is skipped.
    if (const auto& drive = paused ? clock.pause : clock.resume) drive();
    if (IsTutorial()) return;
    if (paused) {
        MatchPlatform::PauseRecording(false);
        return;
    }
    // A pause does not set the flag, so pausing and resuming before any recording has begun still
    // ends in BeginRecording.
    if (_startRecording)
        MatchPlatform::ResumeRecording(false);
    else
        MatchPlatform::BeginRecording(false);
    _startRecording = true;
}

void VedErireAdapter::UploadPartialPoints(int32_t points) {
    // Solitaire reports running scores of platform matches only.
    if (!Platform().IsZuvGame()) return;
    MatchPlatform::SaveRunningScore(IsTutorial(), points);
}

void VedErireAdapter::SendFinalScore(int32_t points) {
    MatchPlatform::SendFinalScore(IsTutorial(), points);
}

void VedErireAdapter::SetPlatformForTests(std::shared_ptr<IGamePlatform> platform) {
    MatchPlatform::SetPlatformForTests(std::move(platform));
}

void VedErireAdapter::SetRandomSourceForTests(std::function<int32_t(int32_t, int32_t)> source) {
    RandomSource() = std::move(source);
}

void VedErireAdapter::ResetForTests() {
    MatchPlatform::SetPlatformForTests(nullptr);
    RandomSource() = {};
    CurrentGame() = {};
    // The flag outlives a match, so left true it would make the next test resume a recording where
    // it expects one to begin.
    _startRecording = false;
}

}  // namespace Kits
