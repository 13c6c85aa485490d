/*
 * Drives the in-game display. Each frame Update counts the clock down outside the tutorial,
 * redraws it or ends the match on timeout, and then moves the shown points towards their target.
 * Points are two numbers: _points is the target that scoring and undo change, and m_counter is
 * what the label shows while it catches up. InitializeTimer leaves the clock stopped, so
 * SetStopped or SetTimeRemaining has to start it. Notices, colours and button states are also kept
 * in members, so the getters answer even where the scene sets no label or button.
 */
#include "Games/Sumtor/GameplayUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/PauseMenu.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

namespace {
GameManager* Manager() {
    return GameManager::SharedManager();
}

ISoundManager* Sounds() {
    GameManager* manager = Manager();
    return manager ? manager->SoundManager() : nullptr;
}

// Without a manager the tutorial counts as done, so the clock still runs and the buttons still
// respond.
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

// Linear blend, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped, so callers keep
// it within 0 to 1.
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void GameplayUI::Awake() {
    // Before the first set-up, which asks for the minute notices from 4 on.
    _lastMinuteLabelShown = -1;
    _points = 0;
    m_counter = 0;
    SetText(_pointsLabel, "0");
    // The place where the scene puts the label is the halfway stop of its later flights. It has to
    // be read here, before an animation moves the label away.
    if (Engine::Text* label = _pointsDifferenceLabel.Get())
        _differenceLabelIntermediatePosition = label->transform()->position();
    SetDifferenceAlpha(0.0f);
    // Set directly, because SetRollBackButtonEnabled does nothing during the tutorial and would
    // leave the undo buttons as the scene has them.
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
            // A running animation holds the timeout back; the test repeats on later frames until
            // it ends. The label meanwhile keeps its last positive time, as UpdateTimer is not
            // called at 0 or below.
            if (!manager || !manager->IsAnyAnimationPlaying()) OnTimeFinished();
        }
    }
    UpdatePointsCounter();
}

void GameplayUI::InitializeTimer(float time) {
    _timeRemaining = time;
    _stopped = true;
    // Matches the number UpdateTimer works out for the same time, so the set-up itself shows no
    // notice. For 180 s both give 4; just below 180 s UpdateTimer gets 3, and the first notice
    // appears.
    _lastMinuteLabelShown = static_cast<int>(std::floor(time / 60.0f)) + 1;
    UpdateTimer();
}

// Minutes are not padded, while seconds and hundredths take two digits. 75.25 s gives 1 minute, 75
// % 60 = 15 seconds and 7525 mod 100 = 25 hundredths: "1:15:25".
std::string GameplayUI::FormatTime(float remaining) {
    if (remaining <= 0.0f) return "0:00:00";
    const int minutes = static_cast<int>(std::floor(remaining / 60.0f));
    const int seconds = static_cast<int>(remaining) % 60;
    const int hundredths = static_cast<int>(std::floor(std::fmod(remaining * 100.0f, 100.0f)));
    // Written by hand: the clock is formatted every frame.
    std::string text = std::to_string(minutes);
    // Both parts stay below 100, so one division and one remainder give exactly their two digits.
    for (const int part : {seconds, hundredths}) {
        text += ':';
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
}

void GameplayUI::UpdateTimer() {
    m_clockText = FormatTime(_timeRemaining);
    SetText(_countdownLabel, m_clockText);
    // Rounds up to the minute being played: 119.9 s gives 1 + 1 = 2 and 59.9 s gives 0 + 1 = 1. A
    // notice is due when this falls below the last one shown, or when none has been recorded yet
    // (-1).
    const int minutes = static_cast<int>(std::floor(_timeRemaining / 60.0f)) + 1;
    if ((_lastMinuteLabelShown == -1 || _lastMinuteLabelShown > minutes) && TutorialDone())
        ShowMinutesRemaining(minutes);
    // True for the whole second from 90 up to 91, so the cream colour is set again on each frame
    // in it.
    if (static_cast<int>(_timeRemaining) == 90) SetClockColor(_creamColorForClock);
    if (_timeRemaining <= TIME_REMAINING_TO_MAKE_CLOCK_BLINK) {
        // A triangle wave with a period of two seconds: x = 0 gives cream, x = 0.5 an even mix, x
        // = 1 full red, and then it falls back to cream as x nears 2.
        const float x = std::fmod(Engine::Time::time(), 2.0f);
        SetClockColor(Mix(_creamColorForClock, _redColorForClock, 1.0f - std::fabs(x - 1.0f)));
    }
}

// Recording the minute here is what keeps UpdateTimer from repeating the notice and its sound on
// the next frame. Values below 1 are ignored and leave the record unchanged.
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
    if (ISoundManager* sounds = Sounds()) sounds->PlayClockTickingSound();
}

