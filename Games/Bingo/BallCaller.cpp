/*
 * Runs the calling of bingo numbers. A routine takes the next number from the game data on a
 * timer, has it spoken, records it and sends it over the dispatcher; the row's presenter answers
 * by putting a ball with that number at the left of the row. A ball carries a bar that drains, and
 * what is left of it when the player marks the number goes to the score. Caller and row do not
 * call each other: both listen to the same stop and resume notices, so outside the tutorial the
 * calls and the bars halt together.
 */
#include "Games/Bingo/BallCaller.h"

#include <algorithm>
#include <string>

#include "Code/Core/AudioController.h"
#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/GameSoundsType.h"
#include "Games/Bingo/NumbersCaller.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

namespace {

constexpr int PLACES = 5;
// One more than a single call needs: four balls can stand in the row while a fifth shrinks away.
// The sixth helps when calls follow so closely that an earlier ball is still leaving.
constexpr int BALLS = 6;
constexpr float BALL = 150;

}  // namespace

// ---- ball ----

void BallItem::SetNumber(int number, Engine::Vector3 position, int cards) {
    _number = number;
    _initialPos = position;
    _numberOfBingoCards = cards;
    const GameDataConfig& c = _dataConfig;
    const Engine::Color balls[] = {c.Ball_B, c.Ball_I, c.Ball_N, c.Ball_G, c.Ball_O};
    const Engine::Color texts[] = {c.Ball_B_Color, c.Ball_I_Color, c.Ball_N_Color, c.Ball_G_Color, c.Ball_O_Color};
    // Fifteen numbers to a column: 15 gives 0, 16 gives 1 and 75 gives 4. The clamp keeps any
    // other number inside the two five-colour arrays.
    const auto column = static_cast<std::size_t>(std::clamp((number - 1) / 15, 0, 4));
    if (Engine::Text* text = _numberText.Get()) {
        text->SetText(std::to_string(number));
        text->SetColor(texts[column]);
    }
    if (Engine::Image* image = _ballImage.Get()) image->SetColor(balls[column]);
}

// Starts a ball over from the beginning, since balls are reused: full bar, zero size, centre of
// its place. A special ball is only made visible and gets no timer.
void BallItem::Animate(int /*to*/) {
    gameObject()->SetActive(true);
    if (_specialBall) return;
    _endTime = false;
    Engine::Image* bar = _timerImage.Get();
    if (bar) {
        bar->SetFillAmount(1);
        bar->gameObject()->SetActive(true);
    }
    // The bar starts to drain after a one-second wait, so the time to mark a number ends 2 s after
    // the call, or 3 s with two cards.
    _duration = _numberOfBingoCards == 2 ? 2.0f : 1.0f;
    Engine::Transform* t = transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({0, 0, 1});
    Engine::Tween::Scale(t, 1.0f, 1).SetTarget(this);
    Engine::Sequence bounce = Engine::Tween::NewSequence();
    bounce.Append(Engine::Tween::LocalMoveY(t, 110, 1));
    bounce.Append(Engine::Tween::LocalMoveY(t, 0, 1));
    bounce.SetTarget(this);
    bounce.Play();
    // The timer of the ball's previous number must go first, or its end would set _endTime in the
    // middle of the new number.
    if (_hasSequence) sequence.Kill();
    sequence = Engine::Tween::NewSequence();
    sequence.AppendInterval(1);
    if (bar)
        sequence.Append(Engine::Tween::To(
            bar, [bar] { return bar->fillAmount(); }, [bar](float value) { bar->SetFillAmount(value); }, 0, _duration));
    sequence.OnComplete([this] { _endTime = true; });
    // Killed with the ball: a scene left mid-ball must not call back into it.
    sequence.SetTarget(this);
    sequence.Play();
    _hasSequence = true;
}

// Halts only the bar's sequence; the bounce and the slide along the row play on.
void BallItem::PauseTimer() {
    if (_hasSequence) sequence.Pause();
}

