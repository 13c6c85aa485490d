/*
 * Keeps the time, score, double-score badge and pause button of the match up to date. The
 * presenter listens to the notices TimerData raises and to GameData's score callback, and passes
 * ready values to the view, which owns the animations. Scores travel as totals, and both halves
 * derive the change from the view's accumulated score. Control also flows the other way: the first
 * Play state starts the play clock, the double-score notices switch the booster in GameData, and a
 * pause press becomes a request to StateData.
 */
#include "Games/Bingo/TopBarPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

// ---- the view ----

void TopBarView::Start() {
    // Remembered before any animation moves the label, since AddScore slides it back to this x at
    // the end.
    if (Engine::Text* message = _scoreMessage.Get()) _initialPosScoreMessage = message->transform()->localPosition().x;
    ShowScoreText(0);
}

void TopBarView::OnEnable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Add(this, &TopBarView::PressedPause);
}

void TopBarView::OnDisable() {
    // Paired with OnEnable, so a bar that is hidden and shown again still handles one press once.
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Remove(this, &TopBarView::PressedPause);
}

void TopBarView::PressedPause() {
    // _canPause is checked here too, so blocking a pause does not rest on the button's look alone.
    if (_canPause && _clickedPause) _clickedPause();
}

void TopBarView::ShowScoreText(int value) {
    // LateUpdate steps on from this value, so it must follow whatever is written to the label.
    _shownScore = value;
    if (Engine::Text* text = _scoreTxt.Get()) text->SetText(std::to_string(value));
}

void TopBarView::SetTime(const std::string& text) {
    if (Engine::Text* time = _timeTxt.Get()) time->SetText(text);
}

void TopBarView::SetTimeColor(Engine::Color timeColor) {
    if (Engine::Text* time = _timeTxt.Get()) time->SetColor(timeColor);
}

void TopBarView::ScaleAnimation() {
    Engine::Text* time = _timeTxt.Get();
    // The pulse loops without end, so a second call would put another scale tween on the same
    // label; _pulsing lets only the first through.
    if (!time || _pulsing) return;
    _pulsing = true;
    Engine::Tween::Scale(time->transform(), 1.15f, 0.8f).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(time);
}

void TopBarView::ShowMulti() {
    if (Engine::CanvasGroup* badge = _x2Canvas.Get()) badge->SetAlpha(1);
}

void TopBarView::QuitMulti() {
    if (Engine::CanvasGroup* badge = _x2Canvas.Get()) badge->SetAlpha(0);
}

void TopBarView::SetMultiTime(const std::string& value) {
    if (Engine::Text* text = _x2Text.Get()) text->SetText(value);
}

void TopBarView::SetPauseButton(bool canPause) {
    _canPause = canPause;
    if (Engine::Button* button = _pauseButton.Get()) button->SetInteractable(canPause);
}

void TopBarView::ShowExtraTime() {
    Engine::CanvasGroup* flash = _extraTimeCanvas.Get();
    if (!flash) return;
    // Fades in over 0.2 s, holds for 1 s and fades out over 0.2 s, about 1.4 s in all. The second
    // tween is created on completion of the first, so the two do not compete for the alpha.
    Engine::Tween::To(flash, [flash] { return flash->alpha(); }, [flash](float a) { flash->SetAlpha(a); }, 1, 0.2f)
        .OnComplete([flash] {
            Engine::Tween::To(flash, [flash] { return flash->alpha(); }, [flash](float a) { flash->SetAlpha(a); }, 0,
                              0.2f)
                .SetDelay(1);
        });
}

// Takes the new total, not the points gained: after 200, a call with 350 is a change of 150. The
// change is worked out before the total is clamped, so going from 30 to -20 announces -50 while
// the counter stops at 0.
void TopBarView::AddScore(int points, const std::string& message) {
    const int previous = _totalAccumulatedScore;
    const int change = points - previous;
    _totalAccumulatedScore = std::max(points, 0);
    _countFrom = previous;
    _countTo = _totalAccumulatedScore;
    _countElapsed = 0;
    _counting = true;
    // A count still under way is cut short: the new one starts from the previous total, not from
    // the figure on screen.
    _shownScore = previous;

    Engine::Text* floating = _scoreMessage.Get();
    if (floating) floating->SetColor(change > 0 ? _correctColor : _errorColor);
    // The earlier slide is finished before the label is set up again; otherwise two sequences
    // would move it at once.
    if (_hasScoreSequence) _scoreMessageSequence.Complete();
    _hasScoreSequence = false;
    // Nothing gained counts as a miss: the message appears in the error colour and no points label
    // is shown.
    if (change == 0) {
        ShowMarkMessage(message, true);
        return;
    }
    if (floating) {
        // Only gains need a sign added, as to_string already writes the minus.
        floating->SetText((change > 0 ? "+" : "") + std::to_string(change));
        floating->gameObject()->SetActive(true);
        Engine::Transform* t = floating->transform();
        _scoreMessageSequence = Engine::Tween::NewSequence();
        // One second in to x 0, 0.3 s of rest and one second back, after which the label is
        // switched off.
        _scoreMessageSequence.Append(Engine::Tween::LocalMoveX(t, 0, 1));
        _scoreMessageSequence.AppendInterval(0.3f);
        _scoreMessageSequence.Append(Engine::Tween::LocalMoveX(t, _initialPosScoreMessage, 1));
        _scoreMessageSequence.OnComplete([this] { DeactiveMessage(); });
        _scoreMessageSequence.Play();
        _hasScoreSequence = true;
    }
    // Larger jumps are not a single mark, and MarkMessageKey has no text for them, so only the
    // points label is shown.
    if (change > 150) return;
    ShowMarkMessage(message, change < 0);
}

