/*
 * Runs the screens around a bingo match: floating scores, the countdown, the game-over band, the
 * background and the final score sheet. Presenters react to state changes and dispatcher ticks,
 * read the game and timer models, and drive views that hold the texts and tweens. On GameOver two
 * presenters act at once: the band fades in, while the sheet waits three seconds before it appears
 * over it. The sheet's button or its timed send then goes back through FinalScreenPresenter, which
 * raises SEND_END_SCORE. The template functions build the default look of each view.
 */
#include "Games/Bingo/MatchFrame.h"

#include <string>

#include "Code/Core/AudioController.h"
#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/GameSoundsType.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

namespace {

// Reads of this key fall back to 0, so a device with no stored value does not vibrate on the
// countdown signs; the value 1 turns it on.
const char* VIBRATION_KEY = "BINGO_VIBRATION";
const Engine::Color PANEL{0.08f, 0.08f, 0.22f, 1};
const Engine::Color GOLD{1, 0.85f, 0.3f, 1};

}  // namespace

// ---- floating score ----

void ScoreView::SetTextAlpha(float alpha) {
    if (Engine::Text* text = _scoreText.Get()) {
        Engine::Color c = text->color();
        c.a = alpha;
        text->SetColor(c);
    }
}

// Runs when Pop activates the object, after Initialize has set the text and built the tweens. It
// hides the text and undoes the growth left by the previous use; the sequence shows the text again
// after 0.2 seconds.
void ScoreView::OnEnable() {
    SetTextAlpha(0);
    transform()->SetLocalScale({1, 1, 1});
}

// Pooled objects are used again, so tweens still running must stop here, or they would go on
// moving and scaling the next score shown on this object. The sequence's closing callback also
// leads here, because it deactivates the object.
void ScoreView::OnDisable() {
    if (!_animating) return;
    _animating = false;
    _sequence.Kill();
    _move.Kill();
}

// Prepares one showing and returns whether there is anything to show. The position must already be
// set, because the rise is measured from the current local y. With a fade duration f, the text is
// hidden until 0.2 seconds, grows until 0.2 + f, fades until 0.2 + 2f, and the object switches
// itself off 0.3 seconds later.
bool ScoreView::Initialize(int score) {
    Engine::Text* text = _scoreText.Get();
    if (text) {
        text->SetText(std::to_string(score));
        // Zero and penalties take the error colour: 100 is drawn in _color, -25 in _errorColor.
        // The current alpha is kept, so that recolouring does not reveal a hidden text.
        Engine::Color c = score < 1 ? _errorColor : _color;
        c.a = text->color().a;
        text->SetColor(c);
    }
    if (score == 0) return false;
    Engine::Transform* t = transform();
    // The rise runs outside the sequence and so does not wait for its first 0.2 seconds, which is
    // why OnDisable has two handles to kill.
    _move = Engine::Tween::LocalMoveY(t, t->localPosition().y + _rise, _fadeDuration);
    _sequence = Engine::Tween::NewSequence();
    _sequence.AppendInterval(0.2f);
    _sequence.AppendCallback([this] { SetTextAlpha(1); });
    _sequence.Append(Engine::Tween::Scale(t, 1.5f, _fadeDuration));
    if (text)
        _sequence.Join(Engine::Tween::Fade(
                           text, [text] { return text->color(); }, [text](Engine::Color c) { text->SetColor(c); }, 0,
                           _fadeDuration)
                           .SetDelay(_fadeDuration));
    _sequence.AppendInterval(0.3f);
    _sequence.AppendCallback([this] { gameObject()->SetActive(false); });
    _animating = true;
    return true;
}

// Starts a score on an object from the pool. Returns null when there is no pool, no object or no
// ScoreView on it. For a score of 0 it returns the view but leaves it inactive. A null position
// means the origin of the object's parent.
ScoreView* ScoreView::Pop(ObjectPooling* pool, const Engine::Vector3* position, int score) {
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    auto* view = object ? object->GetComponent<ScoreView>() : nullptr;
    if (!view) return nullptr;
    if (position)
        object->transform()->SetPosition(*position);
    else
        object->transform()->SetLocalPosition({0, 0, 0});
    if (view->Initialize(score)) object->SetActive(true);
    return view;
}

