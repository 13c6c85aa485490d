#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// The parts of a saved card's nickname row, for the wallet screens that fill it.
class CreditCardNickItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> nickNameCCSelected;
    Engine::Ref<Engine::Text> nickNameCCUnSelected;
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Engine::GameObject> unSelected;
    Engine::Ref<Engine::Button> buttonNickNameCC;
    Engine::Ref<Engine::Button> eliminateNickNameCCButton;
};

}  // namespace VEDErire
