#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {

// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
class ColorUtility {
public:
    static bool TryParseHtmlString(std::string_view text, Color* color);
    // "RRGGBB" and "RRGGBBAA", upper case, without the hash.
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);
};

}  // namespace Engine