Engine::Template ScoreView::PlaceholderTemplate() {
    return Engine::Template(
        "ScoreView",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta({320, 110});
            auto* view = root.AddComponent<ScoreView>();
            view->_scoreText = WB::FitLabel("Score", root.transform(), {320, 110}, {0, 0}, 80, "", view->_color);
        },
        true);
}

Engine::Template ScoreView::PoolTemplate(int amount) {
    return Engine::Template(
        "ScoresPool",
        [amount](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* pool = root.AddComponent<ObjectPooling>();
            pool->_objectToPool = PlaceholderTemplate();
            pool->_amountToPool = amount;
        },
        true);
}

// ---- countdown ----

void CountdownView::SetStartText(const std::string& text) {
    // The last sign is the GO sign. ThirtySeconds writes its own message on it, so the start text
    // has to be set again before another opening countdown.
    if (!_signs.empty())
        if (Engine::Text* sign = _signs.back().Get()) sign->SetText(text);
}

// Appends one sign's pass to the sequence: slide in to _finalX, stay, slide out to _exitX. The
// times are passed as enter, exit, hold but play as enter, hold, exit. The done callback runs when
// the sign arrives, not when it has left. A null sign appends nothing, and its done is not called.
void CountdownView::AddAnimationToSequence(Engine::Sequence& sequence, Engine::Text* sign, const char* sound,
                                           float enter, float exit, float hold, std::function<void()> done) {
    if (!sign) return;
    Engine::Transform* t = sign->transform();
    Engine::GameObject* object = sign->gameObject();
    sequence.Append(Engine::Tween::LocalMoveX(t, _finalX, enter)
                        .OnStart([this, sound, object] {
                            // Activated when its own slide starts, not when the sequence is built,
                            // so the later signs stay hidden while the earlier ones pass.
                            object->SetActive(true);
                            if (_audioController) {
                                _audioController->PlaySoundEffect(sound, 0, 1);
                                _audioController->PlaySoundEffect(GameSoundsType::TimeAlert, 0, 1);
                            }
                            if (Engine::Preferences::GetInt(VIBRATION_KEY, 0) == 1) Engine::Haptics::Vibrate();
                        })
                        .OnComplete([done] {
                            if (done) done();
                        }));
    // The sign is already at _finalX, so this move covers no distance and serves as the pause.
    sequence.Append(Engine::Tween::LocalMoveX(t, _finalX, hold));
    // Parked off screen, a sign is put away rather than drawn there.
    sequence.Append(Engine::Tween::LocalMoveX(t, _exitX, exit).OnComplete([object] { object->SetActive(false); }));
}

void CountdownView::StartCountdown() {
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    const char* sounds[] = {GameSoundsType::INIT3, GameSoundsType::INIT2, GameSoundsType::INIT1};
    for (std::size_t i = 0; i < 3 && i < _signs.size(); ++i)
        AddAnimationToSequence(sequence, _signs[i].Get(), sounds[i], 0.75f, 0.1f, 0, {});
    if (_signs.size() > 3)
        AddAnimationToSequence(sequence, _signs[3].Get(), GameSoundsType::GO, 1, 0.1f, 0, [this] {
            if (_changeToPlayState) _changeToPlayState();
        });
    sequence.SetTarget(this);
    sequence.Play();
}

void CountdownView::ThirtySeconds() {
    Engine::Text* sign = _signs.size() > 3 ? _signs[3].Get() : nullptr;
    if (!sign) return;
    sign->SetText(_thirtySeconds);
    Engine::Vector3 at = sign->transform()->localPosition();
    // The sign's last pass left it at _exitX, so it is first put at the entry point of this
    // message; y and z stay as they are.
    at.x = _thirtyEnterX;
    sign->transform()->SetLocalPosition(at);
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    AddAnimationToSequence(sequence, sign, GameSoundsType::Bombo, 0.5f, 0.5f, 1, {});
    sequence.SetTarget(this);
    sequence.Play();
}

