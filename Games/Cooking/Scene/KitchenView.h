#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Cooking {

// Writes the match into the bar above the kitchen each frame: the clock in its colour, the
// notice of the last thirty seconds, the score counter, and the frost of a freeze over the screen.
class KitchenHud : public Engine::Behaviour {
public:
    KitchenParts parts;
    Engine::Ref<Engine::Text> clock;
    Engine::Ref<Engine::GameObject> noticeGroup;
    Engine::Ref<Engine::Text> noticeText;
    Engine::Ref<Engine::Text> score;
    Engine::Ref<Engine::Image> freezeOverlay;

    void Start() override;
    void LateUpdate() override;

private:
    std::string m_secondsLeft;
};

}  // namespace Cooking
