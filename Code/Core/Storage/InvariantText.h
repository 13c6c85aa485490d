#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"

namespace VEDErire {

// The one text form of stored numbers, booleans and dates. It never follows the device's number
// or date format, so a value written under one locale reads back the same under any other.
class InvariantText {
public:
    // Signed decimal, no grouping.
    static std::string FromInt(int32_t value);
    // Optional surrounding blanks and a leading sign; nullopt for anything else or out of range.
    static std::optional<int32_t> ToInt(std::string_view text);

    // Shortest text that reads back to the same float, "." as decimal point; "NaN", "Infinity",
    // "-Infinity" for the values without digits.
    static std::string FromFloat(float value);
    static std::optional<float> ToFloat(std::string_view text);

    // "True" / "False"; reading ignores letter case and surrounding blanks.
    static std::string FromBool(bool value);
    static std::optional<bool> ToBool(std::string_view text);

    // The round-trip "o" form, with the kind of the date kept.
    static std::string FromDate(const Engine::DateTime& value);
    // nullopt (quietly) for an empty text; ParseRoundTrip's warning for other bad texts.
    static std::optional<Engine::DateTime> ToDate(std::string_view text);
};

}  // namespace VEDErire