// Shows the number i, from 1 to 3; other values are ignored. The signs are stored as 3, 2, 1 but
// the sounds here as 1, 2, 3, hence the two indexes: i = 3 takes _signs[0] and sounds[2], INIT3,
// and i = 1 takes _signs[2] and sounds[0], INIT1.
void CountdownView::FinalCountDown(int i) {
    if (i < 1 || i > 3 || _signs.size() < 3) return;
    const char* sounds[] = {GameSoundsType::INIT1, GameSoundsType::INIT2, GameSoundsType::INIT3};
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    AddAnimationToSequence(sequence, _signs[static_cast<std::size_t>(3 - i)].Get(), sounds[i - 1], 1, 0.1f, 0, {});
    sequence.SetTarget(this);
    sequence.Play();
}

Engine::Template CountdownView::PlaceholderTemplate() {
    return Engine::Template(
        "CountdownView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<CountdownView>();
            // The other methods rely on this order: StartCountdown plays from the front,
            // FinalCountDown picks index 3 - i, and GO must be both index 3 and the last sign,
            // where SetStartText writes.
            for (const char* sign : {"3", "2", "1", "GO"}) {
                Engine::Text* text = WB::FitLabel(std::string("Sign") + sign, root.transform(), {700, 260},
                                                  {view->_enterX, 150}, 200, sign, GOLD);
                text->SetRaycastTarget(false);
                text->gameObject()->SetActive(false);
                view->_signs.emplace_back(text);
            }
        },
        true);
}

// Called from Start and again on InitScreen, so it must bear repeating: a view or timer already
// found is kept, while the last time, the callback and the texts are set afresh.
void CountdownPresenter::SetUp() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<CountdownView>();
    if (!_timerData && _DataModels) _timerData = _DataModels->GetModelAs<TimerData>(ModelsId::TimerData);
    // Gives CountDownEnd a previous value for its first tick, which it would otherwise compare
    // with whatever _lastTime held.
    if (const auto* game = dynamic_cast<const GameData*>(_GameData)) _lastTime = game->GetGameTime();
    if (!_view) return;
    _view->_changeToPlayState = [this] { SetPlayState(); };
    _view->_audioController = _AudioController;
    if (_LocalizationData) {
        _view->SetStartText(_LocalizationData->GetText("#EMPIEZA"));
        _view->_thirtySeconds = _LocalizationData->GetText("#QUEDAN30SEGUNDOS");
    }
}

void CountdownPresenter::Start() {
    SetUp();
}

// Paired with OnDeactivated: without the removal there, the dispatcher would go on calling a
// presenter that is switched off.
void CountdownPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher) _Dispatcher->AddListener(E::MILISECOND_ELAPSED, this, &CountdownPresenter::CountDownEnd);
}

void CountdownPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher) _Dispatcher->RemoveListener(E::MILISECOND_ELAPSED, this, &CountdownPresenter::CountDownEnd);
}

void CountdownPresenter::ChangedState(State state) {
    if (state == State::InitScreen) {
        SetUp();
        if (_viewObject) _viewObject->SetActive(true);
    } else if (state == State::CountDown) {
        const auto* game = dynamic_cast<const GameData*>(_GameData);
        // The tutorial moves the state itself.
        if (_view && !(game && game->IsTutorial())) _view->StartCountdown();
    }
}

// GO arrives seconds after the countdown began. If the state has meanwhile moved to something
// other than CountDown or CheckNumber, forcing Play would undo that change, so the call is
// dropped.
void CountdownPresenter::SetPlayState() {
    auto* states = dynamic_cast<StateData*>(_StateData);
    if (states && (states->CurrentState() == State::CountDown || states->CurrentState() == State::CheckNumber))
        states->ChangeState(State::Play);
}

