#include "Games/Bubble/Scene/MatchDriver.h"

#include <utility>

#include "Games/Bubble/StateData.h"

namespace Bubble {

MatchDriver::MatchDriver(StepFrame step, Fire fire) : _step(std::move(step)), _fire(std::move(fire)) {
    if (!_fire) _fire = &MatchDriver::RequestShot;
}

BubbleScene& MatchDriver::Scene() {
    // A held scene whose composition root is gone is looked up again.
    if (!_scene || !Engine::FindObjectOfType<Main>()) _scene = FindBubbleScene();
    return _scene;
}

State MatchDriver::CurrentState() {
    BubbleScene& scene = Scene();
    return scene.states ? scene.states->CurrentState() : State::Init;
}

bool MatchDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        _step();
    }
    return condition();
}

bool MatchDriver::StepUntilState(State state, int maxFrames) {
    return StepUntil([&] { return CurrentState() == state; }, maxFrames);
}

bool MatchDriver::Start(int maxFrames) {
    if (!StepUntilState(State::InitScreen, maxFrames)) return false;
    // The start screen's button.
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
    _fire(Scene(), shot);
    return StepUntil([&] { return CurrentState() == State::WaitShoot || CurrentState() == State::GameOver; },
                     maxFrames);
}

void MatchDriver::RequestShot(BubbleScene& scene, const Shot&) {
    if (!scene.states) return;
    scene.states->ShootBubble();
    scene.states->BubbleCollision();
    scene.states->WaitingForShoot();
}

}  // namespace Bubble
