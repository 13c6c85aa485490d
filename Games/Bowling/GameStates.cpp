/*
 * Carries a match from the home screen through each ball to the results. A ball goes through
 * PRE_LAUNCH, LAUNCHING, BALL_ROLLING, POST_LAUNCH and LAUNCH_REPLAY, then back to PRE_LAUNCH or
 * on to GAME_FINISHED. The states share their results through the GameManager: the roll leaves the
 * replay's start time and length, the count leaves the fallen pins and the next turn, and the
 * replay and the next ball read them. States that listen to GameEvents keep the ids of their
 * handlers and remove them on leaving. The scene's objects are looked up through null-tolerant
 * helpers, so a partly wired scene still runs.
 */
#include "Games/Bowling/GameStates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/UI/CameraBrain.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameEvents.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/Recorder.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Bowling/UIManager.h"

namespace Bowling {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Both lookups give null for a missing manager as well as a missing object, so callers need a
// single test.
UIManager* Ui(GameManager* m) { return m ? m->uiManager.Get() : nullptr; }
SceneLinker* Linker(GameManager* m) { return m ? m->sceneLinker.Get() : nullptr; }

void SetUiObject(GameManager* m, bool active) {
    if (UIManager* ui = Ui(m)) ui->gameObject()->SetActive(active);
}

void ResetPins(GameManager* m) {
    SceneLinker* linker = Linker(m);
    if (!linker) return;
    // Pin and spot are paired by index, so the two lists must keep the same order; the shorter one
    // sets how many pins are reset.
    for (std::size_t i = 0; i < linker->Bowls.size() && i < linker->BowlPins.size(); ++i) {
        Engine::GameObject* pin = linker->Bowls[i].Get();
        Engine::Transform* spot = linker->BowlPins[i].Get();
        if (!pin || !spot) continue;
        if (Bowl* bowl = pin->GetComponent<Bowl>()) bowl->ResetToPositionAndRotation(spot->position(), spot->rotation());
    }
}

void HidePins(GameManager* m, const std::vector<int32_t>& indices) {
    SceneLinker* linker = Linker(m);
    if (!linker) return;
    for (int32_t i : indices)
        if (i >= 0 && static_cast<std::size_t>(i) < linker->Bowls.size()) SetActive(linker->Bowls[static_cast<std::size_t>(i)], false);
}

// True only in the frame the press begins. The update that changes state runs no OnUpdate, so the
// tap that ends one state is not read again by the next.
bool Tapped() {
    return Engine::Input::GetMouseButtonDown(0);
}

}  // namespace

// Maps the ball's z to a position in the camera's clip, so the camera follows the ball and not the
// clock. At z = -14.8 it gives 0, at -5.65 it gives 9.15 / 18.3 = 0.5, and at 3.5 the quotient is
// 1 but the clamp holds it at 0.99, just short of the clip's end.
float FollowTime(float ballZ) {
    return Engine::Mathf::Clamp((ballZ + 14.8f) / 18.3f, 0, 0.99f);
}

// ---- home and presentation

void GameState_Home::OnEnter() {
    SceneLinker* linker = Linker(gameManager);
    if (linker) SetActive(linker->ControlsUI, false);
    SetUiObject(gameManager, false);
    if (linker) SetActive(linker->HomePresentation, true);
    Engine::Input::SetMultiTouchEnabled(false);
}

void GameState_Home::OnExit() {
    if (SceneLinker* linker = Linker(gameManager)) SetActive(linker->HomePresentation, false);
}

void GameState_Presentation::OnEnter() {
    SceneLinker* linker = Linker(gameManager);
    if (linker) {
        SetActive(linker->GamePresentation, true);
        SetActive(linker->ControlsUI, false);
    }
    SetUiObject(gameManager, true);
    if (UIManager* ui = Ui(gameManager)) {
        ui->SetGameplayUIVisible(false, false);
        ui->ShowPresentation();
    }
}

void GameState_Presentation::OnUpdate(float) {
    const bool tutorial = gameManager && gameManager->IsTutorial;
    // The tutorial waits for a tap however long it takes; otherwise PRESENTATION_TIME also ends
    // the screen.
    if (Tapped() || (!tutorial && m_timeInCurrentState >= PRESENTATION_TIME))
        stateMachine->GoToState(GameStateTag::PRE_LAUNCH);
}

