/*
 * Runs a pool match from the first ball to the results. CueForce sets the cue ball moving and
 * closes the board; WaitForRest then waits for the balls, while pockets report to PottedBall,
 * which adds points and notes fouls. Once all is still, the outcome either ends the match or
 * reopens the board through SetEnableBoard(true), which brings on a spare after a foul or miss.
 * Cuenta runs the clock beside this and can end the match too. All endings meet in GameOver, and
 * _enableBoard, _gameOver and _tempBall guard the phases between.
 */
#include "Games/Pool/PEGamePlay.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolLayers.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/Results/FinalScoreScreen.h"

namespace Pool {
namespace {

// Without a manager the event is dropped, so callers need no check of their own.
void Raise(const std::string& event) {
    if (PEGameManager* manager = PEGameManager::instance()) manager->LaunchTutorialEvents(event);
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

bool PEGamePlay::InTutorial() const {
    return PEGameManager::InTutorial();
}

void PEGamePlay::OnEnable() {
    for (const Engine::Ref<PEPocket>& pocket : pockets) {
        if (!pocket) continue;
        // The id is kept with its pocket because OnDisable needs both to remove exactly this
        // subscription.
        m_subscriptions.emplace_back(pocket, pocket->pottedBall.Add(this, &PEGamePlay::PottedBall));
        // Assigned, not added, so enabling the object again does not double the sound and the
        // event.
        pocket->onPotted = [this] {
            Effect("pocket_2");
            Raise("POCKET");
        };
    }
}

void PEGamePlay::OnDisable() {
    for (auto& [pocket, id] : m_subscriptions)
        if (pocket) pocket->pottedBall.Remove(id);
    m_subscriptions.clear();
}

void PEGamePlay::Start() {
    // Restart has to come first: it creates the cue ball that FirstBall sends onto the table.
    Restart();
    cuenta = StartRoutine(Cuenta());
    FirstBall();
    _ballNumbers.clear();
    // The marker's resting x is the zero for spin; CueForce measures the player's offset against
    // it.
    _initialTorqueValue = circuloRojo.x;
    circuloRojoRest = circuloRojo;
    circuloRojoMiniRest = circuloRojoMini;
}

void PEGamePlay::Update() {
    if (!cogePos) return;
    // The marker follows a press that began while picking was on, and just while the pointer is
    // inside the ball's rectangle.
    if (Engine::Input::GetMouseButtonDown(0)) coloca = true;
    if (Engine::Input::GetMouseButtonUp(0)) coloca = false;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    if (!coloca || !Engine::Input::GetMouseButton(0) || !bolaBlancaRect.Contains(pointer)) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Taken before circuloRojo is overwritten, as the small marker needs the step and not the
    // position. It moves a sixth as far: 0.6 on the big ball is 0.1 on the small one.
    const Engine::Vector3 moved{w.x - circuloRojo.x, w.y - circuloRojo.y, 0};
    circuloRojo = {w.x, w.y, circuloRojo.z};
    circuloRojoMini = circuloRojoMini + moved / 6.0f;
}

void PEGamePlay::PulsadaBolaBlanca() {
    // Picking lasts until MuestraBolas clears this flag.
    cogePos = true;
    OcultaBolas();
    Raise("BOLABLANCA");
}

void PEGamePlay::Restart() {
    if (_currBall) Engine::DestroyImmediate(_currBall->gameObject());
    // During the opening run FirstBall points both references at the same ball, so this one has to
    // read as empty once the line above has destroyed it.
    if (_tempBall) Engine::DestroyImmediate(_tempBall->gameObject());
    // A wait left over from the last shot would judge the new table by the old one's state.
    if (m_restWait) StopRoutine(m_restWait);
    m_waiting = false;
    if (balls) balls->Restart();
    if (rotate && rotate->predictionLine && balls) {
        // The guide lines belong to the balls, so the list is rebuilt after the table has set its
        // balls up again.
        rotate->predictionLine->lineasBolas.clear();
        for (const Engine::Ref<PEBall>& ball : balls->InstantiateBalls())
            if (ball && ball->lineaTrayectoria) rotate->predictionLine->lineasBolas.push_back(ball->lineaTrayectoria);
    }
    if (gameHud) gameHud->Restart();
    if (lives) lives->Restart();
    if (labels) labels->Restart();
    if (rotate) rotate->Restart(startPosition);
    _currBall = lives ? lives->CueBall(startPosition) : nullptr;
    _gameOver = false;
    _pottedCount = 0;
    _shotCount = 0;
    _fouled = false;
    if (rotate) rotate->enable = true;
    // SetEnableBoard ignores a call that changes nothing or comes after the end, so _enableBoard
    // and _gameOver are both cleared before it. The zeroed counters let it judge a fresh table.
    _enableBoard = false;
    SetEnableBoard(true);
    if (_currBall) _currBall->SetWhiteBallAlpha(0);
}

void PEGamePlay::FirstBall() {
    PEBall* ball = _currBall.Get();
    if (!ball) return;
    _tempBall = ball;
    ball->transform()->SetPosition(salidaGG);
    // The ball runs in from salidaGG without touching others, and is made solid again on arrival.
    ball->collider()->SetEnabled(false);
    AnimateCueBallTo(ball, startPosition, [this, ball] {
        UpdateCurrBall(ball);
        ball->collider()->SetEnabled(true);
        _tempBall = nullptr;
        // The force control opens when the first ball has arrived, not before.
        cueForceInteractable = true;
    });
}

// Makes a ball the one in play: solid instead of a trigger, with a body if it has none yet, and
// aimed from. A ball that already has a body keeps its mass and drag.
void PEGamePlay::UpdateCurrBall(PEBall* ball) {
    if (!ball) return;
    ball->collider()->SetIsTrigger(false);
    if (!ball->body()) {
        const BallMaterial& m = lives ? lives->material : BallMaterial{};
        auto* body = ball->gameObject()->AddComponent<Engine::Rigidbody2D>();
        body->SetMass(m.mass);
        body->SetDrag(m.drag);
        body->SetAngularDrag(m.angularDrag);
    }
    _currBall = ball;
    if (rotate) rotate->SetTarget(ball);
}

void PEGamePlay::AnimateCueBallTo(PEBall* ball, Engine::Vector3 destination, std::function<void()> callback) {
    Engine::Transform* t = ball->transform();
    // The time follows from the distance, so all runs have the same average speed: 6 units at
    // lifeBallSpeed 3 take 2 seconds.
    const float duration = CalculateDuration(t->position(), destination, lifeBallSpeed);
    Engine::Tween::To(t, [t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); }, destination,
                      duration)
        .SetEase(Engine::Ease::InOutCubic)
        .OnComplete(std::move(callback));
    // The white sprite over the ball fades out during the run, on its own fixed time.
    if (ball->bolablancaSprite)
        Engine::Tween::To(ball, [ball] { return ball->WhiteBallAlpha(); }, [ball](float a) { ball->SetWhiteBallAlpha(a); },
                          0.0f, WHITE_BALL_FADE);
}

// Compares flat distances between centres and leaves out balls already on their way off the table,
// since they will not be in the way.
bool PEGamePlay::CheckIfAnyBallIsNearToDestination(Engine::Vector3 destination, float circleRadius) const {
    if (!balls) return false;
    for (const Engine::Ref<PEBall>& ball : balls->InstantiateBalls())
        if (ball && !ball->leaving() &&
            Engine::Vector2::Distance(Flat(ball->transform()->position()), Flat(destination)) < circleRadius)
            return true;
    return false;
}

// Depth is ignored, and a speed of zero or less gives 0, which means an immediate arrival.
float PEGamePlay::CalculateDuration(Engine::Vector3 start, Engine::Vector3 end, float speed) const {
    return speed > 0 ? Engine::Vector2::Distance(Flat(start), Flat(end)) / speed : 0;
}

// A set _tempBall means a cue ball is still travelling to its place, so no shot is possible then.
bool PEGamePlay::ReadyForShot() const {
    return _enableBoard && !_gameOver && !_tempBall && _currBall && _currBall->body() && cueForceInteractable;
}

void PEGamePlay::CueForce(float value) {
    PEBall* ball = _currBall.Get();
    if (!ball || !ball->body()) {
        Engine::Debug::LogWarning("Pool: a shot with no cue ball in place is not fired");
        return;
    }
    // A broken pull must not reach the physics, which would lose every ball's place.
    if (!std::isfinite(value)) {
        Engine::Debug::LogError("Pool: a shot of force " + std::to_string(value) + " is not fired");
        return;
    }
    if (rotate) rotate->SetVisible(false);
    // Counted before the shot is judged, so the rules and BallPoints see this shot included.
    ++_shotCount;
    Engine::Vector2 d = rotate ? rotate->GetDirection() : Engine::Vector2{0, 1};
    const float length = d.Magnitude();
    // A direction of almost no length becomes zero instead of being divided into NaN.
    d = length > 1e-5f ? d / length : Engine::Vector2{};
    Engine::Rigidbody2D* body = ball->body();
    // A pull of 0.5 at force 20 arrives as 10 and leaves the ball at speed 12.
    body->SetVelocity(d * value * 1.2f);
    // An offset of up to 0.05 from the resting x counts as a centre hit. Beyond it the spin grows
    // with the marker's x: 0.4 gives an impulse of 0.2.
    if (std::fabs(circuloRojo.x - _initialTorqueValue) > 0.05f)
        body->AddTorque(0.5f * circuloRojo.x, Engine::ForceMode2D::Impulse);
    // The spin choice holds for one shot; the markers go back once the torque has used them.
    circuloRojo = circuloRojoRest;
    circuloRojoMini = circuloRojoMiniRest;
    // Comes after the velocity is set: WaitForRest takes a table of sleeping bodies for a finished
    // shot.
    SetEnableBoard(false);
    Effect("hit_1");
    if (!gameStarted) {
        if (Kits::MatchPlatform::IsPresent() && !InTutorial()) {
            Kits::MatchPlatform::BeginRecording(false);
            if (SoundManager* music = SoundManager::instance()) music->PlayPrincipalMusic();
        }
        // From here Cuenta lets the clock run, with or without the platform.
        gameStarted = true;
    }
}

void PEGamePlay::SetEnableBoard(bool v) {
    if (v == _enableBoard || _gameOver) return;
    // The count is copied before the reset because the decision below still needs it.
    const int p = _pottedCount;
    _enableBoard = v;
    _pottedCount = 0;
    if (!v) {
        // Closing the board starts the wait for this shot; it is reopened from there or by the
        // label callbacks it passes on.
        m_restWait = StartRoutine(WaitForRest());
        return;
    }
    switch (DecideBoardReady(_fouled, p, _shotCount)) {
        case BoardReady::Foul: Fouled(); break;
        case BoardReady::Continue:
            if (rotate) rotate->SetTarget(_currBall.Get());
            break;
        case BoardReady::Miss: Missed(); break;
    }
}

Engine::Routine PEGamePlay::WaitForRest() {
    // The bodies are listed once, as references, so a ball destroyed during the shot is skipped
    // instead of being touched.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> bodies;
    for (Engine::Rigidbody2D* body : Engine::Physics2D::bodies()) bodies.emplace_back(body);
    m_waiting = true;
    const int mask = PoolLayers::BallsMask();
    for (;;) {
        bool moving = false;
        for (const Engine::Ref<Engine::Rigidbody2D>& body : bodies) {
            // A layer is tested as a bit, so layer 8 matches if the mask contains 256; other
            // bodies do not hold up the shot.
            if (!body || !((1 << body->gameObject()->layer()) & mask)) continue;
            if (body->IsSleeping()) continue;
            // Leftover spin can keep a body awake when it has all but stopped, so it is removed
            // below a speed of 0.02.
            if (body->velocity().Magnitude() < 0.02f) body->SetAngularVelocity(0);
            moving = true;
            break;
        }
        // There is no time limit: the wait ends when each ball's body is asleep or gone.
        if (!moving) break;
        co_await Engine::NextFrame{};
    }
    if (balls)
        for (const Engine::Ref<PEBall>& ball : balls->InstantiateBalls())
            if (ball && !ball->leaving()) ball->ResetGiro();
    if (_currBall && !_currBall->leaving()) _currBall->ResetGiro();
    // The match ended meanwhile: nothing is left to decide.
    if (!_gameOver) {
        if (!InTutorial() && rotate) rotate->SetRandomAngle();
        const int spares = lives ? lives->Count() : 0;
        const int left = balls ? balls->count() : 0;
        switch (DecideShotEnd(_fouled, _pottedCount, _shotCount, spares, left)) {
            case ShotEnd::Lost:
                if (_currBall) _currBall->DestroyBody(0.2f, 0);
                GameOver(false);
                break;
            case ShotEnd::ShowMiss:
                // The board stays closed until the label sequence calls back, so a sequence that
                // drops its callback would lock the game. Without labels it opens at once.
                if (labels)
                    labels->AppearLine([this] { SetEnableBoard(true); });
                else
                    SetEnableBoard(true);
                break;
            case ShotEnd::PocketDisplay:
                if (labels)
                    labels->Action(_shotCount, [this] { SetEnableBoard(true); });
                else
                    SetEnableBoard(true);
                break;
            case ShotEnd::Won: GameOver(true); break;
        }
    }
    m_waiting = false;
    // The flags are cleared this late because PottedBall reads them during the shot.
    if (balls)
        for (const Engine::Ref<PEBall>& ball : balls->InstantiateBalls())
            if (ball) ball->SetTrickyToFalse();
    // Raised when the shot has been judged, not when the cue strikes.
    Raise("SHOOT");
}

void PEGamePlay::Fouled() {
    if (lives && lives->Count() > 0)
        OnFoul(true);
    else
        GameOver(false);
}

void PEGamePlay::Missed() {
    if (lives && lives->Count() > 0)
        OnMiss(true);
    else
        GameOver(false);
}

// Sends the first spare to its place and makes it the cue ball on arrival. The caller has to make
// sure that lives and its first item exist.
void PEGamePlay::BringSpare(Engine::Vector3 destination) {
    // Taken before RemoveAt, which drops the ball from the list while it is still travelling.
    PEBall* spare = lives->Item(0);
    _tempBall = spare;
    AnimateCueBallTo(spare, destination, [this, spare] {
        UpdateCurrBall(spare);
        _tempBall = nullptr;
    });
    Effect("foul");
    lives->RemoveAt(0);
    // A spare comes on after a miss or a foul, and both end the run of potted balls.
    ResetMultiplier();
}

void PEGamePlay::OnMiss(bool /*withAnimation*/) {
    if (!lives || !lives->Item(0)) return;
    Engine::Vector3 destination = startPosition;
    if (PEBall* ball = _currBall.Get(); ball && !ball->leaving()) {
        // After a miss the spare goes where the old cue ball stopped, so the place is read before
        // that ball is removed. A ball gone or leaving gives the start position instead.
        destination = ball->transform()->position();
        ball->DestroyBody(0.2f, 0);
    }
    BringSpare(destination);
}

void PEGamePlay::OnFoul(bool /*withAnimation*/) {
    PEBall* spare = lives ? lives->Item(0) : nullptr;
    if (!spare) return;
    // The foul is paid: the next shot starts clean.
    _fouled = false;
    const float r = spare->GetCircleColliderRadius();
    Engine::Vector3 destination = startPosition;
    // With a radius of 0.3, a ball whose centre is less than 0.3 from the start moves the spare
    // 0.9 to the left.
    if (CheckIfAnyBallIsNearToDestination(destination, r)) destination.x -= 3 * r;
    BringSpare(destination);
}

void PEGamePlay::ResetMultiplier() {
    // The number, its text and its colour are changed together, as the display fields mirror the
    // multiplier.
    multiplicadorGeneral = 1;
    multiplicadorGeneralText = "x1";
    multiplicadorGeneralColor = Engine::Color::White();
}

// The clock, the pause menu and the last shot can all ask for the end; the first call wins and
// later ones do nothing.
void PEGamePlay::GameOver(bool isWin) {
    if (_gameOver) return;
    if (cuenta) StopRoutine(cuenta);
    if (rotate) rotate->enable = false;
    // Closed before _gameOver is set, because SetEnableBoard ignores calls after that.
    SetEnableBoard(false);
    _gameOver = true;
    if (balls) balls->QuitarBolas();
    if (isWin)
        PartidaGanada();
    else
        OpenResults(false);
}

void PEGamePlay::OpenResults(bool won) {
    if (FinalScoreScreen* screen = finalScoreScreen.Get()) {
        screen->gameObject()->SetActive(true);
        screen->Init(won);
    }
    // Listeners hear of the end even when there is no results screen.
    matchEnded.Invoke(won);
}

void PEGamePlay::PartidaGanada() {
    // The banner fades in, then its shine sweeps across it.
    if (success) {
        Engine::SpriteRenderer* banner = success.Get();
        auto fadeIn = [](Engine::SpriteRenderer* r) {
            return Engine::Tween::To(r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, 1.0f,
                                     SUCCESS_FADE);
        };
        banner->gameObject()->SetActive(true);
        if (brillo) brillo->gameObject()->SetActive(true);
        Engine::Sequence s = Engine::Tween::NewSequence();
        s.SetTarget(banner);
        s.Append(fadeIn(banner));
        if (Engine::SpriteRenderer* shine = brillo.Get()) {
            // Joined, so the shine fades in together with the banner; the sweep is appended and
            // waits for both.
            s.Join(fadeIn(shine));
            s.Append(Engine::Tween::MoveX(shine->transform(), BRILLO_END_X, BRILLO_SWEEP));
        }
    }
    if (labels) labels->ExplosionFinal();
    // The results wait for WIN_DELAY alone, so they open even without a banner or labels.
    Engine::Tween::DelayedCall(WIN_DELAY, [this] { PantallaFinallCallback(); }, false).SetTarget(this);
}

void PEGamePlay::PantallaFinallCallback() {
    OpenResults(true);
}

void PEGamePlay::PottedBall(PEPocket* sender, PEBall* ball) {
    if (!ball) return;
    if (ball == _currBall.Get() || ball->isCueBall()) {
        // Only noted here, without points; the foul is judged after the balls have come to rest.
        _fouled = true;
        return;
    }
    const int number = ball->number();
    for (int n : _ballNumbers)
        if (n == number) return;
    _ballNumbers.push_back(number);
    const int v = labels ? labels->ScoreForPocketInt(sender) : 1;
    ++_pottedCount;
    if (gameHud) gameHud->CargaBola(number);
    const bool tricky = ball->GetTricky();
    if (tricky && labels) labels->SacaTricky(sender);
    // Uses the multiplier from before this ball. Starting at x1, the first ball counts x1, the
    // next x2 and the third x3, until a miss or foul brings it back to x1.
    const int64_t points = BallPoints(v, number, multiplicadorGeneral, tricky, _shotCount);
    if (gameHud) {
        // The total changes at once; the label follows when the HUD's count-up is started.
        gameHud->SetScore(gameHud->score() + points);
        if (labels) labels->LanzaPuntos(points, sender);
        Kits::MatchPlatform::SaveRunningScore(InTutorial(), static_cast<int32_t>(gameHud->score()));
    }
    if (number == BLACK_BALL) bola8Dentro = true;
    if (tricky)
        if (PEGameManager* manager = PEGameManager::instance()) manager->UpdateTrickyCount();
    --bolasRestantes;
    bolasRestantesText = std::to_string(bolasRestantes);
    ++multiplicadorGeneral;
    multiplicadorGeneralText = "x" + std::to_string(multiplicadorGeneral);
    multiplicadorGeneralColor = MultiplierColor(multiplicadorGeneral, multiplicadorGeneralColor);
}

void PEGamePlay::ShowModels(bool shown) {
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag(PoolLayers::BALL_TAG))
        if (PEBall* ball = go->GetComponent<PEBall>()) ball->modelShown = shown;
}

void PEGamePlay::MuestraBolas() {
    piecesShown = true;
    ShowModels(true);
    if (paloGiro) paloGiro->SetActive(true);
    // Ends the spin picking as well, and the event below is raised also when the pieces return
    // after a pause.
    cogePos = false;
    Raise("EFFECTSELECTED");
}

void PEGamePlay::OcultaBolas() {
    piecesShown = false;
    ShowModels(false);
    if (paloGiro) paloGiro->SetActive(false);
}

Engine::Routine PEGamePlay::Cuenta() {
    tiempoText = "2:30";
    timer = tiempoJuego;
    // The label shows whole seconds: it is written again only when they change.
    float shownSecond = -1;
    while (timer > 0) {
        co_await Engine::EndOfFrame{};
        // Time is taken off only after the first shot, outside a pause and outside the tutorial,
        // so in a tutorial this loop does not run out.
        if (!tiempoParado && gameStarted && !InTutorial()) {
            timer -= Engine::Time::deltaTime();
            // Going from 149.98 to 149.20 keeps second 149 and leaves the label alone; 148.99
            // writes it again.
            const float second = std::floor(timer);
            if (timer <= 0 || second != shownSecond) {
                shownSecond = second;
                tiempoText = ClockLabel(timer);
            }
        }
    }
    tiempoText = "0:00";
    tiempoParado = true;
    co_await Engine::WaitSeconds(1);
    // Running out of time is a loss; a match that ended in the second before is left as it is.
    GameOver(false);
}

}  // namespace Pool