void GameplayUI::SetClockColor(Engine::Color color) {
    m_clockColor = color;
    if (Engine::Image* clock = _clock.Get()) clock->SetColor(color);
    if (Engine::Text* label = _countdownLabel.Get()) label->SetColor(color);
}

// Changes the time only: the label, the clock's colour and the minute record stay as they were
// until UpdateTimer runs again.
void GameplayUI::SetTimeRemaining(float time, bool stopped) {
    _timeRemaining = time;
    _stopped = stopped;
}

Engine::Vector3 GameplayUI::GetClockPositionForPoints() const {
    if (const Engine::Text* label = _countdownLabel.Get()) return label->transform()->position();
    return {};
}

// _userFails is both the count and the index of the next mark to fill, so the early return also
// keeps the index within the array. The third error fills mark 2 and ends the match; in the
// tutorial it fills the mark and nothing more.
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

// Works back from the last filled mark: with two errors, mark 1 turns white and the count drops to
// 1. With none it does nothing.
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

// Ignored until the tutorial is done. Both layouts' buttons are switched together, so either
// arrangement shows the right state.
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

// Waits until no card on the board is moving before it undoes anything, and does not wait if there
// is no board. Undos made in the tutorial are counted in the match record too.
Engine::Routine GameplayUI::RollbackWhenPossible() {
    GameManager* manager = Manager();
    if (!manager) co_return;
    Engine::WaitWhile moving([manager] { return manager->GetBoard() && manager->GetBoard()->AnyCardInMovement; });
    co_await moving;
    manager->GameplayInfo().AddReturnButtonCount();
    manager->RollBackLastAction();
    // After a normal undo the button goes off until someone enables it again. In the tutorial that
    // call would be ignored, so the tutorial flow is told to take its next step instead.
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
    if (ISoundManager* sounds = Sounds()) sounds->PlayEndGameOutOfMovements();
}

void GameplayUI::ShowGameFinishedByCompletion() {
    ShowEndNotice("#GAMEPLAY_GAME_COMPLETE");
    if (ISoundManager* sounds = Sounds()) sounds->PlayEndGameComplete();
}

void GameplayUI::OnTimeFinished() {
    if (GameManager* manager = Manager()) manager->FinishGame(FinishedType::BY_TIMEOUT);
    ShowEndNotice("#GAMEPLAY_OUT_OF_TIME");
    if (ISoundManager* sounds = Sounds()) sounds->PlayEndGameOutOfTime();
}

void GameplayUI::Start() {
    ShowNewLayout(PauseMenu::IsNewLayoutEnabled());
    UpdateCustomization();
}

void GameplayUI::ShowNewLayout(bool showNew) {
    if (Engine::GameObject* layout = _newLayoutContainer.Get()) layout->SetActive(showNew);
    if (Engine::GameObject* layout = _oldLayoutContainer.Get()) layout->SetActive(!showNew);
}

// Where the popup is not set or returns no sprite, the pictures and card backs stay as they are.
void GameplayUI::UpdateCustomization() {
    CustomizePopup* customize = _customizePopup.Get();
    const Engine::Sprite* background = customize ? customize->GetStoredBackgroundSprite() : nullptr;
    for (Engine::Image* image : {_backgroundImage.Get(), _backgroundFadeImage.Get()}) {
        if (!image || !background) continue;
        image->SetSprite(background);
        // The picture shows in its own colours.
        image->SetColor(Engine::Color::White());
    }
    GameManager* manager = Manager();
    if (Board* board = manager ? manager->GetBoard() : nullptr)
        if (const Engine::Sprite* back = customize ? customize->GetStoredCardReverseSprite() : nullptr)
            board->SetCardReverse(back);
}

