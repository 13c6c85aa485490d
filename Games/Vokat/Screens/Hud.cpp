/*
 * Runs the match's on-screen controls: the clock and score bar, the message banner, the start and
 * skip buttons and the letter-reveal button. Each has a view that owns the widgets and a presenter
 * that wakes it and connects it to models, sound and state. A press goes from the view through a
 * stored callback to the presenter, which asks StateData for a change or sends an event; news
 * comes back as ChangedState calls and dispatcher events. Dispatcher listeners are added on
 * activation and must be removed on deactivation.
 */
#include "Games/Vokat/Screens/Hud.h"

#include <cmath>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Models/TimerData.h"
#include "Games/Vokat/Screens/Look.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

void SetAlpha(Engine::Text* text, float alpha) {
    Engine::Color color = text->color();
    color.a = alpha;
    text->SetColor(color);
}

StateData* States(Kits::Presenter::StateMachine<Kit>* machine) {
    // Gives null for a missing machine or one of another type, so callers test the result before
    // asking for a change.
    return dynamic_cast<StateData*>(machine);
}

}  // namespace

// ---------------------------------------------------------------- top bar

std::string TopBarPresenter::FormatTime(float seconds) {
    // Time below zero shows as zero. 125.5 seconds give 125 whole, so 2 minutes, 05 seconds and 50
    // hundredths: 2:05:50. The cap at 99 matters just under a full second, where the float product
    // can round up to 100 and would print three digits.
    const float s = std::max(0.0f, seconds);
    const int whole = static_cast<int>(std::floor(s));
    const int hundredths = std::min(99, static_cast<int>(std::floor((s - static_cast<float>(whole)) * 100)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", whole / 60, whole % 60, hundredths);
    return text;
}

void TopBarView::Start() {
    if (Engine::Text* score = _scoreTxt.Get()) score->SetText("0");
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Add(this, &TopBarView::PressedPause);
}

void TopBarView::PressedPause() {
    Engine::Debug::Log("PAUSING");
    // The action is read at the time of the press, so the presenter may set it before or after
    // Start has run.
    if (_pauseAction) _pauseAction();
}

void TopBarView::SetTime(const std::string& time) {
    if (Engine::Text* text = _timeTxt.Get()) text->SetText(time);
}

void TopBarView::SetTimeColor(Engine::Color timeColor) {
    if (Engine::Text* text = _timeTxt.Get()) text->SetColor(timeColor);
}

void TopBarView::StartScaleAnimation() {
    Engine::Text* text = _timeTxt.Get();
    // A pulse that is already running is kept, as a second endless tween would fight it over the
    // same scale.
    if (!text || _pulse.IsActive()) return;
    Engine::Transform* t = text->transform();
    _pulse = Engine::Tween::Scale(t, 1.05f, TIME_PALPITATE_ANIMATION)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetTarget(t);
}

void TopBarView::StopScaleAnimation() {
    // Killing the tween leaves the text at whatever size it had, so the scale is put back by hand.
    _pulse.Kill();
    if (Engine::Text* text = _timeTxt.Get()) text->transform()->SetLocalScale({1, 1, 1});
}

void TopBarView::SetScore(int score) {
    // A count-up still running would write its own numbers over this score on a later frame, so it
    // is stopped first.
    StopRoutine(_addScoreRoutine);
    _totalAccumulatedScore = score;
    if (Engine::Text* text = _scoreTxt.Get()) text->SetText(std::to_string(score));
}

void TopBarView::AddScore(int points) {
    if (_totalAccumulatedScore < 0) {
        _totalAccumulatedScore = 0;
        if (Engine::Text* text = _scoreTxt.Get()) text->SetText("0");
        _totalAccumulatedScore += points;
        return;
    }
    SetScoreWithAnimation(points);
}

void TopBarView::SetScoreWithAnimation(int points) {
    StopRoutine(_addScoreRoutine);
    // The new count begins at the full earlier total, even if the label had not reached it. With
    // 100 shown, 50 points count towards 150; 30 more arriving midway make the label jump to 150
    // and count on to 180.
    const int from = _totalAccumulatedScore;
    if (Engine::Text* text = _scoreTxt.Get()) text->SetText(std::to_string(from));
    if (Engine::Text* plus = _scoreAnimationTxt.Get()) plus->SetText("+" + std::to_string(points));
    _totalAccumulatedScore += points;
    _addScoreRoutine = StartRoutine("CountUp", CountUp(from, _totalAccumulatedScore));
}

Engine::Routine TopBarView::CountUp(int from, int to) {
    Engine::Text* plus = _scoreAnimationTxt.Get();
    // A missing points label skips the floating text, and the score still counts up.
    auto* rect = plus ? dynamic_cast<Engine::RectTransform*>(plus->transform()) : nullptr;
    if (plus && rect) {
        rect->SetAnchoredPosition(_scoreAnimationStart);
        SetAlpha(plus, 0);
        Engine::Tween::To(
            plus, [plus] { return plus->color().a; }, [plus](float a) { SetAlpha(plus, a); }, 1.0f, FADE_TIME)
            .SetTarget(plus);
        // The tweens run by themselves; only these pauses set when the rise, the fade-out and the
        // count begin.
        co_await Engine::WaitSeconds(ADD_SCORE_DELAY_PERCENTAGE * FADE_TIME);
        Engine::Tween::AnchorPos(rect, _scoreAnimationEnd, MOVE_TIME).SetTarget(rect);
        co_await Engine::WaitSeconds(ADD_SCORE_DELAY_PERCENTAGE * MOVE_TIME);
        Engine::Tween::To(
            plus, [plus] { return plus->color().a; }, [plus](float a) { SetAlpha(plus, a); }, 0.0f, FADE_TIME)
            .SetTarget(plus);
        co_await Engine::WaitSeconds(ADD_SCORE_DELAY_PERCENTAGE * MOVE_TIME);
    }
    float t = 0;
    while (true) {
        // Counts for about one second whatever the number of points, as t grows by the frame time
        // and is capped at 1.
        t = std::clamp(t + Engine::Time::deltaTime(), 0.0f, 1.0f);
        // Halfway from 100 to 150 shows 125. Fractions are cut off on the way, and the last frame
        // takes the stored total rather than a computed value.
        const int shown =
            t >= 1 ? _totalAccumulatedScore : from + static_cast<int>(static_cast<float>(to - from) * t);
        if (Engine::Text* text = _scoreTxt.Get()) text->SetText(std::to_string(shown));
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

Engine::Template TopBarView::PlaceholderTemplate() {
    return Engine::Template(
        "TopBarView",
        [](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) {
                rect->SetSizeDelta({1080, 180});
                rect->SetAnchoredPosition({0, 860});
            }
            auto* view = root.AddComponent<TopBarView>();
            WB::TintedBox("Bar", root.transform(), {1080, 180}, {}, Look::PANEL);
            view->_timeTxt = WB::FitLabel("Clock", root.transform(), {360, 110}, {-300, 0}, 72, "3:00:00");
            view->_scoreTxt =
                WB::FitLabel("Score", root.transform(), {360, 110}, {200, 0}, 72, "0", Look::GOLD);
            view->_scoreAnimationTxt =
                WB::FitLabel("Points", root.transform(), {300, 70}, {200, -70}, 48, "", Look::GOLD);
            // Hidden until CountUp fades it in. The two positions below make it rise by 50 units,
            // from -70 to -20.
            SetAlpha(view->_scoreAnimationTxt.Get(), 0);
            view->_scoreAnimationStart = {200, -70};
            view->_scoreAnimationEnd = {200, -20};
            view->_pauseButton = WB::LabelledButton("PauseButton", root.transform(), {120, 120}, {460, 0},
                                                    Look::WHITE, "II", 56, Look::INK);
        },
        true);
}

void TopBarPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<TopBarView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    if (_view) {
        _view->SetTime(FormatTime(static_cast<float>(TimerData::TotalPlayTime().count())));
        _view->SetAction([this] { Pause(); });
    }
    if (_viewObject) _viewObject->SetActive(true);
    // The red warning needs a previous time above its limit, so the record starts at the full play
    // time.
    _lastTime = static_cast<float>(TimerData::TOTAL_PLAY_TIME);
    if (Engine::RectTransform* holder = _main ? WB::RectOf(_main->GameUIParent()) : nullptr)
        _originalGameUIPosition = holder->anchoredPosition();
    // Withdrawn with the scene: a later match's restore never reaches this bar.
    _restore = VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Add(
        [this](float time, float points) { OnGetFocus(time, points); });
    _restoreListening = true;
}

void TopBarPresenter::OnDestroy() {
    // The flag keeps removal from using a handle that was never given out, when the object ends
    // before Awake has run, and from removing twice.
    if (_restoreListening) VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Remove(_restore);
    _restoreListening = false;
}

void TopBarPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    // These last only while the presenter is active, unlike the restore listener, which stays from
    // Awake to OnDestroy.
    _Dispatcher->AddListener(EventConstants::MILLISECOND_ELAPSED, this, &TopBarPresenter::MillisecondElapsed);
    _Dispatcher->AddListener(EventConstants::UPDATE_SCORE, this, &TopBarPresenter::AddScore);
    _Dispatcher->AddListener(EventConstants::TIMER_EXPIRED, this, &TopBarPresenter::SetTimeToZero);
}

void TopBarPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    // Mirrors OnActivated name for name; a listener added there and not removed here would still
    // be called while the bar is inactive.
    _Dispatcher->RemoveListener(EventConstants::MILLISECOND_ELAPSED, this,
                                &TopBarPresenter::MillisecondElapsed);
    _Dispatcher->RemoveListener(EventConstants::UPDATE_SCORE, this, &TopBarPresenter::AddScore);
    _Dispatcher->RemoveListener(EventConstants::TIMER_EXPIRED, this, &TopBarPresenter::SetTimeToZero);
}

void TopBarPresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::InitPanel:
            // InitTimer tests for a clock that is already set up, so entering InitPanel again does
            // not restart it.
            InitTimer();
            break;
        case State::GameOver:
            if (_timerData) _timerData->Pause();
            if (_view) _view->StopScaleAnimation();
            break;
        default:
            break;
    }
}

void TopBarPresenter::InitTimer() {
    if (_timerData && !_timerData->IsPlayTimerInitialized()) _timerData->InitPlayTime();
}

void TopBarPresenter::MillisecondElapsed(float seconds) {
    // The argument is a signal more than a time: zero is shown as zero, and anything else makes
    // the method read the remaining time from the timer, when there is one. OnGetFocus relies on
    // this when it passes 1.
    float s = seconds;
    if (s != 0 && _timerData) s = _timerData->GameTimeRemainingMilliseconds();
    if (_view) _view->SetTime(FormatTime(s));
    // Rounding gives a window of about a second around each full minute: 120.4 and 119.6 both
    // become 120, and the message starts with 2. The range lets only 60 and 120 through, so 180
    // and 0 stay silent.
    const int r = static_cast<int>(std::nearbyint(s));
    if (r % 60 == 0 && r >= 1 && r <= 178 && !_playTimerAudio) {
        // Several ticks can fall in that window, so this flag blocks repeats until
        // ClearMinuteWarning drops it a second later.
        _playTimerAudio = true;
        StartRoutine("ClearMinuteWarning", ClearMinuteWarning());
        PlaySound(_AudioController, "Timer Left Minute");
        Vibrate(Buzz::Light);
        const std::string text = _LocalizationData ? _LocalizationData->GetText("#MINUTES_LEFT", true) : "";
        if (_Dispatcher)
            _Dispatcher->Invoke<std::string>(EventConstants::SHOW_MESSAGE,
                                             std::to_string(r / 60) + " " + text);
    }
    // Compares with the previous reading, so the sound, shake and vibration come once as the time
    // passes the limit and not at each tick below it. A restore that lifts the time above the
    // limit arms the warning again.
    if (s <= TIME_TO_CHANGE_RED && _lastTime > TIME_TO_CHANGE_RED) {
        PlaySound(_AudioController, "Timer Left 10 Seconds");
        ShakeGameUI(0.5f, 10, 10, 0);
        Vibrate(Buzz::Warning);
        if (_view) {
            _view->SetTimeColor({1, 0, 0, 1});
            _view->StartScaleAnimation();
        }
    }
    // Matters after a restore that gives back time, when the clock may already have turned red.
    if (s > TIME_TO_CHANGE_RED && _view) _view->ResetTimeColor();
    // Has to come last, as the crossing test above needs the time of the previous call.
    _lastTime = s;
}

