#pragma once

#include "Engine/Core/Component.h"

namespace Bubble {

// Gives a pooled object back to its pool (by hiding it) a fixed time after it was shown.
class MyAutoKillPooled : public Engine::Behaviour {
public:
    float Delay = 2;

    void OnEnable() override { _accTime = 0; }
    void Update() override;

    float AccTime() const { return _accTime; }

private:
    float _accTime = 0;
};

}  // namespace Bubble
