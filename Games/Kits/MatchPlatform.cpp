/*
 * Forwards a game's match calls to one shared platform object and remembers the result of the last
 * seeding attempt. The methods fetch the platform through Platform() on each call, so a
 * replacement made by SetPlatformForTests takes effect from the next call. Score and event calls
 * stop at the tutorial flag or an absent manager, while the recording calls go to ZuvEvents and
 * check the flag alone. SeedMatch has to run before SeededWith can answer a seed.
 */
#include "Games/Kits/MatchPlatform.h"

#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"

namespace Kits {

using VEDErire::ZuvEvents;
using VEDErire::ZuvRandom;

namespace {

// Built on the first call, so static initialisation order does not matter; the reference to the
// pointer lets SetPlatformForTests swap the object.
std::shared_ptr<IGamePlatform>& CurrentPlatform() {
    static std::shared_ptr<IGamePlatform> platform = std::make_shared<ZuvPlatform>();
    return platform;
}

std::optional<int32_t>& LastSeed() {
    static std::optional<int32_t> seed;
    return seed;
}

}  // namespace

IGamePlatform& MatchPlatform::Platform() {
    return *CurrentPlatform();
}

bool MatchPlatform::IsPresent() {
    return Platform().IsPresent();
}

bool MatchPlatform::SeedMatch() {
    // Stored before the check, so a failed attempt clears an earlier match's seed and SeededWith
    // then answers none.
    LastSeed() = MatchSeed();
    // Tests whether a seed exists, not its value: a seed of 0 still seeds the source.
    if (!LastSeed()) return false;
    ZuvRandom::InitState(*LastSeed());
    return true;
}

std::optional<int32_t> MatchPlatform::MatchSeed() {
    IGamePlatform& platform = Platform();
    platform.Take();
    if (!platform.IsPresent() || !platform.IsZuvGame()) return std::nullopt;
    return platform.GetASeed();
}

std::optional<int32_t> MatchPlatform::SeededWith() {
    return LastSeed();
}

std::string MatchPlatform::TopicId() {
    const IGamePlatform& platform = Platform();
    if (!platform.IsPresent() || !platform.IsZuvGame()) return {};
    return platform.GetTopicId();
}

std::string MatchPlatform::GameID() {
    const IGamePlatform& platform = Platform();
    return platform.IsPresent() ? platform.GetGameID() : std::string();
}

std::string MatchPlatform::StorageBaseUrl() {
    const IGamePlatform& platform = Platform();
    return platform.IsPresent() ? platform.GetStorageBaseUrl() : std::string();
}

void MatchPlatform::SendGameplayEvent(bool tutorial, const std::string& name, const EventProperties& properties) {
    IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return;
    platform.SendEngagementEvent(name, properties);
}

void MatchPlatform::SaveRunningScore(bool tutorial, int32_t points) {
    IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return;
    // A float holds every whole number exactly up to 16,777,216, so scores of that size or less
    // convert unchanged.
    platform.GameSaveScore(static_cast<float>(points));
}

void MatchPlatform::SendFinalScore(bool tutorial, int32_t points) {
    IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return;
    platform.SendFinalScore(static_cast<float>(points));
}

std::optional<int32_t> MatchPlatform::BestScoreToday(bool tutorial) {
    const IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return std::nullopt;
    return platform.GetBestScoreToday();
}

std::optional<int32_t> MatchPlatform::BestScoreAllTime(bool tutorial) {
    const IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return std::nullopt;
    return platform.GetBestScoreAllTime();
}

void MatchPlatform::EndMatch(bool tutorial, int32_t points) {
    IGamePlatform& platform = Platform();
    if (tutorial || !platform.IsPresent()) return;
    platform.GameEnds(static_cast<float>(points));
}

void MatchPlatform::BeginRecording(bool tutorial) {
    if (!tutorial) ZuvEvents::BeginRecordVideo();
}

void MatchPlatform::PauseRecording(bool tutorial) {
    if (!tutorial) ZuvEvents::PauseVideoRecording();
}

void MatchPlatform::ResumeRecording(bool tutorial) {
    if (!tutorial) ZuvEvents::ResumeVideoRecording();
}

void MatchPlatform::EndRecording(bool tutorial) {
    if (!tutorial) ZuvEvents::EndRecordVideo();
}

void MatchPlatform::SetPlatformForTests(std::shared_ptr<IGamePlatform> platform) {
    // LastSeed is left alone here: SeededWith keeps answering the earlier seed until SeedMatch
    // runs again.
    CurrentPlatform() = platform ? std::move(platform) : std::make_shared<ZuvPlatform>();
}

}  // namespace Kits
