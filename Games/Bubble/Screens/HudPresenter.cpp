/*
 * Shows score, remaining time and bonus time during a match and passes the pause button's press to
 * the state machine. The view only holds widgets and draws what it is told, while the presenter
 * listens to the dispatcher, the score model and the state changes and decides what to show. Start
 * joins the two and looks up the timer model, so clock events that come before it are ignored. The
 * presenter also drives the clock itself: the first shot starts it and the end of the match pauses
 * it.
 */
#include "Games/Bubble/Screens/HudPresenter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/MatchScore.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// Works byte by byte, so "Tiempo" gives "TIEMPO", while in the default C locale the bytes of
// accented UTF-8 letters stay as they are. The lambda takes unsigned char because toupper is
// undefined for negative char values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void HudView::OnEnable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Add(this, &HudView::PressedPause);
}

void HudView::OnDisable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Remove(this, &HudView::PressedPause);
}

// The press goes through the callback set by the presenter, so the view needs no knowledge of the
// state machine; before SetActions a press does nothing.
void HudView::PressedPause() {
    if (_clickedPause) _clickedPause();
}

void HudView::SetScore(const std::string& score) {
    if (Engine::Text* text = scoreTxt.Get()) text->SetText(score);
}

void HudView::SetTime(const std::string& time) {
    if (Engine::Text* text = timeTxt.Get()) text->SetText(time);
}

void HudView::SetTitles(const std::string& scoreTitle, const std::string& timeTitle) {
    if (Engine::Text* text = scoreTitleTxt.Get()) text->SetText(scoreTitle);
    if (Engine::Text* text = timeTitleTxt.Get()) text->SetText(timeTitle);
}

void HudView::SetTimeColor(Engine::Color color) {
    if (Engine::Text* text = timeTxt.Get()) text->SetColor(color);
}

void HudView::SetTimerOverrideSorting(bool on) {
    if (Engine::Canvas* canvas = _timerCanvas.Get()) canvas->SetOverrideSorting(on);
}

Engine::Rect HudView::GetHudPanelRect() const {
    const Engine::RectTransform* panel = _hudPanel.Get();
    // In screen pixels, as the aim compares the pointer with it.
    return panel ? Engine::RectTransformUtility::ScreenRect(panel) : Engine::Rect{};
}

// Despite its name, startPosition is where the text stops and is read, not where it sets out from:
// it moves there from wherever it is, waits stepTime, then leaves for endPosition. The duration
// counts for each move, so the extra-time call with 1 and 0.5 lasts 0.5 + 1 + 0.5 = 2 seconds.
void HudView::TextAnimation(Engine::Text* text, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                            float stepTime, float duration) {
    // The flag keeps Complete away from the sequence until one has been built. It is not cleared
    // afterwards, so later calls also complete a sequence that has already ended.
    if (_hasBonusAnimation) _bonusTimeAnimation.Complete();
    if (!text) return;
    Engine::Transform* t = text->transform();
    _bonusTimeAnimation = Engine::Tween::NewSequence();
    _bonusTimeAnimation.Append(Engine::Tween::LocalMove(t, startPosition, duration).SetEase(Engine::Ease::OutBack));
    _bonusTimeAnimation.AppendInterval(stepTime);
    _bonusTimeAnimation.Append(Engine::Tween::LocalMove(t, endPosition, duration).SetEase(Engine::Ease::InBack));
    _bonusTimeAnimation.Play();
    _hasBonusAnimation = true;
}

Engine::Template HudView::PlaceholderTemplate() {
    return Engine::Template(
        "Hud",
        [](Engine::GameObject& root) {
        WB::Stretch(&root);
        auto* view = root.AddComponent<HudView>();
        Engine::GameObject* bar = WB::TintedBox("Bar", root.transform(), {0, 200}, {0, -100}, {0.1f, 0.2f, 0.4f, 1});
        if (Engine::RectTransform* rect = WB::RectOf(bar)) {
            // Anchored to both top corners, the bar takes its parent's width, so the size delta of
            // 0 adds nothing to it and 200 is the plain height.
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetSizeDelta({0, 200});
            rect->SetAnchoredPosition({0, -100});
        }
        view->_hudPanel = WB::RectOf(bar);
        Engine::Transform* t = bar->transform();
        view->scoreTitleTxt = WB::FitLabel("ScoreTitle", t, {300, 60}, {-330, 45}, 40, "SCORE");
        view->scoreTxt = WB::FitLabel("Score", t, {300, 90}, {-330, -35}, 70, "0");
        Engine::GameObject* clock = WB::Element("Clock", t, {300, 200}, {0, 0});
        // The clock has a canvas of its own so that SetTimerOverrideSorting changes the order of
        // the time and its title alone, not of the score or the pause button.
        view->_timerCanvas = clock->AddComponent<Engine::Canvas>();
        view->timeTitleTxt = WB::FitLabel("TimeTitle", clock->transform(), {300, 60}, {0, 45}, 40, "TIME");
        view->timeTxt = WB::FitLabel("Time", clock->transform(), {300, 90}, {0, -35}, 70, "1:30");
        view->_pauseButton = WB::LabelledButton("PauseButton", t, {220, 110}, {380, 0}, {0.95f, 0.8f, 0.25f, 1},
                                                "PAUSE", 40, Engine::Color{0.1f, 0.1f, 0.2f, 1});
        // Created at the height of _endTimePosition, where each run of the animation also leaves
        // it. It hangs from the root and not from the bar, so both positions below are relative to
        // the root.
        view->_extraTimeText = WB::FitLabel("ExtraTime", root.transform(), {300, 80}, {0, 2000}, 60, "+11 s",
                                            {0.4f, 1, 0.4f, 1});
        view->_startTimePosition = {0, 700, 0};
        view->_endTimePosition = {0, 2000, 0};
        },
        true);
}