// Acts when a mark lies between the remaining time of the last tick and that of this one. Ticks
// seldom land on an exact value, so testing for equality would miss marks. Going from 31.04 to
// 30.98 crosses 31; the next tick starts at 30.98 and does not. If the remaining time rises above
// a mark again, that mark can fire once more.
void CountdownPresenter::CountDownEnd(float /*elapsed*/) {
    if (!_timerData) return;
    const float r = _timerData->GameTimeRemainingMiliseconds();
    const float l = _lastTime;
    _lastTime = r;
    auto crossed = [r, l](float mark) { return r <= mark && l > mark; };
    // Marks are tested from high to low, and one tick acts on one mark at most, the highest it
    // crossed.
    if (crossed(31)) {
        ScreenVibrate(false);
        if (_view) _view->ThirtySeconds();
    } else if (crossed(11)) {
        ScreenVibrate(true);
        if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::TimeAlert, 0, 1);
        if (Engine::Preferences::GetInt(VIBRATION_KEY, 0) == 1) Engine::Haptics::Vibrate();
    } else if (crossed(4)) {
        // Each number starts a second early because its slide in takes 1 second: started with 4
        // seconds left, the 3 is in place with about 3 left.
        if (_view) _view->FinalCountDown(3);
    } else if (crossed(3)) {
        if (_view) _view->FinalCountDown(2);
    } else if (crossed(2)) {
        if (_view) _view->FinalCountDown(1);
    }
}

// Shakes each cell's view by itself: 0.2 seconds at strength 15, or 0.3 seconds at strength 20
// when hard. The boards are looked up at the time of the call, and without a board nothing shakes.
void CountdownPresenter::ScreenVibrate(bool hard) {
    auto* boards = Engine::FindObjectOfType<BoardManagerPresenter>();
    BoardPresenter* board = boards ? boards->Board() : nullptr;
    if (!board) return;
    for (BoardView* view : board->Views())
        for (int k = 0; k < BoardView::ROWS_OR_COLS * BoardView::ROWS_OR_COLS; ++k)
            if (CellPresenter* cell = view->Cell(k))
                if (CellView* cellView = cell->View())
                    Engine::Tween::ShakePosition(cellView->transform(), hard ? 0.3f : 0.2f, hard ? 20.0f : 15.0f, 100, 90,
                                                 false, true)
                        .SetTarget(cellView);
}

Engine::Template CountdownPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<CountdownPresenter>("CountdownPresenter", CountdownView::PlaceholderTemplate());
}

// ---- game over ----

void GameOverPanelPresenter::ChangedState(State state) {
    if (state != State::GameOver || !_viewObject) return;
    // The search includes inactive children because the view is activated further down. What is
    // found is kept for later calls.
    if (!_text) _text = _viewObject->GetComponentInChildren<Engine::Text>(true);
    if (!_canvas) _canvas = _viewObject->GetComponent<Engine::CanvasGroup>();
    if (_text && _LocalizationData) _text->SetText(_LocalizationData->GetText("#JUEGOTERMINADO"));
    _viewObject->SetActive(true);
    // The band is fully visible after 1.5 seconds, before the final sheet, which waits 3 seconds
    // from the same state change, begins to appear.
    if (Engine::CanvasGroup* canvas = _canvas.Get()) {
        canvas->SetAlpha(0);
        Engine::Tween::To(canvas, [canvas] { return canvas->alpha(); }, [canvas](float a) { canvas->SetAlpha(a); }, 1,
                          1.5f);
    }
}

Engine::Template GameOverPanelPresenter::PlaceholderTemplate() {
    const Engine::Template view("GameOverPanelView", [](Engine::GameObject& root) {
        WB::Stretch(&root);
        root.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* band = WB::TintedBox("Band", root.transform(), {1080, 260}, {0, 150}, PANEL);
        WB::FitLabel("Text", band->transform(), {1000, 200}, {0, 0}, 110, "GAME OVER", GOLD)->SetRaycastTarget(false);
    }, true);
    return Kits::Presenter::PresenterOver<GameOverPanelPresenter>("GameOverPanelPresenter", view);
}

// ---- background ----

Engine::Template BingoBackgroundView::PlaceholderTemplate() {
    return Engine::Template(
        "BingoBackgroundView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BingoBackgroundView>();
            view->_background = root.AddComponent<Engine::Image>();
            view->_background->SetRaycastTarget(false);
            // The shake moves the background alone.
            auto* shake = root.AddComponent<BackgroundVibrationView>();
            shake->_background = root.transform();
        },
        true);
}

// A missing model or image skips the colouring alone; the view is still shown.
void BackgroundPresenter::Start() {
    auto* view = _viewObject ? _viewObject->GetComponent<BingoBackgroundView>() : nullptr;
    if (auto* game = dynamic_cast<GameData*>(_GameData); game && view && view->_background)
        view->_background->SetColor(game->Getbackground());
    if (_viewObject) _viewObject->SetActive(true);
}

