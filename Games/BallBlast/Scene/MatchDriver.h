#pragma once

#include <functional>

#include "Games/BallBlast/ModelsId.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"

namespace BallBlast {

// Plays a built ball blast match headless, for tests and benchmarks: steps frames on the caller's
// clock, presses start, and plays as a person does, holding the pointer low on the screen and
// sweeping the cannon from side to side while it fires.
class MatchDriver {
public:
    using StepFrame = std::function<void()>;

    explicit MatchDriver(StepFrame step) : _step(std::move(step)) {}

    // The scene of the loaded scenes, found again once it is gone.
    BallBlastScene& Scene();
    State CurrentState();

    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    bool StepUntilState(State state, int maxFrames = 600);
    // From the start button into play.
    bool Start(int maxFrames = 600);
    // Holds the pointer and sweeps it for the frames, or until the match is over; true when over.
    bool Play(int maxFrames);
    // Lets go of the pointer.
    void Release();

    // Where the sweep holds the pointer at that frame, in screen pixels.
    static Engine::Vector2 SweepPoint(int frame);

private:
    StepFrame _step;
    BallBlastScene _scene;
    Engine::Ref<Main> _main;
    bool _held = false;
    int _frame = 0;
};

}  // namespace BallBlast
