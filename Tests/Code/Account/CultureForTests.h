#pragma once

#include <optional>
#include <string>

namespace Tests {

// Stands in a device culture (nullopt goes back to the environment), for tests that also include
// the UI's text class, whose name the engine's text namespace shares.
void UseDeviceCultureForTests(std::optional<std::string> culture);

}  // namespace Tests
