#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Camera;
class Text;
class Transform;
}  // namespace Engine

namespace Cooking {

// A coin pile that breathes and its rays that turn.
class CoinsAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> rays;
    int _speed = 90;

    void Start() override;
    void Update() override;
};

// Keeps an object at a fraction of the screen's width, so that it stays at the edge on any shape.
class AdjustPositionWithCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> targetCamera;
    float xFactor = 1;
    float xOffset = 0;

    void Update() override;
};

// A label of the tutorial in the player's language.
class LocalizeTutorialText : public Engine::Behaviour {
public:
    std::string _key;

    void Start() override;
};

// A page of the game's rules in the platform's quick tutorial: one step of the six per page.
class QuickTutorialPage : public Kits::Page {
public:
    static constexpr int PAGES = 6;

    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> counterPageText;
    Engine::Ref<Engine::Text> _nextText;

    void Start() override;
};

}  // namespace Cooking
