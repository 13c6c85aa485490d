#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// Where a flag's picture is missing: the country's code ("ES") over the flag's plain panel.
class FlagPlaceholder : public Engine::Behaviour {
public:
    // The code of the country of "es_ES" or "ES" on the flag, a label made on first use; an empty
    // code clears it.
    static void Show(Engine::Image* flag, std::string_view iso);
    // "ES" from "es_ES", "ES" from "es"; "" when there is no code.
    static std::string CodeOf(std::string_view iso);

    Engine::Ref<Engine::Text> _code;
};

}  // namespace VEDErire
