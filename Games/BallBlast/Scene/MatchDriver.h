#pragma once

#include <functional>

#include "Games/BallBlast/ModelsId.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/Kits/Presenter/SceneDriver.h"

namespace BallBlast {

// Plays a built ball blast match headless, for tests and benchmarks: steps frames on the caller's
// clock, presses start, and plays as a person does, holding the pointer low on the screen and
// sweeping the cannon from side to side while it fires.
class MatchDriver
    : public Kits::Presenter::SceneDriver<MatchDriver, BallBlastScene, State, &FindBallBlastScene> {
public:
    using SceneDriver::SceneDriver;
    State CurrentState();

    // From the start button into play.
    bool Start(int maxFrames = 600);
    // Holds the pointer and sweeps it for the frames, or until the match is over; true when over.
    bool Play(int maxFrames);
    // Lets go of the pointer.
    void Release();

    // Where the sweep holds the pointer at that frame, in screen pixels.
    static Engine::Vector2 SweepPoint(int frame);

private:
    bool _held = false;
    int _frame = 0;
};

}  // namespace BallBlast
