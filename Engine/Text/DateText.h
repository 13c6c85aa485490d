#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/DateTime.h"

namespace Engine::Text {

// Reads the date texts that servers and configuration files send: "yyyy-MM-dd", optionally
// followed by "T" or a space and "HH:mm", ":ss" and a fraction of up to 7 digits (more are cut),
// then optionally "Z" or an offset ("+02:00", "-0130", "+02"). Spaces around the text are
// ignored. As the platform reads them, a time with "Z" or an offset becomes a Local time in this
// system's zone and one without is Unspecified. nullopt for anything else, without a log line:
// the caller knows what the text was for.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Engine::Text
