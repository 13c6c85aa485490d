/*
 * Plays a match by stepping frames until the state machine reaches a wanted state. Start leads
 * from the start screen to the first wait for a shot, and Play then fires one shot per call,
 * through the given callback or else by injected pointer events.
 */
#include "Games/Bubble/Scene/MatchDriver.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Input.h"
#include "Engine/UI/Camera.h"

#include "Games/Bubble/Screens/StartScreenPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

State MatchDriver::CurrentState() {
    BubbleScene& scene = Scene();
    // Without a state model the answer is Init, which none of the waits here accept.
    return scene.states ? scene.states->CurrentState() : State::Init;
}

MatchDriver::MatchDriver(StepFrame step, Fire fire) : SceneDriver(std::move(step)), _fire(std::move(fire)) {}

bool MatchDriver::Start(int maxFrames) {
    if (!StepUntilState(State::InitScreen, maxFrames)) return false;
    // The start screen's button, or the state machine's request without the screen.
    if (auto* start = Engine::FindObjectOfType<StartScreenPresenter>())
        start->ClickedStart();
    else
        Scene().states->ClickedStartGame();
    return StepUntilState(State::WaitFirstShoot, maxFrames);
}

bool MatchDriver::WaitsForShot() {
    const State state = CurrentState();
    return state == State::WaitFirstShoot || state == State::WaitShoot;
}

bool MatchDriver::Play(const Shot& shot, int maxFrames) {
    if (!StepUntil([&] { return WaitsForShot() || CurrentState() == State::GameOver; }, maxFrames) ||
        CurrentState() == State::GameOver)
        return false;
    if (_fire)
        _fire(Scene(), shot);
    else if (!Release(shot, maxFrames))
        return false;
    return StepUntil([&] { return CurrentState() == State::WaitShoot || CurrentState() == State::GameOver; },
                     maxFrames);
}

bool MatchDriver::Release(const Shot& shot, int maxFrames) {
    const Engine::Camera* camera = Scene().camera;
    if (!camera) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(shot.target);
    const Engine::Vector2 at{screen.x, screen.y};
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, at, {}});
    for (int frame = 0; frame < HOLD_FRAMES; ++frame) _step();
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, at, {}});
    // A WaitShoot still standing would satisfy Play's last wait at once and pass for a finished
    // shot, so a refused pointer must end here with false, after min(600, 3) = 3 frames by
    // default.
    return StepUntil([&] { return !WaitsForShot(); }, std::min(maxFrames, HOLD_FRAMES));
}

// Walks the states through a whole shot without stepping a frame; the order of the requests is
// that of a real ball.
void MatchDriver::RequestShot(BubbleScene& scene, const Shot&) {
    if (!scene.states) return;
    scene.states->ShootBubble();
    scene.states->BubbleCollision();
    scene.states->WaitingForShoot();
}

}  // namespace Bubble
