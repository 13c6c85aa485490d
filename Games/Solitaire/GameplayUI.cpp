/*
 * Runs the match clock, counts the points on the HUD and shows each change as a flying label.
 * Update takes the frame time off the clock, and UpdateTimer turns what is left into the figures,
 * the minute notices and the blinking; at zero the match is asked to finish. SetPoints stores and
 * reports the new total, while UpdatePoints moves the shown number towards it frame by frame.
 * After InitializeTimer the clock stands still until SetStopTime(false).
 */
#include "Games/Solitaire/GameplayUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {

// The label's text is the counter's only state, so the shown number is read back from it. Text
// with no number at its start, such as an empty one, reads as 0.
int ShownNumber(const Engine::Text& label) {
    const std::string& text = label.text();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc{} ? value : 0;
}

Engine::Color Mix(Engine::Color from, Engine::Color to, float p) {
    return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
            from.a + (to.a - from.a) * p};
}

}  // namespace

// Rounds up to whole minutes and never goes below 0: 299.5 s and 240.5 s give 5, 240 s gives 4.
int GameplayUI::CurrentMinute(float r) {
    // Counted up: a clock at exactly 300 s is in its fifth minute, not its sixth, and a clock at
    // exactly 0 has finished.
    return std::max(static_cast<int>(std::ceil(r / SECONDS_PER_MINUTE)), 0);
}

