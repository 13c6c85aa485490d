/*
 * Runs the match's screens as pairs: a view holds widgets and forwards presses, and a presenter
 * fills the view and reacts to match states. State changes arrive through ChangedState, while
 * clicks go back through callbacks as requests to StateData. The HUD and the background shake also
 * listen for SECOND_ELAPSED on the dispatcher and take their times from TimerData. Pausing is
 * shared work: the HUD stops the play clock and the pause presenter freezes the time scale, and
 * resuming undoes both. The view templates build the widgets and set the references the methods
 * read.
 */
#include "Games/BrickBreaker/Screens/Screens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Models/TimerData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/PopupFrame.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BrickBreaker {

namespace WB = VEDErire::WidgetBuild;
using Kits::Presenter::PresenterOver;

namespace {

const Engine::Color PANEL_BLUE{0.12f, 0.16f, 0.32f, 1};
const Engine::Color BUTTON_GREEN{0.3f, 0.8f, 0.4f, 1};
const Engine::Color DARK_TEXT{0.05f, 0.1f, 0.1f, 1};
const Engine::Color TIMER_RED{1, 0, 0, 1};

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char above 127 can become. In the C locale just a to z change.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Minutes are neither padded nor turned into hours: 125 gives "2:05", 3600 gives "60:00", and -3
// is raised to 0 and gives "0:00".
std::string ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    // Room enough for the largest 32-bit int: 2147483647 seconds prints as "35791394:07", 11
    // characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// ---------------------------------------------------------------- HUD

void HudView::OnEnable() {
    // Added on enable and removed on disable, so hiding and showing the HUD doesn't stack up
    // handlers and one press stays one call.
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Add(this, &HudView::PressedPause);
}

void HudView::OnDisable() {
    if (Engine::Button* button = _pauseButton.Get()) button->onClick.Remove(this, &HudView::PressedPause);
}

void HudView::PressedPause() {
    // The callback is empty until the presenter calls SetActions, and calling an empty
    // std::function throws.
    if (_clickedPause) _clickedPause();
}

void HudView::SetScore(int score) {
    if (Engine::Text* text = scoreTxt.Get()) text->SetText(std::to_string(score));
}

void HudView::SetTitles(const std::string& score) {
    if (Engine::Text* text = scoreTitleTxt.Get()) text->SetText(score);
}

void HudView::SetTime(const std::string& time) {
    if (Engine::Text* text = timeTxt.Get()) text->SetText(time);
}

void HudView::SetTimeColor(Engine::Color color) {
    if (Engine::Text* text = timeTxt.Get()) text->SetColor(color);
}

void HudView::ResetTimeColor() {
    SetTimeColor(_originalTimerColor);
}

void HudView::SetTimerOverrideSorting(bool above) {
    if (Engine::Canvas* canvas = _timerCanvas.Get()) {
        canvas->SetOverrideSorting(above);
        // The order is written just when the clock is raised. Lowering it switches the override
        // off and leaves the number 100 in place, without effect until the next raise.
        if (above) canvas->SetSortingOrder(100);
    }
}

Engine::Template HudView::PlaceholderTemplate() {
    return Engine::Template(
        "Hud",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<HudView>();
            Engine::GameObject* bar =
                WB::TintedBox("HudPanel", root.transform(), {0, 200}, {0, -100}, PANEL_BLUE);
            // Anchored to both top corners with the pivot on its top edge, the bar follows the
            // screen's width. With that pivot an offset of 0 puts its top edge on the screen's
            // top, so the position is set again after the anchors and pivot.
            if (Engine::RectTransform* rect = WB::RectOf(bar)) {
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetAnchoredPosition({0, 0});
            }
            view->_hudPanel = WB::RectOf(bar);
            Engine::Transform* t = bar->transform();
            view->scoreTitleTxt = WB::FitLabel("ScoreTitle", t, {300, 60}, {-330, -55}, 40, "SCORE");
            view->scoreTxt = WB::FitLabel("Score", t, {300, 90}, {-330, -135}, 70, "0");
            // The time label sits on a canvas of its own, so SetTimerOverrideSorting can lift the
            // clock above other screens without the rest of the bar.
            Engine::GameObject* clock = WB::Element("Clock", t, {300, 140}, {0, -100});
            view->_timerCanvas = clock->AddComponent<Engine::Canvas>();
            view->timeTxt = WB::FitLabel("Time", clock->transform(), {300, 110}, {0, 0}, 80, "5:00");
            view->_pauseButton =
                WB::LabelledButton("PauseButton", t, {220, 110}, {380, -100}, {0.95f, 0.8f, 0.25f, 1}, "II",
                                   56, Engine::Color{0.1f, 0.1f, 0.2f, 1});
        },
        true);
}

void HudPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<HudView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // Without a view the score callback below is not installed either, so GameData then has no HUD
    // to report to.
    if (!_view) return;
    _view->SetScore(0);
    _view->SetActions([this] { ClickedPause(); });
    if (_LocalizationData) _view->SetTitles(Upper(_LocalizationData->GetText("#UIscore")));
    // The cast yields null when the model is of another type, and the wiring is skipped. The game
    // model gets the bar's rectangle and a callback that holds this presenter's raw pointer, so
    // the presenter must live as long as GameData may call it.
    if (auto* game = dynamic_cast<GameData*>(_GameData)) {
        game->_hudPanelRect = _view->GetHudPanelRect();
        game->_increaseScore = [this](int score) { ChangedScore(score); };
    }
    // The clock doesn't run before the first volley, so the full match time is shown here instead
    // of waiting for a tick.
    _view->SetTime(ClockText(static_cast<int>(TimerData::TotalPlayTime().count())));
}

// The listener follows the presenter's active time. OnDeactivated must remove the same method for
// the same object, or ticks would go on reaching a presenter that is switched off.
void HudPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher)
        _Dispatcher->AddListener(EventConstants::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
}

void HudPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher)
        _Dispatcher->RemoveListener(EventConstants::SECOND_ELAPSED, this, &HudPresenter::SecondElapsed);
}

void HudPresenter::ChangedState(State state) {
    switch (state) {
        case State::WaitFirstShoot:
            // Works on the view's object and not on _view, which stays null until Start has run.
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::Shoot:
            // Shoot comes back with each volley, but InitTimer starts the clock just once, on the
            // first.
            InitTimer();
            break;
        case State::Pause:
        case State::GameOver:
            // The counterpart for Pause is in PausePresenter::BackToPlay, which continues the
            // clock. After GameOver nothing here restarts it.
            if (_timerData) _timerData->PausePlayTime();
            break;
        default:
            break;
    }
}

void HudPresenter::InitTimer() {
    // Without the check a later volley would initialize the running clock again.
    if (_timerData && !_timerData->IsPlayTimerInitialized()) _timerData->InitPlayTime();
}

// The event's number is ignored. The time left is read from TimerData, so the label follows the
// model and not a count kept here.
void HudPresenter::SecondElapsed(int) {
    if (!_view || !_timerData) return;
    const int remaining = _timerData->GameTimeRemaining();
    _view->SetTime(ClockText(remaining));
    // At 31 the original colour is applied, at 30 the clock turns red, and from 29 down neither
    // branch runs, so the red stays. The upper branch also restores the colour if the clock is set
    // back above 30.
    if (remaining == TIME_TO_CHANGE_RED)
        _view->SetTimeColor(TIMER_RED);
    else if (remaining > TIME_TO_CHANGE_RED)
        _view->ResetTimeColor();
}

// The value is shown as it comes, so callers must pass the new total and not the points just won.
// Listeners of INCREASE_SCORE are told before the label changes.
void HudPresenter::ChangedScore(int score) {
    if (_Dispatcher) _Dispatcher->Invoke<int>(EventConstants::INCREASE_SCORE, score);
    if (_view) _view->SetScore(score);
}

