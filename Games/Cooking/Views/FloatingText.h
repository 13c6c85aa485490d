#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Text;
}

namespace Cooking {

// A number that rises from where it was earned and flies to its counter (a score, bonus time).
class FloatingText : public Engine::Behaviour {
public:
    static constexpr float FONT_SIZE = 6;

    std::string text;
    Engine::Color color = Engine::Color::White();

    // At the position, lifted 10 units at once.
    static FloatingText* Create(Engine::Transform* parent, Engine::Vector3 position, std::string text,
                                Engine::Color color);
    // Lifts by 20 units a second until it has risen another 10.
    static Engine::Routine Rise(Engine::Ref<FloatingText> floating);
    // A straight line to the target, the fraction growing by 3 a second.
    static Engine::Routine FlyTo(Engine::Ref<FloatingText> floating, Engine::Vector3 target);

private:
    Engine::Ref<Engine::Text> m_label;
};

}  // namespace Cooking
