#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// One statistic row of the profile: one or two title/value pairs over a normal or gold background.
class ProfileInfoItem : public Engine::Behaviour {
public:
    bool DoubleElement = true;
    Engine::Ref<Engine::GameObject> FirstPanel, SecondPanel, Line;
    Engine::Ref<Engine::Text> LeftTitle, LeftValue, RightTitle, RightValue;
    Engine::Ref<Engine::Image> _gameIcon, _background;
    std::optional<Engine::Sprite> _gold, _normal;

    // An empty title2 hides the right pair.
    void SetTexts(bool isGold, const std::optional<Engine::Sprite>& gameSprite, const std::string& title1,
                  const std::string& value1, const std::string& title2, const std::string& value2);

    bool isGold() const { return m_isGold; }

private:
    bool m_isGold = false;
};

}  // namespace VEDErire