std::string GameplayUI::FormatTime(float r) {
    // Written as a negation so that NaN ends here too, along with zero and the negative rest a
    // last frame can leave.
    if (!(r > 0)) return "0:00:00";
    // For 299.5 s this gives 4 minutes, 299 % 60 = 59 seconds and 29950 mod 100 = 50 hundredths,
    // so "4:59:50". The parts are cut, not rounded up.
    const int minutes = static_cast<int>(std::floor(r / SECONDS_PER_MINUTE));
    const int seconds = static_cast<int>(r) % SECONDS_PER_MINUTE;
    const int hundredths = static_cast<int>(std::floor(std::fmod(r * 100.0f, 100.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", minutes, seconds, hundredths);
    return text;
}

void GameplayUI::Awake() {
    if (Engine::Button* button = _rollBackButton.Get())
        button->onClick.Add(this, &GameplayUI::OnRollBackButtonTapped);
    if (Engine::Button* button = _pauseButton.Get())
        button->onClick.Add(this, &GameplayUI::OnLeaveGameButtonTapped);
}

void GameplayUI::Start() {
    if (Engine::Text* label = _pointsLabel.Get()) label->SetText("0");
    if (Engine::Text* label = _pointsDifferenceLabel.Get()) {
        // A flight stops over where the label was laid out, so that place is kept before a flight
        // moves the label.
        _differenceLabelIntermediatePosition = label->transform()->position();
        label->SetColor(TransparentColor);
    }
    // The game manager sets the clock up in the frame the HUD is made, before this runs; clearing
    // the marker then would show the notice of the minute the match starts in.
    if (!_timerSet) _lastMinuteLabelShown = -1;
    SetRollBackButtonEnabled(false);
}

void GameplayUI::Update() {
    if (!_stopTime) {
        _timeRemaining -= Engine::Time::deltaTime();
        if (_timeRemaining > 0) {
            UpdateTimer();
        } else {
            // The figures are not repainted on this path; SetStopTime does that, and its repaint
            // writes 0:00:00 and can bring the notice for minute 0.
            OnTimeFinished();
            // Without a match to stop it the clock would end the match again every frame.
            if (!_stopTime) SetStopTime(true);
        }
    }
    // Outside the clock test, so the count still reaches the total after the clock has stopped.
    UpdatePoints();
}

void GameplayUI::SetPoints(int points, std::optional<Engine::Vector3> origin) {
    if (points == _points) return;
    const Engine::Vector3 from = origin ? *origin : PointsLabelPosition();
    const Engine::Vector3 offset = from;
    // The length is squared, so this tests for a position within about 0.00001 of the zero point.
    // Such a position starts no flying label, but the total is still stored and reported.
    if (Engine::Vector3::Dot(offset, offset) >= 1e-10f) {
        // One label serves every change, so a flight under way is stopped before the next takes
        // the label over.
        if (_pointsDifferenceRoutineStarted) StopRoutine(_pointsDifferenceRoutine);
        // A loss shows where the points are, not at the move.
        const Engine::Vector3 start = points <= _points ? PointsLabelPosition() : from;
        _pointsDifferenceRoutineStarted = true;
        // Started before _points changes below, because the routine subtracts the old total to get
        // the difference.
        _pointsDifferenceRoutine = StartRoutine(ShowPointsDifferenceAnimation(points, start));
    }
    _points = points;
    Kits::VedErireAdapter::UploadPartialPoints(points);
}

void GameplayUI::InitializeTimer(float time) {
    _stopTime = true;
    SetTimeRemaining(time);
}

void GameplayUI::SetTimeRemaining(float timeRemaining) {
    _timeRemaining = timeRemaining;
    // The minute under way counts as shown, so that no notice comes until the clock passes into
    // the next one.
    _lastMinuteLabelShown = CurrentMinute(timeRemaining);
    _timerSet = true;
    UpdateTimer();
}

void GameplayUI::SetStopTime(bool stopped) {
    _stopTime = stopped;
    UpdateTimer();
}

void GameplayUI::SetRollBackButtonEnabled(bool enabled) {
    if (Engine::Button* button = _rollBackButton.Get()) button->SetInteractable(enabled);
}

std::string GameplayUI::GetTimeRemainingFormatted() const {
    // The label comes first so that callers get the very text on the screen; without one the same
    // format is built from the clock.
    if (const Engine::Text* label = _countdownLabel.Get()) return label->text();
    return FormatTime(_timeRemaining);
}

void GameplayUI::OnLeaveGameButtonTapped() {
    GameManager* manager = GameManager::SharedManager();
    if (!manager) return;
    // Counts the tap itself, whatever the player then answers.
    manager->GameplayInfo().AddPauseClick();
    manager->ShowConfirmationMessage();
}

void GameplayUI::OnRollBackButtonTapped() {
    if (GameManager* manager = GameManager::SharedManager()) {
        manager->GameplayInfo().AddReturnButtonCount();
        manager->LaunchTutorialEvents("ROLLBACK");
        manager->RollBackLastAction();
    }
    // Comes last, so the button ends up off even if the rollback switched it on. Another call to
    // SetRollBackButtonEnabled is needed before the next undo.
    SetRollBackButtonEnabled(false);
}

void GameplayUI::OnTimeFinished() {
    if (GameManager* manager = GameManager::SharedManager()) manager->FinishGame(true);
}

void GameplayUI::UpdateTimer() {
    const float r = _timeRemaining;
    if (Engine::Text* label = _countdownLabel.Get()) label->SetText(FormatTime(r));
    const int minute = CurrentMinute(r);
    // A notice comes when the minute count drops: at 300 s the count is 5, and the first repaint
    // at or below 240 s gives 4. A marker of -1 brings a notice at once.
    if (_lastMinuteLabelShown == -1 || minute < _lastMinuteLabelShown) ShowMinutesRemaining(minute);
    BlinkClockIfNeeded();
}

void GameplayUI::UpdatePoints() {
    Engine::Text* label = _pointsLabel.Get();
    if (!label) return;
    int shown = ShownNumber(*label);
    // Far from the total the step is a share of the gap, so large changes catch up fast. Near the
    // end the integer division gives 0, and the minimum of 1 keeps the count moving until it
    // arrives.
    const int step = std::max(std::abs(_points - shown) / SCALE_FACTOR_POINTS, 1);
    if (shown < _points) {
        shown += step;
        label->SetColor(_increasingPointsColor);
    } else if (shown > _points) {
        shown -= step;
        label->SetColor(LOSS_COLOR);
    } else {
        label->SetColor(Engine::Color::White());
    }
    label->SetText(std::to_string(shown));
}

void GameplayUI::ShowMinutesRemaining(int minutes) {
    Engine::Text* notice = _minutesRemainingLabel.Get();
    // Set even without a notice label; otherwise UpdateTimer would call here again at every
    // repaint of that minute.
    _lastMinuteLabelShown = minutes;
    if (!notice) return;
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    std::string text;
    if (minutes == 1)
        text = texts->GetLocalizedValue("#GAMEPLAY_ONE_MINUTE_REMAINING");
    else if (minutes == 0)
        text = texts->GetLocalizedValue("#GAMEPLAY_TIME_FINISHED");
    else
        text = texts->GetLocalizedValueReplacingText("#GAMEPLAY_MINUTES_REMAINING", std::to_string(minutes));
    notice->SetText(text);
    // The notice is switched off between showings, so it is switched on before its clip plays. The
    // rewind restarts the clip when an earlier notice is still up.
    notice->gameObject()->SetActive(true);
    if (auto* animation = notice->GetComponent<Engine::Animation>()) {
        animation->Rewind();
        animation->Play();
    }
}

void GameplayUI::BlinkClockIfNeeded() {
    if (_timeRemaining > TIME_TO_BLINK_CLOCK) return;
    Engine::Image* clock = _clock.Get();
    if (!clock) return;
    // A triangle wave with a period of 2 s: p is 0 (white) at time 0, 0.5 at 0.5 s, 1 (the full
    // clock red) at 1 s and 0.5 again at 1.5 s.
    const float p = std::clamp(1.0f - std::fabs(std::fmod(Engine::Time::time(), 2.0f) - 1.0f), 0.0f, 1.0f);
    clock->SetColor(Mix(Engine::Color::White(), _redColorForClock, p));
}

Engine::Vector3 GameplayUI::PointsLabelPosition() const {
    if (const Engine::Text* label = _pointsLabel.Get()) return label->transform()->position();
    return {};
}

void GameplayUI::PlaceDifferenceLabel(Engine::Vector3 position) {
    if (Engine::Text* label = _pointsDifferenceLabel.Get()) label->transform()->SetPosition(position);
}

// Flies the label to its stopover, holds it there, then fades it. A change from 100 to 130 reads
// "+30", one from 100 to 85 reads "-15". Text, colour and place are all set at the start, so
// nothing remains from a flight stopped midway.
Engine::Routine GameplayUI::ShowPointsDifferenceAnimation(int newPoints, Engine::Vector3 origin) {
    const int difference = newPoints - _points;
    _points = newPoints;
    Engine::Text* label = _pointsDifferenceLabel.Get();
    if (!label) co_return;
    Engine::Color color = difference < 1 ? LOSS_COLOR : _increasingPointsColor;
    label->SetText(difference < 1 ? std::to_string(difference) : "+" + std::to_string(difference));
    label->SetColor(color);
    PlaceDifferenceLabel(origin);

    const Engine::Vector3 pause = _differenceLabelIntermediatePosition;
    float t = 0.01f;
    while (t < DIFFERENCE_FLY_TIME) {
        PlaceDifferenceLabel(
            Engine::Vector3::Lerp(origin, pause, std::clamp(t / DIFFERENCE_FLY_TIME, 0.0f, 1.0f)));
        t += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    PlaceDifferenceLabel(pause);

    co_await Engine::WaitSeconds{DIFFERENCE_HOLD_TIME};

    t = DIFFERENCE_FADE_TIME;
    while (t > 0) {
        // As t runs down to 0 the opacity falls from 1 towards 0, and the same ratio, turned
        // round, carries a gain from the stopover to the points.
        color.a = t / DIFFERENCE_FADE_TIME;
        label->SetColor(color);
        // A gain goes home into the points; a loss fades where it is.
        if (difference > 0)
            PlaceDifferenceLabel(Engine::Vector3::Lerp(
                pause, PointsLabelPosition(), std::clamp(1.0f - t / DIFFERENCE_FADE_TIME, 0.0f, 1.0f)));
        t -= Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    label->SetColor(TransparentColor);
    PlaceDifferenceLabel(PointsLabelPosition());
}

Engine::Template GameplayUI::PlaceholderTemplate() {
    return Engine::Template(
        "GameplayUI",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Wakes with its references in place.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rt->SetAnchors({0, 1}, {1, 1});
                rt->SetPivot({0.5f, 1});
                rt->SetSizeDelta({0, 150});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.05f, 0.25f, 0.12f, 0.9f});
            auto* hud = root.AddComponent<GameplayUI>();
            Engine::Transform* t = root.transform();

            Engine::Text* caption = Label("PointsCaption", t, {220, 44}, {-700, 38});
            caption->SetText("POINTS");
            caption->SetFontSize(32);
            caption->SetColor(Engine::Color::White());
            hud->_pointsLabel = Label("PointsLabel", t, {220, 70}, {-700, -20});
            hud->_pointsLabel->SetText("0");
            hud->_pointsLabel->SetFontSize(52);
            hud->_pointsLabel->SetColor(Engine::Color::White());
            hud->_pointsDifferenceLabel = Label("PointsDifferenceLabel", t, {160, 60}, {-450, -20});
            hud->_pointsDifferenceLabel->SetFontSize(40);

            // A plain sign beside the figures; it blinks red in the last 30 seconds.
            Engine::Image* clock = Picture("ClockIcon", t, {50, 50}, {-130, 0});
            hud->_clock = clock;
            hud->_countdownLabel = Label("CountdownLabel", t, {260, 70}, {60, 0});
            hud->_countdownLabel->SetText(FormatTime(300));
            hud->_countdownLabel->SetFontSize(48);
            hud->_countdownLabel->SetColor(Engine::Color::White());

            Engine::Text* undo = nullptr;
            hud->_rollBackButton = TextButton("RollBackButton", t, {180, 90}, {500, 0}, &undo);
            undo->SetText("UNDO");
            undo->SetFontSize(34);
            undo->SetColor(Engine::Color::Black());
            Engine::Text* pause = nullptr;
            hud->_pauseButton = TextButton("PauseButton", t, {180, 90}, {720, 0}, &pause);
            pause->SetText("PAUSE");
            pause->SetFontSize(34);
            pause->SetColor(Engine::Color::Black());

            // The notice shows below the bar and hides itself at the end of its clip.
            Engine::Text* notice = Label("MinutesRemainingLabel", t, {700, 90}, {0, -200});
            notice->SetFontSize(54);
            notice->SetColor({1, 0.85f, 0.2f, 1});
            auto* animation = notice->gameObject()->AddComponent<Engine::Animation>();
            auto clip = std::make_shared<Engine::AnimationClip>("MinutesRemaining", 2.0f);
            // Fires at the very end of the clip, 2 s in; its name must match the handler
            // registered below.
            clip->AddEventAtNormalizedTime(1.0f, "HideNotice");
            animation->AddClip(clip, clip->name);
            animation->clip = clip;
            animation->playAutomatically = false;
            Engine::GameObject* noticeObject = notice->gameObject();
            Engine::AnimationEvents::Register(notice, "HideNotice",
                                              [noticeObject] { noticeObject->SetActive(false); });
            noticeObject->SetActive(false);
            hud->_minutesRemainingLabel = notice;

            // Awake takes the buttons from the references to add its listeners, so the object is
            // activated only once they are set.
            root.SetActive(true);
        },
        true);
}

}  // namespace Solitaire
