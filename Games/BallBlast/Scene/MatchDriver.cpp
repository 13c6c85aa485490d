/*
 * Plays a match by injecting pointer events and stepping frames. Start steps to the opening screen
 * and from there into Play, Play presses once and then moves the pointer along the sweep, and
 * Release lifts it where the sweep stands. _held and _frame outlive a call, so a second Play
 * carries on the same press and sweep.
 */
#include "Games/BallBlast/Scene/MatchDriver.h"

#include <cmath>

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Screens/StartButtonPresenter.h"

namespace BallBlast {

State MatchDriver::CurrentState() {
    BallBlastScene& scene = Scene();
    return scene.states ? scene.states->CurrentState() : State::Init;
}

bool MatchDriver::Start(int maxFrames) {
    if (!StepUntilState(State::InitScreen, maxFrames)) return false;
    if (auto* start = Engine::FindObjectOfType<StartButtonPresenter>())
        start->StartGameplay();
    else
        Scene().states->ClickedStartGame();
    return StepUntilState(State::Play, maxFrames);
}

Engine::Vector2 MatchDriver::SweepPoint(int frame) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // The sine keeps x between 0.18 and 0.82 of the width: at 1000 pixels, 180 to 820, starting
    // from 500 at frame 0.
    return {width * (0.5f + 0.32f * std::sin(static_cast<float>(frame) * 0.025f)), height * 0.12f};
}

bool MatchDriver::Play(int maxFrames) {
    for (int i = 0; i < maxFrames && CurrentState() != State::GameOver; ++i, ++_frame) {
        const Engine::Vector2 at = SweepPoint(_frame);
        Engine::Input::InjectPointer(
            {_held ? Engine::PointerEvent::Kind::Move : Engine::PointerEvent::Kind::Down, 0, at, {}});
        _held = true;
        _step();
    }
    return CurrentState() == State::GameOver;
}

void MatchDriver::Release() {
    if (!_held) return;
    _held = false;
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, SweepPoint(_frame), {}});
    _step();
}

}  // namespace BallBlast
