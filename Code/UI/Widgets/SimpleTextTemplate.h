#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace VEDErire {

// A label whose "<br>" marks are line breaks (the tutorials' texts).
class SimpleTextTemplate : public Engine::Behaviour {
public:
    void SetText(const std::string& text);

    Engine::Ref<Engine::Text> tutorialText;
};

}  // namespace VEDErire