// Sets target and shown number together, so the counter jumps to the value instead of running to
// it.
void GameplayUI::SetPoints(int points) {
    _points = points;
    m_counter = points;
    SetText(_pointsLabel, std::to_string(points));
}

Engine::Vector3 GameplayUI::CounterPosition() const {
    if (const Engine::Text* label = _pointsLabel.Get()) return label->transform()->position();
    return {};
}

void GameplayUI::UpdatePointsCounter() {
    if (m_counter == _points) {
        if (Engine::Text* label = _pointsLabel.Get()) label->SetColor(Engine::Color::White());
        return;
    }
    // A tenth of the remaining gap, at least 1, so the count slows as it nears the target: from 0
    // to 100 it shows 10, 19, 27 and so on. The step is never larger than the gap, so the target
    // is not overshot. It advances per frame, not per second.
    const int step = std::max(1, std::abs(_points - m_counter) / 10);
    const bool rising = m_counter < _points;
    m_counter += rising ? step : -step;
    if (Engine::Text* label = _pointsLabel.Get()) {
        label->SetText(std::to_string(m_counter));
        label->SetColor(rising ? _increasingPointsColor : _redColorForClock);
    }
}

void GameplayUI::ShowPointsCompletionAnimation(Engine::Vector3 origin, bool hasBlackJack, bool sums21,
                                               bool has5Cards, int completionsInARow, bool multi) {
    float delay = 0.0f;
    const bool elements[] = {hasBlackJack, sums21, has5Cards, completionsInARow > 1};
    for (int i = 0; i < 4; ++i) {
        // Skipped elements add no delay, so the badges shown stay evenly spaced. A twenty-one with
        // a streak of 3 gives delays of 0 and 0.5 s. A streak of 1 earns no badge.
        if (!elements[i]) continue;
        PlayAnimation(origin, i == 0, i == 1, i == 2, i == 3 ? completionsInARow : 0, false, delay, multi);
        delay += BADGE_STEP_DELAY;
    }
}

void GameplayUI::PlayNoBustBonusAnimation(Engine::Vector3 origin) {
    PlayAnimation(origin, false, false, false, 0, true, 0.0f, false);
}

void GameplayUI::PlayAnimation(Engine::Vector3 origin, bool hasBlackJack, bool sums21, bool has5Cards,
                               int completionsInARow, bool noBust, float delay, bool multi) {
    GameManager* manager = Manager();
    Board* board = manager ? manager->GetBoard() : nullptr;
    // Badges are placed under the board when there is one, otherwise under this display.
    Engine::Transform* parent = board ? board->transform() : transform();
    const Engine::Template& badgeTemplate =
        _pointsImageTemplate ? _pointsImageTemplate : PointsImageAnimationController::PlaceholderTemplate();
    Engine::GameObject* object = Engine::Instantiate(badgeTemplate, parent);
    auto* badge = object->GetComponent<PointsImageAnimationController>();
    if (!badge) badge = object->AddComponent<PointsImageAnimationController>();
    // The multi mark and the location are set before either show call starts the badge.
    badge->_isMulti = multi;
    badge->PlaceInLocation(origin);
    if (noBust)
        badge->ShowNoBustBonus();
    else
        badge->ShowAnimations(hasBlackJack, sums21, has5Cards, completionsInARow, delay);
}

void GameplayUI::AddPointsTextAnimation(int points, Engine::Vector3 origin) {
    if (points == 0) return;
    // There is a single flying label, so an earlier flight is stopped before a new one takes it
    // over. The flag guards the handle, which is empty until the first flight.
    if (_hasPointsCorroutineStarted) StopRoutine(_pointsDifferenceRoutine);
    _hasPointsCorroutineStarted = true;
    _pointsDifferenceRoutine = StartRoutine(ShowPointsDifferenceAnimation(points, origin));
}