std::string HudPresenter::ClockText(int seconds) {
    // Negative time shows as "0:00". For 125 seconds, 125 / 60 = 2 and 125 % 60 = 5 give "2:05";
    // even the largest int needs only 12 characters with the terminator, so the buffer holds any
    // result.
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void HudPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<HudView>() : nullptr;
    if (_view) {
        _view->SetScore("0");
        _view->SetActions([this] { ClickedPause(); });
        if (_LocalizationData)
            _view->SetTitles(Upper(_LocalizationData->GetText("#UIscore")),
                             Upper(_LocalizationData->GetText("#UItiempo")));
    }
    if (auto* gameData = dynamic_cast<GameData*>(_GameData)) {
        // The rectangle is measured once, here; a later change of the panel's size or place does
        // not reach the model through this class.
        if (_view) gameData->HudPanelRect = _view->GetHudPanelRect();
        gameData->SetActions([this](int score) { ChangedScore(score); });
    }
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // The clock does not run until the first shot, so the full play time is shown until the first
    // elapsed second replaces it.
    if (_view) _view->SetTime(ClockText(static_cast<int>(TimerData::TotalPlayTime().count())));
}

void HudPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(TimerData::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
    _Dispatcher->AddListener(TimerData::ADD_TIME_BONUS, this, &HudPresenter::DoExtraTimeAnimation);
    _Dispatcher->AddListener(MatchScore::DOUBLE_COLOR_BONUS, this, &HudPresenter::DoDoubleColorBonusAnimation);
    _Dispatcher->AddListener(MatchScore::COLOR_BONUS, this, &HudPresenter::DoColorBonusAnimation);
}

void HudPresenter::OnDisable() {
    Presenter::OnDisable();
    if (!_Dispatcher) return;
    // Each removal must name the same event and method as its AddListener in OnEnable; a listener
    // added there needs its counterpart here, or it would stay registered while the presenter is
    // disabled.
    _Dispatcher->RemoveListener(TimerData::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
    _Dispatcher->RemoveListener(TimerData::ADD_TIME_BONUS, this, &HudPresenter::DoExtraTimeAnimation);
    _Dispatcher->RemoveListener(MatchScore::DOUBLE_COLOR_BONUS, this, &HudPresenter::DoDoubleColorBonusAnimation);
    _Dispatcher->RemoveListener(MatchScore::COLOR_BONUS, this, &HudPresenter::DoColorBonusAnimation);
}

void HudPresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::Shoot:
            // Shoot comes again with every ball, so the check lets only the first one start the
            // clock; without it each shot would initialise the play time anew.
            if (_timerData && !_timerData->IsPlayTimerInitialized()) _timerData->InitPlayTime();
            break;
        case State::Pause:
            if (_view) _view->SetTimerOverrideSorting(true);
            break;
        case State::Tutorial:
            if (_view) _view->SetTimerOverrideSorting(false);
            break;
        case State::GameOver:
            if (_timerData) _timerData->PausePlayTime();
            break;
        default:
            break;
    }
}

void HudPresenter::SecondElapsed(int /*seconds*/) {
    if (!_view || !_timerData) return;
    // The time comes from the model and not from the event's argument, so added bonus time is
    // included.
    const int left = _timerData->GameTimeRemaining();
    _view->SetTime(ClockText(left));
    // At 31 the original colour is set, at 30 the text turns red, and from 29 down it is left as
    // it is. If a bonus lifts the time above 30 again, the next tick restores the original colour.
    if (left == TIME_TO_CHANGE_RED)
        _view->SetTimeColor(RED);
    else if (left > TIME_TO_CHANGE_RED)
        _view->ResetTimeColor();
}

void HudPresenter::ChangedScore(int score) {
    if (_view) _view->SetScore(std::to_string(score));
}

void HudPresenter::ClickedPause() {
    // Only asks for the pause; the HUD itself reacts when the state machine reports Pause to
    // ChangedState.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

void HudPresenter::DoExtraTimeAnimation() {
    if (_view) _view->ExtraTimeAnimation();
}

Engine::Template HudPresenter::PlaceholderTemplate() {
    return PresenterOver<HudPresenter>("HudPresenter", HudView::PlaceholderTemplate());
}

}  // namespace Bubble