void BallItem::ResumeTimer() {
    // A finished sequence is left alone, so an expired ball stays expired after a pause.
    if (_hasSequence && !_endTime) sequence.Play();
}

float BallItem::FillAmount() const {
    const Engine::Image* bar = _timerImage.Get();
    return bar ? bar->fillAmount() : 0.0f;
}

Engine::Template BallItem::PlaceholderTemplate(int index) {
    return Engine::Template(
        "Ball" + std::to_string(index),
        [](Engine::GameObject& root) {
            root.SetActive(false);
            auto* ball = root.AddComponent<BallItem>();
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta({BALL, BALL});
            ball->_ballImage = WB::Picture("Ball", root.transform(), {BALL, BALL}, {0, 0});
            ball->_numberText = WB::FitLabel("Number", root.transform(), {BALL - 30, BALL - 40}, {0, 8}, 64, "");
            Engine::Image* back = WB::Picture("TimeLeftBack", root.transform(), {BALL - 20, 18}, {0, -BALL / 2 + 16});
            back->SetColor({0, 0, 0, 0.5f});
            ball->_timerImage = WB::Picture("TimeLeft", root.transform(), {BALL - 20, 18}, {0, -BALL / 2 + 16});
            ball->_timerImage->SetColor({1, 1, 1, 1});
            // The filled type lets the fill amount set by the timer show as a shrinking bar.
            ball->_timerImage->SetType(Engine::Image::Type::Filled);
        },
        true);
}

// ---- the row ----

void BallShowerView::MoveBalls() {
    const int n = static_cast<int>(_positions.size());
    _atPlace.resize(static_cast<std::size_t>(n), nullptr);
    // Goes from the last place to the first, so each ball moves one step. In the other direction a
    // ball just put into the next place would be met again and carried on.
    for (int i = n - 1; i >= 0; --i) {
        BallItem* ball = _atPlace[static_cast<std::size_t>(i)];
        if (!ball || i == n - 1) continue;
        Engine::Transform* to = _positions[static_cast<std::size_t>(i + 1)].Get();
        // Emptied before the move, which leaves the first place free for the ball that NextBall
        // brings in.
        _atPlace[static_cast<std::size_t>(i)] = nullptr;
        if (!to) continue;
        ball->transform()->SetParent(to, true);
        Engine::Tween::LocalMove(ball->transform(), {0, 0, 0}, 1).SetTarget(ball);
        // With five places, balls from places 0 to 2 settle one place further on. The ball from
        // place 3 slides towards place 4 while it shrinks and is not entered there, so the last
        // entry stays empty.
        if (i < n - 2) {
            Engine::Tween::Scale(ball->transform(), 1.1f, 1).SetTarget(ball);
            _atPlace[static_cast<std::size_t>(i + 1)] = ball;
        } else {
            // Leaves the row.
            Engine::Tween::Scale(ball->transform(), 0.0f, 1.5f)
                .SetTarget(ball)
                .OnComplete([ball] { ball->gameObject()->SetActive(false); });
            _atPlace[static_cast<std::size_t>(i + 1)] = nullptr;
        }
    }
}

// Shifts the row first and then brings in a spare ball, one that is inactive and holds no place.
// If there is no spare, or no first place, the number is not shown in the row.
void BallShowerView::NextBall(int number) {
    _number = number;
    MoveBalls();
    BallItem* free = nullptr;
    for (const auto& ball : _balls)
        if (ball && !ball->gameObject()->activeSelf() &&
            std::find(_atPlace.begin(), _atPlace.end(), ball.Get()) == _atPlace.end()) {
            free = ball.Get();
            break;
        }
    if (!free || _positions.empty() || !_positions[0]) return;
    free->transform()->SetParent(_positions[0].Get(), false);
    // Must come before Animate, which reads the card count set here to choose how long the bar
    // lasts.
    free->SetNumber(number, _positions[0]->position(), _numberOfBingoCards);
    if (!_atPlace.empty()) _atPlace[0] = free;
    free->Animate(0);
}