Engine::Template BackgroundPresenter::PlaceholderTemplate() {
    return Engine::Template(
        "BackgroundPresenter",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* view = Engine::Instantiate(BingoBackgroundView::PlaceholderTemplate(), root.transform());
            // The root is off while the presenters are added, so that they do not wake before
            // _viewObject is set. BackgroundVibrationPresenter reads it in Awake and would
            // otherwise find no view to shake.
            root.SetActive(false);
            root.AddComponent<BackgroundPresenter>()->_viewObject = view;
            root.AddComponent<BackgroundVibrationPresenter>()->_viewObject = view;
            root.SetActive(true);
        },
        true);
}

// Gathers what the ticks need. Without a view or a timer ApplyVibrationByTime returns at once;
// without a background the list stays empty and the haptic pulses remain.
void BackgroundVibrationPresenter::Awake() {
    Presenter::Awake();
    if (_viewObject) {
        _viewObject->SetActive(true);
        _view = _viewObject->GetComponent<BackgroundVibrationView>();
    }
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    _objectsToShake.clear();
    if (_view && _view->Background()) _objectsToShake.emplace_back(_view->Background());
}

void BackgroundVibrationPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher) _Dispatcher->AddListener(E::SECOND_ELAPSED, this, &BackgroundVibrationPresenter::ApplyVibrationByTime);
}

void BackgroundVibrationPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher)
        _Dispatcher->RemoveListener(E::SECOND_ELAPSED, this, &BackgroundVibrationPresenter::ApplyVibrationByTime);
}

// Turns elapsed seconds into seconds left, the unit of the steps: with 90 seconds of play and 60
// elapsed, left is 30, and a step whose TimeToShake is 30 runs. The duration is cut to whole
// seconds so that the exact comparison can match. Steps sharing a second all run.
void BackgroundVibrationPresenter::ApplyVibrationByTime(int elapsed) {
    if (!_view || !_timerData) return;
    const int left = static_cast<int>(_timerData->DurationPlayTime()) - elapsed;
    for (const VibrationStepConfiguration& step : _view->VibrationConfigurations()) {
        if (left != step.TimeToShake) continue;
        // The pulse grows from Peek through Pop to Nope. None gives no pulse, but its step still
        // shakes the objects below.
        switch (step.VibrationType) {
            case VibrationType::Peek: Engine::Haptics::Impact(Engine::HapticImpact::Light); break;
            case VibrationType::Pop: Engine::Haptics::Impact(Engine::HapticImpact::Medium); break;
            case VibrationType::Nope: Engine::Haptics::Impact(Engine::HapticImpact::Heavy); break;
            case VibrationType::None: break;
        }
        for (const Engine::Ref<Engine::Transform>& object : _objectsToShake)
            if (Engine::Transform* t = object.Get())
                Engine::Tween::ShakePosition(t, step.ShakeDuration, Engine::Vector3{step.ShakeStrength, step.ShakeStrength, 0},
                                             step.ShakeVibration, 90, false, true)
                    .SetTarget(t);
    }
}

// ---- final screen ----

void FinalScreenItem::SetTexts(const std::string& quantity, const std::string& description, const std::string& score) {
    if (Engine::Text* text = _quantity.Get()) text->SetText(quantity);
    if (Engine::Text* text = _description.Get()) text->SetText(description);
    if (Engine::Text* text = _score.Get()) text->SetText(score);
}

// Fades the line in from its current alpha. The total line is built without a CanvasGroup, so it
// has no fade of its own and appears with the sheet.
void FinalScreenItem::Animate() {
    if (Engine::CanvasGroup* group = _animator.Get())
        Engine::Tween::To(
            group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1,
            FinalScreenView::LINE_FADE);
}

// The limit is just under the fade's end value of 1, which leaves room for float rounding. A line
// without a group counts as shown.
bool FinalScreenItem::Shown() const {
    const Engine::CanvasGroup* group = _animator.Get();
    return !group || group->alpha() > 0.99f;
}

void FinalScreenView::Show() {
    gameObject()->SetActive(true);
}