void TopBarView::ShowMarkMessage(const std::string& message, bool error) {
    if (_hasMarkSequence) _markMessageSequence.Complete();
    _hasMarkSequence = false;
    Engine::Text* mark = _markMessage.Get();
    if (!mark) return;
    mark->SetText(message);
    // The last run left the label at its end position and faded out, so place, visibility and
    // alpha are all restored before the next one.
    mark->transform()->SetLocalPosition(_initialPosMarkMessage);
    mark->gameObject()->SetActive(true);
    Engine::Color color = error ? RED_TEXT : _markColor;
    color.a = 1;
    mark->SetColor(color);
    _markMessageSequence = Engine::Tween::NewSequence();
    // Slides for 1 s, stays for 1 s and fades for 1 s.
    _markMessageSequence.Append(Engine::Tween::LocalMoveX(mark->transform(), _finalPosMarkMessage.x, 1));
    _markMessageSequence.AppendInterval(1);
    _markMessageSequence.Append(Engine::Tween::To(
        mark, [mark] { return mark->color().a; },
        [mark](float a) {
            // The colour is read back on each step so that only its alpha changes and the red or
            // normal tint survives.
            Engine::Color c = mark->color();
            c.a = a;
            mark->SetColor(c);
        },
        0, 1));
    _markMessageSequence.Play();
    _hasMarkSequence = true;
}

void TopBarView::DeactiveMessage() {
    if (Engine::Text* floating = _scoreMessage.Get()) floating->gameObject()->SetActive(false);
}

// Moves the shown score towards the new total, one step a frame. Gains above 10000 are timed to
// last 2 s: of 20000, 5000 is shown after half a second. Smaller gains advance by 5 below 500 and
// by 20 from there on, so 100 takes 20 frames and 500 takes 25. A loss or an unchanged score skips
// the count and shows the total at once.
void TopBarView::LateUpdate() {
    if (!_counting) return;
    const int change = _countTo - _countFrom;
    int shown = _countTo;
    if (change > 10000) {
        _countElapsed += Engine::Time::deltaTime();
        const float part = std::min(1.0f, _countElapsed / 2);
        shown = _countFrom + static_cast<int>(static_cast<float>(change) * part);
    } else if (change > 0) {
        // The cap stops the last step from passing the total, as with a gain of 12, which runs 5,
        // 10, 12.
        shown = std::min(_countTo, _shownScore + (change < 500 ? 5 : 20));
    }
    ShowScoreText(shown);
    if (shown >= _countTo) _counting = false;
}

