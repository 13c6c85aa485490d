#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/BrickBreaker/ModelsId.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/Kits/Presenter/SceneDriver.h"

namespace BrickBreaker {

// Plays a built brick-breaker match headless, for tests and benchmarks: steps frames on the
// caller's clock, presses start and fires volleys as a person drags.
class MatchDriver
    : public Kits::Presenter::SceneDriver<MatchDriver, BrickBreakerScene, State, &FindBrickBreakerScene> {
public:
    using SceneDriver::SceneDriver;
    State CurrentState();

    // From the start screen to the wait for the first volley.
    bool Start(int maxFrames = 600);
    bool WaitsForShot();
    // The pointer goes down at `from` (world), is dragged to `to` over a few frames and let go.
    void Drag(Engine::Vector3 from, Engine::Vector3 to);
    // Waits for the match to ask for a volley, pulls back against `direction` and lets go, then
    // steps until the match asks again or is over; false when no volley left.
    bool Play(Engine::Vector3 direction, int maxFrames = 3000);

    static constexpr int DRAG_FRAMES = 3;
};

}  // namespace BrickBreaker
