#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Logic {

// Fits a rectangle to the screen's safe area, a little beyond it above and below.
class SafeZone : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    // Fractions of the screen's height added above and below the safe area.
    float _extraTop = 0.01f;
    float _extraBottom = 0.01f;

    void Awake() override;
    void Fit();
};

}  // namespace Logic