void HudPresenter::ClickedPause() {
    // Only asks for the pause. The popup opens, and the clock stops, when the Pause state comes
    // back through ChangedState.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

Engine::Template HudPresenter::PlaceholderTemplate() {
    return PresenterOver<HudPresenter>("HudPresenter", HudView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- start screen

void StartScreenView::OnEnable() {
    if (Engine::Button* button = _startButton.Get())
        button->onClick.Add(this, &StartScreenView::PressedStart);
    // Each enable starts the cycle from the logo, whichever of the two was shaking when the screen
    // was last disabled.
    StartLogoShakeAnimation();
}

void StartScreenView::OnDisable() {
    if (Engine::Button* button = _startButton.Get())
        button->onClick.Remove(this, &StartScreenView::PressedStart);
    // The cycle has no end of its own, since each sequence's callback starts the other. Killing
    // both is what stops it when the screen goes away.
    _logoShakeSequence.Kill();
    _buttonShakeSequence.Kill();
}

void StartScreenView::PressedStart() {
    if (_clickedStart) _clickedStart();
}

void StartScreenView::SetStartText(const std::string& text) {
    if (Engine::Text* label = _startButtonTxt.Get()) label->SetText(text);
}

// One turn of the cycle: shake the target, wait for the pause, then hand over through next. The
// caller chooses which member keeps the sequence, so OnDisable can find and kill it.
void StartScreenView::Shake(Engine::Transform* target, float pause, Engine::Sequence& sequence,
                            std::function<void()> next) {
    // Both are stopped before a new one starts, so logo and button never shake in two overlapping
    // cycles, even if a shake is started from outside.
    _logoShakeSequence.Kill();
    _buttonShakeSequence.Kill();
    if (!target) {
        next();
        return;
    }
    // Taken before the shake moves the target. The callback writes it back, so small leftovers of
    // one shake don't add up over many turns.
    const Engine::Vector3 rest = target->localPosition();
    sequence = Engine::Tween::NewSequence();
    sequence.Append(Engine::Tween::ShakePosition(target, 1, 10, 40, 90, false, true))
        .AppendInterval(pause)
        .AppendCallback([target, rest, next] {
            target->SetLocalPosition(rest);
            next();
        })
        .SetTarget(this);
}

void StartScreenView::StartLogoShakeAnimation() {
    // The logo's turn ends with a 0.2 pause and the button's with 0.4, then the logo starts again.
    Shake(_logo.Get(), 0.2f, _logoShakeSequence, [this] { StartButtonShakeAnimation(); });
}

void StartScreenView::StartButtonShakeAnimation() {
    Engine::Button* button = _startButton.Get();
    Shake(button ? button->transform() : nullptr, 0.4f, _buttonShakeSequence,
          [this] { StartLogoShakeAnimation(); });
}

Engine::Template StartScreenView::PlaceholderTemplate() {
    return Engine::Template(
        "StartScreen",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<StartScreenView>();
            Engine::GameObject* panel = Kits::Presenter::PopupFrame<Kit>(root, {900, 900}, PANEL_BLUE);
            Engine::Transform* p = panel->transform();
            Engine::GameObject* logo =
                WB::TintedBox("Logo", p, {760, 300}, {0, 200}, {0.98f, 0.6f, 0.25f, 1});
            WB::FitLabel("Name", logo->transform(), {700, 240}, {0, 0}, 96, "BRICK BREAKER", DARK_TEXT);
            view->_logo = logo->transform();
            // LabelledButton hands the label back through this pointer. It is kept so that
            // SetStartText can replace "START" with the localized word.
            Engine::Text* start = nullptr;
            view->_startButton = WB::LabelledButton("StartButton", p, {460, 140}, {0, -250}, BUTTON_GREEN,
                                                    "START", 60, DARK_TEXT, &start);
            view->_startButtonTxt = start;
        },
        true);
}

void StartScreenPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<StartScreenView>() : nullptr;
    if (!_view) return;
    _view->SetActions([this] { ClickedStart(); });
    if (_LocalizationData) _view->SetStartText(_LocalizationData->GetText("#START"));
}

void StartScreenPresenter::ChangedState(State state) {
    if (!_view) return;
    if (state == State::InitScreen) _view->Show();
    // Also hides the screen when the match was started through StateData without a press here.
    // After a press this is a second Hide.
    if (state == State::WaitFirstShoot) _view->Hide();
}

// Reached from the button and called directly by MatchDriver::Start. The screen is hidden first,
// so it is already closing when StateData begins to change state.
void StartScreenPresenter::ClickedStart() {
    if (_view) _view->Hide();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ClickedStartGame();
}

Engine::Template StartScreenPresenter::PlaceholderTemplate() {
    return PresenterOver<StartScreenPresenter>("StartScreenPresenter",
                                               StartScreenView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- pause

void PausePresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<PauseView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
}

void PausePresenter::ChangedState(State state) {
    switch (state) {
        case State::InitScreen:
            // Set up once the start screen is reached, ahead of a possible pause, so Pause has
            // little left to refresh.
            ConfigurePausePopUp();
            break;
        case State::Pause:
            Pause();
            break;
        case State::GameOver:
            // The end-match action leaves the popup open and relies on this line to close it.
            if (_view) _view->Hide();
            break;
        default:
            break;
    }
}

bool PausePresenter::GetStoredVibrationConfig() {
    return GameData::IsVibrationActive();
}

// The slider's value: the music plays at a share of it.
float PausePresenter::GetStoredMusicVolume() const {
    return _AudioController ? _AudioController->GetMusicRealVolume() : 0;
}

float PausePresenter::GetStoredSFXVolume() const {
    return _AudioController ? _AudioController->GetSoundsVolume() : 0;
}

// Fills the popup's sliders, texts and actions from the current settings. It doesn't open it, and
// without a popup not even the stored volumes are applied here.
void PausePresenter::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    // The sliders run from 0 to 0.5, so a value of 0.25 sits in the middle.
    popup->ConfigureSlidersMinMaxValues(0, 0.5f);
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
    // The values shown are also given to the audio, so what the player hears agrees with the
    // sliders before one is moved.
    if (_AudioController) {
        _AudioController->SetMusicVolume(GetStoredMusicVolume());
        _AudioController->SetEffectsVolume(GetStoredSFXVolume());
    }
    // Gives an empty string for each key when there is no localization, so the popup still gets a
    // full set of texts.
    auto text = [this](const char* key) {
        return _LocalizationData ? _LocalizationData->GetText(key) : std::string();
    };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    popup->SetActions([this] { ClickedHome(); }, [this] { ClickedResume(); },
                      [this](float value) { OnSoundSliderChangedValue(value); },
                      [this](float value) { OnEffectsSliderChangedValue(value); },
                      [this](bool on) { OnVibrationChangedState(on); }, nullptr, nullptr);
    popup->SetTutorial([this] { ClickedTutorial(); });
}

void PausePresenter::Pause() {
    // Stops whatever runs on scaled time. The play clock is not left to this: HudPresenter pauses
    // it explicitly on the same state.
    Engine::Time::SetTimeScale(0);
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) {
        // The vibration switch is read again at each pause, unlike the sliders, which are filled
        // in ConfigurePausePopUp.
        popup->ConfigureVibrationState(GetStoredVibrationConfig(),
                                       [this](bool on) { OnVibrationChangedState(on); });
        popup->Show();
    }
    if (_view) _view->Show();
}