Engine::Template TopBarView::PlaceholderTemplate() {
    return Engine::Template(
        "TopBar",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<TopBarView>();
            Engine::GameObject* bar = WB::TintedBox("Bar", root.transform(), {0, 160}, {0, -80}, {0.12f, 0.1f, 0.35f, 1});
            if (Engine::RectTransform* rect = WB::RectOf(bar)) {
                // Anchored to both top corners, so the bar follows the width of its parent; the
                // size delta then adds no width and sets the height to 160.
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetSizeDelta({0, 160});
                rect->SetAnchoredPosition({0, -80});
            }
            Engine::Transform* t = bar->transform();
            WB::FitLabel("TimeTitle", t, {300, 50}, {-360, 40}, 34, "TIME");
            view->_timeTxt = WB::FitLabel("Time", t, {300, 80}, {-360, -25}, 60, "1:30:00");
            WB::FitLabel("ScoreTitle", t, {260, 50}, {0, 40}, 34, "SCORE");
            view->_scoreTxt = WB::FitLabel("Score", t, {260, 80}, {0, -25}, 60, "0");
            view->_pauseButton = WB::LabelledButton("PauseButton", t, {200, 100}, {420, 0}, {0.95f, 0.8f, 0.25f, 1},
                                                    "PAUSE", 36, Engine::Color{0.1f, 0.1f, 0.2f, 1});
            Engine::GameObject* badge = WB::TintedBox("DoubleScore", t, {150, 110}, {220, 0}, {0.9f, 0.3f, 0.6f, 1});
            view->_x2Canvas = badge->AddComponent<Engine::CanvasGroup>();
            // Hidden by alpha rather than by deactivating, as ShowMulti and QuitMulti change
            // nothing but the alpha.
            view->_x2Canvas->SetAlpha(0);
            WB::FitLabel("DoubleTitle", badge->transform(), {140, 50}, {0, 25}, 34, "x2");
            view->_x2Text = WB::FitLabel("DoubleSeconds", badge->transform(), {140, 50}, {0, -25}, 34, "10");
            Engine::GameObject* flash = WB::Element("ExtraTime", root.transform(), {300, 70}, {-420, 800});
            view->_extraTimeCanvas = flash->AddComponent<Engine::CanvasGroup>();
            view->_extraTimeCanvas->SetAlpha(0);
            WB::FitLabel("ExtraTimeText", flash->transform(), {300, 70}, {0, 0}, 44, "+10 s", {0.4f, 1, 0.4f, 1});
            view->_scoreMessage = WB::FitLabel("Points", root.transform(), {260, 70}, {-300, 760}, 48, "+100");
            view->_scoreMessage->gameObject()->SetActive(false);
            view->_markMessage = WB::FitLabel("MarkQuality", root.transform(), {420, 70}, {-200, 690}, 40, "");
            view->_markMessage->gameObject()->SetActive(false);
            // Must agree with where the label was built above, because ShowMarkMessage puts it
            // back here before each slide; only the x of the final position is used.
            view->_initialPosMarkMessage = {-200, 690, 0};
            view->_finalPosMarkMessage = {0, 690, 0};
        },
        true);
}

// ---- the presenter ----

std::string TopBarPresenter::TimeText(float seconds) {
    // Cut to hundredths; the small margin keeps 9.87 from reading 9.869999.
    const long hundredths = std::max(0L, static_cast<long>(std::floor(static_cast<double>(seconds) * 100 + 1e-3)));
    char text[32];
    // Minutes, seconds and hundredths: 83.45 s is 8345 hundredths and reads 1:23:45. Negative
    // times were raised to 0 above, so no part can carry a minus sign.
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

// Grades a mark by the points it brought: 0 or a loss is a miss, 100 still falls in the first
// grade, 120 in the second, and only exactly 150 is perfect. Anything above gives an empty key,
// matching the limit in TopBarView::AddScore.
std::string TopBarPresenter::MarkMessageKey(int change) {
    if (change <= 0) return "#UPS";
    if (change <= 100) return "#BUENAMARCA";
    if (change < 150) return "#MARCAEXPRESS";
    if (change == 150) return "#MARCAPERFECTA";
    return {};
}

GameData* TopBarPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

void TopBarPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<TopBarView>() : nullptr;
    if (_view) _view->SetActions([this] { ClickedPause(); });
    if (GameData* game = Game()) game->SetActions([this](int score) { ChangedScore(score); });
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // Shows the full time before the clock has started, as no elapsed notice arrives until then.
    if (_view && _timerData) _view->SetTime(TimeText(_timerData->TotalPlayTime()));
}

void TopBarPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    // Each listener added here has its counterpart in OnDeactivated; a new one needs both, with
    // the same notice and method.
    _Dispatcher->AddListener(E::MILISECOND_ELAPSED, this, &TopBarPresenter::MilisecondElapsed);
    _Dispatcher->AddListener(E::START_X2, this, &TopBarPresenter::ShowMulti);
    _Dispatcher->AddListener(E::FINISH_X2, this, &TopBarPresenter::QuitMulti);
    _Dispatcher->AddListener(E::SECOND_X2_ELAPSED, this, &TopBarPresenter::MultiSecondsElapsed);
    _Dispatcher->AddListener(E::OPEN_GOLD_BALL_POPUP, this, &TopBarPresenter::OpenBooster);
    _Dispatcher->AddListener(E::OPEN_FREE_MARK_POPUP, this, &TopBarPresenter::OpenBooster);
    _Dispatcher->AddListener(E::CLOSE_GOLD_BALL_POPUP, this, &TopBarPresenter::CloseBooster);
    _Dispatcher->AddListener(E::CLOSE_FREE_MARK_POPUP, this, &TopBarPresenter::CloseBooster);
    _Dispatcher->AddListener(E::ADD_TIME_BONUS, this, &TopBarPresenter::ShowExtraTime);
}

void TopBarPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::MILISECOND_ELAPSED, this, &TopBarPresenter::MilisecondElapsed);
    _Dispatcher->RemoveListener(E::START_X2, this, &TopBarPresenter::ShowMulti);
    _Dispatcher->RemoveListener(E::FINISH_X2, this, &TopBarPresenter::QuitMulti);
    _Dispatcher->RemoveListener(E::SECOND_X2_ELAPSED, this, &TopBarPresenter::MultiSecondsElapsed);
    _Dispatcher->RemoveListener(E::OPEN_GOLD_BALL_POPUP, this, &TopBarPresenter::OpenBooster);
    _Dispatcher->RemoveListener(E::OPEN_FREE_MARK_POPUP, this, &TopBarPresenter::OpenBooster);
    _Dispatcher->RemoveListener(E::CLOSE_GOLD_BALL_POPUP, this, &TopBarPresenter::CloseBooster);
    _Dispatcher->RemoveListener(E::CLOSE_FREE_MARK_POPUP, this, &TopBarPresenter::CloseBooster);
    _Dispatcher->RemoveListener(E::ADD_TIME_BONUS, this, &TopBarPresenter::ShowExtraTime);
}

void TopBarPresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::Play:
            // Play is entered again after each checked number and each pause, so the clock is
            // started only on the first entry.
            if (_timerData && !_timerData->IsPlayTimerInitialized()) _timerData->InitPlayTime();
            break;
        case State::GameOver: {
            const GameData* game = Game();
            // A complete card keeps its time left on show: it becomes the time bonus.
            if (_view && !(game && game->FinishedWithBingo())) _view->SetTime(TimeText(0));
            // Goes straight to the view, since the presenter's own QuitMulti would keep the badge
            // while double-score time is left.
            if (_view) _view->QuitMulti();
            if (_timerData) _timerData->PausePlayTime();
            break;
        }
        default:
            break;
    }
}

void TopBarPresenter::MilisecondElapsed(float seconds) {
    if (!_timerData) return;
    // The payload is the time elapsed; the time left is read from TimerData, which stores it just
    // before raising the notice.
    const float r = _timerData->GameTimeRemainingMiliseconds();
    if (_view) {
        _view->SetTime(TimeText(r));
        // Compares the last reading with this one to act only on the crossing: for a threshold of
        // 10, the step from 10.02 to 9.98 triggers it and later readings do not.
        if (_lastTime > TIME_TO_CHANGE_RED && r <= TIME_TO_CHANGE_RED) _view->SetTimeColor(RED);
        if (_lastTime > TIME_TO_START_SCALE && r <= TIME_TO_START_SCALE) _view->ScaleAnimation();
        // Extra time can lift the clock back over the threshold, and the normal colour then
        // returns.
        if (r > TIME_TO_CHANGE_RED) _view->ResetTimeColor();
    }
    _lastTime = seconds == 0 ? 0 : r;
}

void TopBarPresenter::ChangedScore(int score) {
    if (!_view) return;
    // The change must be taken before AddScore, which overwrites the accumulated total it is
    // measured against.
    const std::string key = MarkMessageKey(score - _view->TotalAccumulatedScore());
    const std::string message = key.empty() || !_LocalizationData ? key : _LocalizationData->GetText(key);
    _view->AddScore(score, message);
}

void TopBarPresenter::ClickedPause() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

void TopBarPresenter::ShowMulti() {
    // The badge and the booster flag in GameData are switched together, here and in QuitMulti, so
    // the display agrees with the scoring.
    if (GameData* game = Game()) game->SetX2Booster(true);
    if (_view) _view->ShowMulti();
}

void TopBarPresenter::QuitMulti() {
    // A booster taken in the last moments keeps the double score on.
    if (_timerData && _timerData->MultiTimeRemaining() > 0) return;
    if (GameData* game = Game()) game->SetX2Booster(false);
    if (_view) _view->QuitMulti();
}

void TopBarPresenter::MultiSecondsElapsed(int seconds) {
    if (_view) _view->SetMultiTime(std::to_string(seconds));
}

void TopBarPresenter::OpenBooster() {
    // No pause can be asked for from the bar while a booster panel is open; CloseBooster lifts
    // this on either panel's closing notice.
    if (_view) _view->SetPauseButton(false);
}

void TopBarPresenter::CloseBooster() {
    if (_view) _view->SetPauseButton(true);
}

void TopBarPresenter::ShowExtraTime() {
    if (_view) _view->ShowExtraTime();
}

Engine::Template TopBarPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<TopBarPresenter>("TopBarPresenter", TopBarView::PlaceholderTemplate());
}

}  // namespace Bingo