void FinalScreenView::SetTexts(const std::string& total, const std::string& sendScore) {
    if (Engine::Text* text = _sendScoreText.Get()) text->SetText(sendScore);
    (void)total;
}

bool FinalScreenView::CanSend() const {
    const Engine::Button* button = _sendScoreButton.Get();
    return button && button->interactable();
}

// Fills the sheet and starts its animation. Each line must hold three strings: quantity,
// description and score. Lines beyond the rows on the sheet are dropped. The third string of total
// must be a number, since std::stoi makes it the target of the count and throws on other text.
void FinalScreenView::SetScores(const std::vector<std::vector<std::string>>& lines,
                                const std::vector<std::string>& total, const std::string& title) {
    // Sending stays closed until AnimateFinalScreen has started the last line and opens the button
    // again.
    if (Engine::Button* button = _sendScoreButton.Get()) button->SetInteractable(false);
    for (std::size_t i = 0; i < lines.size() && i < _lines.size(); ++i)
        _lines[i].SetTexts(lines[i][0], lines[i][1], lines[i][2]);
    if (total.size() == 3) {
        _totalLine.SetTexts(total[0], total[1], total[2]);
        _total = std::stoi(total[2]);
    }
    if (Engine::Text* text = _mainTitle.Get()) text->SetText(title);
    if (Engine::Button* button = _sendScoreButton.Get()) {
        // Removing first keeps a single subscription when SetScores is called more than once.
        button->onClick.Remove(this, &FinalScreenView::SendScore);
        button->onClick.Add(this, &FinalScreenView::SendScore);
    }
    StartRoutine(AnimateFinalScreen());
}

void FinalScreenView::PlaySound(const char* sound) {
    if (_audioController) _audioController->PlaySoundEffect(sound, 0, 1);
}

// The sheet stays invisible for 3 seconds, then fades in, and the lines follow from 3.3 seconds at
// 0.3 second steps. With seven lines, the last starts at 5.1 seconds, and the button and the count
// start at 5.6.
Engine::Routine FinalScreenView::AnimateFinalScreen() {
    Engine::CanvasGroup* canvas = _canvas.Get();
    if (canvas) canvas->SetAlpha(0);
    co_await Engine::WaitSeconds(3);
    if (canvas)
        Engine::Tween::To(canvas, [canvas] { return canvas->alpha(); }, [canvas](float a) { canvas->SetAlpha(a); }, 1, 1);
    co_await Engine::WaitSeconds(0.3f);
    // One note for each line: LINES must not exceed the seven entries, or the loop would read past
    // the end of the array.
    const char* notes[] = {GameSoundsType::Do, GameSoundsType::Re,  GameSoundsType::Mi, GameSoundsType::Fa,
                           GameSoundsType::Sol, GameSoundsType::La, GameSoundsType::Si};
    for (int i = 0; i < LINES; ++i) {
        PlaySound(notes[i]);
        if (static_cast<std::size_t>(i) < _lines.size()) _lines[static_cast<std::size_t>(i)].Animate();
        co_await Engine::WaitSeconds(i == LINES - 1 ? 0.5f : 0.3f);
    }
    if (Engine::Button* button = _sendScoreButton.Get()) button->SetInteractable(true);
    StartRoutine(AddScoreProgressive(_total));
    StartRoutine(ScoreMusic());
}

// Repeats the counting sound until AddScoreProgressive clears _stillPlaying. The flag is tested
// again after the wait because the count may have ended meanwhile, and one more sound would follow
// the final total.
Engine::Routine FinalScreenView::ScoreMusic() {
    while (_stillPlaying) {
        co_await Engine::WaitRealSeconds(0.1f);
        if (_stillPlaying) PlaySound(GameSoundsType::Scoring);
    }
}