Engine::Routine TopBarPresenter::ClearMinuteWarning() {
    co_await Engine::WaitSeconds(1);
    _playTimerAudio = false;
}

void TopBarPresenter::SetTimeToZero() {
    if (!_view) return;
    _view->SetTime(FormatTime(0));
    _view->StopScaleAnimation();
}

void TopBarPresenter::Pause() {
    PlaySound(_AudioController, "Button");
    if (StateData* states = States(_StateData)) states->RequestPause();
}

void TopBarPresenter::AddScore(int points) {
    if (_view) _view->AddScore(points);
}

void TopBarPresenter::OnGetFocus(float time, float points) {
    // A restore that arrives before the clock has been set up is ignored, points included.
    if (!_timerData || !_timerData->IsPlayTimerInitialized()) return;
    _timerData->SetMillisecondCounted(time);
    // Refreshes the clock at once, warnings included; the timer must already hold the restored
    // time, as it is read again here.
    MillisecondElapsed(1);
    // Shows the score without animation and ends a running count-up, since these points are a
    // total and not an addition. Fractions are cut off.
    if (_view) _view->SetScore(static_cast<int>(points));
}

void TopBarPresenter::ShakeGameUI(float duration, float strength, int vibrato, float randomness) {
    Engine::RectTransform* holder = _main ? WB::RectOf(_main->GameUIParent()) : nullptr;
    if (!holder) return;
    // Remembers the position before the shake and puts it back at the end. Only x has strength, so
    // the interface moves sideways.
    const Engine::Vector2 at = holder->anchoredPosition();
    Engine::Tween::ShakePosition(holder, duration, Engine::Vector3{strength, 0, 0}, vibrato, randomness,
                                 false, true)
        .SetTarget(holder)
        .OnComplete([holder, at] { holder->SetAnchoredPosition(at); });
}

