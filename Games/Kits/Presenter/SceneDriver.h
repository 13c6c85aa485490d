#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Object.h"

namespace Kits::Presenter {

// Steps a built game scene headless on the caller's clock (the manual clock of a test or a
// benchmark) and reads its state. SceneT is the game's handle on its built scene, with `main` and
// `states`; Find looks it up among the loaded scenes. A held scene whose composition root is gone
// is looked up again. The game's driver D reads the state (`D::CurrentState`) where its state
// machine is known, so that callers need not know it.
template <class D, class SceneT, class StateT, SceneT (*Find)()>
class SceneDriver {
public:
    using StepFrame = std::function<void()>;

    explicit SceneDriver(StepFrame step) : _step(std::move(step)) {}

    SceneT& Scene() {
        if (!_main) {
            _scene = Find();
            _main = _scene.main;
        }
        return _scene;
    }

    // False when the condition did not hold within the frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            _step();
        }
        return condition();
    }
    bool StepUntilState(StateT state, int maxFrames = 600) {
        return StepUntil([&] { return static_cast<D*>(this)->CurrentState() == state; }, maxFrames);
    }

protected:
    StepFrame _step;

private:
    SceneT _scene;
    Engine::Ref<std::remove_pointer_t<decltype(SceneT::main)>> _main;
};

}  // namespace Kits::Presenter
