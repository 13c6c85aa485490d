#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Games/Bubble/ModelsId.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Kits/Presenter/SceneDriver.h"

namespace Bubble {

// Plays a built bubble match headless, for tests and benchmarks: steps frames on the caller's clock
// until the match reaches a state, presses start and fires scripted shots.
class MatchDriver : public Kits::Presenter::SceneDriver<MatchDriver, BubbleScene, State, &FindBubbleScene> {
public:
    // One scripted shot: the world point the pointer is held at and released at; by default
    // straight up from the shooter, below the HUD.
    struct Shot {
        Engine::Vector3 target{0, 0, 0};
    };
    // Fires a shot while the match waits for one.
    using Fire = std::function<void(BubbleScene&, const Shot&)>;

    // Without a way to fire, a shot is a person's: the pointer touches down at the target, is held
    // for a few frames and released, and the ball flies on the match's physics.
    explicit MatchDriver(StepFrame step, Fire fire = {});
    State CurrentState();

    // From the start screen to the wait for the first shot.
    bool Start(int maxFrames = 600);
    // Waits for the match to ask for a shot, fires it, and steps until the match asks for the next
    // one or is over; false when the match was over before the shot or never came back.
    bool Play(const Shot& shot, int maxFrames = 600);

    // The state machine's requests of a ball that lands at once and is resolved at once.
    static void RequestShot(BubbleScene& scene, const Shot& shot);
    // Frames the pointer is held before its release: the aim draws its preview meanwhile.
    static constexpr int HOLD_FRAMES = 3;

    bool WaitsForShot();

private:
    // False when the aim refused the pointer and no ball left.
    bool Release(const Shot& shot, int maxFrames);

    Fire _fire;
};

}  // namespace Bubble
