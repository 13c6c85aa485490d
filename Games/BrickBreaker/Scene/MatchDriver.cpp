/*
 * Drives a whole match from outside through the same input route a player uses. Start brings it to
 * the first volley, then Play waits, drags and waits again for each shot. Everything rests on
 * stepping frames until StateData reports a wanted state, so each wait carries a frame budget.
 */
#include "Games/BrickBreaker/Scene/MatchDriver.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Input.h"
#include "Engine/UI/Camera.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Screens/Screens.h"

namespace BrickBreaker {

State MatchDriver::CurrentState() {
    BrickBreakerScene& scene = Scene();
    return scene.states ? scene.states->CurrentState() : State::Init;
}

namespace {

// Where the finger goes down: the middle of the field, clear of the HUD and the walls.
constexpr Engine::Vector3 DRAG_START{0, -2, 0};
constexpr float PULL = 2;

}  // namespace

bool MatchDriver::Start(int maxFrames) {
    // Both waits get the full maxFrames, so the default of 600 can cover about 1200 frames in all.
    if (!StepUntilState(State::InitScreen, maxFrames)) return false;
    if (auto* start = Engine::FindObjectOfType<StartScreenPresenter>())
        start->ClickedStart();
    else if (Scene().states)
        Scene().states->ClickedStartGame();
    return StepUntilState(State::WaitFirstShoot, maxFrames);
}

bool MatchDriver::WaitsForShot() {
    const State state = CurrentState();
    return state == State::WaitFirstShoot || state == State::WaitShoot;
}

void MatchDriver::Drag(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Camera* camera = Scene().camera;
    if (!camera) return;
    auto screen = [camera](Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return Engine::Vector2{s.x, s.y};
    };
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, screen(from), {}});
    _step();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        const float t = static_cast<float>(frame) / DRAG_FRAMES;
        const Engine::Vector3 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0};
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Move, 0, screen(at), {}});
        _step();
    }
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, screen(to), {}});
    _step();
}

bool MatchDriver::Play(Engine::Vector3 direction, int maxFrames) {
    if (!StepUntil([&] { return WaitsForShot() || CurrentState() == State::GameOver; }, maxFrames) ||
        CurrentState() == State::GameOver)
        return false;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return false;
    // The pull points away from the shot and has fixed length: direction (0, 3) gives (0, -2), so
    // the finger goes from (0, -2) to (0, -4).
    const Engine::Vector3 pull{-direction.x / length * PULL, -direction.y / length * PULL, 0};
    Drag(DRAG_START, {DRAG_START.x + pull.x, DRAG_START.y + pull.y, 0});
    // Still waiting after the release means no volley left. Without this check the wait below
    // could end at once on the old WaitShoot and report success.
    if (WaitsForShot()) return false;
    return StepUntil([&] { return CurrentState() == State::WaitShoot || CurrentState() == State::GameOver; },
                     maxFrames);
}

}  // namespace BrickBreaker