// Colours go to the balls at once, while the card count is kept here and handed over with each
// number. Needed before the first NextBall, as SetNumber paints from the ball's own config.
void BallShowerView::SetConfig(const GameDataConfig& config, int cards) {
    _numberOfBingoCards = cards;
    for (const auto& ball : _balls)
        if (ball) ball->_dataConfig = config;
}

// The share of time left for a number, from 1 down to 0. With one card the bar is full for the
// first second, so a mark 1.25 s after the call gives 0.75 and one after 2 s gives 0. A number
// that no ball holds gives 0 too.
float BallShowerView::GetTimePoints(int number) const {
    for (const auto& ball : _balls)
        if (ball && ball->Number() == number) return ball->EndTime() ? 0.0f : ball->FillAmount();
    return 0;
}

// Freezes the bars; with deactivate false the row stays visible, as the tutorial needs.
void BallShowerView::StopShowingBalls(bool deactivate) {
    for (const auto& ball : _balls)
        if (ball) ball->PauseTimer();
    if (deactivate) gameObject()->SetActive(false);
}

void BallShowerView::ResumeShowingBalls() {
    for (const auto& ball : _balls)
        if (ball) ball->ResumeTimer();
    gameObject()->SetActive(true);
}

Engine::Template BallShowerView::PlaceholderTemplate() {
    return Engine::Template(
        "BallShowerView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BallShowerView>();
            Engine::GameObject* row = WB::TintedBox("Row", root.transform(), {1000, 230}, {0, 620}, {0.08f, 0.08f, 0.2f, 0.9f});
            for (int i = 0; i < PLACES; ++i) {
                // The newest ball stands on the left.
                Engine::GameObject* place =
                    WB::Element("Place" + std::to_string(i), row->transform(), {BALL, BALL},
                                {-400 + static_cast<float>(i) * 200, 0});
                view->_positions.emplace_back(place->transform());
            }
            for (int i = 0; i < BALLS; ++i) {
                // The balls start out inactive, which is how NextBall recognises a spare.
                Engine::GameObject* ball = Engine::Instantiate(BallItem::PlaceholderTemplate(i), row->transform());
                view->_balls.emplace_back(ball->GetComponent<BallItem>());
            }
        },
        true);
}

// ---- the row's presenter ----

bool BallShowerPresenter::IsTutorial() const {
    const auto* game = dynamic_cast<const GameData*>(_GameData);
    return game && game->IsTutorial();
}

void BallShowerPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<BallShowerView>() : nullptr;
    if (const auto* game = dynamic_cast<const GameData*>(_GameData); game && _view)
        _view->SetConfig(game->GetData(), game->NumberOfBingoCards());
}

// Three notices stop the row and three resume it, one pair for each cause. OnDeactivated must take
// off exactly what is added here, so a change to one list belongs in both.
void BallShowerPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::SAY_NUMBER, this, &BallShowerPresenter::ListenNumber);
    for (const char* notice : {E::STOP_BALL_SHOWER, E::OPEN_GOLD_BALL_POPUP, E::OPEN_FREE_MARK_POPUP})
        _Dispatcher->AddListener(notice, this, &BallShowerPresenter::Stop);
    for (const char* notice : {E::RESUME_BALL_SHOWER, E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP})
        _Dispatcher->AddListener(notice, this, &BallShowerPresenter::Resume);
    _Dispatcher->AddListener(E::STOP_BALL_SHOWER_TUTORIAL, this, &BallShowerPresenter::StopTutorial);
}

void BallShowerPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::SAY_NUMBER, this, &BallShowerPresenter::ListenNumber);
    for (const char* notice : {E::STOP_BALL_SHOWER, E::OPEN_GOLD_BALL_POPUP, E::OPEN_FREE_MARK_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BallShowerPresenter::Stop);
    for (const char* notice : {E::RESUME_BALL_SHOWER, E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BallShowerPresenter::Resume);
    _Dispatcher->RemoveListener(E::STOP_BALL_SHOWER_TUTORIAL, this, &BallShowerPresenter::StopTutorial);
}

void BallShowerPresenter::ChangedState(State state) {
    if (state == State::InitScreen) {
        if (_viewObject) _viewObject->SetActive(true);
    } else if (state == State::CheckNumber) {
        CheckNumber();
    }
}

void BallShowerPresenter::ListenNumber(int number) {
    // Finds the view here if a number arrives while it is still unset.
    if (!_view && _viewObject) _view = _viewObject->GetComponent<BallShowerView>();
    if (_view) _view->NextBall(number);
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::ShowNewBall, 1, 1);
}

// Scores the number the player marked and then returns the state data to play. The score call
// receives -1 for a number that was not called and 0 to 1 for one that was, so a wrong mark
// differs from a late one, which gives 0.
void BallShowerPresenter::CheckNumber() {
    auto* game = dynamic_cast<GameData*>(_GameData);
    if (!game) return;
    const int number = game->NumberToCheck();
    float value = -1;
    if (game->IsNumberCalled(number)) value = _view ? _view->GetTimePoints(number) : 0.0f;
    game->AddScore(value);
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
}

// Does nothing in the tutorial, where only StopTutorial freezes the bars, leaving the balls in
// sight.
void BallShowerPresenter::Stop() {
    if (_view && !IsTutorial()) _view->StopShowingBalls(true);
}

void BallShowerPresenter::Resume() {
    if (_view && !IsTutorial()) _view->ResumeShowingBalls();
}

void BallShowerPresenter::StopTutorial() {
    if (_view) _view->StopShowingBalls(false);
}

Engine::Template BallShowerPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BallShowerPresenter>("BallShowerPresenter", BallShowerView::PlaceholderTemplate());
}

// ---- the caller ----

GameData* BingoCallerPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

// Listens to the same stop and resume notices as the row, plus the choice of a gold ball number.
// OnDeactivated mirrors this list.
void BingoCallerPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::SELECT_GOLD_BALL_NUMBER, this, &BingoCallerPresenter::AddGoldBall);
    for (const char* notice : {E::STOP_BALL_SHOWER, E::OPEN_GOLD_BALL_POPUP, E::OPEN_FREE_MARK_POPUP})
        _Dispatcher->AddListener(notice, this, &BingoCallerPresenter::StopCallNumbers);
    for (const char* notice : {E::RESUME_BALL_SHOWER, E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP})
        _Dispatcher->AddListener(notice, this, &BingoCallerPresenter::ResumeCallNumbers);
    _Dispatcher->AddListener(E::STOP_BALL_SHOWER_TUTORIAL, this, &BingoCallerPresenter::StopCallNumbersTutorial);
}

void BingoCallerPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::SELECT_GOLD_BALL_NUMBER, this, &BingoCallerPresenter::AddGoldBall);
    for (const char* notice : {E::STOP_BALL_SHOWER, E::OPEN_GOLD_BALL_POPUP, E::OPEN_FREE_MARK_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BingoCallerPresenter::StopCallNumbers);
    for (const char* notice : {E::RESUME_BALL_SHOWER, E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BingoCallerPresenter::ResumeCallNumbers);
    _Dispatcher->RemoveListener(E::STOP_BALL_SHOWER_TUTORIAL, this, &BingoCallerPresenter::StopCallNumbersTutorial);
}

void BingoCallerPresenter::ChangedState(State state) {
    if (state == State::InitScreen) {
        if (_viewObject) _viewObject->SetActive(true);
    } else if (state == State::Play && !_startPlaying) {
        _startPlaying = true;
        StartRoutine(Calling());
    } else if (state == State::GameOver) {
        // Read by the calling routine, which leaves its loop at the next check.
        _gameOver = true;
    }
}

// The game data gets the number before the notice goes out, so a listener that asks the data finds
// it already called.
void BingoCallerPresenter::AddNumber(int number) {
    if (GameData* game = Game()) game->AddNumber(number);
    if (_Dispatcher) _Dispatcher->Invoke<int>(E::SAY_NUMBER, number);
}

// A number the player chose is spoken and recorded like a called one but goes out under its own
// notice, which the row does not listen to. It leaves the routine's count alone.
void BingoCallerPresenter::AddGoldBall(int number) {
    if (NumbersCaller* reader = Reader()) reader->SayNewNumber(number);
    if (GameData* game = Game()) game->AddGoldNumber(number);
    if (_Dispatcher) _Dispatcher->Invoke<int>(E::SAY_NUMBER_GOLD_BALL, number);
}

void BingoCallerPresenter::StopCallNumbers() {
    _isStoped = true;
}

void BingoCallerPresenter::ResumeCallNumbers() {
    // The tutorial holds the caller for good.
    const GameData* game = Game();
    if (!(game && game->IsTutorial())) _isStoped = false;
}

void BingoCallerPresenter::CallNext() {
    GameData* game = Game();
    if (!game) return;
    const int number = game->GetNextNumber();
    if (NumbersCaller* reader = Reader()) reader->SayNewNumber(number);
    AddNumber(number);
}

NumbersCaller* BingoCallerPresenter::Reader() const {
    if (!_viewObject) return nullptr;
    NumbersCaller* reader = _viewObject->GetComponent<NumbersCaller>();
    // The reader is given the audio controller on first use, before it has to speak.
    if (reader && !reader->_audioController) reader->_audioController = _AudioController;
    return reader;
}

// Calls numbers until the game is over. Ball k is due once the running time reaches k times the
// interval: with an interval of 3 s that is at 0, 3 and 6 s.
Engine::Routine BingoCallerPresenter::Calling() {
    GameData* game = Game();
    if (!game) co_return;
    _count = 0;
    if (game->IsTutorial()) {
        co_await Engine::WaitSeconds(0.2f);
        // The tutorial's first number comes outside the loop and is not counted in _count.
        CallNext();
    }
    bool ended = false;
    const float interval = game->GetBallAnimationTime();
    timeToWait = 0;
    while (!_gameOver) {
        if (!_isStoped) {
            // A loop and not a single test, so a long frame catches up: at a 3 s interval, a jump
            // from 2.9 to 6.1 s calls two balls in that frame.
            while (!ended && _count < GameData::TOTAL_NUMBERS &&
                   timeToWait >= static_cast<float>(_count) * interval) {
                CallNext();
                ++_count;
                // Reaching the match's number of balls ends the calls, not the routine, which
                // idles until game over.
                if (static_cast<int>(game->GetNumberOfBallsToCall()) == _count) ended = true;
                // Game over may be raised during a call, and no further overdue ball should follow
                // it.
                if (_gameOver) break;
            }
            // Time advances only while not stopped, so after a pause the next ball still waits out
            // the rest of its interval.
            timeToWait += Engine::Time::deltaTime();
        }
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
}

Engine::Template BingoCallerPresenter::PlaceholderTemplate() {
    return Engine::Template(
        "BingoCallerPresenter",
        [](Engine::GameObject& root) {
            Engine::GameObject* view = Engine::GameObject::Create("BingoCallerView", root.transform());
            NumbersCaller::AddTo(view);
            // Switched off while the component is added, so that _viewObject is already set when
            // the presenter is activated.
            root.SetActive(false);
            root.AddComponent<BingoCallerPresenter>()->_viewObject = view;
            root.SetActive(true);
        },
        false);
}

}  // namespace Bingo