void PausePresenter::PlayButton() {
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::BUTTON, 0, BUTTON_VOLUME);
}

void PausePresenter::ClickedResume() {
    // Time runs again before the routine starts, while the match itself stays in Pause until
    // BackToPlay has waited a frame.
    Engine::Time::SetTimeScale(1);
    PlayButton();
    StartRoutine(BackToPlay());
}

Engine::Routine PausePresenter::BackToPlay() {
    // The frame of the click ends before the match goes on, so the state doesn't change in the
    // middle of handling the press.
    co_await Engine::NextFrame{};
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
    // Undoes the PausePlayTime that HudPresenter made on entering Pause. Without it the match
    // would go on with a stopped clock.
    if (_timerData) _timerData->ContinuePlayTime();
    // The exit panel is closed along with the popup, so the next pause doesn't open on a question
    // left from this one.
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->HideExitPanel();
    if (_view) _view->Hide();
}

void PausePresenter::ClickedHome() {
    PlayButton();
    // Ends the match through the state, so the clock, the popup and the final score are handled by
    // the presenters that react to GameOver.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

void PausePresenter::ClickedTutorial() {
    PlayButton();
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // Does nothing beyond the button sound when no platform is there or it has no rules for this
    // game. The match stays paused under the tutorial.
    if (platform.IsPresent() && platform.HasGameRules()) platform.ShowQuickTutorial();
}

void PausePresenter::OnVibrationChangedState(bool on) {
    PlayButton();
    // Stored as 1 or 0 at once, so the choice doesn't depend on how the popup is closed.
    Engine::Preferences::SetInt(GameData::VIBRATION_PREF, on ? 1 : 0);
}

void PausePresenter::OnSoundSliderChangedValue(float value) {
    if (_AudioController) _AudioController->SetMusicVolume(value);
}

void PausePresenter::OnEffectsSliderChangedValue(float value) {
    if (_AudioController) _AudioController->SetEffectsVolume(value);
}

Engine::Template PausePresenter::PlaceholderTemplate() {
    return Engine::Template(
        "PausePresenter",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* view =
                Engine::Instantiate(PauseView::PlaceholderTemplate(), root.transform());
            // Awake looks up the view through _viewObject, so the presenter is added to an
            // inactive root and wired first. Activating the root comes last, when both references
            // are set.
            root.SetActive(false);
            auto* presenter = root.AddComponent<PausePresenter>();
            presenter->_viewObject = view;
            presenter->_pausePopup = view->GetComponentInChildren<VEDErire::GamePausePopUp>(true);
            root.SetActive(true);
        },
        true);
}

