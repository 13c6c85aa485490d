#pragma once

#include <string>

namespace Tests {

// Stands in a device culture ("es-ES", "en-US") while it lives. Kept apart from the engine's text
// namespace, which cannot be declared in a file that also uses the label class.
class DeviceCulture {
public:
    explicit DeviceCulture(const std::string& culture);
    ~DeviceCulture();
    DeviceCulture(const DeviceCulture&) = delete;
    DeviceCulture& operator=(const DeviceCulture&) = delete;
};

}  // namespace Tests
