#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// Where an avatar's picture is missing: the player's initial, large, over the avatar's plain
// panel. It takes the name when told, or follows a name label of the same card.
class AvatarPlaceholder : public Engine::Behaviour {
public:
    // Puts the initial's label over the avatar object (its panel stays as it is); once per object.
    static AvatarPlaceholder* Attach(Engine::GameObject& avatar, Engine::Color ink = {1, 1, 1, 1});
    // The first letter of the name in upper case; no name, no letter.
    static std::string Initial(const std::string& name);

    void SetName(const std::string& name);
    // The label whose text is the player's name, followed from now on.
    void Follow(Engine::Text* nameLabel);
    void LateUpdate() override;

    Engine::Ref<Engine::Text> _initial;
    Engine::Ref<Engine::Text> _nameSource;

private:
    std::string m_followed;
};

}  // namespace VEDErire
