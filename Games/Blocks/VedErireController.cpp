/*
 * Passes the block game's recording, score and random-number requests to the shared match
 * platform, each behind a guard. CanCall covers the recording calls, and CanScore adds the
 * conditions for anything that reports a score. The functions are static and work without an
 * instance; the component itself only seeds the match when it wakes and keeps the single instance.
 */
#include "Games/Blocks/VedErireController.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace QNU {

using Kits::MatchPlatform;

bool VedErireController::CanCall() {
    return AppConfig::IS_ZUV_SDK && !(gamePlay && gamePlay->IsTutorial);
}

bool VedErireController::CanScore() {
    // IsPresent is tested before the platform is asked about its game, so the order of these
    // conditions matters.
    return CanCall() && MatchPlatform::IsPresent() && MatchPlatform::Platform().IsZuvGame();
}

void VedErireController::SeedFromMatch() {
    if (!AppConfig::IS_ZUV_SDK) return;
    if (!MatchPlatform::SeedMatch()) return;
    // _seed is only a copy for reading and falls back to 0 when the platform reports no seed.
    _seed = MatchPlatform::SeededWith().value_or(0);
#ifdef ZUV_DEVELOPER_TOOLS
    // The seed tells the match's shapes: developer builds only.
    Engine::Debug::Log("SEED : " + std::to_string(_seed));
#endif
}

void VedErireController::InitVedErire() {
    if (CanCall()) MatchPlatform::BeginRecording(false);
}

void VedErireController::BeginRecordVideo() {
    InitVedErire();
}

void VedErireController::UpdateScore(int32_t score) {
    if (CanScore()) MatchPlatform::SaveRunningScore(false, score);
}

void VedErireController::SubmitScore(int32_t score) {
    UpdateScore(score);
}

void VedErireController::EndGame(int32_t score) {
    if (CanScore()) MatchPlatform::EndMatch(false, score);
}

void VedErireController::OpenQuickTutorial() {
    if (CanCall() && MatchPlatform::IsPresent()) MatchPlatform::Platform().ShowQuickTutorial();
}

void VedErireController::PauseRecording(bool pause) {
    if (!CanCall()) return;
    if (pause)
        MatchPlatform::PauseRecording(false);
    else
        MatchPlatform::ResumeRecording(false);
}

void VedErireController::PushFirstTouch() {
    // During a match the running score and the pushed partial score are the same call.
    UpdateScore(-1);
}

void VedErireController::SendFinalScore(int32_t score) {
    if (!CanScore()) return;
    MatchPlatform::EndRecording(false);
    MatchPlatform::SaveRunningScore(false, score);
    MatchPlatform::SendFinalScore(false, score);
}

int32_t VedErireController::ZuvRandomRange(int32_t x, int32_t y) {
    // The upper bound is left out: (0, 3) gives 0, 1 or 2.
    if (AppConfig::IS_ZUV_SDK) return Kits::VedErireAdapter::GetRandomNumber(x, y);
    return Engine::Random::Range(x, y);
}

void VedErireController::Awake() {
    if (!_instance)
        _instance = this;
    else if (_instance != this)
        Engine::Destroy(gameObject());
    SeedFromMatch();
}

void VedErireController::OnDestroy() {
    // A duplicate destroyed by Awake is not _instance, so its end leaves the first one registered.
    if (_instance == this) _instance = nullptr;
}

}  // namespace QNU