// ---------------------------------------------------------------- game over

void GameOverView::OnEnable() {
    if (Engine::Button* button = _sendScoreButton.Get())
        button->onClick.Add(this, &GameOverView::PressedSend);
}

void GameOverView::OnDisable() {
    if (Engine::Button* button = _sendScoreButton.Get())
        button->onClick.Remove(this, &GameOverView::PressedSend);
}

void GameOverView::PressedSend() {
    if (_sendScoreAction) _sendScoreAction();
}

void GameOverView::SetTexts(const std::string& title, const std::string& button) {
    if (Engine::Text* text = _finalScoreTitleTxt.Get()) text->SetText(title);
    if (Engine::Text* text = _sendScoreButtonTxt.Get()) text->SetText(button);
}

void GameOverView::SetScore(int score) {
    if (Engine::Text* text = _finalScoreValueTxt.Get()) text->SetText(std::to_string(score));
}

Engine::Template GameOverView::PlaceholderTemplate() {
    return Engine::Template(
        "GameOver",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<GameOverView>();
            Engine::GameObject* panel = Kits::Presenter::PopupFrame<Kit>(root, {860, 760}, PANEL_BLUE);
            Engine::Transform* p = panel->transform();
            view->_finalScoreTitleTxt = WB::FitLabel("Title", p, {780, 110}, {0, 230}, 64, "FINAL SCORE");
            view->_finalScoreValueTxt = WB::FitLabel("Score", p, {780, 200}, {0, 30}, 140, "0");
            // Receives the button's label from LabelledButton, for SetTexts to rename later.
            Engine::Text* send = nullptr;
            view->_sendScoreButton = WB::LabelledButton("SendScoreButton", p, {460, 140}, {0, -230},
                                                        BUTTON_GREEN, "SEND", 60, DARK_TEXT, &send);
            view->_sendScoreButtonTxt = send;
        },
        true);
}

void GameOverPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<GameOverView>() : nullptr;
}

void GameOverPresenter::ChangedState(State state) {
    if (state != State::GameOver) return;
    // The music is stopped even if there is no view to show, since Show returns early in that
    // case.
    if (_AudioController) _AudioController->StopMusic();
    Show();
}

// Fills and opens the screen, then reports the score. The report comes after the view check, so
// with no view nothing is sent from here.
void GameOverPresenter::Show() {
    if (!_view) return;
    _view->Show();
    if (_LocalizationData)
        _view->SetTexts(_LocalizationData->GetText("#FINAL_SCORE"), _LocalizationData->GetText("#SUBMIT"));
    _view->SetActions([this] { SendScore(); });
    auto* game = dynamic_cast<GameData*>(_GameData);
    // A missing or different game model counts as a score of 0, both on screen and in what is
    // sent.
    const int score = game ? game->TotalScore() : 0;
    _view->SetScore(score);
    // Sent as the screen opens, so the platform has the score even if the player never presses the
    // button.
    if (Kits::MatchPlatform::IsPresent()) Kits::MatchPlatform::SendFinalScore(false, score);
}

void GameOverPresenter::SendScore() {
    if (_AudioController)
        _AudioController->PlaySoundEffect(GameSoundsType::BUTTON, 0, PausePresenter::BUTTON_VOLUME);
    // The score itself has already gone out in Show. The button only announces SEND_END_SCORE, and
    // whoever listens closes the match.
    if (_Dispatcher) _Dispatcher->Invoke(EventConstants::SEND_END_SCORE);
}

Engine::Template GameOverPresenter::PlaceholderTemplate() {
    return PresenterOver<GameOverPresenter>("GameOverPresenter", GameOverView::PlaceholderTemplate());
}

// ---------------------------------------------------------------- background shake

std::vector<VibrationStepConfiguration> ShippedVibrationSteps() {
    using Type = VibrationType;
    // The first number is the seconds left at which a step is due. Each of the last three seconds
    // has an entry of its own, because one entry names one moment.
    return {
        {60, 0.5f, 0.15f, 10, Type::Peek}, {30, 0.5f, 0.15f, 10, Type::Peek},
        {10, 0.6f, 0.25f, 12, Type::Pop},  {3, 0.4f, 0.3f, 14, Type::Nope},
        {2, 0.4f, 0.3f, 14, Type::Nope},   {1, 0.4f, 0.3f, 14, Type::Nope},
    };
}

Engine::Template BackgroundVibrationView::PlaceholderTemplate() {
    return Engine::Template("BackgroundVibration", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<BackgroundVibrationView>();
        Engine::GameObject* background = Engine::GameObject::Create("Backdrop", root.transform());
        auto* shape = background->AddComponent<Engine::SpriteRenderer>();
        shape->shape = Engine::SpriteRenderer::Shape::Rectangle;
        shape->color = {0.07f, 0.09f, 0.2f, 1};
        // Wider than any fitted camera shows, so that a shake never bares an edge.
        shape->size = {30, 44};
        // Far below the default order, so the backdrop is drawn behind the field.
        shape->SetSortingOrder(-200);
        view->_background = background->transform();
        view->_vibrationConfigurations = ShippedVibrationSteps();
    });
}

