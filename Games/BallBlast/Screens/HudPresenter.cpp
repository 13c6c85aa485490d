/*
 * Runs the top bar of a match: builds it, shows the score and the clock, and passes the pause
 * press on to the state model. Initialize finds the view and the timer and hooks the score
 * callback; the methods that use those pointers check them for null. The clock text is redrawn on
 * SECOND_ELAPSED from the timer's remaining time, not counted here, while state changes start and
 * pause that timer. The listener for the event lives from OnActivated to OnDeactivated.
 */
#include "Games/BallBlast/Screens/HudPresenter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Models/TimerData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so each byte is taken as unsigned
    // char; with a signed char, bytes above 127 would be passed as negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void HudView::OnEnable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Add(this, &HudView::PressedPause);
}

void HudView::OnDisable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Remove(this, &HudView::PressedPause);
}

void HudView::PressedPause() {
    // A press before SetActions finds no action and does nothing.
    if (_clickedPause) _clickedPause();
}

void HudView::SetScore(const std::string& score) { Write(scoreTxt, score); }
void HudView::SetTime(const std::string& time) { Write(timeTxt, time); }

void HudView::SetTitles(const std::string& scoreTitle, const std::string& timeTitle) {
    Write(scoreTitleTxt, scoreTitle);
    Write(timeTitleTxt, timeTitle);
}

void HudView::SetTimeColor(Engine::Color color) {
    if (Engine::Text* time = timeTxt.Get()) time->SetColor(color);
}

void HudView::ResetTimeColor() { SetTimeColor(_originalTimerColor); }

Engine::Rect HudView::GetHudPanelRect() const {
    const Engine::RectTransform* panel = _hudPanel.Get();
    return panel ? Engine::RectTransformUtility::ScreenRect(panel) : Engine::Rect{};
}

Engine::Template HudView::PlaceholderTemplate() {
    return Engine::Template(
        "Hud",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<HudView>();
            Engine::GameObject* bar =
                WB::TintedBox("Bar", root.transform(), {0, 200}, {0, -100}, {0.1f, 0.12f, 0.3f, 0.9f});
            // Anchored to both top corners, the bar takes its parent's width plus a size delta of
            // 0 and is 200 high; with a centred pivot, the -100 puts its upper edge on the
            // parent's.
            if (Engine::RectTransform* rect = WB::RectOf(bar)) {
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetSizeDelta({0, 200});
                rect->SetAnchoredPosition({0, -100});
            }
            view->_hudPanel = WB::RectOf(bar);
            Engine::Transform* t = bar->transform();
            view->scoreTitleTxt = WB::FitLabel("ScoreTitle", t, {300, 60}, {-330, 45}, 40, "SCORE");
            view->scoreTxt = WB::FitLabel("Score", t, {300, 90}, {-330, -35}, 70, "0");
            view->timeTitleTxt = WB::FitLabel("TimeTitle", t, {300, 60}, {0, 45}, 40, "TIME");
            view->timeTxt = WB::FitLabel("Time", t, {300, 90}, {0, -35}, 70, "3:00");
            // Read from the finished label, so ResetTimeColor goes back to the color the clock was
            // built with.
            view->_originalTimerColor = view->timeTxt->color();
            view->_pauseButton = WB::LabelledButton("PauseButton", t, {220, 110}, {380, 0}, {0.95f, 0.8f, 0.25f, 1},
                                                    "PAUSE", 40, Engine::Color{0.1f, 0.1f, 0.2f, 1});
        },
        true);
}

std::string HudPresenter::ClockText(int seconds) {
    // Below zero counts as zero, since a negative remainder would print a minus sign after the
    // colon. So 185 gives 3:05, 59 gives 0:59 and -4 gives 0:00.
    seconds = std::max(seconds, 0);
    // The largest int gives 35791394:07, which is 11 characters and the ending zero, so 16 bytes
    // are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void HudPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<HudView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    if (_view) {
        _view->SetScore("0");
        _view->SetActions([this] { ClickedPause(); });
        if (_LocalizationData)
            _view->SetTitles(Upper(_LocalizationData->GetText("#UIscore")),
                             Upper(_LocalizationData->GetText("#UItiempo")));
        // The model gets the bar's screen rectangle as the panel is laid out at this moment; it is
        // not measured again later.
        if (gameData) gameData->HudPanelRect = _view->GetHudPanelRect();
        if (_timerData) _view->SetTime(ClockText(static_cast<int>(_timerData->TotalPlayTime().count())));
    }
    // Set even without a view, as ChangedScore does its own check.
    if (gameData) gameData->SetActions([this](int total) { ChangedScore(total); });
}

void HudPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher) _Dispatcher->AddListener(EventConstants::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
}

void HudPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher) _Dispatcher->RemoveListener(EventConstants::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
}

void HudPresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::Play:
            InitTimer();
            break;
        case State::Pause:
        case State::GameOver:
            if (_timerData) _timerData->PausePlayTime();
            break;
        default:
            break;
    }
}

void HudPresenter::InitTimer() {
    // Play can be entered again after a pause; the check keeps that from starting the clock anew.
    // Continuing it is the pause screen's job.
    if (_timerData && !_timerData->IsPlayTimerInitialized()) _timerData->InitPlayTime();
}

void HudPresenter::SecondElapsed(int /*elapsed*/) {
    if (!_view || !_timerData) return;
    const int remaining = static_cast<int>(_timerData->GameTimeRemaining());
    _view->SetTime(ClockText(remaining));
    // At 31 the clock has its original color, at 30 it turns red, and from 29 down neither branch
    // runs, so it stays red.
    if (remaining == TIME_TO_CHANGE_RED)
        _view->SetTimeColor({1, 0, 0, 1});
    else if (remaining > TIME_TO_CHANGE_RED)
        _view->ResetTimeColor();
}

void HudPresenter::ChangedScore(int total) {
    if (_view) _view->SetScore(std::to_string(total));
}

void HudPresenter::ClickedPause() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

Engine::Template HudPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<HudPresenter>("HudPresenter", HudView::PlaceholderTemplate());
}

}  // namespace BallBlast