Engine::Template TopBarPresenter::PlaceholderTemplate() {
    return PresenterOver<TopBarPresenter>("TopBarPresenter", TopBarView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- banner

void GameMessageView::Awake() {
    // Reuses a group already on the object; the template adds one, and any other layout gets it
    // here.
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<Engine::CanvasGroup>();
    _canvasGroup = group;
}

std::string GameMessageView::Text() const {
    return _messageText ? _messageText->text() : std::string();
}

void GameMessageView::ShowMessage(const std::string& message) {
    if (Engine::Text* text = _messageText.Get()) text->SetText(message);
    // An earlier message still on its way is ended first, or two sequences would drive the same
    // position and alpha. Messages do not queue: the new one replaces the old at once.
    SkipAnimation();
    DoPanelAnimation();
}

void GameMessageView::SkipAnimation() {
    if (!_animationSequence.IsActive()) return;
    _animationSequence.Complete();
    _animationSequence.Kill();
    // After the jump to the end and the kill, position and alpha are set by hand, so the banner is
    // back at its start and invisible whatever the sequence left.
    if (auto* rect = WB::RectOf(gameObject())) rect->SetAnchoredPosition(_startPos);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void GameMessageView::DoPanelAnimation() {
    auto* rect = WB::RectOf(gameObject());
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!rect || !group) return;
    rect->SetAnchoredPosition(_startPos);
    group->SetAlpha(1);
    // The steps are slide in, stay, fade out, slide back. The fade comes before the return, so the
    // banner goes home unseen, and the next run sets alpha to 1 again.
    _animationSequence = Engine::Tween::NewSequence();
    _animationSequence.Append(
        Engine::Tween::AnchorPos(rect, _endPos, _moveTime).SetEase(Engine::Ease::OutSine));
    _animationSequence.AppendInterval(_waitTime);
    _animationSequence.Append(Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f,
        _fadeOutTime));
    _animationSequence.Append(
        Engine::Tween::AnchorPos(rect, _startPos, _moveTime).SetEase(Engine::Ease::InSine));
    _animationSequence.SetTarget(rect);
}

Engine::Template GameMessageView::PlaceholderTemplate() {
    return Engine::Template(
        "GameMessageView",
        [](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) {
                rect->SetSizeDelta({900, 140});
                rect->SetAnchoredPosition({0, 1150});
            }
            root.AddComponent<Engine::Image>()->SetColor(Look::GOLD);
            // Invisible until the first message, and added before the view so that its Awake finds
            // the group.
            root.AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
            auto* view = root.AddComponent<GameMessageView>();
            view->_messageText = WB::FitLabel("Message", root.transform(), {860, 120}, {}, 60, "", Look::INK);
        },
        true);
}

void GameMessagePresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<GameMessageView>() : nullptr;
    if (_viewObject) _viewObject->SetActive(true);
}

void GameMessagePresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher)
        _Dispatcher->AddListener(EventConstants::SHOW_MESSAGE, this, &GameMessagePresenter::ShowMessage);
}

void GameMessagePresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher)
        _Dispatcher->RemoveListener(EventConstants::SHOW_MESSAGE, this, &GameMessagePresenter::ShowMessage);
}

void GameMessagePresenter::ShowMessage(const std::string& message) {
    if (_view) _view->ShowMessage(message);
}

Engine::Template GameMessagePresenter::PlaceholderTemplate() {
    return PresenterOver<GameMessagePresenter>("GameMessagePresenter",
                                               GameMessageView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- start and skip

void ActionButtonView::SetText(const std::string& text) {
    if (Engine::Text* label = _buttonText.Get()) label->SetText(text);
}

void ActionButtonView::Start() {
    if (Engine::Button* button = _button.Get()) {
        // Removing first keeps a single registration, so one press runs the action once.
        button->onClick.Remove(this, &ActionButtonView::Pressed);
        button->onClick.Add(this, &ActionButtonView::Pressed);
    }
}

void ActionButtonView::Pressed() {
    // Does nothing until a presenter has set the action, which the start and skip presenters do on
    // InitScreen.
    if (_action) _action();
}

void ActionButtonView::Build(Engine::GameObject& root, ActionButtonView* view, Engine::Vector2 size,
                             Engine::Vector2 position, Engine::Color color) {
    if (auto* rect = WB::RectOf(&root)) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
    Engine::Text* label = nullptr;
    view->_button =
        WB::LabelledButton("Button", root.transform(), size, {}, color, "", 56, Look::INK, &label);
    view->_buttonText = label;
}

Engine::Template StartButtonView::PlaceholderTemplate() {
    return Engine::Template(
        "StartButtonView",
        [](Engine::GameObject& root) {
            Build(root, root.AddComponent<StartButtonView>(), {560, 200}, {0, 0}, Look::GOLD);
        },
        true);
}

Engine::Template SkipButtonView::PlaceholderTemplate() {
    return Engine::Template(
        "SkipButtonView",
        [](Engine::GameObject& root) {
            Build(root, root.AddComponent<SkipButtonView>(), {300, 120}, {-340, -300}, Look::WHITE);
        },
        true);
}

void StartButtonPresenter::Awake() {
    Presenter::Awake();
    if (_viewObject) _viewObject->SetActive(true);
}

void StartButtonPresenter::ChangedState(State state) {
    if (state != State::InitScreen) return;
    _view = _viewObject ? _viewObject->GetComponent<StartButtonView>() : nullptr;
    if (!_view) return;
    _view->SetAction([this] { StartGameplay(); });
    if (_LocalizationData) _view->SetText(_LocalizationData->GetText("#START_BUTTON"));
}

void StartButtonPresenter::StartGameplay() {
    StateData* states = States(_StateData);
    PlaySound(_AudioController, "Button");
    if (states) states->ClickedStartGame();
    // Until the first panel exists the press does nothing and the button stays.
    if (states && states->CurrentState() != State::InitScreen && _view) _view->HideButton();
}

Engine::Template StartButtonPresenter::PlaceholderTemplate() {
    return PresenterOver<StartButtonPresenter>("StartButtonPresenter",
                                               StartButtonView::PlaceholderTemplate());
}

void SkipButtonPresenter::Awake() {
    Presenter::Awake();
    if (_viewObject) _viewObject->SetActive(true);
}

void SkipButtonPresenter::ChangedState(State state) {
    if (state != State::InitScreen) return;
    _view = _viewObject ? _viewObject->GetComponent<SkipButtonView>() : nullptr;
    if (!_view) return;
    _view->SetAction([this] { Skip(); });
    if (_LocalizationData) _view->SetText(_LocalizationData->GetText("#SKIP_BUTTON"));
}

void SkipButtonPresenter::Skip() {
    auto* game = dynamic_cast<GameData*>(_GameData);
    // A skip during an animation is dropped without a sound, and StateData is not asked to leave a
    // panel that still moves.
    if (game && game->AnyPanelAnimationRunning()) return;
    PlaySound(_AudioController, "Skip panel", 0.1f);
    if (StateData* states = States(_StateData)) states->ClickedSkipPanel();
}

Engine::Template SkipButtonPresenter::PlaceholderTemplate() {
    return PresenterOver<SkipButtonPresenter>("SkipButtonPresenter", SkipButtonView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- letter reveal

void BoosterButtonView::ConfigureBoosterButton(const BoosterDataValues& boosterDataValues,
                                               std::function<void(BoosterId)> boosterCallback) {
    // The values are kept because DisableBoosterButton later takes its colour from them, and
    // Pressed its type.
    _boosterDataValues = boosterDataValues;
    _boosterCallback = std::move(boosterCallback);
    Engine::Button* button = _button.Get();
    if (!button) return;
    // The sprite fields are used as colours here: they tint the button's one image instead of
    // swapping pictures.
    if (auto* image = button->GetComponent<Engine::Image>())
        image->SetColor(_boosterDataValues.EnableBoosterSprite);
    button->SetInteractable(true);
    button->onClick.Remove(this, &BoosterButtonView::Pressed);
    button->onClick.Add(this, &BoosterButtonView::Pressed);
}

void BoosterButtonView::Pressed() {
    if (_boosterCallback) _boosterCallback(_boosterDataValues.Type);
}

void BoosterButtonView::DisableBoosterButton() {
    Engine::Button* button = _button.Get();
    if (!button) return;
    if (auto* image = button->GetComponent<Engine::Image>())
        image->SetColor(_boosterDataValues.DisableBoosterSprite);
    button->SetInteractable(false);
}

bool BoosterButtonView::Usable() const {
    return _button && _button->IsInteractable();
}

Engine::Template BoosterButtonView::PlaceholderTemplate() {
    return Engine::Template(
        "BoosterButtonView",
        [](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) {
                rect->SetSizeDelta({300, 120});
                rect->SetAnchoredPosition({340, -300});
            }
            auto* view = root.AddComponent<BoosterButtonView>();
            // A letter on a gold tile: the reveal of one letter.
            view->_button = WB::LabelledButton("Button", root.transform(), {300, 120}, {}, Look::GOLD, "A+",
                                               60, Look::INK);
        },
        true);
}

void BoosterButtonPresenter::Awake() {
    Presenter::Awake();
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    _view = _viewObject ? _viewObject->GetComponent<BoosterButtonView>() : nullptr;
    // The button is wired only when the view, the model and a booster all exist; otherwise a press
    // reaches no callback.
    if (_view && _boosterData)
        if (const BoosterDataValues* values = _boosterData->GenerateRandomBooster())
            _view->ConfigureBoosterButton(*values, [this](BoosterId id) { ExecuteBoosterAction(id); });
    if (_viewObject) _viewObject->SetActive(true);
}

void BoosterButtonPresenter::ExecuteBoosterAction(BoosterId boosterId) {
    // The refusals come before any effect, so a refused press causes no vibration or sound and
    // leaves the button enabled for another try.
    if (!_boosterData) return;
    if (_boosterData->IsBoosterActive()) {
        Engine::Debug::Log(std::string("Current booster applying ") +
                           (boosterId == BoosterId::GoldBall ? "GoldBall" : "None"));
        return;
    }
    auto* game = dynamic_cast<GameData*>(_GameData);
    // Before the first panel there is no answer to reveal from: refused as during an animation.
    if (!game || !game->HasPanel() || game->AnyPanelAnimationRunning()) {
        Engine::Debug::Log("Panel animation running");
        return;
    }
    if (!_boosterData->IsBoosterGoldBallUsable()) {
        Engine::Debug::Log("Gold ball booster is not usable in this word.");
        return;
    }
    Vibrate(Buzz::Tap);
    PlaySound(_AudioController, "Button");
    PlaySound(_AudioController, "Gold Booster", 0.1f);
    // Disabled before the event goes out, so a second press cannot send it again while listeners
    // are at work.
    if (_view) _view->DisableBoosterButton();
    // Only announces the use; revealing the letter is left to those who listen for BOOSTER_USED.
    if (_Dispatcher) _Dispatcher->Invoke<BoosterId>(EventConstants::BOOSTER_USED, boosterId);
}

Engine::Template BoosterButtonPresenter::PlaceholderTemplate() {
    return PresenterOver<BoosterButtonPresenter>("BoosterButtonPresenter",
                                                 BoosterButtonView::PlaceholderTemplate());
}

}  // namespace VOKAT