// Adds COUNT_STEP once a frame, so a higher score takes longer and the speed follows the frame
// rate. The minimum stops the last step from overshooting: with a step of 50, a total of 120 would
// show 50, 100, 120. A total of 0 or less skips the loop and is written directly.
Engine::Routine FinalScreenView::AddScoreProgressive(int points) {
    _shownTotal = 0;
    while (_shownTotal < points) {
        co_await Engine::EndOfFrame{};
        _shownTotal += COUNT_STEP;
        if (Engine::Text* text = _totalPoints.Get()) text->SetText(std::to_string(std::min(_shownTotal, points)));
        // Five short pulses a step, whatever the vibration switch says.
        for (int pulse = 0; pulse < 5; ++pulse) Engine::Haptics::Impact(Engine::HapticImpact::Light);
    }
    _stillPlaying = false;
    _shownTotal = points;
    if (Engine::Text* text = _totalPoints.Get()) text->SetText(std::to_string(points));
    // The bar fills in the same 5 seconds that the automatic send waits, so a full bar marks the
    // moment of sending.
    if (Engine::Image* progress = _sendScore.Get())
        Engine::Tween::To(progress, [progress] { return progress->fillAmount(); },
                          [progress](float value) { progress->SetFillAmount(value); }, 1, 5);
    // The button is already open during the count, so the player may have sent by now, and then no
    // timer is started.
    if (!_sent) {
        _autoSend = Engine::Tween::DelayedCall(5, [this] { SendScore(); }, false).SetTarget(this).SetId(SEND_SCORE);
        _hasAutoSend = true;
    }
}

void FinalScreenView::SendScore() {
    // The button and the automatic send both end the match: only the first one counts.
    if (_sent) return;
    // Set before _send runs, so a call that comes back here from inside it returns at once.
    _sent = true;
    if (_hasAutoSend) _autoSend.Kill();
    _hasAutoSend = false;
    if (_send) _send();
}

Engine::Template FinalScreenView::PlaceholderTemplate() {
    return Engine::Template(
        "FinalScreenView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
            auto* view = root.AddComponent<FinalScreenView>();
            view->_canvas = root.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject* panel = WB::TintedBox("Panel", root.transform(), {960, 1500}, {0, -40}, PANEL);
            Engine::Transform* t = panel->transform();
            view->_mainTitle = WB::FitLabel("Title", t, {860, 120}, {0, 640}, 80, "SCORE", GOLD);
            // Same order as the lines built in SetPointsTexts. The two are matched by index alone,
            // so reordering one means reordering the other.
            const char* names[] = {"Marks", "Speed", "Bingos", "Overlaps", "Double", "Penalties", "TimeLeft"};
            auto line = [](Engine::Transform* t, const std::string& name, float y) {
                FinalScreenItem item;
                item._quantity = WB::FitLabel(name + "Count", t, {120, 90}, {-390, y}, 48, "0");
                item._description = WB::FitLabel(name + "Title", t, {460, 90}, {-80, y}, 40, name);
                item._score = WB::FitLabel(name + "Points", t, {240, 90}, {330, y}, 48, "0");
                return item;
            };
            for (int i = 0; i < LINES; ++i) {
                // Each line comes in on its turn.
                Engine::GameObject* row = WB::Element(std::string(names[i]) + "Line", t, {960, 100}, {0, 0});
                // The rows go down from y 480 in steps of 110: the seventh is at 480 - 660 = -180,
                // which leaves it above the total at -330. Each row is centred on the panel, so y
                // counts from the panel's centre.
                FinalScreenItem item = line(row->transform(), names[i], 480 - static_cast<float>(i) * 110);
                item._animator = row->AddComponent<Engine::CanvasGroup>();
                item._animator->SetAlpha(0);
                view->_lines.push_back(item);
            }
            view->_totalLine = line(t, "Total", -330);
            view->_totalPoints = WB::FitLabel("CountingTotal", t, {700, 120}, {0, -460}, 90, "0", GOLD);
            view->_sendScoreButton = WB::LabelledButton("Send", t, {520, 130}, {0, -630}, {0.95f, 0.8f, 0.25f, 1},
                                                        "SEND", 56, Engine::Color{0.1f, 0.1f, 0.2f, 1});
            if (auto* label = view->_sendScoreButton->GetComponentInChildren<Engine::Text>()) view->_sendScoreText = label;
            view->_sendScore = WB::Picture("SendProgress", view->_sendScoreButton->transform(), {500, 14}, {0, -52});
            view->_sendScore->SetType(Engine::Image::Type::Filled);
            view->_sendScore->SetFillAmount(0);
            view->_sendScore->SetColor({0.1f, 0.1f, 0.2f, 1});
        },
        true);
}

