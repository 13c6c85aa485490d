#include "Games/Sumtor/GameplayUI.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

namespace {
GameManager* Manager() {
    return GameManager::SharedManager();
}

bool TutorialDone() {
    GameManager* manager = Manager();
    return !manager || manager->IsTutorialDone();
}

std::string Localized(const std::string& key) {
    return GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

void SetText(Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void SetButton(Engine::Ref<Engine::Button>& button, bool enabled) {
    if (Engine::Button* b = button.Get()) b->SetInteractable(enabled);
}

Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void GameplayUI::Awake() {
    // Before the first set-up, which asks for the minute notices from 4 on.
    _lastMinuteLabelShown = -1;
    _points = 0;
    m_rollBackEnabled = false;
    m_pauseEnabled = false;
    SetButton(_rollBackButton, false);
    SetButton(_rollBackButtonNew, false);
    SetButton(_pauseButton, false);
}

void GameplayUI::OnEnable() {
    SetText(_rollBackButtonNewText, Localized("#GAMEPLAY_UNDO"));
    SetText(_tapColumnText, Localized("#TUTORIAL_TAP_COLUMN"));
    SetText(_try21, Localized("#TUTORIAL_SUM21"));
}

void GameplayUI::Update() {
    if (!_stopped && TutorialDone()) {
        _timeRemaining -= Engine::Time::deltaTime();
        if (_timeRemaining > 0.0f) {
            UpdateTimer();
        } else {
            GameManager* manager = Manager();
            if (!manager || !manager->IsAnyAnimationPlaying()) OnTimeFinished();
        }
    }
}

void GameplayUI::InitializeTimer(float time) {
    _timeRemaining = time;
    _stopped = true;
    _lastMinuteLabelShown = static_cast<int>(std::floor(time / 60.0f)) + 1;
    UpdateTimer();
}

std::string GameplayUI::FormatTime(float remaining) {
    if (remaining <= 0.0f) return "0:00:00";
    const int minutes = static_cast<int>(std::floor(remaining / 60.0f));
    const int seconds = static_cast<int>(remaining) % 60;
    const int hundredths = static_cast<int>(std::floor(std::fmod(remaining * 100.0f, 100.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", minutes, seconds, hundredths);
    return text;
}

void GameplayUI::UpdateTimer() {
    m_clockText = FormatTime(_timeRemaining);
    SetText(_countdownLabel, m_clockText);
    const int minutes = static_cast<int>(std::floor(_timeRemaining / 60.0f)) + 1;
    if ((_lastMinuteLabelShown == -1 || _lastMinuteLabelShown > minutes) && TutorialDone())
        ShowMinutesRemaining(minutes);
    if (static_cast<int>(_timeRemaining) == 90) SetClockColor(_creamColorForClock);
    if (_timeRemaining <= TIME_REMAINING_TO_MAKE_CLOCK_BLINK) {
        const float x = std::fmod(Engine::Time::time(), 2.0f);
        SetClockColor(Mix(_creamColorForClock, _redColorForClock, 1.0f - std::fabs(x - 1.0f)));
    }
}

void GameplayUI::ShowMinutesRemaining(int minutes) {
    if (minutes < 1) return;
    m_minutesNotice = minutes == 1 ? Localized("#GAMEPLAY_ONE_MINUTE_REMAINING")
                                   : GameLocalizationManager::Instance()->GetLocalizedValueReplacingText(
                                         "#GAMEPLAY_MINUTES_REMAINING", std::to_string(minutes));
    if (Engine::Text* label = _minutesRemainingLabel.Get()) {
        label->SetText(m_minutesNotice);
        label->gameObject()->SetActive(true);
    }
    _lastMinuteLabelShown = minutes;
}

void GameplayUI::SetClockColor(Engine::Color color) {
    m_clockColor = color;
    if (Engine::Image* clock = _clock.Get()) clock->SetColor(color);
    if (Engine::Text* label = _countdownLabel.Get()) label->SetColor(color);
}

void GameplayUI::SetTimeRemaining(float time, bool stopped) {
    _timeRemaining = time;
    _stopped = stopped;
}

Engine::Vector3 GameplayUI::GetClockPositionForPoints() const {
    if (const Engine::Text* label = _countdownLabel.Get()) return label->transform()->position();
    return {};
}

void GameplayUI::AddError() {
    if (_userFails >= MAX_ERRORS) return;
    if (Engine::Image* mark = _errorIndicators[static_cast<std::size_t>(_userFails)].Get())
        mark->SetSprite(_gameErrorSprite);
    ++_userFails;
    if (_userFails == MAX_ERRORS && TutorialDone()) {
        if (GameManager* manager = Manager()) manager->FinishGame(FinishedType::BY_OUT_OF_MOVEMENTS);
        ShowGameFinishedByOutOfMoves();
    }
}

void GameplayUI::RemoveError() {
    if (_userFails <= 0) return;
    if (Engine::Image* mark = _errorIndicators[static_cast<std::size_t>(_userFails - 1)].Get())
        mark->SetSprite(_whiteCircleSprite);
    --_userFails;
}

void GameplayUI::ClearErrors() {
    _userFails = 0;
    for (auto& mark : _errorIndicators)
        if (Engine::Image* image = mark.Get()) image->SetSprite(_whiteCircleSprite);
}

void GameplayUI::SetRollBackButtonEnabled(bool enabled) {
    if (!TutorialDone()) return;
    m_rollBackEnabled = enabled;
    SetButton(_rollBackButton, enabled);
    SetButton(_rollBackButtonNew, enabled);
}

void GameplayUI::SetPauseButtonInteractable(bool enabled) {
    m_pauseEnabled = enabled;
    SetButton(_pauseButton, enabled);
}

void GameplayUI::OnLeaveGameButtonTapped() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->GameplayInfo().AddPauseClick();
    manager->ShowConfirmationMessage();
}

void GameplayUI::OnTutorialButtonPressed() {
    if (GameManager* manager = Manager()) manager->ShowConfirmationMessage();
    VedErireAdapter::ShowTutorial();
}

void GameplayUI::OnRollBackButtonTapped() {
    StartRoutine(RollbackWhenPossible());
}

Engine::Routine GameplayUI::RollbackWhenPossible() {
    GameManager* manager = Manager();
    if (!manager) co_return;
    Engine::WaitWhile moving([manager] { return manager->GetBoard() && manager->GetBoard()->AnyCardInMovement; });
    co_await moving;
    manager->GameplayInfo().AddReturnButtonCount();
    manager->RollBackLastAction();
    if (manager->IsTutorialDone()) {
        SetRollBackButtonEnabled(false);
    } else if (ITutorialFlow* tutorial = manager->Tutorial()) {
        tutorial->StepAfterUndo();
    }
}

void GameplayUI::ShowEndNotice(const char* key) {
    m_endNotice = Localized(key);
    if (Engine::Text* label = _endOfGameLabel.Get()) {
        label->SetText(m_endNotice);
        label->gameObject()->SetActive(true);
    }
}

void GameplayUI::ShowGameFinishedByOutOfMoves() {
    ShowEndNotice("#GAMEPLAY_OUT_OF_MOVEMENTS");
}

void GameplayUI::ShowGameFinishedByCompletion() {
    ShowEndNotice("#GAMEPLAY_GAME_COMPLETE");
}

void GameplayUI::OnTimeFinished() {
    if (GameManager* manager = Manager()) manager->FinishGame(FinishedType::BY_TIMEOUT);
    ShowEndNotice("#GAMEPLAY_OUT_OF_TIME");
}

void GameplayUI::ShowPointsCompletionAnimation(Engine::Vector3, bool, bool, bool, int, bool) {}

void GameplayUI::ShowNoBustBonus(Engine::Vector3) {}

}  // namespace Sumtor