void GameState_Presentation::OnExit() {
    if (SceneLinker* linker = Linker(gameManager)) SetActive(linker->GamePresentation, false);
    if (UIManager* ui = Ui(gameManager)) {
        SetActive(ui->presentationScreen, false);
        ui->ShowUIForFirstTime();
    }
}

// ---- before the ball

void GameState_PreLaunch::OnEnter() {
    ++launch;
    GameManager* m = gameManager;
    if (!m) return;
    ResetPins(m);
    BowlingRoundsProgress* rounds = m->roundsProgress.Get();
    SceneLinker* linker = Linker(m);
    if (linker && linker->Ball) {
        linker->Ball->fxDone = false;
        // turn counts from 0 while the ball number passed here counts from 1; with no progress
        // object the round falls back to 1.
        linker->Ball->changeColorBall(rounds ? rounds->GetCurrentRound() : 1, m->turn == 0 ? 1 : 2);
    }
    if (rounds) {
        if (m->turn == 0)
            rounds->CreateGoldenBowl();
        else
            rounds->RemoveGoldenBowls();
        if (m->IsTutorial && launch >= 2) rounds->CreateGoldenBowl();
    }
    // The first ball's list has three uses in a fixed order: hide its pins, copy it for the
    // replay, then clear it for the new count. If pins 0, 3 and 4 fell, they are hidden here and
    // stay listed in fallenBowlsIndicesAtTurnStart. Clearing sooner would bring them back for the
    // second ball.
    if (m->turn == 1) HidePins(m, m->fallenBowlsIndices);
    m->fallenBowlsIndicesAtTurnStart = m->turn == 1 ? m->fallenBowlsIndices : std::vector<int32_t>{};
    m->fallenBowlsIndices.clear();
    if (m->inputManager) m->inputManager->Reset();
    SetUiObject(m, true);
    if (UIManager* ui = Ui(m)) {
        ui->UpdateUI();
        ui->SetPauseButtonVisible(true);
    }
    m->ApplyLaneGrip();
    // Only a request: LAUNCHING is entered at the next update, so the tutorial notice below still
    // goes out while this state is current.
    stateMachine->GoToState(GameStateTag::LAUNCHING);
    m->LaunchTutorialEvents("PRELAUNCH");
}

void GameState_LaunchingBowlingBall::OnEnter() {
    SceneLinker* linker = Linker(gameManager);
    if (linker) SetActive(linker->ControlsUI, true);
    // The handler holds this state's pointer while the event is static, so the id is kept for
    // OnExit or StopListening to remove it. A handler left behind would also ask for BALL_ROLLING
    // once more for each later throw.
    m_released = GameEvents::BallReleased().Add([this] { stateMachine->GoToState(GameStateTag::BALL_ROLLING); });
    if (linker) linker->SetCameraActive(CameraType::THROW, false);
}

void GameState_LaunchingBowlingBall::StopListening() {
    GameEvents::BallReleased().Remove(m_released);
}

void GameState_LaunchingBowlingBall::OnExit() {
    SceneLinker* linker = Linker(gameManager);
    if (linker) SetActive(linker->ControlsUI, false);
    GameEvents::BallReleased().Remove(m_released);
    if (linker) linker->SwitchOff(linker->ThrowCamera.Get());
}

// ---- the roll

void GameState_BallRolling::OnEnter() {
    GameManager* m = gameManager;
    const bool follow = Ui(m) && Ui(m)->IsFollowCameraActive();
    // The routine begins with a one-second wait, so it reads m_reachedEnd and m_timer only after
    // the lines below have reset them from the previous ball.
    if (m) m->StartRoutine(RollFinishedCheck());
    m_reachedEnd = false;
    m_reached = GameEvents::BallReachedEndOfLane().Add([this] {
        m_reachedEnd = true;
        if (SceneLinker* linker = Linker(gameManager); linker && linker->Ball) linker->Ball->BallReachedEnd();
    });
    // Each notice overwrites replayTime, so the last one before the state ends decides where the
    // replay of an ordinary ball starts.
    m_approaching = GameEvents::BallApproachingEndOfLane().Add([this] {
        if (gameManager && gameManager->recorder) gameManager->replayTime = gameManager->recorder->GetCurrentRecordTime();
    });
    m_timer = 0;
    if (UIManager* ui = Ui(m)) ui->SetPauseButtonVisible(false);
    if (SceneLinker* linker = Linker(m)) {
        if (follow) {
            if (linker->FollowCameraAnimator) linker->FollowCameraAnimator->SetNormalizedTime(0);
            linker->SetCameraActive(CameraType::FOLLOW, true, 1);
        } else {
            linker->SetCameraActive(CameraType::THROW_STATIC_ADVANCE, true, 1);
        }
    }
    if (m && m->recorder) m->recorder->StartRecord();
}

