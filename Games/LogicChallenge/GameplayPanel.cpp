#include "Games/LogicChallenge/GameplayPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Core/Time.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

// A number with the format "00": rounded to the nearest whole, at least two digits.
std::string TwoDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
    return text;
}

}  // namespace

std::string GameplayPanel::FormatSequenceClock(float seconds) {
    const int s = std::max(0, static_cast<int>(std::ceil(seconds)));
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string GameplayPanel::FormatMinigameClock(float seconds) {
    const float t = std::max(0.f, seconds);
    return TwoDigits(std::fmod(t, 60.f)) + "." + TwoDigits((t - std::floor(t)) * 100.f);
}

std::string GameplayPanel::FormatUsedTime(float seconds) {
    const float t = std::max(0.f, seconds);
    return TwoDigits(std::floor(t / 60.f)) + ":" + TwoDigits(std::fmod(t, 60.f)) + "." +
           TwoDigits((t - std::floor(t)) * 100.f);
}

void GameplayPanel::Update() {
    CountdownStep();
    ClockStep();
}

void GameplayPanel::ResetData() {
    _pointsShown = 0;
    pointsText = "0";
    roundText = "ROUND 1";
    multiplierText.clear();
    _countDownStarted = false;
    _lastCountdownNumber = -1;
    sequenceClockText = "00:60";
    minigameClockText = "10.00";
}

void GameplayPanel::StartCountDown(int total) {
    ResetData();
    _countDownTotal = static_cast<float>(total);
    _countDownEndTime = Engine::Time::time() + _countDownTotal;
    countdownShown = true;
    _countDownStarted = true;
}

void GameplayPanel::CountdownStep() {
    if (!_countDownStarted) return;
    const int n = static_cast<int>(std::ceil(_countDownEndTime - Engine::Time::time()));
    if (n == _lastCountdownNumber) return;
    _lastCountdownNumber = n;
    countdownText = std::to_string(n);
    if (n < 1) EndCountdown();
}

void GameplayPanel::EndCountdown() {
    countdownShown = false;
    _countDownStarted = false;
    if (MinigameManager* sequence = Sequence()) sequence->EndCountdown();
    if (ManagerController* root = ManagerController::Instance())
        if (root->AudioManager()) root->AudioManager()->SwitchToMinigameMusic();
    ZuvFunctions::VedErireStartRecordVideo();
    ZuvFunctions::VedErireSaveCurrentScore(-1);
}

void GameplayPanel::MinigameSequenceStarted() {
    if (const MinigameManager* sequence = Sequence()) _gameplayEndTime = sequence->GetRemainingTime();
}

void GameplayPanel::ClockStep() {
    MinigameManager* sequence = Sequence();
    if (!sequence || sequence->MinigameState() != Enums::MinigameState::Started) return;
    const GameController* game = sequence->GetGameController();
    if (game && game->IsTutorial()) return;
    _gameplayEndTime -= Engine::Time::deltaTime();
    sequence->SetRemainingTime(_gameplayEndTime);
    sequenceClockText = FormatSequenceClock(_gameplayEndTime);
    minigameClockText = FormatMinigameClock(sequence->GetRemainingMinigameTime());
}

void GameplayPanel::Btn_PauseGameplay() {
    if (MinigameManager* sequence = Sequence()) sequence->PauseMinigame();
}

void GameplayPanel::Btn_ResetMinigame() {
    if (MinigameManager* sequence = Sequence()) sequence->ResetMinigame();
}

void GameplayPanel::OnGetFocus(float time, float /*points*/) {
    _gameplayEndTime = time;
    if (time <= 0) sequenceClockText = "00:00";
    if (MinigameManager* sequence = Sequence()) sequence->SetRemainingTime(time);
    ClockStep();
}

void GameplayPanel::EnablePanel(bool enable) {
    panelShown = enable;
    if (!enable) return;
    const MinigameManager* sequence = Sequence();
    const MinigameData* data = sequence ? sequence->CurrentMinigameData() : nullptr;
    inGameTipText = data ? data->InGameTipText : std::string();
    inGameTipShown = true;
    if (!sequence) return;
    const float remaining = sequence->GetRemainingTime();
    sequenceClockText = TwoDigits(std::floor(remaining / 60.f)) + ":" + TwoDigits(std::fmod(remaining, 60.f));
}

void GameplayPanel::AddPoints(int points) {
    _pointsShown += points;
    pointsText = std::to_string(_pointsShown);
}

void GameplayPanel::UpdateBustCounter(int currentBusts) {
    bustsShown = currentBusts;
}

void GameplayPanel::SetTimeBonusText(int bonus) {
    timeBonusText = std::to_string(bonus);
}

void GameplayPanel::StartNewRound(int round) {
    roundText = "ROUND " + std::to_string(round);
}

void GameplayPanel::SetInGameTip(const std::string& text, const std::string& /*icon*/, Engine::Color /*color*/) {
    inGameTipText = text;
}

void GameplayPanel::DisplayCorrectResultSprite(int multiplier, int /*basePoints*/) {
    multiplierText = "x" + std::to_string(multiplier);
}

void GameplayPanel::DisplayIncorrectResultSprite(bool /*isFinalBust*/, int multiplier, int /*basePoints*/) {
    multiplierText = multiplier > 1 ? "x" + std::to_string(multiplier) : std::string();
}

}  // namespace Logic
