#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Engine::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

// A tinted marker that takes a rectangle's place, or glides onto it (following it while it moves).
class MovingObject : public Engine::Behaviour {
public:
    float timeToReach = 1;

    void Awake() override;
    void LateUpdate() override;

    void SetPos(Engine::RectTransform* target, Color32 c);
    void MoveTo(Engine::RectTransform* target, Color32 c);
    // Stops the move and shows or hides the object.
    void Enabled(bool enable);

    bool Moving() const { return anim; }

private:
    void Tint(Color32 c);

    bool anim = false;
    Engine::Ref<Engine::RectTransform> image;
    Engine::Vector3 initialPos;
    Engine::Ref<Engine::RectTransform> finalTarget;
    float time = 0;
};

}  // namespace VEDErire