void GameState_BallRolling::OnUpdate(float dt) {
    SceneLinker* linker = Linker(gameManager);
    BowlingBall* ball = linker ? linker->Ball.Get() : nullptr;
    if (!m_reachedEnd) {
        Engine::Rigidbody* body = ball ? ball->GetComponent<Engine::Rigidbody>() : nullptr;
        if (body && !body->isKinematic()) {
            // Until the ball reaches the end, its forward speed is held at a minimum so that it
            // cannot stall on the lane and leave the state waiting. Only z is raised; sideways and
            // vertical speed stay as the physics left them. A kinematic body is skipped, as it is
            // not moved by its velocity.
            const float floor = ball->HasFallenToLateralsOrPitch() ? MIN_FORWARD_SPEED_IN_PIT : MIN_FORWARD_SPEED;
            Engine::Vector3 v = body->velocity();
            if (v.z < floor) {
                v.z = floor;
                body->SetVelocity(v);
            }
        }
    } else {
        // The timer runs only after the ball has reached the end and caps the wait for pins that
        // keep moving. Stopping the manager's routines ends RollFinishedCheck, so it cannot ask
        // for the same change later.
        m_timer += dt;
        if (m_timer >= m_timeOut) {
            if (gameManager) gameManager->StopAllRoutines();
            stateMachine->GoToState(GameStateTag::POST_LAUNCH);
        }
    }
    if (linker && linker->FollowCameraAnimator && ball)
        linker->FollowCameraAnimator->SetNormalizedTime(FollowTime(ball->transform()->position().z));
}

// True once the ball has reached the end and no pin moves or spins at PIN_REST_SPEED or more. Both
// speeds count, since a pin can spin in place with hardly any linear speed. Missing pins and pins
// without a body do not hold up the result.
bool GameState_BallRolling::Finished() const {
    SceneLinker* linker = Linker(gameManager);
    if (!linker || !m_reachedEnd) return false;
    for (const Engine::Ref<Engine::GameObject>& pin : linker->Bowls) {
        const Engine::Rigidbody* body = pin ? pin->GetComponent<Engine::Rigidbody>() : nullptr;
        if (!body) continue;
        if (body->velocity().Magnitude() >= PIN_REST_SPEED || body->angularVelocity().Magnitude() >= PIN_REST_SPEED)
            return false;
    }
    return true;
}

Engine::Routine GameState_BallRolling::RollFinishedCheck() {
    co_await Engine::WaitSeconds(1);
    while (true) {
        // The lane is sampled before the wait and the result used after it, so a lane seen at rest
        // at 3.0 s ends the roll at about 3.25 s without a second look. The timer test leaves the
        // change to OnUpdate once the time-out has been reached.
        const bool finished = Finished();
        co_await Engine::WaitSeconds(0.25f);
        if (finished) {
            if (m_timer < m_timeOut) stateMachine->GoToState(GameStateTag::POST_LAUNCH);
            co_return;
        }
    }
}

void GameState_BallRolling::StopListening() {
    GameEvents::BallReachedEndOfLane().Remove(m_reached);
    GameEvents::BallApproachingEndOfLane().Remove(m_approaching);
}

void GameState_BallRolling::OnExit() {
    StopListening();
    if (gameManager && gameManager->recorder) gameManager->recorder->StopRecord();
    // m_timer holds the time since the ball reached the end, and the replay uses it as its own
    // time-out. If the pins took 2.5 s to settle, the replay also runs 2.5 s past the end.
    if (gameManager) gameManager->replayDurationAfterBallReachedEnd = m_timer;
}

// ---- counting