Engine::Vector3 GameplayUI::TablePointOnDisplay(Engine::Vector3 point) const {
    const Engine::Text* label = _pointsDifferenceLabel.Get();
    const Engine::Canvas* canvas = label ? label->canvas() : nullptr;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!canvas || !camera || canvas->rootCanvas()->renderMode() == Engine::RenderMode::WorldSpace) return point;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point);
    return {screen.x, screen.y, 0};
}

// The difference is taken before the target is replaced: going from 120 back to 90 flies "-30"
// from the counter.
void GameplayUI::RollbackPoints(int newPoints) {
    AddPointsTextAnimation(newPoints - _points, CounterPosition());
    _points = newPoints;
}

// Takes the match's points as the new target without a flying label; the counter then runs there
// by itself.
void GameplayUI::SynchronizePoints() {
    if (GameManager* manager = Manager()) _points = manager->GetPoints();
}

// Hides the label and puts it back at the counter. _points is left alone, so the counter keeps
// running to its target.
void GameplayUI::StopDifferenceAnimation() {
    if (!_hasPointsCorroutineStarted) return;
    SetDifferenceAlpha(0.0f);
    if (Engine::Text* label = _pointsDifferenceLabel.Get()) label->transform()->SetPosition(CounterPosition());
    StopRoutine(_pointsDifferenceRoutine);
}

void GameplayUI::SetDifference(const std::string& text, Engine::Color color, Engine::Vector3 at) {
    m_differenceText = text;
    m_differenceColor = color;
    if (Engine::Text* label = _pointsDifferenceLabel.Get()) {
        label->SetText(text);
        label->SetColor(color);
        label->transform()->SetPosition(at);
    }
}

// Changes the opacity only; red, green and blue stay as SetDifference last stored them.
void GameplayUI::SetDifferenceAlpha(float alpha) {
    m_differenceColor.a = alpha;
    if (Engine::Text* label = _pointsDifferenceLabel.Get()) label->SetColor(m_differenceColor);
}

// Flies the label from the origin to its halfway place in 0.45 s, holds it for 0.3 s and fades it
// in 0.2 s. A gain drifts into the counter while it fades; a loss fades where it stands.
Engine::Routine GameplayUI::ShowPointsDifferenceAnimation(int difference, Engine::Vector3 origin) {
    // The counter's target moves now, not when the match's points changed.
    _points += difference;
    const bool positive = difference >= 1;
    const Engine::Color green{0.2f, 0.85f, 0.2f, 1.0f};
    // Negative numbers already carry their minus sign, so only gains need a sign added.
    SetDifference(positive ? "+" + std::to_string(difference) : std::to_string(difference),
                  positive ? green : _redColorForClock, origin);
    Engine::Text* label = _pointsDifferenceLabel.Get();
    const Engine::Vector3 middle = _differenceLabelIntermediatePosition;
    for (float t = 0.01f; t < DIFFERENCE_MOVE_DURATION; t += Engine::Time::deltaTime()) {
        if (label) label->transform()->SetPosition(Engine::Vector3::Lerp(origin, middle, t / DIFFERENCE_MOVE_DURATION));
        co_await Engine::NextFrame{};
    }
    if (label) label->transform()->SetPosition(middle);
    co_await Engine::WaitSeconds(DIFFERENCE_WAIT);
    const Engine::Vector3 counter = CounterPosition();
    for (float t = 0.01f; t < DIFFERENCE_FADE_DURATION; t += Engine::Time::deltaTime()) {
        const float share = t / DIFFERENCE_FADE_DURATION;
        SetDifferenceAlpha(1.0f - share);
        if (label && positive) label->transform()->SetPosition(Engine::Vector3::Lerp(middle, counter, share));
        co_await Engine::NextFrame{};
    }
    // The loop ends before the share reaches 1, so the last opacity and position are set outright.
    // A loss also returns to the counter here, already invisible.
    SetDifferenceAlpha(0.0f);
    if (label) label->transform()->SetPosition(counter);
}

}  // namespace Sumtor
