#include "Games/Kits/VedErireAdapter.h"

#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"

namespace Kits {

using VEDErire::ZuvEvents;
using VEDErire::ZuvRandom;

namespace {

AdapterGame& CurrentGame() {
    static AdapterGame game;
    return game;
}

std::shared_ptr<IGamePlatform>& CurrentPlatform() {
    static std::shared_ptr<IGamePlatform> platform = std::make_shared<ZuvPlatform>();
    return platform;
}

std::function<int32_t(int32_t, int32_t)>& RandomSource() {
    static std::function<int32_t(int32_t, int32_t)> source;
    return source;
}

}  // namespace

void VedErireAdapter::Configure(AdapterGame game) {
    CurrentGame() = std::move(game);
}

const AdapterGame& VedErireAdapter::Game() {
    return CurrentGame();
}

IGamePlatform& VedErireAdapter::Platform() {
    return *CurrentPlatform();
}

bool VedErireAdapter::IsTutorial() {
    const AdapterGame& game = CurrentGame();
    return game.isTutorial && game.isTutorial();
}

void VedErireAdapter::LaunchGame() {
    IGamePlatform& platform = Platform();
    platform.Take();
    if (platform.IsPresent() && platform.IsZuvGame()) ZuvRandom::InitState(platform.GetASeed());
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

void VedErireAdapter::GameFinished(int32_t points) {
    IGamePlatform& platform = Platform();
    if (IsTutorial() || !platform.IsPresent()) return;
    MatchIds ids{platform.GetMatchID(), platform.GetTournamentID(), platform.GetPlayerID(), points};
    const AdapterGame& game = CurrentGame();
    EventProperties properties = game.matchRecord ? game.matchRecord(ids) : EventProperties{};
    platform.SendEngagementEvent(game.gameplayEvent, properties);
    platform.GameEnds(static_cast<float>(points));
}

void VedErireAdapter::ShowTutorial() {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent() && platform.HasGameRules()) platform.ShowQuickTutorial();
}

bool VedErireAdapter::IsPlatformPresent() {
    return Platform().IsPresent();
}

void VedErireAdapter::SkipInteractiveTutorial(const std::string& game) {
    IGamePlatform& platform = Platform();
    if (platform.IsPresent()) platform.SkipInteractiveTutorial(game);
}

void VedErireAdapter::StartRecordVideo() {
    if (IsTutorial()) return;
    ZuvEvents::BeginRecordVideo();
    _startRecording = true;
}

void VedErireAdapter::StopRecordVideo() {
    if (IsTutorial()) return;
    ZuvEvents::EndRecordVideo();
}

void VedErireAdapter::SetGameplayPaused(bool paused) {
    if (IsTutorial()) return;
    if (paused) {
        ZuvEvents::PauseVideoRecording();
        return;
    }
    if (_startRecording)
        ZuvEvents::ResumeVideoRecording();
    else
        ZuvEvents::BeginRecordVideo();
    _startRecording = true;
}

void VedErireAdapter::UploadPartialPoints(int32_t points) {
    IGamePlatform& platform = Platform();
    if (IsTutorial() || !platform.IsPresent() || !platform.IsZuvGame()) return;
    platform.GameSaveScore(static_cast<float>(points));
}

void VedErireAdapter::SendFinalScore(int32_t points) {
    IGamePlatform& platform = Platform();
    if (IsTutorial() || !platform.IsPresent()) return;
    platform.SendFinalScore(static_cast<float>(points));
}

void VedErireAdapter::SetPlatformForTests(std::shared_ptr<IGamePlatform> platform) {
    CurrentPlatform() = platform ? std::move(platform) : std::make_shared<ZuvPlatform>();
}

void VedErireAdapter::SetRandomSourceForTests(std::function<int32_t(int32_t, int32_t)> source) {
    RandomSource() = std::move(source);
}

void VedErireAdapter::ResetForTests() {
    CurrentPlatform() = std::make_shared<ZuvPlatform>();
    RandomSource() = {};
    CurrentGame() = {};
    _startRecording = false;
}

}  // namespace Kits
