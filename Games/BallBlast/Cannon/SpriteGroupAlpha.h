#pragma once

#include "Engine/Core/Component.h"

namespace BallBlast {

// Fades every sprite under its object together, inactive ones included, keeping their colours.
class SpriteGroupAlpha : public Engine::Behaviour {
public:
    float Alpha = 1;

    void Update() override;
    void SetAlpha(float alpha);
    void ApplyAlpha();

private:
    float _lastAlpha = 1;
};

}  // namespace BallBlast