void BackgroundVibrationPresenter::Awake() {
    Presenter::Awake();
    // The backdrop is shown from the start and not at a match state, since ChangedState is empty
    // for this presenter.
    if (_viewObject) _viewObject->SetActive(true);
    _view = _viewObject ? _viewObject->GetComponent<BackgroundVibrationView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // Collected once as raw pointers. A background assigned to the view later would not be shaken,
    // and with none the list stays empty.
    if (_view && _view->_background) _objectsToShake = {_view->_background.Get()};
}

void BackgroundVibrationPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher)
        _Dispatcher->AddListener(EventConstants::SECOND_ELAPSED, this,
                                 &BackgroundVibrationPresenter::ApplyVibrationByTime);
}

void BackgroundVibrationPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher)
        _Dispatcher->RemoveListener(EventConstants::SECOND_ELAPSED, this,
                                    &BackgroundVibrationPresenter::ApplyVibrationByTime);
}

// The event gives seconds played while the steps are listed by seconds left, so it is turned
// round: for a clock of 300, elapsed 240 gives 60, the first entry's moment.
void BackgroundVibrationPresenter::ApplyVibrationByTime(int elapsed) {
    if (!_view) return;
    const int duration = _timerData ? _timerData->DurationPlayTime() : TimerData::TOTAL_PLAY_TIME;
    // The whole list is offered at each tick. No index is kept, so there is nothing to reset
    // between matches.
    for (const VibrationStepConfiguration& step : _view->_vibrationConfigurations)
        step.ApplyVibrationStep(duration - elapsed, _objectsToShake);
}

Engine::Template BackgroundVibrationPresenter::PlaceholderTemplate() {
    return PresenterOver<BackgroundVibrationPresenter>("BackgroundVibrationPresenter",
                                                       BackgroundVibrationView::PlaceholderTemplate(), false);
}

// ---------------------------------------------------------------- state label

const char* StateName(State state) {
    // Indexed by the enum's value, so the names must stand in the order in which State declares
    // them. A state added in the middle there needs its name at the same place here.
    static constexpr const char* NAMES[] = {"Init",     "InitScreen",     "WaitFirstShoot", "WaitShoot",
                                            "Shoot",    "CheckCollision", "Pause",          "Settings",
                                            "Tutorial", "GameOver"};
    // The cast is to an unsigned type, so the single upper check below also turns a negative value
    // into "?".
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(NAMES) ? NAMES[index] : "?";
}

void StateLabel::OnEnable() {
    if (Engine::Button* button = _testButton.Get()) button->onClick.Add(this, &StateLabel::PressedTest);
}

void StateLabel::OnDisable() {
    if (Engine::Button* button = _testButton.Get()) button->onClick.Remove(this, &StateLabel::PressedTest);
}

void StateLabel::PressedTest() {
    if (_clickedTest) _clickedTest();
}

Engine::Template StateLabel::PlaceholderTemplate() {
    return Engine::Template(
        "StateLabel",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<StateLabel>();
            view->_stateTxt = WB::FitLabel("State", root.transform(), {500, 50}, {0, -900}, 30, "Init");
        },
        true);
}

void StateLabelPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<StateLabel>() : nullptr;
    if (_view) _view->_clickedTest = [this] { ClickTestButton(); };
}

void StateLabelPresenter::ChangedState(State state) {
    // Logged before the view is looked at, so the trace of states is complete even without a
    // label.
    Engine::Debug::Log(std::string("%%%%%%%%%%%%%% ===> StateLabelPresenter StateChange ") +
                       StateName(state));
    // The label's object is switched on when the start screen is reached. Earlier states still set
    // its text if the view exists.
    if (state == State::InitScreen && _viewObject) _viewObject->SetActive(true);
    if (_view && _view->_stateTxt) _view->_stateTxt->SetText(StateName(state));
}

Engine::Template StateLabelPresenter::PlaceholderTemplate() {
    return PresenterOver<StateLabelPresenter>("StateLabelPresenter", StateLabel::PlaceholderTemplate());
}

}  // namespace BrickBreaker