void GameState_PostLaunch::OnEnter() {
    GameManager* m = gameManager;
    if (!m) return;
    if (SceneLinker* linker = Linker(m)) {
        for (std::size_t i = 0; i < linker->Bowls.size() && i < linker->BowlPins.size(); ++i) {
            Engine::GameObject* pin = linker->Bowls[i].Get();
            Engine::Transform* spot = linker->BowlPins[i].Get();
            if (!pin || !spot) continue;
            // The stepped pose of a pin on the lane: the drawn one may lag a step behind. A hidden
            // pin waits on its spot.
            const Engine::Rigidbody* body = pin->activeInHierarchy() ? pin->GetComponent<Engine::Rigidbody>() : nullptr;
            const Engine::Vector3 at = body ? body->position() : pin->transform()->position();
            const Engine::Quaternion turned = body ? body->rotation() : pin->transform()->rotation();
            // A pin counts as fallen by comparing its position and its up direction with its spot.
            // Pins hidden for the second ball stand on their spots, so the list holds just what
            // this ball knocked down.
            if (HasBowlFallen(at, LaneMath::Up(turned), spot->position()))
                m->fallenBowlsIndices.push_back(static_cast<int32_t>(i));
        }
    }
    const int32_t knocked = static_cast<int32_t>(m->fallenBowlsIndices.size());
    // Seven pins on the first ball give turn 1, a second ball for the same frame; ten give 0,
    // since no pin is left to aim at. After a second ball the result is 0 whatever fell. From here
    // on turn describes the next ball, not the one just counted.
    m->turn = m->turn == 0 && knocked < 10 ? 1 : 0;
    if (m->roundsProgress)
        m->roundsProgress->OnUserFinishedLaunch(knocked);
    else
        Engine::Debug::Log("GameState_PostLaunch - roundsProgress object not assigned");
    if (UIManager* ui = Ui(m)) ui->UpdateUI();
    stateMachine->GoToState(GameStateTag::LAUNCH_REPLAY);
}

// ---- the replay

void GameState_LaunchReplay::OnEnter() {
    GameManager* m = gameManager;
    SceneLinker* linker = Linker(m);
    // The follow camera moves during a replay, so its pose is kept here for OnExit to put back.
    if (linker && linker->ReplayFollowCamera) {
        m_followPosition = linker->ReplayFollowCamera->transform()->position();
        m_followRotation = linker->ReplayFollowCamera->transform()->rotation();
    }
    // A length of 0 ends the replay at its first update, because the timer test there does not
    // wait for the ball to reach the end.
    m_timeOut = m ? m->replayDurationAfterBallReachedEnd : 0;
    ResetPins(m);
    if (linker && linker->Ball) linker->Ball->ResetToPosition({0, 0, 0});
    // Rebuilds the lane as it stood before the ball being replayed. The list saved at PRE_LAUNCH
    // is used because turn and fallenBowlsIndices already hold that ball's outcome.
    if (m) HidePins(m, m->fallenBowlsIndicesAtTurnStart);
    m_reachedEnd = m_approaching = m_finished = false;
    m_reached = GameEvents::BallReachedEndOfLane().Add([this] { m_reachedEnd = true; });
    m_approachingId = GameEvents::BallApproachingEndOfLane().Add([this] { m_approaching = true; });
    m_timer = 0;
    // Automatic stepping is off while the recording plays, so gravity and collisions do not work
    // against the recorded motion; OnExit turns it on again.
    Engine::Physics::SetAutoSimulation(false);
    const BowlingRound* last = m && m->roundsProgress ? m->roundsProgress->GetLastLaunchedRound() : nullptr;
    Recorder* recorder = m ? m->recorder.Get() : nullptr;
    // A strike starts at its own fixed time under the follow camera; other balls start where the
    // ball neared the end. With no last round, neither the strike nor the spare test passes.
    if (last && last->IsStrike()) {
        if (linker && linker->ReplayFollowCameraAnimator) linker->ReplayFollowCameraAnimator->SetNormalizedTime(0);
        if (linker) linker->SetCameraActive(CameraType::REPLAY_FOLLOW, true, 1);
        if (recorder) recorder->StartReplay(STRIKE_REPLAY_START);
    } else {
        const bool follow = Ui(m) && Ui(m)->IsFollowCameraActive();
        if (linker) {
            if (follow || (last && last->IsSpare())) {
                // The pick is added to CINEMATIC_RESULT_1, so the cinematic values must stay
                // consecutive in CameraType: 0 gives the first camera, 1 the one after it.
                const int32_t pick = Engine::Random::Range(0, 3);
                linker->SetCameraActive(static_cast<CameraType>(static_cast<int>(CameraType::CINEMATIC_RESULT_1) + pick),
                                        false);
            } else {
                linker->SetCameraActive(CameraType::REPLAY, false);
            }
        }
        // A recorder can only have come from a manager, so m is not null here.
        if (recorder) recorder->StartReplay(m->replayTime);
    }
    // The interface's overlay when there is one; a lane alone has only the manager's.
    if (UIManager* ui = Ui(m))
        ui->ShowReplayScreen();
    else if (m && m->replayScreen)
        m->replayScreen->Show();
}

