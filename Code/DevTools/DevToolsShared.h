#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Code/Core/VedErireSettings.h"

namespace VEDErire::DevTools {

// The environments a tester may switch to; production is never offered.
inline constexpr std::array<const char*, 3> ENVIRONMENT_OPTIONS = {"SAND_BOX", "BETA", "DEVELOPMENT"};
// The admin panel's toggles stand in the reverse order: development, beta, sandbox.
inline constexpr const char* ToggleEnvironment(std::size_t child) {
    return child < ENVIRONMENT_OPTIONS.size() ? ENVIRONMENT_OPTIONS[ENVIRONMENT_OPTIONS.size() - 1 - child] : "";
}

std::optional<ENVIRONMENT> ParseEnvironment(std::string_view name);

// A signed-in player, or a kept session, is logged out (session cleared) and the platform told it
// is left, so that no session of one environment is sent to another's servers. Nothing happens
// without either. True when it logged out.
bool LogOutBeforeSwitch();

// Sets the environment of the held settings in place, without a change notice. False (logged)
// for a name that is no environment, or without settings.
bool ApplyEnvironment(SO_VedErireSettings* settings, const std::string& name);

// The app's settings asset, or none before the platform manager is made.
SO_VedErireSettings* AppSettings();

// The text of a key in the player's language; the given words while the app has no texts.
std::string Text(const char* key, const char* fallback);

// The QA tools' build settings (Assets/Settings/QaToolsSettings.json).
struct QaToolsSettings {
    // Pre-filled as a new test user's password; shipped empty.
    std::string defaultTestPassword;
    ZUV_RECORD(QaToolsSettings, defaultTestPassword)
};
// Read each time, so that an override applies at once.
QaToolsSettings QaSettings();

}  // namespace VEDErire::DevTools

#endif