void FinalScreenPresenter::FindView() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<FinalScreenView>();
    if (_view) _view->SetActions([this] { SendScore(); });
}

// Without localization data the key itself is returned and appears on the sheet, "#TOTAL" for
// example.
std::string FinalScreenPresenter::Text(const std::string& key) const {
    return _LocalizationData ? _LocalizationData->GetText(key) : key;
}

// The order matters: the view is active before SetPointsTexts starts its animation routine, and it
// has the audio controller before the first note is due.
void FinalScreenPresenter::ChangedState(State state) {
    if (state != State::GameOver) return;
    FindView();
    if (!_view) return;
    _view->Show();
    _view->SetAudioController(_AudioController);
    SetPointsTexts();
}

// Turns the final score into the sheet's lines, copies the figures into the gameplay info and
// reports the total to the platform. All this happens as the sheet opens, so the score is reported
// before the player presses send, which then ends the match.
void FinalScreenPresenter::SetPointsTexts() {
    auto* game = dynamic_cast<GameData*>(_GameData);
    if (!game || !_view) return;
    const Score score = game->GetFinalScore();
    // The singular is for a count of exactly 1; a count of 0 takes the plural, so no correct marks
    // gives "#MARCASCORRECTAS".
    auto title = [this](int count, const char* one, const char* other) {
        return Text(count == 1 ? one : other) + ":";
    };
    const std::vector<std::vector<std::string>> lines = {
        {std::to_string(score.correctMark), title(score.correctMark, "#MARCACORRECTA", "#MARCASCORRECTAS"),
         std::to_string(score.correctMarkPoints)},
        {std::to_string(score.speedBonifications), Text("#BONIFICACIONVELOCIDAD") + ":",
         std::to_string(score.speedBonificationsPoints)},
        {std::to_string(score.totalBingos), title(score.totalBingos, "#BINGO", "#BINGOS"),
         std::to_string(score.bingoPoints)},
        {std::to_string(score.multi), Text("#MULTIBINGO") + ":", std::to_string(score.multiPoints)},
        {std::to_string(score.doubleBonifications), title(score.doubleBonifications, "#BONIFICACIONX2", "#BONIFICACIONESX2"),
         std::to_string(score.doublePoints)},
        {std::to_string(score.penalties), title(score.penalties, "#PENALIZACION", "#PENALIZACIONES"),
         std::to_string(score.penaltyPoints)},
        {"", Text("#BONIFICACIONTIEMPO"), std::to_string(score.bonusTimePoints)},
    };
    _view->SetTexts(Text("#TOTAL"), Text("#ENVIARPUNTOS"));
    // Computed once and used for the sheet, the gameplay info and the platform, so that the three
    // agree.
    const int total = score.GetTotalScore();
    _view->SetScores(lines, {"", Text("#TOTAL") + ":", std::to_string(total)}, Text("#SCORE"));
    GameplayInfo& info = game->GetGameplayInfo();
    info.SetScoreMultibingo(score.multiPoints);
    info.SetScoreBonusX2(score.doublePoints);
    info.SetBonusTime(score.bonusTimePoints);
    info.SetScore(total);
    info.SetScoreSpeedBonus(score.speedBonificationsPoints);
    Kits::MatchPlatform::SendFinalScore(game->IsTutorial(), total);
}

// Reached by the button or the timed send, whichever comes first, as the view lets one call
// through. With no game model the run counts as not being a tutorial. SEND_END_SCORE goes out
// whether or not a platform is present.
void FinalScreenPresenter::SendScore() {
    const auto* game = dynamic_cast<const GameData*>(_GameData);
    // The recorder hears the end from a match only: nothing of a run alone or the tutorial.
    if (Kits::MatchPlatform::IsPresent()) Kits::MatchPlatform::EndRecording(game && game->IsTutorial());
    if (_Dispatcher) _Dispatcher->Invoke(E::SEND_END_SCORE);
}

Engine::Template FinalScreenPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<FinalScreenPresenter>("FinalScreenPresenter", FinalScreenView::PlaceholderTemplate());
}

}  // namespace Bingo
