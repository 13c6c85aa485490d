/*
 * Makes the number and lower-case texts of the looks, the plain form through the engine's
 * formatter and the tag form through std::to_chars.
 */
#include <charconv>

#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Text/Unicode.h"

namespace VEDErire::LookSetups {

std::string PlainNumber(float value) {
    return Engine::Text::NumberFormat::Format(value, "{0}");
}

std::string TagNumber(float value) {
    // A float's shortest form is far below 32 characters, so the conversion fits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string ToLower(std::string_view text) {
    return Engine::Text::Unicode::ToLower(text);
}

}  // namespace VEDErire::LookSetups
