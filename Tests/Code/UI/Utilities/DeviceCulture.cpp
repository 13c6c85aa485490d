/*
 * Sets the test culture on construction and clears it, without restoring an earlier one, on
 * destruction.
 */
#include "Tests/Code/UI/Utilities/DeviceCulture.h"

#include "Engine/Text/Culture.h"

namespace Tests {

DeviceCulture::DeviceCulture(const std::string& culture) {
    Engine::Text::Culture::SetCurrentForTests(culture);
}

DeviceCulture::~DeviceCulture() {
    Engine::Text::Culture::SetCurrentForTests(std::nullopt);
}

}  // namespace Tests