void GameState_LaunchReplay::OnUpdate(float dt) {
    SceneLinker* linker = Linker(gameManager);
    BowlingBall* ball = linker ? linker->Ball.Get() : nullptr;
    const float z = ball ? ball->transform()->position().z : 0;
    // The end is also read from the ball's position, so the timer starts even if no notice arrives
    // while the simulation is off. With no ball z stays 0.
    if (z > REACHED_END_Z) m_reachedEnd = true;
    if (z > APPROACHING_Z) m_approaching = true;
    if (m_reachedEnd) m_timer += dt;
    // A tap skips the rest at once, even before the ball has reached the end.
    if (m_timer >= m_timeOut || Tapped()) {
        if (gameManager) gameManager->StopAllRoutines();
        // m_finished lets the next state be chosen and requested once per replay; OnEnter clears
        // it.
        if (!m_finished) {
            m_finished = true;
            const bool complete = gameManager && gameManager->roundsProgress && gameManager->roundsProgress->IsGameComplete();
            stateMachine->GoToState(complete ? GameStateTag::GAME_FINISHED : GameStateTag::PRE_LAUNCH);
        }
    }
    if (linker && linker->ReplayFollowCameraAnimator)
        linker->ReplayFollowCameraAnimator->SetNormalizedTime(FollowTime(z));
}

void GameState_LaunchReplay::StopListening() {
    GameEvents::BallReachedEndOfLane().Remove(m_reached);
    GameEvents::BallApproachingEndOfLane().Remove(m_approachingId);
}

void GameState_LaunchReplay::OnExit() {
    Engine::Physics::SetAutoSimulation(true);
    StopListening();
    GameManager* m = gameManager;
    if (m && m->recorder) m->recorder->StopReplay();
    if (SceneLinker* linker = Linker(m)) {
        // Which camera OnEnter chose is not remembered, so all the replay and result cameras are
        // switched off, whichever was in use.
        for (Engine::VirtualCamera* camera :
             {linker->ReplayCamera.Get(), linker->ReplayFollowCamera.Get(), linker->ResultViewerCamera.Get(),
              linker->ReplayFollowResultViewerCamera.Get(), linker->CinematicResultViewerCameras[0].Get(),
              linker->CinematicResultViewerCameras[1].Get(), linker->CinematicResultViewerCameras[2].Get()})
            linker->SwitchOff(camera);
        // Without this the next strike's replay would begin from wherever the last one left the
        // camera.
        if (linker->ReplayFollowCamera) {
            linker->ReplayFollowCamera->transform()->SetPosition(m_followPosition);
            linker->ReplayFollowCamera->transform()->SetRotation(m_followRotation);
        }
    }
    // Must make the same choice as OnEnter, so that the overlay hidden is the one that was shown.
    if (UIManager* ui = Ui(m))
        ui->HideReplayScreen();
    else if (m && m->replayScreen)
        m->replayScreen->Hide();
}

void GameState_GameFinished::OnEnter() {
    GameManager* m = gameManager;
    // Input goes off first, so no further ball can be thrown behind the results; no other state is
    // requested from here.
    if (m && m->inputManager) m->inputManager->SetEnabled(false);
    if (UIManager* ui = Ui(m)) ui->ShowResultsScreenAndHidePause();
    if (SceneLinker* linker = Linker(m)) SetActive(linker->ControlsUI, false);
    if (UIManager* ui = Ui(m)) ui->SetGameplayUIVisible(false, true);
}

// The order is free, since the machine files each state under its tag, but the tags must differ: a
// second state with the same tag is refused. The caller takes ownership.
std::vector<std::unique_ptr<GameState>> MakeGameStates() {
    std::vector<std::unique_ptr<GameState>> states;
    states.push_back(std::make_unique<GameState_Home>());
    states.push_back(std::make_unique<GameState_Presentation>());
    states.push_back(std::make_unique<GameState_PreLaunch>());
    states.push_back(std::make_unique<GameState_LaunchingBowlingBall>());
    states.push_back(std::make_unique<GameState_BallRolling>());
    states.push_back(std::make_unique<GameState_PostLaunch>());
    states.push_back(std::make_unique<GameState_LaunchReplay>());
    states.push_back(std::make_unique<GameState_GameFinished>());
    return states;
}

}  // namespace Bowling
