/*
 * Hands the given culture, or none, straight on to the engine's text culture.
 */
#include "Tests/Code/Account/CultureForTests.h"

#include "Engine/Text/Culture.h"

namespace Tests {

void UseDeviceCultureForTests(std::optional<std::string> culture) {
    Engine::Text::Culture::SetCurrentForTests(std::move(culture));
}

}  // namespace Tests
