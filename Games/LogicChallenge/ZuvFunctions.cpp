/*
 * Stands between the game's static calls and the match platform, deciding for each call whether it
 * goes through. One living instance takes the platform and seeds the match in Start, and its
 * stored flag then answers IsDebug. Score saving, match end and recording pass through Skipped,
 * while draws, the final score and best scores ask only IsDebug.
 */
#include "Games/LogicChallenge/ZuvFunctions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"

using Kits::MatchPlatform;

void ZuvFunctions::Awake() {
    // The first instance wins; a later one removes its whole game object.
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void ZuvFunctions::Start() {
    // A duplicate may still reach Start before its destruction takes effect, and must not take the
    // platform or seed again.
    if (_instance != this) return;
    MatchPlatform::Platform().Take();
    // Read once, after Take; IsDebug relies on this value for as long as the instance lives.
    _isDebug = !MatchPlatform::IsPresent();
    if (!_isDebug && !IsTutorial()) MatchPlatform::SeedMatch();
}

void ZuvFunctions::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real instance.
    if (_instance == this) _instance = nullptr;
}

bool ZuvFunctions::IsDebug() {
    return _instance ? _instance->_isDebug : !MatchPlatform::IsPresent();
}

// Any missing link in the chain answers false, so the tutorial is recognised only once the manager
// has its game controller.
bool ZuvFunctions::IsTutorial() {
    const Logic::ManagerController* controller = Logic::ManagerController::Instance();
    const Logic::MinigameManager* manager = controller ? controller->MinigameManager() : nullptr;
    const Logic::GameController* game = manager ? manager->GetGameController() : nullptr;
    return game && game->IsTutorial();
}

int32_t ZuvFunctions::ZuvGameGetRandom(int32_t min, int32_t max) {
    if (IsDebug()) return Engine::Random::Range(min, max);
    return Kits::VedErireAdapter::GetRandomNumber(min, max);
}

void ZuvFunctions::VedErireSaveCurrentScore(int32_t score) {
    if (!Skipped()) MatchPlatform::SaveRunningScore(false, score);
}

void ZuvFunctions::ZuvGameEndMatch(int32_t score) {
    if (!Skipped()) MatchPlatform::EndMatch(false, score);
}

void ZuvFunctions::VedErireStartRecordVideo() {
    if (!Skipped()) MatchPlatform::BeginRecording(false);
}

void ZuvFunctions::VedErirePausetRecordVideo() {
    if (!Skipped()) MatchPlatform::PauseRecording(false);
}

void ZuvFunctions::VedErireResumeRecordVideo() {
    if (!Skipped()) MatchPlatform::ResumeRecording(false);
}

void ZuvFunctions::VedErireEndRecordVideo() {
    if (!Skipped()) MatchPlatform::EndRecording(false);
}

void ZuvFunctions::SendFinalScore(int32_t score) {
    if (!IsDebug()) MatchPlatform::SendFinalScore(false, score);
}

std::optional<int32_t> ZuvFunctions::BestDayScore() {
    // An empty result keeps having no platform apart from a best score of 0.
    if (IsDebug()) return std::nullopt;
    return MatchPlatform::BestScoreToday(false);
}

std::optional<int32_t> ZuvFunctions::BestAllTimeScore() {
    if (IsDebug()) return std::nullopt;
    return MatchPlatform::BestScoreAllTime(false);
}
