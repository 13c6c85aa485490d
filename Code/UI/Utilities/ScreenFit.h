#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace VEDErire {

// On a canvas: tablets (a screen wider than _changeValue in width over height) match the canvas
// scaler with _ipadScale, phones with _phoneScale.
class IpadFixerCanvasScaler : public Engine::Behaviour {
public:
    void Awake() override;

    float _ipadScale = 0;
    float _phoneScale = 0;
    float _changeValue = 0;
};

// Shrinks its object evenly on a screen relatively wider than the reference resolution.
class ScaleFilter : public Engine::Behaviour {
public:
    void Start() override;

    Engine::Vector2 resolutionBase;
};

// On a camera: frames the selected colliders and the origin with an orthographic view.
class CamScaler : public Engine::Behaviour {
public:
    void Start() override;

    // The camera's position and orthographic size that frame the colliders.
    std::pair<Engine::Vector3, float> CalculateOrthoSize() const;

    std::vector<Engine::Ref<Engine::Collider2D>> _selectedColliders;
    Engine::Ref<Engine::Camera> cam;
};

// On a canvas: draws it above every other canvas of the scene, at order 2 or more.
class TopSortOrder : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace VEDErire
